// The mini order entry window over a scripted feed: an opener symbol asks for its quote, the reply
// fills the defaults and the quote fields, pushes repaint the changed fields, keys and hotkeys send
// through the gate, the settings dialogs check their values and closing writes the template.
#include "FrontEnd/Zari/level1/mini/ui/MiniOeFrame.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeView.h"
#include "FrontEnd/Zari/level1/mini/ui/MoeSettingsDlgs.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/frames/FrameHost.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/QuickKeys.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/QtyEdit.h"
#include "gui/format/ResText.h"
#include "gui/skin/Skin.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/level1/mini/core/MoeFakes.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct MiniFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    l1test::FakeContext ctx;
    moetest::FakeHost app;
    moetest::Gate gate;
    std::vector<std::pair<std::string, bool>> requests;
    std::map<int, CHotKeyRow> hotkeys;
    std::string file;

    // Message and tooltip texts read as their ids, so a test sees which one came; every other id
    // keeps its English word.
    MiniFixture()
    {
        SetGuiResTextLoader([](int id) {
            for (int shown : {2827, 2881, 2891, 2893, 3519})
                if (id == shown)
                    return "#" + std::to_string(id);
            return std::string();
        });
    }
    ~MiniFixture() override { SetGuiResTextLoader(nullptr); }

    CMoeFrameServices Services(int number = 1)
    {
        ctx.acctForDest["NSDQ"] = "ACC1";
        ctx.quoteDest = "NSDQ";
        app.resolved["(Ask) + .01"] = "125.51";
        app.resolved["(Bid)"] = "125.40";
        file = (dir.path() / "win.ini").string();
        CMoeFrameServices s;
        s.Gate = &gate;
        s.Context = &ctx;
        s.App = &app;
        s.Moe = &app;
        s.RequestQuote = [this](const std::string& sym, bool sub) { requests.emplace_back(sym, sub); };
        s.FindHotkey = [this](int id) -> CHotKeyRow* {
            auto it = hotkeys.find(id);
            return it == hotkeys.end() ? nullptr : &it->second;
        };
        s.SettingsFile = file;
        s.GlobalDefaults.QtyToOpen = 500;
        s.GlobalDefaults.QtyToClose = 100;
        s.GlobalDefaults.QtyToInc = 100;
        s.GlobalDefaults.FlatPrice = "Flat";
        s.GlobalDefaults.BuyPrice = "(Ask)";
        s.GlobalDefaults.BuyInc = 0.01;
        s.GlobalDefaults.SellPrice = "(Bid)";
        s.GlobalDefaults.PriceDef = true;
        s.Switches.Order.AfterAction = 2;
        s.Keys.EnterXmit = true;
        s.WindowNumber = number;
        return s;
    }
    static CQuoteInfo Quote(const std::string& sym, double bid, double ask)
    {
        CQuoteInfo q;
        q.Sym = sym;
        q.Market = '*'; // the class character of a symbol without a class suffix
        q.CompanyName = sym == "IBM" ? "Intl Bus Mach" : "Microsoft";
        q.BidPrice = bid;
        q.AskPrice = ask;
        q.BidSize = 500;
        q.AskSize = 300;
        q.LastPrice = bid;
        q.OpenPrice = 124.0;
        q.PriceDisplay = 14;
        return q;
    }
    static QLineEdit* Edit(CMiniOeFrame& f, int id) { return FindCtrlAs<QLineEdit>(&f, id); }
    static QString Label(CMiniOeFrame& f, int id) { return FindCtrlAs<QLabel>(&f, id)->text(); }
};

TEST_F(MiniFixture, OpenerSymbolQuotesDefaultsAndEnterSends)
{
    CMiniOeFrame frame(Services(), "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    EXPECT_EQ(frame.GetWindowKind(), 124);
    EXPECT_GE(frame.width(), 200);
    EXPECT_GE(frame.height(), 140);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), std::make_pair(std::string("IBM"), true));

    const CQuoteInfo reply = Quote("IBM", 125.40, 125.50);
    frame.OnQuoteReply(&reply);
    EXPECT_EQ(Edit(frame, 1008)->text(), "NSDQ");
    EXPECT_EQ(Edit(frame, 1001)->text(), "ACC1");
    EXPECT_EQ(Edit(frame, 1679)->text(), "B");
    EXPECT_EQ(Edit(frame, 1154)->text(), "500");
    EXPECT_EQ(Edit(frame, 1610)->text(), "125.51");
    EXPECT_NE(Label(frame, 1024).indexOf("125.4"), -1);
    EXPECT_NE(Label(frame, 1025).indexOf("125.5"), -1);
    EXPECT_NE(frame.GetTitle().find("[IBM]"), std::string::npos);

    // A push repaints only the fields it changes.
    const int before = frame.View()->QuoteRepaints();
    CQuoteInfo push = reply;
    push.BidPrice = 125.45;
    push.BidSize = -1;
    push.AskSize = -1;
    frame.OnQuotePush(push, 0x2);
    EXPECT_EQ(frame.View()->QuoteRepaints(), before + 1);
    EXPECT_NE(Label(frame, 1024).indexOf("125.45"), -1);

    // The trader sells short at the bid: side typed, price typed, Enter in the price field.
    QLineEdit* side = Edit(frame, 1679);
    side->setFocus();
    side->selectAll();
    QTest::keyClicks(side, "SS");
    QLineEdit* price = Edit(frame, 1610);
    price->setFocus();
    price->selectAll();
    QTest::keyClicks(price, "125.45");
    QTest::keyClick(price, Qt::Key_Return);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Side, 'T');
    EXPECT_EQ(gate.sent[0].Qty, 500);
    EXPECT_EQ(gate.sent[0].Sym, "IBM");
    EXPECT_EQ(gate.sent[0].Dest, "NSDQ");
    EXPECT_DOUBLE_EQ(gate.sent[0].LmtPrice, 125.45);
    EXPECT_EQ(frame.View()->SideBackground(), 0xC000C0u) << "a short side shows purple";

    EXPECT_TRUE(Edit(frame, 1308)->toolTip().isEmpty());
    frame.OnCommand(32837);
    EXPECT_EQ(Edit(frame, 1308)->toolTip(), "#3519");

    requests.clear();
    frame.OnStationConfig();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].second);
    EXPECT_TRUE(requests[1].second);
    frame.OnQuoteReply(&reply);

    frame.OnPositionMsg("IBM", "ACC1", -500);
    EXPECT_EQ(frame.Position(), -500);
    EXPECT_EQ(Edit(frame, 1154)->text(), "100") << "adding to a short position by QtyToInc";
    tvltest::SaveScreenshot(&frame, "minioe_window_after_send");
}

TEST_F(MiniFixture, TwoWindowsEachFollowTheirSymbolAndSend)
{
    CMiniOeFrame ibm(Services(1), "IBM", "", nullptr);
    CMiniOeFrame msft(Services(2), "MSFT", "", nullptr);
    for (CMiniOeFrame* f : {&ibm, &msft}) {
        f->show();
        f->StartUp();
    }
    const CQuoteInfo qi = Quote("IBM", 125.40, 125.50), qm = Quote("MSFT", 410.10, 410.20);
    for (CMiniOeFrame* f : {&ibm, &msft}) {
        f->OnQuoteReply(&qi);
        f->OnQuoteReply(&qm);
    }
    EXPECT_NE(Label(ibm, 1024).indexOf("125.4"), -1);
    EXPECT_NE(Label(msft, 1024).indexOf("410.1"), -1);
    CQuoteInfo pm = qm;
    pm.AskPrice = 410.30;
    for (CMiniOeFrame* f : {&ibm, &msft})
        f->OnQuotePush(pm, 0x4);
    EXPECT_NE(Label(msft, 1025).indexOf("410.3"), -1);
    EXPECT_NE(Label(ibm, 1025).indexOf("125.5"), -1) << "another symbol's push leaves the window alone";
    for (CMiniOeFrame* f : {&ibm, &msft}) {
        QLineEdit* price = Edit(*f, 1610);
        price->setFocus();
        QTest::keyClick(price, Qt::Key_Return);
    }
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_EQ(gate.sent[0].Sym, "IBM");
    EXPECT_EQ(gate.sent[1].Sym, "MSFT");
    for (const auto& o : gate.sent) {
        EXPECT_EQ(o.Side, 'B');
        EXPECT_EQ(o.Qty, 500);
        EXPECT_EQ(o.Acct, "ACC1");
    }
    tvltest::SaveScreenshot(&ibm, "minioe_two_windows_ibm");
    tvltest::SaveScreenshot(&msft, "minioe_two_windows_msft");
}

TEST_F(MiniFixture, TypedSymbolTransmitsAfterItsQuote)
{
    CMiniOeFrame frame(Services(), "", "", nullptr);
    frame.show();
    frame.StartUp();
    QLineEdit* symbol = Edit(frame, 1308);
    symbol->setFocus();
    QTest::keyClicks(symbol, "MSFT");
    requests.clear();
    QTest::keyClick(symbol, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, "MSFT");
    EXPECT_TRUE(gate.sent.empty()) << "waits for the quote";
    CQuoteInfo other = Quote("IBM", 1, 2);
    const CQuoteInfo reply = Quote("MSFT", 410.10, 410.20);
    frame.OnQuoteReply(&reply);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Sym, "MSFT");
    EXPECT_EQ(gate.sent[0].Side, 'B');
    EXPECT_EQ(gate.sent[0].Acct, "ACC1");
    frame.OnQuoteReply(&other);
    EXPECT_EQ(gate.sent.size(), 1u) << "the transmit ran once";
}

// A reply is the window's when it names the symbol's root with its one class character; one the
// station may not display leaves the quote fields at their zeros.
TEST_F(MiniFixture, AReplyIsTakenByRootAndClassAndShownOnlyWhenPermitted)
{
    std::map<int, bool> display{{127, true}, {40, false}};
    CMoeFrameServices services = Services();
    services.IsPermitted = [&](int id, bool& permitted, bool& shown) { permitted = shown = display[id]; };
    CMiniOeFrame frame(services, "IBM.N", "", nullptr);
    frame.show();
    frame.StartUp();
    CQuoteInfo plain = Quote("IBM", 125.40, 125.50);
    frame.OnQuoteReply(&plain);
    EXPECT_EQ(Label(frame, 1024), "0") << "the composite's reply is not the class's";
    CQuoteInfo nyse = plain;
    nyse.Market = 'N';
    frame.OnQuoteReply(&nyse);
    EXPECT_NE(Label(frame, 1024).indexOf("125.4"), -1) << "the class's own reply is taken";
    EXPECT_EQ(Edit(frame, 1308)->text(), "IBM.N");
    EXPECT_NE(frame.GetTitle().find("[IBM.N]"), std::string::npos) << frame.GetTitle();
    // Changed settings ask for the same class again, not for the composite.
    requests.clear();
    frame.OnSettingsChanged(1, 0);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), std::make_pair(std::string("IBM.N"), true));

    frame.ChangeSymbol("MSFT", false, false);
    CQuoteInfo hidden = Quote("MSFT", 410.10, 410.20);
    hidden.QuoteEntitlement0 = 40;
    frame.OnQuoteReply(&hidden);
    EXPECT_EQ(Edit(frame, 1308)->text(), "MSFT");
    for (int id : {1024, 1025, 1028, 1029})
        EXPECT_EQ(Label(frame, id).toStdString(), "0") << "field " << id << " shows a quote the station may not display";
}

TEST_F(MiniFixture, KeysWheelAndPriceLetters)
{
    CMoeFrameServices s = Services();
    s.Keys.NumPadQty = true;
    CMiniOeFrame frame(s, "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    const CQuoteInfo reply = Quote("IBM", 125.40, 125.50);
    frame.OnQuoteReply(&reply);
    QLineEdit* qty = Edit(frame, 1154);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_Up);
    EXPECT_EQ(qty->text().remove(','), "600");
    QTest::keyClick(qty, Qt::Key_Down);
    EXPECT_EQ(qty->text().remove(','), "500");
    frame.OnWheel(120);
    EXPECT_EQ(qty->text().remove(','), "600");

    QLineEdit* price = Edit(frame, 1610);
    price->setFocus();
    QTest::keyClick(price, Qt::Key_M);
    EXPECT_EQ(price->text(), "MKT");
    QTest::keyClick(price, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(qty->text(), "5") << "numeric pad 5 becomes the quantity";
    EXPECT_EQ(frame.focusWidget(), qty);

    // Quick order entry: side letters set the side, the price field has the focus.
    frame.ToggleQuickOeMode();
    EXPECT_EQ(frame.focusWidget(), price);
    QTest::keyClick(price, Qt::Key_S);
    EXPECT_EQ(Edit(frame, 1679)->text(), "S");
    EXPECT_EQ(price->text(), "MKT") << "every key is taken in quick mode";
    frame.ToggleQuickOeMode();

    // AlphaSym: a letter typed in the quantity field starts a new symbol, upper-cased.
    CMoeFrameServices a = Services(2);
    a.Keys.AlphaSym = true;
    CMiniOeFrame alpha(a, "IBM", "", nullptr);
    alpha.show();
    alpha.activateWindow();
    alpha.StartUp();
    Edit(alpha, 1154)->setFocus();
    QTest::keyClick(Edit(alpha, 1154), Qt::Key_D, Qt::NoModifier);
    EXPECT_EQ(Edit(alpha, 1308)->text(), "D");
}

// A frame list with no windows of its own, so linking can be started and watched.
struct LinkHost : tvl::frames::IFrameHost {
    std::vector<CBaseFrame*> none;
    std::vector<CBaseFrame*>& OpenFrames() override { return none; }
    std::vector<CBaseFrame*>& FastTickFrames() override { return none; }
    std::vector<CBaseFrame*>& SlowTickFrames() override { return none; }
    CBaseFrame* MainFrame() override { return nullptr; }
    std::vector<tvl::frames::SatelliteInfo> Satellites() override { return {}; }
    void SendToClient(void*, int, const std::string&) override {}
    void NotifyClients(int, const std::string&, void*) override {}
};

TEST_F(MiniFixture, EscEndsLinkingBeforeTheFieldsSeeIt)
{
    LinkHost host;
    tvl::frames::CFrameList list(host);
    ASSERT_EQ(tvl::frames::GetFrameList(), &list);
    CMiniOeFrame frame(Services(), "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    QLineEdit* qty = Edit(frame, 1154);
    qty->setFocus();
    list.StartLinking("IBM", "");
    ASSERT_TRUE(list.m_bLinkingMode);
    QTest::keyClick(qty, Qt::Key_Escape);
    EXPECT_FALSE(list.m_bLinkingMode);
    QTest::keyClick(qty, Qt::Key_Escape); // without linking the key passes on harmlessly
    EXPECT_FALSE(list.m_bLinkingMode);
}

CHotKeyRow SellRow(const std::string& symbol)
{
    CHotKeyRow r;
    r.Kind = hk::kKindOrder;
    r.Action = 2;
    r.Quantity = 200;
    r.Symbol = symbol;
    r.Destination = "NSDQ";
    r.Account = "ACC1";
    r.Tif = "Default";
    r.Currency = "Default";
    r.Strategy = "Current";
    r.LimitBase = "(Bid)";
    r.OrderType = 0; // a plain order priced from the bid
    r.RepeatCount = 1;
    return r;
}

TEST_F(MiniFixture, HotkeyOrderWaitsForItsSymbolsQuote)
{
    CMiniOeFrame frame(Services(), "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    const CQuoteInfo ibm = Quote("IBM", 125.40, 125.50);
    frame.OnQuoteReply(&ibm);
    hotkeys[11005] = SellRow("MSFT");
    frame.OnCommand(11005 + 2000);
    EXPECT_TRUE(gate.sent.empty());
    EXPECT_EQ(Edit(frame, 1308)->text(), "MSFT");
    const CQuoteInfo msft = Quote("MSFT", 410.10, 410.20);
    frame.OnQuoteReply(&msft);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Sym, "MSFT");
    EXPECT_EQ(gate.sent[0].Side, 'S');
    EXPECT_EQ(gate.sent[0].Qty, 200);
    EXPECT_EQ(gate.sent[0].PriceType, 5);

    // A row of the current symbol loads at once; without a price its price type stays 0 and its
    // send is refused.
    hotkeys[11006] = SellRow("Current");
    hotkeys[11006].LimitBase.clear();
    frame.OnCommand(11006);
    EXPECT_EQ(Edit(frame, 1679)->text(), "S");
    EXPECT_EQ(Edit(frame, 1154)->text(), "200");
    frame.OnCommand(11006 + 2000);
    EXPECT_EQ(gate.sent.size(), 1u);
    ASSERT_FALSE(app.warnings.empty());
    EXPECT_EQ(app.warnings.back().first, "#2891");
}

// The application's table translates the keys before the fields: F5 (route 1, sent at once) sells
// the loaded symbol, an auto-repeated F5 does nothing, and the send adjusts a copy of the row (the
// currency and repeat count the window drops stay in the table).
TEST_F(MiniFixture, ApplicationTableTranslatesKeysAndTheSendLeavesItsRowAlone)
{
    CHotKeyRow sell = SellRow("Current");
    sell.CommandId = 11005;
    sell.VirtualKey = 116; // F5
    sell.Route = 1;
    sell.Currency = "CAD";
    sell.RepeatCount = 3;
    CHotKeyTable table;
    table.LoadLines({sell.Format()});
    table.BuildFromRows();
    CMoeFrameServices s = Services();
    s.HotKeys = &table;
    s.FindHotkey = [&table](int id) { return table.FindByCommand(static_cast<unsigned>(id)); };
    CMiniOeFrame frame(s, "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    const CQuoteInfo ibm = Quote("IBM", 125.40, 125.50);
    frame.OnQuoteReply(&ibm);

    QLineEdit* qty = Edit(frame, 1154);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F5);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Sym, "IBM");
    EXPECT_EQ(gate.sent[0].Side, 'S');
    EXPECT_EQ(gate.sent[0].Qty, 200);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(qty, &repeat);
    EXPECT_EQ(gate.sent.size(), 1u) << "an auto-repeat sent again";

    const CHotKeyRow* row = table.FindByCommand(11005);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Currency, "CAD");
    EXPECT_EQ(row->RepeatCount, 3);
}

TEST_F(MiniFixture, CancelKeyActionsAskWithTheSymbol)
{
    CMoeFrameServices s = Services();
    std::vector<std::pair<std::string, int>> asked, cancels;
    bool answer = false;
    s.MultiCxlConfirm = true;
    s.Ask = [&](const std::string& text, int caption) {
        asked.emplace_back(text, caption);
        return answer;
    };
    s.CancelMostAggressive = [&](const std::string& sym, int mode) { cancels.emplace_back(sym, mode); };
    CMiniOeFrame frame(s, "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    const CQuoteInfo ibm = Quote("IBM", 125.40, 125.50);
    frame.OnQuoteReply(&ibm);
    CHotKeyRow row;
    row.Kind = hk::kKindAction;
    row.Action = 55;
    hotkeys[11010] = row;
    frame.OnCommand(11010 + 2000);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].second, 2876);
    EXPECT_TRUE(cancels.empty()) << "No keeps the orders";
    answer = true;
    frame.OnCommand(11010 + 2000);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0], std::make_pair(std::string("IBM"), 55));
}

TEST_F(MiniFixture, OrderSettingsDialogChecksAndStores)
{
    CMiniOeFrame frame(Services(), "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    const CQuoteInfo reply = Quote("IBM", 125.40, 125.50);
    frame.OnQuoteReply(&reply);
    bool stayed = false;
    frame.DialogOpened = [&](QDialog* d) {
        QTimer::singleShot(0, d, [&, d] {
            FindCtrlAs<QComboBox>(d, 1254)->setCurrentIndex(0);
            FindCtrlAs<QLineEdit>(d, 1246)->setText("101");
            tvltest::SaveScreenshot(d, "minioe_order_settings");
            QTest::mouseClick(FindCtrlAs<QPushButton>(d, 1), Qt::LeftButton);
            stayed = d->isVisible();
            FindCtrlAs<QLineEdit>(d, 1246)->setText("30");
            FindCtrlAs<QLineEdit>(d, 1243)->setText("700");
            QTest::mouseClick(FindCtrlAs<QPushButton>(d, 1), Qt::LeftButton);
        });
    };
    frame.OnOrderSettings();
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(app.warnings.empty());
    EXPECT_EQ(app.warnings[0].first, "#2827");
    EXPECT_EQ(app.warnings[0].second, 6220);
    EXPECT_EQ(frame.Options().Order.QtyToClose, 30);
    EXPECT_EQ(frame.Options().Order.QtyToOpen, 700);
    EXPECT_EQ(GetPrivateProfileString("MiniOe-1", "DefQuantities", "", file.c_str()).substr(0, 7), "700,30,");
    EXPECT_EQ(GetPrivateProfileString("MiniOe-0", "DefQuantities", "-", file.c_str()), "-");

    frame.DialogOpened = [&](QDialog* d) {
        QTimer::singleShot(0, d, [d] {
            FindCtrlAs<QCheckBox>(d, 1009)->setChecked(true);
            QTest::mouseClick(FindCtrlAs<QPushButton>(d, 1278), Qt::LeftButton);
            EXPECT_FALSE(FindCtrlAs<QCheckBox>(d, 1009)->isChecked()) << "Defaults turns Commas off";
            FindCtrlAs<QCheckBox>(d, 1009)->setChecked(true);
            QTest::mouseClick(FindCtrlAs<QPushButton>(d, 1), Qt::LeftButton);
        });
    };
    frame.OnWindowSettings();
    EXPECT_TRUE(frame.Options().Commas);
    EXPECT_EQ(Edit(frame, 1154)->text(), "500");
}

TEST_F(MiniFixture, ContextMenuInPlaceAndClosingWritesTheTemplateLookOnly)
{
    CMoeFrameServices s = Services();
    std::vector<std::string> events;
    s.FireLinkedSymbolEvent = [&events](int group, const std::string& first, const std::string& third) {
        events.push_back(std::to_string(group) + ":" + first + ":" + third);
    };
    auto* frame = new CMiniOeFrame(s, "IBM", "", nullptr);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->show();
    frame->StartUp();
    QWidget* view = frame->View();
    QTest::mousePress(view, Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(22, 21));
    ASSERT_NE(frame->ContextMenu(), nullptr);
    frame->ContextMenu()->close();

    // A dropped payload without a third list takes its first list's symbol.
    CDragAndDropInfo payload;
    payload.m_lstFirst.push_back("MSFT");
    requests.clear();
    frame->OnDropText(payload.IncodeFixString());
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests.back(), std::make_pair(std::string("MSFT"), true));
    frame->OnDropText("");
    EXPECT_EQ(requests.size(), 2u) << "a payload without a symbol changes nothing";
    // Automation hears of each dropped symbol with the payload's first and third entries.
    CDragAndDropInfo option;
    option.m_lstFirst.push_back("IBM");
    option.m_lstThird.push_back("IBM.O");
    frame->SetLinkGroup(4);
    frame->OnDropText(option.IncodeFixString());
    EXPECT_EQ(events, (std::vector<std::string>{"0:MSFT:", "4:IBM:IBM.O"}));
    frame->close();
    EXPECT_NE(GetPrivateProfileString("MiniOe-0", "ControlBars", "", file.c_str()), "");
    EXPECT_NE(GetPrivateProfileString("MiniOe-0", "WindowPos", "", file.c_str()), "");
    for (const char* key : {"DefQuantities", "Symbol", "LinkGroup", "PriceDef"})
        EXPECT_EQ(GetPrivateProfileString("MiniOe-0", key, "-", file.c_str()), "-") << key;
    delete frame;
}


// The context menu holds the commands, the look and linking, then the window commands; the menu bar
// and the caption are switched from there, the frame fits the form, and the look is saved.
TEST_F(MiniFixture, MenuBarAndCaptionSwitchFromTheMenuAndAreSaved)
{
    auto* frame = new CMiniOeFrame(Services(), "IBM", "", nullptr);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->show();
    frame->StartUp();
    QWidget* view = frame->View();
    QTest::mousePress(view, Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(20, 20));
    ASSERT_NE(frame->ContextMenu(), nullptr);
    QStringList popups;
    for (QAction* a : frame->ContextMenu()->actions())
        if (a->menu())
            popups << a->text();
    EXPECT_EQ(popups, (QStringList{"Commands", "Settings", "Window"}));
    // The send is on screen with the key that sends from any field.
    for (QAction* a : frame->ContextMenu()->actions())
        if (a->menu() && a->text() == "Commands")
            EXPECT_EQ(a->menu()->actions().front()->text(), "Send Order\tCtrl+Enter");
    // A normal window: Restore, Size and Maximize are greyed, Move, Minimize and Close offered.
    for (QAction* a : frame->ContextMenu()->actions())
        if (a->menu() && a->text() == "Window") {
            QStringList enabled;
            for (QAction* c : a->menu()->actions())
                if (!c->isSeparator() && c->isEnabled())
                    enabled << c->text();
            EXPECT_EQ(enabled, (QStringList{"Move", "Minimize", "Close"}));
        }
    std::map<int, QAction*> look;
    for (QAction* a : frame->ContextMenu()->findChildren<QAction*>())
        if (const int id = a->property("ctrlId").toInt())
            look[id] = a;
    ASSERT_EQ(look.size(), 4u);
    EXPECT_TRUE(look[32877]->isChecked());
    EXPECT_TRUE(look[32804]->isChecked());
    EXPECT_FALSE(look[32837]->isChecked());

    // Menu Bar off: the bar goes and the frame is as high as the form.
    const int withBar = frame->height();
    look[32804]->trigger();
    frame->ContextMenu()->close();
    EXPECT_FALSE(frame->menuBar()->isVisible());
    EXPECT_EQ(frame->height(), view->height());
    EXPECT_LT(frame->height(), withBar);
    frame->OnCommand(32877); // Title Bar off
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::FramelessWindowHint));
    frame->OnCommand(32837); // Tool Tips on
    frame->SaveSettings(1);
    EXPECT_EQ(GetPrivateProfileString("MiniOe-1", "ControlBars", "", file.c_str()), "0,0,0,0");
    EXPECT_EQ(GetPrivateProfileString("MiniOe-1", "ToolTips", "", file.c_str()), "1");

    // Both back on from the menu bar's own checks.
    frame->OnCommand(32804);
    frame->OnCommand(32877);
    EXPECT_TRUE(frame->menuBar()->isVisible());
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(frame->height(), withBar);
    for (QAction* a : frame->menuBar()->findChildren<QAction*>())
        if (const int id = a->property("ctrlId").toInt(); id && id != 32886)
            EXPECT_TRUE(a->isChecked()) << id;
    frame->SaveSettings(1);
    EXPECT_EQ(GetPrivateProfileString("MiniOe-1", "ControlBars", "", file.c_str()), "1,1,0,0");
    tvltest::SaveScreenshot(frame, "minioe_menus_back");
    delete frame;
}

// With the numeric-pad presets and ShiftThousands, Shift on the pad (its navigation keys) gives the
// thousands preset; without ShiftThousands the pad's Up still steps the quantity.
TEST_F(MiniFixture, ShiftOnTheNumericPadGivesTheThousandsPreset)
{
    CMoeFrameServices s = Services();
    s.Keys.NumPadQty = s.Keys.QuickOeQty = s.Keys.ShiftThousands = true;
    CMiniOeFrame frame(s, "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    const CQuoteInfo reply = Quote("IBM", 125.40, 125.50);
    frame.OnQuoteReply(&reply);
    QLineEdit* qty = Edit(frame, 1154);
    QLineEdit* price = Edit(frame, 1610);
    price->setFocus();
    QTest::keyClick(price, Qt::Key_Home, Qt::KeypadModifier | Qt::ShiftModifier);
    EXPECT_EQ(qty->text().remove(','), "7000");
    QTest::keyClick(price, Qt::Key_Insert, Qt::KeypadModifier);
    EXPECT_EQ(qty->text().remove(','), "10000");
    QTest::keyClick(price, Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(qty->text().remove(','), "300");

    s.Keys.ShiftThousands = false;
    CMiniOeFrame plain(s, "IBM", "", nullptr);
    plain.show();
    plain.StartUp();
    plain.OnQuoteReply(&reply);
    QLineEdit* qty2 = Edit(plain, 1154);
    qty2->setText("500");
    qty2->setFocus();
    QTest::keyClick(qty2, Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_EQ(qty2->text().remove(','), "600");

    // The presets follow the application's size mode: mode 1 counts in thousands, Shift in hundreds.
    tvl::frames::CQuickKeys keys;
    keys.m_Settings.QtyUnits = 1;
    s.QuickKeys = &keys;
    s.Keys.ShiftThousands = true;
    CMiniOeFrame thousands(s, "IBM", "", nullptr);
    thousands.show();
    thousands.StartUp();
    thousands.OnQuoteReply(&reply);
    QLineEdit* price3 = Edit(thousands, 1610);
    price3->setFocus();
    QTest::keyClick(price3, Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(Edit(thousands, 1154)->text().remove(','), "3000");
    QTest::keyClick(price3, Qt::Key_Home, Qt::KeypadModifier | Qt::ShiftModifier);
    EXPECT_EQ(Edit(thousands, 1154)->text().remove(','), "700");
}

// Minimising a window in its normal state keeps its place (the frame's corner with the inner size) in
// its own section and in the template.
TEST_F(MiniFixture, MinimisingSavesThePlaceInTheOwnSectionAndTheTemplate)
{
    auto* frame = new CMiniOeFrame(Services(3), "", "", nullptr);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->move(120, 80);
    frame->show();
    const QRect r(frame->frameGeometry().topLeft(), frame->geometry().size());
    ASSERT_EQ(GetPrivateProfileString("MiniOe-3", "WindowPos", "", file.c_str()), "");
    frame->OnFrameCommand(CBaseFrame::SC_MINIMIZE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isMinimized(); }, 2000));
    const std::string pos = std::to_string(r.left()) + " " + std::to_string(r.top()) + " " +
                            std::to_string(r.right() + 1) + " " + std::to_string(r.bottom() + 1);
    EXPECT_EQ(GetPrivateProfileString("MiniOe-3", "WindowPos", "", file.c_str()), pos);
    EXPECT_EQ(GetPrivateProfileString("MiniOe-0", "WindowPos", "", file.c_str()), pos);
    delete frame;
}

} // namespace

// Key actions 18 and 30 and the window-cycling keys, through the shell's services.
TEST_F(MiniFixture, AttributesDialogBackToSenderAndWindowCycling)
{
    CMoeFrameServices s = Services();
    std::vector<CL1AttribRequest> asked;
    bool answer = false;
    int resets = 0;
    std::vector<void*> activated;
    std::vector<bool> cycled;
    s.RunOrderAttributes = [&](const CL1AttribRequest& rq) {
        asked.push_back(rq);
        return answer;
    };
    s.ResetOrderAttributes = [&] { ++resets; };
    s.ActivateWindow = [&](void* w) { activated.push_back(w); };
    s.ActivateNextWindow = [&](bool previous) { cycled.push_back(previous); };
    CMiniOeFrame frame(s, "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    const CQuoteInfo ibm = Quote("IBM", 125.40, 125.50);
    frame.OnQuoteReply(&ibm);
    CHotKeyRow row;
    row.Kind = hk::kKindAction;
    row.Action = 18;
    hotkeys[11020] = row;
    row.Action = 30;
    hotkeys[11021] = row;

    // Cancel in the dialog sends nothing; OK sends once with the fields as they stand, then the
    // one-send values are dropped.
    frame.OnCommand(11020 + 2000);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Dest, "NSDQ");
    EXPECT_EQ(asked[0].Qty, "500");
    EXPECT_EQ(asked[0].Price, "125.51");
    EXPECT_FALSE(asked[0].TrailingOffered);
    EXPECT_TRUE(gate.sent.empty());
    EXPECT_EQ(resets, 0);
    // The dialog's trailing choice stands for AutoTstp during its send (the gate adds what it chose);
    // the next plain send takes AutoTstp again.
    answer = true;
    app.features = 0x10000;
    frame.Options().AutoTstp = true;
    frame.OnCommand(18);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].TrailingOffered);
    EXPECT_TRUE(asked[1].AutoTstp);
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Qty, 500);
    EXPECT_EQ(gate.sent[0].OrderFlags & 0x40000, 0);
    EXPECT_EQ(resets, 1);
    frame.OnSend();
    ASSERT_EQ(gate.sent.size(), 2u);
    EXPECT_NE(gate.sent[1].OrderFlags & 0x40000, 0);

    // Back to the sender only with FocusWnd on and after a window sent a symbol.
    frame.OnCommand(11021 + 2000);
    EXPECT_TRUE(activated.empty());
    frame.Settings().FocusWnd = 1;
    int sender = 0;
    frame.OnLinkedSymbol(nullptr, reinterpret_cast<CBaseFrame*>(&sender), "IBM");
    frame.OnCommand(11021 + 2000);
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(activated[0], &sender);

    // Ctrl+Tab and Ctrl+Right go on, Ctrl+Shift+Tab and Ctrl+Left go back; the field keeps its text.
    QLineEdit* qty = Edit(frame, 1154);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(qty, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(qty, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(qty, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(cycled, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(qty->text(), "500");
}

TEST_F(MiniFixture, AQuotedSymbolSetsTheFieldStepsAndSizesAndATypedOneShowsTheHighlight)
{
    CMoeFrameServices s = Services();
    s.Steps = {0.05, 0.25, 1.0, 0.5, 25};
    // The symbol's market table covers IBM's price with a step of 0.10; any other symbol has none.
    s.SymbolPriceStep = [](const std::string& sym, double def) { return sym == "IBM" ? 0.10 : def; };
    s.SizeHundreds = true;
    CMiniOeFrame frame(s, "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    const CQuoteInfo reply = Quote("IBM", 125.40, 125.50);
    frame.OnQuoteReply(&reply);
    // Sizes in round lots: 500 and 300 read 5 and 3; an odd lot stays whole with its mark.
    EXPECT_EQ(Label(frame, 1028), "5");
    EXPECT_EQ(Label(frame, 1029), "3");
    CQuoteInfo push = reply;
    push.BidSize = 250;
    push.AskSize = -1;
    frame.OnQuotePush(push, 0);
    EXPECT_EQ(Label(frame, 1028), "250*");
    CPriceEdit* price = frame.View()->PriceField();
    EXPECT_DOUBLE_EQ(price->GetIncAmt(), 0.10);
    EXPECT_DOUBLE_EQ(price->GetMinPrice(), 0.10);
    EXPECT_DOUBLE_EQ(price->GetShiftIncAmtLR(), 0.10);
    EXPECT_EQ(frame.View()->QtyField()->GetIncAmt(), 25);
    EXPECT_EQ(frame.View()->QtyField()->GetMinAmt(), 100);

    // A symbol typed but not loaded shows the skin's highlight colours; loading it the set ones.
    QLineEdit* sym = Edit(frame, 1308);
    const QString loadedCss = sym->styleSheet();
    sym->setText("MSF");
    const std::uint32_t hi = GetSkinColor(13);
    const QString hiCss = MoeCss(((hi & 0xFF) << 16) | (hi & 0xFF00) | ((hi >> 16) & 0xFF));
    EXPECT_NE(sym->styleSheet().indexOf("background: " + hiCss), -1) << sym->styleSheet().toStdString();
    sym->setText("IBM");
    EXPECT_EQ(sym->styleSheet(), loadedCss);

    // Another symbol's quote gives it the settings' own steps.
    frame.ChangeSymbol("MSFT", true, false);
    const CQuoteInfo msft = Quote("MSFT", 410.0, 410.1);
    frame.OnQuoteReply(&msft);
    EXPECT_DOUBLE_EQ(price->GetIncAmt(), 0.05);
    EXPECT_DOUBLE_EQ(price->GetIncAmtLR(), 0.25);
    EXPECT_DOUBLE_EQ(price->GetShiftIncAmt(), 1.0);
    EXPECT_DOUBLE_EQ(price->GetShiftIncAmtLR(), 0.5);
}
