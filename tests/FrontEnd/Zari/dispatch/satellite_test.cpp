// The dispatcher in the program's own objects on 127.0.0.1: what a satellite may ask is answered on
// its connection, what only servers may send is dropped and logged; a quote server's redirection
// moves its entry to the new address, where the reconnect finds it again; the probe never blocks; a
// satellite's news registration and depth-list request reach only the quote server that carries them.
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "FrontEnd/Zari/shell/DispatchHost.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/shell/SocketData.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/WindowIds.h"
#include "platform/ui/RejectWarning.h"
#include "msg/control/ConnectInfoMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationMaintMsgs.h"
#include "FrontEnd/Zari/comms/FrameHeader.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/TempWorkDir.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLockFile>
#include <QTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "tests/support/PumpUntil.h"

namespace {

using tvltest::PumpUntil;

template <class T>
QByteArray Frame(T& msg)
{
    std::string text;
    EXPECT_TRUE(msg.TvlEncode(text));
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The day log is UTF-16LE; its ASCII lines are enough here.
std::string LogText(const tvltest::TempWorkDir& dir)
{
    const std::string raw = dir.read("$TvlLog.txt");
    std::string text;
    for (std::size_t i = 2; i + 1 < raw.size(); i += 2)
        text += raw[i + 1] == 0 ? raw[i] : '?';
    return text;
}

// A window that notes what it hears.
class HearingFrame : public CBaseFrame {
public:
    void OnSubscribedData(CBaseMsg* msg, void*) override { heard.push_back("data " + std::to_string(msg->MsgType)); }
    void OnOrderListReply(void* cls) override { heard.push_back(std::string("orders ") + *static_cast<char*>(cls)); }
    void OnTradeListReply(void* cls) override { heard.push_back(std::string("trades ") + *static_cast<char*>(cls)); }
    std::vector<std::string> heard;
};

} // namespace

// The host's services for windows: relays, complete lists, a window brought forward by its id, sounds.
TEST(DispatchHostServices, WindowsHearRelaysAndListsAndSoundsPlayTheirFile)
{
    tvltest::TempWorkDir dir;
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CGlobal global;
    CSession session(global);
    global.m_pSession = &session;
    auto frame = std::make_unique<CMainFrame>(global);
    CDispatchHost host(global, session);
    HearingFrame window, other;
    global.m_FrameList.push_back(&window);
    global.m_FrameList.push_back(&other);

    CGeneralMsg relay;
    relay.Action = 18;
    host.RelayToClientsAndWindows(relay, &other); // every window but the one excepted
    host.BroadcastListComplete(true, 'F');
    host.BroadcastListComplete(false, 'E');
    EXPECT_EQ(window.heard, (std::vector<std::string>{"data 32", "orders F", "trades E"}));
    EXPECT_EQ(other.heard, (std::vector<std::string>{"orders F", "trades E"}));

    // A window id brings that window forward; an unknown one the main window.
    window.show();
    other.show();
    const std::uint32_t id = tvl::frames::WindowIds().Acquire(&window);
    tvl::dispatch::CallArgs args;
    args.Number1 = static_cast<int>(id);
    other.activateWindow();
    host.Frames(tvl::dispatch::FrameOp::ActivateWindow, args, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == &window; }, 2000));
    tvl::frames::WindowIds().Release(id);

    std::vector<RejectWarningCue> cues;
    RejectWarningHook before = SetRejectWarningHook([&cues](const RejectWarningCue& c) { cues.push_back(c); });
    host.PlaySound("fill.wav");
    SetRejectWarningHook(before);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].File, "fill.wav");
    EXPECT_FALSE(cues[0].Beep);
    global.m_FrameList.clear();

    // A refused password change opens the change-password dialog again.
    std::string opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&opened] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = dlg->metaObject()->className();
            dlg->reject();
        }
    });
    poll.start(20);
    host.RunChangePassword();
    poll.stop();
    EXPECT_EQ(opened, "CEditPasswordDlg");

    // Another copy holds the working folder's instance lock: without the permission this copy
    // ends without asking; with it, or once the other copy is gone, it keeps running.
    global.OpenLogFile();
    const std::string exitLine = "Another copy of the program is running: exit";
    auto exits = [&] {
        const std::string log = LogText(dir);
        int n = 0;
        for (std::size_t at = log.find(exitLine); at != std::string::npos; at = log.find(exitLine, at + 1))
            ++n;
        return n;
    };
    auto otherCopy = std::make_unique<QLockFile>(QDir::current().absoluteFilePath("$TvlInstance.lock"));
    ASSERT_TRUE(otherCopy->tryLock(0));
    frame->m_bNormalExit = true;
    host.CheckMultipleInstances(true);
    EXPECT_EQ(exits(), 0);
    EXPECT_TRUE(frame->m_bNormalExit);
    host.CheckMultipleInstances(false);
    EXPECT_EQ(exits(), 1);
    EXPECT_FALSE(frame->m_bNormalExit);
    otherCopy.reset();
    host.CheckMultipleInstances(false);
    host.CheckMultipleInstances(false); // its own lock does not count
    EXPECT_EQ(exits(), 1);
}

TEST(SatelliteLink, OnlyTheSatellitesOwnTypesAreDispatched)
{
    tvltest::TempWorkDir dir;
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CGlobal global;
    CSession session(global);
    global.m_pSession = &session;
    const char* argv[] = {"Zari", "/ServerParams"};
    ParseCommandLine(global.m_CmdInfo, 2, argv);
    auto frame = std::make_unique<CMainFrame>(global);
    CDispatchHost host(global, session);
    tvl::dispatch::CMsgHandler handler(host);
    host.SetHandler(&handler);
    global.m_pDispatch = &handler;
    global.OpenLogFile();

    QTcpServer satellite;
    ASSERT_TRUE(satellite.listen(QHostAddress::LocalHost, 0));
    auto connection = std::make_unique<CDataSocket>(frame.get());
    ASSERT_TRUE(connection->Create());
    ASSERT_TRUE(connection->SyncConnect("127.0.0.1", satellite.serverPort()));
    connection->UserData = std::make_unique<CSocketData>(); // as the satellite listener gives it
    CDataSocket* link = connection.get();
    global.AddClientSocket(std::move(connection));
    ASSERT_TRUE(PumpUntil([&] { return satellite.hasPendingConnections(); }));
    QTcpSocket* peer = satellite.nextPendingConnection();

    CIdentifyMsg identify;
    identify.Pid = "SAT1";
    identify.ProcessType = 9;
    identify.ThreadId = 4242;
    CStationConfigMsg config; // only the order server may configure the station
    config.Features = 0x7;
    CGeneralMsg exitCode; // only the order server may end the program
    exitCode.Action = 1;
    CGeneralMsg echo; // a server notice
    echo.Action = 90004;
    echo.Value = "x";
    CGeneralMsg groups;
    groups.Action = 23;
    // The windows are being linked: the satellite joins in once identified.
    global.Frames().StartLinking("IBM", "MSFT");
    const std::string group = std::to_string(global.Frames().m_nLinkingGroup);
    peer->write(Frame(identify) + Frame(config) + Frame(exitCode) + Frame(echo) + Frame(groups));
    peer->flush();

    QByteArray got;
    ASSERT_TRUE(PumpUntil([&] {
        peer->waitForReadyRead(10);
        got += peer->readAll();
        return got.contains("146=23~");
    }));
    EXPECT_EQ(link->Pid, "SAT1");
    EXPECT_EQ(link->ThreadId, 4242);
    EXPECT_EQ(link->State, SocketStates::Ok);
    EXPECT_TRUE(got.contains("146=26~147=1~")) << got.constData();
    EXPECT_TRUE(got.contains(("146=19~147=" + group + ",IBM, MSFT~").c_str())) << got.constData();
    EXPECT_TRUE(got.contains(("146=22~147=" + group + "~").c_str())) << got.constData();
    EXPECT_FALSE(got.contains("146=90005~")) << "a satellite's server notice is not answered";
    EXPECT_EQ(global.m_StationCfg.Features[0], 0u);
    const std::string log = LogText(dir);
    EXPECT_NE(log.find("Message type 60 from a satellite dropped(127.0.0.1:"), std::string::npos) << log;
    EXPECT_NE(log.find("GeneralMsg 1 refused(127.0.0.1:"), std::string::npos) << log;
    EXPECT_NE(log.find("GeneralMsg 90004 refused from a satellite"), std::string::npos) << log;

    // The satellite joins group 7 and takes part in tab-stop cycling: its record keeps both, and the
    // main window's table marks the group taken by a satellite.
    CGeneralMsg join;
    join.Action = 22;
    join.Value = "7";
    CGeneralMsg tabStop;
    tabStop.Action = 74;
    tabStop.Value = "1";
    peer->write(Frame(join) + Frame(tabStop));
    peer->flush();
    ASSERT_TRUE(PumpUntil([&] { return SocketDataOf(*link)->TabStop; }));
    EXPECT_EQ(SocketDataOf(*link)->LinkGroup, 7);
    ASSERT_TRUE(frame->m_ReservedLinkGroups.count(7));
    EXPECT_EQ(frame->m_ReservedLinkGroups[7], 0);
    tabStop.Value = "0";
    peer->write(Frame(tabStop));
    peer->flush();
    ASSERT_TRUE(PumpUntil([&] { return !SocketDataOf(*link)->TabStop; }));

    global.m_pDispatch = nullptr;
    frame.reset();
}

TEST(StationUpdate, OnlyTheTradersOwnStationChangesItsPermissions)
{
    tvltest::TempWorkDir dir;
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CGlobal global;
    CSession session(global);
    global.m_pSession = &session;
    auto frame = std::make_unique<CMainFrame>(global);
    CDispatchHost host(global, session);
    global.m_strTraderId = "TRADER1";
    global.SetOrderSocket(std::make_unique<CDataSocket>(frame.get()));
    void* orderLink = global.GetOrderSocket();

    CStationMaintRqstMsg other;
    other.MsgType = static_cast<int>(MsgTypes::StationUpdateMsg);
    other.Station = "TRADER2";
    other.AllowAcctMaint = true;
    other.Features = 0x77;
    host.OnMsgReceived(other, orderLink);
    EXPECT_FALSE(global.m_bAllowAcctMaint) << "another station's change is not ours";
    EXPECT_EQ(global.m_StationCfg.Features[0], 0u);

    CStationMaintRqstMsg own;
    own.MsgType = static_cast<int>(MsgTypes::StationUpdateMsg);
    own.Station = "TRADER1";
    own.AllowAcctMaint = true;
    own.Features = 0x77;
    host.OnMsgReceived(own, orderLink);
    EXPECT_TRUE(global.m_bAllowAcctMaint);
    EXPECT_EQ(global.m_StationCfg.Features[0], 0x77u);

    // A satellite cannot change the station.
    own.AllowAcctMaint = false;
    own.Features = 0x1;
    CDataSocket satellite(frame.get());
    host.OnMsgReceived(own, &satellite);
    EXPECT_TRUE(global.m_bAllowAcctMaint);
    EXPECT_EQ(global.m_StationCfg.Features[0], 0x77u);
    frame.reset();
}

TEST(ServerProbe, AnswersOnTheUiThreadOnceWithoutHoldingIt)
{
    tvltest::TempWorkDir dir;
    CGlobal global;
    CSession session(global);
    CDispatchHost host(global, session);
    int calls = 0;
    std::vector<int> times;
    host.ProbeAddresses({"127.0.0.1", "not-an-address"}, 300, [&](std::vector<int> t) {
        ++calls;
        times = std::move(t);
    });
    EXPECT_EQ(calls, 0) << "the caller does not wait for the answers";
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }, 5000));
    ASSERT_EQ(times.size(), 2u);
    EXPECT_GE(times[0], -1);
    EXPECT_EQ(times[1], -1);
    // Whichever came first, the answers or the time limit, the other delivers nothing more.
    QElapsedTimer t;
    t.start();
    PumpUntil([&] { return t.elapsed() > 500; }, 1000);
    EXPECT_EQ(calls, 1);
}

TEST(QuoteRedirect, TheEntryMovesToTheNewAddressAndIsFoundAgain)
{
    tvltest::TempWorkDir dir;
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CGlobal global;
    CSession session(global);
    global.m_pSession = &session;
    const char* argv[] = {"Zari", "/ServerParams"};
    ParseCommandLine(global.m_CmdInfo, 2, argv);
    auto frame = std::make_unique<CMainFrame>(global);
    CDispatchHost host(global, session);
    tvl::dispatch::CMsgHandler handler(host);
    host.SetHandler(&handler);
    global.m_pDispatch = &handler;

    QTcpServer first, second;
    ASSERT_TRUE(first.listen(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(second.listen(QHostAddress::LocalHost, 0));
    tvl::shell::QuoteServerEntry entry;
    entry.Host = "127.0.0.1";
    entry.Port = first.serverPort();
    session.m_QuoteEntries.push_back(entry);
    ASSERT_TRUE(session.ConnectQuoteSocket(session.m_QuoteEntries[0], entry.Port, nullptr));
    ASSERT_TRUE(PumpUntil([&] { return session.m_QuoteEntries[0].Connected; }));
    ASSERT_EQ(global.QuoteSockets().size(), 1u);
    CSocketThread* old = global.QuoteSockets()[0].get();

    CConnectInfoMsg redirect;
    redirect.QcsIp = "127.0.0.1";
    redirect.QcsPort = second.serverPort();
    std::string text;
    ASSERT_TRUE(redirect.TvlEncode(text));
    CBaseMsg received;
    ASSERT_TRUE(BaseMsgFromFrame(text, received));
    handler.ProcessQcsMsg(received, old);

    EXPECT_EQ(session.m_QuoteEntries[0].AltHost, "127.0.0.1");
    EXPECT_EQ(session.m_QuoteEntries[0].AltPort, second.serverPort());
    ASSERT_EQ(global.QuoteSockets().size(), 1u);
    EXPECT_NE(global.QuoteSockets()[0].get(), old) << "the old connection was replaced";
    EXPECT_EQ(global.QuoteSockets()[0]->m_Port, second.serverPort());
    // The new connection's notice finds the entry by its alternate address.
    ASSERT_TRUE(PumpUntil([&] { return second.hasPendingConnections(); }));
    ASSERT_TRUE(PumpUntil([&] { return session.m_QuoteEntries[0].Connected; }));

    global.m_pDispatch = nullptr;
    global.CloseQuoteConnections();
    frame.reset();
}

namespace {

// What one side of a plain connection has received, frame by frame.
struct Heard {
    explicit Heard(QTcpSocket* s) : peer(s) {}
    QTcpSocket* peer;
    QByteArray bytes;
    std::vector<std::string> frames;

    void Read()
    {
        if (peer->bytesAvailable() > 0 || peer->waitForReadyRead(5))
            bytes += peer->readAll();
        for (;;) {
            const auto h = tvl::comms::PeekFrame(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            if (h.status != tvl::comms::FrameStatus::Ready)
                return;
            frames.emplace_back(bytes.constData(), static_cast<std::size_t>(h.frameLen));
            bytes.remove(0, h.frameLen);
        }
    }
    static int TypeOf(const std::string& frame) { return tvl::comms::PeekFrame(frame.data(), frame.size()).msgType; }
    // Decodes the frame into its class and hands it to `use`.
    template <class M, class Use>
    static void Decode(const std::string& frame, Use use)
    {
        CBaseMsg base;
        ASSERT_TRUE(BaseMsgFromFrame(frame, base));
        M m(&base);
        ASSERT_TRUE(m.TvlDecode(nullptr)) << frame;
        use(m);
    }
    int Count(MsgTypes type) const
    {
        return static_cast<int>(
            std::count_if(frames.begin(), frames.end(), [type](const std::string& f) { return TypeOf(f) == static_cast<int>(type); }));
    }
    // The registrations heard, as "+object,object:types" (or "-" when unsubscribing).
    std::vector<std::string> Registrations() const
    {
        std::vector<std::string> out;
        for (const auto& f : frames)
            if (TypeOf(f) == static_cast<int>(MsgTypes::RegisterMsg))
                Decode<CRegisterMsg>(f, [&out](CRegisterMsg& r) {
                    std::string text = r.Registering ? "+" : "-";
                    for (const auto& o : r.RegisterObjects)
                        text += o + ",";
                    text.back() = ':';
                    for (MsgTypes t : r.RegisterMsgTypes)
                        text += std::to_string(static_cast<int>(t)) + " ";
                    out.push_back(text);
                });
        return out;
    }
    std::string Last(MsgTypes type) const
    {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (TypeOf(*it) == static_cast<int>(type))
                return *it;
        return {};
    }
};

void Coverage(CRegisterMsg& reg, std::initializer_list<const char*> objects)
{
    for (const char* o : objects)
        reg.AddObject(o, false);
    reg.AddMsgType(MsgTypes::QuoteMsg);
}

} // namespace

// Two quote servers each tell which objects they carry; a satellite's requests then go by object:
// news to the one that carries news, a depth-list request to the one that carries its object with
// the satellite's identity kept (so that the reply is routed back to it), an option's chart to the
// one that carries the options charts, alerts to both, and an object nobody carries to nobody.
TEST(QuoteRoutes, ASatellitesRequestsGoOnlyToTheQuoteServerThatCarriesTheirObject)
{
    tvltest::TempWorkDir dir;
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CGlobal global;
    CSession session(global);
    global.m_pSession = &session;
    const char* argv[] = {"Zari", "/ServerParams"};
    ParseCommandLine(global.m_CmdInfo, 2, argv);
    auto frame = std::make_unique<CMainFrame>(global);
    CDispatchHost host(global, session);
    tvl::dispatch::CMsgHandler handler(host);
    host.SetHandler(&handler);
    global.m_pDispatch = &handler;

    QTcpServer newsServer, depthServer;
    ASSERT_TRUE(newsServer.listen(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(depthServer.listen(QHostAddress::LocalHost, 0));
    for (QTcpServer* s : {&newsServer, &depthServer}) {
        tvl::shell::QuoteServerEntry entry;
        entry.Host = "127.0.0.1";
        entry.Port = s->serverPort();
        session.m_QuoteEntries.push_back(entry);
    }
    for (auto& entry : session.m_QuoteEntries)
        ASSERT_TRUE(session.ConnectQuoteSocket(entry, entry.Port, nullptr));
    ASSERT_TRUE(PumpUntil([&] { return newsServer.hasPendingConnections() && depthServer.hasPendingConnections(); }));
    ASSERT_TRUE(PumpUntil([&] { return session.m_QuoteEntries[0].Connected && session.m_QuoteEntries[1].Connected; }));
    Heard news(newsServer.nextPendingConnection()), depth(depthServer.nextPendingConnection());
    ASSERT_EQ(global.QuoteSockets().size(), 2u);
    CSocketThread* newsLink = nullptr;
    CSocketThread* depthLink = nullptr;
    for (const auto& q : global.QuoteSockets())
        (q->m_Port == newsServer.serverPort() ? newsLink : depthLink) = q.get();
    ASSERT_TRUE(newsLink && depthLink);

    auto received = [](auto& msg) {
        std::string text;
        EXPECT_TRUE(msg.TvlEncode(text));
        auto m = std::make_unique<CBaseMsg>();
        EXPECT_TRUE(BaseMsgFromFrame(text, *m));
        return m;
    };
    CRegisterMsg newsCoverage, depthCoverage;
    Coverage(newsCoverage, {"-NEWS-", "-ALERT-", "-QUOTES-", "-CHARTS-"});
    Coverage(depthCoverage, {"-ALERT-", "-MDX.LN-", "-CHARTS.OPT-"});
    handler.ProcessQcsMsg(*received(newsCoverage), newsLink);
    handler.ProcessQcsMsg(*received(depthCoverage), depthLink);

    // The satellite, identified as thread 4242.
    QTcpServer satelliteEnd;
    ASSERT_TRUE(satelliteEnd.listen(QHostAddress::LocalHost, 0));
    auto connection = std::make_unique<CDataSocket>(frame.get());
    ASSERT_TRUE(connection->Create());
    ASSERT_TRUE(connection->SyncConnect("127.0.0.1", satelliteEnd.serverPort()));
    connection->UserData = std::make_unique<CSocketData>();
    CDataSocket* link = connection.get();
    global.AddClientSocket(std::move(connection));
    CIdentifyMsg identify;
    identify.Pid = "SAT1";
    identify.ProcessType = 9;
    identify.ThreadId = 4242;
    handler.ProcessCsMsg(*received(identify), link);
    ASSERT_EQ(link->ThreadId, 4242);

    CRegisterMsg watch;
    watch.AddObject("-NEWS-", false);
    watch.AddObject("-ALERT-", false);
    watch.AddMsgType(MsgTypes::NewsHeadlineMsg);
    watch.AddMsgType(MsgTypes::Alert2Msg);
    handler.ProcessCsMsg(*received(watch), link);
    CMdxListRqst2Msg lnList; // carried by the depth server alone
    lnList.Object = "-MDX.LN-";
    lnList.SourceThreadId = 4242;
    lnList.SymList = {"VOD.LN"};
    handler.ProcessCsMsg(*received(lnList), link);
    CMdxListRqst2Msg nobodys; // carried by nobody: not sent
    nobodys.Object = "-MDX.ZZ-";
    nobodys.SourceThreadId = 4242;
    handler.ProcessCsMsg(*received(nobodys), link);
    EXPECT_FALSE(host.SendToQuoteServerOf("-MDX.ZZ-", nobodys, 4242, true));
    CChartRqstMsg optionChart; // an option's chart: the options chart object, carried by the depth server
    optionChart.Sym = "IBM";
    optionChart.Exch = 'O';
    optionChart.SourceThreadId = 4242;
    handler.ProcessCsMsg(*received(optionChart), link);

    // Every type of the registration goes with each object's own message.
    const std::vector<std::string> newsExpected = {"+-NEWS-:76 90 ", "+-ALERT-:76 90 "};
    const std::vector<std::string> depthExpected = {"+-ALERT-:76 90 "};
    ASSERT_TRUE(PumpUntil([&] {
        news.Read();
        depth.Read();
        return news.Registrations() == newsExpected && depth.Registrations() == depthExpected &&
               depth.Count(MsgTypes::MdxListRqst2Msg) > 0 && depth.Count(MsgTypes::ChartRqstMsg) > 0;
    })) << ::testing::PrintToString(news.Registrations()) << " / " << ::testing::PrintToString(depth.Registrations());
    PumpUntil([] { return false; }, 100);
    news.Read();
    depth.Read();
    EXPECT_EQ(news.Count(MsgTypes::MdxListRqst2Msg), 0) << "the news server does not carry the object";
    EXPECT_EQ(depth.Count(MsgTypes::MdxListRqst2Msg), 1) << "the object nobody carries is dropped";
    int askedBy = 0, askedPort = 0;
    Heard::Decode<CMdxListRqst2Msg>(depth.Last(MsgTypes::MdxListRqst2Msg), [&](CMdxListRqst2Msg& asked) {
        EXPECT_EQ(asked.Object, "-MDX.LN-");
        EXPECT_EQ(asked.SymList, std::vector<std::string>{"VOD.LN"});
        askedBy = asked.SourceThreadId;
        askedPort = asked.SourcePort;
    });
    EXPECT_EQ(askedBy, 4242) << "the reply must find the satellite";
    EXPECT_EQ(askedPort, depth.peer->peerPort()) << "stamped with the quote connection's own address";
    EXPECT_EQ(news.Count(MsgTypes::ChartRqstMsg), 0);
    Heard::Decode<CChartRqstMsg>(depth.Last(MsgTypes::ChartRqstMsg), [](CChartRqstMsg& chart) {
        EXPECT_EQ(chart.Object, "-CHARTS.OPT-");
        EXPECT_EQ(chart.SourceThreadId, 4242);
    });

    // The depth server's reply, addressed to the satellite, is routed back to it.
    QTcpSocket* satellitePeer = satelliteEnd.nextPendingConnection();
    ASSERT_NE(satellitePeer, nullptr);
    Heard satellite(satellitePeer);
    CMdxListRply2Msg reply;
    reply.Object = "-MDX.LN-";
    reply.DestThreadId = askedBy;
    handler.ProcessQcsMsg(*received(reply), depthLink);
    ASSERT_TRUE(PumpUntil([&] {
        satellite.Read();
        return satellite.Count(MsgTypes::MdxListRply2Msg) > 0;
    }));

    // The options chart's reply too, and its entitlement code is kept for the symbol.
    CChartRplyMsg chartReply;
    chartReply.Object = "-CHARTS.OPT-";
    chartReply.Sym = "IBM";
    chartReply.QuoteEntitlement0 = 5;
    chartReply.DestThreadId = askedBy;
    EXPECT_EQ(host.ChartEntitlement("IBM"), 127);
    handler.ProcessQcsMsg(*received(chartReply), depthLink);
    EXPECT_EQ(host.ChartEntitlement("IBM"), 5);
    ASSERT_TRUE(PumpUntil([&] {
        satellite.Read();
        return satellite.Count(MsgTypes::ChartRplyMsg) > 0;
    }));

    global.m_pDispatch = nullptr;
    global.CloseQuoteConnections();
    frame.reset();
}
