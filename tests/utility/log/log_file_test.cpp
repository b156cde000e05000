// CLogFile: file naming, the three line forms, closed logs, and whole lines from two threads.
#include "utility/log/LogFile.h"

#include "tests/support/TempWorkDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A fixed time, so that the expected texts can be literals. tm_year counts from 1900 and tm_mon
// from 0: 126 is 2026 and 11 is December.
std::tm Dec19()
{
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 19;
    t.tm_hour = 14;
    t.tm_min = 3;
    t.tm_sec = 5;
    return t;
}

TEST(LogFile, DateAndTimeForms)
{
    EXPECT_EQ("2026Dec19", CLogFile::FileDate(Dec19()));
    std::tm jan = Dec19();
    // Month index 0 tests the start of the month names, and day 2 the leading zero.
    jan.tm_mon = 0;
    jan.tm_mday = 2;
    EXPECT_EQ("2026Jan02", CLogFile::FileDate(jan));
    EXPECT_EQ("12/19/26 14:03:05", CLogFile::LineTime(Dec19()));
}

TEST(LogFile, LineForms)
{
    CLogFile log;
    tvltest::TempWorkDir dir;
    ASSERT_TRUE(log.Init("Feed", nullptr, "x.txt"));
    // BuildLine is given the time and the tick value, so no clock is involved. The 7 shows up only
    // once m_bTickCount is set, unpadded after the seconds.
    EXPECT_EQ("Feed,12/19/26 14:03:05,hello\n", log.BuildLine("hello", Dec19(), 7));
    log.m_bTickCount = true;
    EXPECT_EQ("Feed,12/19/26 14:03:05:7,hello\n", log.BuildLine("hello", Dec19(), 7));
    // m_bTickCount is still true here, so this also shows that plain lines win over it.
    log.m_bPlainLines = true;
    EXPECT_EQ("hello\n", log.BuildLine("hello", Dec19(), 7));
}

TEST(LogFile, DefaultPathIsTheDatedFileInTheLogFolderBesideTheWorkingFolder)
{
    tvltest::TempWorkDir dir;
    std::filesystem::create_directories(dir.path() / "bin");
    std::filesystem::create_directories(dir.path() / "Log");
    // The default folder is ../Log relative to the working folder. Standing in bin makes it the
    // Log folder created above, which has to exist because Init does not create folders.
    std::filesystem::current_path(dir.path() / "bin");
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The date in the file name is the local one, so the expected name is built from local time
    // too.
    localtime_r(&now, &local);

    CLogFile log;
    ASSERT_TRUE(log.Init("Feed"));
    EXPECT_EQ("../Log/Feed." + CLogFile::FileDate(local) + ".txt", log.GetPath());
    ASSERT_TRUE(log.Write("n=%d", 5));
    EXPECT_EQ(0, log.Flush());
    std::string text = dir.read("Log/Feed." + CLogFile::FileDate(local) + ".txt");
    // Write takes the time from the clock, so the line is matched by its form and not by an exact
    // text.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(Feed,\d\d/\d\d/\d\d \d\d:\d\d:\d\d,n=5\n)"))) << text;
}

TEST(LogFile, FolderGetsItsSeparatorAndAFileNameReplacesThePath)
{
    tvltest::TempWorkDir dir;
    std::filesystem::create_directories(dir.path() / "logs");
    CLogFile inFolder;
    ASSERT_TRUE(inFolder.Init("A", "logs"));
    // rfind with position 0 can match only at the start, so 0 means the path begins with
    // "logs/A.".
    EXPECT_EQ(0u, inFolder.GetPath().rfind("logs/A.", 0)) << inFolder.GetPath();

    CLogFile named;
    // The file name stands for the whole path: the folder argument is not put in front, which
    // would give logs/logs/own.txt. Its backslash becomes a slash.
    ASSERT_TRUE(named.Init("B", "logs", "logs\\own.txt"));
    EXPECT_EQ("logs/own.txt", named.GetPath());
    named.m_bPlainLines = true;
    // The std::string overload writes its text as it is. Through the format overload, the percent
    // sign would start a conversion.
    ASSERT_TRUE(named.Write(std::string("100% literal")));
    ASSERT_TRUE(named.Write(std::string("second")));
    // Read without a Flush: lines must be in the file once Write has returned.
    EXPECT_EQ("100% literal\nsecond\n", dir.read("logs/own.txt"));
}

TEST(LogFile, AppendsToAnExistingFile)
{
    tvltest::TempWorkDir dir;
    dir.write("own.txt", "old\n");
    CLogFile log;
    ASSERT_TRUE(log.Init("X", nullptr, "own.txt"));
    log.m_bPlainLines = true;
    log.Write("new");
    EXPECT_EQ("old\nnew\n", dir.read("own.txt"));
}

TEST(LogFile, ClosedLogRefusesWrites)
{
    tvltest::TempWorkDir dir;
    CLogFile never;
    EXPECT_FALSE(never.Write("x"));
    EXPECT_FALSE(never.Write(std::string("x")));

    CLogFile missingFolder;
    // Init fails on a missing folder and leaves the log closed, so the next Write is refused as
    // well.
    EXPECT_FALSE(missingFolder.Init("Feed", "nowhere"));
    EXPECT_FALSE(missingFolder.Write("x"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
}

TEST(LogFile, TwoThreadsWriteWholeLines)
{
    tvltest::TempWorkDir dir;
    CLogFile log;
    ASSERT_TRUE(log.Init("T", nullptr, "threads.txt"));
    log.m_bTickCount = true;
    const int kLines = 2000;
    // Different letters and lengths, so a line mixed from both threads cannot match the pattern
    // below.
    const std::string payloadA(200, 'a'), payloadB(300, 'b');
    auto writer = [&](const std::string& payload) {
        for (int i = 0; i < kLines; ++i)
            log.Write("%d|%s", i, payload.c_str());
    };
    std::thread a(writer, payloadA), b(writer, payloadB);
    a.join();
    b.join();

    // Read after both joins, when no writer is left.
    std::istringstream in(dir.read("threads.txt"));
    std::regex form(R"(T,\d\d/\d\d/\d\d \d\d:\d\d:\d\d:\d{1,3},\d+\|(a{200}|b{300}))");
    int count = 0;
    for (std::string line; std::getline(in, line); ++count)
        ASSERT_TRUE(std::regex_match(line, form)) << line.substr(0, 80);
    // Lines lost or split would change the total of 4000.
    EXPECT_EQ(2 * kLines, count);
}

} // namespace

namespace {
// A symlink or a FIFO planted at the log's name: the log does not follow it, and does not hang.
TEST(LogFile, RefusesPlantedSymlinkAndFifo)
{
    tvltest::TempWorkDir dir;
    const auto outside = dir.write("outside.txt", "keep");
    std::filesystem::create_symlink(outside, dir.path() / "link.txt");
    CLogFile viaLink;
    EXPECT_FALSE(viaLink.Init("x", nullptr, (dir.path() / "link.txt").c_str()));
    EXPECT_FALSE(viaLink.Write("line"));
    // The target must keep its text; a log that followed the link would have appended to it.
    EXPECT_EQ(dir.read("outside.txt"), "keep");

    // Opening a FIFO for writing normally blocks until a reader comes, and here none does.
    ASSERT_EQ(mkfifo((dir.path() / "fifo.txt").c_str(), 0600), 0);
    // In a child with an alarm: a hang shows as a signal, not as a test that never ends.
    const pid_t child = fork();
    if (child == 0) {
        // The default action of SIGALRM ends the process, so a blocked Init makes WIFEXITED false
        // in the parent.
        alarm(5);
        CLogFile viaFifo;
        // Exit code 0 means Init refused the FIFO. _exit keeps the child from running the exit
        // handlers it inherited from the test process.
        _exit(viaFifo.Init("x", nullptr, (dir.path() / "fifo.txt").c_str()) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the log hung on a FIFO";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
} // namespace
