// The child order rows: updates add, refill and remove rows; finished rows are closed to edits; an
// edit marks its cell and ticks the row; the replace and cancel built from a row.
#include "AoeTestContext.h"
#include "FrontEnd/Zari/aoe/model/AoeOrderList.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "utility/enums/MsgReasons.h"

#include <gtest/gtest.h>

using namespace tvl::aoe;

namespace {

// Fills CAoeOrderList from order records by Load and OnUpdate, edits its cells, and builds replace
// and cancel messages from the result. A row is found by its order's record id through RowOf,
// which gives -1 when no row belongs to that id. An edit stays in the row, with its mark and tick,
// until an update refills the row from the order. BuildChangeOrder needs both the row, for what
// was edited, and the order, for what was already filled; BuildCancelOrder takes the order alone.
// Status and price texts here are simple ones, enough to tell open from done and market from
// limit.
CAoeOrderContext ChildContext()
{
    CAoeOrderContext ctx;
    ctx.Row = AoeTestContext();
    ctx.StatusText = [](const COrderUpdateItem& o) { return o.LvsQty > 0 ? std::string("New") : std::string("Done"); };
    ctx.PriceText = [](const COrderUpdateItem& o) { return o.PriceType == 1 ? std::string("MKT") : std::to_string(o.LmtPrice); };
    return ctx;
}

// A live buy order with nothing filled, as its leaves equal its quantity of 1000. The flag 0x4000
// is what gets an order a row in this list, so passing 0 makes one that stays out.
COrderUpdateItem ChildOrder(int rid, const std::string& strategy = "VWAP", int flags = 0x4000)
{
    COrderUpdateItem o;
    o.RecordId = rid;
    o.OrderFlags = flags;
    o.Side = 'B';
    o.Sym = "IBM";
    o.Acct = "ACC1";
    o.Dest = "BAML";
    o.Strategy = strategy;
    o.Qty = 1000;
    o.LvsQty = 1000;
    o.PriceType = 1;
    o.Tif = 'D';
    o.MaxPctVolume = 20;
    return o;
}

} // namespace

TEST(AoeOrderList, UpdatesAddOnTopRefillAndRemoveRows)
{
    CAoeOrderList list(ChildContext());
    // The third order differs from the others in its flags alone, apart from its id.
    const COrderUpdateItem a = ChildOrder(1), b = ChildOrder(2), plain = ChildOrder(3, "VWAP", 0);
    list.Load({&a, &plain});
    ASSERT_EQ(list.Rows().size(), 1u) << "an order without 0x4000 got a row";
    // False reports that the update changed nothing in the list.
    EXPECT_FALSE(list.OnUpdate('A', 0, 3, &plain));
    EXPECT_EQ(list.Rows().size(), 1u);
    list.OnUpdate('A', 0x4000, 2, &b);
    ASSERT_EQ(list.Rows().size(), 2u);
    EXPECT_EQ(list.Rows()[0].RecordId, 2) << "the newest row goes on top";
    // Two buys of 1000 each.
    EXPECT_EQ(list.BuyTotal(), 2000);

    // No leaves and a full execution make this order a closed one for the two filter flags below.
    COrderUpdateItem filled = a;
    filled.LvsQty = 0;
    filled.CumExecQty = 1000;
    list.ShowClosed = false;
    // The same filled order is sent again after each change of the filter, so only ShowOpen and
    // ShowClosed decide whether it has a row.
    list.OnUpdate('C', 0x4000, 1, &filled);
    EXPECT_EQ(list.RowOf(1), -1) << "with open orders only a filled order leaves";
    list.ShowClosed = true;
    list.ShowOpen = false;
    list.OnUpdate('C', 0x4000, 1, &filled);
    EXPECT_GE(list.RowOf(1), 0) << "with closed orders only it enters";
    list.ShowOpen = true;
    list.OnUpdate('D', 0x4000, 2, &b);
    EXPECT_EQ(list.RowOf(2), -1) << "an update with action D removes the row";
    // A null order removes the row even though the action is C and not D.
    list.OnUpdate('C', 0x4000, 1, nullptr);
    EXPECT_TRUE(list.Rows().empty()) << "an order the cache no longer has leaves";
}

TEST(AoeOrderList, AfterACacheRebuildAnOldRecordIdNamesNoRow)
{
    CAoeOrderList list(ChildContext());
    const COrderUpdateItem a = ChildOrder(1);
    list.Load({&a});
    // Ticked first, so that the count of 0 below shows a forgotten row no longer counts, and not
    // merely that nothing was ticked.
    list.Rows()[0].Row.Checked = true;
    ASSERT_TRUE(list.Rows()[0].Row.Editable[ColQty]);
    // The row stays on display but loses its tie to the record id. If the tie stayed, the next
    // update for id 1 would overwrite it with a different order.
    list.ForgetOrders();
    EXPECT_EQ(list.RowOf(1), -1);
    EXPECT_FALSE(list.Rows()[0].Open);
    EXPECT_FALSE(list.Rows()[0].Row.Editable[ColQty]) << "a row without its order still takes edits";
    EXPECT_EQ(list.CountChecked(), 0);
    // The rebuilt cache gives id 1 to another order: it gets a row of its own.
    COrderUpdateItem other = ChildOrder(1, "TWAP");
    list.OnUpdate('A', 0x4000, 1, &other);
    // The new order goes on top, which moves the forgotten row to index 1.
    ASSERT_EQ(list.Rows().size(), 2u);
    EXPECT_EQ(list.Rows()[0].Row.Text[ColStrategy], "TWAP");
    EXPECT_EQ(list.Rows()[1].Row.Text[ColStrategy], "VWAP") << "the old row was refilled with another order";
}

TEST(AoeOrderList, FinishedRowsAreClosedAndEditsMarkTheirCell)
{
    CAoeOrderList list(ChildContext());
    COrderUpdateItem open = ChildOrder(1), done = ChildOrder(2);
    done.LvsQty = 0;
    done.CumExecQty = 1000;
    list.Load({&open, &done});
    const CAoeChildRow& closed = list.Rows()[static_cast<std::size_t>(list.RowOf(2))];
    EXPECT_EQ(closed.Row.Text[ColTargetVol], "") << "an order without a target volume shows one";
    // Counts over the whole row, so a single open cell in any column fails the test.
    EXPECT_EQ(std::count(closed.Row.Editable.begin(), closed.Row.Editable.end(), true), 0);
    EXPECT_EQ(closed.Filled, "1000");
    // A finished order's price and parameters are written in the light colour, not greyed as
    // cells the strategy never opened.
    EXPECT_EQ(closed.Row.Colour[ColPrice], kEditableColour);
    for (int c : ParameterColumns())
        EXPECT_EQ(closed.Row.Colour[static_cast<std::size_t>(c)], kEditableColour) << "column " << c;
    list.SetAllChecked(true);
    EXPECT_EQ(list.CountChecked(), 1) << "check-all ticks the open row only";
    list.SetAllChecked(false);

    const int r = list.RowOf(1);
    CAoeChildRow& row = list.Rows()[static_cast<std::size_t>(r)];
    // These four stay closed on a live order even though its quantity can be edited.
    for (int c : {ColDest, ColAcct, ColTif, ColRcvdTime})
        EXPECT_FALSE(row.Row.Editable[static_cast<std::size_t>(c)]) << "column " << c << " of a live order opened";
    // The cell already shows 1000. This comes before the real edit, since afterwards the mark and
    // tick would be set anyway.
    list.EditCell(r, ColQty, "1000");
    EXPECT_FALSE(row.Modified[ColQty]);
    EXPECT_FALSE(row.Row.Checked) << "the same text ticks nothing";
    list.EditCell(r, ColQty, "1500");
    EXPECT_TRUE(row.Modified[ColQty]);
    EXPECT_TRUE(row.Row.Checked);
    list.EditCell(r, ColDest, "ELSEWHERE");
    EXPECT_EQ(row.Row.Text[ColDest], "BAML") << "a read-only cell took an edit";
    // The order itself still says 1000, so the refill drops the typed 1500 along with its mark and
    // tick.
    list.OnUpdate('C', 0x4000, 1, &open);
    EXPECT_FALSE(list.Rows()[static_cast<std::size_t>(list.RowOf(1))].Modified[ColQty]) << "a refill keeps no mark";
    EXPECT_FALSE(list.Rows()[static_cast<std::size_t>(list.RowOf(1))].Row.Checked);
}

TEST(AoeOrderList, StartAndEndShowTheTimeOfTheirStoredDateAndTime)
{
    CAoeOrderList list(ChildContext());
    // Only a full text of 14 digits is read as date and time. Six digits holding just a time, 13
    // digits, and an empty text show midnight.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"20270102093000", "09:30:00"}, {"093000", "00:00:00"}, {"2027010209300", "00:00:00"}, {"", "00:00:00"},
    };
    for (const auto& c : cases) {
        COrderUpdateItem o = ChildOrder(1);
        o.StartTime = c.stored;
        o.EndTime = c.stored;
        // Load replaces the rows: the list is used again for each case and still holds a single
        // row.
        list.Load({&o});
        ASSERT_EQ(list.Rows().size(), 1u);
        EXPECT_EQ(list.Rows()[0].Row.Text[ColStart], c.shown) << c.stored;
        EXPECT_EQ(list.Rows()[0].Row.Text[ColEnd], c.shown) << c.stored;
    }
}

TEST(AoeChange, FieldsOfTheReplace)
{
    CAoeSendContext ctx;
    ctx.Row = AoeTestContext();
    struct Case {
        const char* name;
        // The steps of a case: order shapes the record before it is loaded, edit changes the row,
        // and check reads the finished replace.
        std::function<void(COrderUpdateItem&)> order;
        std::function<void(CAoeOrderList&, int)> edit;
        std::function<void(const COrderMsg&)> check;
    };
    // Some of the rules traced: a display of 500 with 300 leaves is sent as 300. Choosing Mid on
    // "G R" swaps the peg letter R for M and keeps G, while "R" with its peg untouched stays "R"
    // and does not become "R R". A closed user cell leaves the order's own user in place.
    const Case cases[] = {
        {"a GTC order stays GTC", [](COrderUpdateItem& o) { o.Tif = 'G'; }, [](CAoeOrderList& l, int r) { l.EditCell(r, ColQty, "1200"); },
         [](const COrderMsg& m) { EXPECT_EQ(m.Tif, 'G'); }},
        {"new leaves from the new quantity", [](COrderUpdateItem& o) { o.LvsQty = 700; o.CumExecQty = 300; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColQty, "1500"); },
         [](const COrderMsg& m) {
             EXPECT_EQ(m.Qty, 1500);
             EXPECT_EQ(m.OldQty, 1000);
             // The 300 already filled come off the new quantity: 1500 - 300 = 1200, and not the
             // order's old leaves of 700.
             EXPECT_EQ(m.LvsQty, 1200);
             // The replace names its order by record id, while ClOrdId is left empty.
             EXPECT_EQ(m.RecordId, 7);
             EXPECT_TRUE(m.OrderFlags & 0x4000);
             EXPECT_TRUE(m.IsReason(MsgReasons::Replace));
             EXPECT_TRUE(m.ClOrdId.empty());
         }},
        {"display over the leaves is held to them", [](COrderUpdateItem& o) { o.Strategy = "SMA"; o.LvsQty = 300; o.CumExecQty = 700; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColDisplay, "500"); },
         [](const COrderMsg& m) { EXPECT_EQ(m.Display, 300); }},
        {"a pegged order holds its letter once", [](COrderUpdateItem& o) { o.Strategy = "SMA"; o.ExecInst = "G R"; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColPeg, "Mid"); },
         [](const COrderMsg& m) { EXPECT_EQ(m.ExecInst, "G M"); }},
        {"the same peg is not added twice", [](COrderUpdateItem& o) { o.Strategy = "SMA"; o.ExecInst = "R"; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColQty, "900"); },
         [](const COrderMsg& m) { EXPECT_EQ(m.ExecInst, "R"); }},
        {"an editable user is trimmed", [](COrderUpdateItem& o) { o.User = "old"; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColUser, "  desk7 "); },
         [](const COrderMsg& m) { EXPECT_EQ(m.User, "desk7"); }},
        {"a user cell the strategy keeps closed leaves the order's user", [](COrderUpdateItem& o) { o.Dest = "KESTREL"; o.Strategy = "BLOCK"; o.User = "kept"; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColQty, "900"); },
         [](const COrderMsg& m) { EXPECT_EQ(m.User, "kept"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, so no edit mark or tick carries over from the one before.
        CAoeOrderList list(ChildContext());
        COrderUpdateItem o = ChildOrder(7);
        c.order(o);
        list.Load({&o});
        ASSERT_EQ(list.Rows().size(), 1u);
        c.edit(list, 0);
        COrderMsg m;
        bool keepMin = false;
        std::string error;
        // The build has to succeed before the message is checked, so a failure ends the test here
        // and shows the error text.
        ASSERT_TRUE(BuildChangeOrder(list.Rows()[0], o, ctx, m, keepMin, error)) << error;
        c.check(m);
    }
}

TEST(AoeChange, AQuantityBelowTheFillIsRefusedAndACancelCarriesOnlyTheOrder)
{
    CAoeSendContext ctx;
    ctx.Row = AoeTestContext();
    // Copied first, so the new callback can hand other ids on to the old one without calling
    // itself.
    auto text = ctx.Row.Text;
    // Id 63550 is not in the shared table. Its two places take the new quantity and the filled
    // quantity, in that order.
    ctx.Row.Text = [text](unsigned id) { return id == 63550 ? std::string("below %s / %s") : text(id); };
    CAoeOrderList list(ChildContext());
    COrderUpdateItem o = ChildOrder(7);
    o.LvsQty = 400;
    o.CumExecQty = 600;
    list.Load({&o});
    // 500 is less than the 600 already filled, so the new leaves would be -100.
    list.EditCell(0, ColQty, "500");
    COrderMsg m;
    bool keepMin = false;
    std::string error;
    EXPECT_FALSE(BuildChangeOrder(list.Rows()[0], o, ctx, m, keepMin, error));
    EXPECT_EQ(error, "below 500 / 600");

    COrderMsg cancel;
    // Built from the order and not from the row, so the refused edit to 500 cannot reach it.
    // Record id and account are set, while symbol and quantity stay empty.
    BuildCancelOrder(o, cancel);
    EXPECT_TRUE(cancel.IsReason(MsgReasons::Cancel));
    EXPECT_EQ(cancel.RecordId, 7);
    EXPECT_EQ(cancel.Acct, "ACC1");
    EXPECT_TRUE(cancel.Sym.empty());
    EXPECT_EQ(cancel.Qty, 0);
}
