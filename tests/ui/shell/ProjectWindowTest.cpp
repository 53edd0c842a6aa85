// A project window over a real document bound to the built Tesk.ovix: object
// properties, saving and opening.
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/DocumentObserver.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/dialogs/NewDialog.h"
#include "studio/ui/dialogs/ObjectPropertiesSheet.h"
#include "studio/ui/dialogs/ProblemsPanel.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/MainWindow.h"
#include "studio/ui/shell/StudioSettings.h"
#include "studio/ui/shell/AppPorts.h"
#include "studio/ui/shell/ProjectWindow.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/views/ViewDesign.h"
#include "studio/ui/views/ViewDesignFrame.h"
#include "studio/ui/views/ViewEvent.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace tesk;

namespace {

// Records each change kind in arrival order, so a test can compare the exact notifications an edit
// sends.
struct ChangeLog : DocumentObserver {
    std::vector<ChangeKind> kinds;
    void documentChanged(const DocumentChange& change) override { kinds.push_back(change.kind); }
};

// Runs work on the next modal dialog once it is open.
void onNextDialog(std::function<void(ObjectPropertiesSheet&)> work)
{
    // Fires once the event loop turns, which happens inside the sheet's modal loop. A QVERIFY
    // failure here only leaves the lambda, so the caller's own checks must catch it.
    QTimer::singleShot(0, [work] {
        auto* sheet = qobject_cast<ObjectPropertiesSheet*>(QApplication::activeModalWidget());
        QVERIFY(sheet);
        work(*sheet);
    });
}

}  // namespace

class ProjectWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setStudioDir(qEnvironmentVariable("TESK_STUDIO_DIR"));
        // Every test builds a document on this file, so without it nothing below can run.
        QVERIFY2(QFile::exists(studioFile(QStringLiteral("Tesk.ovix"))), "Tesk.ovix is not built");
        appPorts().messages = &m_messages;
    }

    void init()
    {
        // Runs before each test: settings are cleared and both the shown messages and the queued
        // answers are emptied, so counts start at zero.
        appSettings().store().clear();
        m_messages.shown.clear();
        m_messages.script.clear();
    }

    void duplicateNameIsRefusedAndOwnNameAccepted()
    {
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        QVERIFY(window);
        ProjectDocument& document = window->document();
        // A second object named Banner, so renaming the main object to Banner collides with it.
        ObjectRecord* inserted = document.insertObject(studioFile(QStringLiteral("Tesk.ovix")).toStdString());
        QVERIFY(inserted);
        inserted->setName("Banner");
        // Marked unmodified here, so the test can show that a refused rename leaves it that way.
        document.setModified(false);
        const std::string ownName = document.mainObject().name();
        ChangeLog log;
        // Added after the setup, so the log holds only what the accepted sheet changes.
        document.addObserver(&log);

        onNextDialog([](ObjectPropertiesSheet& sheet) {
            sheet.generalPage()->nameField()->setText(QStringLiteral("Banner"));
            sheet.accept();  // refused: the sheet stays open
            QVERIFY(sheet.isVisible());
            sheet.reject();
        });
        // The sheet was closed with reject, so the call reports no change.
        QVERIFY(!window->editObjectProperties());
        QCOMPARE(m_messages.texts(), std::vector<std::string>{"Another referenced Ovix already has the name 'Banner'."});
        QCOMPARE(m_messages.shown[0].icon, MessagePort::Icon::Stop);
        // The refused name was not applied.
        QCOMPARE(document.mainObject().name(), ownName);
        QVERIFY(!document.isModified());

        onNextDialog([](ObjectPropertiesSheet& sheet) {
            sheet.summaryPage()->firstNameField()->setText(QStringLiteral("Ada"));
            sheet.sizePage()->widthField()->setText(QStringLiteral("320"));
            sheet.sizePage()->heightField()->setText(QStringLiteral("240"));
            // Accepted while on the size page (page 2), not the page where the first field was
            // edited.
            sheet.setCurrentPage(2);
            sheet.accept();
        });
        QVERIFY(window->editObjectProperties());
        // Still only the one message from the refused rename; the valid edit adds none.
        QCOMPARE(m_messages.shown.size(), size_t(1));
        QCOMPARE(document.mainObject().name(), ownName);
        QCOMPARE(document.firstName(), std::string("Ada"));
        QCOMPARE(document.mainObject().size().cx, 320);
        QCOMPARE(document.mainObject().size().cy, 240);
        QVERIFY(document.isModified());
        // One edit sends exactly these three notifications, in this order.
        QCOMPARE(log.kinds, (std::vector<ChangeKind>{ChangeKind::ObjectChanged, ChangeKind::ModifiedChanged,
                                                     ChangeKind::UndoStackChanged}));
        QCOMPARE(window->undoText(), QStringLiteral("Undo Ovix Properties"));

        // Undo returns to the saved state: the values and the unmodified title.
        QVERIFY(window->commandEnabled(command::kEditUndo));
        QVERIFY(window->handleCommand(command::kEditUndo));
        QCOMPARE(document.firstName(), std::string());
        // Undo restores the width of 200 that the new project had.
        QCOMPARE(document.mainObject().size().cx, 200);
        QVERIFY(!document.isModified());
        // An unmodified document's title has no trailing '*'.
        QVERIFY(!window->windowTitle().endsWith(QLatin1Char('*')));
        QVERIFY(!window->commandEnabled(command::kEditUndo));
        // After the undo, redo offers the same edit by name.
        QCOMPARE(window->redoText(), QStringLiteral("Redo Ovix Properties"));
        document.removeObserver(&log);
    }

    void undoAndRedoShowTheEventTheyChange()
    {
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        QVERIFY(window);
        ObjectRecord& main = window->document().mainObject();
        // The test's index for the mouse-down event graph.
        constexpr int kMouseDown = 3;
        QVERIFY(window->editor().createAction(kMouseDown, &main, ActionType::Stop, {100, 100}));
        ViewDesign* canvas = window->designFrame()->canvas();
        // The canvas is moved to event 0 first, so the test can show that undo switches it back to
        // event 3, where the change was made.
        window->designFrame()->setCurrentEvent(0);
        QVERIFY(window->handleCommand(command::kEditUndo));
        QCOMPARE(canvas->currentEvent(), kMouseDown);
        QVERIFY(!main.eventGraph(kMouseDown)->HasActions(0));

        // Moved away again, so the redo must also bring event 3 back into view.
        window->designFrame()->setCurrentEvent(0);
        QVERIFY(window->handleCommand(command::kEditRedo));
        QCOMPARE(canvas->currentEvent(), kMouseDown);
        QVERIFY(main.eventGraph(kMouseDown)->HasActions(0));
    }

    void sizeOutOfRangeKeepsThePage()
    {
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        QVERIFY(window);
        onNextDialog([](ObjectPropertiesSheet& sheet) {
            // setCurrentPage returns whether the page was turned.
            QVERIFY(sheet.setCurrentPage(2));
            sheet.sizePage()->widthField()->setText(QStringLiteral("5001"));
            // The page cannot be left while the width is above 5000; the attempt shows the range
            // message.
            QVERIFY(!sheet.setCurrentPage(0));
            sheet.accept();
            // Accepting fails for the same reason and shows the message a second time, so the
            // sheet stays open.
            QVERIFY(sheet.isVisible());
            sheet.reject();
        });
        QVERIFY(!window->editObjectProperties());
        // Two identical messages, one from the refused page turn and one from the refused accept.
        QCOMPARE(m_messages.texts(), (std::vector<std::string>{"Please enter an integer between 0 and 5000.",
                                                               "Please enter an integer between 0 and 5000."}));
        QVERIFY(!window->document().isModified());
    }

    void ctrlTabTurnsThePagesOfTheSheetOfAProjectInTheMainWindow()
    {
        MainWindow main(studioSettings());
        ProjectWindow* project = ProjectWindow::createNew(m_messages);
        QVERIFY(project);
        main.addProject(project);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        int turnedTo = -1;
        onNextDialog([&turnedTo](ObjectPropertiesSheet& sheet) {
            // Ctrl+Tab from the name field on page 0 moves the sheet to page 1.
            QTest::keyClick(sheet.generalPage()->nameField(), Qt::Key_Tab, Qt::ControlModifier);
            turnedTo = sheet.tabs()->currentIndex();
            sheet.reject();
        });
        // The sheet was rejected, so nothing was edited.
        QVERIFY(!project->editObjectProperties());
        QCOMPARE(turnedTo, 1);
    }

    void ctrlTabTurnsThePagesOfAnyTabbedDialogOfAProjectWindow()
    {
        MainWindow main(studioSettings());
        ProjectWindow* project = ProjectWindow::createNew(m_messages);
        QVERIFY(project);
        main.addProject(project);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // A plain QDialog with tabs, not a properties sheet, to show that the page turning works
        // in any tabbed dialog owned by the project window.
        QDialog dialog(project);
        auto* tabs = new QTabWidget(&dialog);
        auto* field = new QLineEdit;
        tabs->addTab(field, QStringLiteral("One"));
        tabs->addTab(new QLineEdit, QStringLiteral("Two"));
        tabs->addTab(new QLineEdit, QStringLiteral("Three"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The keyboard filter takes its place through a queued call once the dialog is shown.
        QCoreApplication::processEvents();
        QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
        // Ctrl+Tab goes from page 0 to 1.
        QCOMPARE(tabs->currentIndex(), 1);
        QTest::keyClick(tabs->currentWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        // Ctrl+Shift+Tab goes back from 1 to 0.
        QCOMPARE(tabs->currentIndex(), 0);
        QTest::keyClick(field, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        // Going back from the first page wraps around to the last of the three, index 2.
        QCOMPARE(tabs->currentIndex(), 2);
    }

    void savedProjectOpensAgain()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("first.tsk"));
        {
            std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
            QVERIFY(window);
            window->document().setDescription("A rollover button");
            // Marked modified before saving, so the check below shows that the opened copy starts
            // unmodified anyway.
            window->document().setModified(true);
            QVERIFY(window->document().save(path.toStdString()));
        }
        std::unique_ptr<ProjectWindow> opened(ProjectWindow::openFile(path, m_messages));
        QVERIFY(opened);
        // The title is the file name alone, without its folder.
        QCOMPARE(opened->title(), QStringLiteral("first.tsk"));
        QCOMPARE(opened->document().description(), std::string("A rollover button"));
        QVERIFY(!opened->isModified());
    }

    void unreadableFileOpensNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("short.tsk"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A few bytes that the project reader must refuse.
        file.write("\x03" "abc");
        file.close();
        QVERIFY(!ProjectWindow::openFile(path, m_messages));
        // The refusal is reported with exactly one message.
        QCOMPARE(m_messages.texts(), std::vector<std::string>{"Unexpected file format."});
    }

    void newWithTheWizardRunsItAtOnce_data()
    {
        QTest::addColumn<bool>("wizard");
        QTest::newRow("Create With Wizard") << true;
        QTest::newRow("Blank Document") << false;
    }

    void newWithTheWizardRunsItAtOnce()
    {
        QFETCH(bool, wizard);
        MainWindow window(studioSettings());
        // Answers the New dialog: the test expects the wizard choice to be preselected, and picks
        // Blank Document only in the second row.
        QTimer::singleShot(0, [wizard] {
            auto* dialog = qobject_cast<NewDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(dialog->createWithWizard());
            if (!wizard)
                dialog->blankChoice()->setChecked(true);
            dialog->accept();
        });
        // The plug-in's wizard sheet opens next; it is cancelled.
        bool wizardShown = false;
        // Polls every 10 ms, because the wizard sheet opens only after the New dialog has closed,
        // at a moment a single zero-delay timer cannot aim at.
        QTimer answerWizard;
        connect(&answerWizard, &QTimer::timeout, [&wizardShown] {
            auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (sheet && sheet->windowTitle() == QLatin1String("Tesk Wizard")) {
                wizardShown = true;
                sheet->reject();
            }
        });
        answerWizard.start(10);
        // Blocks in each modal loop in turn; both timers fire inside them.
        window.runCommand(command::kFileNew);
        // Stopped so it cannot reject a dialog opened by a later test.
        answerWizard.stop();
        QCOMPARE(wizardShown, wizard);
        QCOMPARE(window.projects().size(), 1);
        // Running the wizard makes the "Playing" hint due; no question is asked.
        QCOMPARE(studioSettings().hintState(501), wizard ? 1 : 0);
        // Neither path asks the user anything.
        QVERIFY(m_messages.shown.empty());
    }

    void closingAModifiedProjectAsks()
    {
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        QVERIFY(window);
        window->document().setModified(true);
        // Queues the answer for the next question; Cancel keeps the project open.
        m_messages.answerNext(MessagePort::Answer::Cancel);
        QVERIFY(!window->queryClose());
        QCOMPARE(m_messages.shown.size(), size_t(1));
        // The one question offers Yes, No and Cancel.
        QCOMPARE(m_messages.shown[0].buttons, MessagePort::Buttons::YesNoCancel);
        m_messages.answerNext(MessagePort::Answer::No);
        // No closes without saving, so queryClose now agrees.
        QVERIFY(window->queryClose());
    }

    void theWindowMenuBringsBackAMinimizedProjectAndCtrlF6GoesRound()
    {
        MainWindow main(studioSettings());
        for (int i = 0; i < 2; ++i) {
            ProjectWindow* project = ProjectWindow::createNew(m_messages);
            QVERIFY(project);
            main.addProject(project);
        }
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* area = main.findChild<QMdiArea*>();
        const QList<QMdiSubWindow*> children = area->subWindowList();
        // Both project windows are minimized, so the Window menu entry has to restore one.
        for (QMdiSubWindow* child : children)
            child->showMinimized();

        QMenu* windows = nullptr;
        for (QAction* entry : main.menuBar()->actions())
            if (entry->text() == QStringLiteral("&Window"))
                windows = entry->menu();
        QVERIFY(windows);
        // Emitting aboutToShow lets the menu build its numbered window entries, as it would before
        // being shown.
        emit windows->aboutToShow();
        QAction* first = nullptr;
        for (QAction* entry : windows->actions())
            if (entry->text().startsWith(QStringLiteral("&1 ")))
                first = entry;
        QVERIFY(first);
        QCOMPARE(first->statusTip(), QStringLiteral("Activate this window"));
        first->trigger();
        QVERIFY(!children.first()->isMinimized());
        // Triggering the "&1 " entry both restores the first project and makes it active.
        QCOMPARE(area->activeSubWindow(), children.first());

        QTest::keyClick(&main, Qt::Key_F6, Qt::ControlModifier);
        // With two projects, Ctrl+F6 goes from the first to the last, and Ctrl+Shift+F6 below
        // comes back.
        QCOMPARE(area->activeSubWindow(), children.last());
        QTest::keyClick(&main, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(area->activeSubWindow(), children.first());
        // Lets the projects close without a question when main is destroyed.
        for (ProjectWindow* project : main.projects())
            project->setCloseConfirmed(true);
    }

    void aCancelledQuitAsksAboutEveryModifiedProjectAgain()
    {
        MainWindow main(studioSettings());
        for (int i = 0; i < 2; ++i) {
            ProjectWindow* project = ProjectWindow::createNew(m_messages);
            QVERIFY(project);
            project->document().setModified(true);  // as a restored project comes
            main.addProject(project);
        }
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Projects that come modified show their mark at once, also in the main
        // window's title while maximized.
        for (QMdiSubWindow* child : main.findChildren<QMdiSubWindow*>())
            QVERIFY(child->windowTitle().endsWith(QLatin1Char('*')));
        QMdiSubWindow* first = main.findChildren<QMdiSubWindow*>().first();
        first->showMaximized();
        // While a child is maximized, the main title shows the child's name and mark inside
        // brackets, ending in "*]".
        QVERIFY(main.windowTitle().endsWith(QStringLiteral("*]")));
        // Saved, the mark goes from both titles.
        qobject_cast<ProjectWindow*>(first->widget())->document().setModified(false);
        QVERIFY(!first->windowTitle().endsWith(QLatin1Char('*')));
        QVERIFY(!main.windowTitle().endsWith(QStringLiteral("*]")));
        // Marked modified again, so both projects are asked about when main closes.
        qobject_cast<ProjectWindow*>(first->widget())->document().setModified(true);
        // No for the first, Cancel for the second: nothing closes. The project
        // asked about is the one in front.
        main.findChild<QMdiArea*>()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(main.projects().first()->parentWidget()));
        // Answers are used in the order asked: No for the first project, which is in front, and
        // Cancel for the second.
        m_messages.answerNext(MessagePort::Answer::No);
        m_messages.answerNext(MessagePort::Answer::Cancel);
        QVERIFY(!main.close());
        // Each project asked about is brought to the front; the close stopped at the second, so it
        // is still active.
        QCOMPARE(main.activeProject(), main.projects().last());
        QCOMPARE(main.projects().size(), 2);
        QCOMPARE(m_messages.shown.size(), size_t(2));
        const std::string firstQuestion = m_messages.shown[0].text;
        m_messages.shown.clear();
        m_messages.answerNext(MessagePort::Answer::Cancel);
        QVERIFY(!main.close());
        // The No given to the first project in the cancelled quit did not stick; the next quit
        // asks it again.
        QCOMPARE(m_messages.texts(), std::vector<std::string>{firstQuestion});  // the first is asked again
        m_messages.answerNext(MessagePort::Answer::No);
        m_messages.answerNext(MessagePort::Answer::No);
        // No for both lets the quit finish.
        QVERIFY(main.close());
    }

    // A project opens with the focus on its canvas; while a list has the focus
    // the canvas's edit commands (and so their keys) do not act on the canvas;
    // F6 leads from the problems list back into the design window.
    void editCommandsActOnTheCanvasOnlyWhenItHasTheFocus()
    {
        MainWindow main(studioSettings());
        ProjectWindow* project = ProjectWindow::createNew(m_messages);
        QVERIFY(project);
        main.addProject(project);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        ViewDesignFrame* frame = project->designFrame();
        // QTRY because the focus reaches the canvas only after the events of showing have run.
        QTRY_COMPARE(QApplication::focusWidget(), frame->canvas());

        ObjectRecord& object = project->document().mainObject();
        Action* stop = project->editor().createAction(0, &object, ActionType::Stop, {100, 100});
        QVERIFY(stop);
        frame->canvas()->select(stop, false);
        // With the canvas focused and an action selected, Clear is on.
        QVERIFY(project->commandEnabled(command::kEditClear));

        auto* problems = project->findChild<ProblemsPanel*>();
        QVERIFY(problems);
        for (QWidget* pane : {static_cast<QWidget*>(frame->events()), static_cast<QWidget*>(problems->list())}) {
            pane->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), pane);
            QVERIFY(!project->commandEnabled(command::kEditClear));
            QVERIFY(!project->commandEnabled(command::kEditCut));
            project->handleCommand(command::kEditClear);
            // The count stays at two, so the selected Stop was not removed while the pane had the
            // focus.
            QCOMPARE(object.eventGraph(0)->actions().size(), size_t(2));
            // Undo stays available for the action created above, whichever pane has the focus.
            QVERIFY(project->commandEnabled(command::kEditUndo));
        }

        // One ring: events, palette, canvas, problems.
        QTest::keyClick(problems->list(), Qt::Key_F6);
        // F6 from the problems list, the last stop, wraps around to the events pane.
        QCOMPARE(QApplication::focusWidget(), frame->events());
        QTest::keyClick(frame->events(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), problems->list());
        // Shift+F6 from the problems list goes back to the canvas, the stop before it.
        QTest::keyClick(problems->list(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), frame->canvas());
        QTest::keyClick(frame->canvas(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), problems->list());
        // Cleared, so the project closes without a question when main is destroyed.
        project->document().setModified(false);
    }

    // Sending attaches the saved file, or a copy of unsaved changes; the project's
    // own file and its modified mark stay as they were.
    void sendingAttachesACopyOfUnsavedChangesAndSavesNothing()
    {
        QTemporaryDir folder;
        std::unique_ptr<ProjectWindow> window(ProjectWindow::createNew(m_messages));
        QVERIFY(window);
        const QString path = folder.filePath(QStringLiteral("sent.tsk"));
        QVERIFY(window->document().save(path.toStdString()));
        // A saved, unchanged project attaches its own file.
        QCOMPARE(window->mailAttachment(), path);

        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved bytes, kept to show later that sending does not rewrite the file.
        const QByteArray before = saved.readAll();
        saved.close();
        ObjectRecord& main = window->document().mainObject();
        QVERIFY(window->editor().createAction(0, &main, ActionType::Stop, {100, 100}));
        const QString copy = window->mailAttachment();
        // Once there are unsaved changes, the attachment is a different file with the same name,
        // holding the changed project.
        QVERIFY(!copy.isEmpty() && copy != path);
        QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("sent.tsk"));
        QFile sent(copy);
        QVERIFY(sent.open(QIODevice::ReadOnly));
        QVERIFY(sent.readAll() != before);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The project's own file is byte for byte as before, and the modified mark is kept.
        QCOMPARE(saved.readAll(), before);
        QVERIFY(window->isModified());
        // Removes the folder the copy was written to.
        QDir(QFileInfo(copy).absolutePath()).removeRecursively();
        window->document().setModified(false);
    }

private:
    test::ScriptedMessagePort m_messages;
};

QTEST_MAIN(ProjectWindowTest)
#include "ProjectWindowTest.moc"
