#pragma once

class QWidget;

namespace tesk {

// A benchmarking aid for timing start-up from outside, as a whole process: with
// TESK_EXIT_WHEN_IDLE=1 in the environment, the application quits (exit status
// 0) once the window has been painted and the event loop has nothing left to
// do. It quits as QCoreApplication::quit() does, which closes the windows first:
// the studio ends as when its window is closed (settings and the window's
// placement written back; a blank project asks nothing). Without that variable
// nothing is installed.
// bench/startup uses the same hook for the bare window it compares with.
void exitWhenIdleIfAsked(QWidget& window);

}  // namespace tesk
