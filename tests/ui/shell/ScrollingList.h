#pragma once

// A list long enough to scroll, for the pop-ups that lie over lists: a turn of
// the wheel over a pop-up must reach the list below it.
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>

namespace tesk::test {

class ScrollingList : public QListWidget {
public:
    ScrollingList()
    {
        for (int row = 0; row < 100; ++row)
            addItem(QStringLiteral("Row %1").arg(row));
        setGeometry(100, 100, 200, 200);
    }

    // A screen point inside the list's rows.
    QPoint pointOver() const { return viewport()->mapToGlobal(QPoint(50, 50)); }
    bool scrolled() const { return verticalScrollBar()->value() > 0; }
};

// One notch of the wheel downwards at a screen point, sent to receiver.
inline void turnWheelDown(QWidget& receiver, const QPoint& screenPoint)
{
    const QPointF global(screenPoint);
    QWheelEvent turn(receiver.mapFromGlobal(global), global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&receiver, &turn);
}

}  // namespace tesk::test
