// The bridge's command line and its log file "Corvath.log" with the daily restart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "FrontEnd/Corvath/FeedGlobal.h"
#include "utility/convert/DateTimeText.h"

namespace {
// A file that cannot be opened gives an empty string, so a check for expected text then fails
// instead of crashing.
std::string ReadAll(const std::string& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(CorvathCmdLine, SwitchesIgnoreCaseAndTheRestReachesTheBase) {
    CTvCmdLineInfo info;
    const char* argv[] = {"Corvath", "/quoteserverip:1.2.3.4", "/adminX", "/Username:joe", "/Password:pw",
                          "/ServerIp:127.0.0.1", "/ServerPort:4567", "/Pid:abc"};
    // The count includes the program name and must match the array, or the last switches are not
    // read.
    ParseCommandLine(info, 8, argv);
    EXPECT_EQ(info.QuoteServerIp, "1.2.3.4");
    // The switch was given as /adminX, so text after the name does not stop it from being
    // recognised.
    EXPECT_TRUE(info.Admin);
    EXPECT_EQ(info.Username, "joe");
    EXPECT_EQ(info.m_strServerIP, "127.0.0.1");
    EXPECT_EQ(info.m_nServerPort, 4567);
    // The Pid is turned into upper case, while the user name above keeps its own.
    EXPECT_EQ(info.m_strPid, "ABC");
    EXPECT_EQ(info.TakePassword(), "pw");
}

TEST(CorvathLog, OldLogIsRestartedAndTodaysIsAppended) {
    const std::string path = ::testing::TempDir() + "corvath_test.log";
    // The first line of the old file decides: the file is kept only if that line bears today's
    // date. An empty or short line counts as old.
    struct Case { std::string first; bool kept; } cases[] = {
        {"[10:00:00] 01/01/99", false},
        {"", false},
        {"short", false},
        {"[10:00:00] " + ToDateDisplay(DateNow()), true},
    };
    for (const auto& c : cases) {
        { std::ofstream out(path, std::ios::trunc); out << c.first << "\nold line\n"; }
        {
            // The block ends the life of g before ReadAll opens the file again.
            CFeedGlobal g;
            ASSERT_TRUE(g.OpenLog(path));
            g.WriteLog("hello");
        }
        std::string text = ReadAll(path);
        EXPECT_EQ(text.find("old line") != std::string::npos, c.kept) << c.first;
        EXPECT_NE(text.find(ToDateDisplay(DateNow()) + "\n"), std::string::npos);
        EXPECT_NE(text.find(std::string(60, '-')), std::string::npos);
        EXPECT_NE(text.find("] hello"), std::string::npos);
    }
}

TEST(CorvathLog, AdminListGetsLinesOnlyWithAdmin) {
    CFeedGlobal g;
    std::vector<std::string> lines;
    g.m_LogListSink = [&](const std::string& l) { lines.push_back(l); };
    g.WriteLog("not open");
    EXPECT_TRUE(lines.empty());
    ASSERT_TRUE(g.OpenLog(::testing::TempDir() + "corvath_admin.log"));
    g.WriteLog("x");
    EXPECT_TRUE(lines.empty());
    // Admin is switched on after the log was opened and the next line already reaches the list, so
    // the flag is consulted at the time of writing.
    g.m_CmdLine.Admin = true;
    g.WriteLog("y");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("] y"), std::string::npos);
}
