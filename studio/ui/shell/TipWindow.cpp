/*
 * A frameless pop-up that shows a tip or first-use hint once the cursor rests. A request stores
 * the text or hint and the point, then starts a 500 ms timer. Each tick compares the cursor, from
 * a replaceable source, with the requested point. A tip is measured, placed on screen and painted
 * here. A hint goes to the help pop-up and then through the caller's callback. While a tip is up,
 * an application-wide event filter hides it on keys, clicks, focus or activation changes, and
 * moves outside it.
 */
#include "studio/ui/shell/TipWindow.h"

#include "studio/ui/shell/HelpPages.h"
#include "studio/ui/shell/WheelPassOn.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>

namespace tesk {

namespace {

constexpr int kDelayMs = 500;
constexpr int kInset = 3;

}  // namespace

TipWindow::TipWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                         | Qt::WindowDoesNotAcceptFocus)
{
    setWindowTitle(QStringLiteral("Hints"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    resize(m_width, m_height);
    // The real cursor by default; tests swap it through setCursorSource().
    m_cursorPos = [] { return QCursor::pos(); };
    // Children with names, so that tests can wait for a tick instead of sleeping.
    m_tipTimer.setObjectName(QStringLiteral("tipTimer"));
    m_hintTimer.setObjectName(QStringLiteral("hintTimer"));
    // Both timers repeat every 500 ms until timerTick() or hideTip() stops them.
    for (QTimer* timer : {&m_tipTimer, &m_hintTimer}) {
        timer->setParent(this);
        timer->setInterval(kDelayMs);
        connect(timer, &QTimer::timeout, this, &TipWindow::timerTick);
    }
}

QFont TipWindow::tipFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    return font;
}

void TipWindow::startWaiting(QTimer& timer, const QPoint& screenPos)
{
    // A repeated request at the same point does not restart the timer, so asking again does not
    // push the pop-up further away.
    if (screenPos != m_lastPoint)
        timer.start();
    m_lastPoint = screenPos;
}

void TipWindow::showTip(const QString& text, const QPoint& screenPos, int width)
{
    hideTip();
    m_text = text;
    m_point = screenPos;
    m_width = width;
    // A negative hint marks the request as a tip; timerTick() uses this to choose the kind.
    m_hint = -1;
    m_markShown = nullptr;
    startWaiting(m_tipTimer, screenPos);
}

void TipWindow::showHint(int hint, const QPoint& screenPos, HintShown markShown)
{
    hideTip();
    m_hint = hint;
    m_point = screenPos;
    m_markShown = std::move(markShown);
    startWaiting(m_hintTimer, screenPos);
}

void TipWindow::hideTip()
{
    m_tipTimer.stop();
    m_hintTimer.stop();
    qApp->removeEventFilter(this);
    hide();
}

void TipWindow::timerTick()
{
    // Only a cursor that has rested where the tip was asked for gets it.
    if (m_cursorPos() != m_lastPoint)
        return;
    // A moved cursor returned above with the timer still running, so the check repeats every 500
    // ms until the cursor is back at the point or hideTip() runs.
    m_tipTimer.stop();
    m_hintTimer.stop();
    if (m_hint < 0) {
        popUpTip();
    } else {
        // A hint appears in the help pop-up, not in this window, and the callback runs only after
        // it has been shown.
        help::showHintPopup(m_hint, m_point);
        if (m_markShown)
            m_markShown(m_hint);
    }
    m_shown = true;
}

void TipWindow::popUpTip()
{
    const QFontMetrics metrics(tipFont());
    // The very tall rectangle keeps the measured height from being clipped; the insets come off
    // the width so the wrap matches paintEvent().
    const QRect measured = metrics.boundingRect(QRect(0, 0, m_width - 2 * kInset, 100000),
                                                Qt::TextWordWrap, m_text);
    m_height = measured.height();
    // With the default width of 200 the window is 206 wide, and 8 pixels taller than the measured
    // text.
    QSize size(m_width + 2 * kInset, m_height + 8);
    // Moving up and left by 10 puts the cursor inside the window, so the mouse-move check does not
    // hide it at once.
    QPoint topLeft = m_point - QPoint(10, 10);
    if (const QScreen* screen = QGuiApplication::screenAt(m_point)) {
        const QRect area = screen->geometry();
        // This keeps the window on the cursor's screen: with a right edge of 1919 and width 206,
        // an x of 1800 becomes 1714.
        topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())));
        topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height())));
    }
    setGeometry(QRect(topLeft, size));
    show();
    raise();
    // The filter watches every object only while a tip is up; hideTip() removes it again.
    qApp->installEventFilter(this);
}

void TipWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette tips = QToolTip::palette();
    painter.fillRect(rect(), tips.color(QPalette::ToolTipBase));
    painter.setPen(tips.color(QPalette::ToolTipText));
    painter.setFont(tipFont());
    painter.drawText(rect().adjusted(kInset, kInset, -kInset, -kInset), Qt::TextWordWrap, m_text);
}

// A tip over a list must not stop it scrolling: the turn of the wheel hides the
// tip and goes on to what lies below.
void TipWindow::wheelEvent(QWheelEvent* event)
{
    hideTip();
    passWheelOn(*event, this);
}

bool TipWindow::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationStateChange:
    case QEvent::MouseButtonPress:
        hideTip();
        break;
    case QEvent::MouseMove: {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (!geometry().contains(global))
            hideTip();
        break;
    }
    default:
        break;
    }
    // The events are only observed, so they still reach their targets.
    return false;
}

}  // namespace tesk
