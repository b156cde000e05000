// The eSignal quote mode as a trader's settings turn it on: Zari's own start-up starts the feed bridge,
// which identifies on its listener by its token; no quote server is connected, and the login on the
// test server's order server says the quotes come from the feed.
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/core/Profile.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <sys/wait.h>

namespace {

void StopStarted(CGlobal& global, std::size_t& stopped)
{
    const auto& pids = global.Peers().StartedProcesses();
    for (; stopped < pids.size(); ++stopped) {
        ::kill(pids[stopped], SIGTERM);
        int status = 0;
        ::waitpid(pids[stopped], &status, 0);
    }
}

} // namespace

TEST(ESignalLogin, FeedBridgeBringsTheQuotesAndNoQuoteServerIsConnected)
{
    if (tvl::FindProgramBesideSelf("Corvath").empty())
        GTEST_SKIP() << "Corvath is not built beside the test";
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    const std::string requests = dir.write("requests.log", "").string();
    server.requestLog = requests;
    ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    MessageBoxAnswerer answers{IDYES};
    WritePrivateProfileString("General", "ESignalQuotes", "1", tvl::settings::kLastIni);
    WritePrivateProfileString("General", "ESignalUsername", "feeduser", tvl::settings::kLastIni);

    CGlobal global;
    std::size_t stopped = 0;
    {
        CBaseApp app(global, false);
        ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server, "demo")));
        CMainFrame* frame = app.MainFrame();
        ASSERT_NE(frame, nullptr);
        auto* session = static_cast<CSession*>(global.m_pSession);
        EXPECT_TRUE(session->m_bESignalMode);
        EXPECT_EQ(global.m_cQuoteProvider, 'E');
        EXPECT_TRUE(global.QuoteSockets().empty()); // the command line's quote server is not used
        EXPECT_GT(global.Peers().ListenPort(tvl::shell::ListenerKind::ESignal), 0);
        ASSERT_EQ(global.Peers().StartedProcesses().size(), 1u);

        // The bridge comes back with its token, which is then spent.
        ASSERT_TRUE(tvltest::PumpLive([&] { return global.Peers().ESignalSocket() != nullptr; }));
        EXPECT_TRUE(tvltest::PumpLive([&] { return global.Peers().Tokens().PendingCount() == 0; }));

        // The wait for the quotes ends (timer 2): the order server is connected and the login
        // is accepted.
        frame->OnTimer(tvl::shell::kTimerQuotes);
        EXPECT_TRUE(tvltest::PumpLive([&] { return global.IsLoggedIn(); }));
        EXPECT_TRUE(global.QuoteSockets().empty());
        // The main window's quote pane shows the bridge's connection, as there is no quote server.
        frame->UpdateStatusPanes();
        EXPECT_EQ(frame->QuotePaneState(), 1);
        // The login on the wire says the quotes come from the feed (flag 0x01).
        const std::string log = dir.read("requests.log");
        const std::size_t at = log.find("login pid=DEMO flags=");
        ASSERT_NE(at, std::string::npos) << log;
        const int flags = std::atoi(log.c_str() + at + std::strlen("login pid=DEMO flags="));
        EXPECT_EQ(flags & 0x01, 0x01) << "login flags " << flags;
        StopStarted(global, stopped);
        app.ExitInstance(0);
    }
    StopStarted(global, stopped); // a bridge started again after the first one went
}
