// A writer killed in the middle of a stream of writes leaves the whole old or the whole new file,
// never a mix or a torn file.
#include "platform/core/Profile.h"

#include "tests/support/TempWorkDir.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The file after writing value v: a large fixed body around one changing line, so a torn write
// would show as a short or mixed file.
std::string Expected(const std::string& head, const std::string& tail, const std::string& v) {
    return head + "Value=" + v + "\n" + tail;
}

} // namespace

TEST(ProfileKill, KilledWriterLeavesAWholeFile) {
    tvltest::TempWorkDir dir;
    std::string head = "[Head]\n", tail = "[Tail]\n";
    for (int i = 0; i < 2000; ++i) {
        head += "h" + std::to_string(i) + "=" + std::string(20, 'h') + "\n";
        tail += "t" + std::to_string(i) + "=" + std::string(20, 't') + "\n";
    }
    head += "[S]\n";
    dir.write("kill.ini", Expected(head, tail, "init"));
    std::mt19937 rng(12345);
    for (int round = 0; round < 12; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (unsigned n = 0;; ++n) {
                // Values of changing length and letter: each write is a different file.
                std::string v(1000 + n % 5000, static_cast<char>('a' + n % 26));
                WritePrivateProfileString("S", "Value", v.c_str(), "kill.ini");
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 30000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::string file = dir.read("kill.ini");
        ASSERT_GE(file.size(), head.size() + tail.size()) << "round " << round;
        ASSERT_EQ(file.substr(0, head.size()), head) << "round " << round;
        ASSERT_EQ(file.substr(file.size() - tail.size()), tail) << "round " << round;
        std::string line = file.substr(head.size(), file.size() - head.size() - tail.size());
        ASSERT_EQ(line.rfind("Value=", 0), 0u);
        std::string v = line.substr(6, line.size() - 7);
        ASSERT_EQ(line.back(), '\n');
        ASSERT_TRUE(v == "init" || v.find_first_not_of(v[0]) == std::string::npos) << "round " << round;
        EXPECT_EQ(GetPrivateProfileString("S", "Value", "", "kill.ini"), v);
    }
    // The killed writers' temporary files may stay behind, but they never take the file's name.
    EXPECT_TRUE(WritePrivateProfileString("S", "Value", "after", "kill.ini"));
    EXPECT_EQ(dir.read("kill.ini"), Expected(head, tail, "after"));
}
