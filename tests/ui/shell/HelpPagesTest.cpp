// Every help context the studio asks for has a page in the studio folder, and the
// help window closes from the keyboard.
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/HelpPages.h"
#include "studio/ui/shell/HelpWindow.h"
#include "studio/ui/shell/StudioFolder.h"
#include "tests/ui/shell/ScrollingList.h"

#include <QFile>
#include <QPointer>
#include <QtTest>

using namespace tesk;

// Checks which help page each context number selects, that each such page exists under the studio
// folder, and how the help window and the hint pop-ups answer the keyboard and the wheel.
class HelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before any row, so every pagePath lookup below uses the folder named by
        // TESK_STUDIO_DIR; if that variable is unset, qEnvironmentVariable gives an empty string.
        setStudioDir(qEnvironmentVariable("TESK_STUDIO_DIR"));
    }

    void contextSelectsThePage_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::newRow("contents") << 0 << "index.html";
        QTest::newRow("tutorials") << help::kTopicBase + command::kTutorials << "tutorials.html";
        QTest::newRow("samples") << help::kTopicBase + command::kSamples << "samples.html";
        QTest::newRow("trouble shooting") << help::kTopicBase + command::kTroubleShooting << "troubleshooting.html";
        const char* const words[] = {"wizard", "playing", "editing", "event", "action",
                                     "design", "connect", "condition", "break", "actionedit"};
        // Each hint number picks its word by offset from 500. For example, 503 gives words[3],
        // which is "event", and so the page "hint-event.html".
        for (int hint = 500; hint <= 509; ++hint)
            QTest::newRow(words[hint - 500]) << help::kHintBase + hint
                                             << QStringLiteral("hint-%1.html").arg(QLatin1String(words[hint - 500]));
        // A topic with no page of its own and the first hint past the range (510) both expect the
        // contents page, index.html.
        QTest::newRow("unknown topic") << help::kTopicBase + 1 << "index.html";
        QTest::newRow("hint 510") << help::kHintBase + 510 << "index.html";
    }

    void contextSelectsThePage()
    {
        QFETCH(int, context);
        QFETCH(QString, page);
        QCOMPARE(help::pageFor(context), page);
        // The failure message names the path, so a missing page shows which file to add.
        QVERIFY2(QFile::exists(help::pagePath(context)), qPrintable(help::pagePath(context)));
    }

    void escapeAndCtrlWCloseTheHelpWindow()
    {
        // Each round shows the window returned by instance() again, so the second key is also
        // tested on a window that the first key has already hidden.
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            HelpWindow* window = HelpWindow::instance();
            window->showPage(help::pagePath(0));
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keySequence(window, keys);
            // QTRY retries while events run, because the window may hide only after the key event
            // has been handled.
            QTRY_VERIFY2(!window->isVisible(), qPrintable(keys.toString()));
        }
    }

    void aTurnOfTheWheelClosesAHintAndScrollsWhatLiesBelow()
    {
        test::ScrollingList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        help::showHintPopup(500, list.pointOver());
        QPointer<QWidget> hint(QApplication::activePopupWidget());
        QVERIFY(hint);

        // The pop-up takes the wheel wherever the cursor is.
        test::turnWheelDown(*hint, list.pointOver());
        // Passes whether the pop-up has been deleted (the QPointer is null) or only hidden.
        QTRY_VERIFY(!hint || !hint->isVisible());
        QVERIFY(list.scrolled());
    }

    void hintPopUpHasText()
    {
        for (int hint = 500; hint <= 509; ++hint)
            QVERIFY(help::hintText(hint).contains(QLatin1String("<p>")));
        // A number just below the hint range gives empty text.
        QVERIFY(help::hintText(499).isEmpty());
    }
};

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
