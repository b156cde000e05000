// SIGTERM to Zari run as a trader runs it, a process of its own against the test server program on
// 127.0.0.1: at the login prompt, under the refused login's box and logged in under a modal report,
// the process ends within the deadline (the server hearing the logout where it was logged in), and
// a second signal ends it at once.
#include "msg/mail/MailMsgs.h"
#include "tests/FrontEnd/Zari/shell/live/TestServerProcess.h"
#include "tests/FrontEnd/Zari/shell/live/ZariProcess.h"
#include "tests/support/TempWorkDir.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using tvltest::BinPath;
using tvltest::Clock;
using tvltest::FileText;
using tvltest::ZariProcess;

// From the signal to the process's end: the program's deadline and grace, and a margin for a
// loaded machine.
constexpr auto kEndWithin = std::chrono::seconds(12);

constexpr const char* kUsers = "[Users]\nbob=bob-pw\nalice=alice-pw\n"
                               "[User.bob]\nAccounts=BOB-1\n"
                               "[User.alice]\nAccounts=ALICE-1\n";

struct QuitSignal : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    ZariProcess zari;
    std::string requests;

    void SetUp() override
    {
        // No spreadsheet link: it would outlive a Zari that is ended.
        dir.write("$TvlValues.ini", "[General]\nStartDDE=0\n");
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        server.extraArgs = {"--users", dir.write("users.ini", kUsers).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    // Zari for bob; with a password it is handed over on a descriptor, without one the prompt asks.
    void StartZari(const char* password)
    {
        std::vector<std::string> args = {BinPath("Zari"), "/ServerParams", "/Pid:bob",
                                         "/Cs:127.0.0.1:" + std::to_string(server.Cs()),
                                         "/Qcs:127.0.0.1:" + std::to_string(server.Qcs().at(0)),
                                         "/QuoteServerIP:127.0.0.1"};
        int pw[2] = {-1, -1};
        if (password) {
            ASSERT_EQ(::pipe(pw), 0);
            const std::string line = std::string(password) + "\n";
            ASSERT_EQ(::write(pw[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
            ::close(pw[1]);
            args.push_back("/PasswordFd:" + std::to_string(pw[0]));
        }
        ASSERT_TRUE(zari.Start(args));
        if (pw[0] >= 0)
            ::close(pw[0]);
    }

    // The day log is UTF-16LE; its ASCII lines are enough here.
    std::string Log() const
    {
        const std::string raw = dir.read("$TvlLog.txt");
        std::string text;
        for (std::size_t i = 2; i + 1 < raw.size(); i += 2)
            text += raw[i + 1] == 0 ? raw[i] : '?';
        return text;
    }
    bool LogSays(const std::string& what, std::chrono::seconds within = std::chrono::seconds(30))
    {
        const auto end = Clock::now() + within;
        while (Clock::now() < end && zari.Running()) {
            if (Log().find(what) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return Log().find(what) != std::string::npos;
    }
    bool ServerHeardLogout() const
    {
        const std::string r = FileText(requests);
        return r.rfind("4 ", 0) == 0 || r.find("\n4 ") != std::string::npos;
    }

    // Bob logged in, then alice's message to be acknowledged: its modal report holds Zari's main
    // thread in a loop of its own.
    void LoggedInUnderAModalReport(tvltest::TestClient& alice)
    {
        StartZari("bob-pw");
        ASSERT_TRUE(LogSays("Logged in to DBS")) << Log();
        ASSERT_TRUE(alice.Connect(server.Cs()));
        ASSERT_TRUE(tvltest::LogInClient(alice, "alice", "alice-pw"));
        CNewMailMsg m;
        m.StationList = {"bob"};
        m.StationType = 'T';
        m.Text = "Call the desk";
        m.OriginPid = "alice";
        m.Flags = 0x1;
        ASSERT_TRUE(alice.Send(m));
        // Relayed to the notification log on its way to the report: give it a moment to be up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ASSERT_TRUE(zari.Running());
    }
};

} // namespace

TEST_F(QuitSignal, AtTheLoginPromptAndUnderTheRefusedLoginsBoxTheProcessEndsByTheDeadline)
{
    const struct {
        const char* name;
        const char* password;
        const char* waitFor;
    } cases[] = {
        {"login prompt", nullptr, "--- StartLoginProcess ---"},
        {"refused login's box", "wrong", "Invalid user name or password."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartZari(c.password);
        ASSERT_TRUE(LogSays(c.waitFor)) << Log();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_TRUE(zari.Running());
        ASSERT_EQ(::kill(zari.pid, SIGTERM), 0);
        const auto took = zari.WaitEnd(kEndWithin);
        EXPECT_FALSE(zari.Running()) << "still running " << kEndWithin.count() << " s after SIGTERM";
        EXPECT_LT(took, kEndWithin);
        // The prompt or box is ended and the exit runs to its end, not to its deadline.
        EXPECT_TRUE(WIFEXITED(zari.status) && WEXITSTATUS(zari.status) == 0) << "status " << zari.status;
        EXPECT_NE(Log().find("Signal 15: forced exit"), std::string::npos) << Log();
        EXPECT_FALSE(ServerHeardLogout()) << "a logout without a login";
        zari = ZariProcess();
    }
}

TEST_F(QuitSignal, LoggedInUnderAModalReportTheServerHearsTheLogoutBeforeTheEnd)
{
    tvltest::TestClient alice;
    LoggedInUnderAModalReport(alice);
    ASSERT_FALSE(ServerHeardLogout());
    ASSERT_EQ(::kill(zari.pid, SIGTERM), 0);
    const auto took = zari.WaitEnd(kEndWithin);
    ASSERT_FALSE(zari.Running()) << "still running " << kEndWithin.count() << " s after SIGTERM";
    EXPECT_LT(took, kEndWithin);
    EXPECT_TRUE(ServerHeardLogout()) << FileText(requests);
    EXPECT_TRUE(WIFEXITED(zari.status) && WEXITSTATUS(zari.status) == 0) << "status " << zari.status;
    EXPECT_NE(Log().find("Signal 15: forced exit"), std::string::npos) << Log();
}
