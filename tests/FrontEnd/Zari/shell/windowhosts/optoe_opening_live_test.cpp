// The options order window against the test server as other windows open and reach it (the side
// or clicked price handed over, a sent symbol with the focus window on) and as its order bar offers
// its boxes (the symbol box's Backspace, the account's open/close, the price type and stop price).
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeBookGrid.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "gui/payload/DragAndDropInfo.h"
#include "FrontEnd/Zari/shell/windows/WindowOpener.h"
#include "platform/ui/ResourceText.h"
#include "msg/account/Position.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/OptoeSeriesPick.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace ooeopeninglive {

using tvl::optoe::COptionsOeFrame;
using tvltest::PumpLive;

struct OoeOpeningLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4]));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    // A series of IBM, chosen in a first window from the menu.
    std::string PickSeries()
    {
        if (!tvltest::ClickMenuCommand(frame, 33169))
            return {};
        auto* first = tvltest::OpenFrameOf<COptionsOeFrame>(global);
        if (first == nullptr)
            return {};
        first->resize(640, 480);
        return tvltest::PickFirstMonthlyCall(first);
    }

    // A second window on the series as another window opens it; null until its series is shown.
    COptionsOeFrame* OpenOn(const std::string& series, const std::string& side, char exchange, double price, int fromBid)
    {
        auto* opened = static_cast<CBaseFrame*>(global.Windows().Opener().OpenOptionsOe(
            false, global.JoinSymbol(series, 'O', false), side, exchange, price, fromBid, "", 0, nullptr, 0, "", "", "", ""));
        auto* ooe = dynamic_cast<COptionsOeFrame*>(opened);
        if (ooe == nullptr || !PumpLive([&] { return ooe->m_strCurrentSeries == series; }, 15000))
            return nullptr;
        ooe->resize(640, 480);
        PumpLive([] { return false; }, 300);
        return ooe;
    }
};

} // namespace ooeopeninglive
using namespace ooeopeninglive;

TEST_F(OoeOpeningLive, TheSideTheOpenerHandsOverStandsInTheOrderFields)
{
    const std::string series = PickSeries();
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeFrame* ooe = OpenOn(series, LoadResString(2710), 0, 0.0, 0);
    ASSERT_NE(ooe, nullptr) << "the second window did not show the series";
    EXPECT_EQ(ooe->View()->OrderBar()->Side()->currentText().toStdString(), LoadResString(2710));
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_opened_sell").empty());
}

TEST_F(OoeOpeningLive, AClickedPriceChoosesTheSideByItsBookSide)
{
    const std::string series = PickSeries();
    ASSERT_FALSE(series.empty()) << "no series chosen";
    // "JoinTake" at its default: a price taken from the bid sells, one from the ask buys.
    for (const auto& [fromBid, side] : {std::pair{1, 2710}, {0, 2709}}) {
        COptionsOeFrame* ooe = OpenOn(series, "", 'C', 1.25, fromBid);
        ASSERT_NE(ooe, nullptr) << "the window did not show the series";
        EXPECT_EQ(ooe->View()->OrderBar()->Side()->currentText().toStdString(), LoadResString(side)) << "from bid " << fromBid;
        EXPECT_FALSE(tvltest::SaveScreenshot(ooe, fromBid ? "optoe_opened_bid" : "optoe_opened_ask").empty());
        ooe->close();
        PumpLive([] { return false; }, 200);
    }
}

// Backspace in the symbol box empties it for the next underlying, as in the other quote windows.
TEST_F(OoeOpeningLive, BackspaceInTheSymbolBoxEmptiesIt)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    QLineEdit* edit = ooe->View()->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "IBM");
    ASSERT_EQ(edit->text().toStdString(), "IBM");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(edit->text().isEmpty()) << "Backspace left '" << edit->text().toStdString() << "'";
}

namespace ooeopeninglive {

// An action hotkey on F3: back to the window that sent the symbol.
constexpr const char* kFocusReturnHotKey = "* focus return\n24=1~25=0~1=11002~2=114~3=0~4=30~13=3~\n";

struct OoeFocusWindowLive : OoeOpeningLive {
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kFocusReturnHotKey));
        OoeOpeningLive::SetUp();
    }
};

} // namespace ooeopeninglive

// With its focus-window switch on, the options window comes forward when a stock watch sends a
// symbol to every window, and its focus-return hotkey goes back to the stock watch.
TEST_F(OoeFocusWindowLive, ASentSymbolBringsItForwardAndTheFocusReturnKeyGoesBack)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ooe));
    ASSERT_TRUE(ooe->OnFrameCommand(CBaseFrame::ID_FOCUS_WINDOW));
    ASSERT_TRUE(ooe->m_bFocusWnd);

    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32781));
    auto* sw = tvltest::OpenFrameOf<tvl::quotelists::CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    CDragAndDropInfo payload;
    payload.m_lstFirst = {"MSFT"};
    ASSERT_TRUE(sw->DropText(payload.IncodeFixString()));
    sw->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == sw; }, 3000));
    QTest::mouseClick(sw->View()->viewport(), Qt::LeftButton, {}, sw->View()->RowRect(0).center());
    ASSERT_TRUE(sw->RunCommand(tvl::quotelists::CStockWatchFrame::ID_SEND_ALL));
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() == ooe; }, 3000)) << "the options window stayed behind";

    ooe->View()->SymbolBox()->setFocus();
    QTest::keyClick(ooe->View()->SymbolBox()->lineEdit(), Qt::Key_F3);
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() == sw; }, 3000)) << "the focus did not go back";
}

// An account chosen in the account box: its position in the series is shown, and the open/close
// box can be chosen from only for an account whose trader chooses open or close (the others have
// it set by the position when the order is built).
TEST_F(OoeOpeningLive, AChosenAccountDecidesWhetherOpenOrCloseIsTheTradersChoice)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(640, 480);
    ASSERT_FALSE(tvltest::PickFirstMonthlyCall(ooe).empty()) << "no series chosen";
    QComboBox* account = ooe->View()->OrderBar()->Account();
    ASSERT_GE(account->count(), 2);
    ASSERT_TRUE(ooe->View()->OrderBar()->OpenClose()->isEnabled());
    account->setFocus();
    QTest::keyClick(account, account->currentIndex() + 1 < account->count() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_FALSE(ooe->View()->OrderBar()->OpenClose()->isEnabled())
        << account->currentText().toStdString() << " leaves open or close to the position";
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_account_chosen").empty());
}

// A series' quote brings the default price of the side chosen on the Buy and Sell buttons while the
// settings give each side its own price source.
TEST_F(OoeOpeningLive, TheSeriesQuoteTakesTheDefaultPriceOfTheChosenSide)
{
    CGlobalSettings* g = global.GlobalSettings();
    g->OoePriceDef = true;
    g->OoeBuyPrice = LoadResString(2704);
    g->OoeSellPrice = LoadResString(2703);
    g->ButtonHilite = 3;
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(640, 480);
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    QComboBox* side = ooe->View()->OrderBar()->Side();
    QComboBox* price = ooe->View()->OrderBar()->Price();
    for (const auto& [sideId, expected] : {std::pair{2710, 2703}, {2709, 2704}}) {
        const int at = side->findText(QString::fromStdString(LoadResString(sideId)));
        ASSERT_GE(at, 0);
        side->setCurrentIndex(at);
        emit side->activated(at);
        price->setEditText("");
        // The series asked for again: its quote arrives as for a series sent by a linked window.
        ooe->View()->SetOptionSymbol(series);
        EXPECT_TRUE(PumpLive([&] { return price->currentText().toStdString() == LoadResString(expected); }))
            << "side " << LoadResString(sideId) << ": " << price->currentText().toStdString();
    }
}

// A click on the bid grid below its rows puts the keyboard in the price box, as a click on a row does.
TEST_F(OoeOpeningLive, AClickOnTheBidGridBelowItsRowsGoesToThePriceBox)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(640, 600);
    ASSERT_FALSE(tvltest::PickFirstMonthlyCall(ooe).empty()) << "no series chosen";
    tvl::optoe::COptionsOeBookGrid* bids = ooe->View()->BidGrid();
    const QPoint below(8, bids->height() - 4);
    ASSERT_EQ(bids->RowIdAt(below), 0u) << "the grid is full of rows";
    ooe->View()->SymbolBox()->setFocus();
    ASSERT_TRUE(PumpLive([&] { return ooe->View()->SymbolBox()->hasFocus(); }, 2000));
    QTest::mouseClick(bids, Qt::LeftButton, {}, below);
    EXPECT_TRUE(PumpLive([&] { return ooe->View()->OrderBar()->Price()->hasFocus(); }, 2000))
        << "the focus stayed in " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
}

// Each quoted underlying goes on top of the symbol box's list, once.
TEST_F(OoeOpeningLive, QuotedUnderlyingsStandInTheSymbolBoxListNewestFirst)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    QComboBox* symbol = ooe->View()->SymbolBox();
    auto items = [symbol] {
        QStringList out;
        for (int i = 0; i < symbol->count(); ++i)
            out << symbol->itemText(i);
        return out.join(",").toStdString();
    };
    for (const char* typed : {"IBM", "MSFT", "IBM"}) {
        symbol->setFocus();
        QTest::keyClick(symbol, Qt::Key_Backspace);  // the window empties the box for the next symbol
        tvltest::TypeSymbol(symbol, typed);
        EXPECT_TRUE(PumpLive([&] { return symbol->count() > 0 && symbol->itemText(0) == typed; })) << items();
    }
    EXPECT_EQ(items(), "IBM,MSFT");
    EXPECT_EQ(symbol->currentText(), "IBM");
}

// A position message of the series and account refills the quantity with the default quantity
// while PosChg is off; with PosChg on the typed quantity stays.
TEST_F(OoeOpeningLive, APositionChangeRefillsTheQuantityUnlessPositionChangesKeepTheFields)
{
    global.GlobalSettings()->OoeDefQty = 3;
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    QSpinBox* qty = ooe->View()->OrderBar()->Quantity();
    for (const auto& [posChg, expected] : {std::pair{1, 7}, {0, 3}}) {
        global.GlobalSettings()->OoePosChg = posChg;
        qty->setValue(7);
        CPositionMsg position;
        position.Sym = series;
        position.Acct = ooe->View()->OrderBar()->Account()->currentText().toStdString();
        ooe->OnSubscribedData(&position, nullptr);
        EXPECT_EQ(qty->value(), expected) << "PosChg " << posChg;
    }
}

// The order bar's boxes are offered as the order allows: a price type only for a price (and never
// for the swipe route, which prices itself), the stop price only for a stop order; the series
// boxes not while a desk order is worked.
TEST_F(OoeOpeningLive, ThePriceTypeAndStopPriceAreOfferedOnlyWhereTheyApply)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(640, 480);
    ASSERT_FALSE(tvltest::PickFirstMonthlyCall(ooe).empty()) << "no series chosen";
    tvl::optoe::COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    auto choose = [](QComboBox* box, const std::string& text) {
        const int at = box->findText(QString::fromStdString(text));
        ASSERT_GE(at, 0) << text;
        box->setCurrentIndex(at);
        emit box->activated(at);
    };
    auto settle = [] { PumpLive([] { return false; }, 300); };

    // A price and a stop type: both boxes are open.
    choose(bar->Destination(), "OPAL");
    bar->SetPriceText("1.25");
    choose(bar->PriceType(), LoadResString(2712));
    settle();
    EXPECT_TRUE(bar->PriceType()->isEnabled());
    EXPECT_TRUE(bar->Stop()->isEnabled()) << "a stop order without its stop price";

    // Another type closes the stop price.
    choose(bar->PriceType(), LoadResString(2823));
    settle();
    EXPECT_FALSE(bar->Stop()->isEnabled());

    // No price: no price type (and none chosen).
    bar->SetPriceText("");
    settle();
    EXPECT_FALSE(bar->PriceType()->isEnabled());
    EXPECT_EQ(bar->PriceType()->currentIndex(), -1);

    // The swipe route: neither.
    bar->SetPriceText("1.25");
    choose(bar->Destination(), "SWIPE");
    settle();
    EXPECT_FALSE(bar->PriceType()->isEnabled());
    EXPECT_FALSE(bar->Stop()->isEnabled());
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_swipe_fields").empty());

    // Working a desk order (the mode a dropped desk order turns on) the series stays as it is.
    ooe->View()->Settings().Bars[8] = true;
    settle();
    EXPECT_FALSE(ooe->View()->SymbolBox()->isEnabled());
    EXPECT_FALSE(ooe->View()->ExpiryBox()->isEnabled());
    ooe->View()->Settings().Bars[8] = false;
    settle();
    EXPECT_TRUE(ooe->View()->SymbolBox()->isEnabled());
}
