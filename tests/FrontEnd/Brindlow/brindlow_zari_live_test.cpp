// The SunGard bridge as a trader meets it: Zari with the bridge's server in its settings starts
// Brindlow against the test server, a Level 1 window gets a London quote through it, and when the
// quote server goes and comes back the one bridge serves the window again.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

namespace {

struct BrindlowThroughZari : tvltest::LiveZariTest {
    void SetUp() override
    {
        const char* last = ".\\$TvlLast.ini";
        WritePrivateProfileString("General", "SungardIP", "127.0.0.1", last);
        WritePrivateProfileString("General", "SungardPort", "7010", last);
        WritePrivateProfileString("General", "SungardUsername", "sg-trader", last);
        WritePrivateProfileString("General", "SungardGroup", "SG1", last);
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
    void TearDown() override
    {
        tvltest::LiveZariTest::TearDown();
        for (pid_t pid : global.Peers().StartedProcesses()) {
            int status = 0;
            if (!tvltest::PumpLive([&] { return ::waitpid(pid, &status, WNOHANG) != 0; }, 5000)) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, &status, 0);
            }
        }
    }
    int Running()
    {
        int n = 0;
        for (pid_t pid : global.Peers().StartedProcesses())
            if (::kill(pid, 0) == 0) {
                int status = 0;
                if (::waitpid(pid, &status, WNOHANG) == 0)
                    ++n;
            }
        return n;
    }
};

} // namespace

TEST_F(BrindlowThroughZari, OneBridgeServesLevelOneBeforeAndAfterTheQuoteServerCameBack)
{
    tvl::shell::CLocalPeers& peers = global.Peers();
    ASSERT_TRUE(tvltest::PumpLive([&] { return peers.SungardSocket() != nullptr; }, 15000))
        << "the SunGard bridge never connected";
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    auto* l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "VOD.LN");
    ASSERT_TRUE(tvltest::PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->LastPrice > 0; }, 10000))
        << "no quote of VOD.LN reached Level 1 through the bridge";
    EXPECT_EQ(Running(), 1);

    // Zari logs in again and starts its bridge anew; one bridge runs and the window is asked again.
    ASSERT_TRUE(server.KillAndRestart());
    const std::size_t started = peers.StartedProcesses().size();
    const auto monitorsAfterLastConnect = [&] {
        const std::string log = dir.read("Brindlow.log");
        const auto at = log.rfind("Connected to Qor(");
        return at == std::string::npos ? std::string::npos : log.find("Quote.Monitor (VOD.L)", at);
    };
    EXPECT_TRUE(tvltest::PumpLive([&] {
        return global.IsLoggedIn() && peers.SungardSocket() != nullptr && peers.StartedProcesses().size() > started &&
               monitorsAfterLastConnect() != std::string::npos;
    }, 30000)) << dir.read("Brindlow.log");
    EXPECT_TRUE(tvltest::PumpLive([&] { return Running() == 1; }, 5000)) << Running() << " bridges run";
    EXPECT_TRUE(l1->Row().Quote != nullptr && l1->Row().Quote->LastPrice > 0);
    tvltest::SaveScreenshot(l1, "brindlow_level1_after_restart");
}
