// A project as a new user builds it: the wizard on a new project, actions dragged
// from the palette onto the canvas and edited in their dialogs, connected, saved,
// closed, reopened with the same page, and published.
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/TimerAction.h"
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/page/PageWriter.h"
#include "studio/core/ports/FolderChooserPort.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/core/publish/LocalFileSystem.h"
#include "studio/core/publish/PublishList.h"
#include "studio/ui/dialogs/ActionDialogs.h"
#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/dialogs/OutputDialog.h"
#include "studio/ui/dialogs/PickerDialogs.h"
#include "studio/ui/dialogs/TimerDialog.h"
#include "studio/ui/shell/AppPorts.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/ProjectWindow.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/views/ViewAction.h"
#include "studio/ui/views/ViewDesign.h"
#include "studio/ui/views/ViewDesignFrame.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tesk;

namespace {

// Answers the next modal dialog of type T with work, as a person would.
template <typename T>
void onNextDialog(std::function<void(T&)> work)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, work] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        work(*dialog);
    });
    poll->start();
}

struct FixedFolder : FolderChooserPort {
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override { return folder; }
    std::string folder;
};

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setStudioDir(qEnvironmentVariable("TESK_STUDIO_DIR"));
        QVERIFY2(QFile::exists(studioFile(QStringLiteral("Tesk.ovix"))), "Tesk.ovix must be built");
        appSettings().store().clear();
        appSettings().store().setValue(QStringLiteral("Frame/Size"), 1);
        appPorts().messages = &m_messages;
        m_pickers = std::make_unique<PickerDialogs>(m_messages, m_histories.nextVariableNumber);
        m_dialogs = std::make_unique<ActionDialogs>(ActionDialogs::Services{m_histories, m_messages, *m_pickers, nullptr, {}});
        appPorts().actionEditor = m_dialogs.get();
        appPorts().pickers = m_pickers.get();
    }

    void cleanupTestCase()
    {
        appPorts().actionEditor = nullptr;
        appPorts().pickers = nullptr;
    }

    void aProjectFromTheWizardToItsPublishedPage()
    {
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        QVERIFY(window);
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ProjectDocument& document = window->document();
        ObjectRecord& main = document.mainObject();
        ActionGraph& pageEnter = *main.eventGraph(0);

        // The wizard: a border of width 3 on its Border Styles page.
        onNextDialog<QDialog>([](QDialog& sheet) {
            QCOMPARE(sheet.windowTitle(), QStringLiteral("Tesk Wizard"));
            QTabWidget* pages = sheet.findChild<QTabWidget*>();
            pages->setCurrentIndex(3);
            auto* width = pages->widget(3)->findChild<QLineEdit*>(QStringLiteral("width"));
            QVERIFY(width);
            width->setText(QStringLiteral("3"));
            sheet.accept();
        });
        window->runWizard(false);
        QCOMPARE(pageEnter.count(), 2);
        Action* border = pageEnter.at(1);
        QCOMPARE(pageEnter.startAction()->next(), border);

        // A Timer and an Output dragged from the palette, each edited in its dialog.
        ViewDesignFrame& frame = *window->designFrame();
        ViewDesign& canvas = *frame.canvas();
        canvas.select(border, false);
        onNextDialog<TimerDialog>([](TimerDialog& dialog) {
            dialog.timerIdField()->setText(QStringLiteral("3"));
            dialog.accept();
        });
        drop(frame, main, ActionType::Timer, {20, 200});
        QTRY_COMPARE(pageEnter.count(), 3);
        auto* timer = dynamic_cast<TimerAction*>(pageEnter.at(2));
        QVERIFY(timer);
        QTRY_COMPARE(timer->timerId(), 3);
        QCOMPARE(border->next(), timer);

        onNextDialog<OutputDialog>([](OutputDialog& dialog) {
            dialog.textField()->setText(QStringLiteral("Hi"));
            dialog.accept();
        });
        drop(frame, main, ActionType::Output, {20, 300});
        QTRY_COMPARE(pageEnter.count(), 4);
        auto* output = dynamic_cast<OutputAction*>(pageEnter.at(3));
        QVERIFY(output);
        QTRY_COMPARE(output->text(), std::string("Hi"));

        // Broken and connected again with the toolbar's commands.
        canvas.select(timer, false);
        canvas.select(output, true);
        QVERIFY(frame.handleCommand(command::kBreakConnection));
        QCOMPARE(timer->next(), static_cast<Action*>(nullptr));
        QVERIFY(frame.handleCommand(command::kConnect));
        QCOMPARE(timer->next(), output);

        // Saved through Save As, closed, reopened: the same page.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("built.tsk"));
        onNextDialog<QFileDialog>([path](QFileDialog& chooser) {
            // Typed into the name field, as a person would: selectFile() leaves the
            // field alone while it has the focus, which it has once the window is active.
            auto* name = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(path);
            QMetaObject::invokeMethod(&chooser, "accept");
        });
        QVERIFY(window->saveAs());
        QVERIFY(!document.isModified());
        const std::string page = PageWriter(document, appSettings()).generate(PageMode::File).text;
        QVERIFY(page.find("<PARAM NAME=PageEnter VALUE=\"") != std::string::npos);
        QVERIFY(page.find(",0~Hi") != std::string::npos);
        window->close();
        window.reset();

        std::unique_ptr<ProjectWindow> reopened(ProjectWindow::openFile(path, m_messages));
        QVERIFY(reopened);
        QCOMPARE(PageWriter(reopened->document(), appSettings()).generate(PageMode::File).text, page);

        // Published with every file it needs: the page, the runtime and the promotion image.
        QTemporaryDir target;
        FixedFolder chooser;
        chooser.folder = target.path().toStdString();
        LocalFileSystem files;
        PublishPorts ports{m_messages, chooser, files};
        const QString pagePath = folder.filePath(QStringLiteral("built.html"));
        QFile pageFile(pagePath);
        QVERIFY(pageFile.open(QIODevice::WriteOnly));
        pageFile.write(page.c_str());
        pageFile.close();
        const std::vector<std::string> resources =
            publishList(reopened->document(), appSettings(), appPorts().studioFolder);
        const CopyOutcome outcome =
            publishDocument(reopened->document(), pagePath.toStdString(), resources, ports);
        std::string said;
        for (const std::string& text : m_messages.texts())
            said += text + "\n";
        QVERIFY2(outcome.status == CopyOutcome::Status::Complete, said.c_str());
        QVERIFY(QFile::exists(target.filePath(QStringLiteral("built.html"))));
        QVERIFY(QFile::exists(target.filePath(QStringLiteral("tesk.js"))));
        reopened->setCloseConfirmed(true);
    }

private:
    // What a drag of an action type from the palette carries, dropped on the
    // canvas at a logical point (the offscreen platform runs no drag and drop).
    static void drop(ViewDesignFrame& frame, ObjectRecord& owner, int typeCode, Point at)
    {
        ViewAction& palette = *frame.palette();
        QTreeWidgetItem* item = palette.itemOf(&owner, typeCode);
        QVERIFY(item);
        std::unique_ptr<QMimeData> data(palette.dragData(item));
        int pageIndex = -1;
        int dragged = -1;
        QVERIFY(ViewAction::readDragData(data.get(), pageIndex, dragged));
        QCOMPARE(pageIndex, 0);
        QVERIFY(frame.canvas()->dropActionType(&owner, dragged, at, false));
    }

    test::ScriptedMessagePort m_messages;
    DialogHistories m_histories;
    std::unique_ptr<PickerDialogs> m_pickers;
    std::unique_ptr<ActionDialogs> m_dialogs;
};

QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
