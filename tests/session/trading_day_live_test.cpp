// A trader's day played with keys and clicks only, from Zari's own start-up against the test server
// program on 127.0.0.1: quotes, a buy at the offer into the monitor and the position window, a short
// sale by a Level 2 hotkey, a bid placed and moved on the ladder and cancelled from the monitor, an
// order a pre-send check refuses, and the logout of the program's exit.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTextSource.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "utility/enums/MsgTags.h"
#include "utility/enums/MsgTypes.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/dests/LadderCells.h"
#include "tests/FrontEnd/Zari/shell/ExitAnswerer.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/session/SessionSteps.h"
#include "tests/session/WireTap.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using tvl::monitor::CSingleMonitorFrame;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr int kStatusCanceled = 8, kStatusReplaced = 11;
constexpr int kMonitorStatusColumn = 17, kMonitorSymbolColumn = 8;
// Position window list columns (data column n is list column n + 1).
constexpr int kPosSymbolCol = 1, kPosQtyCol = 5, kPosUnrealizedCol = 6;

struct TradingDay : tvltest::LiveZariTest {
    // The order connection runs through the test, which keeps what Zari wrote on it.
    std::unique_ptr<tvltest::WireTap> tap;

    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        // The trader's station before start: a left click on the ladder's bid column bids there;
        // F9 cancels the monitor's selected order; F4 sells the Level 2 window's symbol short,
        // 100 at the offer, at once, on the margin account.
        WritePrivateProfileString("OES-Foe", "LeftClick", "0", ".\\$TvlLast.ini");
        CHotKeyRow cancelKey;
        cancelKey.CommandId = 11000;
        cancelKey.VirtualKey = 0x78; // F9
        cancelKey.Kind = hk::kKindAction;
        cancelKey.Action = 9;
        CHotKeyRow shortKey;
        shortKey.CommandId = 11001;
        shortKey.VirtualKey = 0x73; // F4
        shortKey.Kind = hk::kKindOrder;
        shortKey.Action = 3; // short sale
        shortKey.Quantity = 100;
        shortKey.Route = 1;  // sent at once
        shortKey.Symbol = "Current";
        shortKey.LimitBase = "(Ask)";
        shortKey.Destination = "NYSE";
        shortKey.Account = "DEMO-MARGIN";
        shortKey.Tif = "Default";
        shortKey.Name = "Short 100 at the offer";
        UseStationHotKeys(hk::EncodeHotKeyText(cancelKey.Format() + "\n" + shortKey.Format() + "\n"));
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        tap = std::make_unique<tvltest::WireTap>(server.Cs());
        ASSERT_GT(tap->Port(), 0);
        extraArgs.push_back("/Cs:127.0.0.1:" + std::to_string(tap->Port()));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
        if (HasFatalFailure())
            return;
        ASSERT_NE(global.GlobalSettings(), nullptr);
        global.GlobalSettings()->HotKeysEnable = true;
        global.GlobalSettings()->CxlConfirm = true; // the trader is asked before a cancel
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
    const COrderUpdateItem* Newest(const std::string& sym, int after, char cls = 'E') const
    {
        const COrderUpdateItem* found = nullptr;
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap(cls))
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

// What the monitor's list shows in a column of the order's row; empty while it shows none.
std::string MonitorCell(CSingleMonitorFrame* monitor, int recordId, int columnId)
{
    const int row = MonitorRowOf(monitor, recordId), column = monitor->Model().ColumnPosition(columnId);
    if (row < 0 || column < 0)
        return {};
    return monitor->View()->model()->index(row, column).data().toString().toStdString();
}

// The trader clicks the order's symbol cell in the monitor, which selects its row.
void SelectMonitorRow(CSingleMonitorFrame* monitor, int recordId)
{
    const int row = MonitorRowOf(monitor, recordId);
    ASSERT_GE(row, 0);
    QTableView* view = monitor->View();
    const QModelIndex cell = view->model()->index(row, monitor->Model().ColumnPosition(kMonitorSymbolColumn));
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
}

// The record id of the order whose row is the monitor's only selected row; 0 otherwise.
int SelectedRecord(CSingleMonitorFrame* monitor)
{
    const QModelIndexList rows = monitor->View()->selectionModel()->selectedRows();
    const auto& items = monitor->Model().Items();
    if (rows.size() != 1 || rows.front().row() >= static_cast<int>(items.size()))
        return 0;
    const auto* r = static_cast<const CTmOrderRow*>(items[static_cast<std::size_t>(rows.front().row())]);
    return r->Item ? r->Item->RecordId : 0;
}

// One field of a logged order frame ("tag=value~"), empty when absent.
std::string Field(const std::string& frame, int tag)
{
    const std::string key = std::to_string(tag) + "=";
    for (std::size_t at = 0; (at = frame.find(key, at)) != std::string::npos; ++at)
        if (at == 0 || frame[at - 1] == '~') {
            const std::size_t start = at + key.size();
            return frame.substr(start, frame.find('~', start) - start);
        }
    return {};
}

std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    // The login tells the order server that the main window is open, by the main window's kind.
    std::vector<std::string> reported;
    for (const std::string& sent : tap->SentBodies(static_cast<int>(MsgTypes::GeneralMsg)))
        if (Field(sent, static_cast<int>(MsgTags::Action)) == "80")
            reported.push_back(Field(sent, static_cast<int>(MsgTags::Value)));
    EXPECT_NE(std::find(reported.begin(), reported.end(), "130"), reported.end()) << "no main window report";
    EXPECT_EQ(std::find(reported.begin(), reported.end(), "0"), reported.end()) << "a window of no kind was reported";
    // The server's entitlement words are the trader's: its international markets are known by suffix.
    EXPECT_EQ(global.m_TraderEntitlement[0], 0xFFFFFFFFu);
    EXPECT_EQ(global.MarketOfSymbol("RY.TO"), 1);

    // The monitor on its all-orders tab and the position window, opened from the menus.
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    auto* monitor = OpenFrameOf<CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr);
    QTabBar* tabs = monitor->Tabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
    monitor->resize(1200, 300);
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    auto* ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
    ASSERT_NE(ps, nullptr);
    ps->resize(1000, 300);

    // Level 1 for MSFT: its quote arrives and moves.
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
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

    // A short sale of ORCL (no position held) by the Level 2 window's F4 hotkey: on the wire as a
    // short sale of the margin account, acknowledged with its side.
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "ORCL");
    ASSERT_NE(l2, nullptr);
    const int beforeShort = HighestRecord();
    const std::size_t wireShort = WireCount();
    QWidget* l2Qty = FindCtrl(l2->EntryBar(), 1307);
    ASSERT_NE(l2Qty, nullptr);
    l2Qty->setFocus();
    QTest::keyClick(l2Qty, Qt::Key_F4);
    ASSERT_TRUE(PumpLive([&] { return WireCount() == wireShort + 1; }))
        << "the short-sale hotkey sent nothing; last box: " << answers.LastText();
    {
        const std::string sent = tvltest::LoggedOrders(server.orderLog).back();
        EXPECT_EQ(Field(sent, 29), "ORCL") << sent;
        EXPECT_EQ(Field(sent, 58), "T") << "not a short sale: " << sent;
        EXPECT_EQ(Field(sent, 54), "DEMO-MARGIN") << sent;
        EXPECT_EQ(Field(sent, 60), "100") << sent;
    }
    ASSERT_TRUE(PumpLive([&] { return Newest("ORCL", beforeShort) != nullptr; })) << "the short sale was not acknowledged";
    EXPECT_EQ(Newest("ORCL", beforeShort)->Side, 'T');
    EXPECT_EQ(Newest("ORCL", beforeShort)->Acct, "DEMO-MARGIN");
    ASSERT_TRUE(PumpLive([&] { return MonitorRowOf(monitor, Newest("ORCL", beforeShort)->RecordId) >= 0; }))
        << "no monitor row of the short sale";

    // A bid placed on the ladder by a click five ticks under the best bid (beyond the feed's walk
    // for the test's length, so it rests), moved one tick lower by a drag,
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
    // Five ticks under the best bid, once the ladder shows that row (a recentred ladder has no best
    // row until the book fills it again).
    decltype(ladder.PriceAt(0)) bidPrice{};
    int bidRow = 0;
    QPoint at;
    ASSERT_TRUE(PumpLive([&] {
        if (ladder.BestRow(true) <= 0)
            return false;
        bidPrice = ladder.PriceAt(ladder.BestRow(true)) - 5 * ladder.TickInt();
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
    const std::time_t movedSecond = tvl::CurrentClock().WallTime();
    ASSERT_TRUE(PumpLive([&] { return ladder.OrdersOfRow(lowerRow) && !ladder.OrdersOfRow(lowerRow)->empty(); }))
        << "the dragged bid did not move";
    EXPECT_EQ(WireCount(), wireLadder + 2) << "the move is one change on the wire";
    EXPECT_EQ(ladder.OrdersOfRow(lowerRow)->begin()->second.id, bid.id);

    // The monitor lists the ladder's bid, replaced at its new price and still open; F9 on its row
    // cancels it once the trader says Yes to the question: the cancel names the order on the wire, the server's answer reaches the cache and the row shows it. The order gate lets one
    // change of an order out in a clock second, so the trader's F9 comes in a later second than
    // the move.
    ASSERT_TRUE(PumpLive([&] {
        const COrderUpdateItem* o = Order(bid.id, 'F');
        return o && o->Status == kStatusReplaced && o->LvsQty == 3 && MonitorRowOf(monitor, bid.id) >= 0;
    })) << "the moved bid is not open in the cache and the monitor";
    EXPECT_NEAR(Order(bid.id, 'F')->LmtPrice, tvl::ladder::FromPriceInt(bidPrice - ladder.TickInt(), ladder.Decimals()), 1e-9)
        << "the cached bid is not at its new price";
    ASSERT_TRUE(PumpLive([&] { return tvl::CurrentClock().WallTime() > movedSecond; }, 3000));
    const std::string openText = MonitorCell(monitor, bid.id, kMonitorStatusColumn);
    answers.Clear();
    answers.SetDefault(IDYES);
    const std::size_t wireCancel = WireCount();
    monitor->raise();
    monitor->activateWindow();
    ASSERT_TRUE(PumpLive([&] {
        SelectMonitorRow(monitor, bid.id);
        return SelectedRecord(monitor) == bid.id;
    }, 5000)) << "the bid's monitor row could not be selected";
    QTest::keyClick(monitor->View(), Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] { return WireCount() == wireCancel + 1; }))
        << "F9 sent no cancel for the moved bid; last box: " << answers.LastText();
    // The question goes through the program's message box, which the test's answerer says Yes to.
    EXPECT_NE(answers.LastText().find("BUY"), std::string::npos)
        << "no question named the bid before the cancel: " << answers.LastText();
    {
        const std::string sent = tvltest::LoggedOrders(server.orderLog).back();
        EXPECT_EQ(Field(sent, 27).substr(0, 1), "4") << "not a cancel: " << sent;
        EXPECT_EQ(Field(sent, 70), std::to_string(bid.id)) << "the cancel names another order: " << sent;
    }
    ASSERT_TRUE(PumpLive([&] {
        const COrderUpdateItem* o = Order(bid.id, 'F');
        return o && o->Status == kStatusCanceled && o->LvsQty == 0;
    })) << "the server's cancel did not reach the cache";
    const tvl::monitor::CMonitorTextSource texts;
    const COrderUpdateItem cancelled = *Order(bid.id, 'F');
    EXPECT_TRUE(PumpLive([&] {
        return MonitorCell(monitor, bid.id, kMonitorStatusColumn) == texts.OrderStatusText(cancelled);
    }, 3000)) << "the monitor row shows " << MonitorCell(monitor, bid.id, kMonitorStatusColumn);
    EXPECT_NE(MonitorCell(monitor, bid.id, kMonitorStatusColumn), openText);
    EXPECT_TRUE(PumpLive([&] { return !ladder.OrdersOfRow(lowerRow) || ladder.OrdersOfRow(lowerRow)->empty(); }))
        << "the cancelled bid stayed on the ladder";
    tvltest::SaveScreenshot(monitor, "session_day_monitor_cancelled");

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
    tvltest::SaveScreenshot(l2, "session_day_level2");
    tvltest::SaveScreenshot(monitor, "session_day_monitor");
    tvltest::SaveScreenshot(ps, "session_day_positions");
    tvltest::SaveScreenshot(dome, "session_day_ladder");

    // The day ends with File, Exit, confirmed: the program logs the trader out on the order
    // connection, closes it and ends its run with the exit code of its loop.
    answers.SetDefault(IDYES);
    tvltest::ExitAnswerer exits{IDYES};
    ASSERT_TRUE(ClickMenuCommand(frame, 57665));
    ASSERT_TRUE(PumpLive([&] { return !frame->isVisible(); })) << "Zari did not close";
    const int logoutsBefore = static_cast<int>(tap->SentBodies(static_cast<int>(MsgTypes::LogoutMsg)).size());
    EXPECT_EQ(logoutsBefore, 0) << "a logout went out before the exit";
    const int rc = app.ExitInstance(0);
    frame = nullptr;
    EXPECT_EQ(rc, 0);
    ASSERT_TRUE(PumpLive([&] { return !tap->SentBodies(static_cast<int>(MsgTypes::LogoutMsg)).empty(); }, 5000))
        << "no logout reached the wire";
    const auto logouts = tap->SentBodies(static_cast<int>(MsgTypes::LogoutMsg));
    EXPECT_EQ(logouts.size(), 1u);
    EXPECT_EQ(Field(logouts.front(), 616), "1") << "the logout gives the trader's own exit as its reason";
    EXPECT_EQ(tap->SentTypes().back(), static_cast<int>(MsgTypes::LogoutMsg)) << "frames followed the logout";
    EXPECT_TRUE(PumpLive([&] { return tap->AllClosedByClient(); }, 5000)) << "the order connection stayed open";
    // The day log records the shutdown (it is kept in two-byte characters).
    std::string shutdown;
    for (char c : std::string("Shutdown"))
        shutdown += std::string{c, '\0'};
    const std::string log = ReadAll("$TvlLog.txt");
    EXPECT_NE(log.rfind(shutdown), std::string::npos) << "the log holds no shutdown";
}
