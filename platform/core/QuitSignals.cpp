// The self-pipe behind the quit signals: the handler does only async-signal-safe work.
#include "platform/core/QuitSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tvl {
namespace {

int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_stayCaught = 0;

void OnQuitSignal(int signo) {
    const int saved = errno;
    if (g_stayCaught == 0)
        std::signal(signo, SIG_DFL);
    const unsigned char b = static_cast<unsigned char>(signo);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &b, 1);
    errno = saved;
}

} // namespace

int InstallQuitSignals(bool stayCaught) {
    if (stayCaught)
        g_stayCaught = 1;
    if (g_pipe[0] >= 0)
        return g_pipe[0];
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return -1;
    }
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    // A hang-up (the session or the terminal ends) is one more request, unless the program was
    // started to ignore it (nohup): then it stays ignored.
    struct sigaction hup {};
    if (::sigaction(SIGHUP, nullptr, &hup) == 0 && hup.sa_handler != SIG_IGN)
        ::sigaction(SIGHUP, &sa, nullptr);
    return g_pipe[0];
}

int TakeQuitSignal(int fd) {
    unsigned char b = 0;
    int got = 0;
    // Drain: two signals before the loop ran are one request to end.
    while (::read(fd, &b, 1) == 1)
        got = b;
    return got;
}

} // namespace tvl
