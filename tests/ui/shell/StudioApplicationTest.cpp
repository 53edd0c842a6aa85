// Start-up and ending of the studio with empty settings.
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/shell/AppIcon.h"
#include "studio/ui/shell/MainWindow.h"
#include "studio/ui/shell/ProjectWindow.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioApplication.h"
#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/shell/StudioSettings.h"
#include "studio/ui/shell/TipWindow.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tesk;

namespace {

// A start without the splash picture (and so without the tip of the day).
StudioApplication::CommandLine withoutSplash(const QStringList& files = {})
{
    StudioApplication::CommandLine line;
    line.showSplash = false;
    line.files = files;
    return line;
}

}  // namespace

class StudioApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setStudioDir(qEnvironmentVariable("TESK_STUDIO_DIR"));
    }

    void init()
    {
        appSettings().store().clear();
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("splash");
        QTest::newRow("nothing") << QStringList{} << QStringList{} << true;
        QTest::newRow("a project") << QStringList{"/p/a.tsk"} << QStringList{"/p/a.tsk"} << true;
        QTest::newRow("two projects, no splash")
            << QStringList{"--no-splash", "a.tsk", "b.tsk"} << QStringList{"a.tsk", "b.tsk"} << false;
        QTest::newRow("print run") << QStringList{"/p", "a.tsk"} << QStringList{"a.tsk"} << false;
        QTest::newRow("automation") << QStringList{"-Automation"} << QStringList{} << false;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QFETCH(bool, splash);
        const auto line = StudioApplication::parseCommandLine(arguments);
        QCOMPARE(line.files, files);
        QCOMPARE(line.showSplash, splash);
    }

    // Every copy of the icon gives the studio's picture, also a copy that was
    // changed (and so has an engine of its own) before either was drawn.
    void appIconGivesItsPictureToEveryCopy()
    {
        QApplication::setWindowIcon(QIcon());
        // Premultiplied, as a pixmap holds it.
        constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        const QImage expected = QImage(studioFile(QStringLiteral("tesk.png"))).convertToFormat(format);
        QVERIFY(!expected.isNull());
        const QIcon icon = appIcon();
        QIcon changed = icon;
        changed.addPixmap(QPixmap(16, 16));
        QCOMPARE(icon.pixmap(expected.size()).toImage().convertToFormat(format), expected);
        QCOMPARE(changed.pixmap(expected.size()).toImage().convertToFormat(format), expected);
    }

    void firstStartWritesTheDefaultsBackAtTheEnd()
    {
        QVERIFY2(QFile::exists(studioFile(QStringLiteral("Tesk.ovix"))), "Tesk.ovix is not built");
        appSettings().writeString("Tools", "Item1", "Notepad|notepad.exe");
        {
            StudioApplication studio;
            const StudioApplication::CommandLine line = withoutSplash();
            QVERIFY(studio.start(line));
            MainWindow* window = studio.mainWindow();
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(window->projects().size(), 1);
            QCOMPARE(window->tools().size(), size_t(1));
            QVERIFY(studio.tipWindow());
            QCOMPARE(studio.pluginFiles(), std::vector<std::string>{"Tesk.ovix"});
            QCOMPARE(studio.urls().size(), size_t(2));
            QCOMPARE(studio.versionTexts().promotionImage(), std::string("tesk.gif"));
            QCOMPARE(studio.versionTexts().appletClass(), std::string("Tesk.class"));
            window->close();
        }
        QCOMPARE(appSettings().readInt("Options", "PromotionButton", -1), 1);
        QCOMPARE(appSettings().readString("Options", "NonJavaMessage", ""),
                 std::string("Your browser is not Java capable and cannot display the project"));
        QCOMPARE(appSettings().readInt("Hints", "Wizard", -1), 1);
        QCOMPARE(appSettings().readInt("Hints", "Connect", -1), 0);
        QVERIFY(!studioSettings().windowPos().empty());
    }

    // The canvas and the lists ask for their own hints while the hint's word is
    // still 0 (not yet due); a hint already shown is not asked for again.
    void aViewsHintIsShownWhileItsWordIsNotDueYetAndNeverTwice()
    {
        QVERIFY2(QFile::exists(studioFile(QStringLiteral("Tesk.ovix"))), "Tesk.ovix is not built");
        StudioApplication studio;
        const StudioApplication::CommandLine line = withoutSplash();
        QVERIFY(studio.start(line));
        TipWindow* tips = studio.tipWindow();
        QVERIFY(tips);
        QCOMPARE(studioSettings().hintState(505), int(HintNotDue));

        studio.showHint(505, QPoint(40, 40));
        QVERIFY(tips->isWaiting());
        QCOMPARE(tips->hint(), 505);

        tips->hideTip();
        studioSettings().setHintState(505, HintShown);
        studio.showHint(505, QPoint(60, 60));
        QVERIFY(!tips->isWaiting());
        studio.mainWindow()->close();
    }

    void missingProjectOnTheCommandLineEndsTheStudio()
    {
        QVERIFY2(QFile::exists(studioFile(QStringLiteral("Tesk.ovix"))), "Tesk.ovix is not built");
        StudioApplication studio;
        const StudioApplication::CommandLine line = withoutSplash(QStringList{QStringLiteral("/nonexistent/none.tsk")});
        // The document's refusal is shown in a box; answer it.
        QTimer::singleShot(200, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        QVERIFY(!studio.start(line));
        QVERIFY(!studio.mainWindow());
    }

    // Of several projects on the command line, those that open are kept.
    void aMissingProjectBesideAGoodOneOpensTheGoodOne()
    {
        QVERIFY2(QFile::exists(studioFile(QStringLiteral("Tesk.ovix"))), "Tesk.ovix is not built");
        QTemporaryDir folder;
        const QString good = folder.filePath(QStringLiteral("good.tsk"));
        {
            StudioApplication maker;
            const StudioApplication::CommandLine line = withoutSplash();
            QVERIFY(maker.start(line));
            QVERIFY(maker.mainWindow()->projects().first()->document().save(good.toStdString()));
            maker.mainWindow()->close();
        }
        StudioApplication studio;
        const StudioApplication::CommandLine line =
            withoutSplash(QStringList{QStringLiteral("/nonexistent/none.tsk"), good});
        // The end of the session is asked for while the box is open (SIGTERM).
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&studio] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                studio.endSession();
                box->close();
            }
        });
        answer.start(20);
        QVERIFY(studio.start(line));
        QCOMPARE(studio.mainWindow()->projects().size(), 1);
        QCOMPARE(studio.mainWindow()->projects().first()->filePath(), good);
        // It was kept for the caller, which ends the session once the start is done.
        QVERIFY(studio.endPending());
        QVERIFY(studio.mainWindow()->isVisible());
        studio.endSession();
        QVERIFY(!studio.mainWindow() || !studio.mainWindow()->isVisible());
    }
};

QTEST_MAIN(StudioApplicationTest)
#include "StudioApplicationTest.moc"
