// The Level 1 window as a trader meets it, from Zari's own start-up against the test server program
// on 127.0.0.1: the extended form's all-or-none box following the station's destination preset up to
// the order on the server's log, the return-to-sender key going back to a local program, and a window
// opened with an order to replace sending the corrected order.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "gui/controls/ComboFit.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <cctype>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// F8 returns to the window or program that last sent the window a symbol (action 30).
constexpr const char* kHotKeys =
    "* test hotkeys\n"
    "24=1~25=0~1=11004~2=119~3=0~4=30~5=0~13=3~14=0~9=0~21=Back to sender~\n";

// Picks the entry with the arrow keys, as a trader does in a list that has the focus.
bool ChooseWithKeys(QComboBox* box, const QString& text)
{
    if (!box || box->findText(text) < 0)
        return false;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i <= box->count() && box->currentText() != text; ++i)
        QTest::keyClick(box, box->currentIndex() < box->findText(text) ? Qt::Key_Down : Qt::Key_Up);
    return box->currentText() == text;
}

struct LevelOneLive : tvltest::LiveZariTest {
    LevelOneLive()
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
    }
    void SetUp() override
    {
        // The station's own destination defaults: CEDAR presets all-or-none.
        dir.write("$TvlDestInfo.dat", "1=*~2=E~\n1=CEDAR~2=E~5=-1~\n1=BLUE~2=E~\n");
        UseStationHotKeys(hk::EncodeHotKeyText(kHotKeys));
        tvltest::LiveZariTest::SetUp();
    }

    CLevelOneFrame* OpenLevelOne(const char* symbol)
    {
        if (!ClickMenuCommand(frame, 32775))
            return nullptr;
        auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
        if (!l1)
            return nullptr;
        tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), symbol);
        if (!PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == symbol && l1->Row().Quote->BidPrice > 0.25; }))
            return nullptr;
        return l1;
    }

    std::vector<std::string> LoggedOrders() const
    {
        std::vector<std::string> out;
        std::ifstream in(server.orderLog);
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                out.push_back(line);
        return out;
    }
};

} // namespace

TEST_F(LevelOneLive, ExtendedFormsAllOrNoneFollowsTheDestinationPresetToTheWire)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("CEDAR", 'E') != nullptr; })) << "no destination list";
    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr) << "Level 1 did not open from the menu with a quote for MSFT";
    ASSERT_TRUE(l1->OnCommand(32789));
    ASSERT_TRUE(l1->IsExtended());
    l1->resize(1000, l1->height());

    // The plain form stays behind the extended one with the same control ids: look in the shown form.
    QWidget* form = l1->ViewEx();
    auto* dest = FindCtrlAs<QComboBox>(form, 1162);
    auto* aon = FindCtrlAs<QCheckBox>(form, 1140);
    ASSERT_TRUE(dest && aon);
    ASSERT_TRUE(ChooseWithKeys(dest, "CEDAR")) << "CEDAR is not offered";
    EXPECT_TRUE(aon->isChecked()) << "CEDAR presets all-or-none";
    ASSERT_TRUE(ChooseWithKeys(dest, "BLUE"));
    EXPECT_FALSE(aon->isChecked()) << "BLUE presets nothing";
    ASSERT_TRUE(ChooseWithKeys(dest, "CEDAR"));
    EXPECT_TRUE(aon->isChecked());

    auto* acct = FindCtrlAs<QComboBox>(form, 1160);
    ASSERT_NE(acct, nullptr);
    if (acct->currentText().isEmpty()) {
        acct->setFocus();
        for (int i = 0; i < acct->count() && acct->currentText().isEmpty(); ++i)
            QTest::keyClick(acct, Qt::Key_Down);
    }
    ASSERT_FALSE(acct->currentText().isEmpty()) << "the form offers no account";
    auto* qty = FindCtrlAs<QLineEdit>(form, 1307);
    auto* price = FindCtrlAs<QComboBox>(form, 1310);
    ASSERT_TRUE(qty && price && price->lineEdit());
    qty->setFocus();
    qty->selectAll();
    QTest::keyClicks(qty, "200");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", l1->Row().Quote->BidPrice - 0.20); // under the bid: it rests
    price->lineEdit()->setFocus();
    price->lineEdit()->selectAll();
    QTest::keyClicks(price->lineEdit(), text);

    answers.Clear();
    answers.Queue(IDYES);
    const std::size_t before = LoggedOrders().size();
    QTest::mouseClick(FindCtrlAs<QPushButton>(form, 1002), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return LoggedOrders().size() > before; })) << "no order reached the server; last box: "
                                                                           << answers.LastText();
    const std::string wire = LoggedOrders().back();
    EXPECT_NE(wire.find("~68=CEDAR~"), std::string::npos) << wire;
    EXPECT_NE(wire.find("~120=G~"), std::string::npos) << "all-or-none on the wire: " << wire;
    EXPECT_NE(wire.find("~60=200~"), std::string::npos) << wire;
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_TRUE(PumpLive([&] {
        if (auto* open = cache->GetOpenOrderMap('E'))
            for (const auto& [key, item] : *open)
                if (item && item->Sym == "MSFT" && item->Qty == 200 && item->RecordId > 0)
                    return true;
        return false;
    })) << "the server did not acknowledge it";
    tvltest::SaveScreenshot(l1, "level1_live_extended_aon");
}

TEST_F(LevelOneLive, ReturnKeyGoesBackToTheProgramThatSentTheSymbol)
{
    QObject owner;
    CDataSocket satellite(&owner);
    std::vector<int> actions;
    satellite.OnMsgCallback = [&actions](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::GeneralMsg)) {
            CGeneralMsg g(m);
            if (g.TvlDecode(nullptr))
                actions.push_back(g.Action);
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT31", 31));
    auto activations = [&] { return std::count(actions.begin(), actions.end(), static_cast<int>(tvl::frames::GcActivate)); };

    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr);
    // The window's "focus window" command: it now follows the focus-linked symbols.
    ASSERT_TRUE(l1->OnCommand(CBaseFrame::ID_FOCUS_WINDOW));
    QWidget* qty = l1->FieldControl(L1Field::Qty);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F8);
    PumpLive([] { return false; }, 300);
    EXPECT_EQ(activations(), 0) << "nothing sent the window a symbol yet";

    // The program passes IBM to the focus-linked windows: the window follows it and remembers it.
    CGeneralMsg link;
    link.Action = 45;
    link.Value = "IBM";
    ASSERT_TRUE(satellite.Send(link));
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == "IBM"; }))
        << "the window did not follow the program's symbol";
    tvltest::SaveScreenshot(l1, "level1_live_followed_program");
    qty = l1->FieldControl(L1Field::Qty);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F8);
    EXPECT_TRUE(PumpLive([&] { return activations() == 1; }, 5000)) << "the program was not asked to come to the front";
}

// A buy stop above the market from the extended form: the server keeps it resting as a stop at the
// typed price; the destination's currency is the form's default.
TEST_F(LevelOneLive, ExtendedFormsStopOrderRestsOnTheServerAsAStop)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; })) << "no destination list";
    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(l1->OnCommand(32789));
    l1->resize(1000, l1->height());
    QWidget* form = l1->ViewEx();
    ASSERT_TRUE(ChooseWithKeys(FindCtrlAs<QComboBox>(form, 1162), "BLUE"));
    EXPECT_EQ(FindCtrlAs<QComboBox>(form, 1161)->currentText(), "USD") << "the destination's currency";
    auto* acct = FindCtrlAs<QComboBox>(form, 1160);
    if (acct->currentText().isEmpty()) {
        acct->setFocus();
        for (int i = 0; i < acct->count() && acct->currentText().isEmpty(); ++i)
            QTest::keyClick(acct, Qt::Key_Down);
    }
    ASSERT_FALSE(acct->currentText().isEmpty());
    ASSERT_TRUE(ChooseWithKeys(FindCtrlAs<QComboBox>(form, 1306), "BUY"));
    auto* qty = FindCtrlAs<QLineEdit>(form, 1307);
    qty->setFocus();
    qty->selectAll();
    QTest::keyClicks(qty, "100");
    const double stop = l1->Row().Quote->AskPrice + 1.00;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", stop);
    auto* price = FindCtrlAs<QComboBox>(form, 1310);
    price->lineEdit()->setFocus();
    price->lineEdit()->selectAll();
    QTest::keyClicks(price->lineEdit(), text);
    ASSERT_TRUE(ChooseWithKeys(FindCtrlAs<QComboBox>(form, 1139), "STP"));

    answers.Clear();
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(form, 1002), Qt::LeftButton);
    CBaseCache* cache = global.ClientCache();
    const COrderUpdateItem* found = nullptr;
    EXPECT_TRUE(PumpLive([&] {
        if (auto* open = cache->GetOpenOrderMap('E'))
            for (const auto& [key, item] : *open)
                if (item && item->Sym == "MSFT" && item->RecordId > 0 && item->Qty == 100 && item->PriceType == 7)
                    found = item;
        return found != nullptr;
    })) << "no resting stop acknowledged; last box: " << answers.LastText();
    if (found)
        EXPECT_NEAR(found->StpPrice, stop, 0.006);
    tvltest::SaveScreenshot(l1, "level1_live_extended_stop");
}

// The station list drops down for the account in the form: asked of the server once, filled from
// its reply without the window waiting for it.
TEST_F(LevelOneLive, StationListFillsFromTheServersReply)
{
    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(l1->OnCommand(32789));
    l1->resize(1000, l1->height());
    QWidget* form = l1->ViewEx();
    auto* acct = FindCtrlAs<QComboBox>(form, 1160);
    if (acct->currentText().isEmpty()) {
        acct->setFocus();
        for (int i = 0; i < acct->count() && acct->currentText().isEmpty(); ++i)
            QTest::keyClick(acct, Qt::Key_Down);
    }
    ASSERT_FALSE(acct->currentText().isEmpty());
    auto* station = FindCtrlAs<QComboBox>(form, 1567);
    ASSERT_NE(station, nullptr);
    station->showPopup();
    EXPECT_TRUE(PumpLive([&] { return station->count() > 1; })) << "no stations came for " << acct->currentText().toStdString();
    std::vector<std::string> names;
    for (int i = 0; i < station->count(); ++i)
        names.push_back(station->itemText(i).toStdString());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "") << "an empty entry first";
    tvltest::SaveScreenshot(station->view()->window(), "level1_live_station_list");
    station->hidePopup();
}

// An order handed over to be replaced (as the refused-hotkey path and the other windows' openers
// do): the new window shows it on the extended form, and its Send puts the corrected order on the
// wire with the replace marks, then the window closes.
TEST_F(LevelOneLive, ReplaceOrderOpensFilledAndItsSendReachesTheWire)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; })) << "no destination list";
    CLevelOneFrame* plain = OpenLevelOne("MSFT");
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(plain->OnCommand(32789));
    auto* accounts = FindCtrlAs<QComboBox>(plain->ViewEx(), 1160);
    ASSERT_NE(accounts, nullptr);
    std::string acct;
    PumpLive([&] {
        for (int i = 0; i < accounts->count() && acct.empty(); ++i)
            acct = accounts->itemText(i).trimmed().toStdString();
        if (acct.empty())
            acct = accounts->currentText().trimmed().toStdString();
        return !acct.empty();
    });
    ASSERT_FALSE(acct.empty()) << "the station has no account (" << accounts->count() << " entries)";
    const double limit = plain->Row().Quote->BidPrice - 0.30; // under the bid: it rests

    COrderMsg order;
    order.Sym = "MSFT";
    order.Side = 'B';
    order.Qty = 300;
    order.Acct = acct;
    order.Dest = "BLUE";
    order.PriceType = 5;
    order.LmtPrice = limit;
    order.Tif = 'D';
    order.Display = 100;
    global.Windows().Opener().OpenLevelOne(false, order.Sym, "", 0, 0, order.Acct, 0, 0, 0, 0, false, "", "", &order,
                                           0, 1, "", false);
    CLevelOneFrame* l1 = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<CLevelOneFrame*>(f); w && w->ReplaceOrderMsg())
            l1 = w;
    ASSERT_NE(l1, nullptr) << "no window took the order";
    ASSERT_TRUE(l1->IsExtended());
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == "MSFT"; }));
    l1->resize(1000, l1->height());
    QWidget* form = l1->ViewEx();
    char price[32];
    std::snprintf(price, sizeof price, "%.10g", limit);
    EXPECT_EQ(FindCtrlAs<QComboBox>(form, 1306)->currentText(), "BUY") << "the quote reply keeps the order's side";
    EXPECT_EQ(FindCtrlAs<QLineEdit>(form, 1307)->text(), "300");
    EXPECT_EQ(FindCtrlAs<QComboBox>(form, 1310)->currentText().toStdString(), price);
    EXPECT_EQ(FindCtrlAs<QComboBox>(form, 1162)->currentText(), "BLUE");
    EXPECT_EQ(FindCtrlAs<QComboBox>(form, 1160)->currentText().toStdString(), acct);
    tvltest::SaveScreenshot(l1, "level1_live_replace_order");

    // The trader corrects the quantity and sends.
    auto* qty = FindCtrlAs<QLineEdit>(form, 1307);
    qty->setFocus();
    qty->selectAll();
    QTest::keyClicks(qty, "400");
    answers.Clear();
    answers.Queue(IDYES);
    const std::size_t before = LoggedOrders().size();
    QPointer<CLevelOneFrame> window(l1);
    QTest::mouseClick(FindCtrlAs<QPushButton>(form, 1002), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return LoggedOrders().size() > before; })) << "no order reached the server; last box: "
                                                                           << answers.LastText();
    const std::string wire = LoggedOrders().back();
    EXPECT_NE(wire.find("~60=400~"), std::string::npos) << wire;
    EXPECT_NE(wire.find("~95=C~"), std::string::npos) << "the corrected-order source: " << wire;
    EXPECT_NE(wire.find("~145=100~"), std::string::npos) << "the replaced order's display: " << wire;
    EXPECT_NE(wire.find("~68=BLUE~"), std::string::npos) << wire;
    EXPECT_TRUE(PumpLive([&] { return window.isNull() || !window->isVisible(); })) << "the window stays open";
}


// The market-status list the program asks for after the login marks SQQQ restricted on "N": the
// window on SQQQ links that record to its quote, shows "SSR" in its status bar and the imbalance's
// clearing price in column 22; the server's imbalance alert of the symbol marks the row; a symbol
// without a restriction shows no "SSR".
TEST_F(LevelOneLive, MarketStatusListShowsTheRestrictionAndImbalancePrice)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    // The market alert registration asks for the status lists, as the subscription restore does
    // after each connection.
    cache->RegisterMarketEvents();
    ASSERT_TRUE(PumpLive([&] { return cache->FindMdxInfo("SQQQ_N") != nullptr; }))
        << "no market-status list";
    CLevelOneFrame* l1 = OpenLevelOne("SQQQ");
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->Row().Quote->ListingExch, "N");
    l1->Settings().ColWidths[22] = 80;
    l1->Settings().ColWidths[23] = 80;
    l1->QuoteBar()->SetupColumns(l1->Settings());
    l1->resize(1100, l1->height());
    CL1StatusBar* bar = l1->StatusBarL1();
    ASSERT_NE(bar, nullptr);
    const auto ssr = [bar] { return bar->Text(1002); }; // the status bar's 1002 (the form's Send button carries the same id)
    EXPECT_TRUE(PumpLive([&] { return ssr() == "SSR"; })) << "no restriction shown";
    ASSERT_TRUE(PumpLive([&] { return l1->QuoteBar()->Table()->item(0, 22) && !l1->QuoteBar()->Table()->item(0, 22)->text().isEmpty(); }))
        << "no imbalance price in column 22";
    EXPECT_NEAR(l1->QuoteBar()->Table()->item(0, 22)->text().toDouble(), l1->Row().Quote->LastPrice, 5.0);
    // The server's closing buy imbalance alert for the symbol (one symbol of its feed every two
    // seconds) reaches the window by the quote's market and marks the quote bar.
    l1->Settings().ColWidths[12] = 90;
    l1->QuoteBar()->SetupColumns(l1->Settings());
    EXPECT_TRUE(PumpLive([&] { return l1->Row().BuySellInd == 1; }, 30000)) << "no imbalance alert reached the row";
    l1->OnSlowTick();
    tvltest::SaveScreenshot(l1, "level1_live_restricted_symbol");

    // Another symbol, without a restriction.
    auto* symbol = FindCtrlAs<QComboBox>(l1, 1008);
    symbol->setFocus();
    QTest::keyClick(symbol, Qt::Key_A, Qt::ControlModifier); // the typed symbol replaces the shown one
    tvltest::TypeSymbol(symbol, "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == "MSFT"; }));
    EXPECT_EQ(ssr(), "");
}

// A symbol typed in full stays what was typed: IBM after a longer IBM option symbol in the box's
// history is IBM, in the box and in the quote the window asks for.
TEST_F(LevelOneLive, ASymbolTypedInFullWinsOverALongerOneInTheHistory)
{
    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr);
    auto* symbol = FindCtrlAs<QComboBox>(l1, 1008);
    auto retype = [&](const char* text) {
        symbol->setFocus();
        QTest::keyClick(symbol, Qt::Key_A, Qt::ControlModifier);
        tvltest::TypeSymbol(symbol, text);
    };
    retype("IBM270115C00185000");
    // Answered, so that the symbol list holds it before IBM is typed.
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == "IBM270115C00185000"; }));
    // IBM typed in full for the first time: the history holds only the longer symbol.
    retype("IBM");
    EXPECT_EQ(symbol->currentText(), "IBM");
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Symbol == "IBM" && l1->Row().Quote && l1->Row().Quote->Sym == "IBM"; }))
        << "the window went to " << l1->Row().Symbol;
    // And again once both are in the history, the longer one the more recent.
    retype("IBM270115C00185000");
    // Answered, so that the symbol list holds it before IBM is typed.
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == "IBM270115C00185000"; }));
    retype("IBM");
    EXPECT_EQ(symbol->currentText(), "IBM");
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Symbol == "IBM" && l1->Row().Quote && l1->Row().Quote->Sym == "IBM"; }))
        << "the window went to " << l1->Row().Symbol;
    tvltest::SaveScreenshot(l1, "level1_live_exact_symbol");
}

// A price that is not a number ("1a2.5x" and the like) is refused with the window's price message
// before any confirmation, and nothing reaches the server; the plain form and the extended form.
TEST_F(LevelOneLive, APriceThatIsNoNumberIsRefusedBeforeTheConfirmation)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; })) << "no destination list";
    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr);
    for (bool extended : {false, true}) {
        if (extended) {
            ASSERT_TRUE(l1->OnCommand(32789));
            l1->resize(1000, l1->height());
        }
        QWidget* form = extended ? static_cast<QWidget*>(l1->ViewEx()) : static_cast<QWidget*>(l1);
        ASSERT_TRUE(ChooseWithKeys(FindCtrlAs<QComboBox>(form, 1162), "BLUE"));
        ASSERT_TRUE(ChooseWithKeys(FindCtrlAs<QComboBox>(form, 1306), "BUY"));
        auto* acct = FindCtrlAs<QComboBox>(form, 1160);
        acct->setFocus();
        for (int i = 0; i < acct->count() && acct->currentText().isEmpty(); ++i)
            QTest::keyClick(acct, Qt::Key_Down);
        ASSERT_FALSE(acct->currentText().isEmpty());
        tvltest::TypeInto(FindCtrlAs<QLineEdit>(form, 1307), "100");
        for (const char* bad : {"1a2.5x", "182.5x", "1,000"}) {
            // The plain form's price is an edit, the extended form's a price combo.
            QWidget* price = FindCtrl(form, 1310);
            ASSERT_NE(price, nullptr);
            auto* edit = qobject_cast<QLineEdit*>(price);
            if (auto* combo = qobject_cast<QComboBox*>(price))
                edit = combo->lineEdit();
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, bad);
            const std::string typed = edit->text().toStdString();
            if (typed != bad) {
                // The field refuses the other characters as they are typed: what it holds is a number.
                EXPECT_TRUE(!typed.empty() && std::all_of(typed.begin(), typed.end(), [](char c) {
                    return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
                })) << bad << " became " << typed;
                continue;
            }
            answers.Clear();
            answers.Queue(IDYES);
            const std::size_t before = LoggedOrders().size();
            QTest::mouseClick(FindCtrlAs<QPushButton>(form, 1002), Qt::LeftButton);
            PumpLive([] { return false; }, 500);
            const auto boxes = answers.Boxes();
            ASSERT_EQ(boxes.size(), 1u) << bad << (extended ? " (extended)" : "") << ": " << answers.LastText();
            EXPECT_EQ(boxes.front().text, "The price is not valid.") << bad;
            EXPECT_EQ(boxes.front().caption, "Order Entry") << "the window's own caption";
            EXPECT_EQ(LoggedOrders().size(), before) << bad << " reached the server";
        }
        tvltest::SaveScreenshot(l1, extended ? "level1_live_bad_price_ext" : "level1_live_bad_price");
    }
}

// The account's position comes from the cache whenever the account or the symbol is entered, not
// only from the pushes of a change: the overnight IBM position of the margin account shows again
// after another account, and after another symbol and back.
TEST_F(LevelOneLive, ThePositionPaneShowsTheEnteredAccountsPosition)
{
    CLevelOneFrame* l1 = OpenLevelOne("IBM");
    ASSERT_NE(l1, nullptr);
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(PumpLive([&] { return cache->FindPosition("IBM", "DEMO-MARGIN", 'E') != nullptr; })) << "no IBM position";
    const CPositionItemEx* held = cache->FindPosition("IBM", "DEMO-MARGIN", 'E');
    const int quantity = held->OpeningPosition + held->SharesBot - held->SharesSld;
    ASSERT_NE(quantity, 0);
    auto* acct = FindCtrlAs<QComboBox>(l1, 1160);
    ASSERT_NE(acct, nullptr);
    auto enter = [&](const char* name) {
        tvltest::TypeInto(acct, name);
        QTest::keyClick(acct, Qt::Key_Tab);
    };
    enter("DEMO-MARGIN");
    EXPECT_TRUE(PumpLive([&] { return l1->Position() == quantity; }, 3000)) << "shows " << l1->Position();
    enter("DEMO-CASH");
    EXPECT_TRUE(PumpLive([&] { return l1->Position() == 0; }, 3000)) << "shows " << l1->Position();
    enter("DEMO-MARGIN");
    EXPECT_TRUE(PumpLive([&] { return l1->Position() == quantity; }, 3000)) << "shows " << l1->Position();

    auto* symbol = FindCtrlAs<QComboBox>(l1, 1008);
    for (const char* sym : {"MSFT", "IBM"}) {
        symbol->setFocus();
        QTest::keyClick(symbol, Qt::Key_A, Qt::ControlModifier);
        tvltest::TypeSymbol(symbol, sym);
        ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == sym; }));
    }
    enter("DEMO-MARGIN");
    EXPECT_TRUE(PumpLive([&] { return l1->Position() == quantity; }, 3000)) << "shows " << l1->Position();
    tvltest::SaveScreenshot(l1, "level1_live_position_pane");
}

// The compact Level 1's account box shows every account of its list whole in its font ("DEMO-CASH"
// had read "O-CASH"): the line edit's cursor runs from the first letter to after the last by the
// account's whole width, which it does only when the text is not scrolled to fit a narrower field.
TEST_F(LevelOneLive, TheCompactFormsAccountBoxShowsEachAccountWhole)
{
    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr);
    ASSERT_FALSE(l1->IsExtended());
    auto* acct = FindCtrlAs<QComboBox>(l1, 1160);
    ASSERT_TRUE(acct && acct->lineEdit());
    ASSERT_GT(acct->count(), 0) << "no accounts listed";
    QLineEdit* edit = acct->lineEdit();
    QString widest;
    for (int i = 0; i < acct->count(); ++i) {
        const QString name = acct->itemText(i);
        if (edit->fontMetrics().horizontalAdvance(name) > edit->fontMetrics().horizontalAdvance(widest))
            widest = name;
        acct->setEditText(name);
        edit->home(false);
        const int first = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        edit->end(false);
        const int last = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        EXPECT_EQ(last - first, edit->fontMetrics().horizontalAdvance(name)) << name.toStdString() << " is cut";
        EXPECT_LE(last, edit->width()) << name.toStdString() << " runs past the field";
    }
    acct->setEditText(widest);
    edit->home(false);
    tvltest::SaveScreenshot(l1, "level1_compact_account_whole");
}

// The extended form's Type box and its drop-down list show each stop type whole in their font
// ("STP LMT" had read "ST…MT" in the list): the box's text field and each line of the open list are
// at least as wide as the type's text needs.
TEST_F(LevelOneLive, TheExtendedFormsTypeListShowsEachTypeWhole)
{
    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(l1->OnCommand(32789));
    auto* type = FindCtrlAs<QComboBox>(l1->ViewEx(), 1139);
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(PumpLive([&] { return type->isVisible(); }));
    type->showPopup();
    QAbstractItemView* list = type->view();
    ASSERT_TRUE(PumpLive([&] { return list->isVisible(); }));
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int i = 0; i < type->count(); ++i) {
        const QString text = type->itemText(i);
        // The label is drawn a pixel inside the field on each side.
        EXPECT_GE(tvlgui::ComboTextRoom(type), type->fontMetrics().horizontalAdvance(text) + 2)
            << text.toStdString() << " is cut in the box";
        const QRect line = list->visualRect(type->model()->index(i, 0));
        EXPECT_GE(line.width() - margins, list->fontMetrics().horizontalAdvance(text))
            << text.toStdString() << " is cut in the list";
    }
    tvltest::SaveScreenshot(list->window(), "level1_type_list_open");
    type->hidePopup();
    // The commission box beside it too ("<No Commission>").
    auto* commission = FindCtrlAs<QComboBox>(l1->ViewEx(), 1600);
    ASSERT_NE(commission, nullptr);
    for (int i = 0; i < commission->count(); ++i)
        EXPECT_GE(tvlgui::ComboTextRoom(commission), commission->fontMetrics().horizontalAdvance(commission->itemText(i)) + 2)
            << commission->itemText(i).toStdString() << " is cut in the commission box";
    type->setCurrentIndex(type->findText(QStringLiteral("S-STP LMT")));
    tvltest::SaveScreenshot(l1, "level1_type_box");
}

// ">>" and then "<<" bring the window back to the plain form's own height: no empty room is left
// under the form where the extended form stood.
TEST_F(LevelOneLive, BackFromTheExtendedFormTheWindowTakesThePlainFormsHeight)
{
    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr);
    QWidget* plain = l1->View();
    ASSERT_TRUE(PumpLive([&] { return plain->isVisible(); }));
    PumpLive([] { return false; }, 200);
    const int plainHeight = l1->height();
    auto* more = FindCtrlAs<QPushButton>(plain, 32789);
    ASSERT_NE(more, nullptr);
    QTest::mouseClick(more, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return l1->ViewEx() && l1->ViewEx()->isVisible(); }));
    PumpLive([] { return false; }, 200);
    EXPECT_GT(l1->height(), plainHeight) << "the extended form did not make the window taller";
    auto* back = FindCtrlAs<QPushButton>(l1->ViewEx(), 32785);
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return plain->isVisible(); }));
    EXPECT_TRUE(PumpLive([&] { return l1->height() == plainHeight; }, 2000))
        << "the window is " << l1->height() << " px high after the round trip, the plain form's " << plainHeight;
    // The status bar sits right under the form again.
    auto* status = l1->findChild<CL1StatusBar*>();
    if (status && status->isVisible())
        EXPECT_LE(status->geometry().top() - plain->geometry().bottom(), 1) << "room left between the form and the status bar";
    tvltest::SaveScreenshot(l1, "level1_back_from_extended");
}

// Tab reaches the quote bar's one-row list as one stop and goes on from it, both ways, as it goes
// on from every other field.
TEST_F(LevelOneLive, TabGoesOnFromTheQuoteBarsList)
{
    CLevelOneFrame* l1 = OpenLevelOne("MSFT");
    ASSERT_NE(l1, nullptr);
    l1->activateWindow();
    auto inTable = [&] {
        QWidget* f = QApplication::focusWidget();
        CL1QuoteTable* t = l1->QuoteBar()->TableIfBuilt();
        return f && t && (f == t || t->isAncestorOf(f));
    };
    auto press = [&](Qt::KeyboardModifiers mods) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key_Tab, mods);
        PumpLive([] { return false; }, 20);
    };
    for (int i = 0; i < 40 && !inTable(); ++i)
        press(Qt::NoModifier);
    ASSERT_TRUE(inTable()) << "Tab never reached the quote bar's list";
    tvltest::SaveScreenshot(l1, "level1_tab_on_quote_bar");
    press(Qt::NoModifier);
    EXPECT_FALSE(inTable()) << "Tab stays in the quote bar's list";
    for (int i = 0; i < 40 && !inTable(); ++i)
        press(Qt::ShiftModifier);
    ASSERT_TRUE(inTable()) << "Shift+Tab never reached the quote bar's list";
    press(Qt::ShiftModifier);
    EXPECT_FALSE(inTable()) << "Shift+Tab stays in the quote bar's list";
    tvltest::SaveScreenshot(l1, "level1_tab_past_quote_bar");
}
