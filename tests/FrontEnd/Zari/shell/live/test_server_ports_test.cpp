// A test server's ports stay reserved against the other test programs' servers while its object
// lives, the gap of a restart included (a server started meanwhile elsewhere took them before).
#include "tests/FrontEnd/Zari/shell/live/TestServerProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <fcntl.h>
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
