// A test server's ports stay reserved against the other test programs' servers while its object
// lives, the gap of a restart included (a server started meanwhile elsewhere took them before); and a
// server ends with the program that started it, however that one ends.
#include "tests/FrontEnd/Zari/shell/live/TestServerProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Whether some holder keeps port reserved (a lock of its file cannot be taken now).
bool Reserved(int port)
{
    const std::string path = tvltest::PortLockPath(port);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace

TEST(TestServerPorts, ReservedWhileTheServerLivesAndAcrossARestart)
{
    ASSERT_FALSE(tvltest::PortLockPath(12000).empty()) << "no folder for the port reservations";
    int base = 0;
    {
        tvltest::TestServerProcess server;
        ASSERT_TRUE(server.Start());
        base = server.Base();
        for (int offset : {0, 1, 6, 50, 51})
            EXPECT_TRUE(Reserved(base + offset)) << "port " << base + offset << " is not reserved";
        ASSERT_TRUE(server.KillAndRestart());
        EXPECT_EQ(server.Base(), base);
        EXPECT_TRUE(Reserved(base));
    }
    for (int offset : {0, 51})
        EXPECT_FALSE(Reserved(base + offset)) << "port " << base + offset << " is kept after its server";
}

// The starter here is a shell that starts the server and ends a second later without stopping it, as
// a test program that crashes does: the server sees its parent gone and stops.
TEST(TestServerPorts, AServerEndsWithTheProgramThatStartedIt)
{
    const char* dir = std::getenv("TVL_BINARY_DIR");
    ASSERT_NE(dir, nullptr);
    const std::string program = std::string(dir) + "/bin/TvlTestServer";
    const std::string command = "'" + program + "' --port-base 0 --no-tls --end-with-parent $$ & echo $!; sleep 1";
    FILE* out = ::popen(command.c_str(), "r");  // run by a shell of its own
    ASSERT_NE(out, nullptr);
    // Two lines in either order: the server's pid from the shell and the server's own ports.
    pid_t server = 0;
    bool ports = false;
    char line[256] = {};
    for (int i = 0; i < 2 && std::fgets(line, sizeof line, out) != nullptr; ++i) {
        if (std::string(line).find("cs=") != std::string::npos)
            ports = true;
        else
            server = static_cast<pid_t>(std::atoi(line));
    }
    ASSERT_GT(server, 0);
    EXPECT_TRUE(ports) << "the server did not start";
    ::pclose(out);  // the shell has ended; the server is left to itself
    // Gone, or a zombie where nothing reaps the orphans.
    auto running = [server] {
        std::ifstream stat("/proc/" + std::to_string(server) + "/stat");
        std::string pid, name, state;
        return stat >> pid >> name >> state && state != "Z";
    };
    for (int i = 0; i < 100 && running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(running()) << "the server outlived the program that started it";
    if (running())
        ::kill(server, SIGKILL);
}
