// The lower panes' cells as drawn: cancel buttons, status and side colours, the station's own
// columns, the cancel question, and the header sorts that every rebuild keeps.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/basket/BasketGridFont.h"
#include "FrontEnd/Zari/basket/BasketPanes.h"
#include "FrontEnd/Zari/basket/BasketServerData.h"
#include "msg/basket/BasketListMsgs.h"
#include "msg/orders/OrderUpdateItem.h"

using namespace tvl::basket;

namespace {

// An id that is not listed gives an empty text, so a cell asking for an unexpected one shows up as
// empty.
std::string CellsTestText(int id)
{
    switch (id) {
    case 2709: return "BUY";
    case 2710: return "SELL";
    case 2711: return "SSHRT";
    case 2751: return "Cancel this order?";
    case 3438: return "Mixed";
    default: return {};
    }
}

// The open and executed quantities are set apart from Qty, which stays 100, so a case can combine
// them freely with a status. Every order belongs to basket 7, the id the side test relies on.
COrderUpdateItem CellsTestOrder(int id, char side, int lvs, int status, int cum = 0)
{
    COrderUpdateItem o;
    o.RecordId = id;
    o.BasketRecordId = 7;
    o.Sym = "AAA";
    o.Side = side;
    o.Qty = 100;
    o.LvsQty = lvs;
    o.Status = status;
    o.CumExecQty = cum;
    o.Acct = "ACC1";
    o.Dest = "BLUE";
    o.ExecBroker = "EB";
    o.LocateBroker = "LB";
    o.Giveup = "GU";
    return o;
}

// The cache holds bare pointers to orders that the test owns. They must outlive it, and a change
// to an order is visible through it at once.
struct CellsTestCache : IBasketOrderSource {
    std::vector<COrderUpdateItem*> orders;
    COrderUpdateItem* FindEquityOrder(int id) const override
    {
        for (COrderUpdateItem* o : orders)
            if (o->RecordId == id)
                return o;
        return nullptr;
    }
    std::vector<COrderUpdateItem*> EquityOrders() const override { return orders; }
    bool EquityOrderListComplete() const override { return true; }
};

} // namespace

TEST(BasketPaneCells, CancelButtonsAndColours)
{
    BasketPaneTexts texts{&CellsTestText, {}, {}};
    // With 100 still open, status 13 draws the red button with a lighter red border.
    const PaneCell open = CBasketBotModel::Cell(0, CellsTestOrder(1, 'B', 100, 13), texts);
    EXPECT_EQ(open.text, "x");
    EXPECT_EQ(open.back, (PaneRgb{255, 0, 0}));
    EXPECT_EQ(open.border, (PaneRgb{255, 72, 72}));
    EXPECT_EQ(open.fore, (PaneRgb{255, 255, 255}));
    // The open quantity is the same; status 1 alone changes the button to yellow with black text.
    const PaneCell pending = CBasketBotModel::Cell(0, CellsTestOrder(1, 'B', 100, 1), texts);
    EXPECT_EQ(pending.back, (PaneRgb{192, 192, 0}));
    EXPECT_EQ(pending.border, (PaneRgb{255, 255, 0}));
    EXPECT_EQ(pending.fore, (PaneRgb{0, 0, 0}));
    // Nothing is left open, so text, background and border all have to be absent, not just the
    // text.
    const PaneCell done = CBasketBotModel::Cell(0, CellsTestOrder(1, 'B', 0, 5), texts);
    EXPECT_TRUE(done.text.empty());
    EXPECT_FALSE(done.back || done.border) << "a done order shows no button";

    struct StatusCase { int status, cum; PaneRgb rgb; };
    // Status 13 stands here twice: with 10 executed it is green and with none it is light grey, so
    // the colour depends on the executed quantity as well as the status. The open quantity is 0 in
    // every row and plays no part.
    for (const StatusCase& c : {StatusCase{13, 10, {128, 255, 128}}, StatusCase{10, 10, {64, 255, 64}},
                                StatusCase{5, 100, {64, 255, 64}}, StatusCase{1, 0, {255, 255, 32}},
                                StatusCase{14, 0, {255, 255, 32}}, StatusCase{8, 0, {176, 176, 176}},
                                StatusCase{13, 0, {230, 230, 230}}, StatusCase{16, 0, {255, 169, 83}},
                                StatusCase{12, 0, {255, 72, 72}}, StatusCase{0, 0, {255, 72, 72}}})
        EXPECT_EQ(CBasketBotModel::Cell(2, CellsTestOrder(1, 'B', 0, c.status, c.cum), texts).fore, c.rgb)
            << "status " << c.status << " executed " << c.cum;

    struct SideCase { char side; PaneRgb rgb; };
    for (const SideCase& c : {SideCase{'B', {88, 184, 254}}, SideCase{'S', {255, 72, 72}}, SideCase{'T', {255, 80, 255}}})
        EXPECT_EQ(CBasketBotModel::Cell(4, CellsTestOrder(1, c.side, 0, 5), texts).fore, c.rgb) << c.side;

    // The basket's side: one shared side in its colour; mixed sides in the cell's own colour.
    CBasketServerData data;
    CBasketListRplyMsg reply;
    // Basket 7 has 100 left and basket 8 nothing, which decides whether the basket row shows a
    // cancel button further down.
    for (int id : {7, 8}) {
        auto* b = new CBasketItem;
        b->RecordId = id;
        b->LvsQty = id == 7 ? 100 : 0;
        reply.BasketItemList.Add(b);
    }
    // The baskets go in first, then the orders, which refer to basket 7 by its record id.
    data.OnBasketListReply(reply);
    // Both orders have side 'T', so the basket has one shared side until b is changed.
    COrderUpdateItem a = CellsTestOrder(11, 'T', 0, 5), b = CellsTestOrder(12, 'T', 0, 5);
    CellsTestCache cache;
    cache.orders = {&a, &b};
    data.OnOrderListReply(cache);
    EXPECT_EQ(CBasketMidModel::Cell(17, *data.FindBasket(7), data, texts).fore, (PaneRgb{255, 80, 255}));
    EXPECT_EQ(CBasketMidModel::Cell(0, *data.FindBasket(7), data, texts).back, (PaneRgb{255, 0, 0}));
    EXPECT_FALSE(CBasketMidModel::Cell(0, *data.FindBasket(8), data, texts).back);
    // The order is changed through the object the cache points to and no further reply is sent.
    // The next call must work the side out from the orders as they now stand.
    b.Side = 'B';
    const PaneCell mixed = CBasketMidModel::Cell(17, *data.FindBasket(7), data, texts);
    EXPECT_EQ(mixed.text, "Mixed");
    EXPECT_FALSE(mixed.fore);
}

TEST(BasketPaneCells, StationColumnsAndCancelQuestion)
{
    // The two empty members are the group and price lookups, filled in next.
    BasketPaneTexts texts{&CellsTestText, {}, {}};
    texts.groupOf = [](const std::string& acct) { return acct == "ACC1" ? std::string("G1") : std::string(); };
    texts.priceText = [](const COrderUpdateItem&) { return std::string(" @10.00"); };
    COrderUpdateItem o = CellsTestOrder(1, 'B', 100, 13);
    // The stamp is year, month, day and then time without separators; the last six digits, 093015,
    // become 09:30:15.
    o.OrderRcvdTime = "20261228093015";
    EXPECT_EQ(CBasketBotModel::CellText(30, o, texts), "09:30:15");
    // The order does hold broker and give-up texts, so the empty cells come from the option being
    // off and not from missing data.
    for (int kind : {12, 14, 29, 31})
        EXPECT_EQ(CBasketBotModel::CellText(kind, o, texts), "") << "kind " << kind << " without the station option";
    texts.stationOption = true;
    EXPECT_EQ(CBasketBotModel::CellText(12, o, texts), "G1");
    EXPECT_EQ(CBasketBotModel::CellText(14, o, texts), "EB");
    EXPECT_EQ(CBasketBotModel::CellText(29, o, texts), "LB");
    EXPECT_EQ(CBasketBotModel::CellText(31, o, texts), "GU");
    o.Acct = "OTHER";
    EXPECT_EQ(CBasketBotModel::CellText(12, o, texts), "") << "an account the cache does not know";

    // The question text is followed by a blank line and the order: side word, quantity, symbol,
    // price, destination and broker. The price text brings its own leading space, so none is added
    // before it.
    EXPECT_EQ(CBasketBotModel::CancelQuestion(o, texts), "Cancel this order?\n\nBUY 100 AAA @10.00 BLUE EB");
    // Every text is now empty, the side word included. rfind from position 0 tests that the result
    // starts with the blank line, which therefore stays even without a question.
    texts.text = [](int) { return std::string(); };
    EXPECT_EQ(CBasketBotModel::CancelQuestion(o, texts).rfind("\n\n", 0), 0u) << "an empty question text";
}

TEST(BasketPaneCells, HeaderSortsByKindAndIsKeptOverRebuilds)
{
    EXPECT_EQ(MidSortOf(0), PaneSort::None);
    EXPECT_EQ(BotSortOf(0), PaneSort::None);
    struct Case { PaneSort sort; std::string a, b; };
    // In each row a must come before b, and the reverse and self checks establish the strict
    // ordering that a sort needs. "9" and "10" would fail as texts, and "nan" ranks below even a
    // negative number.
    for (const Case& c : {Case{PaneSort::Whole, "9", "10"}, Case{PaneSort::Decimal, "9.50", "10.25"},
                          Case{PaneSort::Decimal, "nan", "-5.00"}, Case{PaneSort::Text, "B", "a"},
                          Case{PaneSort::Time, "09:59:59", "10:00:00"}}) {
        EXPECT_TRUE(PaneTextBefore(c.sort, c.a, c.b)) << c.a << " before " << c.b;
        EXPECT_FALSE(PaneTextBefore(c.sort, c.b, c.a)) << c.b << " after " << c.a;
        EXPECT_FALSE(PaneTextBefore(c.sort, c.a, c.a)) << c.a << " is not before itself";
    }
    EXPECT_EQ(BotSortOf(1), PaneSort::Time);
    EXPECT_EQ(BotSortOf(13), PaneSort::Date);
    EXPECT_EQ(BotSortOf(7), PaneSort::Decimal);
    EXPECT_EQ(BotSortOf(3), PaneSort::Text);
    EXPECT_EQ(MidSortOf(12), PaneSort::Decimal);
    EXPECT_EQ(MidSortOf(15), PaneSort::Whole);

    // Clicks: a column sorts ascending, again descending; the cancel column clears the sort.
    PaneSortState state;
    state.Click(5, BotSortOf(5));
    EXPECT_EQ(state.Kind, 5);
    EXPECT_TRUE(state.Ascending);
    state.Click(5, BotSortOf(5));
    EXPECT_FALSE(state.Ascending);

    // The rows of every later rebuild come in the sorted order; equal texts keep theirs.
    std::vector<COrderUpdateItem> orders{CellsTestOrder(1, 'B', 0, 5), CellsTestOrder(2, 'B', 0, 5),
                                         CellsTestOrder(3, 'B', 0, 5)};
    // Two orders share the quantity 200 to show what happens to equal texts.
    orders[0].Qty = 200;
    orders[1].Qty = 1000;
    orders[2].Qty = 200;
    const BasketPaneTexts texts{&CellsTestText, {}, {}};
    // Each call starts again from the order 1, 2, 3, as a rebuild does, so the result depends on
    // the sort state and the current texts and not on the last sort.
    auto sorted = [&] {
        std::vector<COrderUpdateItem*> rows{&orders[0], &orders[1], &orders[2]};
        SortPaneRows(rows, state, BotSortOf(state.Kind),
                     [&](const COrderUpdateItem& o) { return CBasketBotModel::CellText(state.Kind, o, texts); });
        std::vector<int> ids;
        for (auto* r : rows)
            ids.push_back(r->RecordId);
        return ids;
    };
    // Orders 1 and 3 keep their sequence in the descending sort too, so descending is not simply
    // the ascending result reversed.
    EXPECT_EQ(sorted(), (std::vector<int>{2, 1, 3})) << "1000 before 200 descending, as numbers";
    orders[1].Qty = 50;  // a later update; the next rebuild sorts again
    // With 50 the middle order now ranks last, without another click.
    EXPECT_EQ(sorted(), (std::vector<int>{1, 3, 2}));
    // Kind becomes -1, and the next sorted() call passes that to BotSortOf, which must accept it
    // and lead to no sorting.
    state.Click(0, BotSortOf(0));
    EXPECT_EQ(state.Kind, -1);
    EXPECT_EQ(sorted(), (std::vector<int>{1, 2, 3})) << "no sort keeps the pane's own order";
}

TEST(BasketPaneCells, GridFontSizesAndDescription)
{
    // 11 * 72 / 96 = 8.25, which rounds down to 8.
    EXPECT_EQ(GridFontPoints(-11), 8);
    EXPECT_EQ(GridFontPoints(-13), 10) << "9.75 rounds to 10";
    // 8 * 96 / 72 = 10.67, which rounds to 11, so a height of -11 survives the way to points and
    // back.
    EXPECT_EQ(GridFontHeight(8), -11);
    EXPECT_EQ(GridFontHeight(12), -16);
    // The format takes the face name and then the size. The style words are appended after it and
    // bring their own leading spaces.
    EXPECT_EQ(DescribeGridFont("%s, %d pt", "Sans", 8, true, true, " Bold", " Italic"), "Sans, 8 pt Bold Italic");
    EXPECT_EQ(DescribeGridFont("%s, %d pt", "Sans", 8, false, true, " Bold", " Italic"), "Sans, 8 pt Italic");
    EXPECT_EQ(DescribeGridFont("", "Sans", 8, false, false, " Bold", " Italic"), "Sans, 8 pt") << "no format text";
}
