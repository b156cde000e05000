// The local listeners and the programs started from here: raw connections that do not hand back a
// pending one-time token first are closed before anything of theirs is dispatched; a valid token is
// spent by its first use; started programs get token and password in their environment only.
#include "FrontEnd/Zari/shell/LocalPeers.h"

#include "FrontEnd/Zari/comms/FrameHeader.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/PingMsg.h"
#include "platform/core/NamedMutex.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/TempWorkDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "tests/support/PumpUntil.h"

using namespace tvl::shell;

namespace {

using tvltest::PumpUntil;

QByteArray Encode(CBaseMsg& msg)
{
    std::string text;
    EXPECT_TRUE(msg.TvlEncode(text));
    if (!text.empty() && text[0] == ' ')
        EXPECT_TRUE(msg.TvlFinalEncode(text));
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray IdentifyWith(const std::string& token)
{
    CIdentifyMsg id;
    id.Pid = "DDE";
    id.ProcessType = 119;
    id.ThreadId = 77;
    id.QuoteId = token;
    return Encode(id);
}

struct CountingDispatch : IMsgDispatch {
    std::vector<int> cs, qcs;
    void ProcessCsMsg(CBaseMsg& msg, CDataSocket*) override { cs.push_back(msg.MsgType); }
    void ProcessQcsMsg(CBaseMsg& msg, CSocketThread*) override { qcs.push_back(msg.MsgType); }
};

struct PeersFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CSession session{global};
    CountingDispatch dispatch;
    std::unique_ptr<CMainFrame> frame;
    CLocalPeers& peers = global.Peers();

    void SetUp() override
    {
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        global.m_pSession = &session;
        global.m_pDispatch = &dispatch;
        global.m_strTraderId = "TR1";
        frame = std::make_unique<CMainFrame>(global);
    }
    void TearDown() override
    {
        frame.reset();
        global.CloseQuoteConnections();
    }
    // Connects to the listener of the kind, writes the bytes, and reports whether the peer closed
    // the connection (everything read before that goes to `got`).
    bool ClosedAfter(ListenerKind kind, const QByteArray& bytes, QByteArray* got = nullptr)
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(peers.ListenPort(kind)));
        if (!s.waitForConnected(2000))
            return false;
        s.write(bytes);
        s.flush();
        const bool closed = PumpUntil([&] {
            s.waitForReadyRead(5);
            if (got)
                *got += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        });
        return closed;
    }
};

} // namespace

TEST_F(PeersFixture, SatelliteWithoutAPendingTokenIsClosedAndNothingDispatched)
{
    ASSERT_TRUE(peers.StartListener(ListenerKind::Satellite));
    ASSERT_GT(peers.ListenPort(ListenerKind::Satellite), 0);
    // A token that was handed out and used up already.
    const std::string spent = peers.Tokens().Issue();
    ASSERT_TRUE(peers.Tokens().Redeem(spent));
    const std::string pending = peers.Tokens().Issue();
    std::string wrong = pending;
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    CPingMsg ping;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"no token", IdentifyWith("")},
        {"wrong token", IdentifyWith(wrong)},
        {"spent token", IdentifyWith(spent)},
        {"data first", Encode(ping) + IdentifyWith(pending)},
        {"a prefix of the token", IdentifyWith(pending.substr(0, 16))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray got;
        EXPECT_TRUE(ClosedAfter(ListenerKind::Satellite, c.bytes, &got));
        EXPECT_TRUE(got.isEmpty()); // not even the station's identify
        ASSERT_TRUE(PumpUntil([&] { return global.ClientSockets().empty(); }));
    }
    EXPECT_TRUE(dispatch.cs.empty());
    EXPECT_EQ(peers.Tokens().PendingCount(), 1u); // the wrong tries did not spend the real one
}

TEST_F(PeersFixture, ValidTokenIdentifiesOnceThenIsSpent)
{
    ASSERT_TRUE(peers.StartListener(ListenerKind::Satellite));
    const std::string token = peers.Tokens().Issue();
    ASSERT_EQ(token.size(), 32u);

    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(peers.ListenPort(ListenerKind::Satellite)));
    ASSERT_TRUE(s.waitForConnected(2000));
    ASSERT_TRUE(PumpUntil([&] { return global.ClientSockets().size() == 1; }));
    // Nothing is sent to an accepted peer before it has identified itself.
    EXPECT_NE(global.ClientSockets()[0]->State, SocketStates::Ok);
    s.write(IdentifyWith(token));
    QByteArray got;
    ASSERT_TRUE(PumpUntil([&] {
        s.waitForReadyRead(5);
        got += s.readAll();
        return tvl::comms::PeekFrame(got.constData(), static_cast<std::size_t>(got.size())).status ==
               tvl::comms::FrameStatus::Ready;
    }));
    EXPECT_EQ(tvl::comms::PeekFrame(got.constData(), static_cast<std::size_t>(got.size())).msgType,
              static_cast<int>(MsgTypes::IdentifyMsg));
    ASSERT_TRUE(PumpUntil([&] { return dispatch.cs.size() == 1; }));
    EXPECT_EQ(dispatch.cs[0], static_cast<int>(MsgTypes::IdentifyMsg));
    EXPECT_EQ(global.ClientSockets()[0]->State, SocketStates::Ok);

    // The same token a second time opens nothing.
    EXPECT_TRUE(ClosedAfter(ListenerKind::Satellite, IdentifyWith(token)));
    EXPECT_EQ(dispatch.cs.size(), 1u);
    s.close();
    ASSERT_TRUE(PumpUntil([&] { return global.ClientSockets().empty(); }));
}

TEST_F(PeersFixture, FeedBridgeIsGatedOnItsWorkerThread)
{
    int starts = 0;
    peers.m_Start = [&](const AppStart&) {
        ++starts;
        return tvl::StartedProcess{4242, {}};
    };
    ASSERT_TRUE(peers.StartListener(ListenerKind::ESignal));
    EXPECT_TRUE(ClosedAfter(ListenerKind::ESignal, IdentifyWith("00112233445566778899aabbccddeeff")));
    ASSERT_TRUE(PumpUntil([&] { return peers.ESignalSocket() == nullptr; }));
    EXPECT_TRUE(dispatch.qcs.empty());
    EXPECT_EQ(global.RecvQueue().Count(), 0u);
    EXPECT_EQ(starts, 0); // a stranger's connection does not restart the bridge

    const std::string token = peers.Tokens().Issue();
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(peers.ListenPort(ListenerKind::ESignal)));
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write(IdentifyWith(token));
    s.flush();
    ASSERT_TRUE(PumpUntil([&] { return !dispatch.qcs.empty(); }));
    EXPECT_EQ(dispatch.qcs[0], static_cast<int>(MsgTypes::IdentifyMsg));
    EXPECT_NE(peers.ESignalSocket(), nullptr);
    // The identified bridge goes away: it is started again.
    s.close();
    ASSERT_TRUE(PumpUntil([&] { return starts == 1; }));
}

TEST_F(PeersFixture, StartedProgramsGetTokenAndPasswordOnlyInTheirEnvironment)
{
    std::vector<AppStart> started;
    bool fail = false;
    peers.m_Start = [&](const AppStart& s) {
        started.push_back(s);
        return fail ? tvl::StartedProcess{-1, "refused"} : tvl::StartedProcess{4242, {}};
    };
    ASSERT_TRUE(peers.StartListener(ListenerKind::Satellite));
    peers.m_strESignalUser = "esuser";
    peers.m_strESignalPassword = "s3cret pw";
    peers.StartESignalFeed();
    peers.StartDde();
    ASSERT_EQ(started.size(), 2u);

    const AppStart& feed = started[0];
    EXPECT_EQ(feed.Program, "Corvath");
    std::string token, password;
    for (const auto& [name, value] : feed.Env) {
        if (name == kSatelliteTokenEnv)
            token = value;
        if (name == kSatellitePasswordEnv)
            password = value;
    }
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(password, "s3cret pw");
    const std::string port = "/ServerPort:" + std::to_string(peers.ListenPort(ListenerKind::ESignal));
    EXPECT_NE(std::find(feed.Args.begin(), feed.Args.end(), "/ServerIp:127.0.0.1"), feed.Args.end());
    EXPECT_NE(std::find(feed.Args.begin(), feed.Args.end(), port), feed.Args.end());
    for (const auto& a : feed.Args) {
        EXPECT_EQ(a.find("s3cret"), std::string::npos) << a;
        EXPECT_EQ(a.find(token), std::string::npos) << a;
    }
    const AppStart& dde = started[1];
    EXPECT_EQ(dde.Args[0], "/Pid:TR1");
    EXPECT_EQ(dde.Args[2], "/ServerPort:" + std::to_string(peers.ListenPort(ListenerKind::Satellite)));
    EXPECT_EQ(peers.Tokens().PendingCount(), 2u);

    // A program that does not start takes its token with it.
    fail = true;
    peers.StartDde();
    EXPECT_EQ(peers.Tokens().PendingCount(), 2u);
}

// The SunGard side follows the station's third and fourth permission words (bit 30 of Features3,
// the market bits of Features4); the bridge needs the SunGard server's address to be of any use.
TEST_F(PeersFixture, SungardBridgeFollowsTheStationsMarketWords)
{
    std::vector<AppStart> started;
    peers.m_Start = [&](const AppStart& s) {
        started.push_back(s);
        return tvl::StartedProcess{4243, {}};
    };
    peers.m_strSungardIp = "10.1.2.3";
    const struct {
        const char* name;
        int word; // index into the station's words: 2 is Features3, 3 is Features4
        std::uint32_t bits;
        bool starts;
    } cases[] = {
        {"Features3 bit 30", 2, 0x40000000u, true},
        {"Features4 bit 0 (.LN)", 3, 0x1u, true},
        {"Features4 bit 4", 3, 0x10u, true},
        {"Features4 bit 1 only", 3, 0x2u, false},
        {"Features5 all bits", 4, 0xFFFFFFFFu, false},
        {"Features3 without bit 30", 2, 0xBFFFFFFFu, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        peers.m_bNoSungard = false;
        global.m_StationCfg = CStationCfg{};
        global.m_StationCfg.Features[c.word] = c.bits;
        peers.StartSungardFeed();
        ASSERT_EQ(started.size(), c.starts ? 1u : 0u);
        EXPECT_EQ(peers.m_bNoSungard, !c.starts);
        if (c.starts) {
            EXPECT_EQ(started[0].Program, "Brindlow");
            // The bridge's identify carries the station it serves.
            ASSERT_FALSE(started[0].Args.empty());
            EXPECT_EQ(started[0].Args[0], "/Pid:" + global.m_strTraderId);
            EXPECT_GT(peers.ListenPort(ListenerKind::Sungard), 0);
        }
    }
    // Entitled, but no server address to give it: nothing is started.
    started.clear();
    peers.m_strSungardIp.clear();
    global.m_StationCfg.Features[3] = 0x1u;
    peers.StartSungardFeed();
    EXPECT_TRUE(started.empty());
}

// A running DDE program is told to end (general code 1) by a station configuration without the DDE
// right, and left alone by one with it; the spreadsheet quote add-on starts only when it does not run.
TEST_F(PeersFixture, StationWithoutTheDdeRightEndsTheRunningDdeProgram)
{
    ASSERT_TRUE(peers.StartListener(ListenerKind::Satellite));
    const std::string token = peers.Tokens().Issue();
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(peers.ListenPort(ListenerKind::Satellite)));
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write(IdentifyWith(token));
    ASSERT_TRUE(PumpUntil([&] { return dispatch.cs.size() == 1; }));
    global.ClientSockets()[0]->ProcessType = 119;
    QByteArray got;
    auto readFrames = [&] {
        PumpUntil([&] {
            s.waitForReadyRead(5);
            got += s.readAll();
            return false;
        }, 200);
    };
    readFrames();
    got.clear();

    tvl::NamedMutex dde("Tarvelle DDE Server");
    ASSERT_TRUE(dde.TryLock());
    global.m_StationCfg.Features[0] = 0x4u; // the DDE right
    peers.TellDdeServer();
    readFrames();
    EXPECT_TRUE(got.isEmpty());

    global.m_StationCfg.Features[0] = 0;
    peers.TellDdeServer();
    ASSERT_TRUE(PumpUntil([&] {
        s.waitForReadyRead(5);
        got += s.readAll();
        return tvl::comms::PeekFrame(got.constData(), static_cast<std::size_t>(got.size())).status ==
               tvl::comms::FrameStatus::Ready;
    }));
    EXPECT_EQ(tvl::comms::PeekFrame(got.constData(), static_cast<std::size_t>(got.size())).msgType,
              static_cast<int>(MsgTypes::GeneralMsg));
    CGeneralMsg endCode;
    endCode.Action = 1;
    EXPECT_EQ(got, Encode(endCode));

    std::vector<AppStart> started;
    peers.m_Start = [&](const AppStart& a) {
        started.push_back(a);
        return tvl::StartedProcess{4244, {}};
    };
    {
        tvl::NamedMutex sheet("Tarvelle Sheetcast");
        ASSERT_TRUE(sheet.TryLock());
        peers.StartQuoteServerApp();
        EXPECT_TRUE(started.empty());
    }
    peers.StartQuoteServerApp();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Program, "Sheetcast");
    EXPECT_TRUE(started[0].Args.empty());
    s.close();
    ASSERT_TRUE(PumpUntil([&] { return global.ClientSockets().empty(); }));
}

// Charts in this program and chart programs count together against a lite station's window limit
// (0: none); a station without the chart right starts none.
TEST_F(PeersFixture, ChartProgramStartsWithinTheChartRightAndTheWindowLimit)
{
    std::vector<AppStart> started;
    peers.m_Start = [&](const AppStart& a) {
        started.push_back(a);
        return tvl::StartedProcess{4245, {}};
    };
    peers.m_IsInstalled = [](const std::string& program) { return program == "Chart"; };
    ASSERT_TRUE(peers.StartListener(ListenerKind::Satellite));
    peers.StartChart(false, "BRK A");
    ASSERT_EQ(started.size(), 1u);
    const auto& args = started[0].Args;
    EXPECT_NE(std::find(args.begin(), args.end(), "/Sym:BRK-A"), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(),
                        "/ServerPort:" + std::to_string(peers.ListenPort(ListenerKind::Satellite))),
              args.end());

    auto chart = std::make_unique<CDataSocket>(frame.get());
    chart->ProcessType = 118;
    global.ClientSockets().push_back(std::move(chart));
    constexpr std::uint32_t kLite = 0x20u, kLiteChart = 1u << 26;
    struct Case {
        std::uint32_t features3;
        int limit;
        bool starts;
    } cases[] = {
        {kLite | kLiteChart, 1, false}, // one chart program open reaches the limit of one
        {kLite | kLiteChart, 2, true},
        {kLite | kLiteChart, 0, true},  // no limit
        {kLite, 0, false},              // no chart right
    };
    for (const Case& c : cases) {
        started.clear();
        global.m_StationCfg.Features[2] = c.features3;
        global.m_StationCfg.MaxWndPerType = c.limit;
        peers.StartChart(false, "IBM");
        EXPECT_EQ(started.size(), c.starts ? 1u : 0u) << "limit " << c.limit << " features3 " << c.features3;
    }
    global.ClientSockets().clear();
}

// A chart program started while linking joins the link group being formed, which the window that
// started the linking holds already: not a group of its own.
TEST_F(PeersFixture, ChartStartedWhileLinkingJoinsTheGroupBeingFormed)
{
    std::vector<AppStart> started;
    peers.m_Start = [&](const AppStart& a) {
        started.push_back(a);
        return tvl::StartedProcess{4246, {}};
    };
    peers.m_IsInstalled = [](const std::string& program) { return program == "Chart"; };
    ASSERT_TRUE(peers.StartListener(ListenerKind::Satellite));
    CBaseFrame linking;
    global.m_FrameList.push_back(&linking);
    global.Frames().StartLinking("IBM", "");
    const int group = global.Frames().m_nLinkingGroup;
    ASSERT_GT(group, 0);
    linking.SetLinkGroup(group);
    peers.StartChart(true, "IBM");
    global.Frames().StopLinking();
    global.m_FrameList.clear();
    ASSERT_EQ(started.size(), 1u);
    const auto& args = started[0].Args;
    EXPECT_NE(std::find(args.begin(), args.end(), "/Group:" + std::to_string(group)), args.end())
        << "the chart did not join group " << group;
}

TEST(ChartCommandLine, SymbolBlanksBecomeDashesAndOptionsFollowInOrder)
{
    ChartArgs a;
    a.TraderId = "TR1";
    a.Port = 4000;
    a.AppId = 3;
    a.Symbol = "BRK A";
    a.Language = "ENG";
    a.ManagerLabel = "Boss";
    a.LinkGroup = 2;
    a.Demo = true;
    const AppStart s = ChartStart(a);
    const std::vector<std::string> want = {"/Pid:TR1",  "/OriginPid:TR1", "/ServerIp:127.0.0.1", "/ServerPort:4000",
                                           "/AppID:3",  "/Sym:BRK-A",     "/Lang:ENG",           "/Code:",
                                           "/MGR",      "/Label:Boss",    "/Group:2",            "/Demo"};
    EXPECT_EQ(s.Args, want);
}

TEST(SatelliteTokens, ConstantTimeCompareAndOneUse)
{
    EXPECT_TRUE(ConstantTimeEquals("abc", "abc"));
    EXPECT_FALSE(ConstantTimeEquals("abc", "abd"));
    EXPECT_FALSE(ConstantTimeEquals("abc", "ab"));
    CSatelliteTokens tokens;
    const std::string a = tokens.Issue(), b = tokens.Issue();
    EXPECT_NE(a, b);
    EXPECT_FALSE(tokens.Redeem(""));
    EXPECT_TRUE(tokens.Redeem(b));
    EXPECT_FALSE(tokens.Redeem(b));
    EXPECT_TRUE(tokens.Redeem(a));
    EXPECT_EQ(tokens.PendingCount(), 0u);
}

