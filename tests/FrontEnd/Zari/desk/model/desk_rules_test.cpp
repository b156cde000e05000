// The order desk's rules: which orders are desk orders and stay in view, the split of a desk order
// into staged pieces, and the take and quick-fill requests with the quick fill's refusals.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/desk/model/DeskDollarOrder.h"
#include "FrontEnd/Zari/desk/model/DeskDragText.h"
#include "FrontEnd/Zari/desk/model/DeskOrderList.h"
#include "FrontEnd/Zari/orderform/L2DeskDrop.h"
#include "FrontEnd/Zari/desk/model/DeskRequests.h"
#include "FrontEnd/Zari/desk/model/DeskSplit.h"
#include "FrontEnd/Zari/desk/model/DeskStageSend.h"
#include "FrontEnd/Zari/desk/model/DeskStaging.h"

#include <algorithm>
#include <map>
#include <memory>

using namespace tvl::desk;

namespace {

std::unique_ptr<COrderUpdateItem> DeskOrderOf(int rid, const char* dest, int lvs, char side = 'B')
{
    auto o = std::make_unique<COrderUpdateItem>();
    o->RecordId = rid;
    o->Dest = dest;
    o->Sym = "MSFT";
    o->Acct = "ALICE-1";
    o->Side = side;
    o->Qty = 1000;
    o->LvsQty = lvs;
    o->LmtPrice = 10.0;
    o->PriceType = 2;
    o->OrderTime = "20261228093000";
    return o;
}

} // namespace

TEST(DeskOrderRows, OnlyDeskOrdersNewestOnTopAndFoundAgainByRecordId)
{
    // The map owns the orders and the list only looks them up. It is declared before the list
    // because the Find callback refers to it.
    std::map<int, std::unique_ptr<COrderUpdateItem>> cache;
    cache[1] = DeskOrderOf(1, "HARBOR", 100);
    cache[2] = DeskOrderOf(2, "NSDQ", 100);
    cache[3] = DeskOrderOf(3, "HARBOR", 0);
    CDeskOrderList list;
    list.IsDeskOrder = [](const COrderUpdateItem& o) { return o.Dest == "HARBOR"; };
    // The count comes first because operator[] on a map would insert an empty entry for an unknown
    // id. Null is the answer for an order that is gone.
    list.Find = [&](int rid, char) { return cache.count(rid) ? cache[rid].get() : nullptr; };
    // Order 2 is refused by IsDeskOrder and the other two come out in reverse, so row 0 is order 3
    // and row 1 is order 1.
    list.Reload({cache[1].get(), cache[2].get(), cache[3].get()});
    ASSERT_EQ(list.Rows().size(), 2u);
    EXPECT_EQ(list.Rows()[0].RecordId, 3);
    EXPECT_TRUE(list.Rows()[0].Hidden);   // done: out of view but kept
    EXPECT_FALSE(list.Rows()[1].Hidden);

    // A new desk order comes on top; a filled one hides; another destination's never enters.
    auto four = DeskOrderOf(4, "HARBOR", 500);
    EXPECT_TRUE(list.Update(*four));
    EXPECT_EQ(list.Rows()[0].RecordId, 4);
    EXPECT_FALSE(list.Update(*cache[2]));
    // The rows are now 4, 3, 1, so the order has moved to index 2. RowOf must be asked again, as
    // an index kept from before the insert would name another order.
    cache[1]->LvsQty = 0;
    list.Update(*cache[1]);
    EXPECT_TRUE(list.Rows()[list.RowOf(1)].Hidden);

    // The cache rebuilt its records: a row reaches the new record, never the freed one.
    cache[3] = DeskOrderOf(3, "HARBOR", 0);
    cache[3]->Sym = "IBM";
    EXPECT_EQ(list.OrderAt(list.RowOf(3))->Sym, "IBM");
    cache.erase(3);
    // The order is gone from the cache, so OrderAt gives null and its callers have to be ready for
    // that.
    EXPECT_EQ(list.OrderAt(list.RowOf(3)), nullptr);
}

TEST(DeskOrderRows, CellsAndColours)
{
    auto o = DeskOrderOf(7, "HARBOR", 400, 'S');
    o->CumExecQty = 600;
    DeskCellContext ctx;
    // Of the cells read here only column 14 asks the context, so the other callbacks can stay
    // unset.
    ctx.StagedQty = [](const COrderUpdateItem&) { return 300; };
    EXPECT_EQ(CDeskOrderList::CellText(*o, 0, ctx), "SELL");
    EXPECT_EQ(CDeskOrderList::CellText(*o, 2, ctx), "400");
    EXPECT_EQ(CDeskOrderList::CellText(*o, 14, ctx), "300");
    EXPECT_EQ(CDeskOrderList::CellText(*o, 17, ctx), "09:30:00");
    EXPECT_EQ(CDeskOrderList::TextColour(*o, 0, "SELL"), 0x4848FFu);
    EXPECT_EQ(CDeskOrderList::Background(*o, 1), 0x0C0C0Cu);
    o->OrderFlags |= kTakenFlag;
    EXPECT_EQ(CDeskOrderList::Background(*o, 1), 0x004040u);
    // Zero leaves outranks the side: the same SELL cell loses its colour and gets the one for done
    // orders.
    o->LvsQty = 0;
    EXPECT_EQ(CDeskOrderList::TextColour(*o, 0, "SELL"), 0x606060u);
}

TEST(DeskSplit, PiecesAndLotRounding)
{
    struct Case {
        // A piece count above zero splits evenly, otherwise the percentage gives one piece, and
        // with both at zero the result is empty.
        int qty, leaves, pieces, percent;
        bool round;
        std::vector<int> want;
    };
    // The remainder goes to the front: 1000 in 3 is 334, 333, 333. Rounding goes up to a hundred,
    // so half of 1050 is 525, then 600, and the last piece takes the 450 left. 40% of 250 is
    // exactly 100 and still becomes 200. The percentage is of the quantity, not the leaves: half
    // of 1000 is 500, cut to the 200 still open.
    const Case cases[] = {
        {1000, 1000, 3, 0, false, {334, 333, 333}},
        {1050, 1050, 2, 0, true, {600, 450}},
        {250, 250, 0, 40, true, {200}},
        {300, 300, 0, 50, true, {200}},
        {1000, 200, 0, 50, false, {200}},   // never more than the leaves
        {100, 100, 0, 0, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitQuantities(c.qty, c.leaves, c.pieces, c.percent, c.round), c.want)
            << c.qty << "/" << c.pieces << " " << c.percent << "%";
}

TEST(DeskSplit, StageNameIsCutToFifty)
{
    const std::string a = MakeStageName("boss", "ALICE-1", "20261228093000");
    // The year is dropped from the time stamp. Only the front is compared, since the test does not
    // fix what follows the last underscore.
    EXPECT_EQ(a.rfind("boss_ALICE-1_1228093000_", 0), 0u) << a;
    // Forty letters, the account, the ten-digit stamp and three underscores already make 56
    // characters, so the cut falls inside the stamp.
    const std::string b = MakeStageName(std::string(40, 't'), "ACC", "20261228093000");
    EXPECT_EQ(b.size(), 50u);
}

TEST(DeskRequests, TakeMarksTheOrderAndQuickFillBooksAgainstIt)
{
    auto o = DeskOrderOf(9, "HARBOR", 400);
    const COrderMaintRqstMsg take = MakeTakeRequest(*o, 'E');
    EXPECT_EQ(take.Action, 'C');
    EXPECT_EQ(take.RecordId, 9);
    EXPECT_TRUE(take.Open);
    EXPECT_NE(take.Flags & kTakenFlag, 0);

    // Price and time are left as the defaults set them: 10.0 is the order's limit, and the time is
    // the one passed here, not the order's own.
    QuickFillValues v = QuickFillDefaults(*o, "20261228100000");
    v.Qty = 150;
    v.Contra = "CX";
    const CTradeMaintRqstMsg t = MakeQuickFillRequest(*o, 'E', v);
    EXPECT_EQ(t.Action, 'A');
    EXPECT_EQ(t.OrderRecordId, 9);
    EXPECT_EQ(t.Qty, 150);
    // What remains after this fill: 400 open less 150 filled.
    EXPECT_EQ(t.LvsQty, 250);
    EXPECT_DOUBLE_EQ(t.ExecPrice, 10.0);
    EXPECT_EQ(t.TradeTime, "20261228100000");
    EXPECT_NE(t.Flags & kQuickFillFlag, 0);
    EXPECT_EQ(t.BillNoBill, 'N');
    EXPECT_EQ(t.Source, 'T');
}

TEST(DeskRequests, QuickFillRefusals)
{
    auto buy = DeskOrderOf(9, "HARBOR", 400, 'B');
    const std::string now = "20261229000500";   // five minutes past midnight on the server
    struct Case {
        const char* name;
        int qty;
        const char* price;
        const char* time;
        char side;
        int priceType;
        QuickFillError want;
    };
    // The order has 400 open, a limit of 10.0 and the time 09:30:00 on the 28th. The limits
    // themselves are allowed: 400 passes and 401 does not. Times are compared with their dates,
    // since 23:59 of the day before would look later than 00:05 if the clock alone counted.
    const Case cases[] = {
        {"whole leaves", 400, "10", "20261229000400", 'B', 2, QuickFillError::None},
        {"over the leaves", 401, "10", "20261229000400", 'B', 2, QuickFillError::OverLeaves},
        {"no quantity", 0, "10", "20261229000400", 'B', 2, QuickFillError::Qty},
        {"no price", 100, "0", "20261229000400", 'B', 2, QuickFillError::Price},
        {"buy above its limit", 100, "10.01", "20261229000400", 'B', 2, QuickFillError::OverLimit},
        {"sell below its limit", 100, "9.99", "20261229000400", 'S', 2, QuickFillError::OverLimit},
        {"type 7 takes any price", 100, "12", "20261229000400", 'B', 7, QuickFillError::None},
        {"in the future", 100, "10", "20261229000600", 'B', 2, QuickFillError::FutureTime},
        // Yesterday's late time is not in the future of a server that passed midnight.
        {"yesterday late", 100, "10", "20261228235900", 'B', 2, QuickFillError::None},
        {"before the order", 100, "10", "20261228090000", 'B', 2, QuickFillError::BeforeOrder},
    };
    for (const Case& c : cases) {
        // One order serves all cases, so both fields are set every time and nothing is carried
        // over from the case before.
        buy->Side = c.side;
        buy->PriceType = c.priceType;
        QuickFillValues v;
        v.Qty = c.qty;
        v.Price = c.price;
        v.TradeTime = c.time;
        EXPECT_EQ(CheckQuickFill(*buy, v, now), c.want) << c.name;
    }
    EXPECT_EQ(QuickFillErrorText(QuickFillError::OverLeaves), 3988u);
}

TEST(DeskStaging, StagedFromAClientOrder)
{
    auto c = DeskOrderOf(12, "HARBOR", 1000);
    c->ExecBroker = "GSCO";
    c->LocateBroker = "LBRK";
    auto s = MakeStagedOrder(*c, 334, "boss_ALICE-1_1228_1", "093100", true);
    // The client order's record id, kept as text. It is the link back to the client order and
    // becomes ParentRecordId when the piece is sent.
    EXPECT_EQ(s->Reference, "12");
    EXPECT_EQ(s->Qty, 334);
    EXPECT_EQ(s->Field(68), nullptr);   // routed to the desk: the trader chooses where it goes
    EXPECT_EQ(*s->Field(377), "boss_ALICE-1_1228_1");
    EXPECT_EQ(*s->Field(54), "ALICE-1");
    // Field returns a pointer that is null for an absent field, so this must stop the test before
    // the lines below dereference it.
    ASSERT_TRUE(s->Field(122) && s->Field(444)) << "the client's brokers were not kept";
    EXPECT_EQ(*s->Field(122), "GSCO");
    EXPECT_EQ(*s->Field(444), "LBRK");
    c->Dest = "NSDQ";
    // With the last argument false the client order's own destination is carried over into field
    // 68.
    EXPECT_EQ(*MakeStagedOrder(*c, 10, "b", "093100", false)->Field(68), "NSDQ");
}

// The drag records the desk writes are read back field for field by the level 2 window's reader;
// an order with nothing left, or a text that would break the framing, is not dragged.
TEST(DeskDragText, RecordsReadBackByTheDropReader)
{
    auto buy = DeskOrderOf(41, "HARBOR", 300, 'B');
    auto sell = DeskOrderOf(42, "HARBOR", 100, 'S');
    sell->Tif = 'D';
    DeskDragDefaults d;
    // Built before the defaults are filled in, so the record falls back on the order's own account
    // and on the global destination text. The second record, built after, must show the defaults
    // instead.
    const std::string b = DeskDragRecord(*buy, d, "10.00");
    d.Acct = "DESK-ACCT";
    d.Dest = "NSDQ";
    d.NoForward = true;
    const std::string s = DeskDragRecord(*sell, d, "10.00");
    ASSERT_EQ(b.back(), '|');
    // Each record ends with a bar, which is taken off because the reader expects the bare record.
    const auto rb = tvl::level2::ParseDeskDrop(b.substr(0, b.size() - 1));
    const auto rs = tvl::level2::ParseDeskDrop(s.substr(0, s.size() - 1));
    ASSERT_TRUE(rb && rs);
    EXPECT_EQ(rb->side, "BUY");
    EXPECT_EQ(rb->acct, "ALICE-1");
    EXPECT_EQ(rb->dest, "<Use Global Default>");
    EXPECT_EQ(rb->recordId, 41);
    EXPECT_EQ(rs->side, "SELL");
    EXPECT_EQ(rs->acct, "DESK-ACCT");
    EXPECT_EQ(rs->dest, "NSDQ");
    EXPECT_EQ(rs->flag, 1);
    // The record carries the whole quantity, not the 100 still open.
    EXPECT_EQ(rs->qty, 1000);

    sell->LvsQty = 0;
    EXPECT_EQ(DeskDragRecord(*sell, d, "10.00"), "");
    // The bar ends a record, so a symbol holding one would cut it in the middle. The empty text
    // means nothing is dragged.
    buy->Sym = "A|B";
    EXPECT_EQ(DeskDragRecord(*buy, {}, "10.00"), "");
}

// A staged piece becomes an order with the stage's mark; without a destination, or a limit order
// without its price, it is not complete and stays staged.
TEST(DeskStageSend, OnlyCompleteOrdersLeave)
{
    auto c = DeskOrderOf(12, "HARBOR", 1000);
    auto s = MakeStagedOrder(*c, 334, "batch", "093100", true);
    COrderMsg o;
    EXPECT_FALSE(BuildStagedOrder(*s, o)) << "no destination yet";
    // The same staged order passes once field 68 is set, so the refusal above was about the
    // destination alone.
    s->SetField(68, "BLUE");
    COrderMsg sent;
    ASSERT_TRUE(BuildStagedOrder(*s, sent));
    EXPECT_EQ(sent.Qty, 334);
    EXPECT_EQ(sent.Dest, "BLUE");
    EXPECT_EQ(sent.ParentRecordId, 12);
    EXPECT_NE(sent.OrderFlags & kFromStageFlag, 0);
    EXPECT_EQ(sent.GetRequestKind(), MsgReasons::Create);
    // The destination is still set here, so this refusal comes from the empty price in field 62.
    s->SetField(64, "5");
    s->SetField(62, "");
    COrderMsg limitless;
    EXPECT_FALSE(BuildStagedOrder(*s, limitless));
}

TEST(DeskDollarOrder, OnlyForADollarAmountAndItsArguments)
{
    auto o = DeskOrderOf(77, "HARBOR", 1);
    // A dollar order has quantity 1 and a limit price that is not zero; that price carries the
    // amount, 2500.5 below. Each of the first two checks breaks one of the two conditions.
    o->Qty = 2;
    EXPECT_FALSE(IsDollarOrder(*o));
    o->Qty = 1;
    o->LmtPrice = 0;
    EXPECT_FALSE(IsDollarOrder(*o));
    o->LmtPrice = 2500.5;
    ASSERT_TRUE(IsDollarOrder(*o));
    const std::vector<std::string> args = DollarOrderArgs(*o, {"STD", 0.005, 1.0});
    EXPECT_EQ(args, (std::vector<std::string>{"/Side:B", "/Symbol:MSFT", "/Amount:2500.5000", "/Acct:ALICE-1",
                                              "/RecID:77", "/CommName:STD", "/Rate:0.005000", "/MinAmt:1.000000"}));
}

TEST(DeskDollarOrder, TheCommissionComesFromTheOrderTheAccountOrItsNamedSchedule)
{
    // Unknown names give nullopt. FLAT has a rate of 9.0 on purpose, so that a rate which should
    // be dropped would be seen.
    const auto schedules = [](const std::string& name) -> std::optional<CommValues> {
        if (name == "RETAIL")
            return CommValues{"RETAIL", 0.005, 1.0, 'C'};
        if (name == "FLAT")
            return CommValues{"FLAT", 9.0, 4.95, 'F'};
        return std::nullopt;
    };
    struct Case {
        std::string order;
        std::optional<CommValues> account;
        std::string name;
        double rate, min;
    };
    // A name is looked up in the schedules, and the values the account holds beside that name are
    // not used: 0.9 and 9 never come out. The minimum is kept even where the rate is dropped, as
    // FLAT gives 0 and 4.95. An unknown name stays in the result with zeros for its values.
    const Case cases[] = {
        {"RETAIL", CommValues{"FLAT", 0, 0, 0}, "RETAIL", 0.005, 1.0},   // the order's name first
        {"", CommValues{"RETAIL", 0.9, 9, 'C'}, "RETAIL", 0.005, 1.0},   // the account's name, its schedule's values
        {"", CommValues{"FLAT", 0.9, 9, 'C'}, "FLAT", 0.0, 4.95},        // a schedule not by cents keeps no rate
        {"", CommValues{"", 0.002, 2.5, 'C'}, "", 0.002, 2.5},           // an account's own values
        {"", CommValues{"", 0.002, 2.5, 'F'}, "", 0.0, 2.5},
        {"UNKNOWN", std::nullopt, "UNKNOWN", 0.0, 0.0},
    };
    for (const Case& k : cases) {
        const DollarCommission c = ResolveDollarCommission(k.order, k.account, schedules);
        EXPECT_EQ(c.Name, k.name) << k.order;
        EXPECT_DOUBLE_EQ(c.Rate, k.rate) << k.name;
        EXPECT_DOUBLE_EQ(c.Min, k.min) << k.name;
    }
}

TEST(DeskOrderRows, QuotesMarkTheirSymbolsRowsOnceUntilTheTickTakesThem)
{
    std::map<int, std::unique_ptr<COrderUpdateItem>> cache;
    cache[1] = DeskOrderOf(1, "HARBOR", 100);
    cache[2] = DeskOrderOf(2, "HARBOR", 100);
    cache[3] = DeskOrderOf(3, "HARBOR", 100);
    cache[3]->Sym = "IBM";
    CDeskOrderList list;
    list.IsDeskOrder = [](const COrderUpdateItem&) { return true; };
    list.Find = [&](int rid, char) { return cache.count(rid) ? cache[rid].get() : nullptr; };
    list.Reload({cache[1].get(), cache[2].get(), cache[3].get()});
    list.MarkSymbol("MSFT");
    // Marking a symbol twice must not list its rows twice, and AAPL has no row, so it adds
    // nothing.
    list.MarkSymbol("MSFT");
    list.MarkSymbol("AAPL");
    std::vector<int> rows = list.TakeDirtyRows();
    // The list promises no order for the rows it hands out, so they are sorted before comparing.
    // Order 2 stands above order 1, hence RowOf(2) comes first.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{list.RowOf(2), list.RowOf(1)}));
    EXPECT_TRUE(list.TakeDirtyRows().empty()) << "a tick without quotes redraws nothing";
    // A removed row moves the others up: the index follows.
    list.Remove(2);
    list.MarkSymbol("IBM");
    EXPECT_EQ(list.TakeDirtyRows(), (std::vector<int>{list.RowOf(3)}));
}

TEST(DeskOrderRows, SortsQuantitiesAsNumbersAndEqualDatesByRecordId)
{
    std::map<int, std::unique_ptr<COrderUpdateItem>> cache;
    cache[5] = DeskOrderOf(5, "HARBOR", 10);
    cache[3] = DeskOrderOf(3, "HARBOR", 9);
    cache[4] = DeskOrderOf(4, "HARBOR", 100);
    CDeskOrderList list;
    list.IsDeskOrder = [](const COrderUpdateItem&) { return true; };
    list.Find = [&](int rid, char) { return cache.count(rid) ? cache[rid].get() : nullptr; };
    list.Reload({cache[5].get(), cache[3].get(), cache[4].get()});
    auto ids = [&] {
        std::vector<int> out;
        for (const DeskOrderRow& r : list.Rows())
            out.push_back(r.RecordId);
        return out;
    };
    // Compared as texts the leaves would run 10, 100, 9, so the expected order can only come from
    // comparing numbers.
    list.Sort(2, false, {});   // leaves: 9 before 10 before 100
    EXPECT_EQ(ids(), (std::vector<int>{3, 5, 4}));
    list.Sort(16, false, {});  // one order date: by record id
    EXPECT_EQ(ids(), (std::vector<int>{3, 4, 5}));
    // Descending turns the tie-break round as well: equal dates now run from the highest record id
    // down.
    list.Sort(16, true, {});
    EXPECT_EQ(ids(), (std::vector<int>{5, 4, 3}));
    list.MarkSymbol("MSFT");
    // All three orders are MSFT and have moved since Reload, so each must still be found through
    // its symbol.
    EXPECT_EQ(list.TakeDirtyRows().size(), 3u) << "the symbol index follows the sort";
}
