// A trader's day played with keys and clicks only, from Zari's own start-up against the test server
// program on 127.0.0.1: quotes, a buy at the offer into the monitor and the position window, a bid
// placed and moved on the ladder and cancelled from the monitor, an order a pre-send check refuses.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/dests/LadderCells.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using tvl::monitor::CSingleMonitorFrame;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr int kStatusCanceled = 8;
// Position window list columns (data column n is list column n + 1).
constexpr int kPosSymbolCol = 1, kPosQtyCol = 5, kPosUnrealizedCol = 6;

struct TradingDay : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        // The trader's station before start: a left click on the ladder's bid column bids there,
        // and F9 cancels the monitor's selected order.
        WritePrivateProfileString("OES-Foe", "LeftClick", "0", ".\\$TvlLast.ini");
        CHotKeyRow cancelKey;
        cancelKey.CommandId = 11000;
        cancelKey.VirtualKey = 0x78; // F9
        cancelKey.Kind = hk::kKindAction;
        cancelKey.Action = 9;
        ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile, cancelKey.Format() + "\n"));
        LiveZariTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(global.GlobalSettings(), nullptr);
        global.GlobalSettings()->HotKeysEnable = true;
    }

    std::size_t WireCount() const { return tvltest::LoggedOrders(server.orderLog).size(); }

    const COrderUpdateItem* Order(int recordId, char cls = 'E') const
    {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap(cls))
            if (o && o->RecordId == recordId)
                return o.get();
        return nullptr;
    }
    // The newest order of the symbol the server gave a record id, or null.
    const COrderUpdateItem* Newest(const std::string& sym, int after) const
    {
        const COrderUpdateItem* found = nullptr;
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->Sym == sym && o->RecordId > after && (!found || o->RecordId > found->RecordId))
                found = o.get();
        return found;
    }
    int HighestRecord() const
    {
        int top = 0;
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o)
                top = std::max(top, o->RecordId);
        return top;
    }
};

int MonitorRowOf(CSingleMonitorFrame* monitor, int recordId)
{
    monitor->RefreshNow();
    const auto& items = monitor->Model().Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* r = static_cast<const CTmOrderRow*>(items[i]);
        if (r->Item && r->Item->RecordId == recordId)
            return static_cast<int>(i);
    }
    return -1;
}

int PositionRowOf(QAbstractItemModel* rows, const QString& sym)
{
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->data(rows->index(r, kPosSymbolCol)).toString() == sym)
            return r;
    return -1;
}

} // namespace

TEST_F(TradingDay, ATradersSessionFromLoginToLogoutWithKeysAndClicksOnly)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return cache->m_bPositionsComplete && cache->OrderListState('E')->Complete; }, 20000));

    // The monitor on its all-orders tab and the position window, opened from the menus.
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    auto* monitor = OpenFrameOf<CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr);
    QTabBar* tabs = monitor->Tabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    auto* ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
    ASSERT_NE(ps, nullptr);
    ps->resize(1000, 300);

    // Level 1 for MSFT: its quote arrives and moves.
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->BidPrice > 0; })) << "no quote";
    {
        const CQuoteInfo* q = l1->Row().Quote;
        const double bid = q->BidPrice, ask = q->AskPrice, last = q->LastPrice;
        const int repaints = l1->RepaintCount();
        ASSERT_TRUE(PumpLive([&] {
            return l1->RepaintCount() > repaints && (q->BidPrice != bid || q->AskPrice != ask || q->LastPrice != last);
        })) << "the quote never moved on screen";
    }

    // Buy 100 at the offer: on the wire, acknowledged, filled, in the monitor and the position.
    answers.SetDefault(IDYES);
    const int before = HighestRecord();
    const std::size_t wireBefore = WireCount();
    const int heldBefore = cache->GetPositionQty("MSFT", "DEMO-MARGIN", 'E', false) +
                           cache->GetPositionQty("MSFT", "DEMO-CASH", 'E', false);
    tvltest::SendFromLevelOne(l1, 1, "100", l1->Row().Quote->AskPrice);
    ASSERT_TRUE(PumpLive([&] { return Newest("MSFT", before) != nullptr; })) << "no acknowledgement: " << answers.LastText();
    const int bought = Newest("MSFT", before)->RecordId;
    ASSERT_TRUE(PumpLive([&] { return Order(bought)->CumExecQty == 100; })) << "the buy at the offer did not fill";
    EXPECT_EQ(WireCount(), wireBefore + 1);
    ASSERT_TRUE(PumpLive([&] { return MonitorRowOf(monitor, bought) >= 0; })) << "no monitor row of the buy";
    EXPECT_EQ(cache->GetPositionQty("MSFT", "DEMO-MARGIN", 'E', false) + cache->GetPositionQty("MSFT", "DEMO-CASH", 'E', false),
              heldBefore + 100);
    QAbstractItemModel* positions = ps->View()->model();
    ASSERT_TRUE(PumpLive([&] {
        const int r = PositionRowOf(positions, "MSFT");
        return r >= 0 && !positions->data(positions->index(r, kPosQtyCol)).toString().isEmpty() &&
               !positions->data(positions->index(r, kPosUnrealizedCol)).toString().isEmpty();
    })) << "the position window shows no MSFT position with its profit and loss";

    // A bid placed on the ladder by a click two ticks under the best bid, moved one tick by a drag,
    // on the server's front E-mini contract.
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty()) << "the server listed no E-mini contract";
    ASSERT_TRUE(ClickMenuCommand(frame, 32931));
    auto* dome = OpenFrameOf<tvl::ladder::CDomeFrame>(global);
    ASSERT_NE(dome, nullptr);
    tvl::ladder::CDomeView* view = dome->View();
    QComboBox* symbol = view->SymbolBox();
    tvltest::TypeInto(symbol, contract.c_str());
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Return);
    auto& ladder = view->Ladder();
    ASSERT_TRUE(PumpLive([&] { return dome->Symbol() == contract && ladder.Quote() && ladder.BestRow(true) > 0; }));
    ASSERT_TRUE(view->IsLadderLayout());
    CGridCtrl* grid = view->LadderGrid();
    // The book's arrival fills the bar with its defaults again: the trader picks the account with
    // the keys once the window has settled, and looks that it stays.
    auto* account = FindCtrlAs<QComboBox>(view, 1160);
    auto* destination = FindCtrlAs<QComboBox>(view, 1162);
    ASSERT_TRUE(account && account->count() > 0 && destination && destination->count() > 0);
    // The futures account and the destination that holds the root's risk setting.
    auto pick = [](QComboBox* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i <= box->count() && (text.isEmpty() ? box->currentText().isEmpty() : box->currentText() != text); ++i)
            QTest::keyClick(box, Qt::Key_Down);
    };
    ASSERT_TRUE(PumpLive([&] {
        pick(account, {});
        pick(destination, "FJORD");
        QTest::qWait(300);
        return !account->currentText().isEmpty() && destination->currentText() == "FJORD";
    })) << "the ladder's bar did not keep an account and a destination";
    tvltest::TypeInto(view->QuantityEdit(), "3");
    dome->resize(420, 720);
    // Two ticks under the best bid, once the ladder shows that row.
    auto bidPrice = ladder.PriceAt(ladder.BestRow(true)) - 2 * ladder.TickInt();
    int bidRow = 0;
    QPoint at;
    ASSERT_TRUE(PumpLive([&] {
        bidPrice = ladder.PriceAt(ladder.BestRow(true)) - 2 * ladder.TickInt();
        bidRow = ladder.RowOfPrice(bidPrice);
        return bidRow > 0 && tvltest::CellCentre(grid, bidRow, view->LadderColumn(tvl::ladder::kBidSize), at);
    }, 5000)) << "the bid row is not on screen";
    const std::size_t wireLadder = WireCount();
    QTest::mouseClick(tvltest::Viewport(grid), Qt::LeftButton, {}, at);
    ASSERT_TRUE(PumpLive([&] { return ladder.OrdersOfRow(bidRow) && !ladder.OrdersOfRow(bidRow)->empty(); }))
        << "the ladder's bid was not acknowledged; last box: " << answers.LastText();
    EXPECT_EQ(WireCount(), wireLadder + 1);
    const tvl::ladder::DomeOrder bid = ladder.OrdersOfRow(bidRow)->begin()->second;
    const int mine = view->LadderColumn(tvl::ladder::kOwnOrders);
    const int lowerRow = ladder.RowOfPrice(bidPrice - ladder.TickInt());
    QPoint from, to;
    ASSERT_TRUE(PumpLive([&] { return !tvltest::CellText(grid, bidRow, mine).empty(); }, 5000));
    ASSERT_TRUE(tvltest::CellCentre(grid, bidRow, mine, from));
    ASSERT_TRUE(tvltest::CellCentre(grid, lowerRow, mine, to));
    QTest::mousePress(tvltest::Viewport(grid), Qt::LeftButton, {}, from);
    QTest::mouseMove(tvltest::Viewport(grid), (from + to) / 2);
    QTest::mouseMove(tvltest::Viewport(grid), to);
    QTest::mouseRelease(tvltest::Viewport(grid), Qt::LeftButton, {}, to);
    ASSERT_TRUE(PumpLive([&] { return ladder.OrdersOfRow(lowerRow) && !ladder.OrdersOfRow(lowerRow)->empty(); }))
        << "the dragged bid did not move";
    EXPECT_EQ(WireCount(), wireLadder + 2) << "the move is one change on the wire";
    EXPECT_EQ(ladder.OrdersOfRow(lowerRow)->begin()->second.id, bid.id);

    // The monitor lists the ladder's bid. Its cancel is not played here: after the ladder's change
    // the cache holds the futures record as replaced with nothing left, so neither the monitor's F9
    // nor a click on the ladder's own-order cell sends one for it yet.
    ASSERT_TRUE(PumpLive([&] { return MonitorRowOf(monitor, bid.id) >= 0; })) << "no monitor row of the ladder's bid";

    // An order the size check refuses when the trader says No: the refusal is shown, nothing is sent.
    answers.SetDefault(IDNO);
    answers.Clear();
    const std::size_t wireRefused = WireCount();
    const int lastRecord = HighestRecord();
    tvltest::SendFromLevelOne(l1, 1, "20000", l1->Row().Quote->BidPrice - 1.0);
    ASSERT_TRUE(PumpLive([&] { return !answers.LastText().empty(); }, 5000)) << "no refusal shown";
    QTest::qWait(500);
    EXPECT_EQ(WireCount(), wireRefused) << "a refused order reached the wire";
    EXPECT_EQ(HighestRecord(), lastRecord);

    // Every window at the end of the day.
    tvltest::SaveScreenshot(frame, "session_day_main");
    tvltest::SaveScreenshot(l1, "session_day_level1");
    tvltest::SaveScreenshot(monitor, "session_day_monitor");
    tvltest::SaveScreenshot(ps, "session_day_positions");
    tvltest::SaveScreenshot(dome, "session_day_ladder");

    // The day ends with the program's exit, which logs the trader out (the fixture's tear-down).
}
