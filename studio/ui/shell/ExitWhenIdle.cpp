#include "studio/ui/shell/ExitWhenIdle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tesk {

namespace {

// Waits for the window's first paint, then for the event loop to be about to
// sleep (everything pending handled), then quits from the loop.
class IdleExit : public QObject {
public:
    explicit IdleExit(QWidget& window) : QObject(&window), m_window(window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                    &IdleExit::idle, Qt::SingleShotConnection);
        }
        return false;
    }

private:
    void idle()
    {
        QTimer::singleShot(0, &m_window, [] { QCoreApplication::quit(); });
    }

    QWidget& m_window;
};

}  // namespace

void exitWhenIdleIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIntValue("TESK_EXIT_WHEN_IDLE") == 1)
        new IdleExit(window);
}

}  // namespace tesk
