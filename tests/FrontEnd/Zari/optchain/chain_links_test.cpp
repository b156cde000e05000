// What the chain passes on: the clicked column's price and side, the drag text of an option and
// the symbol a dropped text loads; and a dropped option symbol becoming a spread's leg.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcChainLinks.h"
#include "FrontEnd/Zari/optchain/OcChainModel.h"
#include "FrontEnd/Zari/optchain/spreads/OcChainCache.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::optchain;

// Ids from 100 up address the put half of the grid, so 104 answers with the bid, as call id 4
// would, and 106 and 110 with the ask. Columns that carry neither price, such as 1 and the
// description column, give price 0, exchange 0 and BidSide false, so a false BidSide does not by
// itself mean the ask.
TEST(ChainLinks, ClickedColumnsGiveTheirSideAndPrice)
{
    CQuoteInfo q;
    q.BidPrice = 1.10;
    q.BidExch = 'C';
    q.AskPrice = 1.20;
    q.AskExch = 'X';
    struct Case {
        int id;
        double price;
        char exch;
        bool bid;
    } cases[] = {{3, 1.10, 'C', true}, {104, 1.10, 'C', true}, {9, 1.10, 'C', true},
                 {5, 1.20, 'X', false}, {106, 1.20, 'X', false}, {110, 1.20, 'X', false},
                 {1, 0, 0, false},     {kDescColumnId, 0, 0, false}};
    for (const Case& c : cases) {
        const OcClickedPrice p = ClickedPrice(q, c.id);
        EXPECT_DOUBLE_EQ(p.Price, c.price) << c.id;
        EXPECT_EQ(p.Exch, c.exch) << c.id;
        EXPECT_EQ(p.BidSide, c.bid) << c.id;
    }
}

TEST(ChainLinks, DragTextAndDrops)
{
    CQuoteInfo q;
    // A symbol alone is not enough for a drag: the text stays empty until Quote is set. From then
    // on field 1 holds the symbol and field 2 the description, or the symbol again while the
    // description is empty.
    COcRow row;
    row.Symbol = "IBM 270115C00180000";
    EXPECT_EQ(BuildDragText(&row), "") << "no quote record: nothing is dragged";
    row.Quote = &q;
    EXPECT_EQ(BuildDragText(&row), "1=IBM 270115C00180000~2=IBM 270115C00180000~");
    q.Description = "IBM Jan 15 180 Call";
    EXPECT_EQ(BuildDragText(&row), "1=IBM 270115C00180000~2=IBM Jan 15 180 Call~");
    EXPECT_EQ(BuildDragText(nullptr), "");

    std::string first, second;
    // Field 2 wins when it has a value and field 1 stands in when there is no second. Empty
    // fields, or text without the numbered form, give an empty string.
    EXPECT_EQ(DroppedSymbol("1=MSFT~", &first, &second), "MSFT");
    EXPECT_EQ(DroppedSymbol("1=X.O~2=IBM~"), "IBM") << "the second value goes first";
    EXPECT_EQ(DroppedSymbol("2=~1=~"), "");
    EXPECT_EQ(DroppedSymbol("plain text"), "");
}

struct DropNoPositions : IOcSpreadHost {
    long long PositionQty(const std::string&, const std::string&, char) override { return 0; }
    void RequestLegQuote(const std::string&, const std::string&) override {}
};

TEST(ChainLinks, ADroppedOptionOfTheSpreadsUnderlyingBecomesTheLeg)
{
    spreads::ChainCacheHost h;
    // The key is symbol, dot, market letter, so the item stored below is found as IBM
    // 270115C00180000.O, the text that the drops carry in field 1.
    h.JoinSymbol = [](const std::string& r, char c) { return r + "." + c; };
    spreads::COcChainCache cache(h);
    CQuoteRplyMsg r;
    r.Underlying = "IBM";
    auto* item = new CQuoteItem;
    item->Sym = "IBM 270115C00180000";
    item->Market = 'O';
    item->Maturity = "20270115";
    item->PutCall = 'C';
    item->StrikePrice = 180;
    r.AddQuoteItem(item);
    ASSERT_TRUE(cache.Store(r));
    DropNoPositions host;
    COcSpreadModel model(host);
    const int s = model.AddSpreadRow(40936);
    model.Spread(s).Underlying = "IBM";
    model.AddLegsRow(s, 2, true, false);
    // This drop differs from the accepted one only in field 2, so it is the dragged underlying,
    // compared with the spread's IBM, that refuses it.
    EXPECT_EQ(spreads::DropOnLeg(model, s, 0, "1=IBM 270115C00180000.O~2=MSFT~", cache), "") << "another underlying";
    EXPECT_EQ(spreads::DropOnLeg(model, s, 1, "1=IBM 270115C00180000.O~2=IBM~", cache), "") << "a stock leg";
    EXPECT_EQ(spreads::DropOnLeg(model, s, 0, "1=IBM 270115C00180000.O~2=IBM~", cache), "IBM 270115C00180000.O");
    EXPECT_EQ(model.Spread(s).Legs[0].Strike, "180.00");
    EXPECT_EQ(model.Spread(s).Legs[0].CallPut, kCallText);
}

} // namespace
