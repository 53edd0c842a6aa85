/*
 * Installs SIGTERM and SIGHUP handlers that write one byte per signal into a non-blocking pipe. A
 * socket notifier on the pipe's reading end then calls readSignal() in the event loop, which emits
 * terminationRequested for each byte. The pipe is global, so only the first live object sets
 * things up.
 */
#include "studio/ui/shell/TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tesk {

namespace {

int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP};

void onSignal(int number)
{
    const unsigned char byte = static_cast<unsigned char>(number);
    // Nothing else is safe in a handler; a full pipe already carries a request.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

void setHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupted instead of failing them with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // When a pipe already exists or pipe2 fails, no notifier is made and no handler is installed,
    // and the destructor then does nothing.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    setHandler(onSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The default handlers go back before the pipe closes, so a late signal never writes to a
    // closed descriptor.
    setHandler(SIG_DFL);
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::readSignal()
{
    unsigned char byte = 0;
    // The non-blocking end lets the loop drain every pending byte and stop at an empty pipe
    // without blocking the event loop.
    while (::read(g_pipe[0], &byte, 1) == 1)
        emit terminationRequested(byte);
}

}  // namespace tesk
