// The project commands that run dialogs (Insert Ovix, Remove Ovix, Variables)
// and the Problems panel of a project window over the built Tesk.ovix.
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/dialogs/ActionDialogs.h"
#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/dialogs/NameDialog.h"
#include "studio/ui/dialogs/OutputDialog.h"
#include "studio/ui/dialogs/OvixFileDialog.h"
#include "studio/ui/dialogs/PickerDialogs.h"
#include "studio/ui/dialogs/ProblemsPanel.h"
#include "studio/ui/dialogs/PublishDialog.h"
#include "studio/ui/shell/DocumentCommands.h"
#include "studio/ui/dialogs/VariablesDialog.h"
#include "studio/ui/shell/AppPorts.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/DialogCommands.h"
#include "studio/ui/shell/ProjectWindow.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioFolder.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tesk;

namespace {

// Runs work on the next modal dialog of type T as soon as it is open (other
// event loops, such as the clipboard's, may run before it).
template <typename T>
void onNextDialog(std::function<void(T&)> work, int attempts = 500)
{
    // Checks every 10 ms, up to attempts times (500 by default), because another modal loop or no
    // dialog at all may be active when the timer fires. Each retry is a new single-shot, so
    // nothing piles up on the stack. If the dialog never shows, QVERIFY records the failure and
    // returns from the lambda without running work.
    QTimer::singleShot(10, [work, attempts] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog && attempts > 0) {
            onNextDialog<T>(work, attempts - 1);
            return;
        }
        QVERIFY(dialog);
        work(*dialog);
    });
}

// Clicks the Ok button of the first QDialogButtonBox found in the dialog; the dialog must have
// one, with an Ok button.
void pressOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

}  // namespace

class DialogCommandsTest : public QObject {
    Q_OBJECT

    test::ScriptedMessagePort m_messages;
    // The history that starts with Tesk.ovix is what the Insert Ovix file field offers first, as
    // the insert test checks.
    DialogHistories m_histories{{}, {"Tesk.ovix"}};
    std::unique_ptr<PickerDialogs> m_pickers;
    std::unique_ptr<ActionDialogs> m_actions;

private slots:
    // The whole case is skipped when the built Tesk.ovix is missing from the studio folder named
    // by TESK_STUDIO_DIR. The pickers must exist before ActionDialogs, which takes a reference to
    // them. The ports are set before the commands are registered.
    void initTestCase()
    {
        setStudioDir(qEnvironmentVariable("TESK_STUDIO_DIR"));
        if (!QFile::exists(studioFile(QStringLiteral("Tesk.ovix"))))
            QSKIP("Tesk.ovix is not built");
        m_pickers = std::make_unique<PickerDialogs>(m_messages, m_histories.nextVariableNumber);
        m_actions = std::make_unique<ActionDialogs>(ActionDialogs::Services{m_histories, m_messages, *m_pickers, nullptr, {}});
        appPorts().messages = &m_messages;
        appPorts().pickers = m_pickers.get();
        appPorts().actionEditor = m_actions.get();
        registerDocumentCommands();
        registerDialogCommands(m_histories, *m_pickers);
    }

    // Clears the recorded messages and scripted answers so each test's texts() holds only its own
    // messages.
    void init()
    {
        m_messages.shown.clear();
        m_messages.script.clear();
    }

    void insertOvixAsksForTheFileAndAFreeName()
    {
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        QVERIFY(window);
        ProjectDocument& document = window->document();
        document.mainObject().setName("Banner");
        const std::string mainName = document.mainObject().name();
        // Each handler is armed inside the one before, just ahead of the click that opens the next
        // dialog, so the name handler is waiting when OK on the file dialog opens it.
        onNextDialog<OvixFileDialog>([this](OvixFileDialog& files) {
            QCOMPARE(files.fileField()->currentText(), QStringLiteral("Tesk.ovix"));
            files.fileField()->setEditText(QStringLiteral("nothing.ovix"));
            // Every refused OK leaves its dialog open and shows exactly one message, giving the
            // three texts checked below in this order.
            pressOk(files);  // refused: not found
            QVERIFY(files.isVisible());
            files.fileField()->setEditText(QStringLiteral("Tesk.ovix"));
            onNextDialog<NameDialog>([](NameDialog& name) {
                name.nameField()->setText(QStringLiteral("Banner"));
                pressOk(name);  // refused: the main object has it
                QVERIFY(name.isVisible());
                name.nameField()->setText(QStringLiteral("Tick|er"));
                pressOk(name);  // refused: "|" separates the page's names
                QVERIFY(name.isVisible());
                name.nameField()->setText(QStringLiteral("Ticker"));
                pressOk(name);
            });
            pressOk(files);
        });
        QVERIFY(window->handleCommand(command::kInsertObject));
        QCOMPARE(document.insertedObjects().size(), size_t(1));
        QCOMPARE(document.insertedObjects().front()->name(), std::string("Ticker"));
        QVERIFY(document.isModified());
        const auto texts = m_messages.texts();
        QCOMPARE(texts.size(), size_t(3));
        QVERIFY(texts[0].find("nothing.ovix' was not found!") != std::string::npos);
        QCOMPARE(texts[1], std::string("Another referenced Ovix already has the name 'Banner'."));
        QCOMPARE(texts[2],
                 std::string("The name 'Tick|er' cannot be used: '|' separates the names of the Ovixs on an HTML page."));

        QVERIFY(window->handleCommand(command::kRemoveObject));
        QVERIFY(document.insertedObjects().empty());
        // Marks the close as confirmed so the window can be destroyed at the end of the test
        // without asking about unsaved changes.
        window->setCloseConfirmed(true);
    }

    void closingTheNameDialogTakesTheProposalOnlyWhenItIsFree()
    {
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        QVERIFY(window);
        ProjectDocument& document = window->document();
        const std::string mainName = document.mainObject().name();
        // Drops any message shown while the window was created, so only the one refusal below is
        // counted.
        m_messages.shown.clear();
        onNextDialog<OvixFileDialog>([](OvixFileDialog& files) {
            onNextDialog<NameDialog>([](NameDialog& name) {
                // Escape keeps the dialog open and offers the main object's name, which is taken,
                // so exactly one message appears.
                QTest::keyClick(name.nameField(), Qt::Key_Escape);  // the proposal is the main object's name
                QVERIFY(name.isVisible());
                name.nameField()->setText(QStringLiteral("Ticker"));
                pressOk(name);
            });
            pressOk(files);
        });
        QVERIFY(window->handleCommand(command::kInsertObject));
        QCOMPARE(document.insertedObjects().size(), size_t(1));
        QCOMPARE(document.insertedObjects().front()->name(), std::string("Ticker"));
        QCOMPARE(m_messages.texts(),
                 std::vector<std::string>{"Another referenced Ovix already has the name '" + mainName + "'."});
        window->setCloseConfirmed(true);
    }

    void copyHtmlOffersPublishAndDoneKeepsThePagePath()
    {
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        ProjectDocument& document = window->document();
        bool opened = false;
        // The page commands ask with the studio's own message boxes.
        onNextDialog<QMessageBox>([&opened](QMessageBox& question) {
            QVERIFY(question.text().endsWith(QStringLiteral("Do you wish to view the resources now?")));
            onNextDialog<PublishDialog>([&opened](PublishDialog& dialog) {
                opened = true;
                dialog.htmlPageField()->setText(QStringLiteral("/site/index.html"));
                QTest::mouseClick(dialog.doneButton(), Qt::LeftButton);
            });
            question.button(QMessageBox::Yes)->click();
        });
        QVERIFY(window->handleCommand(command::kCopyHtml));
        QVERIFY(opened);
        QCOMPARE(document.htmlPagePath(), std::string("/site/index.html"));
        // Done stores the page path without marking the document modified.
        QVERIFY(!document.isModified());
        window->setCloseConfirmed(true);
    }

    void variablesCommandMarksTheProjectModifiedOnlyWhenVariablesChanged()
    {
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        ProjectDocument& document = window->document();
        // Accepting with no change leaves the document unmodified. Adding a variable under User
        // creates MyVariable1 and marks it modified.
        onNextDialog<VariablesDialog>([](VariablesDialog& dialog) { dialog.accept(); });
        window->handleCommand(command::kVariables);
        QVERIFY(!document.isModified());
        onNextDialog<VariablesDialog>([](VariablesDialog& dialog) {
            dialog.categoryList()->setCurrentIndex(dialog.categoryList()->findText(QStringLiteral("User")));
            QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
            dialog.accept();
        });
        window->handleCommand(command::kVariables);
        QVERIFY(document.isModified());
        QVERIFY(document.mainObject().engine().FindVariable("MyVariable1"));
        window->setCloseConfirmed(true);
    }

    void problemsPanelListsAFailingOutputAndOpensItsDialog()
    {
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        ProjectDocument& document = window->document();
        ActionGraph& graph = *document.mainObject().eventGraph(0);
        // The new output is linked after the first action of event graph 0. That is why the panel
        // names it action 1 of PageEnter.
        auto* output = dynamic_cast<OutputAction*>(graph.CreateAction(&document.mainObject(), 9, 10, 100));
        QVERIFY(output);
        output->setText("{nowhere + 1}");
        graph.at(0)->setNext(output);
        auto* panel = window->findChild<ProblemsPanel*>();
        QVERIFY(panel);
        panel->refresh();
        QCOMPARE(panel->list()->topLevelItemCount(), 1);
        QTreeWidgetItem* row = panel->list()->topLevelItem(0);
        QCOMPARE(row->text(0), QStringLiteral("Expression"));
        QCOMPARE(row->text(1), QStringLiteral("PageEnter, action 1 (Output)"));
        QCOMPARE(row->text(2), QStringLiteral("Syntax error."));
        // Refreshing the panel only fills its list and shows no message through the port.
        QVERIFY(m_messages.shown.empty());  // the panel shows no message boxes

        QSignalSpy activated(panel, &ProblemsPanel::actionActivated);
        onNextDialog<OutputDialog>([](OutputDialog& dialog) {
            dialog.textField()->setText(QStringLiteral("{Hour(0)}"));
            pressOk(dialog);
        });
        // Activating the row reports event 0 and action 1 and opens the output's dialog. There the
        // text is replaced by a valid one, and the row leaves the panel on a later refresh, which
        // is why QTRY_COMPARE polls for it.
        emit panel->list()->itemActivated(row, 0);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated[0][0].toInt(), 0);
        QCOMPARE(activated[0][1].toInt(), 1);
        QCOMPARE(output->text(), std::string("{Hour(0)}"));
        QTRY_COMPARE(panel->list()->topLevelItemCount(), 0);
        QVERIFY(document.isModified());
        window->setCloseConfirmed(true);
    }
};

QTEST_MAIN(DialogCommandsTest)
#include "DialogCommandsTest.moc"
