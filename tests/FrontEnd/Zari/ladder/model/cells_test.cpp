// What the ladder cells show: the last-trade row, sizes by level, own orders with the unpriced
// orders on the best rows, book cells and the status bar's line rules.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeCellRules.h"

using namespace tvl::ladder;

namespace {
// Holds a four-row ladder a cent apart, 101.27 down to 101.24, with a last trade of 7 at 101.25 on
// an up tick. The context keeps pointers to the fixture's own ladder, book and colours, so a test
// can change l or book and the next cell call sees it without setting c again.
struct Cells : ::testing::Test {
    CDomeLadder l;
    CDomeBook book;
    DomeColours colours;
    CellContext c;
    Cells() {
        colours.Derive();
        // The two decimals turn 101.25 into the price integer 10125 that the cell calls use, so
        // they are set before the rows go in.
        l.SetTickInfo(0.01, 2);
        for (double p : {101.27, 101.26, 101.25, 101.24})
            l.InsertPriceRow(p);
        DomeQuote q;
        q.last = 101.25;
        q.lastSize = 7;
        q.lastTick = 'U';
        l.SetQuote(q);
        c.ladder = &l;
        c.book = &book;
        c.colours = &colours;
        c.priceHeading = "Price";
    }
    // Sets lvsQty, the open quantity, because the own-orders cell adds up that field. The price
    // type keeps its default, so a market order has to set it afterwards.
    DomeOrder Order(int id, char side, int qty, double lmt) {
        DomeOrder o;
        o.id = id;
        o.side = side;
        o.lvsQty = qty;
        o.lmtPrice = lmt;
        return o;
    }
};
} // namespace

TEST_F(Cells, LastTradeRowShowsPriceAndSizeOnItsTickColour) {
    c.lastSzDisplay = 1;
    CellLook last = PriceCellLook(c, 10125);
    EXPECT_EQ(last.text, "101.25 / 7");
    EXPECT_EQ(*last.back, kUpTickBack);
    EXPECT_EQ(*last.fore, 0u);
    CellLook other = PriceCellLook(c, 10126);
    EXPECT_EQ(other.text, "101.26");
    EXPECT_EQ(*other.back, colours.lastBack);
    l.MutableQuote()->last = 101.2549;  // truncates onto the same row
    EXPECT_EQ(PriceCellLook(c, 10125).text, "101.25 / 7");
    c.lastSzDisplay = 2;
    EXPECT_EQ(PriceHeadingLook(c).text, "7");
    EXPECT_EQ(PriceCellLook(c, 10125).text, "101.25");
    // With showLast off, the heading returns to its caption although lastSzDisplay is still 2. The
    // row at 101.25 gets the plain background and its last-size cell goes blank.
    l.showLast = false;
    EXPECT_EQ(PriceHeadingLook(c).text, "Price");
    EXPECT_EQ(*PriceCellLook(c, 10125).back, colours.lastBack);
    EXPECT_EQ(QtyCellLook(c, l.RowOfPrice(10125), kLastSize, 10125).text, "");
}

TEST_F(Cells, SizeCellsShowTheirLevelOrTheDarkEmptySide) {
    l.SetLevel(true, 0, true, 101.24, 5);
    l.SetLevel(true, 1, true, 101.23, 4);  // below the ladder's range
    l.SetLevel(false, 0, true, 101.26, 3);
    // The size cells find their level through the row mapping, so it runs after the levels are
    // set.
    l.MapLevelsToRows();
    const int bidRow = l.RowOfPrice(10124);
    EXPECT_EQ(QtyCellLook(c, bidRow, kBidSize, 10124).text, "5");
    EXPECT_EQ(*QtyCellLook(c, bidRow, kBidSize, 10124).back, colours.bidBack);
    EXPECT_EQ(QtyCellLook(c, bidRow, kAskSize, 10124).text, "");
    // A bid row still paints its ask cell, with the empty-ask colour and no text, so the two sides
    // stay apart at each price.
    EXPECT_EQ(*QtyCellLook(c, bidRow, kAskSize, 10124).back, colours.emptyAskBack);
    EXPECT_EQ(QtyCellLook(c, l.RowOfPrice(10126), kAskTotal, 10126).text, "3");
}

TEST_F(Cells, OwnOrdersCellSumsCountsAndColoursBySide) {
    struct Case { std::vector<DomeOrder> orders; bool displayOrders; std::string text; std::uint32_t fore; };
    // An order with nothing left open neither adds to the sum nor mixes the sides: 5 and 0 give
    // "5" in the buy colour. Buys and sells are added, not netted, so 3 and 4 show 7, in the
    // neutral skin colour. The count in brackets needs displayOrders.
    const Case cases[] = {
        {{Order(1, 'B', 5, 101.26), Order(2, 'S', 0, 101.26)}, false, "5", kBuyText},
        {{Order(1, 'B', 3, 101.26), Order(2, 'B', 4, 101.26)}, true, "7 (2)", kBuyText},
        {{Order(1, 'B', 3, 101.26), Order(2, 'B', 4, 101.26)}, false, "7", kBuyText},
        {{Order(1, 'B', 3, 101.26), Order(2, 'S', 4, 101.26)}, false, "7", c.skinText},
    };
    for (const Case& k : cases) {
        // A new ladder for each case keeps the orders of the case before out of the sum. Its
        // single price lands on row 1, the row asked for below.
        CDomeLadder fresh;
        fresh.SetTickInfo(0.01, 2);
        fresh.InsertPriceRow(101.26);
        for (const DomeOrder& o : k.orders)
            fresh.OnOwnOrderChanged('A', o);
        // Copying the context keeps colours and skin text while the ladder pointer and display
        // switch change for this case alone.
        CellContext cc = c;
        cc.ladder = &fresh;
        cc.displayOrders = k.displayOrders;
        const CellLook look = MineCellLook(cc, 1);
        EXPECT_EQ(look.text, k.text);
        EXPECT_EQ(*look.fore, k.fore) << k.text;
    }
}

TEST_F(Cells, TheBestBidRowTakesTheUnpricedSells) {
    l.SetLevel(true, 0, true, 101.24, 5);
    l.MapLevelsToRows();
    // Price 0 with price type 1 makes a market order, which has no row of its own and is held
    // among the unpriced sells.
    DomeOrder market = Order(9, 'S', 10, 0);
    market.priceType = 1;
    l.OnOwnOrderChanged('A', market);
    // A market sell trades against the bid, so its 10 appear on the best bid row, here 101.24.
    // That row exists as the best one only after the mapping above.
    const CellLook look = MineCellLook(c, l.BestRow(true));
    EXPECT_EQ(look.text, "10");
    EXPECT_EQ(*look.fore, kSellText);
    EXPECT_EQ(MineCellLook(c, l.RowOfPrice(10126)).text, "");
}

TEST_F(Cells, BookCellsSkipEmptyLinesAndTotalsFallBackToLevelSizes) {
    // No row gives no look at all, which differs from a look with empty text.
    EXPECT_FALSE(BookCellLook(c, nullptr, kBookPrice, true).has_value());
    // The book takes prices as integers, 10125 for 101.25, while the ladder's SetLevel takes them
    // as doubles.
    book.OnDepthLevel(true, 0, true, 10125, 5, "t");
    book.OnDepthLevel(true, 1, true, 10124, 4, "t");
    book.OnDepthLevel(true, 2, true, 10123, 3, "t");
    // Keys are the level positions counted from one, so position 2 is found under "3". The same
    // key is what the broker code column shows below.
    CBidAskRow* r = book.FindKey(true, "3");
    ASSERT_NE(r, nullptr);
    // With this field at zero the total is added up from the level sizes: 5 + 4 + 3 = 12.
    r->m_nAux2 = 0;
    EXPECT_EQ(BookCellLook(c, r, kBookTotal, true)->text, "12");
    EXPECT_EQ(BookCellLook(c, r, kBookPrice, true)->text, "101.23");
    EXPECT_EQ(BookCellLook(c, r, kBrokerCode, true)->text, "3");
}

TEST(DomeStatusRules, NewTradesTakeTheLadderColourOfTheirSide) {
    using tvl::core::TradeStatusLine;
    // The last argument, 1, is the fallback colour. It comes back for a kind other than 'N' and
    // for an unknown side, so both parts of the match are tested.
    const struct { char kind, side; std::uint32_t colour; } cases[] = {
        {'N', 'B', 0xFEB858u}, {'N', 'M', 0xFEB858u}, {'N', 'S', 0x4848FFu}, {'N', 'P', 0x4848FFu},
        {'N', 'T', 0xFF50FFu}, {'N', 'E', 0xFF50FFu}, {'X', 'B', 1u}, {'N', '?', 1u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TradeStatusLine("F", c.kind, c.kind, c.side, kDomeTradeColours, 1)->colour, c.colour)
            << c.kind << c.side;
}
