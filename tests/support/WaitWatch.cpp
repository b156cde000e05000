// The watch over a test program's waits: a thread that names the stuck wait (and shows where the main
// thread is) before ctest's time-out kills the program silently, and the waits a failed test gave up on.
#include "tests/support/WaitWatch.h"

#include <gtest/gtest.h>

#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace tvltest {
namespace {

using Clock = std::chrono::steady_clock;

// A wait this far past its own time has not had its condition looked at: the thread is held under it.
// TVL_WAIT_STUCK_SECONDS sets another margin (the watch's own test uses a short one).
std::chrono::seconds StuckAfter() {
    const char* s = std::getenv("TVL_WAIT_STUCK_SECONDS");
    const long n = s ? std::strtol(s, nullptr, 10) : 0;
    return std::chrono::seconds(n > 0 ? n : 60);
}

struct Wait {
    int id;
    std::string where;
    int ms;
    Clock::time_point started;
};

struct Watch {
    std::mutex lock;
    std::vector<Wait> active;            // innermost last
    std::deque<std::string> ranOut;      // the current test's waits that gave up, newest last
    std::string test;                    // the running test's name
    int nextId = 0;
};

Watch& TheWatch() {
    static Watch* w = new Watch;  // lives past every static destructor, for waits at exit
    return *w;
}

std::string Place(const std::source_location& where) {
    std::string file = where.file_name();
    const auto tests = file.rfind("/tests/");
    if (tests != std::string::npos)
        file = file.substr(tests + 1);
    return file + ":" + std::to_string(where.line());
}

long Seconds(Clock::duration d) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(d).count());
}

pthread_t g_main;
std::atomic<bool> g_stackShown{false};

void ShowStack(int) {
    static const char head[] = "tvltest: the main thread is here:\n";
    (void)!write(STDERR_FILENO, head, sizeof head - 1);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_print_stack_trace();
#else
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
#endif
    g_stackShown = true;
}

// Says what the program was doing, shows the main thread's stack and ends the program as failed.
[[noreturn]] void GiveUp(const std::string& why) {
    std::string text = "\ntvltest: " + why + "\n";
    {
        Watch& w = TheWatch();
        std::lock_guard<std::mutex> hold(w.lock);
        const auto now = Clock::now();
        text += "tvltest: in test " + (w.test.empty() ? std::string("(none)") : w.test) + "\n";
        if (w.active.empty())
            text += "tvltest: no event-loop wait is running (a blocking call of the test itself)\n";
        for (auto it = w.active.rbegin(); it != w.active.rend(); ++it)
            text += "tvltest: waiting at " + it->where + " for " + std::to_string(Seconds(now - it->started)) +
                    " s (its time: " + std::to_string(it->ms) + " ms)\n";
    }
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    signal(SIGUSR2, ShowStack);
    pthread_kill(g_main, SIGUSR2);
    for (int i = 0; i < 50 && !g_stackShown; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::fflush(stderr);
    _exit(1);
}

void WatchLoop(Clock::time_point deadline, long budget) {
    const auto stuckAfter = StuckAfter();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const auto now = Clock::now();
        std::string stuck;
        {
            Watch& w = TheWatch();
            std::lock_guard<std::mutex> hold(w.lock);
            if (!w.active.empty()) {
                const Wait& inner = w.active.back();
                if (now - inner.started > std::chrono::milliseconds(inner.ms) + stuckAfter)
                    stuck = "the wait at " + inner.where + " (" + std::to_string(inner.ms) + " ms) has not returned " +
                            std::to_string(stuckAfter.count()) + " s after its time ran out: something under it holds the thread";
            }
        }
        if (!stuck.empty())
            GiveUp(stuck);
        if (budget > 0 && now > deadline)
            GiveUp("the program is near ctest's time-out of " + std::to_string(budget) + " s: it ends here");
    }
}

class WaitListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        Watch& w = TheWatch();
        std::lock_guard<std::mutex> hold(w.lock);
        w.test = std::string(info.test_suite_name()) + "." + info.name();
        w.ranOut.clear();
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        std::string text;
        {
            Watch& w = TheWatch();
            std::lock_guard<std::mutex> hold(w.lock);
            if (info.result()->Failed() && !w.ranOut.empty()) {
                text = "tvltest: the waits of this test that ran their whole time, the last first:\n";
                for (auto it = w.ranOut.rbegin(); it != w.ranOut.rend(); ++it)
                    text += "    " + *it + "\n";
            }
            w.test.clear();
        }
        std::fputs(text.c_str(), stdout);
    }
};

} // namespace

WaitScope::WaitScope(const std::source_location& where, int ms) {
    Watch& w = TheWatch();
    std::lock_guard<std::mutex> hold(w.lock);
    m_Id = ++w.nextId;
    w.active.push_back({m_Id, Place(where), ms, Clock::now()});
}

WaitScope::~WaitScope() {
    Watch& w = TheWatch();
    std::lock_guard<std::mutex> hold(w.lock);
    for (auto it = w.active.begin(); it != w.active.end(); ++it)
        if (it->id == m_Id) {
            w.active.erase(it);
            break;
        }
}

void WaitScope::GaveUp() {
    Watch& w = TheWatch();
    std::lock_guard<std::mutex> hold(w.lock);
    for (const Wait& wait : w.active)
        if (wait.id == m_Id) {
            w.ranOut.push_back(wait.where + " (" + std::to_string(wait.ms) + " ms)");
            if (w.ranOut.size() > 8)
                w.ranOut.pop_front();
        }
}

void StartWaitWatch() {
    g_main = pthread_self();
    ::testing::UnitTest::GetInstance()->listeners().Append(new WaitListener);
    // ctest's time-out for this program (tvl_add_test passes it): the watch ends the program first,
    // with a tenth of it (at least 20 s) to spare, so the message is in the output ctest keeps.
    long budget = 0;
    if (const char* t = std::getenv("TVL_TEST_TIMEOUT"))
        budget = std::strtol(t, nullptr, 10);
    const long spare = std::max(20L, budget / 10);
    const auto deadline = Clock::now() + std::chrono::seconds(budget > spare ? budget - spare : budget);
    std::thread(WatchLoop, deadline, budget).detach();
}

} // namespace tvltest
