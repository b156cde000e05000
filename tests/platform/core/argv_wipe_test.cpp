// A password typed on the command line no longer shows in /proc/<pid>/cmdline once it was read,
// whatever the switch's spelling; other arguments stay as they were.
#include "platform/core/ArgvWipe.h"

#include "HelperProcess.h"
#include "tests/support/TempWorkDir.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

TEST(ArgvWipe, PasswordLeavesTheVisibleCommandLine) {
    tvltest::TempWorkDir dir;
    const std::string ready = (dir.path() / "ready").string();
    auto child = tvl::StartProcess(coretest::HelperPath(),
                                   {"wipe", ready, "/Password:hunter2", "-PASSWORD:s3cr3t", "/User:bob", "password:x"});
    ASSERT_TRUE(child.ok()) << child.error;
    for (int i = 0; i < 2000 && !std::filesystem::exists(ready); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in("/proc/" + std::to_string(child.pid) + "/cmdline", std::ios::binary);
    const std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::kill(child.pid, SIGKILL);
    tvl::WaitProcess(child.pid, 20000);
    ASSERT_TRUE(std::filesystem::exists(ready));
    for (const char* secret : {"hunter2", "s3cr3t", "password:x"})
        EXPECT_EQ(cmdline.find(secret), std::string::npos) << secret;
    EXPECT_NE(cmdline.find("/Password:"), std::string::npos);
    EXPECT_NE(cmdline.find("/User:bob"), std::string::npos);
}
