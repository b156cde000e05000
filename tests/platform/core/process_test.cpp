// Programs start with an exact argument vector (no shell in between) and an added environment; bad
// requests fail clearly.
#include "HelperProcess.h"

#include "tests/support/TempWorkDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <vector>

using namespace std::string_literals;

namespace {

// Each NUL ends one text, so two in a row give an empty text, which is how an empty argument shows
// up. Bytes after the last NUL are dropped.
std::vector<std::string> SplitNul(const std::string& bytes) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0') {
            out.push_back(bytes.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

} // namespace

TEST(Process, FindsTheHelperBesideTheRunningProgram) {
    EXPECT_FALSE(tvl::ExecutableDir().empty());
    EXPECT_FALSE(coretest::HelperPath().empty());
    // A miss is reported as an empty string. The next check gives a name with a folder part, which
    // also finds nothing.
    EXPECT_EQ(tvl::FindProgramBesideSelf("no-such-program"), "");
    EXPECT_EQ(tvl::FindProgramBesideSelf("../bin/platform_core_test_helper"), "");
}

TEST(Process, PassesArgumentsAndEnvironmentUnchanged) {
    tvltest::TempWorkDir dir;
    std::string out = (dir.path() / "args.bin").string();
    // The first two arguments steer the helper: its mode and the file to write. The rest are
    // spaces, quotes, shell syntax and an empty text, each of which a shell would alter, split or
    // drop.
    std::vector<std::string> args = {"args", out, "plain", "two words", "quote\"d", "$(touch pwned)", "a;b|c", "", "*"};
    ::setenv("TVL_TEST_VALUE", "from-parent", 1);
    // The parent holds another value under the same name, so this also shows that an added
    // variable replaces the inherited one.
    auto started = tvl::StartProcess(coretest::HelperPath(), args, {{"TVL_TEST_VALUE", "tok en=1"}});
    ::unsetenv("TVL_TEST_VALUE");
    ASSERT_TRUE(started.ok()) << started.error;
    auto status = tvl::WaitProcess(started.pid, 20000);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    // Skips the mode and the output path, since the helper writes only what follows them and then
    // the variable.
    std::vector<std::string> expected(args.begin() + 2, args.end());
    expected.push_back("env:tok en=1");
    EXPECT_EQ(SplitNul(dir.read("args.bin")), expected);
    // A shell would have run the touch command and left this file in the working folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST(Process, ReportsExitCodesAndTimeOuts) {
    auto started = tvl::StartProcess(coretest::HelperPath(), {"exit", "7"});
    ASSERT_TRUE(started.ok()) << started.error;
    auto status = tvl::WaitProcess(started.pid, 20000);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(WEXITSTATUS(*status), 7);
    EXPECT_FALSE(tvl::WaitProcess(started.pid, 0).has_value()); // already reaped
    EXPECT_FALSE(tvl::WaitProcess(-1, 0).has_value());
}

TEST(Process, RefusesBadRequestsClearly) {
    // The cases are an empty program, a missing one, a NUL inside an argument (the s suffix keeps
    // it in the string), a variable name with '=', an empty variable name, and a folder as the
    // program.
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> env;
    } cases[] = {
        {"", {}, {}},
        {"/nonexistent/program", {}, {}},
        {coretest::HelperPath(), {"exit", "0\0evil"s}, {}},
        {coretest::HelperPath(), {"exit", "0"}, {{"A=B", "c"}}},
        {coretest::HelperPath(), {"exit", "0"}, {{"", "c"}}},
        {"/tmp", {}, {}},
    };
    for (const auto& c : cases) {
        auto started = tvl::StartProcess(c.program, c.args, c.env);
        EXPECT_FALSE(started.ok()) << c.program;
        EXPECT_FALSE(started.error.empty());
        // Should a start succeed against expectation, the child is still waited for, so it does
        // not linger as a zombie.
        if (started.ok())
            tvl::WaitProcess(started.pid, 20000);
    }
}
