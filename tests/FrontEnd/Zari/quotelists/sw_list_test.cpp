// The stock watch list without its widget: entry within MaxStocks, subscriptions, the quote flow
// into rows (ticks, marks, countdowns), and the column compare and sort.
#include "FrontEnd/Zari/quotelists/SwList.h"
#include "FrontEnd/Zari/quotelists/SwOrderSides.h"
#include "FrontEnd/Zari/quotelists/SwSelection.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using tvl::quotelists::CSwList;
using tvl::quotelists::CSwSettings;

// The cache's records and the requests that went out.
struct ListHost : tvl::quotelists::IStockWatchHost {
    // Rows keep pointers to these records. A std::map leaves its elements in place when others are
    // added, so a test can add symbols and still change a record that a row already shows.
    std::map<std::string, CQuoteInfo> quotes;
    // One entry per request: the symbols, then Registering, which is true for a subscription and
    // false for a cancel.
    std::vector<std::pair<std::vector<std::string>, bool>> requests;
    bool extended = false, minPrecision = false;
    bool ExtendedTrades() const override { return extended; }
    bool MinPrecision() const override { return minPrecision; }
    void RequestQuote(CQuoteRqstMsg& r, bool) override { requests.emplace_back(r.SymList, r.Registering); }
    CQuoteInfo* FindQuote(const std::string& root, char) override
    {
        // Looks up with find, not operator[], so that asking for an unknown symbol returns null
        // and does not create an empty record.
        auto it = quotes.find(root);
        return it == quotes.end() ? nullptr : &it->second;
    }
};

// The list is declared last because it is built from host and s, and it is also destroyed before
// them. It reads s while running, so a test can change a setting after the list exists and the
// next push follows it.
struct SwListTest : ::testing::Test {
    tvltest::TempWorkDir dir;
    ListHost host;
    CSwSettings s;
    CSwList list{host, s};

    void MaxStocks(int n) { dir.write("$TvlValues.ini", "[SpecialValues]\nMaxStocks=" + std::to_string(n) + "\n"); }
    // Rows for the symbols, each with its record after a reply.
    void Rows(std::initializer_list<const char*> syms)
    {
        // The row is named before its record exists, as with a freshly typed symbol; the reply
        // sent at the end then finds the records filled. Repeated symbols give several rows but
        // share one record. A failed ASSERT returns only from this helper, and the calling test
        // carries on.
        for (const char* sym : syms) {
            const int at = list.InsertBlankRow(-1);
            ASSERT_GE(at, 0);
            ASSERT_EQ(list.OnSymbolEdited(at, sym), CSwList::EditResult::Applied);
            CQuoteInfo& q = host.quotes[sym];
            q.Sym = sym;
            q.LastPrice = 10;
        }
        CQuoteRplyMsg reply;
        for (const char* sym : syms) {
            auto* item = new CQuoteItem;
            item->Sym = sym;
            item->Market = '*';
            reply.AddQuoteItem(item);
        }
        list.OnQuoteReply(reply);
    }
};

TEST_F(SwListTest, MaxStocksCountsDistinctSymbolsAndIsReadAtEachAddition)
{
    MaxStocks(2);
    Rows({"IBM", "IBM"});
    EXPECT_EQ(list.GetSymbolCount(), 1);
    Rows({"KO"});
    // The limit is checked when the blank row is inserted, before its symbol is known. IBM and KO
    // make two distinct symbols in three rows, so the insertion returns -1 and the row count stays
    // 3.
    EXPECT_EQ(list.InsertBlankRow(-1), -1) << "two symbols at a limit of 2";
    EXPECT_EQ(list.Count(), 3);
    // Typing over an existing row's symbol replaces it without a limit check.
    EXPECT_EQ(list.OnSymbolEdited(2, "GE"), CSwList::EditResult::Applied);
    MaxStocks(3);
    EXPECT_GE(list.InsertBlankRow(-1), 0) << "a changed file counts at the next addition";
}

TEST_F(SwListTest, EditsReleaseTheOldSymbolOnlyWhenNoOtherRowShowsIt)
{
    Rows({"IBM", "IBM", "KO"});
    host.requests.clear();
    // Retyping the same symbol and entering only blanks both count as no change, while a text with
    // "~" is refused. None of the three may send a request, which is checked after them.
    EXPECT_EQ(list.OnSymbolEdited(0, "IBM"), CSwList::EditResult::Unchanged);
    EXPECT_EQ(list.OnSymbolEdited(0, "  "), CSwList::EditResult::Unchanged);
    EXPECT_EQ(list.OnSymbolEdited(0, "I~BM"), CSwList::EditResult::Refused);
    EXPECT_TRUE(host.requests.empty());
    ASSERT_EQ(list.OnSymbolEdited(0, "GE"), CSwList::EditResult::Applied);
    ASSERT_EQ(host.requests.size(), 1u) << "IBM stays shown in row 1: no cancel";
    EXPECT_EQ(host.requests[0].first, std::vector<std::string>{"GE@*"});
    EXPECT_TRUE(host.requests[0].second);
    host.requests.clear();
    // No other row shows KO, so removing this one sends the cancel, with Registering false.
    list.RemoveSymbol(2, true);
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0], (std::pair<std::vector<std::string>, bool>{{"KO@*"}, false}));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Changed());
}

TEST_F(SwListTest, PushedQuotesTickMarkAndCountDownEveryRowOfTheSymbol)
{
    s.FiniteHilite = true;
    s.HiliteHiLow = true;
    s.HiliteDuration = 3;
    Rows({"IBM", "IBM", "KO"});
    CQuoteInfo& q = host.quotes["IBM"];
    // Each case gives what the push carries, then what both IBM rows must show. A size of -1 means
    // the push has none. A last mark starts at HiliteDuration, 3, but a high mark at the larger of
    // 3 and 5, so 5.
    struct Case {
        const char* what;
        std::uint16_t flags;
        int lastSize, bidSize;
        bool lastTick, bidTick;
        int lastMark, highMark;
        bool extended = false; // [General] PrePostTrades
        int secondSize = -1;
    } cases[] = {
        {"last trade", CQuoteMsg::kLast, -1, -1, true, false, 3, 0},
        {"last size without the trade flag", 0, 100, -1, true, false, 3, 0},
        {"bid size only", 0, -1, 200, false, true, 0, 0},
        {"an extended-hours trade while they count", 0x40, -1, -1, true, false, 3, 0, true},
        {"an extended-hours trade while they do not", 0x40, -1, -1, false, false, 0, 0, false},
        {"the second size while extended trades count", 0, -1, -1, true, false, 3, 0, true, 300},
        {"the second size while they do not", 0, -1, -1, false, false, 0, 0, false, 300},
        // last: the countdown below starts from its marks
        {"new high", CQuoteMsg::kHigh, -1, -1, false, false, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left behind; otherwise an old tick or mark could satisfy a
        // case whose own push set nothing.
        for (int i = 0; i < 3; ++i) {
            CSwRow* r = list.Row(i);
            r->LastTicks.fill(0);
            r->BidTicks.fill(0);
            r->Marks.fill(0);
        }
        // The tick direction comes from the cache's record, because the message built below sets
        // none. Without these two values the tick checks would have nothing to find.
        q.LastTick = 'U';
        q.BidTick = 'D';
        CQuoteMsg m;
        m.Sym = "IBM";
        m.PriceFlags = c.flags;
        m.LastSize = c.lastSize;
        m.BidSize = c.bidSize;
        m.SetSecondSize(c.secondSize);
        host.extended = c.extended;
        list.OnQuote(m);
        for (int i : {0, 1}) {
            const CSwRow* r = list.Row(i);
            EXPECT_EQ(r->LastTicks[0] != 0, c.lastTick) << "row " << i;
            EXPECT_EQ(r->BidTicks[0] != 0, c.bidTick) << "row " << i;
            EXPECT_EQ(r->Marks[CSwRow::kLast], c.lastMark) << "row " << i;
            EXPECT_EQ(r->Marks[CSwRow::kHigh], c.highMark) << "at least 5 seconds, row " << i;
        }
        EXPECT_EQ(list.Row(2)->LastTicks[0], 0u) << "another symbol's row";
        // Both rows wait for a repaint even in the cases that set no tick or mark. Taking the set
        // afterwards empties it, so the next case sees only the rows of its own push.
        EXPECT_TRUE(list.PendingRepaint().count(0) && list.PendingRepaint().count(1));
        list.TakeRepaint();
    }
    list.CountDownHighlights();
    EXPECT_EQ(list.Row(0)->Marks[CSwRow::kHigh], 4);
    EXPECT_EQ(list.Row(1)->Marks[CSwRow::kHigh], 4);
}

TEST_F(SwListTest, APushFormatsOnlyTheTextsItsFlagsTouch)
{
    Rows({"IBM"});
    CQuoteInfo& q = host.quotes["IBM"];
    // Kept as a copy, since the row's text is formatted anew further down. The record changes
    // before any push, so the bid must leave the row with its old last text although the record
    // already says 11.
    const std::string last = list.Row(0)->GetText(CSwRow::tLast);
    q.LastPrice = 11;
    q.HighPrice = 12;
    CQuoteMsg bid;
    bid.Sym = "IBM";
    bid.PriceFlags = CQuoteMsg::kBid;
    list.OnQuote(bid);
    EXPECT_EQ(list.Row(0)->GetText(CSwRow::tLast), last) << "a bid does not touch the last";
    EXPECT_TRUE(list.Row(0)->GetText(CSwRow::tHigh).empty());
    CQuoteMsg trade;
    trade.Sym = "IBM";
    trade.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kHigh;
    list.OnQuote(trade);
    EXPECT_NE(list.Row(0)->GetText(CSwRow::tLast), last);
    EXPECT_FALSE(list.Row(0)->GetText(CSwRow::tHigh).empty());
}

// The top ten counts a new high or low down only while its finite marks are off.
TEST_F(SwListTest, TheTopTenMarksNewHighsAndLowsOnlyWithoutFiniteMarks)
{
    // TopTenCells makes the difference here: with it off, finite marks give a new high its 5
    // seconds, as the push test above shows.
    s.TopTenCells = true;
    s.HiliteHiLow = true;
    Rows({"IBM"});
    for (bool finite : {true, false}) {
        SCOPED_TRACE(finite ? "finite marks on" : "finite marks off");
        s.FiniteHilite = finite;
        // The marks are cleared in each pass, so both the 0 and the 5 come from that pass's push.
        list.Row(0)->Marks.fill(0);
        CQuoteMsg m;
        m.Sym = "IBM";
        m.PriceFlags = CQuoteMsg::kHigh | CQuoteMsg::kLow;
        list.OnQuote(m);
        EXPECT_EQ(list.Row(0)->Marks[CSwRow::kHigh], finite ? 0 : 5);
        EXPECT_EQ(list.Row(0)->Marks[CSwRow::kLow], finite ? 0 : 5);
    }
}

TEST_F(SwListTest, DurationZeroLeavesTickMarksOffAndAnAlertWithoutDurationStays)
{
    s.FiniteHilite = true;
    s.HiliteHiLow = true;
    s.HiliteAlerts = true;
    s.AlertDuration = 0;
    Rows({"IBM"});
    CQuoteMsg m;
    m.Sym = "IBM";
    m.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kLow;
    list.OnQuote(m);
    // HiliteDuration keeps its default here, so the last trade gets no mark. The low still gets
    // one, because highs and lows never start below 5.
    EXPECT_EQ(list.Row(0)->Marks[CSwRow::kLast], 0);
    EXPECT_EQ(list.Row(0)->Marks[CSwRow::kLow], 5);
    list.OnPriceAlert("IBM");
    EXPECT_TRUE(list.Row(0)->Alert);
    // Ten steps outlast the low's 5, so its mark must stop at 0 and not go negative. The alert was
    // set with AlertDuration 0 and holds a special value that the countdown passes over.
    for (int i = 0; i < 10; ++i)
        list.CountDownHighlights();
    EXPECT_EQ(list.Row(0)->Marks[CSwRow::kAlert], CSwRow::kAlertUntilCleared);
    EXPECT_EQ(list.Row(0)->Marks[CSwRow::kLow], 0);
}

TEST_F(SwListTest, TextRowsTakeNoQuotesAndNoSubscription)
{
    list.LoadLines({"*Banks", "IBM"});
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].first, std::vector<std::string>{"IBM@*"}) << "the caption is not requested";
    EXPECT_EQ(list.RowsOfKey("Banks"), nullptr);
    EXPECT_EQ(list.RowsOfRoot("Banks"), nullptr);
    // Loading lines is not an edit, so the list does not report itself changed.
    EXPECT_FALSE(list.Changed());
}

TEST_F(SwListTest, CompareByColumnWithMissingRecordsAsZero)
{
    CQuoteInfo neg, pos;
    neg.NetChange = -1;
    pos.NetChange = 2;
    CSwRow a, none, b;
    a.Quote = &neg;
    b.Quote = &pos;
    // Column 2 compares NetChange. The row without a record counts as 0, which places it between
    // -1 and 2.
    EXPECT_EQ(CSwList::CompareRows(a, none, 2), -1);
    EXPECT_EQ(CSwList::CompareRows(none, b, 2), -1);
    EXPECT_EQ(CSwList::CompareRows(b, a, 2), 1);
    EXPECT_EQ(CSwList::CompareRows(a, b, 18), 0) << "average volume does not sort";
    a.Symbol = "ibm";
    b.Symbol = "KO";
    // Lower case "i" is 105 and upper case "K" is 75, so "ibm" sorts after "KO" although it comes
    // first in the alphabet.
    EXPECT_EQ(CSwList::CompareRows(a, b, 0), 1) << "code units, no locale: lower case after upper";
    EXPECT_FALSE(CSwList::IsSortable(14));
}

TEST_F(SwListTest, SortDropsBlankRowsAndKeepsTiesInOrder)
{
    Rows({"C", "A", "B"});
    list.InsertBlankRow(1);
    // The records are changed without a push: the sort reads the values in them, not the rows'
    // formatted texts.
    host.quotes["A"].NetChange = 1;
    host.quotes["B"].NetChange = 1;
    host.quotes["C"].NetChange = 0;
    list.SortRows(2, true);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Row(0)->Symbol, "C");
    EXPECT_EQ(list.Row(1)->Symbol, "A");
    EXPECT_EQ(list.Row(2)->Symbol, "B");
    // Descending must compare the other way round, not reverse the ascending result: C A B
    // reversed would be B A C, with the tied A and B swapped.
    list.SortRows(2, false);
    EXPECT_EQ(list.Row(0)->Symbol, "A") << "equal keys keep their order descending too";
    EXPECT_EQ(list.Row(1)->Symbol, "B");
    // A sort must also renew each row's own index and the lookup by key; pushes find their rows
    // through such lookups.
    EXPECT_EQ(list.Row(2)->RowIndex, 2);
    EXPECT_EQ(list.RowsOfKey("B")->front(), list.Row(1));
}

TEST_F(SwListTest, DroppedPairsTakeTheNameForAnEmptySymbolAndStopAtTheLimit)
{
    MaxStocks(3);
    Rows({"IBM"});
    host.requests.clear();
    std::vector<std::string> added;
    // IBM leaves room for two under the limit of 3. The pair with an empty symbol enters as
    // "Spread A", while KO keeps its symbol and its name "Coca" goes unused.
    EXPECT_TRUE(list.DropSymbols({"", "KO"}, {"Spread A", "Coca"}, &added));
    EXPECT_EQ(added, (std::vector<std::string>{"Spread A", "KO"})) << "the name stands in for an empty symbol";
    EXPECT_EQ(host.requests.size(), 2u);
    added.clear();
    EXPECT_FALSE(list.DropSymbols({"GE", "C", "BA"}, {}, &added)) << "one below the limit";
    EXPECT_TRUE(added.empty()) << "three symbols already fill the limit of 3";
    MaxStocks(4);
    // Three symbols are present, so GE takes the fourth place, C meets the limit and BA is not
    // added. The result is false even though one symbol went in.
    EXPECT_FALSE(list.DropSymbols({"GE", "C", "BA"}, {}, &added));
    EXPECT_EQ(added, std::vector<std::string>{"GE"}) << "the first is added, then the drop stops";
    MaxStocks(5);
    // Four symbols under a limit of 5 leave room, so nothing stops the drop and it returns true,
    // although neither pair adds a row. False reports reaching the limit, not a skipped entry.
    EXPECT_TRUE(list.DropSymbols({"", "X~Y"}, {"", ""}));
    EXPECT_EQ(list.Count(), 4) << "an empty pair and an untypable text add nothing";
}

TEST_F(SwListTest, RowMovesStopAtTheEdgesAndDragsLandAtTheTarget)
{
    Rows({"A", "B", "C"});
    EXPECT_FALSE(list.MoveRow(0, -1));
    EXPECT_FALSE(list.MoveRow(2, 1));
    EXPECT_TRUE(list.MoveRow(0, 1));
    EXPECT_EQ(list.Row(0)->Symbol, "B");
    EXPECT_EQ(list.Row(1)->RowIndex, 1);
    // The target is the place in front of which the row lands, so 3 means after the last row: B A
    // C becomes A C B. For the same reason moving row 1 to 2 changes nothing and returns false.
    EXPECT_TRUE(list.MoveRowTo(0, 3)); // past the last row
    EXPECT_EQ(list.Row(2)->Symbol, "B");
    EXPECT_FALSE(list.MoveRowTo(1, 2)) << "onto its own place";
}

TEST_F(SwListTest, HighlightSymbolTogglesMembershipForEveryRowOfTheSymbol)
{
    s.FiniteHilite = true;
    s.HiliteAll = false;
    Rows({"IBM", "IBM"});
    // Plants a running mark in the other row of the symbol. Toggling through row 0 has to clear it
    // there too, and toggling through row 1 then takes the symbol out again.
    list.Row(1)->Marks[CSwRow::kBid] = 4;
    list.ToggleHiliteSymbol(0);
    EXPECT_EQ(s.HiliteSyms.count("IBM"), 1u);
    EXPECT_TRUE(list.Row(1)->MarksOn);
    EXPECT_EQ(list.Row(1)->Marks[CSwRow::kBid], 0);
    list.ToggleHiliteSymbol(1);
    EXPECT_EQ(s.HiliteSyms.count("IBM"), 0u);
    EXPECT_FALSE(list.Row(0)->MarksOn);
}

TEST(SwOrderSidesTest, ColumnAndPositionSides)
{
    using namespace tvl::quotelists;
    // With buyAtAsk off, column 4 buys and column 5 sells; on, the two swap. The selling column
    // gives a sell only for a position above 0, so 100 sells while 0 and -100 go short. Another
    // column gives 0, no side.
    struct Case {
        int column, position;
        bool buyAtAsk;
        int side;
    } cases[] = {
        {4, 0, false, kSideBuy}, {5, 100, false, kSideSell}, {5, 0, false, kSideShort}, {5, -100, false, kSideShort},
        {5, 0, true, kSideBuy},  {4, 100, true, kSideSell},  {3, 100, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwColumnSide(c.column, c.position, c.buyAtAsk), c.side) << c.column << " " << c.position;
    EXPECT_EQ(SwPositionSide(false, 0, true, false), kSideBuy);
    EXPECT_EQ(SwPositionSide(false, 0, false, false), kSideShort);
    // The last argument lets the position choose: 200 sells and -200 buys, whatever the third
    // argument asks for. With it false, the third argument decides even while 200 are held, as the
    // last check shows.
    EXPECT_EQ(SwPositionSide(true, 200, true, true), kSideSell) << "closing a long position sells";
    EXPECT_EQ(SwPositionSide(true, -200, true, true), kSideBuy);
    EXPECT_EQ(SwPositionSide(true, 200, true, false), kSideBuy);
}

} // namespace

TEST_F(SwListTest, SelectionFollowsItsRowsThroughSortsAndClicks)
{
    using tvl::quotelists::CSwSelection;
    Rows({"C", "A", "B", "D"});
    CSwSelection sel(list);
    sel.SelectOnly(0); // C
    EXPECT_EQ(sel.Single(), 0);
    host.quotes["C"].NetChange = 3;
    host.quotes["A"].NetChange = 1;
    host.quotes["B"].NetChange = 2;
    host.quotes["D"].NetChange = 4;
    // The changes 1, 2, 3 and 4 move C from row 0 to row 2 and put A in its old place.
    list.SortRows(2, true); // A B C D
    ASSERT_EQ(sel.Single(), 2) << "the selection stays on C, not on the row now at C's old place";
    EXPECT_EQ(list.Row(sel.Single())->Symbol, "C");

    sel.Click(0, true, false); // Ctrl adds A
    EXPECT_EQ(sel.Rows(), (std::vector<int>{0, 2}));
    EXPECT_EQ(sel.Single(), -1) << "two rows: no single selected row";
    sel.Click(2, true, false); // Ctrl takes C away again
    EXPECT_EQ(sel.Rows(), (std::vector<int>{0}));
    EXPECT_EQ(sel.Mark(), 2) << "a Ctrl click moves the mark even when it deselects";
    // The mark sits on a row that the last click deselected, yet the range still starts there: it
    // runs from the mark, not from a selected row, and here it goes upwards.
    sel.Click(0, false, true); // Shift from the mark (C) up to A
    EXPECT_EQ(sel.Rows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sel.Mark(), 2) << "the range keeps its anchor";
    sel.Click(1, false, false);
    EXPECT_EQ(sel.Rows(), (std::vector<int>{1}));
    // Row -1 is a click below or beside the rows, and without Ctrl or Shift it clears the
    // selection.
    sel.Click(-1, false, false);
    EXPECT_EQ(sel.Count(), 0);
}

TEST_F(SwListTest, RubberBandTakesRowsWhoseEdgeLiesStrictlyInsideAndTheRowUnderThePointer)
{
    using tvl::quotelists::CSwSelection;
    Rows({"A", "B", "C", "D", "E"});
    CSwSelection sel(list);
    // Rows are 20 high, so row 1 has its edges at 20 and 40. A band from 5 to 45 encloses both: 20
    // closes row 0 and opens row 1, 40 closes row 1 and opens row 2. An under of -1 means the
    // pointer is on no row.
    struct Case {
        int from, to, under;
        std::vector<int> rows;
    } cases[] = {
        {5, 45, 2, {0, 1, 2}},  // tops 20 and 40 inside; the pointer's row 2
        {45, 5, 0, {0, 1, 2}},  // upwards the same
        {20, 40, 1, {1}},       // edges on the band's ends do not count: only the pointer's row
        {21, 39, 1, {1}},       // no edge inside
        {0, 100, -1, {0, 1, 2, 3, 4}},
        {90, 95, 4, {4}},
    };
    for (const Case& c : cases) {
        // One selection serves all the cases, so each call must work out the rows afresh: the {1}
        // after {0, 1, 2} holds only if the earlier band's rows are dropped.
        sel.Band(c.from, c.to, 20, c.under);
        EXPECT_EQ(sel.Rows(), c.rows) << c.from << ".." << c.to;
    }
}

TEST(SwDragKind, AltMovesCtrlTakesOutAndTheModeDecidesTheRest)
{
    using tvl::quotelists::SwDrag;
    using tvl::quotelists::SwDragKind;
    // Alt is looked at first and wins even with Ctrl down. Ctrl comes next and overrides mode 1,
    // which would otherwise start a rubber band.
    EXPECT_EQ(SwDragKind(true, true, 1), SwDrag::MoveRow);
    EXPECT_EQ(SwDragKind(false, true, 1), SwDrag::DragOut);
    EXPECT_EQ(SwDragKind(false, false, 0), SwDrag::DragOut);
    EXPECT_EQ(SwDragKind(false, false, 1), SwDrag::RubberBand);
    EXPECT_EQ(SwDragKind(false, false, 2), SwDrag::Nothing);
}

// The change texts keep the window's decimals; with [General] MinPrecision on (the top ten's rule)
// a change finer than them shows its further decimals.
TEST_F(SwListTest, MinPrecisionShowsAChangeFinerThanTheDecimals)
{
    s.PriceDecimals = 2;
    Rows({"IBM"});
    host.quotes["IBM"].NetChange = 0.125;
    for (const auto& [on, text] : {std::pair{false, "0.13"}, std::pair{true, "0.125"}}) {
        list.SetMinPrecision(on);
        // No push follows the new NetChange or the switch, so the texts have to be formatted again
        // here.
        list.RefreshRows();
        const std::string shown = list.Row(0)->GetText(CSwRow::tChange);
        // 0.125 is exact in binary and lies halfway between 0.12 and 0.13, so with two decimals
        // either rounding is accepted. With the switch on, only "0.125" passes.
        EXPECT_TRUE(shown == text || (!on && shown == "0.12")) << on << ": " << shown;
    }
}

// A quote reply's news flag marks the row's news icon; the imbalance lookup that follows clears
// only the indications of an earlier record.
TEST_F(SwListTest, AQuoteReplysNewsFlagMarksTheRow)
{
    Rows({"IBM", "KO"});
    CQuoteRplyMsg reply;
    for (const char* sym : {"IBM", "KO"}) {
        auto* item = new CQuoteItem;
        item->Sym = sym;
        item->Market = '*';
        // The std::string makes this a comparison of the text; two const char pointers would be
        // compared by address.
        item->SetNewsFlag(std::string(sym) == "IBM");
        reply.AddQuoteItem(item);
    }
    // Planted before the reply, so that the 0 expected afterwards shows the lookup cleared it and
    // not that it was never set.
    list.Row(1)->DayInd = 2;
    list.OnQuoteReply(reply);
    EXPECT_TRUE(list.Row(0)->News);
    EXPECT_FALSE(list.Row(1)->News);
    EXPECT_EQ(list.Row(1)->DayInd, 0u) << "an earlier indication does not survive the lookup";
}
