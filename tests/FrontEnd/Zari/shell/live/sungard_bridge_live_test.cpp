// The SunGard quote bridge as Zari starts it: the bridge's account and server in the settings
// before Zari's own start-up against the test server on 127.0.0.1, Brindlow started on its scripted
// service and let in by its one-time token, the feed's wait ended by its identify, and a London
// equity's quote asked of the bridge reaching Level 1.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <signal.h>
#include <sys/wait.h>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// A file of /proc/<pid> with its NULs as spaces.
std::string ProcFile(pid_t pid, const char* name)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char& c : s)
        if (c == '\0')
            c = ' ';
    return s;
}

struct SungardBridge : tvltest::LiveZariTest {
    pid_t bridge = 0;
    void SetUp() override
    {
        // The station's bridge settings; the password stored plain as an older version left it.
        const char* last = ".\\$TvlLast.ini";
        WritePrivateProfileString("General", "SungardIP", "127.0.0.1", last);
        WritePrivateProfileString("General", "SungardPort", "7010", last);
        WritePrivateProfileString("General", "SungardUsername", "sg-trader", last);
        WritePrivateProfileString("General", "SungardGroup", "SG1", last);
        WritePrivateProfileString("General", "SungardPassword", "sg-secret-1", last);
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
    void TearDown() override
    {
        tvltest::LiveZariTest::TearDown();
        // The bridge ends with its link; one still running after that is ended here.
        int status = 0;
        if (bridge > 0 && !PumpLive([&] { return ::waitpid(bridge, &status, WNOHANG) == bridge; }, 5000)) {
            ::kill(bridge, SIGTERM);
            ::waitpid(bridge, &status, 0);
        }
    }
};

} // namespace

TEST_F(SungardBridge, ZariStartsTheBridgeWhoseIdentifyEndsTheWaitAndALondonQuoteComesThroughIt)
{
    tvl::shell::CLocalPeers& peers = global.Peers();
    ASSERT_TRUE(PumpLive([&] { return peers.SungardSocket() != nullptr; }, 15000))
        << "the SunGard bridge never connected (is Brindlow built beside the test?)";
    for (pid_t pid : peers.StartedProcesses())
        if (ProcFile(pid, "cmdline").find("Brindlow") != std::string::npos)
            bridge = pid;
    ASSERT_GT(bridge, 0) << "Zari started no Brindlow";
    // The settings' account and server on its command line, the password never.
    const std::string cmdline = ProcFile(bridge, "cmdline");
    EXPECT_NE(cmdline.find("/SungardIP:127.0.0.1"), std::string::npos) << cmdline;
    EXPECT_NE(cmdline.find("/SungardPort:7010"), std::string::npos) << cmdline;
    EXPECT_NE(cmdline.find("/Username:sg-trader"), std::string::npos) << cmdline;
    EXPECT_NE(cmdline.find("/UserGroup:SG1"), std::string::npos) << cmdline;
    EXPECT_EQ(cmdline.find("sg-secret-1"), std::string::npos) << "the password is on the command line";
    // Its token spent, the feed's wait is over: timer 14 stopped and the session ready.
    EXPECT_TRUE(PumpLive([&] { return peers.Tokens().PendingCount() == 0; }, 5000));
    EXPECT_TRUE(PumpLive([&] { return !HasTimer(frame, tvl::shell::kTimerFeedReady); }, 5000))
        << "the feed-ready timer still runs after the bridge identified itself";
    EXPECT_TRUE(frame->m_bSessionReady);

    // A London equity's quote is asked of the bridge, and its answer shows in Level 1.
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "VOD.LN");
    ASSERT_TRUE(PumpLive([&] {
        const auto* q = l1->Row().Quote;
        return q != nullptr && (q->BidPrice > 0 || q->LastPrice > 0);
    }, 10000)) << "no quote of VOD.LN reached Level 1 through the bridge";
    tvltest::SaveScreenshot(l1, "sungard_bridge_level1");
    // The bridge's log names the request.
    std::ifstream log(dir.path() / "Brindlow.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("VOD"), std::string::npos) << "the bridge's log does not show the request";
    EXPECT_EQ(text.find("sg-secret-1"), std::string::npos) << "the password reached the bridge's log";
}
