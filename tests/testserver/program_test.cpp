// Tests of the TvlTestServer program itself: its command line, the ports line it prints, its user
// file, and a clean exit on SIGTERM and SIGINT while a client is connected.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "msg/control/LoginMsg.h"
#include "msg/control/PingMsg.h"
#include "tests/support/TempWorkDir.h"
#include "tests/testserver/TestClient.h"
#include "testserver/FeedHttp.h"

// POSIX leaves this declaration to the program. Start hands it to posix_spawn so that the child
// runs with the environment of the test.
extern char** environ;

namespace {

std::string ServerPath() {
    const char* dir = std::getenv("TVL_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/bin/TvlTestServer";
}

// The running program with its stdout on a pipe.
struct Program {
    // Above 0 while a child is still to be reaped. Wait sets it back to -1, and the destructor
    // relies on that to leave a finished child alone.
    pid_t pid = -1;
    FILE* out = nullptr;

    // Returns false when the pipe or the spawn fails. Whether the program accepted its arguments
    // shows later, in Line or Wait.
    bool Start(const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
        posix_spawn_file_actions_addclose(&fa, fds[0]);
        // argv points into these strings, so the vector must be complete before the pointers are
        // taken and must live until posix_spawn returns.
        std::vector<std::string> all = {ServerPath()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid, all[0].c_str(), &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        ::close(fds[1]);
        // The parent's copy of the write end is closed by now, so reading out comes to an end when
        // the child exits instead of blocking for good.
        out = ::fdopen(fds[0], "r");
        return rc == 0;
    }
    // Blocks until a line is there and returns it with its newline. The result is empty when the
    // child ended without printing.
    std::string Line() {
        char buf[256] = {};
        return std::fgets(buf, sizeof buf, out) ? std::string(buf) : std::string();
    }
    // Blocks without a time limit. A normal end gives the exit code and a death by signal gives
    // 128 plus its number, so SIGTERM (15) left unhandled would give 143 and not 0.
    int Wait() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // A failed ASSERT leaves the test before its own Wait, so a child still running is killed and
    // reaped here.
    ~Program() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            Wait();
        }
        if (out)
            std::fclose(out);
    }
};

// Takes the first match, so "cs" is found properly only while cs= stands before qcs= in the line,
// since "qcs=" contains "cs=". atoi stops at the first character that is no digit:
// "qcs=21002,21003" gives 21002. A missing name gives 0.
int PortOf(const std::string& line, const std::string& name) {
    auto at = line.find(name + "=");
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + name.size() + 1);
}

// One GET over plain HTTP to 127.0.0.1: the whole answer, head and body.
std::string HttpGet(int port, const std::string& path) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        // An HTTP/1.0 request without keep-alive lets the server close after its answer, and that
        // close is what ends the read loop below.
        const std::string rq = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        ::send(fd, rq.data(), rq.size(), MSG_NOSIGNAL);
        char buf[4096];
        for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
            answer.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return answer;
}

}  // namespace

TEST(TestServerProgram, ServesFeedDocumentsFromItsFolder) {
    tvltest::TempWorkDir dir;
    dir.write("feeds/markets.xml", "<rss><channel><title>Markets</title></channel></rss>");
    // This file lies beside the served folder, one level up, where the two climbing paths below
    // point.
    dir.write("secret.txt", "not served");
    Program p;
    ASSERT_TRUE(p.Start({"--port-base", "0", "--no-tls", "--feeds", (dir.path() / "feeds").string()}));
    const std::string line = p.Line();
    const int feeds = PortOf(line, "feeds");
    ASSERT_GT(feeds, 0) << line;
    const std::string ok = HttpGet(feeds, "/markets.xml");
    // rfind with position 0 can match at the very start only, so this is a test for a prefix.
    EXPECT_EQ(ok.rfind("HTTP/1.0 200", 0), 0u) << ok;
    EXPECT_NE(ok.find("<title>Markets</title>"), std::string::npos) << ok;
    // %2e%2e is ".." in percent encoding, so the climb is tried both plainly and in a form that
    // shows only after decoding.
    for (const char* path : {"/missing.xml", "/../secret.txt", "/%2e%2e/secret.txt"}) {
        const std::string no = HttpGet(feeds, path);
        EXPECT_EQ(no.rfind("HTTP/1.0 404", 0), 0u) << path << ": " << no;
        EXPECT_EQ(no.find("not served"), std::string::npos) << path;
    }
    ::kill(p.pid, SIGTERM);
    EXPECT_EQ(p.Wait(), 0);
}

TEST(TestServerProgram, FeedConnectionsGiveTheirThreadsBackAsTheServerRuns) {
    tvltest::TempWorkDir dir;
    dir.write("a.xml", "<rss/>");
    tvl::testserver::FeedHttpServer server(dir.path().string());
    std::string error;
    ASSERT_TRUE(server.Start(0, &error)) << error;
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(HttpGet(server.Port(), "/a.xml").rfind("HTTP/1.0 200", 0), 0u);
    // Every answer has been read to its end, but a serving thread may still be between closing its
    // socket and saying it is done (longer on a loaded machine): the count must reach 0 while the
    // server runs, so ended connections keep no thread each.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.ConnectionThreads() != 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(server.ConnectionThreads(), 0u);
    server.Stop();
    EXPECT_EQ(server.ConnectionThreads(), 0u);
}

TEST(TestServerProgram, PrintsItsPortsAndStopsOnSignals) {
    tvltest::TempWorkDir dir;
    auto users = dir.write("users.ini", "[Users]\nann=pa55\n");
    // A new server and a new client for each signal, as the first server has exited by the time
    // the second signal is tried.
    for (int sig : {SIGTERM, SIGINT}) {
        Program p;
        ASSERT_TRUE(p.Start({"--port-base", "0", "--users", users.string(), "--seed", "3", "--flood", "500"}));
        const std::string line = p.Line();
        ASSERT_EQ(line.rfind("director=", 0), 0u) << line;
        const int cs = PortOf(line, "cs");
        ASSERT_GT(cs, 0) << line;
        ASSERT_GT(PortOf(line, "qcs"), 0) << line;

        tvltest::TestClient c;
        ASSERT_TRUE(c.Connect(cs));
        CLoginMsg login;
        login.Pid = "ann";
        login.Password = "pa55";
        ASSERT_TRUE(c.Send(login));
        auto reply = tvltest::TestClient::As<CLoginMsg>(c.ReceiveType(MsgTypes::LoginMsg));
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->IsReject());

        ::kill(p.pid, sig);
        // 0 needs an orderly exit: a default death would give 143 for SIGTERM or 130 for SIGINT.
        EXPECT_EQ(p.Wait(), 0) << "signal " << sig;
        EXPECT_TRUE(c.WaitClosed());
    }
}

TEST(TestServerProgram, RefusesABadCommandLine) {
    tvltest::TempWorkDir dir;
    const std::vector<std::vector<std::string>> bad = {
        {"--port-base"},
        {"--port-base", "70000"},
        {"--port-base", "12x"},
        {"--seed", "-1"},
        {"--flood"},
        {"--flood", "0"},
        {"--flood", "2000000"},
        {"--users", (dir.path() / "missing.ini").string()},
        {"--password", "x"},
    };
    for (const auto& args : bad) {
        Program p;
        ASSERT_TRUE(p.Start(args));
        // Wait has no time limit, so a server that accepted one of these lines would keep running
        // and hang the test here rather than fail it.
        EXPECT_NE(p.Wait(), 0) << args[0];
    }
}
