// The cell-colour rule over theme, list, status and flags, and the cancel cell's states as its
// order's last update ages on a fixed clock.
#include <gtest/gtest.h>

#include <ctime>

#include "FrontEnd/Zari/monitor/CellColors.h"
#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"

namespace {

using namespace tvl::monitor;

// One row of the colour table. The rows are filled by position, so a field added in the middle
// shifts the values after it; what names the row when it fails.
struct OrderCase {
    const char* what;
    int theme;
    int list;
    int column;
    int status;
    int recordId;
    char side;
    bool statused;
    bool colorBySide, colorPartial;
    const char* orderTime;
    Rgb text;
};

TEST(CellPaint, OrderTextColours) {
    // The plain text colour of theme 100, expected where none of the special rules applies.
    const Rgb base100{230, 230, 230};
    // Several rows make two rules compete to fix their order. Record id 0 gives orange whether the
    // status is 10 or 2, and a partial fill with both colour options on gives yellow instead of
    // the sell red. List 1 is the open orders; the same options in lists 0 and 4 leave the base
    // colour.
    const OrderCase cases[] = {
        {"not acknowledged is orange whatever the status", 100, 0, 17, 10, 0, 'B', false, false, false, "20260105", {255, 169, 83}},
        {"not acknowledged, light theme", 7, 0, 17, 2, 0, 'B', false, false, false, "20260105", {228, 114, 0}},
        {"statused, default theme", 100, 0, 17, 17, 5, 'B', true, false, false, "20260105", {255, 80, 255}},
        {"statused, light theme", 11, 0, 17, 17, 5, 'B', true, false, false, "20260105", {128, 0, 128}},
        {"statused, other theme", 0, 0, 17, 17, 5, 'B', true, false, false, "20260105", {255, 0, 255}},
        {"buy side column", 100, 0, 5, 0, 5, 'B', false, false, false, "20260105", {88, 184, 254}},
        {"short side column", 100, 0, 5, 0, 5, 'T', false, false, false, "20260105", {255, 80, 255}},
        {"sell side column", 7, 0, 5, 0, 5, 'S', false, false, false, "20260105", {255, 0, 0}},
        {"yesterday's order time is green", 100, 0, 1, 0, 5, 'B', false, false, false, "20260104093000", {64, 255, 64}},
        {"yesterday's date, light theme", 7, 0, 27, 0, 5, 'B', false, false, false, "20260104", {0, 128, 0}},
        {"today's order time keeps the text colour", 100, 0, 1, 0, 5, 'B', false, false, false, "20260105093000", base100},
        {"colour by side only in open orders", 100, 0, 6, 0, 5, 'S', false, true, false, "20260105", base100},
        {"colour by side in open orders colours the row", 100, 1, 6, 0, 5, 'S', false, true, false, "20260105", {255, 72, 72}},
        {"partial fills before side colours", 100, 1, 6, 10, 5, 'S', false, true, true, "20260105", {255, 255, 128}},
        {"partial colour only in open orders", 100, 4, 6, 10, 5, 'S', false, false, true, "20260105", base100},
    };
    for (const auto& c : cases) {
        COrderUpdateItem item;
        item.Status = c.status;
        item.RecordId = c.recordId;
        item.Side = c.side;
        item.OrderTime = c.orderTime;
        item.MsgConfirm = 'X';
        CTmOrderRow row;
        row.Item = &item;
        row.Statused = c.statused;
        CellPaintInput in;
        in.theme = c.theme;
        in.list = c.list;
        in.columnId = c.column;
        in.colorBySide = c.colorBySide;
        in.colorPartial = c.colorPartial;
        // A fixed day makes the date rule repeatable: "20260104093000" falls before it and turns
        // green, "20260105093000" does not.
        in.today = "20260105";
        EXPECT_EQ(OrderCellPaint(row, in).text, c.text) << c.what;
    }
}

// One order and one input are changed step by step, so each expectation depends on the values left
// by the steps before it.
TEST(CellPaint, ForcedHighlightSparesColumnZeroAndTheCancelCell) {
    COrderUpdateItem item;
    item.LvsQty = 100;
    item.RecordId = 3;
    CTmOrderRow row;
    row.Item = &item;
    CellPaintInput in;
    in.selected = true;
    // With the frame inactive, the highlight in column 6 comes from alwaysHilite; switching that
    // off below removes it.
    in.frameActive = false;
    in.alwaysHilite = true;
    in.columnId = 6;
    EXPECT_TRUE(OrderCellPaint(row, in).highlight);
    // Column 28 is the cancel cell: it keeps its button look and bold font instead of taking the
    // highlight.
    in.columnId = 28;
    const CellPaint cancel = OrderCellPaint(row, in);
    EXPECT_FALSE(cancel.highlight);
    EXPECT_EQ(cancel.owner, CellOwnerPaint::CancelButton);
    EXPECT_EQ(cancel.font, CellFont::Bold);
    in.alwaysHilite = false;
    in.columnId = 6;
    EXPECT_FALSE(OrderCellPaint(row, in).highlight) << "without AlwaysHilite an inactive window shows no selection";

    // A filled order has no cancel button; a leg neither.
    item.LvsQty = 0;
    in.columnId = 28;
    EXPECT_EQ(OrderCellPaint(row, in).owner, CellOwnerPaint::None);
    // An open quantity is put back so that the missing button is due to the leg flag and not to a
    // filled order.
    item.LvsQty = 5;
    item.OrderFlags2 = 0x10;
    EXPECT_EQ(OrderCellPaint(row, in).owner, CellOwnerPaint::None);
    // The leg's connector is drawn in the first column, here one with id -1, not in the cancel
    // column.
    in.columnId = -1;
    in.firstColumn = true;
    EXPECT_EQ(OrderCellPaint(row, in).owner, CellOwnerPaint::LegConnector);
    // Assigned, not added, so the leg bit 0x10 is gone. Bit 0x8 on an 'O' order turns the same
    // cell into an expand box.
    item.OrderFlags2 = 0x8;
    item.Instrument = 'O';
    EXPECT_EQ(OrderCellPaint(row, in).owner, CellOwnerPaint::ExpandBox);
}

// The trade starts as a buy of the current day, and each step changes one or a few inputs to let
// another rule decide.
TEST(CellPaint, TradeRules) {
    CTradeUpdateItem t;
    t.Side = 'B';
    t.TradeTime = "20260105100000";
    CTmTradeRow row;
    row.Item = &t;
    CellPaintInput in;
    in.list = 2;
    in.today = "20260105";
    in.columnId = 52;
    EXPECT_EQ(TradeCellPaint(row, in).text, (Rgb{88, 184, 254}));
    // The side column would be blue, as just checked, so orange here shows that the uncleared rule
    // goes before the side colour.
    t.ClearFlag = false;
    EXPECT_EQ(TradeCellPaint(row, in).text, (Rgb{255, 169, 83})) << "uncleared trades are orange in every column";
    // Cleared again, or orange would hide the date colour tested next.
    t.ClearFlag = true;
    in.columnId = 50;
    // Three days before today, so the time column 50 turns green.
    t.TradeTime = "20260102100000";
    EXPECT_EQ(TradeCellPaint(row, in).text, (Rgb{64, 255, 64}));
    in.colorBySide = true;
    // List 3 holds the prior-date trades: colorBySide is on and the trade is a buy, yet column 53
    // keeps the plain colour.
    in.list = 3;
    in.columnId = 53;
    EXPECT_EQ(TradeCellPaint(row, in).text, (Rgb{230, 230, 230})) << "no side colours in the prior-date trades";
}

// Builds a moment on 5 January 2026, the day used in the records. tm_year counts from 1900, so 126
// is 2026, and tm_mon counts from 0. timegm reads the fields as UTC, which keeps the machine's
// time zone out of the result.
std::time_t At(int h, int m, int s) {
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 0;
    tm.tm_mday = 5;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    return timegm(&tm);
}

// The limit is 10 seconds: a cancel sent at 10:00:00 is recent at 10:00:09 and no longer at
// 10:00:10.
TEST(CancelCell, StatesFollowThePendingCancelAge) {
    COrderUpdateItem item;
    item.Status = 1;  // pending cancel
    item.UpdateTime = "20260105100000";
    CTmOrderRow row;
    row.Item = &item;
    EXPECT_EQ(CancelState(row, false, false, At(10, 0, 9)), CancelCellState::RecentlySent);
    EXPECT_EQ(CancelState(row, false, false, At(10, 0, 10)), CancelCellState::Red);
    EXPECT_EQ(CancelState(row, false, true, At(10, 0, 9)), CancelCellState::RecentlySent);
    // The third argument affects a pending cancel once it has aged: orange instead of red. At 9
    // seconds, above, it changes nothing.
    EXPECT_EQ(CancelState(row, false, true, At(10, 0, 10)), CancelCellState::OrangePending);
    // The second argument, hovering, wins over the orange state.
    EXPECT_EQ(CancelState(row, true, true, At(10, 0, 10)), CancelCellState::Hover);
    // Without a date the time is taken on the clock's own day, which makes the cancel 5 seconds
    // old.
    item.UpdateTime = "100000";  // time of day only
    EXPECT_EQ(CancelState(row, false, false, At(10, 0, 5)), CancelCellState::RecentlySent);
    // With no cancel pending, neither the recent update nor the orange option matters and the cell
    // is red.
    item.Status = 0;
    EXPECT_EQ(CancelState(row, false, true, At(10, 0, 5)), CancelCellState::Red);

    // The recent look has its own fixed fill; the colour passed in shows up in the orange state
    // below.
    const CancelCellLook recent = CancelLook(CancelCellState::RecentlySent, {});
    EXPECT_EQ(recent.fill, (Rgb{192, 192, 0}));
    EXPECT_EQ(recent.cross, (Rgb{0, 0, 0}));
    const CancelCellLook orange = CancelLook(CancelCellState::OrangePending, {255, 128, 0});
    EXPECT_EQ(orange.fill, (Rgb{255, 128, 0}));
    EXPECT_EQ(orange.borderBottomRight, (Rgb{0, 0, 0}));
}

TEST(Themes, LightAndDefaultTables) {
    EXPECT_EQ(ThemeFor(7).odd, (Rgb{224, 224, 224}));
    EXPECT_EQ(ThemeFor(11).odd, (Rgb{255, 255, 255}));
    EXPECT_EQ(ThemeFor(5).grid, (Rgb{0, 0, 0}));
    EXPECT_EQ(ThemeFor(8).text, (Rgb{255, 255, 255}));
    // Theme 3 shares its even-row colour with the default theme 100.
    EXPECT_EQ(ThemeFor(3).even, ThemeFor(100).even);
    EXPECT_EQ(ThemeFor(100).buy, (Rgb{88, 184, 254}));
}

} // namespace

#include "FrontEnd/Zari/monitor/ActionRules.h"
#include "FrontEnd/Zari/monitor/ColumnPage.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"

namespace {

// Starts from an order that allows all three actions, then takes away one condition at a time.
TEST(ActionPopup, EnableActions) {
    COrderUpdateItem o;
    o.LvsQty = 100;
    o.PriceType = 5;
    o.RecordId = 4;
    o.UpdateTime = "20260105100000";
    CTmOrderRow row;
    row.Item = &o;
    // Five seconds after the order's update, inside the 10 seconds during which a sent cancel
    // blocks another.
    const std::time_t now = At(10, 0, 5);
    const std::uint32_t change = 0x40000000u;
    auto a = EnableActions(&row, 1, change, false, now);
    EXPECT_TRUE(a.cancel && a.change && a.quoteChange);
    EXPECT_FALSE(EnableActions(&row, 2, change, false, now).cancel) << "one selected row only";
    EXPECT_FALSE(EnableActions(&row, 1, 0, false, now).change) << "without the change permission";
    EXPECT_FALSE(EnableActions(&row, 1, change, true, now).change) << "while rows wait for quotes";
    o.PriceType = 1;
    EXPECT_FALSE(EnableActions(&row, 1, change, false, now).change) << "market orders have no price to move";
    // The limit type is restored so that the next refusal can come from the pending cancel alone.
    o.PriceType = 5;
    o.Status = 1;
    EXPECT_FALSE(EnableActions(&row, 1, change, false, now).cancel) << "a cancel sent 5 s ago";
    // The same pending order at an age of 10 seconds may be cancelled again.
    EXPECT_TRUE(EnableActions(&row, 1, change, false, At(10, 0, 10)).cancel);
    o.Status = 0;
    o.Instrument = 'O';
    // Together with instrument 'O' this bit marks a complex order, whose price may be changed but
    // not moved to a quote.
    o.OrderFlags2 = 0x8;
    a = EnableActions(&row, 1, change, false, now);
    EXPECT_TRUE(a.change);
    EXPECT_FALSE(a.quoteChange) << "complex orders are not moved to a quote";
    // A null row is accepted and enables no cancel, even with a selection count of 1.
    EXPECT_FALSE(EnableActions(nullptr, 1, change, false, now).cancel);
}

// Checks the page's items against a layout, then turns edited items back into a layout.
TEST(ColumnPage, LayoutColumnsFirstThenTheCatalogueAndBack) {
    tvltest::FakeTexts texts;
    ColumnLayout layout;
    CSingleMonitorModel::SetLayout(layout, {28, 1, 8, 26}, {14, 80, 90, 70});
    // The default gates are closed, so column 26 is left out although the layout names it. Index 3
    // then holds an unticked catalogue column.
    const auto items = ColumnPageItems(layout, true, MonitorGates{}, texts);
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0].id, 28);
    EXPECT_TRUE(items[0].ticked);
    EXPECT_EQ(items[2].id, 8);
    EXPECT_EQ(items[2].width, 90);
    EXPECT_FALSE(items[3].ticked) << "gate-A column 26 is not offered while the gate is closed";
    for (const auto& it : items)
        EXPECT_NE(it.id, 26);
    MonitorGates open;
    // This bit opens the gate, and column 26 returns to its place as the layout's fourth column.
    open.Features = 0x1000000u;
    EXPECT_EQ(ColumnPageItems(layout, true, open, texts)[3].id, 26);

    auto edited = items;
    edited[1].ticked = false;       // drop column 1
    edited.back().ticked = true;    // add the catalogue's last column
    ColumnLayout back;
    LayoutFromItems(edited, back);
    // Place 0 stays empty with id -1 and the ticked items fill places from 1 on. Dropping column 1
    // closes the gap: 28, 8 and the added column take places 1 to 3, and -1 follows the last.
    EXPECT_EQ(back[0].Id, -1);
    EXPECT_EQ(back[1].Id, 28);
    EXPECT_EQ(back[2].Id, 8);
    EXPECT_EQ(back[3].Id, edited.back().id);
    EXPECT_EQ(back[3].Width, 70);
    EXPECT_EQ(back[4].Id, -1);
}

} // namespace

#include "FrontEnd/Zari/monitor/HeaderTotals.h"

namespace {

// Order a is partly filled and b untouched, so total, open and executed quantities differ.
TEST(HeaderTip, TotalsOfTwoOrMoreSelectedRows) {
    tvltest::FakeTexts texts;
    COrderUpdateItem a, b;
    a.Qty = 100;
    a.LvsQty = 40;
    a.CumExecQty = 60;
    a.AvgExecPrice = 10.0;
    b.Qty = 200;
    b.LvsQty = 200;
    CTmOrderRow ra, rb;
    ra.Item = &a;
    rb.Item = &b;
    EXPECT_EQ(HeaderTipText(kAllOrders, {&ra}, 6, texts, 2), "") << "one row gives no tip";
    // Column 6 adds the quantities, 100 + 200 = 300; column 7 adds what is left, 40 + 200 = 240.
    EXPECT_EQ(HeaderTipText(kAllOrders, {&ra, &rb}, 6, texts, 2), "#3900 300");
    EXPECT_EQ(HeaderTipText(kAllOrders, {&ra, &rb}, 7, texts, 2), "#3901 240");
    // Only a is given an execution, 60 at 10.0, so the average stays at 10 and b's 200 open shares
    // do not pull it down.
    EXPECT_NE(HeaderTipText(kAllOrders, {&ra, &rb}, 19, texts, 2).find("10"), std::string::npos);
    // AvgExecPrice is still 10.0, so the empty tip shows that the executed quantity decides.
    a.CumExecQty = 0;
    EXPECT_EQ(HeaderTipText(kAllOrders, {&ra, &rb}, 19, texts, 2), "") << "no average before any execution";
    EXPECT_EQ(HeaderTipText(kAllOrders, {&ra, &rb}, 8, texts, 2), "");
}

} // namespace

namespace {

// The second argument picks the mode and the third is the offset. One order is reused, so its
// flags and prices carry over between the checks.
TEST(PriceMoves, ByModeAndOrderKind) {
    COrderUpdateItem o;
    o.LmtPrice = 10.0;
    o.PriceType = 5;
    // Mode 0 shifts the order's own price: 10.0 + 0.05 = 10.05. It needs no quote.
    PriceMove m = MovePrices(o, 0, 0.05);
    EXPECT_TRUE(m.ok);
    EXPECT_DOUBLE_EQ(m.lmtPrice, 10.05);
    EXPECT_DOUBLE_EQ(m.stpPrice, 0.0);
    const QuotePrices q{11.0, 10.9, 11.1};
    // Mode 3 starts from the quote's third price: 11.1 + 0.01 = 11.11. The order's own 10.0 plays
    // no part.
    m = MovePrices(o, 3, 0.01, &q);
    EXPECT_DOUBLE_EQ(m.lmtPrice, 11.11);
    EXPECT_DOUBLE_EQ(m.stpPrice, 0.0) << "a limit-only order keeps no stop price";
    // Mode 4 turns the order into a market order, price type 1, and clears the limit price.
    m = MovePrices(o, 4, 0.0);
    EXPECT_TRUE(m.ok);
    EXPECT_EQ(m.priceType, 1);
    EXPECT_DOUBLE_EQ(m.lmtPrice, 0.0);
    EXPECT_FALSE(MovePrices(o, 5, 0.01).ok);
    // 10.0 - 10.0 leaves 0, which is refused.
    EXPECT_FALSE(MovePrices(o, 0, -10.0).ok) << "a move to no price at all is not sent";
    o.OrderFlags = 0x8;
    EXPECT_FALSE(MovePrices(o, 0, 0.01).ok);
    // Cleared so that this flag does not decide the results that follow.
    o.OrderFlags = 0;
    o.Instrument = 'O';
    o.OrderFlags2 = 0x8;
    // The order now has a stop price and no limit price, so the offset goes to the stop: 2.0 + 0.1
    // = 2.1.
    o.PriceType = 7;
    o.LmtPrice = 0;
    o.StpPrice = 2.0;
    m = MovePrices(o, 0, 0.1);
    EXPECT_DOUBLE_EQ(m.stpPrice, 2.1);
    // A quote is supplied, so the refusal comes from the order's kind and not from a missing
    // price.
    EXPECT_FALSE(MovePrices(o, 2, 0.0, &q).ok) << "complex orders are not moved to a quote";
}

} // namespace
