// The quote bridge started by the workstation finds its listener on 127.0.0.1 from its command line
// and is let in by the token it found in its environment.
#include "FrontEnd/Zari/shell/LocalPeers.h"

#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/TempWorkDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "tests/support/PumpUntil.h"

#include <signal.h>
#include <sys/wait.h>

using namespace tvl::shell;

namespace {

template <class Pred>
bool PumpUntil(Pred pred, int ms = 10000)
{
    return tvltest::PumpUntil(pred, ms);
}

struct FirstMessages : IMsgDispatch {
    std::vector<int> qcs;
    void ProcessCsMsg(CBaseMsg&, CDataSocket*) override {}
    void ProcessQcsMsg(CBaseMsg& msg, CSocketThread*) override { qcs.push_back(msg.MsgType); }
};

} // namespace

TEST(SatelliteLink, QuoteBridgeStartedHereIsIdentified)
{
    if (tvl::FindProgramBesideSelf("Corvath").empty())
        GTEST_SKIP() << "Corvath is not built beside the test";
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CGlobal global;
    CSession session(global);
    FirstMessages dispatch;
    global.m_pSession = &session;
    global.m_pDispatch = &dispatch;
    global.m_strTraderId = "DEMO";
    auto frame = std::make_unique<CMainFrame>(global);

    CLocalPeers& peers = global.Peers();
    peers.m_strESignalUser = "feeduser";
    peers.m_strESignalPassword = "feedpw";
    peers.StartESignalFeed();
    ASSERT_EQ(peers.StartedProcesses().size(), 1u);
    const pid_t pid = peers.StartedProcesses()[0];

    // Its first message is the identification with the token; the token is then spent.
    const bool identified = PumpUntil([&] {
        return !dispatch.qcs.empty() && dispatch.qcs[0] == static_cast<int>(MsgTypes::IdentifyMsg);
    });
    EXPECT_TRUE(identified);
    EXPECT_NE(peers.ESignalSocket(), nullptr);
    EXPECT_EQ(peers.Tokens().PendingCount(), 0u);

    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    frame.reset();
}
