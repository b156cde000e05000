// The options order window following the program's lists and the series' trades from Zari's
// start-up against the test server program: a destination switched off leaves its box at once, and
// a fill of the series is written on the status bar in its side's colour.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/SwipeOrder.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeStatus.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/controls/StatusBar.h"
#include "gui/format/NumberFormat.h"
#include "gui/skin/Skin.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/PositionWindowSteps.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/OptoeSeriesPick.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace ooestatuslive {

using tvl::optoe::COptionsOeFrame;
using tvltest::PumpLive;

struct OptionsOeStatusLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4]));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }
    // The options order window opened from the menu, sized, on the first monthly call; null (with
    // the failure said) when it did not open or chose no series.
    COptionsOeFrame* OpenOnFirstCall(std::string& series, int height)
    {
        if (!tvltest::ClickMenuCommand(frame, 33169)) {
            ADD_FAILURE() << "no options order entry command in the menus";
            return nullptr;
        }
        auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
        if (ooe == nullptr) {
            ADD_FAILURE() << "the options order window did not open";
            return nullptr;
        }
        ooe->resize(640, height);
        series = tvltest::PickFirstMonthlyCall(ooe);
        if (series.empty()) {
            ADD_FAILURE() << "no series chosen";
            return nullptr;
        }
        return ooe;
    }
};

// The trader's position windows show the average buy column (id 21) beside the default ones.
struct OptionsOeAverageLive : OptionsOeStatusLive {
    void SetUp() override
    {
        tvltest::ShowPositionAverageBuyColumn();
        OptionsOeStatusLive::SetUp();
    }
};

bool Offers(QComboBox* box, const char* text) { return box->findText(QString::fromLatin1(text)) >= 0; }

// The trader picks the buy side, types the quantity and price and sends with Ctrl+Enter.
void SendBuy(tvl::optoe::COptionsOeOrderBar* bar, const char* qty, const char* price)
{
    bar->Side()->setFocus();
    while (bar->Side()->currentText().toStdString() != LoadResString(2709))
        QTest::keyClick(bar->Side(), Qt::Key_Down);
    bar->Quantity()->setFocus();
    bar->Quantity()->selectAll();
    QTest::keyClicks(bar->Quantity(), qty);
    tvltest::TypeInto(bar->Price(), price);
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
}

} // namespace ooestatuslive
using namespace ooestatuslive;

// The underlying's quote names the market it is listed on in the status bar's fourth pane.
TEST_F(OptionsOeStatusLive, TheUnderlyingsListingMarketStandsInTheFourthPane)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    tvltest::TypeSymbol(ooe->View()->SymbolBox(), "IBM");
    ASSERT_TRUE(PumpLive([&] { return ooe->View()->ExpiryBox()->count() >= 2; })) << "the series list did not come";
    const CQuoteInfo* quote = global.ClientCache()->FindStreamedQuote("IBM", 'E');
    ASSERT_NE(quote, nullptr);
    const std::string market = global.GetListingExchange(quote, false);
    ASSERT_FALSE(market.empty()) << "the server gives IBM no listing market";
    EXPECT_EQ(ooe->GetStatusBar()->GetPaneText(COptionsOeFrame::kFourthPane).toStdString(), market);
}

TEST_F(OptionsOeStatusLive, ASwitchedOffDestinationLeavesTheBoxAndAFillIsWrittenInItsSidesColour)
{
    std::string series;
    COptionsOeFrame* ooe = OpenOnFirstCall(series, 460);
    ASSERT_NE(ooe, nullptr);
    tvl::optoe::COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    ASSERT_TRUE(Offers(bar->Destination(), "ORCA")) << "the server lists no ORCA option book";

    // The trader switches ORCA off in the destination settings: the program tells its windows.
    for (auto& d : global.ClientCache()->m_lstPropDests)
        if (d && d->Instrument == 'O' && d->Dest == "ORCA")
            d->Switch4 = false;
    global.Frames().BroadcastPropDestList();
    EXPECT_FALSE(Offers(bar->Destination(), "ORCA")) << "a destination switched off is still offered";
    EXPECT_FALSE(bar->Destination()->currentText().isEmpty()) << "the box lost its choice";

    // A buy well over the ask fills; its trade line is written in the buy colour.
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }));
    bar->Side()->setFocus();
    QTest::keyClick(bar->Side(), Qt::Key_Down);
    ASSERT_EQ(bar->Side()->currentText().toStdString(), LoadResString(2709));
    bar->Quantity()->setFocus();
    bar->Quantity()->selectAll();
    QTest::keyClicks(bar->Quantity(), "1");
    tvltest::TypeInto(bar->Price(), "99");
    answers.Clear();
    answers.SetDefault(IDYES); // the gate asks about a price over the ask
    QTest::keyClick(bar->Price(), Qt::Key_Return, Qt::ControlModifier);
    CTvlStatusBar* status = ooe->GetStatusBar();
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(PumpLive([&] { return status->GetPaneText(COptionsOeFrame::kMessagePane).startsWith("Bought"); }, 15000))
        << "no trade line; the pane shows '" << status->GetPaneText(COptionsOeFrame::kMessagePane).toStdString()
        << "', the last box: " << answers.LastText();
    EXPECT_NE(status->GetPaneText(COptionsOeFrame::kMessagePane).toStdString().find(series), std::string::npos);
    EXPECT_EQ(status->GetTextColor(COptionsOeFrame::kMessagePane), tvl::optoe::kOoeTradeColours.buy);
    PumpLive([] { return false; }, 400);
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_trade_line").empty());
}

// An order of the series that rests in the book: its update's text is the series' order line.
TEST_F(OptionsOeStatusLive, ARestingOrderWritesItsOrderLine)
{
    std::string series;
    COptionsOeFrame* ooe = OpenOnFirstCall(series, 460);
    ASSERT_NE(ooe, nullptr);
    tvl::optoe::COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }));
    answers.Clear();
    answers.SetDefault(IDYES);
    SendBuy(bar, "3", "0.05");
    CTvlStatusBar* status = ooe->GetStatusBar();
    ASSERT_NE(status, nullptr);
    const auto pane = [&] { return status->GetPaneText(COptionsOeFrame::kMessagePane).toStdString(); };
    ASSERT_TRUE(PumpLive([&] { return pane().rfind("Order accepted: 3 " + series, 0) == 0; }, 15000))
        << "no order line; the pane shows '" << pane() << "', the last box: " << answers.LastText();
    EXPECT_EQ(status->GetTextColor(COptionsOeFrame::kMessagePane), GetSkinColor(kColorWindowText));
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_order_line").empty());
}

namespace ooestatuslive {

// A station with the extra order fields shown and an option swipe list "SWOPT".
struct OptionsOeRoutingLive : OptionsOeStatusLive {
    void SetUp() override
    {
        WritePrivateProfileString("OptionsOe-0", "OptionalBars", "1,1,1,1,1,1,1,1,0", ".\\$TvlDef.ini");
        WritePrivateProfileString("OES-SwipeLists", "SWOPT_^", "OPAL,ORCA", ".\\$TvlGlobal.ini");
        OptionsOeStatusLive::SetUp();
    }
};

} // namespace ooestatuslive

// The routing box offers the option swipe lists under the default entry; a SWIPE order takes the
// list chosen there.
TEST_F(OptionsOeRoutingLive, ASwipeOrderTakesTheListChosenInTheRoutingBox)
{
    std::string series;
    COptionsOeFrame* ooe = OpenOnFirstCall(series, 480);
    ASSERT_NE(ooe, nullptr);
    tvl::optoe::COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    QComboBox* routing = bar->Routing();
    ASSERT_TRUE(routing->isVisible()) << "the extra order fields are not shown";
    ASSERT_EQ(routing->count(), 2);
    EXPECT_EQ(routing->itemText(0).toStdString(), LoadResString(2600));
    EXPECT_EQ(routing->itemText(1).toStdString(), "SWOPT");
    ASSERT_TRUE(Offers(bar->Destination(), "SWIPE")) << "no SWIPE destination";
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }));

    bar->Destination()->setFocus();
    while (bar->Destination()->currentText() != "SWIPE")
        QTest::keyClick(bar->Destination(), Qt::Key_Down);
    routing->setFocus();
    QTest::keyClick(routing, Qt::Key_Down);
    ASSERT_EQ(routing->currentText().toStdString(), "SWOPT");
    answers.Clear();
    answers.SetDefault(IDYES);
    SendBuy(bar, "2", "0.05");
    // The order gate takes the swipe with the chosen list (not the default one, which is unset
    // here and would be refused) and hands it to the cache's swipe walk.
    const CSwipeOrder* swipe = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& [key, o] : global.ClientCache()->m_mapSwipeOrders)
            if (o && o->Sym == series)
                swipe = o.get();
        return swipe != nullptr;
    }, 5000)) << "the swipe was not taken; the last box: " << answers.LastText();
    EXPECT_EQ(swipe->ExecBroker, "SWOPT");
    EXPECT_EQ(swipe->Qty, 2);
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_routing").empty());
}

namespace ooestatuslive {

// The station's F9 and F10 step the price up and down (actions 50, 51), F11 and F12 the quantity
// (48, 49); the option increments are a dime and 5 contracts.
struct OptionsOeStepsLive : OptionsOeStatusLive {
    void SetUp() override
    {
        WritePrivateProfileString("OES-General", "OptPriceInc", "0.10", ".\\$TvlLast.ini");
        WritePrivateProfileString("OES-General", "OptQtyInc", "5", ".\\$TvlLast.ini");
        UseStationHotKeys(tvltest::ActionHotKeysText({{0x78, 50}, {0x79, 51}, {0x7A, 48}, {0x7B, 49}}));
        OptionsOeStatusLive::SetUp();
    }
};

} // namespace ooestatuslive

// The price steps by the option increment, a keyword price steps its offset, and the quantity by
// the option quantity step: the settings reach the window's boxes.
TEST_F(OptionsOeStepsLive, ThePriceAndQuantityActionsStepByTheOptionIncrements)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    ooe->resize(640, 460);
    ooe->activateWindow();
    const std::string series = tvltest::PickFirstMonthlyCall(ooe);
    ASSERT_FALSE(series.empty()) << "no series chosen";
    tvl::optoe::COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    tvltest::TypeInto(bar->Price(), "1.00");
    QTest::keyClick(bar->Price(), Qt::Key_F9);
    auto price = [&] { return std::stod(bar->Price()->currentText().toStdString()); };
    EXPECT_DOUBLE_EQ(price(), 1.10);
    QTest::keyClick(bar->Price(), Qt::Key_F10);
    QTest::keyClick(bar->Price(), Qt::Key_F10);
    EXPECT_DOUBLE_EQ(price(), 0.90);
    bar->SetPriceText("(Bid)"); // as a book click or a hotkey's fill puts it
    QTest::keyClick(bar->Price(), Qt::Key_F9);
    EXPECT_EQ(bar->Price()->currentText().toStdString(), PriceAndIncToStr("(Bid)", 0.10));
    bar->Quantity()->setValue(10);
    QTest::keyClick(bar->Price(), Qt::Key_F11);
    EXPECT_EQ(bar->Quantity()->value(), 15);
    QTest::keyClick(bar->Price(), Qt::Key_F12);
    QTest::keyClick(bar->Price(), Qt::Key_F12);
    EXPECT_EQ(bar->Quantity()->value(), 5);
    // The price box's spin steps the same way.
    tvltest::TypeInto(bar->Price(), "2.00");
    bar->PriceSpin()->OnSpinDelta(1);
    EXPECT_DOUBLE_EQ(price(), 2.10);
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_price_steps").empty());
}

// A bought option's average buy in the position window is its fill price, though the series'
// money amounts carry its multiplier.
TEST_F(OptionsOeAverageLive, TheAverageBuyOfAFilledOptionIsItsFillPriceInThePositionWindow)
{
    std::string series;
    COptionsOeFrame* ooe = OpenOnFirstCall(series, 460);
    ASSERT_NE(ooe, nullptr);
    tvl::optoe::COptionsOeOrderBar* bar = ooe->View()->OrderBar();
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->OrderUpdateInRange('O', 1 << 30); }));
    answers.Clear();
    answers.SetDefault(IDYES);  // the gate asks about a price over the ask
    SendBuy(bar, "1", "99");
    CBaseCache* cache = global.ClientCache();
    double fill = 0.0;
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& [key, o] : *cache->GetOrderMap('O'))
            if (o && o->Sym == series && o->CumExecQty == 1)
                fill = o->AvgExecPrice;
        return fill > 0;
    }, 15000)) << "the server did not fill the buy; the last box: " << answers.LastText();
    std::string acct;
    for (const auto& [key, o] : *cache->GetOrderMap('O'))
        if (o && o->Sym == series && o->CumExecQty == 1)
            acct = o->Acct;
    const auto* slot = cache->m_mapQuotes.Find(cache->GetCacheSymbol(series, 'O'));
    ASSERT_TRUE(slot != nullptr && (*slot)->ContractMultiplier > 1) << "the series has no multiplier";
    const double multiplier = (*slot)->ContractMultiplier;
    const CPositionItemEx* pos = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        pos = cache->FindPosition(series, acct, 'O');
        return pos != nullptr && std::fabs(pos->DollarsBot - fill * multiplier) < 1e-6;
    })) << "the bought dollars are not the fill times " << multiplier;

    auto* ps = tvltest::OpenPositionWindow(frame, global);
    ASSERT_NE(ps, nullptr) << "the position window did not open";
    QTableView* view = ps->View();
    constexpr int kAvgBuyCol = tvltest::kPositionAvgBuyCol;
    auto cell = [&](int col) { return tvltest::PositionCell(view, series, col); };
    ASSERT_TRUE(PumpLive([&] { return !cell(kAvgBuyCol).empty(); })) << "no row of " << series;
    EXPECT_NEAR(std::atof(cell(kAvgBuyCol).c_str()), fill, 0.00005)
        << "the position window's average buy reads '" << cell(kAvgBuyCol) << "'";
    EXPECT_GT(view->columnWidth(kAvgBuyCol), 0) << "the trader's average buy column is not shown";
    QApplication::processEvents();
    tvltest::SaveScreenshot(ps, "positions_option_average_buy_live");
}
