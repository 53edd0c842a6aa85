// Recovery files: written while a project is modified, removed by a save or a
// close, offered back after a run that ended without closing; SIGTERM reaches
// the event loop.
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/shell/AppPorts.h"
#include "studio/ui/shell/MainWindow.h"
#include "studio/ui/shell/ProjectWindow.h"
#include "studio/ui/shell/QtMessagePort.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/RecoveryStore.h"
#include "studio/ui/shell/StudioApplication.h"
#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/shell/StudioSettings.h"
#include "studio/ui/shell/TerminationSignals.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace tesk;

namespace {

// Short enough that QTRY_VERIFY's polling, which runs the event loop, sees a timed write well
// within its default wait.
constexpr int kTick = 20;  // ms between recovery writes in these tests

// Changes the project as the properties sheet does.
void edit(ProjectWindow& project, const std::string& firstName)
{
    // Setting the properties through the editor, rather than on the document directly, marks the
    // document modified, which is what makes the store write a recovery file.
    ProjectDocument& document = project.document();
    const ObjectProperties properties{document.mainObject().name(), firstName, "", "", "", 200, 100};
    project.editor().setObjectProperties(&document.mainObject(), properties);
    QVERIFY(document.isModified());
}

void closeWithoutSaving(ProjectWindow* project)
{
    // Marking the close as confirmed first lets a modified project close without being saved.
    project->setCloseConfirmed(true);
    project->close();
}

}  // namespace

class RecoveryStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The studio folder comes from the environment; without the built Tesk.ovix every test
        // here would fail later, so the case stops at once.
        setStudioDir(qEnvironmentVariable("TESK_STUDIO_DIR"));
        QVERIFY2(QFile::exists(studioFile(QStringLiteral("Tesk.ovix"))), "Tesk.ovix is not built");
    }

    void init()
    {
        // A fresh temporary folder for each test keeps one test's sessions from being offered in
        // the next; the previous folder is deleted when replaced.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void sigtermReachesTheEventLoop()
    {
        TerminationSignals termination;
        QSignalSpy spy(&termination, &TerminationSignals::terminationRequested);
        ::raise(SIGTERM);
        // spy.wait runs the event loop, so the signal number can reach terminationRequested; the
        // later wait appends a second emission, hence first() here and last() for SIGHUP.
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.first().first().toInt(), int(SIGTERM));
        ::raise(SIGHUP);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.last().first().toInt(), int(SIGHUP));
    }


    void anEditIsOfferedBackAfterTheRunWasKilled()
    {
        {
            MainWindow window(studioSettings());
            ProjectWindow* project = ProjectWindow::createNew(appMessages());
            QVERIFY(project);
            window.addProject(project);
            // The store watches the window's projects and, once started, writes a recovery file
            // for a modified project every kTick ms into a session folder under the given path.
            RecoveryStore store(window, m_folder->path(), kTick);
            store.start();
            edit(*project, "Edited");
            QTRY_VERIFY(QFile::exists(store.recoveryFile(project)));
            // Killed: nothing is cleaned up, and the process holds no lock any more.
            store.abandon();
            // With the store abandoned, the project's close leaves the recovery file and old
            // session behind, as a killed process would.
            closeWithoutSaving(project);
        }

        MainWindow window(studioSettings());
        RecoveryStore store(window, m_folder->path(), kTick);
        test::ScriptedMessagePort messages;
        messages.answerNext(MessagePort::Answer::Yes);
        // The second window's store finds the old session, asks once per recovered project with
        // Yes/No, and returns how many it restored.
        QCOMPARE(store.offerRecoveries(messages), 1);
        QCOMPARE(messages.shown.size(), size_t(1));
        QVERIFY(messages.shown[0].text.find("Do you wish to restore the unsaved changes?") != std::string::npos);
        QCOMPARE(messages.shown[0].buttons, MessagePort::Buttons::YesNo);

        QCOMPARE(window.projects().size(), 1);
        ProjectWindow* restored = window.projects().first();
        QCOMPARE(restored->document().firstName(), std::string("Edited"));
        QVERIFY(restored->isModified());
        // An edit undone leads back to the restored changes, which are still unsaved.
        edit(*restored, "Again");
        restored->editor().undo();
        QCOMPARE(restored->document().firstName(), std::string("Edited"));
        QVERIFY(restored->isModified());
        QVERIFY(restored->filePath().isEmpty());
        // The old session is gone; the restored project is safe in the new one.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QVERIFY(QFile::exists(store.recoveryFile(restored)));
        // Offered once only.
        QCOMPARE(store.offerRecoveries(messages), 0);
        closeWithoutSaving(restored);
    }

    void aRefusedRecoveryIsRemoved()
    {
        // Answering No deletes the recovery, so the second offer finds nothing and shows no
        // further message: shown stays at one.
        leaveAKilledSession("Refused");
        MainWindow window(studioSettings());
        RecoveryStore store(window, m_folder->path(), kTick);
        test::ScriptedMessagePort messages;
        messages.answerNext(MessagePort::Answer::No);
        QCOMPARE(store.offerRecoveries(messages), 0);
        QCOMPARE(messages.shown.size(), size_t(1));
        QVERIFY(window.projects().isEmpty());
        QCOMPARE(store.offerRecoveries(messages), 0);
        QCOMPARE(messages.shown.size(), size_t(1));
    }

    void aSaveOrACloseRemovesTheFileAndANormalEndTheSession()
    {
        // Saving a blank document first gives the opened project a file path, so project->save()
        // has somewhere to write.
        const QString path = QDir(m_folder->path()).filePath(QStringLiteral("saved.tsk"));
        {
            ProjectDocument document(appPorts());
            QVERIFY(document.save(path.toStdString()));
        }
        const QString recoveries = QDir(m_folder->path()).filePath(QStringLiteral("recovery"));
        QString session;
        {
            MainWindow window(studioSettings());
            ProjectWindow* project = ProjectWindow::openFile(path, appMessages());
            QVERIFY(project);
            window.addProject(project);
            // Sessions go under a recovery subfolder here, so the removal of the session folder
            // itself can be checked after the block.
            RecoveryStore store(window, recoveries, kTick);
            session = store.sessionFolder();
            store.start();

            edit(*project, "First");
            QTRY_VERIFY(QFile::exists(store.recoveryFile(project)));
            const QString file = store.recoveryFile(project);
            // A save removes the recovery file at once, while the close removes it within
            // QTRY_VERIFY's polling.
            QVERIFY(project->save());
            QVERIFY(!QFile::exists(file));

            edit(*project, "Second");
            QTRY_VERIFY(QFile::exists(store.recoveryFile(project)));
            const QString again = store.recoveryFile(project);
            closeWithoutSaving(project);
            QTRY_VERIFY(!QFile::exists(again));
        }
        // Leaving the block destroys the store and window, a normal end, which must delete the
        // session folder.
        QVERIFY(!QDir(session).exists());
    }

    void aRunningStudioKeepsItsFiles()
    {
        MainWindow window(studioSettings());
        ProjectWindow* project = ProjectWindow::createNew(appMessages());
        window.addProject(project);
        // This store is never started: saveNow writes once, synchronously. The second store on the
        // same folder must see this live session and neither offer nor delete its file.
        RecoveryStore running(window, m_folder->path(), kTick);
        edit(*project, "Running");
        running.saveNow();
        QVERIFY(QFile::exists(running.recoveryFile(project)));

        MainWindow other(studioSettings());
        RecoveryStore second(other, m_folder->path(), kTick);
        test::ScriptedMessagePort messages;
        QCOMPARE(second.offerRecoveries(messages), 0);
        QVERIFY(messages.shown.empty());
        QVERIFY(QFile::exists(running.recoveryFile(project)));
        closeWithoutSaving(project);
    }

    void endingTheSessionKeepsModifiedProjectsAndWritesTheSettings()
    {
        // Cleared settings mean PromotionButton keeps its default of 1, so finding 1 on disk shows
        // endSession wrote the settings.
        appSettings().store().clear();
        {
            StudioApplication studio;
            StudioApplication::CommandLine line;
            line.showSplash = false;
            line.recoveryFolder = m_folder->path();
            // An hour between timed writes means any recovery found later came from endSession.
            line.recoveryIntervalMs = 60 * 60 * 1000;  // only endSession writes
            QVERIFY(studio.start(line));
            // A fresh start opens one blank project, which receives the edit.
            QCOMPARE(studio.mainWindow()->projects().size(), 1);
            edit(*studio.mainWindow()->projects().first(), "Ending");
            studio.endSession();
            QVERIFY(!studio.mainWindow() || !studio.mainWindow()->isVisible());
        }
        // The settings reached the disk.
        QSettings written(appSettings().store().fileName(), QSettings::IniFormat);
        // Read back from the settings file in INI format, independent of the application's cached
        // values.
        QCOMPARE(written.value(QStringLiteral("Options/PromotionButton")).toInt(), 1);

        MainWindow window(studioSettings());
        RecoveryStore store(window, m_folder->path(), kTick);
        test::ScriptedMessagePort messages;
        messages.answerNext(MessagePort::Answer::Yes);
        QCOMPARE(store.offerRecoveries(messages), 1);
        QCOMPARE(window.projects().first()->document().firstName(), std::string("Ending"));
        closeWithoutSaving(window.projects().first());
    }

    // Restored work takes the place of the blank project the studio starts with.
    void aRestoreAtStartUpReplacesTheUntouchedBlankProject()
    {
        leaveAKilledSession("Restored");
        // The studio asks in a message box: answer Yes once it is open.
        QTimer answer;
        // start blocks while the restore question is open, so this timer polls every 10 ms for the
        // box, clicks Yes, and stops itself; its being inactive after start shows the box was
        // shown.
        connect(&answer, &QTimer::timeout, [&answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answer.stop();
                box->button(QMessageBox::Yes)->click();
            }
        });
        answer.start(10);
        StudioApplication studio;
        StudioApplication::CommandLine line;
        line.showSplash = false;
        line.recoveryFolder = m_folder->path();
        QVERIFY(studio.start(line));
        QVERIFY(!answer.isActive());
        // The count stays one because the restored project takes the blank one's place instead of
        // joining it.
        QTRY_COMPARE(studio.mainWindow()->projects().size(), 1);
        ProjectWindow* restored = studio.mainWindow()->projects().first();
        QCOMPARE(restored->document().firstName(), std::string("Restored"));
        // Its modified mark shows, also in the main window's title while maximized.
        auto* child = qobject_cast<QMdiSubWindow*>(restored->parentWidget());
        QVERIFY(child);
        QVERIFY(child->windowTitle().endsWith(QLatin1Char('*')));
        child->showMaximized();
        // A maximized MDI child's title appears in brackets at the end of the main window's title,
        // so the modified mark shows as "*]".
        QVERIFY(studio.mainWindow()->windowTitle().endsWith(QStringLiteral("*]")));
        closeWithoutSaving(restored);
        studio.mainWindow()->close();
    }

private:
    // saveNow writes the recovery without a timer, and abandon leaves it as a killed run would;
    // the test's folder then holds one unclaimed session.
    void leaveAKilledSession(const std::string& firstName)
    {
        MainWindow window(studioSettings());
        ProjectWindow* project = ProjectWindow::createNew(appMessages());
        window.addProject(project);
        RecoveryStore store(window, m_folder->path(), kTick);
        edit(*project, firstName);
        store.saveNow();
        store.abandon();
        closeWithoutSaving(project);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(RecoveryStoreTest)
#include "RecoveryStoreTest.moc"
