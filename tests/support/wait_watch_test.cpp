// The wait watch over a real test program (wait_watch_probe): a held wait and a blocked test end with
// a message naming the wait, the test and the main thread's place, long before ctest's time-out, and
// the threads of a program it started, which it then ends; a failed test lists the waits that ran
// out; a program whose tests all skipped exits with the skip code.
#include "tests/support/RunTests.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Each test runs one probe case as a separate program through Probe, which collects the exit code,
// the output and the run time, and then searches that output for the watch's messages. The
// environment passed in picks which rule of the watch ends the probe. The searched texts repeat
// the wording in WaitWatch.cpp, ProgramStacks.cpp and the probe, so they must change together.
// TVL_BINARY_DIR must name the build folder.
struct ProbeRun {
    int exitCode = -1;
    std::string output;
    double seconds = 0;
};

ProbeRun Probe(const std::string& test, const std::string& env) {
    const std::string probe = std::string(std::getenv("TVL_BINARY_DIR")) + "/bin/wait_watch_probe";
    // The watch reports on stderr and the waits that ran out on stdout, so both go into the one
    // pipe.
    const std::string cmd = "env " + env + " ASAN_OPTIONS=detect_leaks=0 " + probe + " --gtest_filter=Probe." + test + " 2>&1";
    const auto started = std::chrono::steady_clock::now();
    ProbeRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr)
        return r;
    char buf[4096];
    // A program the probe started inherits this pipe, so the end of the output comes only once
    // that program has ended too.
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        r.output.append(buf, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return r;
}

TEST(WaitWatch, EndsAHeldWaitOrABlockedTestWithWhatItWaitedFor) {
    struct Case {
        const char* test;
        const char* env;
        const char* why;
        bool namesTheWait;
    };
    // With a time-out of 23 s the watch spares 20 s and gives up after about 3 s. With 300 s its
    // deadline is 270 s away, so the held wait is reported first, about 2.1 s after it began.
    const Case cases[] = {
        {"HeldUnderAWait", "TVL_WAIT_STUCK_SECONDS=2 TVL_TEST_TIMEOUT=300", "has not returned 2 s after its time ran out", true},
        {"BlockedOutsideAnyWait", "TVL_TEST_TIMEOUT=23", "near ctest's time-out of 23 s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test);
        const ProbeRun r = Probe(c.test, c.env);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_LT(r.seconds, 20.0) << "ended well before ctest's time-out";
        EXPECT_NE(r.output.find(c.why), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(std::string("in test Probe.") + c.test), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("waiting at tests/support/wait_watch_probe.cpp:") != std::string::npos, c.namesTheWait) << r.output;
        EXPECT_NE(r.output.find("the main thread is here"), std::string::npos) << r.output;
    }
}

// Whether the program still runs: gone, or only a zombie nobody has reaped yet, is ended.
bool Running(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    // The line reads like "1234 (sleep) Z 1", and the name may itself hold a bracket, so the last
    // one is sought; the state letter stands two places after it.
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

TEST(WaitWatch, ShowsAndEndsTheProgramsTheTestStarted) {
    const ProbeRun r = Probe("BlockedWithAProgramStarted", "TVL_TEST_TIMEOUT=23");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_LT(r.seconds, 20.0) << "ended well before ctest's time-out";
    int pid = 0;
    const auto started = r.output.find("started pid ");
    ASSERT_NE(started, std::string::npos) << r.output;
    pid = std::atoi(r.output.c_str() + started + 12);
    ASSERT_GT(pid, 0) << r.output;
    const auto head = r.output.find("the threads of the sleeper (pid " + std::to_string(pid) + "):");
    ASSERT_NE(head, std::string::npos) << r.output;
    // The heading itself contains "sleeper" 19 characters in; starting 40 further on keeps it from
    // matching.
    EXPECT_NE(r.output.find("sleep", head + 40), std::string::npos) << "its frames are shown: " << r.output;
    EXPECT_NE(r.output.find("    #0 ", head), std::string::npos) << r.output;
    // SIGKILL is sent without waiting for its effect, so the program gets up to 5 s to disappear.
    for (int i = 0; i < 50 && Running(pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(Running(pid)) << "the started program outlived the test program";
}

TEST(WaitWatch, AFailedTestListsTheWaitsThatRanOutAndAnAllSkippedProgramSaysSo) {
    const ProbeRun failed = Probe("FailsAfterAWaitRanOut", "TVL_TEST_TIMEOUT=300");
    EXPECT_EQ(failed.exitCode, 1);
    const auto listed = failed.output.find("the waits of this test that ran their whole time");
    ASSERT_NE(listed, std::string::npos) << failed.output;
    // The number is the line of the PumpUntil call in the probe, so adding or removing lines above
    // it there means changing 44 and 43 here.
    EXPECT_NE(failed.output.find("tests/support/wait_watch_probe.cpp:44 (50 ms)", listed), std::string::npos) << failed.output;
    EXPECT_EQ(failed.output.find("wait_watch_probe.cpp:43"), std::string::npos) << "a wait that was met is not listed";

    const ProbeRun skipped = Probe("SkipsItself", "TVL_TEST_TIMEOUT=300");
    EXPECT_EQ(skipped.exitCode, tvltest::kSkippedExitCode) << skipped.output;
    EXPECT_NE(skipped.output.find("nothing to probe here"), std::string::npos);
}

} // namespace
