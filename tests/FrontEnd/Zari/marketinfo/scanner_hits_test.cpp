// The scanner's hit list: the order of a hit's lines, the 150 slots and the pool, hidden lines
// kept until pushed out, entitlement, the bound on what is kept, symbol lists and copy text.
#include "FrontEnd/Zari/marketinfo/core/ScannerHits.h"

#include <gtest/gtest.h>

namespace {

using tvl::marketinfo::CScannerHits;
using tvl::marketinfo::ScannerHit;

// The four prices all differ, so a line's value shows which price it was taken from.
ScannerHit ScanHitOf(const std::string& sym, std::uint8_t flags, int lastSize = 0)
{
    ScannerHit h;
    h.Sym = sym;
    h.Flags = flags;
    h.High = 10.5, h.Low = 9.5, h.High52 = 11.25, h.Low52 = 8.75;
    h.LastSize = lastSize;
    h.Time = "093000";
    return h;
}

// Reads the slots from the top and skips unbound ones, so the result is in display order and an
// empty result means that no line is shown.
std::vector<std::string> ScanConditions(const CScannerHits& hits)
{
    std::vector<std::string> out;
    for (const auto* r : hits.Slots())
        if (r)
            out.push_back(r->ConditionText + "=" + r->ValueText);
    return out;
}

} // namespace

TEST(ScannerHits, OneHitGivesItsConditionsFromTheTopInTheSameOrderLiveAndInASnapshot)
{
    CScannerHits live;
    live.Show.LastSz = true;
    live.OnLive(ScanHitOf("IBM", 0x0F, 500), true);
    live.AssignRows();
    // Flags 0x0F set all four price conditions, and the last size adds a fifth line: one hit takes
    // five slots.
    const std::vector<std::string> expect = {"Last Size=500", "Low=9.50", "52 Wk Low=8.75", "High=10.50",
                                             "52 Wk High=11.25"};
    EXPECT_EQ(ScanConditions(live), expect);

    CScannerHits snap;
    snap.Show.LastSz = true;
    snap.OnSnapshot(ScanHitOf("IBM", 0x0F, 500), true);
    snap.AssignRows();
    EXPECT_EQ(ScanConditions(snap), expect);

    // A snapshot item without entitlement is listed with zero values; a live one is dropped.
    CScannerHits drop;
    drop.Show.LastSz = true;
    ScannerHit closed = ScanHitOf("X", 0x01, 100);
    // The second argument says whether the hit's id is entitled. With id 5 and false the live hit
    // is refused, while id 127 below passes despite the same false.
    closed.Entitlement = 5;
    EXPECT_FALSE(drop.OnLive(closed, false));
    drop.AssignRows();
    EXPECT_TRUE(ScanConditions(drop).empty());
    drop.OnSnapshot(closed, false);
    drop.AssignRows();
    EXPECT_EQ(ScanConditions(drop), (std::vector<std::string>{"Last Size=0", "High=0.00"}));
    closed.Entitlement = 127;
    EXPECT_TRUE(drop.OnLive(closed, false)) << "127 is always entitled";
}

TEST(ScannerHits, HiddenLinesStayUntilPushedOutAndTheOverflowGoesToThePool)
{
    CScannerHits hits;
    hits.OnLive(ScanHitOf("OLD", 0x04), true); // 52 Wk High
    hits.Show.High52 = false;
    // Exactly enough hits to fill the slots: S149 ends on top and S0 in the last slot, with OLD
    // hidden behind them.
    for (int i = 0; i < 150; ++i)
        hits.OnLive(ScanHitOf("S" + std::to_string(i), 0x01), true);
    hits.AssignRows();
    EXPECT_EQ(hits.Slots().back()->Item.Sym, "S0");
    EXPECT_EQ(hits.Kept(), 151u) << "the hidden line is behind the 150 shown ones and kept";
    hits.Show.High52 = true;
    // Changing Show moves nothing by itself; AssignRows applies it. OLD now counts as a shown line
    // behind 150 newer ones, finds no slot and is dropped.
    hits.AssignRows();
    EXPECT_EQ(hits.Kept(), 150u) << "shown again it is the 151st and goes";
    EXPECT_EQ(hits.Slots().back()->Item.Sym, "S0");

    hits.OnLive(ScanHitOf("NEW", 0x01), true);
    hits.AssignRows();
    EXPECT_EQ(hits.Slots().front()->Item.Sym, "NEW");
    EXPECT_EQ(hits.Slots().back()->Item.Sym, "S1");
    EXPECT_GE(hits.Pooled(), 1u);
    // A record from the pool is reused for the next hit.
    const std::size_t pooled = hits.Pooled();
    hits.OnLive(ScanHitOf("AGAIN", 0x01), true);
    // Checked before AssignRows on purpose: giving AGAIN a slot would push another line out into
    // the pool and hide the reuse.
    EXPECT_EQ(hits.Pooled(), pooled - 1);
}

TEST(ScannerHits, WithEveryConditionOffTheListIsBounded)
{
    CScannerHits hits;
    // With nothing shown no slot ever fills, so lines are not pushed out by newer shown ones and
    // only kMaxKept limits the list. Each hit carries two conditions, up to 10000 lines over the
    // loop, and dropped records must not pile up in the pool either.
    hits.Show = {false, false, false, false, false, false};
    for (int i = 0; i < 5000; ++i) {
        hits.OnLive(ScanHitOf("S", 0x03), true);
        hits.AssignRows();
    }
    EXPECT_LE(hits.Kept(), CScannerHits::kMaxKept);
    EXPECT_LE(hits.Pooled(), CScannerHits::kMaxKept);
}

TEST(ScannerHits, SymbolListFilterAndTheStoredListText)
{
    struct Case {
        const char* text;
        std::vector<std::string> symbols;
    };
    // A comma ends a symbol rather than separating two, so MSFT without one is lost. An empty
    // entry ends the list, so ",IBM," gives nothing. SymbolListText writes the closing comma that
    // this needs.
    const Case cases[] = {{"IBM,MSFT,", {"IBM", "MSFT"}}, {"IBM,MSFT", {"IBM"}}, {",IBM,", {}}, {"", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(CScannerHits::ParseSymbolList(c.text), c.symbols) << c.text;

    CScannerHits hits;
    hits.OnLive(ScanHitOf("IBM", 0x01), true);
    hits.OnLive(ScanHitOf("MSFT", 0x01), true);
    hits.Show.MultiSym = true;
    hits.AssignRows();
    EXPECT_TRUE(ScanConditions(hits).empty()) << "an empty set shows nothing";
    // IBM comes back without a new hit: the filter only hid the lines, and AssignRows finds them
    // still kept.
    hits.Symbols = {"IBM"};
    hits.AssignRows();
    ASSERT_NE(hits.Slots()[0], nullptr);
    EXPECT_EQ(hits.Slots()[0]->Item.Sym, "IBM");
    EXPECT_EQ(hits.Slots()[1], nullptr);
    EXPECT_EQ(CScannerHits::SymbolListText({"A", "B"}), "A,B,");
}

TEST(ScannerHits, CopyTextTakesTheShownColumnsInGridOrder)
{
    CScannerHits hits;
    // Turns "093000" into "09:30:00". The text needs at least four characters, as substr throws
    // when its start lies past the end.
    hits.FormatTime = [](const std::string& t) { return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2); };
    hits.OnLive(ScanHitOf("IBM", 0x01), true);
    hits.OnLive(ScanHitOf("AA", 0x02), true);
    hits.AssignRows();
    // AA came last and so stands first. Tabs part the cells and \r\n parts the lines, with none
    // after the last.
    EXPECT_EQ(hits.CopyText({0, 1, 2, 3}), "09:30:00\tAA\t9.50\tLow\r\n09:30:00\tIBM\t10.50\tHigh");
    EXPECT_EQ(hits.CopyText({1}), "AA\r\nIBM");
}
