#include "studio/ui/shell/KeyLockPanes.h"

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

// The answer is looked for at once and then every few milliseconds, for at most
// about a second (a server that does not answer in that time leaves the panes
// as they are).
constexpr int kAnswerCheckMs = 10;
constexpr int kAnswerChecks = 100;

bool isLockKey(int key)
{
    return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
}

}  // namespace

KeyLockPanes::KeyLockPanes(QStatusBar& statusBar)
    : QObject(&statusBar), m_capsLock(addPane(statusBar, "CAP")), m_numLock(addPane(statusBar, "NUM")),
      m_scrollLock(addPane(statusBar, "SCRL"))
{
    m_answerWait.setSingleShot(true);
    connect(&m_answerWait, &QTimer::timeout, this, &KeyLockPanes::collectAnswer);
    qApp->installEventFilter(this);
    refresh();
}

void KeyLockPanes::refresh()
{
    if (!m_query.send())
        return;
    m_answerChecks = 0;
    m_answerWait.start(0);
}

void KeyLockPanes::collectAnswer()
{
    const std::optional<KeyLocks> locks = m_query.answer();
    if (!locks) {
        if (m_query.pending() && ++m_answerChecks < kAnswerChecks)
            m_answerWait.start(kAnswerCheckMs);
        return;
    }
    m_capsLock->setEnabled(locks->capsLock);
    m_numLock->setEnabled(locks->numLock);
    m_scrollLock->setEnabled(locks->scrollLock);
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
