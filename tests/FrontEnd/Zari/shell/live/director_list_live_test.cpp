// Zari's own start-up in director mode with the trader's director list: no list at all, directors
// that all refuse, one that refuses with the "Kelvarn" switch, and the test server program's
// director on 127.0.0.1 among refusing ones, reached whatever the random start.
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/TempWorkDir.h"

#include <QListWidget>
#include <QString>
#include <QPointer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tvltest::PumpLive;

// Nothing listens on these ports of the loopback address: a connection there is refused at once.
constexpr const char* kRefusing = "127.0.0.1,1\n127.0.0.1,2\n127.0.0.1,3\n";

struct DirectorList : ::testing::Test {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CBaseApp app{global, true};
    QPointer<CMainFrame> frame;
    std::vector<std::string> steps;  // the login progress, as the trader saw it
    bool started = false;

    void TearDown() override
    {
        if (started)
            app.ExitInstance(0);
    }
    void Start(std::vector<std::string> extra = {})
    {
        std::vector<std::string> args{"Zari", "/Pid:demo", "/Password:demo"};
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_TRUE(app.InitInstance(args));
        started = true;
        frame = app.MainFrame();
        ASSERT_NE(frame, nullptr);
    }
    void KeepSteps()
    {
        if (CLoginProgressDlg* p = global.LoginProgress())
            for (int i = static_cast<int>(steps.size()); i < p->Steps()->count(); ++i)
                steps.push_back(p->Steps()->item(i)->text().toStdString());
    }
    // The program closes without asking anything and without keeping its windows' state.
    bool Closes()
    {
        return PumpLive([&] {
            KeepSteps();
            return !frame || !frame->isVisible();
        }, 15000);
    }
};

} // namespace

TEST_F(DirectorList, WithoutTheFileTheTraderIsToldAndTheProgramCloses)
{
    Start();
    ASSERT_TRUE(Closes()) << "the program ran on without a director list";
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_NE(answers.LastText().find("$TvlKvdr.dat"), std::string::npos) << answers.LastText();
}

TEST_F(DirectorList, EveryDirectorRefusingOnceEndsTheLogin)
{
    dir.write("$TvlKvdr.dat", kRefusing);
    Start();
    ASSERT_TRUE(Closes()) << "the program kept trying after every director had refused";
    ASSERT_NE(global.GlobalSettings(), nullptr);
    EXPECT_EQ(global.GlobalSettings()->m_nDirectorTries, 4) << "three tries, the fourth gives up";
    ASSERT_GE(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), LoadResString(6684));
}

TEST_F(DirectorList, WithKelvarnOneRefusingDirectorIsTriedAgainAndAgain)
{
    dir.write("$TvlKvdr.dat", "127.0.0.1,1\n");
    Start({"/Kelvarn"});
    ASSERT_NE(global.GlobalSettings(), nullptr);
    // The login timer moves on to the next (the same) director after each refusal.
    EXPECT_TRUE(PumpLive([&] { return global.GlobalSettings()->m_nDirectorTries >= 3; }, 30000))
        << "tries: " << global.GlobalSettings()->m_nDirectorTries;
    EXPECT_TRUE(frame && frame->isVisible());
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
}

TEST_F(DirectorList, TheServersDirectorAmongRefusingOnesIsReachedFromAnyStart)
{
    // Director mode speaks to the encrypted port band: the server's director there, with its CA.
    tvltest::TestServerProcess server;
    const std::string ca = (dir.path() / "ca.pem").string();
    ASSERT_TRUE(server.Start({"--tls-ca-out", ca}, 19000, 19043)) << "TvlTestServer did not start";
    dir.write("$TvlGlobal.ini", "[Tls]\nCaFile=" + ca + "\n");
    dir.write("$TvlKvdr.dat", "127.0.0.1,1\n127.0.0.1," + std::to_string(server.Director()) + "\n127.0.0.1,2\n");
    Start();
    EXPECT_TRUE(PumpLive([&] {
        KeepSteps();
        return global.IsLoggedIn();
    }, 30000)) << "not logged in through the director; last box: " << answers.LastText();
    EXPECT_LE(global.GlobalSettings()->m_nDirectorTries, 3);
}
