// The link to Zari, with a listening socket in the test playing Zari: the bridge connects and
// identifies with its token, takes a quote request and answers it from the scripted service.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <fstream>
#include <iterator>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "FrontEnd/Corvath/MainFrame.h"
#include "FrontEnd/Corvath/ScriptedDataService.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LogoutMsg.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/FakeZari.h"

namespace {

using tvl::test::Decode;
using tvl::test::FakeZari;

}  // namespace

TEST(CorvathLink, IdentifiesWithTokenAndAnswersAQuoteRequest) {
    FakeZari zari;
    CFeedGlobal g;
    g.m_CmdLine.m_strServerIP = "127.0.0.1";
    g.m_CmdLine.m_nServerPort = zari.port;
    g.m_CmdLine.m_strPid = "STATION1";
    g.m_CmdLine.Username = "trader";
    g.m_CmdLine.m_strPassword = "s3cret-pw";
    corvath::CScriptedDataService api;
    MessageBoxAnswerer boxes;
    // The window is held by pointer so that the test can end it while zari is still there to read
    // the logout.
    auto frame = std::make_unique<CMainFrame>(g, api);
    // The token has to be set before the connections open, because the identify message that
    // carries it is the first thing sent on the link.
    frame->SetToken("tok-123");
    g.m_LogPath = ::testing::TempDir() + "corvath_link.log";
    // The service's connections report at once; the listener backlog holds the bridge's connect.
    frame->Engine().OpenEsignalConnections();
    std::string first;
    // The connect makes progress only while Qt events are processed, so the loop below keeps the
    // event loop turning. After 3 seconds it gives up, and the assertion then shows the text of
    // the last message box.
    QElapsedTimer t;
    t.start();
    while (!frame->LinkSocket() && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_NE(frame->LinkSocket(), nullptr) << boxes.LastText();
    zari.Accept();
    first = zari.NextFrame();
    auto id = Decode<CIdentifyMsg>(first);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->ProcessType, 157);
    EXPECT_EQ(id->QuoteId, "tok-123");
    EXPECT_EQ(id->Pid, "STATION1");
    EXPECT_EQ(frame->LightOf(corvath::L2), corvath::Light::Green);
    EXPECT_EQ(api.passwordsSeen.front(), "s3cret-pw");

    // Zari identifies itself as well before it sends any request.
    CIdentifyMsg mine;
    EXPECT_TRUE(zari.SendMsg(mine));
    CQuoteRqstMsg rq;
    rq.Registering = true;
    rq.SnapQuote = true;
    rq.SourceThreadId = 42;
    rq.AddSym("IBM", "");
    EXPECT_TRUE(zari.SendMsg(rq));
    auto reply = Decode<CQuoteRplyMsg>(zari.NextFrame());
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->DestThreadId, 42);
    ASSERT_EQ(reply->GetQuoteItemCount(), 1);
    EXPECT_EQ(reply->GetFirstQuoteItem()->Sym, "IBM");
    // Automatic answers are left on in this test, so the scripted service supplies the price
    // itself and nothing is pushed by hand.
    EXPECT_DOUBLE_EQ(reply->GetFirstQuoteItem()->LastPrice, 100.25);
    EXPECT_EQ(frame->LinkSocket()->State, SocketStates::Ok);
    // The request asked for a snapshot and for registration, so an update frame follows the reply.
    auto update = zari.NextFrame();
    EXPECT_FALSE(update.empty());

    // Closing the window logs out of Zari.
    frame.reset();
    auto logout = zari.NextFrame();
    CBaseMsg b;
    ASSERT_TRUE(BaseMsgFromFrame(logout, b));
    EXPECT_EQ(b.MsgType, static_cast<int>(MsgTypes::LogoutMsg));
    // No password in the log.
    std::ifstream in(::testing::TempDir() + "corvath_link.log");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("s3cret-pw"), std::string::npos);
    // This line must be present, which also proves that the log was written; an empty file would
    // pass the password check above without showing anything.
    EXPECT_NE(all.find("Connected to Qor(127.0.0.1:"), std::string::npos);
}

TEST(CorvathLink, NoListenerShowsTheBoxAndKeepsRunning) {
    FakeZari zari;
    const int port = zari.port;
    ::close(zari.listenFd);
    // The port now has no listener, so the connect is refused. The new socket is neither bound nor
    // listening; it just keeps an open descriptor in listenFd in place of the closed one.
    zari.listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    CFeedGlobal g;
    g.m_LogPath = ::testing::TempDir() + "corvath_nolink.log";
    g.m_CmdLine.m_strServerIP = "127.0.0.1";
    g.m_CmdLine.m_nServerPort = port;
    corvath::CScriptedDataService api;
    MessageBoxAnswerer boxes;
    CMainFrame frame(g, api);
    frame.Engine().OpenEsignalConnections();
    QElapsedTimer t;
    t.start();
    while (boxes.Count() == 0 && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The wait ends at the first box, and the count must be exactly one: a failed connect is
    // reported once and leaves no link socket.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.LastText(), "Data socket cannot connect to Zari:\nIp=127.0.0.1, Port=" + std::to_string(port));
    EXPECT_EQ(frame.LinkSocket(), nullptr);
}

// SIGTERM ends the program through its normal exit: the window's end logs out of Zari before the
// process goes.
TEST(CorvathLink, TerminateLogsOutOfZari) {
    // The test runs the real program, so this variable must name the directory that holds
    // bin/Corvath; without it the test fails here.
    const char* dir = std::getenv("TVL_BINARY_DIR");
    ASSERT_NE(dir, nullptr);
    FakeZari zari;
    QProcess bridge;
    bridge.setWorkingDirectory(QString::fromStdString(::testing::TempDir()));
    bridge.start(QString(dir) + "/bin/Corvath",
                 {"/Pid:S", "/ServerIp:127.0.0.1", QString("/ServerPort:%1").arg(zari.port)});
    ASSERT_TRUE(bridge.waitForStarted());
    // The bridge is a separate process that needs time to start. Polling the listening socket
    // limits the wait to 10 seconds, where a plain accept could block for ever.
    pollfd p{zari.listenFd, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1) << "Corvath did not connect";
    zari.Accept();
    CBaseMsg first;
    ASSERT_TRUE(BaseMsgFromFrame(zari.NextFrame(10000), first));
    EXPECT_EQ(first.MsgType, static_cast<int>(MsgTypes::IdentifyMsg));
    ::kill(static_cast<pid_t>(bridge.processId()), SIGTERM);
    int last = -1;
    // Other frames may come before the logout, so up to 20 are read. An empty or unreadable frame
    // ends the loop early, and last then keeps the type of the frame before it, or -1 if there was
    // none.
    for (int i = 0; i < 20 && last != static_cast<int>(MsgTypes::LogoutMsg); ++i) {
        const std::string f = zari.NextFrame(2000);
        CBaseMsg b;
        if (f.empty() || !BaseMsgFromFrame(f, b)) break;
        last = b.MsgType;
    }
    EXPECT_TRUE(bridge.waitForFinished(10000));
    EXPECT_EQ(last, static_cast<int>(MsgTypes::LogoutMsg));
    // A process killed by the signal itself would be reported as CrashExit, so this tells a
    // handled SIGTERM from the default one.
    EXPECT_EQ(bridge.exitStatus(), QProcess::NormalExit);
}
