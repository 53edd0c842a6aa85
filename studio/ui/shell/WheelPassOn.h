#pragma once

class QWheelEvent;
class QWidget;

namespace tesk {

// Sends a copy of a turn of the wheel to the widget under its point, unless that
// is except: a pop-up (a tip, a hint) over a list must not stop it scrolling, so
// it hides itself and hands the turn on.
void passWheelOn(const QWheelEvent& event, const QWidget* except);

}  // namespace tesk
