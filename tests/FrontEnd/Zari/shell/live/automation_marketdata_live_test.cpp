// The quote and position objects as add-ons meet them: Zari's own start-up against the test server on
// 127.0.0.1; a client registers two symbols and a book and hears their snapshots, then updates and
// book lines; it pushes a quote with the caller key that a Level 1 window shows, and one with a wrong
// key that is refused; a second client's registration of a symbol already held sends nothing
// upstream; the subscription table lists the objects' keys; the position object lists the cache's
// positions.
#include "FrontEnd/Zari/automation/dbus/AutomationService.h"
#include "FrontEnd/Zari/automation/maint/ui/AxInfoDlg.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/RegTableDlg.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/quotelists/SwList.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "platform/automation/CallerKey.h"
#include "platform/automation/InterfaceXml.h"
#include "platform/automation/MarketProxies.h"
#include "platform/automation/Names.h"
#include "platform/bus/BusCall.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StockWatchSteps.h"
#include "tests/support/Screenshot.h"

#include <QTest>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <cstdio>
#include <memory>
#include <set>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeSymbol;
using namespace tvl::automation;

struct AutomationMarketDataLive : tvltest::LiveZariTest {
    // A slow feed, so that the pushed quote is still what the Level 1 window shows in its picture.
    std::string requests;
    void SetUp() override {
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        server.extraArgs = {"--tick-ms", "3000"};
        extraArgs = {"/Admin"}; // the subscription tables are an administrator's menu

        LiveZariTest::SetUp();
    }
    // How often the server has received a request naming the text, by its log.
    int OnWire(const std::string& text) {
        std::ifstream in(requests);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            for (std::size_t at = line.find(text); at != std::string::npos; at = line.find(text, at + 1))
                ++n;
        return n;
    }
    const CAxMarketData* Data() { return global.m_pAutomation ? global.m_pAutomation->MarketData() : nullptr; }
};

TEST_F(AutomationMarketDataLive, AClientHearsQuotesAndBooksPushesAQuoteAndASecondClientAddsNoTraffic) {
    ASSERT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(kServiceName));
    ASSERT_NE(Data(), nullptr);
    QDBusConnection busA = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ax-md-client-a");
    TVLQuote a(busA, QDBus::BlockWithGui);
    ASSERT_TRUE(a.IsValid()) << a.LastError().toStdString();
    // Its introspection is the interface file, and its events carry the records' own signatures.
    {
        QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, a.Path(), "org.freedesktop.DBus.Introspectable",
                                                        "Introspect");
        const QDBusMessage r = tvl::bus::CallAndWait(busA, m, QDBus::BlockWithGui, -1);
        ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage);
        const QString file = InterfaceXml("org.tarvelle.TarvelleLib.ITVLQuote").trimmed();
        EXPECT_TRUE(r.arguments().at(0).toString().contains(file));
        EXPECT_TRUE(file.contains(QString::fromStdString(RecordSignature<structTVLQuoteUpdate>())));
        EXPECT_TRUE(file.contains(QString::fromStdString(RecordSignature<structTVLQuoteSnap>())));
    }
    std::vector<structTVLQuoteSnap> snaps;
    std::vector<structTVLQuoteUpdate> updates;
    std::vector<structTVLL2Update> lines;
    QObject::connect(&a, &TVLQuote::OnTVLQuoteSnap, [&](const structTVLQuoteSnap& s) { snaps.push_back(s); });
    QObject::connect(&a, &TVLQuote::OnTVLQuoteUpdate, [&](const structTVLQuoteUpdate& u) { updates.push_back(u); });
    QObject::connect(&a, &TVLQuote::OnTVLL2Update, [&](const structTVLL2Update& l) { lines.push_back(l); });

    const int before = Data()->RequestsSent();
    EXPECT_EQ(a.RegisterQuote("IBM", ""), 0);
    EXPECT_EQ(a.RegisterQuote("AAPL", "*"), 0);
    DepthRequest book;
    book.Sym = "IBM";
    book.Nyse = true;
    EXPECT_EQ(a.RequestDepth(book), 0);
    ASSERT_TRUE(PumpLive([&] { return snaps.size() >= 2; }, 15000)) << "no snapshots reached the client";
    EXPECT_EQ(Data()->RequestsSent() - before, 3) << "two quote requests and one book request went upstream";
    EXPECT_EQ(OnWire("IBM@*"), 1);
    EXPECT_EQ(OnWire("AAPL@*"), 1);
    // The snapshots answer the quote requests alone: the book request, sent after them, may reach
    // the server's log after the snapshots came back.
    EXPECT_TRUE(PumpLive([&] { return OnWire("NYB") >= 1; }, 5000)) << "the NYSE book request reached the server";
    std::set<std::string> snapped;
    for (const auto& s : snaps) {
        snapped.insert(s.bstrSymbol);
        EXPECT_GT(s.fBidPrice, 0) << s.bstrSymbol;
    }
    EXPECT_EQ(snapped, (std::set<std::string>{"IBM", "AAPL"}));
    ASSERT_TRUE(PumpLive([&] { return !updates.empty(); }, 15000)) << "no quote update after the snapshots";
    EXPECT_TRUE(updates[0].bstrSymbol == "IBM" || updates[0].bstrSymbol == "AAPL");
    ASSERT_TRUE(PumpLive([&] { return !lines.empty(); }, 15000)) << "no book line of the NYSE book";
    EXPECT_EQ(lines[0].bstrSymbol, "IBM");
    bool held = false;
    a.IsQuoteRegistered("IBM", "*", held);
    EXPECT_TRUE(held);

    // A second client on a held symbol: answered from the cache, nothing upstream.
    QDBusConnection busB = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ax-md-client-b");
    auto bProxy = std::make_unique<TVLQuote>(busB, QDBus::BlockWithGui);
    TVLQuote& b = *bProxy;
    ASSERT_TRUE(b.IsValid());
    int bSnaps = 0;
    QObject::connect(&b, &TVLQuote::OnTVLQuoteSnap, [&](const structTVLQuoteSnap&) { ++bSnaps; });
    const int sent = Data()->RequestsSent();
    EXPECT_EQ(b.RegisterQuote("IBM", ""), 0);
    ASSERT_TRUE(PumpLive([&] { return bSnaps == 1; }, 10000));
    EXPECT_EQ(Data()->RequestsSent(), sent);
    PumpLive([] { return false; }, 300);
    EXPECT_EQ(OnWire("IBM@*"), 1) << "the second client's registration sent nothing upstream";
    const auto listing = global.m_pAutomation->Listing();
    bool twoHolders = false;
    for (const auto& [key, types] : listing)
        if (key == "IBM@*")
            for (const auto& [type, ids] : types)
                twoHolders = twoHolders || (type == 13 && ids.size() == 2);
    EXPECT_TRUE(twoHolders) << "the table lists both objects on IBM@*";
    // The subscription tables window shows them under "ActiveX", and their quotes in its count.
    ASSERT_TRUE(ClickMenuCommand(frame, 32810));
    ASSERT_TRUE(PumpLive([&] { return frame->RegistrationTable() && frame->RegistrationTable()->isVisible(); }, 3000));
    QDialog* tables = frame->RegistrationTable();
    auto* tree = FindCtrlAs<QTreeWidget>(tables, 1000);
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* activeX = tree->topLevelItemCount() > 3 ? tree->topLevelItem(3) : nullptr;
    ASSERT_NE(activeX, nullptr);
    EXPECT_EQ(activeX->text(0), "ActiveX");
    QStringList keys;
    for (int i = 0; i < activeX->childCount(); ++i)
        keys << activeX->child(i)->text(0);
    EXPECT_TRUE(keys.contains("IBM@*") && keys.contains("AAPL@*")) << keys.join(", ").toStdString();
    EXPECT_TRUE(FindCtrlAs<QLabel>(tables, 2323)->text().contains("(+ 2)"))
        << FindCtrlAs<QLabel>(tables, 2323)->text().toStdString();
    tree->collapseAll();
    activeX->setExpanded(true);
    for (int i = 0; i < activeX->childCount(); ++i) {
        activeX->child(i)->setExpanded(true);
        for (int j = 0; j < activeX->child(i)->childCount(); ++j)
            activeX->child(i)->child(j)->setExpanded(true);
    }
    tree->scrollToItem(activeX, QAbstractItemView::PositionAtTop);
    tvltest::SaveScreenshot(tables, "automation_marketdata_subscriptions");
    tables->close();

    // The automation information dialog (Admin, 32835) lists the table's quote keys with their
    // subscribers: IBM held by both clients.
    QStringList quoteKeys;
    tvltest::RunModalCommand<CAXInfoDlg>(frame, 32835, [&](CAXInfoDlg& dlg) {
        auto* list = FindCtrlAs<QListWidget>(&dlg, CAXInfoDlg::kIdcQuoteKeys);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            quoteKeys << list->item(i)->text();
        tvltest::SaveScreenshot(&dlg, "automation_marketdata_info_dialog");
        QTest::mouseClick(FindCtrlAs<QPushButton>(&dlg, 1), Qt::LeftButton);
    });
    EXPECT_TRUE(quoteKeys.contains("IBM@* (2)") && quoteKeys.contains("AAPL@* (1)")) << quoteKeys.join(", ").toStdString();

    // A pushed quote with the caller key reaches the Level 1 window of its symbol.
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    CLevelOneFrame* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
    const double pushed = std::floor(l1->Row().Quote->AskPrice) + 0.37;
    int result = 99;
    EXPECT_EQ(a.SetProperty("Sym", "MSFT"), 0);
    EXPECT_EQ(a.SetProperty("LastPrice", pushed), 0);
    EXPECT_EQ(a.SetProperty("BidPrice", pushed - 0.01), 0);
    EXPECT_EQ(a.SetProperty("AskPrice", pushed + 0.01), 0);
    EXPECT_EQ(a.SetProperty("LastSize", 100), 0);
    EXPECT_EQ(a.SendQuote("wrong-key", result), 1);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(a.GetProperty("Sym").toString(), QString()) << "a refused quote is cleared";
    a.SetProperty("Sym", "MSFT");
    a.SetProperty("LastPrice", pushed);
    a.SetProperty("BidPrice", pushed - 0.01);
    a.SetProperty("AskPrice", pushed + 0.01);
    a.SetProperty("LastSize", 100);
    EXPECT_EQ(a.SendQuote(QString::fromStdString(ReadCallerKey(".\\$TvlGlobal.ini")), result), 0) << a.LastError().toStdString();
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(l1->Row().Quote->LastPrice, pushed, 1e-6) << "the window's quote took the pushed last price";
    QTest::qWait(600); // the window repaints its quote on its own tick
    tvltest::SaveScreenshot(l1, "automation_marketdata_level1");

    // The first client's end leaves IBM to the second; AAPL goes free.
    const int released = Data()->ReleasesSent();
    EXPECT_EQ(a.DeregisterAllQuotes(), 0);
    EXPECT_EQ(Data()->ReleasesSent() - released, 2) << "AAPL and the book go; IBM stays with the second client";
    EXPECT_TRUE(PumpLive([&] { return OnWire("AAPL@*") == 2; }, 5000)) << "AAPL's release reached the server";
    EXPECT_EQ(OnWire("IBM@*"), 1);
    b.IsQuoteRegistered("IBM", "", held);
    EXPECT_TRUE(held);
    // The second client leaves the bus without a word: its object ends and IBM is released.
    bProxy.reset();
    busB = QDBusConnection(QStringLiteral("gone"));
    QDBusConnection::disconnectFromBus("ax-md-client-b");
    EXPECT_TRUE(PumpLive([&] { return OnWire("IBM@*") == 2; }, 5000)) << "an owner's end releases its keys";
    EXPECT_FALSE(Data()->Table().ContainsKey("IBM@*"));

    // The position object: single updates once asked for, then the whole list.
    TVLPosition p(busA, QDBus::BlockWithGui);
    ASSERT_TRUE(p.IsValid()) << p.LastError().toStdString();
    std::vector<structTVLPositionUpdate> events;
    QObject::connect(&p, &TVLPosition::OnTVLPositionUpdate, [&](const structTVLPositionUpdate& r) { events.push_back(r); });
    EXPECT_EQ(p.RegisterPositionUpdates(), 0);
    // The trader buys 100 MSFT from the Level 1 window at a price above any ask.
    const std::string account = tvltest::FillLevelOneTicket(l1);
    ASSERT_FALSE(account.empty());
    auto* qty = FindCtrlAs<QLineEdit>(l1, 1307);
    auto* price = FindCtrlAs<QLineEdit>(l1->View(), 1310);
    ASSERT_TRUE(qty && price);
    qty->clear();
    QTest::keyClicks(qty, "100");
    price->clear();
    QTest::keyClicks(price, QString::number(pushed + 5.0, 'f', 2));
    answers.Clear();
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& r : events)
            if (r.bstrSym == "MSFT" && r.bMsgSnapShot == 0 && r.bstrAcct == account)
                return true;
        return false;
    }, 15000)) << "no single position update after the fill";
    QList<structTVLPositionUpdate> list;
    EXPECT_EQ(p.GetPositionList(list), 0) << p.LastError().toStdString();
    EXPECT_EQ(list.size(), global.ClientCache()->CountPositions());
    ASSERT_FALSE(list.isEmpty());
    QString qtyText;
    EXPECT_EQ(p.GetPositionQty("MSFT", "", QString::fromStdString(account), qtyText), 0);
    EXPECT_GE(qtyText.toInt(), 100);
    events.clear();
    EXPECT_EQ(p.RequestAllPositions(), 0);
    ASSERT_TRUE(PumpLive([&] { return static_cast<int>(events.size()) >= list.size(); }, 10000));
    EXPECT_EQ(events.back().bLast, 1);
    EXPECT_EQ(events.front().bMsgSnapShot, 1);
}

// A book object watches the NYSE book of IBM: its events arrive, the top of the book answers as text
// and as a bid record, a book nobody watches leaves the caller's values, and DeregisterAll releases it.
TEST_F(AutomationMarketDataLive, ABookObjectHearsItsBookAndAnswersItsTop) {
    ASSERT_NE(Data(), nullptr);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ax-md-book-client");
    TVLBook book(bus, QDBus::BlockWithGui);
    ASSERT_TRUE(book.IsValid()) << book.LastError().toStdString();
    std::vector<structTVLBookUpdate> events;
    QObject::connect(&book, &TVLBook::OnTVLBookUpdate, [&](const structTVLBookUpdate& u) { events.push_back(u); });
    EXPECT_EQ(book.RegisterBook("IBM", "NYB"), 0) << book.LastError().toStdString();
    ASSERT_TRUE(PumpLive([&] { return !events.empty(); }, 15000))
        << "no book event reached the book object; on the wire " << OnWire("NYB") << ", in the table "
        << Data()->Table().ContainsKey("IBM@NYB-1") << ", watched " << Data()->WatchesBook("IBM", "NYB") << ", top '"
        << [&] { QString t; book.GetBookText("IBM", "NYB", t); return t.toStdString(); }() << "'";
    EXPECT_EQ(events.front().bstrSymbol, "IBM");
    EXPECT_EQ(events.front().bstrOrigin, "NYB");
    EXPECT_GE(OnWire("NYB"), 1) << "the book request reached the server";
    ASSERT_TRUE(PumpLive([&] {
        QString text;
        book.GetBookText("IBM", "NYB", text);
        return text.count(',') == 3 && !text.startsWith("0,");
    }, 15000)) << "no top of book after the snapshot";
    structTVLBookUpdate bid;
    EXPECT_EQ(book.GetBookRecord(true, "IBM", "NYB", bid), 0);
    EXPECT_EQ(bid.bstrSide, "B");
    EXPECT_EQ(bid.bMsgSnapShot, 1);
    EXPECT_GT(bid.fPrice, 0);
    QString untouched = "kept";
    EXPECT_EQ(book.GetBookText("MSFT", "NYB", untouched), 0);
    EXPECT_EQ(untouched, "kept") << "a book nobody watches leaves the caller's text";
    int queued = -1;
    EXPECT_EQ(book.GetQueueCount(queued), 0);
    EXPECT_GE(queued, 0);
    EXPECT_TRUE(Data()->Table().ContainsKey("IBM@NYB-1"));
    EXPECT_EQ(book.DeregisterAll(), 0);
    EXPECT_TRUE(PumpLive([&] { return !Data()->Table().ContainsKey("IBM@NYB-1"); }, 3000)) << "DeregisterAll kept the book";
    EXPECT_FALSE(Data()->WatchesBook("IBM", "NYB"));
    EXPECT_EQ(book.Destroy(), 0);
}

} // namespace


// A quote pushed for a symbol the cache holds as an equity, from an exchange whose name starts with
// 'O' (the over-the-counter market, say), leaves the record the windows hold: the push made a record
// of its own under the equity's key, which freed the one a stock watch row pointed at.
TEST_F(AutomationMarketDataLive, AQuotePushedFromAnExchangeStartingWithOKeepsTheRecordTheWindowsHold) {
    ASSERT_NE(Data(), nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<tvl::quotelists::CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr) << "command 32781 opened no stock watch";
    sw->resize(900, 300);
    (void)QTest::qWaitForWindowExposed(sw);
    auto* view = sw->View();
    ASSERT_TRUE(tvltest::TypeStockWatchSymbol(view, "MSFT")) << "Enter opened no symbol entry";
    ASSERT_TRUE(PumpLive([&] {
        const auto* r = sw->List().Row(0);
        return r && r->Symbol == "MSFT" && r->Quote && r->Quote->AskPrice > 0;
    }, 10000)) << "no quote for MSFT";
    if (view->IsEditing())
        QTest::keyClick(view->Editor(), Qt::Key_Escape);
    const CQuoteInfo* held = sw->List().Row(0)->Quote;
    ASSERT_EQ(global.ClientCache()->FindStreamedQuote("MSFT", 'E'), held) << "the row holds the cache's record";

    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ax-md-client-otc");
    {
        TVLQuote pusher(bus, QDBus::BlockWithGui);
        ASSERT_TRUE(pusher.IsValid()) << pusher.LastError().toStdString();
        const QString key = QString::fromStdString(ReadCallerKey(".\\$TvlGlobal.ini"));
        for (double last : {41.25, 41.5}) {
            structTVLQuoteUpdate r;
            r.bstrSymbol = "MSFT";
            r.bstrExch = "OTC";
            r.fLastPrice = last;
            r.nLastSize = 100;
            int result = 99;
            EXPECT_EQ(pusher.SendQuoteRecord(key, r, result), 0) << pusher.LastError().toStdString();
            EXPECT_EQ(result, 0);
        }
    }
    QDBusConnection::disconnectFromBus("ax-md-client-otc");
    EXPECT_EQ(global.ClientCache()->FindStreamedQuote("MSFT", 'E'), held)
        << "the push replaced the equity's record under the window";
    QTest::qWait(600);  // the watch repaints its rows on its own tick, reading their records
    ASSERT_NE(sw->List().Row(0), nullptr);
    EXPECT_GT(sw->List().Row(0)->Quote->AskPrice, 0.0) << "the row's record lost its quote";
    tvltest::SaveScreenshot(sw, "automation_marketdata_pushed_otc_watch");
}

// A window that moves off a symbol an automation client still watches leaves the client's quotes
// alone: nothing is released on the quote server, and the client goes on hearing the symbol.
TEST_F(AutomationMarketDataLive, AWindowLeavingASymbolAClientWatchesReleasesNothingUpstream) {
    ASSERT_NE(Data(), nullptr);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ax-md-client-keep");
    TVLQuote client(bus, QDBus::BlockWithGui);
    ASSERT_TRUE(client.IsValid()) << client.LastError().toStdString();
    int ibmUpdates = 0;
    QObject::connect(&client, &TVLQuote::OnTVLQuoteUpdate, [&](const structTVLQuoteUpdate& u) {
        ibmUpdates += u.bstrSymbol == "IBM";
    });
    EXPECT_EQ(client.RegisterQuote("IBM", ""), 0);
    ASSERT_TRUE(PumpLive([&] { return ibmUpdates > 0; }, 15000)) << "the client heard no IBM quote";

    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    CLevelOneFrame* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "IBM");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
    // The trader types over the symbol.
    auto* box = FindCtrlAs<QComboBox>(l1, 1008);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    TypeSymbol(box, "MSFT");
    // The symbol's quote requests by the server's log: subscribing (tag 19 = 1), or giving up (no
    // tag 19, no snapshot asked with tag 52).
    auto asked = [&](const char* sym, bool subscribing) {
        std::ifstream in(requests);
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("14 ", 0) != 0 || line.find(std::string("~29=") + sym + "@") == std::string::npos)
                continue;
            n += subscribing ? line.find("~19=1~") != std::string::npos
                             : line.find("~19=") == std::string::npos && line.find("~52=1~") == std::string::npos;
        }
        return n;
    };
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->Sym == "MSFT" && asked("MSFT", true) > 0; }))
        << "the window did not move to MSFT";
    const int heard = ibmUpdates;
    EXPECT_TRUE(PumpLive([&] { return ibmUpdates > heard; }, 15000)) << "the client stopped hearing IBM";
    EXPECT_EQ(asked("IBM", false), 0);
}
