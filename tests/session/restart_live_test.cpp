// Zari killed in the middle of a session and started again: the files it keeps are whole, and the
// windows the trader had open at the last exit come back after the new login.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/ExitAnswerer.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using tvltest::PumpLive;
using tvl::level2::CLevelTwoFrame;

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> Snapshot(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[fs::relative(e.path(), root).string()] = ReadAll(e.path());
    return files;
}

// A settings file is whole when every line is a section, a key with its value, a comment or blank,
// and the last line is ended.
bool WholeIni(const std::string& text)
{
    if (text.empty())
        return true;
    if (text.back() != '\n')
        return false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        start = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[' ? line.back() != ']' : line.find('=') == std::string::npos)
            return false;
    }
    return true;
}

// The Zari program itself, started on the command line in the current folder.
struct ZariProcess {
    pid_t pid = -1;
    bool Start(const std::vector<std::string>& args)
    {
        const char* dir = std::getenv("TVL_BINARY_DIR");
        std::string program = std::string(dir ? dir : ".") + "/bin/Zari";
        std::vector<std::string> all = args;
        all[0] = program;
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // The harness passes the test password on the command line, which the program takes only
        // when told it runs under a test harness.
        setenv("TVL_ARGV_PASSWORD", "1", 1);
        return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
    }
    void Kill()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            pid = -1;
        }
    }
    ~ZariProcess() { Kill(); }
};

// How often the day log holds the text (it is kept in two-byte characters).
int LogCount(const std::string& text)
{
    std::string wide;
    for (char c : text)
        wide += std::string{c, '\0'};
    const std::string log = ReadAll("$TvlLog.txt");
    int n = 0;
    for (std::size_t at = log.find(wide); at != std::string::npos; at = log.find(wide, at + 1))
        ++n;
    return n;
}

struct Restart : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    void SetUp() override { ASSERT_TRUE(server.Start()) << "TvlTestServer did not start"; }
};

} // namespace

TEST_F(Restart, ZariKilledMidSessionKeepsWholeFilesAndReopensTheLastWindows)
{
    // A first session: the trader opens a Level 1 and a Level 2 and leaves Zari as usual.
    {
        CGlobal global;
        CBaseApp app(global, true);
        CMainFrame* frame = nullptr;
        tvltest::StartLoggedIn(app, global, server, "demo", true, frame);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
        ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CLevelOneFrame>(global) != nullptr; }));
        tvltest::TypeSymbol(FindCtrlAs<QComboBox>(tvltest::OpenFrameOf<CLevelOneFrame>(global), 1008), "MSFT");
        ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32797));
        ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CLevelTwoFrame>(global) != nullptr; }));
        // File, Exit; the trader confirms.
        answers.SetDefault(IDYES);
        tvltest::ExitAnswerer exits{IDYES};
        ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 57665));
        EXPECT_TRUE(PumpLive([&] { return !frame->isVisible(); })) << "Zari did not close";
        app.ExitInstance(0);
    }
    const fs::path root = fs::current_path();
    const auto before = Snapshot(root);
    ASSERT_FALSE(before.empty());

    // The program itself runs the next session and is killed once it is logged in and busy.
    {
        ZariProcess zari;
        const int logins = LogCount("CS connected(");
        ASSERT_TRUE(zari.Start(tvltest::ZariArgs(server)));
        // It waits up to 10 s for the quote servers before it logs in to the order server.
        ASSERT_TRUE(PumpLive([&] { return LogCount("CS connected(") > logins; }, 30000)) << "the program never logged in";
        QTest::qWait(1500);
        zari.Kill();
    }
    for (const auto& [name, text] : Snapshot(root))
        if (fs::path(name).extension() == ".ini")
            EXPECT_TRUE(WholeIni(text)) << name << " was left cut by the kill";
    for (const auto& [name, text] : before)
        EXPECT_TRUE(fs::exists(root / name)) << name << " was lost by the kill";

    // Started again, Zari logs in and the windows of the last exit come back.
    CGlobal global;
    CBaseApp app(global, true);
    CMainFrame* frame = nullptr;
    tvltest::StartLoggedIn(app, global, server, "demo", true, frame);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpLive([&] {
        return tvltest::OpenFrameOf<CLevelOneFrame>(global) && tvltest::OpenFrameOf<CLevelTwoFrame>(global);
    })) << "the windows of the last session did not come back";
    app.ExitInstance(0);
}
