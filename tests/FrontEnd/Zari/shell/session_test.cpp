// The login road against a quote server served by the test on 127.0.0.1: server-parameters mode
// connects every command-line quote server and identifies on it; a cancelled login exits; without
// a director list the login does not start; closed notifications of unknown connections do nothing.
#include "FrontEnd/Zari/shell/Session.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/comms/FrameHeader.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "msg/control/LoginMsg.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/Timers.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "tests/support/PumpUntil.h"

using namespace tvl::shell;

namespace {

using tvltest::PumpUntil;

struct SessionFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDYES};
    CGlobal global;
    CSession session{global};
    std::unique_ptr<CMainFrame> frame;
    int asked = 0;

    void SetUp() override
    {
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        global.m_strAppTitle = LoadResString(3248);
        global.m_pSession = &session;
        global.CreateHostedParts();  // the settings store, which keeps the director list
        session.m_AskCredentials = [this](std::string& id, std::string& pw, bool&) {
            ++asked;
            return false;
        };
    }
    void TearDown() override
    {
        frame.reset();
        global.CloseQuoteConnections();
    }
    void Parse(std::vector<const char*> args)
    {
        args.insert(args.begin(), "Zari");
        ParseCommandLine(global.m_CmdInfo, static_cast<int>(args.size()), args.data());
        frame = std::make_unique<CMainFrame>(global);
    }
};

} // namespace

TEST_F(SessionFixture, ServerParametersConnectTheQuoteServersAndIdentify)
{
    QTcpServer qcs;
    ASSERT_TRUE(qcs.listen(QHostAddress::LocalHost, 0));
    const std::string qcsArg = "/Qcs:127.0.0.1:" + std::to_string(qcs.serverPort());
    Parse({"/ServerParams", "/Pid:tr1", "/Password:pw", qcsArg.c_str(), "/QuoteServerIP:127.0.0.1"});
    ASSERT_TRUE(session.StartLogin());
    EXPECT_EQ(asked, 0); // trader id and password came with the command line
    EXPECT_EQ(frame->m_strPassword, "pw");
    ASSERT_EQ(session.m_QuoteEntries.size(), 1u); // the lone address has no port
    EXPECT_TRUE(HasTimer(frame.get(), kTimerQuotes));
    EXPECT_TRUE(global.m_bWaitingForQuoteServers);
    ASSERT_EQ(global.QuoteSockets().size(), 1u);

    ASSERT_TRUE(PumpUntil([&] { return qcs.hasPendingConnections(); }));
    QTcpSocket* peer = qcs.nextPendingConnection();
    ASSERT_TRUE(PumpUntil([&] { return session.m_QuoteEntries[0].Connected; }));
    QByteArray got;
    ASSERT_TRUE(PumpUntil([&] {
        peer->waitForReadyRead(10);
        got += peer->readAll();
        return got.contains("TR1");
    }));
    EXPECT_FALSE(got.contains("pw")); // the identify carries no password
    EXPECT_TRUE(session.AllQuoteServersConnected());

    // Timer 2 ends the wait for the quote servers.
    frame->OnTimer(kTimerQuotes);
    EXPECT_FALSE(global.m_bWaitingForQuoteServers);
    EXPECT_TRUE(global.m_bQuoteServersUp);

    // The server goes away: the connection is closed and its entry is no longer connected.
    peer->close();
    ASSERT_TRUE(PumpUntil([&] { return global.QuoteSockets().empty(); }));
    EXPECT_FALSE(session.m_QuoteEntries[0].Connected);
    EXPECT_FALSE(session.AllQuoteServersConnected());
}

TEST_F(SessionFixture, CancelledLoginExits)
{
    Parse({"/ServerParams"});
    frame->show();
    EXPECT_TRUE(session.StartLogin());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(global.QuoteSockets().empty());
    ASSERT_TRUE(PumpUntil([&] { return !frame->isVisible(); }));
    EXPECT_EQ(answers.Count(), 0u); // no exit confirmation after an abandoned login
}

TEST_F(SessionFixture, NoDirectorListNoLoginAndUnknownConnectionsAreIgnored)
{
    Parse({});
    frame->show();
    EXPECT_FALSE(session.StartLogin());
    EXPECT_EQ(asked, 0);
    // Without the file the trader is told which file is missing, and the program closes.
    EXPECT_EQ(answers.Count(), 1u);
    EXPECT_NE(answers.LastText().find("$TvlKvdr.dat"), std::string::npos) << answers.LastText();
    EXPECT_TRUE(PumpUntil([&] { return !frame->isVisible(); }));
    int dummy = 0;
    session.OnSocketClosed(&dummy);
    session.OnConnected(&dummy, 0);
    session.CloseQuoteSocket(nullptr);
    EXPECT_EQ(frame->m_nSessionState, 0);
}

TEST_F(SessionFixture, OrderServerConnectionSendsTheLoginAndTheWatchdogStartsOver)
{
    // A port below the encrypted band, so the connection stays plain.
    QTcpServer cs;
    for (quint16 port = 15000; port < 15500 && !cs.isListening(); ++port)
        cs.listen(QHostAddress::LocalHost, port);
    ASSERT_TRUE(cs.isListening());
    const std::string csArg = "/Cs:127.0.0.1:" + std::to_string(cs.serverPort());
    Parse({"/ServerParams", "/Pid:tr2", "/Password:pw2", csArg.c_str()});
    ASSERT_TRUE(session.StartLogin());
    // The order server waits for the quote servers; the end of that wait (timer 2) connects it.
    EXPECT_EQ(global.GetOrderSocket(), nullptr);
    frame->OnTimer(kTimerQuotes);
    ASSERT_NE(global.GetOrderSocket(), nullptr);
    EXPECT_TRUE(HasTimer(frame.get(), kTimerLogin));
    ASSERT_TRUE(PumpUntil([&] { return cs.hasPendingConnections(); }));
    QTcpSocket* peer = cs.nextPendingConnection();
    QByteArray got;
    ASSERT_TRUE(PumpUntil([&] {
        peer->waitForReadyRead(10);
        got += peer->readAll();
        const auto h = tvl::comms::PeekFrame(got.constData(), static_cast<std::size_t>(got.size()));
        return h.status == tvl::comms::FrameStatus::Ready;
    }));
    EXPECT_EQ(tvl::comms::PeekFrame(got.constData(), static_cast<std::size_t>(got.size())).msgType, 2); // login
    EXPECT_EQ(global.GetOrderSocket()->State, SocketStates::Connected);

    // Not logged in when the watchdog ticks: log out, drop the connection and start over.
    frame->OnTimer(kTimerLogin);
    EXPECT_EQ(global.GetOrderSocket(), nullptr);
    EXPECT_EQ(frame->m_nSessionState, 0);
    const int first = tvl::comms::PeekFrame(got.constData(), static_cast<std::size_t>(got.size())).frameLen;
    ASSERT_TRUE(PumpUntil([&] {
        peer->waitForReadyRead(10);
        got += peer->readAll();
        const auto h = tvl::comms::PeekFrame(got.constData() + first, static_cast<std::size_t>(got.size() - first));
        return h.status == tvl::comms::FrameStatus::Ready;
    }));
    EXPECT_EQ(tvl::comms::PeekFrame(got.constData() + first, static_cast<std::size_t>(got.size() - first)).msgType,
              4); // logout
}

TEST_F(SessionFixture, RefusedDirectorIsFollowedByTheNextOneInTheEncryptedBand)
{
    // The plain port of the second director is 50 below where it listens: director mode raises it.
    QTcpServer director;
    for (quint16 port = 15100; port < 15600 && !director.isListening(); ++port)
        director.listen(QHostAddress::LocalHost, port);
    ASSERT_TRUE(director.isListening());
    {
        QFile list("$TvlKvdr.dat");
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("127.0.0.1,1\n");
        list.write(("127.0.0.1," + std::to_string(director.serverPort() - 50) + "\n").c_str());
    }
    Parse({"/Pid:tr3", "/Password:pw3"});
    global.m_strTraderId = "TR3";
    ASSERT_TRUE(session.StartLogin());
    EXPECT_TRUE(session.m_bDirectorMode);
    ASSERT_TRUE(PumpUntil([&] { return director.hasPendingConnections(); }));
    QTcpSocket* peer = director.nextPendingConnection();
    QByteArray got;
    ASSERT_TRUE(PumpUntil([&] {
        peer->waitForReadyRead(10);
        got += peer->readAll();
        return tvl::comms::PeekFrame(got.constData(), static_cast<std::size_t>(got.size())).status ==
               tvl::comms::FrameStatus::Ready;
    }));
    EXPECT_EQ(tvl::comms::PeekFrame(got.constData(), static_cast<std::size_t>(got.size())).msgType, 2);
    // The store's cursor: at most both entries were tried, from a random start.
    ASSERT_NE(global.GlobalSettings(), nullptr);
    EXPECT_LE(global.GlobalSettings()->m_nDirectorTries, 2);
    EXPECT_EQ(global.GlobalSettings()->m_nDirectorPort, director.serverPort() - 50u);
}

TEST_F(SessionFixture, ClosedQuoteConnectionLeavesNothingQueuedForIt)
{
    Parse({"/ServerParams"});
    auto& quotes = global.QuoteSockets();
    quotes.push_back(std::make_unique<CSocketThread>(frame.get(), global.RecvQueue()));
    quotes.push_back(std::make_unique<CSocketThread>(frame.get(), global.RecvQueue()));
    CSocketThread* gone = quotes[0].get();
    CSocketThread* stays = quotes[1].get();
    global.AddSymbolServer("IBM", gone);
    global.AddSymbolServer("IBM", stays);
    global.AddSymbolServer("MSFT", gone);
    global.QueueMsg(CMsgPair{std::make_unique<CBaseMsg>(), gone});
    global.QueueMsg(CMsgPair{std::make_unique<CBaseMsg>(), stays});
    global.QueueMsg(CMsgPair{std::make_unique<CBaseMsg>(), gone});

    session.CloseQuoteSocket(gone);
    ASSERT_EQ(global.RecvQueue().Count(), 1u);
    EXPECT_EQ(global.RecvQueue().TakeHead()->Socket, stays);
    // The symbols it served forget it; a symbol served by nobody else is gone.
    ASSERT_NE(global.SymbolServers("IBM"), nullptr);
    EXPECT_EQ(*global.SymbolServers("IBM"), std::vector<CSocketThread*>{stays});
    EXPECT_EQ(global.SymbolServers("MSFT"), nullptr);
    EXPECT_EQ(quotes.size(), 1u);
}

TEST_F(SessionFixture, ListedOrderServerIsRaisedIntoTheEncryptedBandByTheStationsFeatures4)
{
    // The server list names the plain port; bit 1 of the station's Features4 (set from the same
    // login reply) moves the order server 50 up, where it listens encrypted.
    QTcpServer cs;
    for (quint16 port = 15700; port < 16200 && !cs.isListening(); ++port)
        cs.listen(QHostAddress::LocalHost, port);
    ASSERT_TRUE(cs.isListening());
    Parse({"/Pid:tr4", "/Password:pw4"});
    CLoginServerItem listed;
    listed.ServerType = "CS";
    listed.Ip = "127.0.0.1";
    listed.Port = cs.serverPort() - 50;
    listed.PingTime = 1;
    global.m_LoginServers = {listed};
    global.m_StationCfg.Features[3] = 0x2;
    session.m_bDirectorMode = false;
    session.ConnectDataSocket(true);
    ASSERT_NE(global.GetOrderSocket(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return cs.hasPendingConnections(); }));
}

// The cache's disconnect clean-up (its swipe orders go) runs with the window reset only, and asks
// nothing even where cancels are to be confirmed.
TEST_F(SessionFixture, DisconnectWithWindowResetDropsTheSwipeOrdersUnasked)
{
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    global.AttachCache(&cache);
    Parse({"/ServerParams"});
    cache.m_mapSwipeOrders.Set("T1", std::make_unique<CSwipeOrder>());

    session.Disconnect(7, -1, false, std::string());
    EXPECT_EQ(cache.m_mapSwipeOrders.size(), 1u);

    session.Disconnect(11, -1, true, std::string());
    EXPECT_EQ(cache.m_mapSwipeOrders.size(), 0u);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(frame->m_nSessionState, 0);
    global.AttachCache(nullptr);
}

// Building the quote side reads the day's alert-trigger log first, so that the log written later
// keeps the lines of the earlier session.
TEST_F(SessionFixture, QuoteSideReadsTheDaysTriggerLogFirst)
{
    tvltest::FakeCacheHost host;
    host.today = "20261221";
    CBaseCache cache{host};
    global.AttachCache(&cache);
    dir.write("$TvlTrigger.dat", tvl::cache::EncodeTextLines({"1,20261221093000,alert one"}));
    Parse({"/ServerParams"});
    EXPECT_TRUE(session.ConnectQuoteServers());
    EXPECT_EQ(cache.m_lstTriggers, std::vector<std::string>{"1,20261221093000,alert one"});
    global.AttachCache(nullptr);
}
