#pragma once

#include <QObject>

class QSocketNotifier;

namespace tesk {

// Turns SIGTERM and SIGHUP (a desktop session ending, a kill from the shell) into
// a Qt signal delivered by the event loop: the handler only writes the signal
// number into a pipe, whose reading end a socket notifier watches. One object per
// process; the default handlers come back when it is destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace tesk
