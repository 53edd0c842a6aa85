#pragma once

#include "studio/ui/platform/KeyLocks.h"

#include <QObject>
#include <QTimer>

class QLabel;
class QStatusBar;

namespace tesk {

// The CAP, NUM and SCRL panes of the status bar: each is lit while its lock key
// is on. They are brought up to date when a lock key is let go and when the
// studio becomes active (the keys may have changed in another program), once
// the X server has answered: the panes keep what they show until then.
class KeyLockPanes : public QObject {
    Q_OBJECT

public:
    explicit KeyLockPanes(QStatusBar& statusBar);

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void collectAnswer();

    QLabel* m_capsLock;
    QLabel* m_numLock;
    QLabel* m_scrollLock;
    KeyLocksQuery m_query;
    QTimer m_answerWait;
    int m_answerChecks = 0;
};

}  // namespace tesk
