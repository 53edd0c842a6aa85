// The tip window appears only for a cursor that rests where it was asked for.
#include "studio/ui/shell/TipWindow.h"
#include "tests/ui/shell/ScrollingList.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace tesk;

// Each test hands the tip a cursor source of its own, so the position the tip reads while it waits
// is set by the test rather than by the real mouse.
class TipWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The cursor already rests on the point given to showTip, so the tip must appear after its
    // wait and then close on a key press.
    void restingCursorGetsTheTip()
    {
        TipWindow tip;
        QPoint cursor(300, 200);
        tip.setCursorSource([&cursor] { return cursor; });
        tip.showTip(QStringLiteral("Timer 3 set for 01:05.5"), QPoint(300, 200), 210);
        // showTip only starts the wait, so right after the call the window is still hidden.
        QVERIFY(!tip.isVisible());
        // Polls until the tip shows, failing after 2000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 2000);
        QVERIFY(tip.isShown());
        QVERIFY(!tip.isWaiting());
        QCOMPARE(tip.width(), 216);
        // The window's corner is 10 pixels up and left of the point.
        QCOMPARE(tip.pos(), QPoint(290, 190));
        // Any key pressed on the visible tip hides it again.
        QTest::keyClick(&tip, Qt::Key_A);
        QVERIFY(!tip.isVisible());
    }

    // A cursor far from the asked point keeps the tip waiting; once the cursor moves onto the
    // point, a later tick shows it.
    void movedCursorKeepsWaiting()
    {
        TipWindow tip;
        QPoint cursor(10, 10);
        tip.setCursorSource([&cursor] { return cursor; });
        tip.showTip(QStringLiteral("tip"), QPoint(300, 200));
        // The timer is found by its object name so that the test can wait for one real tick
        // instead of guessing a delay.
        auto* timer = tip.findChild<QTimer*>(QStringLiteral("tipTimer"));
        QVERIFY(timer);
        QSignalSpy ticks(timer, &QTimer::timeout);
        QVERIFY(ticks.wait(5000));
        QVERIFY(!tip.isVisible());
        QVERIFY(tip.isWaiting());
        // The cursor moves onto the point only after that tick, so showing the tip now depends on
        // a later check of the cursor.
        cursor = QPoint(300, 200);
        QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 2000);
    }

    void hintMarksItsWordWhenShown()
    {
        TipWindow tip;
        tip.setCursorSource([] { return QPoint(50, 60); });
        int marked = 0;
        // The callback gets the hint's number once the hint is shown, so that the caller can mark
        // its word.
        tip.showHint(505, QPoint(50, 60), [&marked](int hint) { marked = hint; });
        QTRY_COMPARE_WITH_TIMEOUT(marked, 505, 2000);
    }

    // A wheel turned over the visible tip hides the tip and scrolls the list beneath it.
    void wheelOverTheTipScrollsWhatLiesBelow()
    {
        test::ScrollingList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QPoint over = list.pointOver();
        TipWindow tip;
        tip.setCursorSource([over] { return over; });
        tip.showTip(QStringLiteral("tip"), over);
        QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 2000);

        test::turnWheelDown(tip, over);
        QVERIFY(!tip.isVisible());
        QVERIFY(list.scrolled());
    }

    // hideTip called during the wait ends the wait, not just the window.
    void hideStopsTheWait()
    {
        TipWindow tip;
        tip.setCursorSource([] { return QPoint(5, 5); });
        tip.showTip(QStringLiteral("tip"), QPoint(5, 5));
        tip.hideTip();
        // No timer runs, so nothing can show it later.
        QVERIFY(!tip.isVisible());
        QVERIFY(!tip.isWaiting());
    }
};

QTEST_MAIN(TipWindowTest)
#include "TipWindowTest.moc"
