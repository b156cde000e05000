// The day log: the first line decides whether an existing log is today's, each start appends its
// date and masked command line, lines are UTF-16LE with CR LF and come out whole from many threads.
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/shell/ShellLog.h"
#include "platform/core/Clock.h"
#include "tests/support/TempWorkDir.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <ctime>
#include <thread>

namespace {

std::time_t LocalTime(int y, int mo, int d, int h, int mi, int s)
{
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

struct LogFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvl::FakeClock clock;
    tvl::ScopedClock scoped{clock};

    std::vector<std::string> Lines() { return tvl::cache::DecodeTextLines(dir.read("$TvlLog.txt")); }
    void WriteOldLog(const std::string& firstLine)
    {
        dir.write("$TvlLog.txt", tvl::cache::EncodeTextLines({firstLine, "[09:00:00] old entry"}));
    }
};

} // namespace

TEST(ShellLogParts, DateOfFirstLineAndTimeText)
{
    EXPECT_EQ(CShellLog::DateOfFirstLine("[08:59:12] 12/18/26"), "20261218");
    EXPECT_EQ(CShellLog::DateOfFirstLine("01/02/99"), "20990102");
    EXPECT_EQ(CShellLog::DateOfFirstLine("1/2/26"), "");
    EXPECT_EQ(FormatTimeText("20261219085912"), "08:59:12");
    // Stored bytes: UTF-16LE, every line end as CR LF.
    EXPECT_EQ(CShellLog::EncodeLine("01:02:03", "a\n"),
              tvl::cache::Utf8ToUtf16Le("[01:02:03] a\r\n\r\n"));
}

TEST_F(LogFixture, AnotherDaysLogIsReplaced)
{
    clock.SetWall(LocalTime(2026, 12, 19, 8, 59, 12));
    WriteOldLog("[08:59:12] 12/18/26");
    CShellLog log;
    log.Open("$TvlLog.txt", "Zari /Admin", false);
    log.Write("Connecting");
    const std::string bytes = dir.read("$TvlLog.txt");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[08:59:12] 12/19/26", "[08:59:12] Zari /Admin",
                                                 "[08:59:12] Connecting"}));
}

TEST_F(LogFixture, TodaysLogIsKeptAndAppended)
{
    clock.SetWall(LocalTime(2026, 12, 18, 17, 5, 0));
    WriteOldLog("[08:59:12] 12/18/26");
    CShellLog log;
    log.Open("$TvlLog.txt", "Zari", false);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "[09:00:00] old entry");
    EXPECT_EQ(lines[2], "[17:05:00] 12/18/26");
    EXPECT_EQ(lines[3], "[17:05:00] Zari");
    // No second byte-order mark in the middle of the file.
    EXPECT_EQ(dir.read("$TvlLog.txt").find("\xFF\xFE", 2), std::string::npos);
}

TEST_F(LogFixture, FirstLinesThatAreNoDateOfTodayDeleteTheLog)
{
    clock.SetWall(LocalTime(2026, 12, 18, 10, 0, 0));
    for (const char* first : {"", "12/18", "[08:59:12] hello there", "[08:59:12] 12/18/25"}) {
        WriteOldLog(first);
        CShellLog log;
        log.Open("$TvlLog.txt", "Zari", false);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 2u) << first;
        EXPECT_EQ(lines[0], "[10:00:00] 12/18/26");
    }
}

TEST_F(LogFixture, NoLogSwitchLeavesEverythingAlone)
{
    clock.SetWall(LocalTime(2026, 12, 19, 8, 0, 0));
    WriteOldLog("[08:59:12] 12/18/26");
    const std::string before = dir.read("$TvlLog.txt");
    CShellLog log;
    log.Open("$TvlLog.txt", "Zari /Kelvarn", true);
    log.Write("ignored");
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(dir.read("$TvlLog.txt"), before);
}

TEST_F(LogFixture, APlantedSymlinkIsNotFollowed)
{
    clock.SetWall(LocalTime(2026, 12, 19, 8, 0, 0));
    const std::filesystem::path outside = dir.path() / "elsewhere" / "victim.txt";
    std::filesystem::create_directories(outside.parent_path());
    std::filesystem::create_symlink(outside, dir.path() / "$TvlLog.txt");
    CShellLog log;
    testing::internal::CaptureStderr();
    log.Open("$TvlLog.txt", "Zari", false);
    log.Write("a line");
    log.Open("$TvlLog.txt", "Zari", false);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(log.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(outside));
    // The log that could not be opened is said once, with its reason.
    EXPECT_NE(said.find("cannot be opened"), std::string::npos) << said;
    EXPECT_EQ(said.find("cannot be opened"), said.rfind("cannot be opened")) << said;
}

TEST(ShellLogParts, PasswordIsMaskedInTheCommandLine)
{
    const char* argv[] = {"Zari", "/Password:s3cret", "-password:x", "Password:y", "/Label:My Desk", "/Passwordless"};
    const std::string line = MaskedCommandLine(6, argv);
    EXPECT_EQ(line.find("s3cret"), std::string::npos);
    EXPECT_EQ(line, "Zari /Password:******** -password:******** Password:******** \"/Label:My Desk\" /Passwordless");
}

TEST_F(LogFixture, LinesFromManyThreadsComeOutWhole)
{
    clock.SetWall(LocalTime(2026, 12, 19, 8, 0, 0));
    CShellLog log;
    log.Open("$TvlLog.txt", "Zari", false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 200; ++i)
                log.Write("thread " + std::to_string(t) + " line " + std::to_string(i) + " " + std::string(40, 'x'));
        });
    for (auto& th : threads)
        th.join();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u + 800u);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("[08:00:00] thread ", 0), 0u) << lines[i];
        EXPECT_EQ(lines[i].substr(lines[i].size() - 40), std::string(40, 'x'));
    }
}
