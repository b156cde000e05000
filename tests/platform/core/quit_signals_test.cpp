// SIGTERM, SIGINT and SIGHUP become a request the program answers in its own time; a second one ends the
// process at once, unless the program asked for them to stay caught.
#include "platform/core/QuitSignals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// Signal dispositions and a fatal signal hit a whole process, so each test forks a child that
// installs the quit handling and raises signals at itself. The child leaves through _exit with a
// small number per failed step instead of using test assertions. The parent waits for it and
// judges by the exit code, by the signal that ended it and, in the first test, by what came
// through a pipe.
TEST(QuitSignals, FirstSignalIsARequestSecondEndsAtOnce) {
    for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The default action of SIGALRM ends a child that hangs, so the parent's waitpid
            // returns.
            alarm(5);
            const int fd = tvl::InstallQuitSignals();
            if (fd < 0)
                _exit(2);
            ::raise(signo);
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) != 1 || tvl::TakeQuitSignal(fd) != signo)
                _exit(3);
            // The normal exit would run here; a second signal is not caught any more.
            [[maybe_unused]] const ssize_t n = ::write(told[1], "ok", 2);
            ::raise(signo);
            _exit(4);
        }
        ::close(told[1]);
        char got[3] = {};
        // Returns "ok", or end of file when the child ends early, which leaves got empty. End of
        // file can only come because the parent has closed its own copy of the write end.
        [[maybe_unused]] const ssize_t n = ::read(told[0], got, 2);
        ::close(told[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_STREQ(got, "ok") << "the first signal was not turned into a request";
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signo);
    }
}

TEST(QuitSignals, StayingCaughtEverySignalIsOneMoreRequest) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);
        const int fd = tvl::InstallQuitSignals(true);
        if (fd < 0)
            _exit(2);
        for (int round = 0; round < 2; ++round) {
            ::raise(SIGTERM);
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) != 1 || tvl::TakeQuitSignal(fd) != SIGTERM)
                _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the second signal ended the process";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(QuitSignals, AHangUpIgnoredAtStartStaysIgnored) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);
        // Has to come before InstallQuitSignals, which is to find the hang-up already ignored, as
        // under nohup.
        std::signal(SIGHUP, SIG_IGN);
        const int fd = tvl::InstallQuitSignals();
        if (fd < 0)
            _exit(2);
        ::raise(SIGHUP);
        pollfd p{fd, POLLIN, 0};
        _exit(::poll(&p, 1, 200) == 0 ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "an ignored hang-up ended the process";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "an ignored hang-up became a request to end";
}
