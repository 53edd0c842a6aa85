#pragma once

#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tesk {

// The small pop-up that the views use for tool tips over actions and for the
// first-use hints. A tip or hint is shown only when the cursor has rested at the
// requested point for 500 ms; it disappears on a key, a change of focus or
// activation, or when the mouse leaves it.
class TipWindow : public QWidget {
    Q_OBJECT

public:
    // Called when a hint has been shown: the caller marks the hint word shown.
    using HintShown = std::function<void(int hint)>;

    explicit TipWindow(QWidget* owner = nullptr);

    void showTip(const QString& text, const QPoint& screenPos, int width = 200);
    void showHint(int hint, const QPoint& screenPos, HintShown markShown);
    void hideTip();

    QString text() const { return m_text; }
    int hint() const { return m_hint; }
    bool isShown() const { return m_shown; }
    bool isWaiting() const { return m_tipTimer.isActive() || m_hintTimer.isActive(); }

    // Where the cursor is; tests put it where they want it.
    void setCursorSource(std::function<QPoint()> cursorPos) { m_cursorPos = std::move(cursorPos); }

    static QFont tipFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void timerTick();
    void popUpTip();
    void startWaiting(QTimer& timer, const QPoint& screenPos);

    QString m_text;
    QPoint m_point;
    int m_width = 200;
    int m_height = 100;
    QPoint m_lastPoint{-1, -1};
    bool m_shown = false;
    int m_hint = -1;
    HintShown m_markShown;
    QTimer m_tipTimer;
    QTimer m_hintTimer;
    std::function<QPoint()> m_cursorPos;
};

}  // namespace tesk
