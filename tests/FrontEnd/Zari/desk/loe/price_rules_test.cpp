// Price rules of prepared rows: how a typed price becomes a rule, what the rule shows from the
// quote with and without PriceAsNum and permissions, the steps, and live prices switched over.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/desk/loe/model/LoeList.h"

#include <gtest/gtest.h>

#include <map>

using namespace tvl::loe;

namespace {

// Drives a list of prepared rows over a small quote table held in memory. A typed or default price
// becomes a base and an offset in the row's cell, and the shown text follows from the quote, the
// permissions, PriceAsNum and Live. A changed quote reaches a cell in two steps: the symbol or
// root is marked, then the dirty rows are taken. Tests therefore read a cell only after both.
struct PriceRuleFixture : ::testing::Test {
    std::map<std::string, CQuoteInfo> quotes;
    CLoeList list;
    PriceRuleFixture()
    {
        CQuoteInfo q;
        q.Sym = "IBM";
        q.LastPrice = 10.20;
        q.BidPrice = 10.00;
        q.AskPrice = 10.10;
        q.OpenPrice = 9.5;
        // This entitlement passes although Permitted below refuses every number; a test switches
        // it to 5 to take the permission away.
        q.QuoteEntitlement0 = 127;
        quotes["IBM"] = q;
        // The list gets pointers into the map. They stay valid when other symbols are added, and
        // quotes is declared before list, so it is destroyed after it.
        list.Prices.FindQuote = [this](const std::string& s) -> const CQuoteInfo* {
            auto it = quotes.find(s);
            return it == quotes.end() ? nullptr : &it->second;
        };
        list.Prices.Permitted = [](int) { return false; };
        list.Prices.Live = true;
        list.m_sideText = "SELL";
    }
    // Looks the row up by its present index on each call, so after a sort the same index may give
    // another symbol's cell.
    CLoePriceCell& Cell(int i = 0) { return list.Rows()[static_cast<std::size_t>(i)].Cell; }
    int AddPermitted(const std::string& sym)
    {
        const int r = list.AddSymbolRow(sym);
        list.AttachQuote(r, true, true);
        return r;
    }
};

} // namespace

TEST_F(PriceRuleFixture, TypedTextGivesTheBaseTheTextAndWhetherItIsStale)
{
    struct Case {
        const char* typed;
        bool priceAsNum;
        bool live;
        bool quote;
        bool bidAskPermitted;
        int base;
        const char* shown;
        bool stale;
    };
    // With PriceAsNum the rule is worked out: "(Bid) + .05" on a bid of 10.00 shows 10.05, while
    // without it the rule's text is shown with the offset written as 0.05. With live prices off,
    // "(Last)" is turned into the fixed price 10.2 and loses its link to the quote.
    const Case cases[] = {
        {"(Bid)", false, true, true, true, kBid, "(Bid)", false},
        {"(Bid) + .05", false, true, true, true, kBid, "(Bid) + 0.05", false},
        {"(Bid) - .05", false, true, true, true, kBid, "(Bid) - 0.05", false},
        {"(Bid) + .05", true, true, true, true, kBid, "10.05", false},
        {"(Bid)", false, true, true, false, kBid, "", false},       // no bid permission: nothing
        {"(Last)", false, true, true, false, kLast, "(Last)", false}, // last is not a bid/ask price
        {"(Bid)", true, true, false, true, kBid, "(Bid)", true},     // no quote: stale, kept as typed
        {"(Last)", true, false, true, true, kFixed, "10.2", false},  // live off: frozen at the last
        {"10.25", false, true, true, true, kFixed, "10.25", false},
        {"MKT", false, true, true, true, kKeyword, "MKT", false},
        {"(OpB)", true, true, true, true, kAuctionFirst, "0", false}, // no auction record
        {"(Low)", false, true, true, true, kLow, "(Low)", false},
        {"(YClo)", false, true, true, true, kYClose, "(YClo)", false},
    };
    for (const Case& c : cases) {
        // Cleared first, so the row added for each case is always row 0, the one Cell() reads.
        list.Clear();
        list.Prices.PriceAsNum = c.priceAsNum;
        list.Prices.Live = c.live;
        list.AddSymbolRow(c.quote ? "IBM" : "NOQ");
        list.AttachQuote(0, c.bidAskPermitted, true);
        // AttachQuote has run for the unknown symbol too, so the flag is taken down by hand to
        // give the no-quote case.
        if (!c.quote)
            Cell().m_hasQuote = false;
        list.SetPriceEntry(c.typed);
        EXPECT_EQ(Cell().m_base, c.base) << c.typed;
        EXPECT_EQ(Cell().m_priceText, c.shown) << c.typed << " PriceAsNum " << c.priceAsNum;
        EXPECT_EQ(Cell().m_stale, c.stale) << c.typed;
    }
}

TEST_F(PriceRuleFixture, AQuoteThatLosesPermissionLeavesTheOldNumberMarkedStale)
{
    list.Prices.PriceAsNum = true;
    AddPermitted("IBM");
    list.SetPriceEntry("(Ask)");
    EXPECT_EQ(Cell().m_priceText, "10.1");
    quotes["IBM"].QuoteEntitlement0 = 5; // not held
    // The price moves together with the permission: a cell still showing 10.1 proves that the new
    // 11 was not used.
    quotes["IBM"].AskPrice = 11.0;
    list.RebuildSymbolMaps();
    list.MarkSymbol("IBM");
    EXPECT_EQ(list.TakeDirtyRows(), std::vector<int>{0});
    EXPECT_EQ(Cell().m_priceText, "10.1");
    EXPECT_TRUE(Cell().m_stale);
    quotes["IBM"].QuoteEntitlement0 = 127;
    list.MarkSymbol("IBM");
    // The returned rows are of no interest here, but the call completes the update before the cell
    // is read.
    list.TakeDirtyRows();
    EXPECT_EQ(Cell().m_priceText, "11");
    EXPECT_FALSE(Cell().m_stale);
}

TEST_F(PriceRuleFixture, QuotesAndAlertsMarkOnlyTheirRowsAndOnlyWhileLive)
{
    AddPermitted("IBM");
    AddPermitted("XYZ.B");
    AddPermitted("IBM");
    // A symbol without a dot is its own root, because substr with npos keeps the whole text. The
    // function is set before the maps are rebuilt so that they can take the roots from it.
    list.Lookups.RootOf = [](const std::string& s) { return s.substr(0, s.find('.')); };
    list.RebuildSymbolMaps();
    list.MarkSymbol("IBM");
    EXPECT_EQ(list.TakeDirtyRows(), (std::vector<int>{0, 2}));
    // Taking the rows empties the set, so a second call without a new mark finds nothing.
    EXPECT_TRUE(list.TakeDirtyRows().empty());
    list.MarkRoot("XYZ");
    EXPECT_EQ(list.TakeDirtyRows(), std::vector<int>{1});
    // A symbol mark needs the full symbol: "XYZ" does not reach the row of "XYZ.B", which the root
    // mark just did.
    list.MarkSymbol("XYZ");
    EXPECT_TRUE(list.TakeDirtyRows().empty());
    list.Prices.Live = false;
    list.MarkSymbol("IBM");
    EXPECT_TRUE(list.TakeDirtyRows().empty());
}

TEST_F(PriceRuleFixture, StepsMoveFixedPricesAndOffsetsButNeverBelowZeroOrAKeyword)
{
    AddPermitted("IBM");
    AddPermitted("IBM");
    list.SetPriceEntry("10.25");
    CLoeEntryShow show;
    EXPECT_TRUE(list.NudgePrice(0.01, show));
    EXPECT_EQ(Cell().m_priceText, "10.26");
    EXPECT_EQ(show.PriceText, "10.26");
    EXPECT_TRUE(Cell().m_fixedBackground);
    // 10.26 less 20 would be -9.74, so the price stops at 0.
    list.NudgePrice(-20, show);
    EXPECT_EQ(Cell().m_priceText, "0");
    list.SetPriceEntry("MKT");
    list.NudgePrice(0.01, show);
    EXPECT_EQ(Cell().m_priceText, "MKT");
    list.SetPriceEntry("(Bid)");
    // True tells the caller that the rows agree and show can go into the entry bar. The bar writes
    // the offset as .05, without the leading zero that the cell text has.
    EXPECT_TRUE(list.NudgePrice(0.05, show));
    EXPECT_EQ(show.PriceText, "(Bid) + .05");
    // Two rows with different rules: the entry bar is left as it is.
    Cell(1).m_offset = 0.5;
    EXPECT_FALSE(list.NudgePrice(0.05, show));
    list.Rows()[0].QtyText = "50";
    // 50 less 100 is held at 0 in the same way.
    list.NudgeQuantity(-100);
    EXPECT_EQ(list.Rows()[0].QtyText, "0");
}

TEST_F(PriceRuleFixture, TheEntryBarWritesTheSelectedRowsOrAllOfThem)
{
    list.Lookups.SymbolDestination = [](const std::string& s) { return s == "IBM" ? "NYSE" : "ARCA"; };
    AddPermitted("IBM");
    AddPermitted("MSFT");
    list.Rows()[1].Selected = true;
    list.SetQuantityText("300");
    list.SetDestination("INET");
    // The row's starting quantity comes from the defaults, so the check only asks that the
    // selected row's 300 did not land here.
    EXPECT_NE(list.Rows()[0].QtyText, "300");
    EXPECT_EQ(list.Rows()[1].QtyText, "300");
    EXPECT_EQ(Cell(0).m_dest, "NYSE");
    list.ClearSelection();
    list.SetQuantityText("200");
    // The default is resolved row by row through SymbolDestination, which is why one entry gives
    // NYSE to IBM and ARCA to MSFT.
    list.SetDestination("<Default>");
    EXPECT_EQ(list.Rows()[0].QtyText, "200");
    EXPECT_EQ(list.Rows()[1].QtyText, "200");
    EXPECT_EQ(Cell(0).m_dest, "NYSE");
    EXPECT_EQ(Cell(1).m_dest, "ARCA");
    // "NONE" is stored as an empty type, not as a word.
    list.SetTypeText("NONE");
    EXPECT_EQ(Cell(0).m_typeText, "");
}

TEST_F(PriceRuleFixture, NewRowsTakeTheSideDefaultAndLivePricesReturnToIt)
{
    list.Defaults.PriceDef = true;
    list.Defaults.BuyPrice = "(Ask)";
    list.Defaults.BuyInc = 0.02;
    list.Defaults.BuyStp = 1;
    list.Defaults.BuyPricePre = "(Low)";
    // Must be set before the rows are added, since a new row takes its default price from the side
    // at that moment.
    list.m_sideText = "BUY";
    AddPermitted("IBM");     // has an open price: the regular settings
    EXPECT_EQ(Cell().m_base, kAsk);
    EXPECT_DOUBLE_EQ(Cell().m_offset, 0.02);
    EXPECT_EQ(Cell().m_typeText, "STP");
    AddPermitted("NOQ");     // no quote: the pre-open settings
    EXPECT_EQ(Cell(1).m_base, kLow);
    // Both rows become fixed at 12.5; turning live prices off and on again then replaces the typed
    // price with each row's own default rule.
    list.SetPriceEntry("12.5");
    list.SetLive(false);
    list.SetLive(true);
    EXPECT_EQ(Cell().m_base, kAsk);
    EXPECT_EQ(Cell(1).m_base, kLow);
    // DefaultEntry goes by the kept side, which is set apart from the side text used for new rows.
    list.m_keptSide = "BUY";
    EXPECT_EQ(list.DefaultEntry().PriceText, "(Ask) + .02"); // half the rows have an open price
    EXPECT_EQ(list.DefaultEntry().TypeText, "STP");
    AddPermitted("NOQ2");
    // One row in three now has an open price, against one in two before, so the pre-open settings
    // take over. They name no type, hence the empty text.
    EXPECT_EQ(list.DefaultEntry().PriceText, "(Low)"); // most rows have none
    EXPECT_EQ(list.DefaultEntry().TypeText, "");
}

TEST_F(PriceRuleFixture, CellTextsShowTheTypeTheSecondPriceAndTheSwipeMark)
{
    CLoePriceCell c;
    CLoeTexts t;
    c.m_priceText = "10.5";
    c.m_typeText = "STP LMT";
    c.m_auxPrice = 10.25;
    EXPECT_EQ(c.CellText(t), "10.5 STP LMT 10.25");
    // The second price is still 10.25; the type alone decides whether it is shown.
    c.m_typeText = "STP";
    EXPECT_EQ(c.CellText(t), "10.5 STP");
    // The swipe mark takes the place of the type, though the type text is still set.
    c.m_dest = "SWIPE";
    EXPECT_EQ(c.CellText(t), "10.5 SWIPE");
}

// Sorting moves whole rows, keeps equal rows in place and points the quote marks at the rows'
// new places.
TEST_F(PriceRuleFixture, SortingByAColumnMovesWholeRowsAndTheQuoteMarksFollow)
{
    struct Row {
        const char* sym;
        const char* qty;
        const char* price;
        bool checked;
    };
    // Two rows share the quantity 300 on purpose, to show what a sort does with equal keys.
    for (const Row& r : {Row{"MSFT", "300", "10.5", true}, Row{"IBM", "1000", "9.75", false},
                         Row{"AAPL", "300", "MKT", true}}) {
        const int i = list.AddSymbolRow(r.sym);
        list.Rows()[static_cast<std::size_t>(i)].QtyText = r.qty;
        list.Rows()[static_cast<std::size_t>(i)].Checked = r.checked;
        list.ClearSelection();
        CLoePriceCell& c = Cell(i);
        c.m_priceText = r.price;
        c.m_base = std::string(r.price) == "MKT" ? kKeyword : kFixed;
    }
    auto order = [this] {
        std::string out;
        for (const CLoeRow& r : list.Rows())
            out += (out.empty() ? "" : " ") + r.Sym;
        return out;
    };
    const struct {
        int column;
        bool ascending;
        const char* expected;
    } cases[] = {
        {0, true, "AAPL IBM MSFT"},
        {0, false, "MSFT IBM AAPL"},
        {1, true, "AAPL MSFT IBM"},   // by number, the two 300s as they stood
        {1, false, "IBM AAPL MSFT"},
        {3, true, "AAPL MSFT IBM"},   // ticked first
    };
    for (const auto& c : cases) {
        // Equal rows keep their order, so the result depends on where a sort starts. From AAPL IBM
        // MSFT, quantity downwards gives IBM AAPL MSFT: the two 300s are not reversed.
        list.SortRows(0, true); // each case starts from the symbol order
        list.SortRows(c.column, c.ascending);
        EXPECT_EQ(order(), c.expected) << "column " << c.column << (c.ascending ? " up" : " down");
    }
    // Numbers sort as numbers: 9.75 before 10.5.
    list.SortRows(0, true);
    // Compared as text, "10.5" would come before "9.75". The keyword row AAPL ends up last.
    list.SortRows(2, true);
    EXPECT_EQ(list.Rows()[0].Sym, "IBM");
    EXPECT_EQ(list.Rows()[1].Sym, "MSFT");
    // A quote for MSFT marks the row where MSFT now stands.
    list.SortRows(0, false);
    // No RebuildSymbolMaps call comes before this, so the sort itself has to keep the marks in
    // step with the rows.
    list.MarkSymbol("MSFT");
    EXPECT_EQ(list.TakeDirtyRows(), std::vector<int>{0});
}
