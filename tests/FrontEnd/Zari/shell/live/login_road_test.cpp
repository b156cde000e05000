// The login road as a new user meets it: Zari's own start-up with a server-parameters command line
// against the test server program on 127.0.0.1. The quote servers come up, the order server is
// connected after them and the login goes out; only the right password is accepted, and nothing but
// the login reaches the order server before that.
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/PingMsg.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/TempWorkDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "tests/support/PumpUntil.h"

namespace {

template <class Pred>
bool PumpUntil(Pred pred, int ms = 5000)
{
    return tvltest::PumpUntil(pred, ms);
}

// Records what the order server answers; the real handlers are not part of this test.
struct RecordingDispatch : tvl::shell::IMsgDispatch {
    std::vector<int> csTypes;
    int loginReplies = 0;
    bool loginRejected = false;
    bool loginArrivedAsItsClass = false;
    int quoteMsgs = 0;
    void ProcessCsMsg(CBaseMsg& msg, CDataSocket*) override
    {
        csTypes.push_back(msg.MsgType);
        if (static_cast<MsgTypes>(msg.MsgType) == MsgTypes::LoginMsg) {
            // The order connection makes each frame into its class as it cuts it.
            loginArrivedAsItsClass = dynamic_cast<CLoginMsg*>(&msg) != nullptr;
            CLoginMsg reply(&msg);
            reply.TvlDecode(nullptr);
            ++loginReplies;
            loginRejected = reply.IsReject();
        }
    }
    void ProcessQcsMsg(CBaseMsg&, CSocketThread*) override { ++quoteMsgs; }
};

struct LoginRoad : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDYES};
    RecordingDispatch dispatch;

    void SetUp() override { ASSERT_TRUE(server.Start()) << "TvlTestServer did not start"; }

    // Runs Zari's start-up with the password given and the login up to the order server's answer.
    void RunLogin(const std::string& password)
    {
        CGlobal global;
        CBaseApp app(global, false);
        ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server, password)));
        global.m_pDispatch = &dispatch;
        CMainFrame* frame = app.MainFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(global.QuoteSockets().size(), 1u);
        // The order server waits for the quote servers.
        EXPECT_EQ(global.GetOrderSocket(), nullptr);
        EXPECT_TRUE(global.m_bWaitingForQuoteServers);
        auto* session = static_cast<CSession*>(global.m_pSession);
        ASSERT_TRUE(PumpUntil([&] { return session->AllQuoteServersConnected(); }));

        // The wait for the quote servers ends (timer 2): the order server is connected and the
        // login goes out on its own.
        frame->OnTimer(tvl::shell::kTimerQuotes);
        ASSERT_NE(global.GetOrderSocket(), nullptr);
        ASSERT_TRUE(PumpUntil([&] { return dispatch.loginReplies > 0; }));

        // Until a login reply has been accepted nothing else goes to the order server.
        CPingMsg ping;
        EXPECT_FALSE(global.SendToServer(ping));
        EXPECT_FALSE(global.IsLoggedIn());
        app.ExitInstance(0);
    }
};

} // namespace

TEST_F(LoginRoad, RightPasswordIsAcceptedWrongOneRefused)
{
    RunLogin("demo");
    EXPECT_EQ(dispatch.loginReplies, 1);
    EXPECT_FALSE(dispatch.loginRejected);
    EXPECT_TRUE(dispatch.loginArrivedAsItsClass);

    dispatch = RecordingDispatch{};
    RunLogin("wrong");
    EXPECT_EQ(dispatch.loginReplies, 1);
    EXPECT_TRUE(dispatch.loginRejected);
}
