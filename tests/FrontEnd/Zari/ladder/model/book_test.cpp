// The ladder's book rows: insertion by position and by price with the time tie-break, changes,
// depth levels, aggregation, level totals and the level colours of the side lists.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeBook.h"

using namespace tvl::ladder;

namespace {
// bookKind keeps its default, which has to be 4 for these entries to be accepted.
DomeBookEntry Entry(char action, char side, int position, PriceInt price, int size, const std::string& maker,
                    const std::string& time = "10:00:00") {
    DomeBookEntry e;
    e.action = action;
    e.side = side;
    e.position = position;
    e.price = price;
    e.size = size;
    e.maker = maker;
    e.time = time;
    return e;
}
std::vector<std::string> Makers(const CDomeBook& b, bool bid) {
    std::vector<std::string> out;
    for (const CBidAskRow* r : b.Side(bid))
        out.push_back(r->m_strMaker);
    return out;
}
} // namespace

TEST(DomeBook, PositionsInsertPadOrAppendAndChangesActAsAddsWithoutARow) {
    CDomeBook b;
    for (int i = 0; i < 3; ++i)
        b.OnBookUpdate(Entry('A', 'S', i, 100 + i, 1, "M" + std::to_string(i)));
    // The side has rows 0 to 2, so position 7 first adds four filler rows, 3 to 6, and FAR lands
    // at index 7.
    b.OnBookUpdate(Entry('A', 'S', 7, 110, 1, "FAR"));
    ASSERT_EQ(b.Side(false).size(), 8u);  // padded to 7 rows, then appended
    EXPECT_EQ(b.Side(false)[7]->m_strMaker, "FAR");
    // The position decides, not the price: 99 goes in below the row at 100, and the later rows
    // move down by one.
    b.OnBookUpdate(Entry('A', 'S', 1, 99, 1, "MID"));
    EXPECT_EQ(b.Side(false)[1]->m_strMaker, "MID");
    b.OnBookUpdate(Entry('C', 'S', 1, -1, 9, "MID2"));  // negative price keeps the row's own
    EXPECT_EQ(b.Side(false)[1]->m_nPrice, 99);
    EXPECT_EQ(b.Side(false)[1]->m_nSize, 9);
    b.OnBookUpdate(Entry('C', 'S', 20, 120, 1, "NEW"));  // no row there: an add
    EXPECT_EQ(b.Side(false).back()->m_strMaker, "NEW");
    // Deleting row 0 moves the rest up, so MID2 comes from index 1 to 0.
    b.OnBookUpdate(Entry('D', 'S', 0, 0, 0, ""));
    EXPECT_EQ(b.Side(false)[0]->m_strMaker, "MID2");
    EXPECT_FALSE(b.OnBookUpdate(Entry('A', 'S', -1, 1, 1, "NEG")));  // negative position ignored
    DomeBookEntry other = Entry('A', 'S', 0, 1, 1, "K0");
    other.bookKind = 0;
    EXPECT_FALSE(b.OnBookUpdate(other));  // only kind 4
}

TEST(DomeBook, AFarPositionIsAppendedNotPaddedTo) {
    CDomeBook b;
    // Padding up to this position would take two billion rows, so the gap is not filled and the
    // row becomes the first.
    b.OnBookUpdate(Entry('A', 'B', 2000000000, 100, 1, "FAR"));
    EXPECT_EQ(b.Side(true).size(), 1u);
}

TEST(DomeBook, EqualPricesOrderByTimeText) {
    CDomeBook b;
    // Reply rows carry no position (-1) and are placed by price, asks rising and bids falling.
    // Only equal prices look at the time, so LOW at 99 leads although its time is the latest. The
    // times compare as text, which works because they have equal width.
    b.AddReplyRow(Entry('A', 'S', -1, 100, 1, "A", "10:00:01"));
    b.AddReplyRow(Entry('A', 'S', -1, 100, 1, "C", "10:00:03"));
    b.AddReplyRow(Entry('A', 'S', -1, 99, 1, "LOW", "10:00:09"));
    b.AddReplyRow(Entry('A', 'S', -1, 100, 1, "B", "10:00:02"));
    EXPECT_EQ(Makers(b, false), (std::vector<std::string>{"LOW", "A", "B", "C"}));
    b.AddReplyRow(Entry('A', 'B', -1, 99, 1, "b1"));
    b.AddReplyRow(Entry('A', 'B', -1, 100, 1, "b2"));
    EXPECT_EQ(Makers(b, true), (std::vector<std::string>{"b2", "b1"}));
    b.AddReplyRow(Entry('A', 'B', -1, -1, -1, "none"));  // neither price nor size: dropped
    EXPECT_EQ(b.Side(true).size(), 2u);
}

TEST(DomeBook, DepthLevelsMoveRowsAndFeedLevelTotals) {
    CDomeBook b;
    // Levels count from 0, but a row's maker is the level plus one, so level 0 is "1". LevelTotal
    // adds the sizes from the top down to the given index: 5 + 7 + 3 = 15 for index 2, and 5 + 7 =
    // 12 for index 1.
    b.OnDepthLevel(true, 0, true, 100, 5, "t");
    b.OnDepthLevel(true, 1, true, 99, 7, "t");
    b.OnDepthLevel(true, 2, true, 98, 3, "t");
    EXPECT_EQ(b.LevelTotal(2, true), 15);
    EXPECT_EQ(b.LevelTotal(1, true), 12);
    // The row keeps its key "1" and is sorted in again: 99, 98, 97 gives "2", "3", "1".
    b.OnDepthLevel(true, 0, true, 97, 1, "t");  // level 1's row moves to its new price
    EXPECT_EQ(Makers(b, true), (std::vector<std::string>{"2", "3", "1"}));
    // A false third argument removes the level. Rows "3" and "1" remain, and index 2, now past the
    // end, totals what is there: 3 + 1 = 4. An empty side totals 0.
    b.OnDepthLevel(true, 1, false, 0, 0, "t");
    EXPECT_EQ(b.FindKey(true, "2"), nullptr);
    EXPECT_EQ(b.LevelTotal(2, true), 4);
    EXPECT_EQ(b.LevelTotal(0, false), 0);
}

TEST(DomeBook, AggregationSumsOnePricePerRow) {
    CDomeBook b;
    b.AddReplyRow(Entry('A', 'S', -1, 100, 5, "X", "1"));
    b.AddReplyRow(Entry('A', 'S', -1, 100, 7, "Y", "2"));
    b.AddReplyRow(Entry('A', 'S', -1, 101, 2, "Z", "3"));
    b.AddReplyRow(Entry('A', 'S', -1, 0, 4, "ZERO", "4"));  // skipped
    const auto& agg = b.Aggregate(false);
    ASSERT_EQ(agg.size(), 2u);
    // X and Y share the price 100, so their sizes add up to 5 + 7 = 12. The row shows a fixed
    // maker and the later of the two times.
    EXPECT_EQ(agg[0]->m_nSize, 12);
    EXPECT_EQ(agg[0]->m_strMaker, "BVMF");
    EXPECT_EQ(agg[0]->m_strTime, "2");
    EXPECT_EQ(agg[1]->m_nSize, 2);
    // The higher index goes first, so the lower one still names the same row. The rows left make
    // up a single price.
    b.OnBookUpdate(Entry('D', 'S', 3, 0, 0, ""));
    b.OnBookUpdate(Entry('D', 'S', 2, 0, 0, ""));
    EXPECT_EQ(b.Aggregate(false).size(), 1u);  // the surplus row goes
}

TEST(DomeBook, LevelColoursRunRoundOnceThenStayOnTheLast) {
    CDomeBook b;
    for (std::size_t i = 0; i < 6; ++i) {
        b.levelBack[i] = static_cast<std::uint32_t>(i + 1);
        b.levelText[i] = static_cast<std::uint32_t>(i + 11);
    }
    // Fifteen prices meet six colours: 1 to 6, then 1 to 6 again, and the last three prices stay
    // on 6. SAME shares the first price and its colour, so 1 appears twice at the start and 16
    // rows are filled.
    for (int p = 0; p < 15; ++p)
        b.AddReplyRow(Entry('A', 'S', -1, 100 + p, 1, "M" + std::to_string(p)));
    b.AddReplyRow(Entry('A', 'S', -1, 100, 2, "SAME", "10:00:05"));  // same price: same colour
    // Longer than the book on purpose: lines past the last row keep a null m_pRow, hence the check
    // before reading a colour.
    std::vector<CL2Row> lines(20);
    b.Fill(false, lines, false);
    std::vector<std::uint32_t> backs;
    for (const CL2Row& l : lines)
        if (l.m_pRow != nullptr)
            backs.push_back(l.m_pRow->m_crBack);
    const std::vector<std::uint32_t> want{1, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 6, 6, 6};
    EXPECT_EQ(backs, want);
    // M0 has size 1 and SAME size 2, so the second line stands at 3.
    EXPECT_EQ(lines[1].m_pRow->m_nAux2, 3);  // running total
    EXPECT_EQ(lines[19].m_pRow, nullptr);
}

TEST(DomeBookGrids, FullBrazilResetsAndGrowsTheSideGrids) {
    struct Case { bool ladder, brazil, full; std::size_t bid, ask; bool reset; };
    // Outside the ladder, a full Brazil reply resets even grids of 50 lines, and so do sides of
    // unequal length, 52 against 50. Equal sides of 51 are left alone, so the length itself is no
    // reason. The ladder row is not reset although both other flags are set.
    const Case cases[] = {
        {false, true, true, 50, 50, true},   {false, true, false, 50, 50, false}, {false, false, true, 50, 50, false},
        {false, false, false, 52, 50, true}, {false, false, false, 51, 51, false}, {true, true, true, 80, 80, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BookReplyResetsGrids(c.ladder, c.brazil, c.full, c.bid, c.ask), c.reset)
            << c.ladder << c.brazil << c.full << " " << c.bid << "/" << c.ask;
    // The row count matters only with both flags set, and then 50 is the floor: 73 stays 73 and 12
    // becomes 50. With either flag off the result is 50 even for 73 rows.
    EXPECT_EQ(SideGridLines(true, true, 73), 73u);
    EXPECT_EQ(SideGridLines(true, true, 12), 50u);
    EXPECT_EQ(SideGridLines(true, false, 73), 50u);
    EXPECT_EQ(SideGridLines(false, true, 73), 50u);
}
