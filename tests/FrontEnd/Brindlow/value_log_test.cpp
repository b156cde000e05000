// Values read from the service (kinds, dates and the invalid-date text), the bridge's command line,
// and its day log: restart on another day, append on the same day, no password in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <fstream>
#include <sstream>

#include "FrontEnd/Brindlow/BridgeEngine.h"
#include "FrontEnd/Brindlow/InfoValue.h"
#include "FrontEnd/Brindlow/ScriptedInfoLink.h"
#include "utility/convert/DateTimeText.h"

using brindlow::infolink::CInfoValue;

namespace {
// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadAll(const std::string& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

// A real number counts days from 30 December 1899, so 2.5 is noon on 1 January 1900. Text may
// leave out the seconds or the whole time, which then become zero. A day that does not exist, such
// as 31 February, a number out of range and an empty value are all invalid.
TEST(BrindlowValue, DatesFromEveryKindAndTheInvalidText) {
    struct Case {
        CInfoValue value;
        const char* formatted;
    } cases[] = {
        {CInfoValue::DateOf(2026, 12, 27, 9, 30, 5), "20261227093005"},
        {CInfoValue::Text("20261227093005"), "20261227093005"},
        {CInfoValue::Text("2026-12-27 09:30"), "20261227093000"},
        {CInfoValue::Text("20261227"), "20261227000000"},
        {CInfoValue::Real(2.5), "19000101120000"},
        {CInfoValue::Text("yesterday"), "Invalid DateTime"},
        {CInfoValue::Text("20260231"), "Invalid DateTime"},
        {CInfoValue::Real(1e12), "Invalid DateTime"},
        {CInfoValue(), "Invalid DateTime"},
    };
    // An invalid date formats to the fixed text whatever pattern is asked for, so one comparison
    // serves both kinds of row.
    for (const Case& c : cases) EXPECT_EQ(c.value.ToDate().FormatDate("%Y%m%d%H%M%S"), c.formatted) << c.value.AsText();
    EXPECT_EQ(CInfoValue::DateOf(2026, 1, 2, 3, 4, 5).FormatDate("%H%M%S"), "030405");
}

TEST(BrindlowValue, NumbersAndTexts) {
    // The fraction is cut off, not rounded.
    EXPECT_EQ(CInfoValue::Real(12.9).AsInt(), 12);
    // A value too large for an int stops at the largest int; a plain cast of it would be undefined
    // in C++.
    EXPECT_EQ(CInfoValue::Real(1e20).AsInt(), 2147483647);
    EXPECT_DOUBLE_EQ(CInfoValue::Text("1.5").AsDouble(), 1.5);
    EXPECT_EQ(CInfoValue::Text("abc").AsInt(), 0);
    EXPECT_EQ(CInfoValue::Text("+").FirstChar(), '+');
    EXPECT_EQ(CInfoValue().FirstChar(), 0);
    EXPECT_TRUE(CInfoValue().empty());
}

TEST(BrindlowCmdLine, SwitchesIgnoreCaseAndTheRestReachesTheBase) {
    brindlow::CTvCmdLineInfo info;
    // Switches start with either "/" or "-", and their names match in any case.
    const char* argv[] = {"Brindlow", "/admin", "-SUNGARDIP:10.1.1.1", "/SungardPort:x9", "/Username:joe",
                          "/UserGroup:grp", "/ServerIp:127.0.0.1", "/ServerPort:4567", "/Pid:abc"};
    ParseCommandLine(info, 9, argv);
    EXPECT_TRUE(info.Admin);
    EXPECT_EQ(info.SunGardIp, "10.1.1.1");
    // The port text "x9" does not start with a digit and gives 0.
    EXPECT_EQ(info.SunGardPort, 0);
    EXPECT_EQ(info.Username, "joe");
    EXPECT_EQ(info.UserGroup, "grp");
    EXPECT_EQ(info.m_strServerIP, "127.0.0.1");
    EXPECT_EQ(info.m_nServerPort, 4567);
    ::setenv(kTvlPasswordEnv, "from-env", 1);
    // TakePassword falls back to the environment variable and removes it once read, so a process
    // started later does not inherit it. That is why the variable is set again before the second
    // case.
    EXPECT_EQ(info.TakePassword(), "from-env");
    EXPECT_EQ(std::getenv(kTvlPasswordEnv), nullptr);
    const char* typed[] = {"Brindlow", "/Password:typed"};
    brindlow::CTvCmdLineInfo other;
    ParseCommandLine(other, 2, typed);
    ::setenv(kTvlPasswordEnv, "from-env", 1);
    // A password typed on the command line wins over the one in the environment.
    EXPECT_EQ(other.TakePassword(), "typed");
}

// The date in the log's first line decides: today's date keeps the old lines, another date
// restarts the file. A first line that is empty or too short to hold a date counts as another day.
TEST(BrindlowLog, AnotherDaysLogIsRestartedAndTodaysIsAppended) {
    const std::string path = ::testing::TempDir() + "brindlow_test.log";
    struct Case {
        std::string first;
        bool kept;
    } cases[] = {
        {"[10:00:00] " + ToDateDisplay("20000101"), false},
        {"", false},
        {"short", false},
        {"[10:00:00] " + ToDateDisplay(DateNow()), true},
    };
    for (const auto& c : cases) {
        { std::ofstream out(path, std::ios::trunc); out << c.first << "\nold line\n"; }
        {
            brindlow::CBridgeContext ctx;
            ASSERT_TRUE(ctx.log.Open(path));
            ctx.Log("hello");
        }
        const std::string text = ReadAll(path);
        EXPECT_EQ(text.find("old line") != std::string::npos, c.kept) << c.first;
        // The search text starts at the closing bracket because the time before it changes from
        // run to run.
        const std::string header = "] " + ToDateDisplay(DateNow()) + "\n";
        EXPECT_NE(text.find(header), std::string::npos);
        EXPECT_NE(text.find("] " + std::string(60, '-') + "\n"), std::string::npos);
        EXPECT_NE(text.find("] hello\n"), std::string::npos);
    }
    // No file at all: a new one starts with the header.
    std::remove(path.c_str());
    {
        brindlow::CBridgeContext ctx;
        ASSERT_TRUE(ctx.log.Open(path));
    }
    // With start position 0, rfind can match only at the very beginning, so this checks that the
    // file's first character is "[".
    EXPECT_EQ(ReadAll(path).rfind('[', 0), 0u);
}

TEST(BrindlowLog, APlantedSymlinkOrFifoIsNeitherFollowedNorWaitedOn) {
    const std::string dir = ::testing::TempDir() + "brindlow_planted";
    // Leftovers of an earlier run have to go first, since creating the link or the fifo fails when
    // the name is taken.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string outside = dir + "/victim.txt";
    std::filesystem::create_symlink(outside, dir + "/link.log");
    ASSERT_EQ(::mkfifo((dir + "/fifo.log").c_str(), 0600), 0);
    brindlow::CBridgeContext ctx;
    EXPECT_FALSE(ctx.log.Open(dir + "/link.log"));
    // The link's target does not exist beforehand, so following the link would show up as a newly
    // created file.
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(ctx.log.Open(dir + "/fifo.log"));  // returns at once instead of blocking
    std::filesystem::remove_all(dir);
}

TEST(BrindlowLog, TheLoginIsLoggedWithoutThePassword) {
    const std::string path = ::testing::TempDir() + "brindlow_pw.log";
    std::remove(path.c_str());
    brindlow::CBridgeContext ctx;
    ASSERT_TRUE(ctx.log.Open(path));
    std::vector<std::string> list;
    ctx.log.ListSink = [&](const std::string& l) { list.push_back(l); };
    brindlow::CTvCmdLineInfo cmd;
    cmd.SunGardIp = "10.0.0.1";
    cmd.SunGardPort = 7000;
    cmd.Username = "joe";
    cmd.UserGroup = "desk";
    cmd.m_strPassword = "s3cret-pw";
    // Declared outside the engine's block, the service outlives the engine that is given its
    // address.
    brindlow::infolink::CScriptedInfoLink service;
    {
        brindlow::CBridgeEngine engine(ctx, cmd);
        engine.ConnectSunGard(&service);
        EXPECT_EQ(engine.Icon(), brindlow::kIconConnecting);
    }
    // The service receives the real password, while its record of calls, like the log, must not
    // contain it.
    EXPECT_EQ(service.passwordGiven, "s3cret-pw");
    for (const auto& c : service.calls) EXPECT_EQ(c.find("s3cret-pw"), std::string::npos) << c;
    // The context is still open here, so the lines must reach the file without waiting for the log
    // to close.
    const std::string text = ReadAll(path);
    EXPECT_EQ(text.find("s3cret-pw"), std::string::npos);
    // The mask is eight asterisks for a password of nine characters, so it does not give away the
    // length.
    EXPECT_NE(text.find("] Opening SunGard connection(10.0.0.1:7000,joe,desk,********)\n"), std::string::npos);
    ASSERT_FALSE(list.empty());
    EXPECT_NE(list.back().find("Opening SunGard"), std::string::npos);
}
