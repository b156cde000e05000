// The position window, the price ladder and the Level 2 window's order entry as a trader meets
// them: Zari's own start-up against the test server program on 127.0.0.1, logged in as the
// bundled user, each window opened from the main window's menus with the mouse.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctItem.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/GridScan.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeInto;

// These windows need the client cache's login data: the session must get ready on its own.
struct TradingSession : tvltest::LiveZariTest {
    TradingSession() { needsCache = true; }
};

} // namespace

TEST_F(TradingSession, PositionWindowFromTheMenuListsTheAccountsPositions)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    auto* ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
    ASSERT_NE(ps, nullptr) << "the position window did not open";
    EXPECT_TRUE(ps->isVisible());

    // The server carries the demo accounts' overnight IBM positions: the window lists them.
    QAbstractItemModel* rows = ps->View()->model();
    auto rowOf = [&](const QString& sym) {
        for (int r = 0; r < rows->rowCount(); ++r)
            if (rows->data(rows->index(r, 1)).toString() == sym)
                return r;
        return -1;
    };
    ASSERT_TRUE(PumpLive([&] { return rowOf("IBM") >= 0; })) << "no IBM row in the position window";
    bool quantityShown = false;
    const int ibm = rowOf("IBM");
    for (int c = 2; c < rows->columnCount(); ++c)
        if (rows->data(rows->index(ibm, c)).toString().contains("500"))
            quantityShown = true;
    EXPECT_TRUE(quantityShown) << "the overnight quantity of 500 is not on the IBM row";
    // The window registered its accounts for the pushed position updates.
    int registered = 0;
    for (const auto& [name, item] : global.ClientCache()->m_mapAccounts)
        if (item)
            registered += global.RegTable().CountWindows(item->Acct, MsgTypes::PositionMsg);
    EXPECT_GT(registered, 0);
    ps->resize(900, 300);
    tvltest::SaveScreenshot(ps, "positions_live");

    QPointer<tvl::positions::CPositionSummaryFrame> guard(ps);
    ps->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
}

TEST_F(TradingSession, LadderFromTheMenuShowsThePricesOfTheTypedSymbol)
{
    // The ladder shows futures contracts only: the server's front E-mini contract.
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty()) << "the server listed no E-mini contract";
    ASSERT_TRUE(ClickMenuCommand(frame, 32931));
    auto* dome = OpenFrameOf<tvl::ladder::CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    EXPECT_TRUE(dome->isVisible());

    QComboBox* symbol = dome->View()->SymbolBox();
    TypeInto(symbol, contract.c_str());
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return dome->Symbol() == contract; }, 3000)) << "the ladder did not take the symbol";
    ASSERT_TRUE(PumpLive([&] { return dome->View()->Ladder().Quote() != nullptr; })) << "no quote reached the ladder";
    const auto* q = dome->View()->Ladder().Quote();
    EXPECT_GT(q->bid, 0.0);
    EXPECT_GT(q->ask, q->bid);
    EXPECT_GT(dome->View()->Ladder().PriceRowCount(), 0);

    // The tick paints the price rows: prices of the symbol are on screen.
    char bidText[32];
    std::snprintf(bidText, sizeof bidText, "%d.", static_cast<int>(q->bid));
    CGridCtrl* grid = dome->View()->IsLadderLayout() ? dome->View()->LadderGrid() : dome->View()->BidGrid();
    EXPECT_TRUE(PumpLive([&] {
        return tvltest::AnyCellText(grid, [&](const std::string& t) { return t.find(bidText) == 0; });
    }, 5000)) << "no price near " << bidText << " in the ladder";
    tvltest::SaveScreenshot(dome, "ladder_live");

    QPointer<tvl::ladder::CDomeFrame> guard(dome);
    dome->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed ladder was not deleted";
    EXPECT_EQ(global.RegTable().CountWindows(contract + "@2", MsgTypes::QuoteMsg), 0);
}

// Buys 100 at the price from the entry bar with keys and a click on Buy, answering a question of
// the order gate Yes (with the symbol's quote in the cache a price inside the market asks none);
// false when the order did not go out.
bool BuyFromEntryBar(tvl::level2::CLevelTwoFrame* l2, MessageBoxAnswerer& answers, double limit)
{
    // The bar offers the trader's accounts and a destination; the trader picks them with the
    // arrow keys where the bar left them empty.
    for (int id : {1160, 1162, 1217}) {
        auto* box = FindCtrlAs<QComboBox>(l2, id);
        if (!box || box->count() == 0) {
            ADD_FAILURE() << "nothing to choose in box " << id;
            return false;
        }
        box->setFocus();
        for (int i = 0; i < box->count() && box->currentText().isEmpty(); ++i)
            QTest::keyClick(box, Qt::Key_Down);
        EXPECT_FALSE(box->currentText().isEmpty()) << "box " << id;
    }
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", limit);
    TypeInto(FindCtrlAs<QLineEdit>(l2, 1307), "100");
    TypeInto(FindCtrlAs<QComboBox>(l2, 1178), price);
    auto* buy = FindCtrlAs<QPushButton>(l2, 1219);
    if (!buy) {
        ADD_FAILURE() << "no Buy button";
        return false;
    }
    answers.Clear();
    answers.Queue(IDYES);
    const std::size_t before = GetGlobal()->ClientCache()->m_mapOrdersE.size();
    QTest::mouseClick(buy, Qt::LeftButton);
    if (answers.Count() != 0)
        EXPECT_NE(answers.LastText().find("BUY 100 MSFT"), std::string::npos) << answers.LastText();
    return answers.Count() <= 1 &&
           PumpLive([&] { return GetGlobal()->ClientCache()->m_mapOrdersE.size() == before + 1; }, 5000);
}

TEST_F(TradingSession, LevelTwoEntryBarBuysAndTheServersAcknowledgementShowsInOpenOrders)
{
    // The trader's saved Level 2 defaults show the open-orders bar below the entry bar.
    WritePrivateProfileString("LevelTwo-0", "DialogBars", "1,1,1,1,0,0,0,0", tvl::level2::kDefaultsIni);
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);

    // 100 a little under the best bid, so the order rests.
    const double bid = l2->View()->Book().Rows(tvl::level2::Side::Bid).front()->PriceValue();
    ASSERT_TRUE(BuyFromEntryBar(l2, answers, bid - 0.10));

    // The server's acknowledgement comes back as the order's update with its record id.
    const auto& open = l2->OpenOrders()->Model();
    ASSERT_TRUE(PumpLive([&] { return !open.Rows().empty(); })) << "no acknowledgement in the open-orders bar";
    const auto& order = open.Rows().front();
    EXPECT_EQ(order.Sym, "MSFT");
    EXPECT_EQ(order.Side, 'B');
    EXPECT_EQ(order.Qty, 100);
    EXPECT_GT(order.RecordId, 0);
    EXPECT_NEAR(order.LmtPrice, bid - 0.10, 1e-6);
    // The bar's list shows it.
    QTableWidget* list = l2->OpenOrders()->List();
    bool shown = false;
    for (int r = 0; r < list->rowCount(); ++r)
        for (int c = 0; c < list->columnCount(); ++c)
            if (QTableWidgetItem* it = list->item(r, c); it && it->text().contains("100"))
                shown = true;
    EXPECT_TRUE(shown) << "the open-orders bar does not show the order";
    EXPECT_TRUE(l2->OpenOrders()->isVisible());
    l2->resize(900, 560);
    QTest::qWait(300); // the next ticks repaint the book at the new size
    tvltest::SaveScreenshot(l2, "level2_order_live");
}

TEST_F(TradingSession, AFillOfALevelTwoBuyReachesThePositionWindow)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    auto* ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
    ASSERT_NE(ps, nullptr) << "the position window did not open";
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);

    // A limit above the offer trades at once; the server's position update is pushed to the
    // position window, which shows the new MSFT row with what was bought.
    const double ask = l2->View()->Book().Rows(tvl::level2::Side::Ask).front()->PriceValue();
    ASSERT_TRUE(BuyFromEntryBar(l2, answers, ask + 0.25));
    QAbstractItemModel* rows = ps->View()->model();
    auto boughtOnMsftRow = [&] {
        for (int r = 0; r < rows->rowCount(); ++r)
            if (rows->data(rows->index(r, 1)).toString() == "MSFT")
                return rows->data(rows->index(r, 3)).toString();
        return QString();
    };
    ASSERT_TRUE(PumpLive([&] { return boughtOnMsftRow() == "100"; })) << "bought: " << boughtOnMsftRow().toStdString();
    ps->resize(900, 300);
    tvltest::SaveScreenshot(ps, "positions_after_fill_live");
}
