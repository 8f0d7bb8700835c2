/*
 * Carries SIGTERM and SIGINT out of signal context: the handler writes one byte into a socket
 * pair, and a notifier on the other end reads it and calls the callback.
 */
#include "stopsignals.h"

#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_stopSocket[2] = {-1, -1};

extern "C" void onStopSignal(int sig)
{
    const char number = char(sig);
    // write() may be called in a signal handler. This end is non-blocking, so a full socket loses
    // the byte instead of hanging the interrupted thread.
    const ssize_t written = ::write(g_stopSocket[1], &number, 1);
    (void)written;
}

} // namespace

bool installStopSignals(QObject *owner, std::function<void(int)> onSignal)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_stopSocket) != 0)
        return false;
    ::fcntl(g_stopSocket[1], F_SETFL, O_NONBLOCK);
    auto *notifier = new QSocketNotifier(g_stopSocket[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [onSignal](int fd) {
        char number = 0;
        if (::read(fd, &number, 1) == 1)
            onSignal(int(number));
    });
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    return true;
}
