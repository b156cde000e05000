// Cases the wait watch must end or report, run one at a time by wait_watch_test in a program of their
// own: a thread held under a wait, a test body that blocks (also with a program started), a failure
// after a wait ran out, a skip.
#include "tests/support/PumpUntil.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include <spawn.h>

extern char** environ;

namespace {

void BlockForever() {
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

struct Probe : ::testing::Test {
    int argc = 1;
    char name[6] = "probe";
    char* argv[1] = {name};
    QCoreApplication app{argc, argv};
};

TEST_F(Probe, HeldUnderAWait) {
    int calls = 0;
    tvltest::PumpUntil([&] {
        if (calls++ > 0)
            BlockForever();
        return false;
    }, 100);
}

TEST_F(Probe, BlockedOutsideAnyWait) { BlockForever(); }

TEST_F(Probe, FailsAfterAWaitRanOut) {
    EXPECT_TRUE(tvltest::PumpUntil([] { return true; }, 50));
    tvltest::PumpUntil([] { return false; }, 50);
    ADD_FAILURE() << "the reply never came";
}

TEST_F(Probe, SkipsItself) { GTEST_SKIP() << "nothing to probe here"; }

TEST_F(Probe, BlockedWithAProgramStarted) {
    char program[] = "sleep", seconds[] = "600";
    char* args[] = {program, seconds, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawnp(&pid, "sleep", nullptr, nullptr, args, environ), 0);
    std::printf("started pid %d\n", static_cast<int>(pid));
    std::fflush(stdout);
    tvltest::WatchChildProgram(pid, "the sleeper");
    BlockForever();
}

} // namespace
