// Crash dumps: the program part of the name, the limit of three, and child processes that crash
// and leave (or, past the limit, do not leave) a numbered report in their working folder.
#include "utility/crash/CrashDump.h"

#include "tests/support/TempWorkDir.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(CrashDump, ProgramNameIsTheFileNameUpToItsFirstPoint)
{
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\Apps\\Zari.exe", "Zari"},
        {"/opt/tvl/bin/Zari", "Zari"},
        {"/opt/tvl/bin/TvlDde.v2.bin", "TvlDde"},
        {"Zari.exe", "Zari"},
        {"\\Zari.exe", "\\Zari"}, // a leading backslash is no separator
        {"/opt/x.y/prog", "prog"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.name, tvl::utility::CrashDumpProgramName(c.path)) << c.path;
}

// Runs body in a child process that then crashes; true when the child died of the crash (by the
// signal, or by the sanitizer's exit when one takes the re-raised signal) rather than leaving early.
template <typename Body>
bool CrashInChild(Body body)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        body();
        std::raise(SIGSEGV);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGSEGV;
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    return code != 0 && code != 3 && code != 4;
}

TEST(CrashDump, CrashingChildLeavesItsFirstReport)
{
    tvltest::TempWorkDir dir;
    EXPECT_TRUE(CrashInChild([] {
        if (!tvl::utility::InstallGenerateMiniDump("C:\\Apps\\Zari.exe"))
            ::_exit(3);
    }));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Zari_1.dmp"));
    EXPECT_FALSE(dir.read("Zari_1.dmp").empty());
}

TEST(CrashDump, RunningExecutableNamesTheReport)
{
    tvltest::TempWorkDir dir;
    EXPECT_TRUE(CrashInChild([] { tvl::utility::InstallGenerateMiniDump(); }));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "utility_crash_test_1.dmp"));
}

TEST(CrashDump, PastThreeAttemptsNoReportIsWritten)
{
    tvltest::TempWorkDir dir;
    EXPECT_TRUE(CrashInChild([] {
        tvl::utility::InstallGenerateMiniDump("/bin/Zari");
        for (int i = 1; i <= tvl::utility::kMaxCrashDumps; ++i)
            if (tvl::utility::NextCrashDumpNumber() != i)
                ::_exit(4);
    }));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(CrashDump, NumbersRunOneToThreeThenStop)
{
    // In a child, so the counter of this test process stays untouched for the other tests.
    pid_t pid = ::fork();
    if (pid == 0) {
        int expected[] = {1, 2, 3, 0, 0};
        for (int e : expected)
            if (tvl::utility::NextCrashDumpNumber() != e)
                ::_exit(1);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

} // namespace
