/*
 * Forwards a wheel turn by building a new event for the widget under the global point, with the
 * position mapped into that widget and every other field copied.
 */
#include "studio/ui/shell/WheelPassOn.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace tesk {

void passWheelOn(const QWheelEvent& event, const QWidget* except)
{
    const QPointF global = event.globalPosition();
    QWidget* below = QApplication::widgetAt(global.toPoint());
    // Nothing below, or the pop-up itself, means the turn is dropped rather than sent back to its
    // sender.
    if (!below || below == except)
        return;
    QWheelEvent forwarded(below->mapFromGlobal(global), global, event.pixelDelta(), event.angleDelta(),
                          event.buttons(), event.modifiers(), event.phase(), event.inverted(), event.source());
    QCoreApplication::sendEvent(below, &forwarded);
}

}  // namespace tesk
