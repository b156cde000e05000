// The running program against the test server on 127.0.0.1: Zari started with its own command line
// logs in through the dispatcher (quote registration, then the order server's reply), and a wrong
// password is answered with the server's refusal text in the day log.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempWorkDir.h"

extern char** environ;

namespace {

std::string BinPath(const char* name) {
    const char* dir = std::getenv("TVL_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/bin/" + name;
}

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
    bool pipeErr = false;  // with pipeOut: the program's stderr comes through the same pipe
    bool Start(const std::vector<std::string>& args, bool pipeOut) {
        int fds[2] = {-1, -1};
        if (pipeOut && ::pipe(fds) != 0)
            return false;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        if (pipeOut) {
            posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
            if (pipeErr)
                posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
            posix_spawn_file_actions_addclose(&fa, fds[0]);
        }
        std::vector<std::string> all = args;
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid, all[0].c_str(), &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        if (pipeOut) {
            ::close(fds[1]);
            out = ::fdopen(fds[0], "r");
        }
        return rc == 0;
    }
    std::string Line() {
        char buf[256] = {};
        return out && std::fgets(buf, sizeof buf, out) ? std::string(buf) : std::string();
    }
    bool Running() {
        int status = 0;
        return pid > 0 && ::waitpid(pid, &status, WNOHANG) == 0;
    }
    ~Child() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
        if (out)
            std::fclose(out);
    }
};

// The day log is UTF-16LE; its ASCII lines are enough here.
std::string LogText(const tvltest::TempWorkDir& dir) {
    const std::string raw = dir.read("$TvlLog.txt");
    std::string text;
    for (std::size_t i = 2; i + 1 < raw.size(); i += 2)
        text += raw[i + 1] == 0 ? raw[i] : '?';
    return text;
}

// The test server on a port band below the encrypted one; the first free band of a few.
bool StartServer(Child& server, int& base) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        base = 15000 + static_cast<int>((::getpid() * 7 + attempt * 97) % 3900);
        Child c;
        if (!c.Start({BinPath("TvlTestServer"), "--port-base", std::to_string(base)}, true))
            return false;
        if (c.Line().rfind("director=", 0) == 0) {
            std::swap(server.pid, c.pid);
            std::swap(server.out, c.out);
            return true;
        }
    }
    return false;
}

// How the password reaches Zari: written to a descriptor, or on the command line (which the program
// refuses unless the harness allows it).
enum class Given { Fd, ArgvHarness, ArgvRefused };
struct Case {
    const char* password;
    Given given;
    std::string expect;
};

} // namespace

TEST(ZariLive, LoginRepliesAreHandledFromTheProgramsOwnStartUp) {
    const std::vector<Case> cases = {
        {"demo", Given::Fd, "Logged in to DBS"},
        {"wrong", Given::Fd, "Invalid user name or password.(127.0.0.1:"},
        {"demo", Given::ArgvHarness, "Logged in to DBS"},
        {"demo", Given::ArgvRefused, "--- StartLoginProcess ---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password + std::string(c.given == Given::Fd ? " by fd" : " on the command line"));
        tvltest::TempWorkDir dir;
        // No spreadsheet link at this login: Zari is killed at the end and would leave it behind.
        dir.write("$TvlValues.ini", "[General]\nStartDDE=0\n");
        Child server;
        int base = 0;
        ASSERT_TRUE(StartServer(server, base));
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::string passwordArg = std::string("/Password:") + c.password;
        int pw[2] = {-1, -1};
        if (c.given == Given::Fd) {
            ASSERT_EQ(::pipe(pw), 0);
            const std::string line = std::string(c.password) + "\n";
            ASSERT_EQ(::write(pw[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
            ::close(pw[1]);
            passwordArg = "/PasswordFd:" + std::to_string(pw[0]);
        }
        if (c.given == Given::ArgvHarness)
            ::setenv("TVL_ARGV_PASSWORD", "1", 1);
        else
            ::unsetenv("TVL_ARGV_PASSWORD");
        Child zari;
        zari.pipeErr = c.given == Given::ArgvRefused;
        ASSERT_TRUE(zari.Start({BinPath("Zari"), "/ServerParams", "/Pid:demo", passwordArg,
                                "/Cs:127.0.0.1:" + std::to_string(base + 1), "/Qcs:127.0.0.1:" + std::to_string(base + 2),
                                "/QuoteServerIP:127.0.0.1"},
                               zari.pipeErr));
        ::unsetenv("TVL_ARGV_PASSWORD");
        if (pw[0] >= 0)
            ::close(pw[0]);
        if (c.given == Given::ArgvRefused) {
            // The program says at once that it ignores the switch ...
            std::string said;
            for (int i = 0; i < 5 && said.find("ignored") == std::string::npos; ++i)
                said += zari.Line();
            EXPECT_NE(said.find("password on the command line is ignored"), std::string::npos) << said;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string log;
        while (std::chrono::steady_clock::now() < deadline && zari.Running()) {
            log = LogText(dir);
            if (log.find(c.expect) != std::string::npos)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (c.given == Given::ArgvRefused) {
            // ... and asks at the prompt instead: no login goes out with the password it was given.
            EXPECT_NE(log.find(c.expect), std::string::npos) << log;
            std::this_thread::sleep_for(std::chrono::seconds(2));
            log = LogText(dir);
            EXPECT_EQ(log.find("Logged in to DBS"), std::string::npos) << log;
            EXPECT_EQ(log.find("ConnectDataSocket"), std::string::npos) << log;
            continue;
        }
        EXPECT_NE(log.find(c.expect), std::string::npos) << log;
        // Both roads went through the quote server's registration first.
        EXPECT_NE(log.find("RegisterMsg(127.0.0.1:" + std::to_string(base + 2) + ")"), std::string::npos) << log;
        EXPECT_EQ(log.find(std::string("/Password:") + c.password), std::string::npos) << "password in the log";
        if (c.expect == "Logged in to DBS")
            EXPECT_EQ(log.find("Invalid user name"), std::string::npos) << log;
    }
}
