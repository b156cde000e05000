// The end of the program on a signal: the first asks the main thread for the forced exit; from then
// on a deadline, or a second signal, ends the process whatever loop the main thread is running.
#pragma once
#include <functional>
#include <thread>

namespace tvl::shell {

class CQuitWatch {
public:
    struct Actions {
        // On the main thread: the forced exit (its exit work and logout) begins.
        std::function<void(int signo)> begin;
        // On the main thread: the logout where logged in, then the end of the process.
        std::function<void(int signo, bool second)> endNow;
        // On the watching thread, when the main thread did not end the process in time.
        std::function<void(int signo)> hardEnd;
    };
    // quitFd: the signal pipe's read end; deadlineMs: from the first signal to the end; graceMs: how
    // long the main thread has for its end before the watching thread ends the process.
    CQuitWatch(int quitFd, int deadlineMs, int graceMs, Actions actions);
    ~CQuitWatch();
    CQuitWatch(const CQuitWatch&) = delete;
    CQuitWatch& operator=(const CQuitWatch&) = delete;

private:
    void Run();

    int m_nQuitFd;
    int m_nDeadlineMs;
    int m_nGraceMs;
    Actions m_Actions;
    int m_StopPipe[2] = {-1, -1};
    std::thread m_Thread;
};

} // namespace tvl::shell
