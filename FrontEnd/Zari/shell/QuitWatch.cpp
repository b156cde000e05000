// The signal pipe read on a thread of its own, so neither a nested loop of the main thread nor a
// main thread that has stopped turning keeps the process alive past its deadline.
#include "FrontEnd/Zari/shell/QuitWatch.h"

#include "platform/core/QuitSignals.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tvl::shell {

namespace {

using Clock = std::chrono::steady_clock;

// Queued to the main thread: runs in whichever loop it turns, a dialog's or a box's included.
void OnMainThread(std::function<void()> fn)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

} // namespace

CQuitWatch::CQuitWatch(int quitFd, int deadlineMs, int graceMs, Actions actions)
    : m_nQuitFd(quitFd), m_nDeadlineMs(deadlineMs), m_nGraceMs(graceMs), m_Actions(std::move(actions))
{
    if (quitFd < 0 || ::pipe2(m_StopPipe, O_CLOEXEC) != 0)
        return;
    m_Thread = std::thread([this] { Run(); });
}

CQuitWatch::~CQuitWatch()
{
    if (m_Thread.joinable()) {
        const char b = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_StopPipe[1], &b, 1);
        m_Thread.join();
    }
    for (int fd : m_StopPipe)
        if (fd >= 0)
            ::close(fd);
}

void CQuitWatch::Run()
{
    int signo = 0;
    bool second = false;
    Clock::time_point end{};
    for (;;) {
        int timeout = -1;
        if (signo != 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            timeout = left > 0 ? static_cast<int>(left) : 0;
        }
        pollfd fds[2] = {{m_StopPipe[0], POLLIN, 0}, {m_nQuitFd, POLLIN, 0}};
        const int ready = ::poll(fds, second ? 1 : 2, timeout);
        if (ready < 0)
            continue;
        if (fds[0].revents != 0)
            return;
        if (ready > 0 && (fds[1].revents & POLLIN)) {
            const int got = tvl::TakeQuitSignal(m_nQuitFd);
            if (got == 0)
                continue;
            if (signo == 0) {
                signo = got;
                end = Clock::now() + std::chrono::milliseconds(m_nDeadlineMs);
                OnMainThread([this, got] { m_Actions.begin(got); });
                continue;
            }
            // A second signal: the end at once.
            second = true;
        } else if (signo == 0) {
            continue;
        }
        // The deadline has passed, or a second signal came: the main thread ends the process
        // (its logout first); when it does not within the grace, this thread does.
        const int s = signo;
        const bool again = second;
        OnMainThread([this, s, again] { m_Actions.endNow(s, again); });
        pollfd stop{m_StopPipe[0], POLLIN, 0};
        if (::poll(&stop, 1, m_nGraceMs) > 0)
            return;
        m_Actions.hardEnd(signo);
        return;
    }
}

} // namespace tvl::shell
