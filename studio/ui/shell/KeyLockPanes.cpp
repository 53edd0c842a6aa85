#include "studio/ui/shell/KeyLockPanes.h"

#include "studio/ui/platform/KeyLocks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace tesk {

namespace {

QLabel* addPane(QStatusBar& statusBar, const char* name)
{
    auto* pane = new QLabel(QString::fromLatin1(name), &statusBar);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setEnabled(false);
    statusBar.addPermanentWidget(pane);
    return pane;
}

bool isLockKey(int key)
{
    return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
}

}  // namespace

KeyLockPanes::KeyLockPanes(QStatusBar& statusBar)
    : QObject(&statusBar), m_capsLock(addPane(statusBar, "CAP")), m_numLock(addPane(statusBar, "NUM")),
      m_scrollLock(addPane(statusBar, "SCRL"))
{
    qApp->installEventFilter(this);
    refresh();
}

void KeyLockPanes::refresh()
{
    const std::optional<KeyLocks> locks = readKeyLocks();
    m_capsLock->setEnabled(locks && locks->capsLock);
    m_numLock->setEnabled(locks && locks->numLock);
    m_scrollLock->setEnabled(locks && locks->scrollLock);
}

bool KeyLockPanes::eventFilter(QObject* watched, QEvent* event)
{
    // A key event reaches the filter once for each widget it passes: only the
    // window's own copy counts.
    const bool lockKeyLetGo = event->type() == QEvent::KeyRelease && watched->isWindowType() &&
                              isLockKey(static_cast<QKeyEvent*>(event)->key());
    if (lockKeyLetGo || (event->type() == QEvent::ApplicationStateChange && watched == qApp))
        refresh();
    return false;
}

}  // namespace tesk
