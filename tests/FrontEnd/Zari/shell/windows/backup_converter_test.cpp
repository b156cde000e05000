// Settings backup and restore on real folders, and the event-log converter's lines and files.
#include "FrontEnd/Zari/shell/windows/EventLogConverter.h"
#include "FrontEnd/Zari/shell/windows/SettingsBackup.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;
using namespace tvl::windows;

namespace {

// Checks the settings backup and restore, then the event-log converter, against real files in a
// temporary folder. The fixture lays out a work folder with files to copy, one that must be left
// behind and a nested folder, beside an empty target; backup runs from work to target and restore
// the other way. The converter tests go from single lines to whole UTF-16 files, with Texts
// supplying the program's texts by id.
class Backup : public ::testing::Test {
protected:
    // Must stay declared before work and target, whose initialisers call dir.path(); members are
    // initialised in the order of declaration.
    tvltest::TempWorkDir dir;
    fs::path work = dir.path() / "work";
    fs::path target = dir.path() / "target";
    void SetUp() override
    {
        dir.write("work/$TvlGlobal.ini", "[General]\n");
        dir.write("work/$TvlSymInfo.dat", "d");
        dir.write("work/notes.doc", "not copied");
        dir.write("work/Layouts/Day.lyt", "[Zari]\n");
        dir.write("work/Layouts/deeper/x.lyt", "one level only");
        dir.write("work/Charts/c.chr", "c");
        fs::create_directory(target);
    }
};

TEST_F(Backup, IntoAnEmptyFolderMakesTheFourFolders)
{
    // The working folder belongs to the whole process, so a backup that changed it would upset
    // every relative path used later.
    const auto before = fs::current_path();
    EXPECT_TRUE(BackupSettings(work, target));
    EXPECT_EQ(fs::current_path(), before);
    // Filters and Stocks do not exist in the work folder, yet the backup must create them in the
    // target.
    for (const char* f : {"Charts", "Filters", "Layouts", "Stocks"})
        EXPECT_TRUE(fs::is_directory(target / f)) << f;
    EXPECT_EQ(dir.read("target/$TvlGlobal.ini"), "[General]\n");
    EXPECT_EQ(dir.read("target/$TvlSymInfo.dat"), "d");
    EXPECT_FALSE(fs::exists(target / "notes.doc"));
    EXPECT_EQ(dir.read("target/Layouts/Day.lyt"), "[Zari]\n");
    EXPECT_FALSE(fs::exists(target / "Layouts" / "deeper"));
}

TEST_F(Backup, AFailedCopyWarnsButTheOtherFilesAreCopied)
{
    // A target that cannot be written over (a folder of that name).
    // The files of that mask and the folders are still copied; the masks after it are not.
    dir.write("work/other.dat", "o");
    dir.write("work/later.txt", "t");
    // The folder has something in it, so a file copy cannot simply take its place.
    fs::create_directories(target / "$TvlSymInfo.dat" / "x");
    EXPECT_FALSE(BackupSettings(work, target));
    EXPECT_EQ(dir.read("target/$TvlGlobal.ini"), "[General]\n");
    EXPECT_EQ(dir.read("target/other.dat"), "o");
    EXPECT_FALSE(fs::exists(target / "later.txt"));
    EXPECT_EQ(dir.read("target/Charts/c.chr"), "c");
}

TEST_F(Backup, RestoreWithoutSubfoldersSucceedsAndDeletesNothing)
{
    // The target has this one file and none of the four folders, so restore must cope with their
    // absence and still create them in work, as the Stocks check shows.
    dir.write("target/$TvlLast.ini", "[Zari]\nOpenApps=104\n");
    EXPECT_TRUE(RestoreSettings(target, work));
    EXPECT_EQ(dir.read("work/$TvlLast.ini"), "[Zari]\nOpenApps=104\n");
    EXPECT_TRUE(fs::is_directory(work / "Stocks"));
    EXPECT_EQ(dir.read("work/notes.doc"), "not copied");
    EXPECT_EQ(dir.read("work/Layouts/Day.lyt"), "[Zari]\n");
}

// Known ids get the texts the converter needs; the rest become "T" and the id, so an expected line
// shows which text was chosen.
std::string Texts(int id)
{
    switch (id) {
    case 2755: return ".txt";
    case 2886: return "Unknown";
    case 3188: return "Written to %s.";
    default: return "T" + std::to_string(id);
    }
}

// Covers the edges of the code ranges: 101 gives text 3193 and 116 gives 3208, while 117 is
// unknown; 216 gives 3224, while 200 and 217 are unknown. A time of 0 leaves the time field empty,
// commas after the code stay in the text, and a line with no comma counts as unknown with empty
// text.
TEST(EventLog, LinesByCodeTable)
{
    struct {
        const char* line;
        const char* converted;
    } cases[] = {{"0,5,abc", ",Unknown,abc"},       {"0,116,x", ",T3208,x"},   {"0,216,x", ",T3224,x"},
                 {"0,117,x", ",Unknown,x"},         {"0,200,x", ",Unknown,x"}, {"0,217,x", ",Unknown,x"},
                 {"0,1,a,b", ",T3190,a,b"},         {"0,101,", ",T3193,"},     {"junk", ",Unknown,"},
                 {"0,3", ",T3192,"}};
    for (const auto& c : cases)
        EXPECT_EQ(ConvertEventLogLine(c.line, Texts), c.converted) << c.line;

    // The time of day is expected in UTC, so the zone is fixed first and tzset makes the C library
    // take it up; 3600 seconds then reads 01:00:00 on any machine. The setting stays for the rest
    // of the process.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(ConvertEventLogLine("3600,2,x", Texts), "01:00:00,T3191,x");
}

TEST(EventLog, FileToFileWithLongLinesAndEmptyLinesDropped)
{
    tvltest::TempWorkDir dir;
    const std::string longText(5000, 'z');
    // Mixes CRLF and bare LF, blank lines of both sorts, a 5000-character text and a two-byte
    // UTF-8 character; three lines must come out, each ended by CRLF.
    const std::string in = "0,1,a\r\n\r\n0,2," + longText + "\r\n\n0,3,\xC3\xA9\r\n";
    const auto path = dir.write("ev.txt", Utf8ToUtf16Le(in, true));
    const auto result = ConvertEventLog(path.string(), Texts);
    ASSERT_EQ(result.Result, EventLogResult::Converted);
    EXPECT_EQ(result.OutputPath, (dir.path() / "ev_con.txt").string());
    EXPECT_EQ(result.Text, "Written to " + result.OutputPath + ".");
    const std::string out = dir.read("ev_con.txt");
    // The output starts with the UTF-16 little-endian byte order mark.
    EXPECT_EQ(out.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(Utf16LeToUtf8(out), ",T3190,a\r\n,T3191," + longText + "\r\n,T3192,\xC3\xA9\r\n");
}

TEST(EventLog, RefusesToWriteOverItsInputAndIgnoresMissingFiles)
{
    tvltest::TempWorkDir dir;
    // The name does not end in ".txt", the text given for id 2755, and the conversion is refused
    // with a message while the input keeps its content.
    const auto path = dir.write("ev.log", Utf8ToUtf16Le("0,1,a\n", true));
    const auto result = ConvertEventLog(path.string(), Texts);
    EXPECT_EQ(result.Result, EventLogResult::Refused);
    EXPECT_FALSE(result.Text.empty());
    EXPECT_EQ(Utf16LeToUtf8(dir.read("ev.log")), "0,1,a\n");

    // A missing file and an empty path both count as nothing to do, not as a refusal.
    EXPECT_EQ(ConvertEventLog((dir.path() / "none.txt").string(), Texts).Result, EventLogResult::Nothing);
    EXPECT_EQ(ConvertEventLog("", Texts).Result, EventLogResult::Nothing);
}

} // namespace
