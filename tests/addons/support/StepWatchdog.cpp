// The watching thread wakes each second; a stalled step is written to stderr, the window thread is
// asked for its stack by a signal (its handler prints it), and the process ends with status 3.
#include "tests/addons/support/StepWatchdog.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <csignal>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

namespace tvltest {

namespace {
// Set by the signal handler and polled by the watching thread, which ends the process once the
// stack is out.
std::atomic<bool> g_stackPrinted{false};

// Runs as a signal handler and may interrupt the window thread inside malloc or stdio, so it
// writes straight to descriptor 2 and uses backtrace_symbols_fd, which does not allocate.
void PrintStack(int) {
    static const char head[] = "---- the window thread's stack ----\n";
    (void)!::write(2, head, sizeof head - 1);
    void* frames[64];
    const int n = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, n, 2);
    g_stackPrinted = true;
}
} // namespace

struct StepWatchdog::State {
    std::mutex lock;
    std::condition_variable wake;
    std::string step = "start";
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    std::chrono::seconds limit;
    bool stop = false;
    // Taken while the constructor runs, so the watchdog must be made on the thread it is to watch.
    pthread_t watched = ::pthread_self();
    std::thread thread;
};

StepWatchdog::StepWatchdog(std::chrono::seconds limit) : state_(new State) {
    state_->limit = limit;
    std::signal(SIGUSR2, PrintStack);
    state_->thread = std::thread([s = state_] {
        std::unique_lock<std::mutex> g(s->lock);
        while (!s->stop) {
            // Waiting releases the lock, which lets Step in. An early wake does no harm, as the
            // elapsed time is checked afresh.
            s->wake.wait_for(g, std::chrono::seconds(1));
            if (s->stop || std::chrono::steady_clock::now() - s->since < s->limit)
                continue;
            std::fprintf(stderr, "\nSTALLED: the step \"%s\" stood more than %lld s\n", s->step.c_str(),
                         static_cast<long long>(s->limit.count()));
            std::fflush(stderr);
            ::pthread_kill(s->watched, SIGUSR2);
            // Waits at most 50 times 100 ms, about 5 s, in case the handler never finishes.
            for (int i = 0; i < 50 && !g_stackPrinted; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::_Exit(3);
        }
    });
}

StepWatchdog::~StepWatchdog() {
    {
        std::lock_guard<std::mutex> g(state_->lock);
        state_->stop = true;
    }
    state_->wake.notify_all();
    // The thread uses the state until it ends, so the join must come before the delete.
    state_->thread.join();
    std::signal(SIGUSR2, SIG_DFL);
    delete state_;
}

void StepWatchdog::Step(const std::string& name) {
    std::lock_guard<std::mutex> g(state_->lock);
    state_->step = name;
    state_->since = std::chrono::steady_clock::now();
}

} // namespace tvltest
