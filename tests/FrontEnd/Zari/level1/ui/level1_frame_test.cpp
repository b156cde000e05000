// The Level 1 window with scripted messages: a typed symbol asks for its quote, the reply fills
// the defaults, pushes only mark the bar for the next tick, Send goes through the gate, and the
// status bar shows positions and order texts.
#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "gui/format/ResText.h"
#include "gui/skin/Skin.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "gui/format/NumberFormat.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "tests/FrontEnd/Zari/level1/core/L1Fakes.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QDropEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace {

struct FrameFixture : ::testing::Test {
    l1test::FakeContext ctx;
    l1test::FakeHost app;
    l1test::FakeGate gate;
    std::vector<std::pair<std::string, bool>> requests;
    std::vector<std::string> borrowRequests;
    std::unique_ptr<CLevelOneFrame> frame;
    // The application's equity destinations, when a test gives them.
    std::vector<std::string> destNames;
    // The destinations by the symbol's market, when a test gives them.
    std::function<std::vector<std::string>(const std::string&)> destsFor;
    // The cache's market alert records by key, and the station's values the window reads.
    std::map<std::string, CMdxInfo> records;
    char marketCode = 0;
    bool gtdBit = false, serverStop = false;
    int stationReads = 0;
    std::vector<std::string> accounts, schedules;
    std::vector<std::string> enabledStops; // the settings' enabled stop types; empty: all
    int buyStop = 0;                        // the buy default's stop code
    bool openEx = false;                    // the window's section opens it in the extended form

    void Make(const CL1Opener* opener = nullptr)
    {
        ctx.acctForDest["NSDQ"] = "ACC1";
        ctx.quoteDest = "NSDQ";
        CL1FrameServices s;
        s.Gate = &gate;
        s.Context = &ctx;
        s.App = &app;
        s.RequestQuote = [this](const std::string& sym, bool sub) { requests.emplace_back(sym, sub); };
        s.SendBorrowRequest = [this](const std::string& text, const std::string&) {
            borrowRequests.push_back(text);
            return true;
        };
        if (!destNames.empty())
            s.DestinationNames = [this] { return destNames; };
        s.DestinationsFor = destsFor;
        if (!accounts.empty())
            s.AccountNames = [this] { return accounts; };
        s.CommissionNames = [this] { return schedules; };
        s.EnabledStopTypes = [this] { return enabledStops; };
        s.Steps = {0.01, 0.0, 0.10, 0.0, 100};
        // The symbol's tick table: a price of 100 or more steps by 0.05 for the basic setting.
        s.SymbolPriceStep = [](const std::string& sym, double def) { return sym == "IBM" && def == 0.01 ? 0.05 : def; };
        s.IsJapanSymbol = [](const std::string& sym) { return sym.size() > 3 && sym.substr(sym.size() - 3) == ".JP"; };
        s.FindMarketRecord = [this](const std::string& key) -> const CMdxInfo* {
            auto it = records.find(key);
            return it == records.end() ? nullptr : &it->second;
        };
        s.ReadStation = [this](CL1FrameServices& into) {
            into.MarketCode = marketCode;
            into.GtdTifOffered = gtdBit;
            into.ServerStopType = serverStop;
            ++stationReads;
        };
        s.GlobalDefaults.QtyToOpen = 200;
        s.GlobalDefaults.FlatPrice = "Flat";
        s.GlobalDefaults.BuyPrice = "(Ask)";
        s.GlobalDefaults.BuyInc = 0.01;
        s.GlobalDefaults.SellPrice = "(Bid)";
        s.GlobalDefaults.BuyPricePre = "(Last)";
        s.GlobalDefaults.AfterAction = 2;
        s.GlobalDefaults.BuyStp = buyStop;
        frame = std::make_unique<CLevelOneFrame>(s, opener);
        frame->Settings().OpenEx = openEx;
        frame->resize(900, 150);
        frame->show();
        frame->StartUp();
    }
    QWidget* Ctrl(int id) const
    {
        for (QWidget* w : frame->findChildren<QWidget*>())
            if (w->property("ctrlId").toInt() == id)
                return w;
        return nullptr;
    }
    static CQuoteInfo Quote(double bid, double ask, double open)
    {
        CQuoteInfo q;
        q.Sym = "IBM";
        q.CompanyName = "Intl Bus Mach";
        q.BidPrice = bid;
        q.AskPrice = ask;
        q.LastPrice = bid;
        q.LastSize = 300;
        q.BidSize = 500;
        q.AskSize = 250;
        q.OpenPrice = open;
        q.ClosePrice = 120;
        q.HighPrice = 126;
        q.LowPrice = 119;
        q.CumVolume = 1234567;
        return q;
    }
};

TEST_F(FrameFixture, TypedSymbolQuoteDefaultsAndSend)
{
    destNames = {"NSDQ"};
    Make();
    EXPECT_EQ(frame->GetWindowKind(), 101);
    auto* symbol = qobject_cast<QComboBox*>(Ctrl(1008));
    ASSERT_NE(symbol, nullptr);
    symbol->setFocus();
    QTest::keyClicks(symbol, "IBM");
    QTest::keyClick(symbol, Qt::Key_Return);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], std::make_pair(std::string("IBM"), true));

    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    EXPECT_EQ(frame->View()->Text(L1Field::Dest), "NSDQ");
    EXPECT_EQ(frame->View()->Text(L1Field::Acct), "ACC1");
    EXPECT_EQ(frame->View()->Text(L1Field::Side), "BUY") << "flat position with FlatPrice Flat buys";
    EXPECT_EQ(frame->View()->Text(L1Field::Qty), "200");
    EXPECT_EQ(frame->View()->Text(L1Field::Price), "(Ask) + .01");
    EXPECT_NE(frame->GetTitle().find("[IBM]"), std::string::npos);
    EXPECT_EQ(frame->QuoteBar()->Table()->item(0, 3)->text(), "125.40");

    // A click on the bid takes its price and, flat, the short-sell side.
    frame->QuoteBar()->Table()->cellClicked(0, 3);
    EXPECT_EQ(frame->View()->Text(L1Field::Price), "125.40");
    EXPECT_EQ(frame->View()->Text(L1Field::Side), "SSHRT");

    QTest::mouseClick(qobject_cast<QPushButton*>(Ctrl(1002)), Qt::LeftButton);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Side, 'T');
    EXPECT_EQ(gate.sent[0].Qty, 200);
    EXPECT_DOUBLE_EQ(gate.sent[0].LmtPrice, 125.40);

    frame->OnOrderUpdate("IBM", "Order accepted", 'N');
    frame->OnTradeUpdate("IBM", "Filled 200 @ 125.40", 'N', 'T');
    frame->OnPositionMsg("IBM", "ACC1", -200);
    CL1StatusBar* bar = frame->StatusBarL1();
    EXPECT_EQ(bar->Text(1264), "Filled 200 @ 125.40");
    EXPECT_EQ(bar->Fore(1264), 0x800080u) << "a short sale's fill is purple";
    EXPECT_EQ(frame->Position(), -200);
    EXPECT_NE(bar->Text(1181).indexOf("200"), -1);
    ASSERT_FALSE(borrowRequests.empty());
    EXPECT_EQ(borrowRequests.back(), "ACC1,IBM");
    frame->OnBorrowReply("ACC1,IBM,Y,N");
    EXPECT_EQ(bar->Text(1001), "ETB");
    EXPECT_EQ(bar->Text(1006), "");
    frame->OnSlowTick();
    tvltest::SaveScreenshot(frame.get(), "level1_window_after_fill");

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->FieldRect(1181).center());
    EXPECT_EQ(frame->View()->Text(L1Field::Qty), "200");
}

TEST_F(FrameFixture, DestinationBoxFollowsTheApplicationsListAndKeepsTheChoice)
{
    destNames = {"BLUE", "NSDQ"};
    Make();
    auto* dest = qobject_cast<QComboBox*>(Ctrl(1162));
    ASSERT_NE(dest, nullptr);
    ASSERT_EQ(dest->count(), 2);
    EXPECT_EQ(dest->itemText(0), "BLUE");
    // The quote's default destination is one of them and is selected.
    auto* symbol = qobject_cast<QComboBox*>(Ctrl(1008));
    symbol->setFocus();
    QTest::keyClicks(symbol, "IBM");
    QTest::keyClick(symbol, Qt::Key_Return);
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    EXPECT_EQ(dest->currentText(), "NSDQ");

    // A new list from the server: the box lists it and keeps the destination it showed.
    destNames = {"CEDAR", "NSDQ", "DUNE"};
    frame->OnPropDestList();
    ASSERT_EQ(dest->count(), 3);
    EXPECT_EQ(dest->itemText(2), "DUNE");
    EXPECT_EQ(dest->currentText(), "NSDQ");
    // One that no longer lists it leaves no selection.
    destNames = {"CEDAR"};
    frame->OnPropDestList();
    EXPECT_EQ(dest->count(), 1);
    EXPECT_EQ(dest->currentIndex(), -1);
}

// A default destination the box does not list is not typed into the editable box: the box is
// left with no selection, while the account still follows that destination.
TEST_F(FrameFixture, UnlistedDefaultDestinationLeavesNoSelection)
{
    destNames = {"BLUE", "CEDAR"};
    Make();
    auto* dest = qobject_cast<QComboBox*>(Ctrl(1162));
    ASSERT_NE(dest, nullptr);
    ASSERT_TRUE(dest->isEditable());
    dest->setEditText("BLUE"); // a typed text the defaults must not leave behind
    frame->ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    EXPECT_EQ(dest->currentIndex(), -1);
    EXPECT_EQ(dest->currentText(), "");
    EXPECT_EQ(frame->View()->Text(L1Field::Acct), "ACC1");
    // A listed one is still selected.
    ctx.quoteDest = "CEDAR";
    frame->ChangeSymbol("MSFT");
    CQuoteInfo msft = reply;
    msft.Sym = "MSFT";
    frame->OnQuoteReply(&msft);
    EXPECT_EQ(dest->currentText(), "CEDAR");
}

TEST_F(FrameFixture, PushesRepaintOnTheNextTickOnly)
{
    Make();
    frame->ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    const int before = frame->RepaintCount();
    for (int i = 0; i < 10; ++i) {
        CQuoteInfo p = reply;
        p.BidPrice = 125.40 + 0.01 * i;
        frame->OnQuotePush(p);
    }
    EXPECT_EQ(frame->RepaintCount(), before);
    EXPECT_TRUE(frame->RedrawNeeded());
    frame->OnSlowTick();
    frame->OnSlowTick();
    EXPECT_EQ(frame->RepaintCount(), before + 1);
    EXPECT_EQ(frame->QuoteBar()->Table()->item(0, 3)->text(), "125.49");

    CQuoteInfo other = reply;
    other.Sym = "MSFT";
    frame->OnQuotePush(other);
    EXPECT_FALSE(frame->RedrawNeeded()) << "another symbol's push is not ours";
}

// The bar draws what the row holds: the news icon in column 12, the last trades' ticks in the
// strip of column 14, and the bid's down tick in the down colour (highlight type 3 by default).
TEST_F(FrameFixture, QuoteBarDrawsIconsTickStripAndTickColours)
{
    Make();
    frame->resize(1100, 150);
    for (int c : {12, 14})
        frame->Settings().ColWidths[c] = 90;
    frame->QuoteBar()->SetupColumns(frame->Settings());
    frame->ChangeSymbol("IBM");
    CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    reply.SetNewsFlag(true);
    frame->OnQuoteReply(&reply);
    for (double last : {125.45, 125.50, 125.42}) {
        CQuoteInfo p = reply;
        p.LastPrice = last;
        p.LastSize = 100;
        p.BidTick = 'D';
        frame->OnQuotePush(p);
    }
    frame->OnSlowTick();
    CL1QuoteBar* bar = frame->QuoteBar();
    EXPECT_EQ(bar->Icons, std::vector<L1Icon>{L1Icon::News});
    EXPECT_TRUE(bar->HasSymbol);
    EXPECT_EQ(bar->Ticks, frame->Row().LastTicks);
    EXPECT_EQ(bar->Table()->item(0, 3)->foreground().color(), QColor(255, 72, 72)) << "a down bid tick";
    tvltest::SaveScreenshot(frame.get(), "level1_quote_bar_icons_ticks");

    // A click on the news icon clears it (the window would open the symbol's news).
    const QRect cell = bar->Table()->visualItemRect(bar->Table()->item(0, 12));
    QTest::mouseClick(frame->QuoteBar()->Table()->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 5, cell.center().y()));
    EXPECT_FALSE(frame->Row().News);
    EXPECT_TRUE(frame->RedrawNeeded());
    frame->OnSlowTick();
    EXPECT_TRUE(bar->Icons.empty());
}

// A price alert for the window's symbol marks the row; with HiliteAlerts the whole row shows the
// alert colours until the five-second highlight has run out.
TEST_F(FrameFixture, PriceAlertMarksTheRowForFiveSeconds)
{
    Make();
    frame->QuoteBar()->Hilite.HiliteAlerts = true;
    frame->ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    CAlert other;
    other.Symbol = "MSFT";
    frame->OnPriceAlert(&other);
    EXPECT_FALSE(frame->Row().Alert);
    CAlert mine;
    mine.Symbol = "IBM";
    frame->OnPriceAlert(&mine);
    EXPECT_TRUE(frame->Row().Alert);
    frame->OnSlowTick();
    EXPECT_EQ(frame->QuoteBar()->Table()->item(0, 5)->background().color(), QColor(255, 104, 32));
    EXPECT_EQ(frame->QuoteBar()->Icons, std::vector<L1Icon>{L1Icon::Alert});
    for (int s = 0; s < 5; ++s)
        frame->OnTimer1s();
    frame->OnSlowTick();
    EXPECT_EQ(frame->QuoteBar()->Table()->item(0, 5)->background().color(), QColor(24, 24, 24)) << "the highlight ran out";
    EXPECT_EQ(frame->QuoteBar()->Icons, std::vector<L1Icon>{L1Icon::Alert}) << "the flag stays until clicked";
}

// A market alert of the window's symbol and market puts its imbalance and day marks on the quote
// bar at the next tick; another market's alert or an unpermitted one changes nothing.
TEST_F(FrameFixture, MarketAlertMarksTheQuoteBar)
{
    Make();
    frame->resize(1100, 150);
    frame->Settings().ColWidths[12] = 90;
    frame->QuoteBar()->SetupColumns(frame->Settings());
    frame->ChangeSymbol("IBM");
    CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    reply.Market = '*';
    reply.ListingExch = "N";
    frame->OnQuoteReply(&reply);
    frame->OnSlowTick();
    CAlert2Msg a;
    a.Sym = "IBM";
    a.Source = "Q";
    a.AlertTypes[0] = 0x1;
    frame->OnAlert2(a);
    EXPECT_FALSE(frame->RedrawNeeded()) << "another market's alert";
    a.Source = "N";
    frame->OnAlert2(a);
    a.AlertTypes[0] = 0x2u << 14;
    frame->OnAlert2(a);
    EXPECT_TRUE(frame->RedrawNeeded());
    frame->OnSlowTick();
    EXPECT_EQ(frame->QuoteBar()->Icons, (std::vector<L1Icon>{L1Icon::Imbalance1, L1Icon::Day2}));
    tvltest::SaveScreenshot(frame.get(), "level1_market_alert");
}

// The quote's market alert record (the cache's, under symbol and market code) links to the row:
// its status code shows "SSR" in the status bar and its two prices fill columns 22 and 23; the
// next alert takes the record again, and a record the cache has dropped unlinks the row.
TEST_F(FrameFixture, MarketRecordGivesTheRestrictionAndTheImbalancePrices)
{
    Make();
    frame->Settings().ColWidths[22] = 70;
    frame->Settings().ColWidths[23] = 70;
    frame->QuoteBar()->SetupColumns(frame->Settings());
    CMdxInfo& record = records["IBM_N"];
    record.StatusCode = 2;
    record.ThirdPrice = 125.45;
    frame->ChangeSymbol("IBM");
    CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    reply.Market = '*';
    reply.ListingExch = "N";
    frame->OnQuoteReply(&reply);
    frame->OnSlowTick();
    CL1StatusBar* bar = frame->StatusBarL1();
    ASSERT_NE(bar, nullptr);
    const auto ssr = [bar] { return bar->Text(1002); }; // the status bar's 1002 (the form's Send button carries the same id)
    EXPECT_EQ(ssr(), "SSR");
    EXPECT_EQ(frame->QuoteBar()->Table()->item(0, 22)->text(), "125.45");
    EXPECT_EQ(frame->QuoteBar()->Table()->item(0, 23)->text(), "") << "a reference price of 0 shows nothing";
    tvltest::SaveScreenshot(frame.get(), "level1_market_record");

    // The cache has applied the next alert to its record before the window hears it.
    record.StatusCode = 0;
    record.FourthPrice = 125.30;
    CAlert2Msg a;
    a.Sym = "IBM";
    a.Source = "N";
    a.AlertTypes[0] = 0x1;
    frame->OnAlert2(a);
    frame->OnSlowTick();
    EXPECT_EQ(ssr(), "");
    EXPECT_EQ(frame->QuoteBar()->Table()->item(0, 23)->text(), "125.30");

    records.clear(); // the cache dropped its records: the row keeps no pointer into them
    frame->OnAlert2(a);
    frame->OnSlowTick();
    EXPECT_EQ(frame->Row().Mdx, nullptr);
    EXPECT_EQ(frame->QuoteBar()->Table()->item(0, 22)->text(), "");
}

// Each symbol load lists the destinations of the symbol's market, keeping the choice it had when
// the new list still holds it.
TEST_F(FrameFixture, DestinationBoxFollowsTheSymbolsMarket)
{
    destsFor = [](const std::string& sym) {
        return sym.size() > 3 && sym.substr(sym.size() - 3) == ".TO" ? std::vector<std::string>{"TSXA", "CHIX"}
                                                                     : std::vector<std::string>{"NSDQ", "CHIX"};
    };
    Make();
    auto* dest = qobject_cast<QComboBox*>(Ctrl(1162));
    ASSERT_NE(dest, nullptr);
    frame->ChangeSymbol("IBM");
    ASSERT_EQ(dest->count(), 2);
    EXPECT_EQ(dest->itemText(0), "NSDQ");
    dest->setCurrentIndex(1); // CHIX
    frame->ChangeSymbol("RY.TO");
    ASSERT_EQ(dest->count(), 2);
    EXPECT_EQ(dest->itemText(0), "TSXA");
    EXPECT_EQ(dest->currentText(), "CHIX");
    dest->setCurrentIndex(0); // TSXA, which the domestic list lacks
    frame->ChangeSymbol("IBM");
    EXPECT_EQ(dest->itemText(0), "NSDQ");
    EXPECT_EQ(dest->currentIndex(), -1);
}

// The station's good-till-date bit and market code are read at start and again on each station
// configuration; the extended form's time-in-force list follows them.
TEST_F(FrameFixture, StationConfigurationRereadsTheGoodTillDateBitAndMarketCode)
{
    Make();
    EXPECT_EQ(stationReads, 1);
    frame->SwitchView(true);
    auto* tif = qobject_cast<QComboBox*>(Ctrl(1217));
    ASSERT_NE(tif, nullptr);
    const QString gtd = QString::fromStdString(GuiResText(5720, "GTD"));
    EXPECT_EQ(tif->findText(gtd), -1) << "no GTD without the station's bit";
    QWidget* date = Ctrl(2298);
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(date->isHidden()) << "nor its date control";

    gtdBit = true;
    frame->OnStationConfig();
    EXPECT_EQ(stationReads, 2);
    EXPECT_NE(tif->findText(gtd), -1);
    EXPECT_NE(tif->findText("IOC"), -1);
    EXPECT_FALSE(date->isHidden());

    marketCode = 'L';
    frame->OnStationConfig();
    ASSERT_EQ(tif->count(), 2) << "market code L: DAY alone, after the empty entry";
    EXPECT_EQ(tif->itemText(1), "DAY");
}

// The extended form's stop-type list follows the station (the second stop types with Features 0x100
// and the login's switch) and the symbol: a Japanese one offers its off-exchange entry before NONE,
// and loading another market's symbol takes it away.
TEST_F(FrameFixture, StopTypeListFollowsTheStationAndTheSymbolsMarket)
{
    app.features = 0x100;
    Make();
    frame->SwitchView(true);
    auto* stop = qobject_cast<QComboBox*>(Ctrl(1139));
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->findText("S-STP"), -1) << "the bit without the login's switch";
    EXPECT_EQ(stop->findText("T-STP"), -1) << "no trailing stops without Features 0x10000";
    EXPECT_NE(stop->findText("STP LMT"), -1);
    EXPECT_EQ(stop->findText("OFFX"), -1);
    EXPECT_EQ(stop->currentIndex(), 0) << "nothing chosen";

    serverStop = true;
    frame->OnStationConfig();
    EXPECT_NE(stop->findText("S-STP"), -1);
    EXPECT_NE(stop->findText("S-STP LMT"), -1);

    frame->ChangeSymbol("7203.JP");
    const int offx = stop->findText("OFFX");
    ASSERT_NE(offx, -1);
    EXPECT_EQ(stop->itemText(offx + 1), "NONE");
    EXPECT_EQ(offx + 2, stop->count());
    frame->ChangeSymbol("IBM");
    EXPECT_EQ(stop->findText("OFFX"), -1);

    // The settings take a stop type off the enabled list: the open window's list follows on OK.
    enabledStops = {"STP", "CLO"};
    frame->OnSettingsChanged(0, 0);
    EXPECT_EQ(stop->findText("STP LMT"), -1);
    EXPECT_NE(stop->findText("STP"), -1);
}

// Backspace in the plain form's symbol field takes the whole symbol away, ready for the next one.
TEST_F(FrameFixture, BackspaceInTheSymbolFieldClearsTheSymbol)
{
    Make();
    frame->ChangeSymbol("IBM");
    auto* symbol = qobject_cast<QComboBox*>(Ctrl(1008));
    ASSERT_TRUE(symbol && symbol->lineEdit());
    frame->activateWindow();
    symbol->lineEdit()->setFocus();
    symbol->lineEdit()->setCursorPosition(3);
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(symbol->currentText(), "");
}

// With Enter not set to transmit, Enter on the focused Send button still sends, as a press would.
TEST_F(FrameFixture, EnterOnTheSendButtonSends)
{
    destNames = {"NSDQ"};
    Make();
    frame->ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    frame->View()->SetText(L1Field::Price, "125.00");
    auto* send = qobject_cast<QPushButton*>(Ctrl(1002));
    ASSERT_NE(send, nullptr);
    frame->activateWindow();
    send->setFocus();
    QTest::keyClick(send, Qt::Key_Return);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_DOUBLE_EQ(gate.sent[0].LmtPrice, 125.00);
}

// A buy default with a stop type takes the plain form over to the extended one, which shows that
// type; a side whose default has none leaves the extended form's stop type empty.
TEST_F(FrameFixture, ADefaultStopTypeOpensTheExtendedFormWithIt)
{
    buyStop = 1;
    Make();
    ASSERT_FALSE(frame->IsExtended());
    frame->ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->IsExtended(); }, 2000)) << "the plain form stayed";
    auto* stop = qobject_cast<QComboBox*>(Ctrl(1139));
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->currentText(), "STP");

    frame->OnSideChanged("SELL", true);
    EXPECT_EQ(stop->currentText(), "");
}

// The extended form's own keys, drops and tooltips work as the plain form's: Backspace empties the
// symbol, Enter on the focused Send sends, a dropped symbol loads, the destination shows its text.
TEST_F(FrameFixture, TheExtendedFormsSymbolSendAndDropsWorkAsThePlainForms)
{
    destNames = {"NSDQ"};
    Make();
    frame->ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    frame->OnCommand(32789);
    ASSERT_TRUE(frame->IsExtended());
    CLevelOneViewEx* ex = frame->ViewEx();
    const auto ctrl = [ex](int id) {
        for (QWidget* w : ex->findChildren<QWidget*>())
            if (w->property("ctrlId").toInt() == id)
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    auto* symbol = qobject_cast<QComboBox*>(ctrl(1008));
    auto* send = qobject_cast<QPushButton*>(ctrl(1002));
    auto* dest = qobject_cast<QComboBox*>(ctrl(1162));
    ASSERT_TRUE(symbol && symbol->lineEdit() && send && dest);
    EXPECT_EQ(dest->toolTip(), dest->currentText());
    EXPECT_FALSE(dest->currentText().isEmpty());

    ex->SetText(L1Field::Price, "125.00");
    ex->SetTif("DAY");
    frame->activateWindow();
    send->setFocus();
    QTest::keyClick(send, Qt::Key_Return);
    ASSERT_EQ(gate.sent.size(), 1u) << "Enter on Send sent nothing: " << (app.warnings.empty() ? "" : app.warnings.back().first);

    symbol->lineEdit()->setFocus();
    symbol->lineEdit()->setCursorPosition(3);
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(symbol->currentText(), "");

    QMimeData data;
    data.setText("1=MSFT~");
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(ex)->event(&drop); // as the drag manager hands it to its target
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(frame->Row().Symbol, "MSFT");
}

// In both forms a symbol picked from the field's list loads at once, and so does a typed symbol
// when the focus leaves the field.
TEST_F(FrameFixture, APickedOrLeftSymbolLoadsInBothForms)
{
    Make();
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended" : "plain");
        if (extended)
            frame->OnCommand(32789);
        ASSERT_EQ(frame->IsExtended(), extended);
        frame->ChangeSymbol("IBM");
        CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
        frame->OnQuoteReply(&reply);
        frame->ChangeSymbol("MSFT");
        reply.Sym = "MSFT";
        frame->OnQuoteReply(&reply);
        auto* symbol = qobject_cast<QComboBox*>(frame->FieldControl(L1Field::Symbol));
        ASSERT_NE(symbol, nullptr);
        const int ibm = symbol->findText("IBM");
        ASSERT_GE(ibm, 0) << "IBM is not in the field's list";
        emit symbol->activated(ibm);
        EXPECT_EQ(frame->Row().Symbol, "IBM");

        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        symbol->lineEdit()->setFocus();
        symbol->lineEdit()->selectAll();
        QTest::keyClicks(symbol->lineEdit(), "AAPL");
        frame->FieldControl(L1Field::Qty)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(frame->Row().Symbol, "AAPL");
    }
}

// The window's height is what its form needs, in both forms: a taller or shorter size is not
// taken, and the switch to the other form fits the height again.
TEST_F(FrameFixture, TheWindowsHeightFollowsItsForm)
{
    Make();
    const auto fitted = [this] {
        QApplication::processEvents();
        return frame->height() == frame->sizeHint().height();
    };
    for (int command : {0, 32789, 32785}) {
        SCOPED_TRACE(command);
        if (command)
            frame->OnCommand(static_cast<unsigned>(command));
        ASSERT_TRUE(QTest::qWaitFor(fitted, 1000)) << frame->height() << " for " << frame->sizeHint().height();
        const int h = frame->height();
        frame->resize(frame->width() + 40, h + 120);
        QApplication::processEvents();
        EXPECT_EQ(frame->height(), h);
        frame->resize(frame->width(), h - 30);
        QApplication::processEvents();
        EXPECT_EQ(frame->height(), h);
    }
}

// A window that opens in the extended form with an opener's time in force shows that TIF, not the
// destination's; a later symbol takes the destination's again.
TEST_F(FrameFixture, TheOpenersTifReachesAWindowOpeningInTheExtendedForm)
{
    openEx = true;
    CL1Opener opener;
    opener.Symbol = "IBM";
    opener.Tif = "IOC";
    Make(&opener);
    ASSERT_TRUE(frame->IsExtended());
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    EXPECT_EQ(frame->ViewEx()->Values().Tif, "IOC");

    frame->ChangeSymbol("MSFT");
    CQuoteInfo other = Quote(30.0, 30.1, 29.0);
    other.Sym = "MSFT";
    frame->OnQuoteReply(&other);
    EXPECT_EQ(frame->ViewEx()->Values().Tif, "") << "the fake destination has no TIF of its own";
}

// The account combo lists the cache's accounts in both forms; the extended form's commission list
// holds the no-commission entry and the cache's schedules, and follows the account: its default on
// the symbol's load, a chosen account's own schedule, no-commission for an account without one.
TEST_F(FrameFixture, AccountListAndTheAccountsCommissionSchedule)
{
    accounts = {"ACC1", "ACC2", "ACC3"};
    schedules = {"RETAIL", "PRO"};
    app.commOf = {{"ACC1", "PRO"}, {"ACC2", "RETAIL"}, {"ACC3", ""}};
    Make();
    auto* acct = qobject_cast<QComboBox*>(Ctrl(1160));
    ASSERT_NE(acct, nullptr);
    EXPECT_EQ(acct->count(), 3);
    frame->SwitchView(true);
    QComboBox* exAcct = nullptr;
    for (auto* c : frame->ViewEx()->findChildren<QComboBox*>())
        if (c->property("ctrlId").toInt() == 1160)
            exAcct = c;
    ASSERT_NE(exAcct, nullptr);
    EXPECT_EQ(exAcct->count(), 3) << "the extended form lists them too";
    auto* comm = qobject_cast<QComboBox*>(frame->ViewEx()->GetFieldControl(19));
    ASSERT_NE(comm, nullptr);
    ASSERT_EQ(comm->count(), 3);
    EXPECT_EQ(comm->itemText(1), "RETAIL");

    frame->ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    EXPECT_EQ(frame->ViewEx()->Text(L1Field::Acct), "ACC1") << "the destination's default account";
    EXPECT_EQ(comm->currentText(), "PRO");

    exAcct->setFocus();
    QTest::keyClick(exAcct, Qt::Key_Down); // ACC2, as a trader picks it
    ASSERT_EQ(exAcct->currentText(), "ACC2");
    EXPECT_EQ(comm->currentText(), "RETAIL");
    QTest::keyClick(exAcct, Qt::Key_Down);
    EXPECT_EQ(comm->currentIndex(), 0) << "an account without a schedule: no commission";
    EXPECT_NE(frame->GetTitle().find("IBM"), std::string::npos);
}

// The price field's Up and Down keys step by the symbol's tick-table step (Shift by the Shift step),
// the quantity field's by the step setting down to its minimum of 100, or by the symbol's trading
// unit; a tick-pilot symbol (TPP) steps its price by 0.05.
TEST_F(FrameFixture, ArrowKeysStepPriceAndQuantityBySymbolSteps)
{
    Make();
    frame->ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    QWidget* price = Ctrl(1310);
    ASSERT_NE(price, nullptr);
    frame->View()->SetText(L1Field::Price, "125.40");
    price->setFocus();
    QTest::keyClick(price, Qt::Key_Up);
    EXPECT_EQ(frame->View()->Text(L1Field::Price), "125.45") << "the tick table's step for IBM";
    QTest::keyClick(price, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(frame->View()->Text(L1Field::Price), "125.35");
    frame->View()->SetText(L1Field::Price, "(Bid) + .05");
    QTest::keyClick(price, Qt::Key_Up);
    EXPECT_EQ(frame->View()->Text(L1Field::Price), "(Bid) + .1") << "a relative price moves its offset";

    auto* qty = Ctrl(1307);
    ASSERT_NE(qty, nullptr);
    frame->View()->SetText(L1Field::Qty, "200");
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_Up);
    EXPECT_EQ(frame->View()->Text(L1Field::Qty), "300");
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(qty, Qt::Key_Down);
    EXPECT_EQ(frame->View()->Text(L1Field::Qty), "100") << "never below the minimum";

    ctx.unit["7203.JP"] = 500;
    frame->ChangeSymbol("7203.JP");
    CQuoteInfo jp = Quote(2500, 2501, 2490);
    jp.Sym = "7203.JP";
    frame->OnQuoteReply(&jp);
    frame->View()->SetText(L1Field::Qty, "500");
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_Up);
    EXPECT_EQ(frame->View()->Text(L1Field::Qty), "1000") << "the trading unit is the step";

    frame->OnBorrowStatus(false, true);
    frame->View()->SetText(L1Field::Price, "2500.00");
    price->setFocus();
    QTest::keyClick(price, Qt::Key_Up);
    EXPECT_EQ(frame->View()->Text(L1Field::Price), "2500.05") << "TPP: 0.05";
}

// The symbol field shows whether its text is the loaded symbol: the skin's highlight pair while a
// typed symbol waits, its own colours again once the quote of that symbol is loaded.
TEST_F(FrameFixture, TypedSymbolIsHighlightedUntilLoaded)
{
    Make();
    frame->ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    QWidget* symbol = Ctrl(1008);
    auto* edit = qobject_cast<QComboBox*>(symbol)->lineEdit();
    // The field's ground as shown, right of its text.
    const auto ground = [edit] {
        return edit->grab().toImage().pixelColor(edit->width() - 3, edit->height() / 2);
    };
    const QColor loaded = ground();
    EXPECT_EQ(loaded, SkinQColor(kColorWindow));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "MSFT");
    tvltest::SaveScreenshot(frame.get(), "level1_typed_symbol");
    EXPECT_EQ(ground(), SkinQColor(kColorHighlight)) << "a typed symbol not loaded yet";
    frame->View()->SetText(L1Field::Symbol, "IBM");
    EXPECT_EQ(ground(), loaded);
}

// The plain form's account chosen by the trader is the window's account: its title shows it and
// the position defaults follow it.
TEST_F(FrameFixture, ChosenAccountBecomesTheWindowsAccount)
{
    accounts = {"ACC1", "ACC2"};
    Make();
    frame->ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    EXPECT_EQ(frame->View()->Text(L1Field::Acct), "ACC1");
    frame->OnPositionMsg("IBM", "ACC2", 300); // another account's position: not this window's
    EXPECT_EQ(frame->Position(), 0);
    auto* acct = qobject_cast<QComboBox*>(Ctrl(1160));
    acct->setFocus();
    QTest::keyClick(acct, Qt::Key_Down);
    ASSERT_EQ(acct->currentText(), "ACC2");
    frame->OnPositionMsg("IBM", "ACC2", 300);
    EXPECT_EQ(frame->Position(), 300) << "the chosen account's position counts now";
}

TEST_F(FrameFixture, PendingWorkWaitsForTheWindowsOwnReply)
{
    Make();
    std::vector<L1Work> ran;
    frame->RunPendingWork = [&](L1Work w) { ran.push_back(w); };
    frame->ChangeSymbol("IBM");
    frame->Pending().HotkeySend = true;
    CQuoteInfo other = Quote(1, 2, 1);
    other.Sym = "MSFT";
    frame->OnQuoteReply(&other);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(frame->Pending().Any());
    frame->Pending().Transmit = true;
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0], L1Work::Transmit);
}

// An opener's side brings its price, and the side's default quantity when it gave none.
TEST_F(FrameFixture, AnOpenersSideBringsItsPriceAndTheSidesQuantity)
{
    CL1Opener opener;
    opener.Symbol = "IBM";
    opener.Side = "SELL";
    opener.Price = "125.45";
    destNames = {"NSDQ"};
    Make(&opener);
    frame->Settings().Defaults.PriceDef = true;
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    EXPECT_EQ(frame->View()->Text(L1Field::Side), "SELL");
    EXPECT_EQ(frame->View()->Text(L1Field::Qty), "200");
    EXPECT_DOUBLE_EQ(StringToDouble(frame->View()->Text(L1Field::Price)), 125.45) << frame->View()->Text(L1Field::Price);
}

TEST_F(FrameFixture, OpenerWindowClosesOnlyAfterASend)
{
    CL1Opener opener;
    opener.Symbol = "IBM";
    opener.Side = "SELL";
    opener.Qty = 300;
    opener.Price = "125.45";
    destNames = {"NSDQ"};
    Make(&opener);
    const CQuoteInfo reply = Quote(125.40, 125.50, 124.0);
    frame->OnQuoteReply(&reply);
    EXPECT_EQ(frame->View()->Text(L1Field::Side), "SELL");
    EXPECT_EQ(frame->View()->Text(L1Field::Qty), "300");
    gate.accept = false;
    frame->OnSend();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->isVisible()) << "a refused order keeps the window";
    gate.accept = true;
    frame->OnSend();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
}

} // namespace

namespace {

TEST_F(FrameFixture, LinkingSettingsAndDragText)
{
    Make();
    frame->SetLinkedSymbol("MSFT", "", 0, 0, 0, 0);
    EXPECT_EQ(frame->Row().Symbol, "MSFT");
    frame->SetLinkedSymbol("AAPL", "", 3, 0, 0, 0);
    EXPECT_EQ(frame->Row().Symbol, "MSFT") << "another group's symbol";
    frame->SetLinkedSymbol("IBM.O", "IBM", 0, 0, 0, 0);
    EXPECT_EQ(frame->Row().Symbol, "IBM") << "an option symbol links by its second text";
    frame->OnLinkedSymbol(nullptr, nullptr, "AAPL");
    EXPECT_EQ(frame->Row().Symbol, "IBM") << "FocusWnd off";

    requests.clear();
    frame->OnSettingsChanged(96, 0);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].second);
    EXPECT_TRUE(requests[1].second);
    EXPECT_EQ(CL1QuoteBar::DragText("IBM"), "1=IBM~");

    const auto mail = [this] { return frame->StatusBarL1()->Text(1265); };
    frame->OnBlink();
    EXPECT_EQ(mail(), "M");
    frame->OnBlink();
    EXPECT_EQ(mail(), "");
}

} // namespace

namespace {

TEST_F(FrameFixture, TabOrderFromTheTable)
{
    Make();
    frame->activateWindow();
    const std::vector<std::array<int, 2>> table = {{3, 1}, {1, 1}, {2, 0}, {9, 1}, {-1, 1}, {5, 1}};
    QWidget* first = frame->View()->ApplyTabOrder(table);
    EXPECT_EQ(first, Ctrl(1310)) << "the price edit is the first tab stop";
    EXPECT_EQ(Ctrl(1310)->nextInFocusChain(), Ctrl(1307));
    EXPECT_EQ(Ctrl(1008)->focusPolicy(), Qt::ClickFocus) << "symbol without a tab stop";
    EXPECT_EQ(frame->View()->GetControl(12), Ctrl(1127)) << "kind 12 is the Clear button";
    EXPECT_EQ(frame->View()->GetControl(13), nullptr);
}

} // namespace

namespace {

TEST_F(FrameFixture, RightButtonMovesOrOpensTheMenu)
{
    Make();
    frame->move(100, 100);
    QWidget* status = frame->StatusBarL1(); // the message line's field in it
    const QPoint at = frame->StatusBarL1()->FieldRect(1264).topLeft();
    const QPoint start = frame->pos();
    QTest::mousePress(status, Qt::RightButton, {}, at + QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(45, 35)), status->mapToGlobal(QPointF(at + QPoint(45, 35))),
                     Qt::NoButton, Qt::RightButton, {});
    QCoreApplication::sendEvent(status, &move);
    QTest::mouseRelease(status, Qt::RightButton, {}, at + QPoint(45, 35));
    EXPECT_EQ(frame->pos() - start, QPoint(40, 30));
    EXPECT_EQ(frame->ContextMenu(), nullptr) << "a drag opens no menu";

    QTest::mousePress(status, Qt::RightButton, {}, at + QPoint(5, 5));
    QTest::mouseRelease(status, Qt::RightButton, {}, at + QPoint(5, 5));
    ASSERT_NE(frame->ContextMenu(), nullptr);
    // The Commands and Settings popups, a separator, then the window popup, a separator, close, exit.
    ASSERT_EQ(frame->ContextMenu()->actions().size(), 7);
    EXPECT_EQ(frame->ContextMenu()->actions()[0]->text().toStdString(), GuiResText(2613, "Commands"));
    EXPECT_EQ(frame->ContextMenu()->actions()[1]->text().toStdString(), GuiResText(2614, "Settings"));
}

TEST_F(FrameFixture, TheMenuBarsPopupsAreFilledWhenTheyFirstOpen)
{
    Make();
    frame->resize(900, 300);
    QMenuBar* bar = frame->menuBar();
    ASSERT_FALSE(bar->isHidden());
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_TRUE(bar->actions()[0]->menu() == nullptr && bar->actions()[1]->menu() == nullptr)
        << "the popups are made when the bar is first reached for, not with the window";
    // A trader's first press on the bar makes them (the bar then opens the one pressed).
    QTest::mousePress(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[0]).center());
    QMenu* commands = bar->actions()[0]->menu();
    QMenu* settings = bar->actions()[1]->menu();
    ASSERT_TRUE(commands && settings);
    commands->close();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[0]).center());
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(settings->isEmpty()) << "filled when it opens, not with the window";
    auto command = [](QMenu* m, unsigned id) -> QAction* {
        for (QAction* a : m->actions())
            if (a->property("command").toUInt() == id)
                return a;
        return nullptr;
    };
    commands->popup(frame->mapToGlobal(QPoint(10, 10)));
    for (unsigned id : {32920u, 32776u, 33102u, static_cast<unsigned>(CBaseFrame::ID_START_LINKING)})
        EXPECT_NE(command(commands, id), nullptr) << id;
    commands->close();
    // The settings' checks are the window's at the first opening too, and follow it after.
    for (bool quoteShown : {true, false}) {
        settings->popup(frame->mapToGlobal(QPoint(10, 10)));
        QAction* quote = command(settings, 33101);
        ASSERT_NE(quote, nullptr);
        EXPECT_EQ(quote->isChecked(), quoteShown);
        ASSERT_NE(command(settings, 32804), nullptr);
        EXPECT_TRUE(command(settings, 32804)->isChecked());
        EXPECT_TRUE(command(settings, 33104)->isChecked());
        if (quoteShown)
            EXPECT_FALSE(tvltest::SaveScreenshot(settings, "level1_menu_bar_settings").empty());
        ASSERT_EQ(settings->actions().size(), 4) << "filled once";
        quote->trigger();
        settings->close();
    }
}

} // namespace

#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

namespace {

TEST(LevelOneFrameSettings, SaveWritesTheOwnSectionAndTheTemplatePosition)
{
    tvltest::TempWorkDir dir;
    const char* file = "./zari-windows.ini";
    WritePrivateProfileString("OrderEntry-0", "OpenEx", "0", file);
    l1test::FakeContext ctx;
    l1test::FakeHost app;
    l1test::FakeGate gate;
    CL1FrameServices s;
    s.Gate = &gate;
    s.Context = &ctx;
    s.App = &app;
    s.SettingsFile = file;
    {
        CLevelOneFrame frame(s, nullptr);
        frame.show();
        frame.ChangeSymbol("IBM");
        frame.SaveSettings(2);
    }
    EXPECT_EQ(GetPrivateProfileString("OrderEntry-2", "Symbol", "", file), "IBM");
    EXPECT_EQ(GetPrivateProfileString("OrderEntry-2", "WindowPosSaved", "", file), "1");
    EXPECT_FALSE(GetPrivateProfileString("OrderEntry-0", "WindowPos", "", file).empty());
    EXPECT_EQ(GetPrivateProfileString("OrderEntry-0", "Symbol", "<none>", file), "<none>");

    s.SettingsFile = file;
    CLevelOneFrame again(s, nullptr);
    again.Settings().Section = "OrderEntry-2";
    LoadL1Settings(again.Settings(), file, true, 0, s.GlobalDefaults);
    EXPECT_EQ(again.Settings().Symbol, "IBM");
}

// A window's own section is written in the current form as the window opens (an old section gets
// its quantity and price defaults in the current keys), and OK in the order settings writes the
// window as it is now, its extended form included.
TEST(LevelOneFrameSettings, OpeningRewritesTheDefaultsAndOrderSettingsWriteTheWindowAsItIs)
{
    tvltest::TempWorkDir dir;
    const char* file = "./zari-windows.ini";
    WritePrivateProfileString("OrderEntry-3", "QtyToOpen", "700", file);
    l1test::FakeContext ctx;
    l1test::FakeHost app;
    l1test::FakeGate gate;
    CL1FrameServices s;
    s.Gate = &gate;
    s.Context = &ctx;
    s.App = &app;
    s.SettingsFile = file;
    s.WindowNumber = 3;
    s.RunModal = [](QDialog*) { return static_cast<int>(QDialog::Accepted); };
    CLevelOneFrame frame(s, nullptr);
    frame.show();
    const std::string quantities = GetPrivateProfileString("OrderEntry-3", "DefQuantities", "", file);
    EXPECT_EQ(quantities.rfind("700", 0), 0u) << quantities;
    EXPECT_FALSE(GetPrivateProfileString("OrderEntry-3", "DefPrices", "", file).empty());

    frame.OnCommand(32789);
    ASSERT_TRUE(frame.IsExtended());
    frame.OnCommand(32920);
    EXPECT_EQ(GetPrivateProfileString("OrderEntry-3", "OpenEx", "", file), "1");
    EXPECT_EQ(GetPrivateProfileString("OrderEntry-3", "QtyToOpen", "<gone>", file), "<gone>");
}

// The trader's close leaves the window's layout (its form among it) in the template for the next
// new window; a close for exit or a layout change writes the window's own section only, and a
// close on disconnect writes nothing.
TEST(LevelOneFrameSettings, TheTradersCloseLeavesTheLayoutAsTheTemplate)
{
    tvltest::TempWorkDir dir;
    const char* file = "./zari-windows.ini";
    l1test::FakeContext ctx;
    l1test::FakeHost app;
    l1test::FakeGate gate;
    CL1FrameServices s;
    s.Gate = &gate;
    s.Context = &ctx;
    s.App = &app;
    s.SettingsFile = file;
    s.WindowNumber = 2;
    const auto openExtended = [&] {
        auto frame = std::make_unique<CLevelOneFrame>(s, nullptr);
        frame->show();
        frame->OnCommand(32789);
        return frame;
    };
    const auto templateOpenEx = [file] { return GetPrivateProfileString("OrderEntry-0", "OpenEx", "", file); };

    openExtended()->CloseWindow();
    EXPECT_EQ(templateOpenEx(), "");
    openExtended()->SaveAndClose(2);
    EXPECT_EQ(GetPrivateProfileString("OrderEntry-2", "OpenEx", "", file), "1");
    EXPECT_EQ(templateOpenEx(), "") << "only window 1 keeps the template's layout on a save";
    openExtended()->close();
    EXPECT_EQ(templateOpenEx(), "1");
}

// The shell's window commands flip the window's own switches; they are what its section keeps, and a
// window started from that section follows them.
// The title bar the trader took away stays away: the save writes the bars as the window has them,
// and the window opened from that section has no title bar.
TEST(LevelOneFrameSettings, AHiddenTitleBarIsSavedAndStaysHidden)
{
    tvltest::TempWorkDir dir;
    const char* file = "./zari-windows.ini";
    l1test::FakeContext ctx;
    l1test::FakeHost app;
    l1test::FakeGate gate;
    CL1FrameServices s;
    s.Gate = &gate;
    s.Context = &ctx;
    s.App = &app;
    s.SettingsFile = file;
    {
        CLevelOneFrame frame(s, nullptr);
        frame.show();
        ASSERT_FALSE(frame.windowFlags().testFlag(Qt::FramelessWindowHint));
        frame.OnCommand(CBaseFrame::ID_TITLE_BAR);
        ASSERT_TRUE(frame.windowFlags().testFlag(Qt::FramelessWindowHint));
        frame.SaveSettings(2);
    }
    EXPECT_EQ(GetPrivateProfileString("OrderEntry-2", "ControlBars", "", file).rfind("0,", 0), 0u)
        << GetPrivateProfileString("OrderEntry-2", "ControlBars", "", file);
    s.WindowNumber = 2;
    CLevelOneFrame again(s, nullptr);
    EXPECT_TRUE(again.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(LevelOneFrameSettings, WindowSwitchesFromTheCommandsAreSavedAndFollowedAgain)
{
    tvltest::TempWorkDir dir;
    const char* file = "./zari-windows.ini";
    l1test::FakeContext ctx;
    l1test::FakeHost app;
    l1test::FakeGate gate;
    CL1FrameServices s;
    s.Gate = &gate;
    s.Context = &ctx;
    s.App = &app;
    s.SettingsFile = file;
    {
        CLevelOneFrame frame(s, nullptr);
        frame.show();
        frame.StartUp();
        frame.SetLinkGroup(3);
        ASSERT_TRUE(frame.OnCommand(CBaseFrame::ID_FOCUS_WINDOW));
        frame.OnLinkedSymbol(nullptr, nullptr, "AAPL");
        EXPECT_EQ(frame.Row().Symbol, "AAPL") << "the window follows once it is the focus window";
        frame.m_bSnapParent = true; // as the shell's snapping leaves them
        frame.m_nSnapGroup = 4;
        frame.m_nSnapSide = 2;
        frame.SaveSettings(2);
    }
    EXPECT_EQ(GetPrivateProfileInt("OrderEntry-2", "SnapParent", 0, file), 1);
    EXPECT_EQ(GetPrivateProfileInt("OrderEntry-2", "SnapGroup", 0, file), 4);
    EXPECT_EQ(GetPrivateProfileInt("OrderEntry-2", "SnapSide", 0, file), 2);
    EXPECT_EQ(GetPrivateProfileInt("OrderEntry-2", "FocusWnd", 0, file), 1);
    EXPECT_EQ(GetPrivateProfileInt("OrderEntry-2", "LinkGroup", 0, file), 3);

    CLevelOneFrame again(s, nullptr);
    again.Settings().Section = "OrderEntry-2";
    LoadL1Settings(again.Settings(), file, true, 0, s.GlobalDefaults);
    again.show();
    again.StartUp();
    EXPECT_EQ(again.GetLinkGroup(), 3);
    EXPECT_TRUE(again.m_bSnapParent);
    EXPECT_EQ(again.m_nSnapGroup, 4);
    EXPECT_EQ(again.m_nSnapSide, 2) << "the snapping switches come back with the window";
    int program = 0;
    again.OnLinkedSymbol(&program, nullptr, "MSFT");
    EXPECT_EQ(again.Row().Symbol, "MSFT") << "restored as the focus window";
}

} // namespace

#include "FrontEnd/Zari/level1/ui/L1ColumnChooser.h"
#include <QListWidget>

namespace {

TEST_F(FrameFixture, ColumnChooser)
{
    Make();
    QStringList titles;
    for (int c = 0; c < kL1QuoteColumns; ++c)
        titles << frame->QuoteBar()->Table()->horizontalHeaderItem(c)->text();
    CL1Settings dlg(titles, frame->Settings(), frame.get());
    dlg.show();
    QListWidget* list = nullptr;
    QPushButton *none = nullptr, *all = nullptr;
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        const int id = w->property("ctrlId").toInt();
        if (id == 1650)
            list = qobject_cast<QListWidget*>(w);
        if (id == 1119)
            none = qobject_cast<QPushButton*>(w);
        if (id == 1120)
            all = qobject_cast<QPushButton*>(w);
    }
    ASSERT_TRUE(list && none && all);
    ASSERT_EQ(list->count(), 26);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(20)->checkState(), Qt::Unchecked);
    QTest::mouseClick(none, Qt::LeftButton);
    dlg.accept();
    frame->ApplyColumnChoice(dlg.Checks());
    for (int c = 0; c < kL1QuoteColumns; ++c)
        EXPECT_TRUE(frame->QuoteBar()->Table()->isColumnHidden(c)) << c;

    bool some[kL1QuoteColumns] = {};
    some[20] = true;
    frame->ApplyColumnChoice(some);
    EXPECT_FALSE(frame->QuoteBar()->Table()->isColumnHidden(20));
    EXPECT_EQ(frame->QuoteBar()->Table()->columnWidth(20), 70);
}

} // namespace

#include "msg/marketdata/quote/QuoteRplyMsg.h"

namespace {

TEST_F(FrameFixture, QuoteReplyMessageByWindowId)
{
    Make();
    std::vector<L1Work> ran;
    frame->RunPendingWork = [&](L1Work w) { ran.push_back(w); };
    frame->ChangeSymbol("IBM");
    frame->Pending().Transmit = true;
    CQuoteRplyMsg empty;
    frame->OnReply(&empty);
    EXPECT_FALSE(frame->Pending().Any()) << "a reply without items ends the waiting work";
    EXPECT_TRUE(ran.empty());

    CQuoteRplyMsg reply;
    auto* item = new CQuoteItem;
    item->Sym = "IBM";
    item->BidPrice = 10;
    item->AskPrice = 10.05;
    reply.AddQuoteItem(item);
    reply.CompanyName = "Intl Bus Mach";
    frame->OnReply(&reply);
    EXPECT_EQ(frame->QuoteBar()->Table()->item(0, 4)->text(), "10.05");
    EXPECT_NE(frame->GetTitle().find("Intl Bus Mach [IBM"), std::string::npos);

    CL1StatusBar* line = frame->StatusBarL1(); // the message line's field
    frame->OnLogMsg("Order for IBMX rejected", 'N', 1);
    EXPECT_EQ(line->Text(1264), "");
    frame->OnLogMsg("Order for IBM rejected", 'C', 1);
    EXPECT_EQ(line->Text(1264), "");
    frame->OnLogMsg("Order for IBM rejected", 'N', 1);
    EXPECT_EQ(line->Text(1264), "Order for IBM rejected");
    EXPECT_EQ(line->Fore(1264), 0xC46200u);
}

// Closed by the application (Close All, a layout, a disconnect, the shutdown), the window gives its
// quote up at once, and its later deletion, which the event loop may run after the application has
// ended, asks nothing of the application again.
TEST_F(FrameFixture, ClosedByTheApplicationItGivesItsQuoteUpAtOnceAndNotAgain)
{
    Make();
    frame->ChangeSymbol("IBM");
    requests.clear();
    frame->CloseWindow();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], std::make_pair(std::string("IBM"), false));
    frame.reset();
    EXPECT_EQ(requests.size(), 1u) << "the deletion asks again";
}

} // namespace
