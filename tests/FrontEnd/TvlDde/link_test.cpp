// The DDE server end to end: a listening socket in the test plays Zari, a bus client plays the
// spreadsheet. Identification with the token, alert registration, a hot link fed by a quote reply,
// a record request, the echo code and the logout.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "FrontEnd/TvlDde/MainFrame.h"
#include "msg/account/Position.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/dde/DdeClient.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/FakeZari.h"

namespace {

using tvl::test::Decode;
using tvl::test::FakeZari;

int TypeOf(const std::string& frame) {
    CBaseMsg b;
    return BaseMsgFromFrame(frame, b) ? b.MsgType : -1;
}

// A frame linked to the fake Zari, past the identification.
struct LinkedFrame {
    FakeZari zari;
    CBaseCmdLineInfo cmd;
    MessageBoxAnswerer boxes;
    std::unique_ptr<CMainFrame> frame;
    LinkedFrame() {
        cmd.m_strPid = "S";
        cmd.m_strServerIP = "127.0.0.1";
        cmd.m_nServerPort = zari.port;
        frame = std::make_unique<CMainFrame>(cmd);
    }
    bool Start() {
        std::string err;
        if (!frame->StartService(&err)) return false;
        frame->ConnectToBase();
        if (!frame->Link()) return false;
        zari.Accept();
        return TypeOf(zari.NextFrame()) == static_cast<int>(MsgTypes::IdentifyMsg);
    }
};

void WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

TEST(TvlDdeLink, SpreadsheetLinkFedFromZari) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    FakeZari zari;
    CBaseCmdLineInfo cmd;
    cmd.m_strPid = "STATION1";
    cmd.m_strServerIP = "127.0.0.1";
    cmd.m_nServerPort = zari.port;
    MessageBoxAnswerer boxes;
    auto frame = std::make_unique<CMainFrame>(cmd);
    frame->SetToken("tok-9");
    std::string err;
    ASSERT_TRUE(frame->StartService(&err)) << err;
    frame->ConnectToBase();
    ASSERT_NE(frame->Link(), nullptr) << boxes.LastText();
    EXPECT_EQ(frame->windowTitle().toStdString(), "DDE Server");
    zari.Accept();

    auto id = Decode<CIdentifyMsg>(zari.NextFrame());
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->ProcessType, 119);
    EXPECT_EQ(id->QuoteId, "tok-9");
    EXPECT_EQ(id->Pid, "STATION1");
    CIdentifyMsg mine;
    EXPECT_TRUE(zari.SendMsg(mine));
    auto alerts = Decode<CRegisterMsg>(zari.NextFrame());
    ASSERT_NE(alerts, nullptr);
    EXPECT_TRUE(alerts->Registering);
    ASSERT_EQ(alerts->RegisterObjects.size(), 1u);
    EXPECT_EQ(alerts->RegisterObjects[0], "-ALERT-");
    EXPECT_EQ(alerts->RegisterMsgTypes.size(), 3u);
    EXPECT_EQ(frame->Link()->State, SocketStates::Ok);

    // The spreadsheet links IBM's last price in text form: IBM is subscribed at once.
    auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "sheet");
    {
        tvl::dde::DdeClient sheet("TVLDDE", bus);
        std::vector<std::string> values;
        QObject::connect(&sheet, &tvl::dde::DdeClient::ItemChanged,
                         [&](const QString&, const QString& item, uint, const QByteArray& v) {
                             values.push_back(item.toStdString() + "=" + v.toStdString());
                         });
        ASSERT_TRUE(sheet.Connect("Q"));
        EXPECT_FALSE(sheet.Connect("X"));
        ASSERT_TRUE(sheet.Advise("Q", "IBM.N,1", tvl::dde::kCfText, true));
        auto rq = Decode<CQuoteRqstMsg>(zari.NextFrame());
        ASSERT_NE(rq, nullptr);
        EXPECT_TRUE(rq->Registering);
        EXPECT_TRUE(rq->SnapQuote);
        EXPECT_EQ(rq->Level, 1);
        ASSERT_EQ(rq->SymList.size(), 1u);

        CQuoteRplyMsg reply;
        auto* item = new CQuoteItem;
        item->Sym = "IBM";
        item->Market = 'N';
        item->LastPrice = 101.5;
        item->ClosePrice = 100;
        item->PriceFlags[0] = 0x41;
        reply.AddQuoteItem(item);
        EXPECT_TRUE(zari.SendMsg(reply));
        QElapsedTimer t;
        t.start();
        while (values.empty() && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values[0], "IBM.N,1=101.500000");
        // The conversation has IBM's snapshot: the record answers at once.
        const auto rec = sheet.Request("Q", "~,IBM.N");
        ASSERT_TRUE(rec) << sheet.LastError();
        EXPECT_EQ(rec->rfind("IBM.N,101.500000,", 0), 0u) << *rec;
        EXPECT_EQ(sheet.Poke("Q", "DONE", "Q"), tvl::dde::kDdeFack);
    }
    QDBusConnection::disconnectFromBus("sheet");

    // Code 28 comes back unchanged; a refused quote request is reported.
    CGeneralMsg echo;
    echo.Action = 28;
    echo.Value = "ping";
    EXPECT_TRUE(zari.SendMsg(echo));
    std::string f;
    for (int i = 0; i < 5 && TypeOf(f) != static_cast<int>(MsgTypes::GeneralMsg); ++i) f = zari.NextFrame();
    auto back = Decode<CGeneralMsg>(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Value, "ping");
    CQuoteRqstMsg refused;
    refused.AddSym("X", "*");
    EXPECT_TRUE(zari.SendMsg(refused));
    QElapsedTimer t;
    t.start();
    while (boxes.LastText() != "Quote request rejected." && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(boxes.LastText(), "Quote request rejected.");

    // The window's end logs out of Zari.
    frame.reset();
    int last = -1;
    for (int i = 0; i < 5; ++i) {
        const std::string fr = zari.NextFrame(1000);
        if (fr.empty()) break;
        last = TypeOf(fr);
    }
    EXPECT_EQ(last, static_cast<int>(MsgTypes::LogoutMsg));
}

TEST(TvlDdeLink, NoZariMeansAMessageAndNoLink) {
    CBaseCmdLineInfo cmd;
    cmd.m_strPid = "S";
    cmd.m_strServerIP = "127.0.0.1";
    {
        FakeZari closed;  // a port nobody listens on once it is gone
        cmd.m_nServerPort = closed.port;
    }
    MessageBoxAnswerer boxes;
    CMainFrame frame(cmd);
    frame.ConnectToBase();
    EXPECT_EQ(frame.Link(), nullptr);
    EXPECT_EQ(boxes.LastText().rfind("Data socket cannot connect to Zari:\nIp=127.0.0.1, Port=", 0), 0u);
}

TEST(TvlDdeLink, PositionListFromAFileInTheWorkingFolder) {
    FakeZari zari;
    CBaseCmdLineInfo cmd;
    cmd.m_strPid = "S";
    cmd.m_strServerIP = "127.0.0.1";
    cmd.m_nServerPort = zari.port;
    MessageBoxAnswerer boxes;
    CMainFrame frame(cmd);
    frame.ConnectToBase();
    ASSERT_NE(frame.Link(), nullptr);
    zari.Accept();
    zari.NextFrame();  // the identification

    CPositionRplyMsg full;
    auto* item = new CPositionItem;
    item->Sym = "IBM";
    item->Acct = "A1";
    full.AddPositionItem(item);
    std::string text;
    ASSERT_TRUE(full.TvlEncode(text));
    if (text[0] == ' ') {
        ASSERT_TRUE(full.TvlFinalEncode(text));
    }
    // Named as Zari names its temporary position files ("pos" and six characters of mkstemp).
    char pattern[] = "posXXXXXX";
    const int fd = ::mkstemp(pattern);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const std::string name = pattern;
    std::ofstream(name, std::ios::binary) << text;

    auto sendRef = [&](const std::string& fileName) {
        CPositionRplyMsg ref;
        ref.AddReason(MsgReasons::File);
        ref.FileName = fileName;
        EXPECT_TRUE(zari.SendMsg(ref));
        QElapsedTimer t;
        t.start();
        while (frame.Engine().PositionListState() != 2 && t.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // A name that leaves the working folder is not read: the reply goes on as received (empty).
    sendRef("../" + name);
    EXPECT_EQ(frame.Engine().PositionListState(), 2);
    EXPECT_TRUE(frame.Engine().StoredPositions().empty());
    EXPECT_TRUE(std::ifstream(name).good());

    frame.Engine().ResetPositionList();
    sendRef(name);
    ASSERT_EQ(frame.Engine().StoredPositions().size(), 1u);
    EXPECT_EQ(frame.Engine().PositionListText(), "IBM_A1,");
    EXPECT_FALSE(std::ifstream(name).good());  // read once, then removed
}

TEST(TvlDdeLink, ImbalanceAlertsAndMarketDataListsReachTheLinks) {
    LinkedFrame f;
    ASSERT_TRUE(f.Start());
    auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "alerts-sheet");
    {
        tvl::dde::DdeClient sheet("TVLDDE", bus);
        std::map<std::string, std::string> values;
        QObject::connect(&sheet, &tvl::dde::DdeClient::ItemChanged,
                         [&](const QString&, const QString& item, uint, const QByteArray& v) {
                             values[item.toStdString()] = v.toStdString();
                         });
        ASSERT_TRUE(sheet.Connect("Q"));
        for (const char* item : {"IBM,16", "IBM,17", "IBM,18"})
            ASSERT_TRUE(sheet.Advise("Q", item, tvl::dde::kCfText, true));

        auto send = [&](std::uint32_t kind, int sellQty) {
            CAlert2Msg a;
            a.Sym = "IBM";
            a.AlertTypes[0] = kind;
            a.Value13 = sellQty;
            EXPECT_TRUE(f.zari.SendMsg(a));
        };
        // Side 2 with a sell imbalance of 5000 shows -5000.
        send(2, 5000);
        WaitFor([&] { return values.count("IBM,18"); });
        EXPECT_EQ(values["IBM,18"], "-5000.000000");
        // An alert of none of the imbalance or indication kinds is dropped; side 3 then shows 0.
        send(1u << 7, 0);
        send(3, 0);
        WaitFor([&] { return values["IBM,18"] != "-5000.000000"; });
        EXPECT_EQ(values["IBM,18"], "0.000000");

        // A market-data list reply sets both indicative prices.
        CMdxListRply2Msg reply;
        auto* e = new CMdx2Item;
        e->Sym = "IBM";
        e->AlertTypes = 0x20;
        e->Price8 = 10.5;
        e->Price10 = 9.75;
        reply.AddMdxItem(e);
        EXPECT_TRUE(f.zari.SendMsg(reply));
        WaitFor([&] { return values.count("IBM,16") && values.count("IBM,17"); });
        EXPECT_EQ(values["IBM,16"], "9.750000");
        EXPECT_EQ(values["IBM,17"], "10.500000");
    }
    QDBusConnection::disconnectFromBus("alerts-sheet");
}

TEST(TvlDdeLink, QuoteRegistrationsArePacedWithoutBlocking) {
    LinkedFrame f;
    ASSERT_TRUE(f.Start());
    std::vector<std::string> symbols;
    for (int i = 0; i < 450; ++i) symbols.push_back("S" + std::to_string(i));
    symbols.push_back("S1");  // a duplicate does not count
    f.frame->RequestQuotes(symbols);
    // The call returns after the first message: the other two wait for their turn on the timer, and a
    // spreadsheet's call is answered meanwhile.
    EXPECT_TRUE(symbols.empty());
    EXPECT_EQ(f.frame->QueuedQuoteMessages(), 2u);
    auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "paced-sheet");
    {
        tvl::dde::DdeClient sheet("TVLDDE", bus);
        EXPECT_TRUE(sheet.Connect("Q"));
    }
    QDBusConnection::disconnectFromBus("paced-sheet");
    std::vector<std::size_t> counts;
    for (int i = 0; i < 3; ++i) {
        auto rq = Decode<CQuoteRqstMsg>(f.zari.NextFrame());
        ASSERT_NE(rq, nullptr);
        counts.push_back(rq->SymList.size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{200, 200, 50}));
    EXPECT_EQ(f.frame->QueuedQuoteMessages(), 0u);
}

// A burst of refused quote requests while the first box is open (its event loop keeps reading the
// link): the box never opens inside the receive path, and boxes of the same text do not stack.
TEST(TvlDdeLink, RefusalBurstShowsOneBoxAtATime) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    LinkedFrame l;
    ASSERT_TRUE(l.Start());
    int depth = 0, deepest = 0, shown = 0;
    FakeZari* zari = &l.zari;
    MessageBoxHook before = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        if (r.text != "Quote request rejected.") return IDOK;
        ++shown;
        deepest = std::max(deepest, ++depth);
        if (shown == 1) {
            // The box's own event loop while more refusals arrive.
            for (int i = 0; i < 50; ++i) {
                CQuoteRqstMsg again;
                again.AddSym("X", "*");
                zari->SendMsg(again);
            }
            WaitFor([] { return false; }, 300);
        }
        --depth;
        return IDOK;
    });
    CQuoteRqstMsg refused;
    refused.AddSym("X", "*");
    zari->SendMsg(refused);
    WaitFor([&] { return shown > 0 && depth == 0; });
    WaitFor([] { return false; }, 200);
    SetMessageBoxHook(before);
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 2);
    EXPECT_NE(l.frame->Link(), nullptr);
}
