// The watch over a test program's waits: a thread that names the stuck wait (and shows where the main
// thread is) before ctest's time-out kills the program silently, and the waits a failed test gave up on.
#include "tests/support/WaitWatch.h"

#include "tests/support/ProgramStacks.h"

#include <gtest/gtest.h>

#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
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
    std::vector<ChildProgram> children;  // programs the test started, shown and ended with it
    int nextId = 0;
    bool stopping = false;               // the program is ending: the watch thread ends too
    std::condition_variable wake;
};

// How long the debugger may take over the started programs' threads; the watch ends the program
// this much earlier while any runs, so their report still comes before ctest's time-out.
constexpr int kChildStackSeconds = 20;
constexpr std::size_t kChildStackLines = 300;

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
    // The other side of a call that never came back is often in a program the test started.
    std::vector<ChildProgram> children;
    {
        Watch& w = TheWatch();
        std::lock_guard<std::mutex> hold(w.lock);
        children = w.children;
    }
    if (!children.empty()) {
        const std::string stacks = ProgramStacks(children, kChildStackSeconds, kChildStackLines);
        std::fputs(stacks.c_str(), stderr);
        std::fflush(stderr);
        // Nothing is left running after this program: no destructor will end them now.
        for (const ChildProgram& c : children)
            kill(c.pid, SIGKILL);
    }
    _exit(1);
}

void WatchLoop(Clock::time_point deadline, long budget) {
    const auto stuckAfter = StuckAfter();
    for (;;) {
        std::string stuck;
        bool children = false;
        Clock::time_point now;
        {
            Watch& w = TheWatch();
            std::unique_lock<std::mutex> hold(w.lock);
            if (w.wake.wait_for(hold, std::chrono::seconds(1), [&] { return w.stopping; }))
                return;
            now = Clock::now();
            children = !w.children.empty();
            if (!w.active.empty()) {
                const Wait& inner = w.active.back();
                if (now - inner.started > std::chrono::milliseconds(inner.ms) + stuckAfter)
                    stuck = "the wait at " + inner.where + " (" + std::to_string(inner.ms) + " ms) has not returned " +
                            std::to_string(stuckAfter.count()) + " s after its time ran out: something under it holds the thread";
            }
        }
        if (!stuck.empty())
            GiveUp(stuck);
        const auto reserve = std::chrono::seconds(children ? kChildStackSeconds + 5 : 0);
        if (budget > 0 && now > deadline - reserve)
            GiveUp("the program is near ctest's time-out of " + std::to_string(budget) + " s: it ends here");
    }
}

std::thread* g_watch = nullptr;  // never destroyed by a static destructor while it runs

// The program's threads other than the calling one, by name and id.
std::vector<std::string> OtherThreads() {
    std::vector<std::string> out;
    const std::string self = std::to_string(gettid());
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        const std::string id = task.path().filename().string();
        if (id == self)
            continue;
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        out.push_back(name + " (" + id + ")");
    }
    return out;
}

// At the program's exit, before the leak checker looks at memory with every thread stopped: the
// watch's thread is ended and joined, so none of the harness's threads runs beside it.
void StopWaitWatch() {
    {
        Watch& w = TheWatch();
        std::lock_guard<std::mutex> hold(w.lock);
        w.stopping = true;
    }
    TheWatch().wake.notify_all();
    if (g_watch && g_watch->joinable())
        g_watch->join();
    delete g_watch;
    g_watch = nullptr;
    // The leak checker stops every thread to look at memory; threads still in their last steps (a
    // detached thread whose wait has already returned) are let end first, and one that still runs
    // after that was never joined: its name says whose it is.
    std::vector<std::string> others = OtherThreads();
    for (int i = 0; i < 20 && !others.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        others = OtherThreads();
    }
    if (!others.empty()) {
        std::string text = "tvltest: threads still running as the program exits:";
        for (const std::string& t : others)
            text += " " + t;
        std::fputs((text + "\n").c_str(), stderr);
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
    if (g_watch)
        return;
    g_main = pthread_self();
    ::testing::UnitTest::GetInstance()->listeners().Append(new WaitListener);
    // ctest's time-out for this program (tvl_add_test passes it): the watch ends the program first,
    // with a tenth of it (at least 20 s) to spare, so the message is in the output ctest keeps.
    long budget = 0;
    if (const char* t = std::getenv("TVL_TEST_TIMEOUT"))
        budget = std::strtol(t, nullptr, 10);
    const long spare = std::max(20L, budget / 10);
    const auto deadline = Clock::now() + std::chrono::seconds(budget > spare ? budget - spare : budget);
    g_watch = new std::thread(WatchLoop, deadline, budget);
    std::atexit(StopWaitWatch);
}

void WatchChildProgram(pid_t pid, const std::string& name) {
    Watch& w = TheWatch();
    std::lock_guard<std::mutex> hold(w.lock);
    w.children.push_back({pid, name});
}

void ForgetChildProgram(pid_t pid) {
    Watch& w = TheWatch();
    std::lock_guard<std::mutex> hold(w.lock);
    std::erase_if(w.children, [pid](const ChildProgram& c) { return c.pid == pid; });
}

} // namespace tvltest
