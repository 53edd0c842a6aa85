// The Qt side of the clipboard, browser and chooser ports, and the studio
// executable's headless commands run as a process without a display.
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ActionTypes.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/PauseAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/StudioPorts.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/platform/QtBrowser.h"
#include "studio/ui/platform/QtClipboard.h"
#include "studio/ui/platform/QtFileChooser.h"
#include "studio/ui/shell/QtSettings.h"
#include "plugins/animation/model/InitRecords.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace tesk {

// Each slot is a separate test; m_dir is one temporary folder shared by all of them, so the fake
// browsers and the saved projects of different tests sit side by side in it.
class PlatformTest : public QObject {
    Q_OBJECT

private:
    // A browser stand-in: writes its arguments, its folder and its CLASSPATH.
    QString writeFakeBrowser(const QString& name)
    {
        // The script reports through started.txt beside itself: each argument on its own line,
        // then the folder it was started in, then its CLASSPATH. It writes a .part file and
        // renames it only at the end, so waitForStart, which polls for started.txt, never reads a
        // half-written report.
        const QString path = m_dir.filePath(name);
        QFile script(path);
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n"
                     "out=\"$(dirname \"$0\")/started.txt\"\n"
                     "printf '%s\\n' \"$@\" > \"$out.part\"\n"
                     "pwd >> \"$out.part\"\n"
                     "printf '%s\\n' \"$CLASSPATH\" >> \"$out.part\"\n"
                     "mv \"$out.part\" \"$out\"\n");
        script.close();
        // Without the owner's execute bit the script could not be started as a program, and
        // startProgram would report failure.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    QStringList waitForStart()
    {
        const QString path = m_dir.filePath(QStringLiteral("started.txt"));
        // The QTRY macros return from the enclosing function when they fail, which needs a
        // function returning void; the lambda gives them one. The wait allows up to ten seconds
        // for the started program to write its report.
        [&path] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000); }();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Empty lines are dropped, so an empty CLASSPATH leaves no line of its own in the result.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        file.close();
        // Removing the report lets the next test wait for a fresh one instead of finding this one
        // at once.
        QFile::remove(path);
        return lines;
    }

    QTemporaryDir m_dir;

private slots:
    void browserGetsTheClassPathInItsEnvironmentOnly()
    {
        // The test's own CLASSPATH is set first so that the check at the end can show that
        // starting the browser left it as it was.
        qputenv("CLASSPATH", "/outer");
        // A name with a space checks that the program path is passed whole, not split into words.
        const QString browser = writeFakeBrowser(QStringLiteral("my browser"));
        const QString work = m_dir.path();
        QtBrowser port;
        QVERIFY(port.startProgram(browser.toStdString(), "file:///tmp/~Tesk.html", work.toStdString(),
                                  "/studio/:/outer"));
        const QStringList lines = waitForStart();
        // Expected lines in order: the page, the working folder and the class path given to
        // startProgram. The folder is compared after canonicalPath resolves any symbolic links in
        // the temporary path.
        QCOMPARE(lines, (QStringList{QStringLiteral("file:///tmp/~Tesk.html"), QDir(work).canonicalPath(),
                                     QStringLiteral("/studio/:/outer")}));
        // The class path went only into the child's environment; this process still has its own
        // value.
        QCOMPARE(qgetenv("CLASSPATH"), QByteArray("/outer"));
    }

    void browserCommandWithItsOwnArguments()
    {
        const QString browser = writeFakeBrowser(QStringLiteral("browser"));
        QtBrowser port;
        // The command carries an argument of its own after the program path; the report shows it
        // is passed before the page.
        QVERIFY(port.startProgram((browser + QStringLiteral(" --new-window")).toStdString(), "/tmp/page.html",
                                  m_dir.path().toStdString(), "/studio/"));
        const QStringList lines = waitForStart();
        QCOMPARE(lines.mid(0, 2), (QStringList{QStringLiteral("--new-window"), QStringLiteral("/tmp/page.html")}));
    }

    void browserThatDoesNotExist()
    {
        QtBrowser port;
        // A program that does not exist and an empty command both make startProgram return false.
        QVERIFY(!port.startProgram(m_dir.filePath(QStringLiteral("no-such-browser")).toStdString(), "x",
                                   m_dir.path().toStdString(), "/studio/"));
        QVERIFY(!port.startProgram("", "x", m_dir.path().toStdString(), "/studio/"));
    }

    void filtersAsQtWritesThem()
    {
        // A filter in the pipe-separated form becomes Qt's ';;'-separated list: the bracket of
        // each label is rebuilt from the pattern field with the patterns separated by spaces, and
        // '*.*' becomes '*'.
        QCOMPARE(QtFileChooser::qtFilter("HTML Files (*.html, *.htm)|*.htm;*.html|All Files (*.*)|*.*||"),
                 QStringLiteral("HTML Files (*.htm *.html);;All Files (*)"));
        // The default extension is added only when the name has none; '/a/page.htm' keeps its own
        // extension.
        QCOMPARE(QtFileChooser::withDefaultExtension(QStringLiteral("/a/page"), "html"), QStringLiteral("/a/page.html"));
        QCOMPARE(QtFileChooser::withDefaultExtension(QStringLiteral("/a/page.htm"), "html"), QStringLiteral("/a/page.htm"));
    }

    void clipboardTakesPlainText()
    {
        QtClipboard clipboard;
        // The text reaches the system clipboard unchanged, carriage return included.
        QVERIFY(clipboard.setText("<APPLET CODE=Tesk.class>\r\n"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<APPLET CODE=Tesk.class>\r\n"));
    }

    // The studio executable with its own plug-in, on a project that the studio's
    // ProjectDocument saved, with the user's settings and no display at all.
    void headlessCommandsOfTheStudio()
    {
        // The studio's folder comes from the TESK_STUDIO_DIR environment variable; the executable
        // is started from it and the document's ports are given it too.
        const QString studio = QString::fromLocal8Bit(qgetenv("TESK_STUDIO_DIR")) + QLatin1Char('/');
        const QString project = m_dir.filePath(QStringLiteral("worked.tsk"));
        {
            // The document and its ports live only in this block, so the project is saved and they
            // are gone before the process reads the file.
            test::ScriptedMessagePort messages;
            StudioPorts ports;
            ports.messages = &messages;
            ports.studioFolder = studio.toStdString();
            ProjectDocument document(ports);
            QVERIFY(document.mainObjectLoaded());
            // A pause of 10 followed by an output of 'Hi' is chained after graph.at(0), the action
            // that event graph 0 already starts with.
            ActionGraph& graph = *document.mainObject().eventGraph(0);
            auto* pause = dynamic_cast<PauseAction*>(graph.CreateAction(&document.mainObject(), ActionType::Pause, 0, 0));
            auto* output = dynamic_cast<OutputAction*>(graph.CreateAction(&document.mainObject(), ActionType::Output, 0, 0));
            QVERIFY(pause && output);
            pause->setDuration(10);
            output->setText("Hi");
            graph.at(0)->setNext(pause);
            pause->setNext(output);
            QVERIFY(document.save(project.toStdString()));
        }
        {
            // The settings are written and synced in their own block so that the separate process
            // finds them on disk when it starts.
            QtSettings settings;
            settings.writeString("Options", "CodeBase", "classes/");
            // Quoted in the file (for its comma), so the command reads it through QSettings.
            settings.writeString("Options", "NonJavaMessage", "No Java here, sorry");
            settings.sync();
        }

        QProcess tesk;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With every display variable removed the commands must run with no display connection at
        // all; a command that needed one would fail here.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        tesk.setProcessEnvironment(environment);
        // --write-page with --mode applet prints the page on standard output.
        tesk.start(studio + QStringLiteral("Tesk"), {QStringLiteral("--write-page"), project, QStringLiteral("--mode"),
                                                     QStringLiteral("applet")});
        QVERIFY(tesk.waitForFinished(30000));
        const QByteArray page = tesk.readAllStandardOutput();
        QCOMPARE(tesk.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tesk.exitCode(), 0);
        // On failure the message prints the whole page.
        QVERIFY2(page.startsWith("<!-- This applet was created by VarekTesk Version "), page.constData());
        QVERIFY(page.contains("<APPLET CODE=Tesk.class CODEBASE=\"classes/\" WIDTH="));
        QVERIFY(page.contains("\r\nNo Java here, sorry\r\n"));
        QVERIFY2(page.contains("<PARAM NAME=PageEnter VALUE=\")1000|,0~Hi\">\r\n"), page.constData());
        // Only the applet part is written, not a full HTML document.
        QVERIFY(!page.contains("<HTML>"));

        // A project that does not exist makes --check exit with 1 and write one line on standard
        // error.
        tesk.start(studio + QStringLiteral("Tesk"), {QStringLiteral("--check"), m_dir.filePath(QStringLiteral("none.tsk"))});
        QVERIFY(tesk.waitForFinished(30000));
        QCOMPARE(tesk.exitCode(), 1);
        QCOMPARE(tesk.readAllStandardError(), QByteArray("Failed to open document.\n"));
    }

    // Frames of the animation plug-in register their images and sounds during the
    // resource pass: the check finds the missing ones, the page names them.
    void headlessCommandsSeeThePluginsFiles()
    {
        const QString studio = QString::fromLocal8Bit(qgetenv("TESK_STUDIO_DIR")) + QLatin1Char('/');
        const QString project = m_dir.filePath(QStringLiteral("frames.tsk"));
        // Two images, and a sound only for the second frame: the empty first audio entry gives no
        // file to check or list. The first four fields of the init are left null.
        const std::vector<std::string> images{"/nowhere/one.gif", "/nowhere/two.gif"};
        const std::vector<std::string> audio{"", "/nowhere/ding.au"};
        const std::vector<std::string> urls{"", ""};
        const animation::FramesInit frames{nullptr, nullptr, nullptr, nullptr, &images, &audio, &urls};
        {
            test::ScriptedMessagePort messages;
            StudioPorts ports;
            ports.messages = &messages;
            ports.studioFolder = studio.toStdString();
            ProjectDocument document(ports);
            ActionGraph& graph = *document.mainObject().eventGraph(0);
            // The frames action is created with its init so that its images and sounds are part of
            // the saved project.
            Action* action = graph.CreateAction(&document.mainObject(), 21, 0, 0, &frames);
            graph.at(0)->setNext(action);
            QVERIFY(document.save(project.toStdString()));
        }

        QProcess tesk;
        // --check exits with 1 and names each missing file, together with the event and the action
        // (here action 1, the frames) in which it occurs.
        tesk.start(studio + QStringLiteral("Tesk"), {QStringLiteral("--check"), project});
        QVERIFY(tesk.waitForFinished(30000));
        const QString errors = QString::fromUtf8(tesk.readAllStandardError());
        QCOMPARE(tesk.exitCode(), 1);
        QVERIFY2(errors.contains(QStringLiteral("PageEnter, action 1 (Frames")), qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("File  '/nowhere/ding.au' is missing!")), qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("File  '/nowhere/one.gif' is missing!")), qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("File  '/nowhere/two.gif' is missing!")), qPrintable(errors));

        tesk.start(studio + QStringLiteral("Tesk"), {QStringLiteral("--write-page"), project});
        QVERIFY(tesk.waitForFinished(30000));
        const QByteArray page = tesk.readAllStandardOutput();
        QCOMPARE(tesk.exitCode(), 0);
        // The page lists files by name alone, without their folders: the one sound, then the
        // images joined by '|' in frame order.
        QVERIFY2(page.contains("<PARAM NAME=Audio VALUE=\"ding.au\">\r\n<PARAM NAME=Images VALUE=\"one.gif|two.gif\">\r\n"),
                 page.constData());
    }
};

}  // namespace tesk

QTEST_MAIN(tesk::PlatformTest)
#include "PlatformTest.moc"
