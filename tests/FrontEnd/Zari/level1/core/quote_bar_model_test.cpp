// The quote bar's model: what a repaint changed (texts, colours, icons, ticks, frames) and the
// columns' order, widths and hidden marks as the bar's header keeps them.
#include "FrontEnd/Zari/level1/core/L1QuoteBarModel.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"

#include <gtest/gtest.h>

namespace {

// CL1QuoteBarModel keeps what the bar last showed, and its column layout, without a widget. Set
// compares a row with the stored cells, stores the new state and returns only the differences, so
// its result depends on the calls before it. The layout half keeps a visual order and a width for
// each column, takes both from the window settings and writes them back. Positions and hit tests
// are computed from that order and the visible widths.
TEST(QuoteBarModel, ARepaintTellsWhatChangedSinceTheLast)
{
    CQuoteInfo q;
    q.LastPrice = 10.50, q.BidPrice = 10.49, q.AskPrice = 10.51;
    CSwRow row;
    row.Symbol = row.SymbolKey = "IBM";
    row.Quote = &q;
    CL1QuoteFormat fmt;
    CL1HiliteSettings hilite;
    CL1QuoteBarModel m;
    CL1QuoteBarChanges first = m.Set(row, fmt, hilite);
    EXPECT_EQ(first.Texts.count(), std::size_t(kL1QuoteColumns)) << "the first repaint sets every text";
    EXPECT_EQ(first.Colours.count(), std::size_t(kL1ListColumns));
    EXPECT_EQ(m.Cells[3].Text, L1QuoteCellText(row, 3, fmt));
    EXPECT_TRUE(m.HasSymbol);
    EXPECT_EQ(m.DragSymbol, "IBM");

    CL1QuoteBarChanges same = m.Set(row, fmt, hilite);
    EXPECT_TRUE(same.Texts.none() && same.Colours.none() && !same.Icons && !same.Ticks && !same.Frames);

    // The row points at this quote, so changing it here is enough for the next Set to see it. Only
    // column 3 shows the bid, so column 4 must stay unmarked.
    q.BidPrice = 10.48;
    row.PushLastTick('U');
    row.News = true;
    CL1QuoteBarChanges next = m.Set(row, fmt, hilite);
    EXPECT_TRUE(next.Texts[3]);
    EXPECT_FALSE(next.Texts[4]) << "the ask stayed";
    EXPECT_TRUE(next.Ticks);
    EXPECT_TRUE(next.Icons);
    EXPECT_EQ(m.Icons, std::vector<L1Icon>{L1Icon::News});
}

TEST(QuoteBarModel, ColumnsMoveHideAndSizeAsAHeaderKeepsThem)
{
    CL1QuoteBarModel m(100);
    m.MinWidth = 20;
    // The columns between shift by one place: 0,1,2,3,4 becomes 3,0,1,2,4. The move from 0 to 5
    // below then gives 0,1,2,4,5,3, which puts column 4 at visual place 3.
    m.MoveSection(3, 0);  // the bid first
    EXPECT_EQ(m.Order[0], 3);
    EXPECT_EQ(m.Order[1], 0);
    EXPECT_EQ(m.Order[3], 2);
    EXPECT_EQ(m.Order[4], 4);
    m.MoveSection(0, 5);  // and back past its place
    EXPECT_EQ(m.Order[5], 3);
    EXPECT_EQ(m.Order[0], 0);
    EXPECT_EQ(m.VisualIndex(4), 3);

    CL1WindowSettings s;
    // Reverses the columns, and the remainder keeps each stored value a valid quote column for the
    // whole length of the list.
    for (int c = 0; c < kL1ListColumns; ++c)
        s.Columns[static_cast<std::size_t>(c)] = kL1QuoteColumns - 1 - (c % kL1QuoteColumns);
    // A stored width of 0 means hidden, so only columns 0, 1 and 2 stay visible.
    for (int c = 0; c < kL1QuoteColumns; ++c)
        s.ColWidths[static_cast<std::size_t>(c)] = c < 3 ? 50 : 0;
    s.ColWidths[1] = 10;  // narrower than the header lets a section be
    m.SetupColumns(s);
    EXPECT_EQ(m.Order[0], kL1QuoteColumns - 1);
    EXPECT_EQ(m.Order[kL1QuoteColumns - 1], 0);
    EXPECT_EQ(m.Width(1), 20);
    EXPECT_EQ(m.Width(5), 0) << "hidden";
    EXPECT_EQ(m.Widths[5], 100) << "a hidden column keeps its width for when it is shown";
    // Column 1 was stored as 10 and raised to MinWidth 20; the last 70 is the filler. Hidden
    // columns add nothing, so the total is 190.
    EXPECT_EQ(m.Length(), 50 + 20 + 50 + 70);
    // Reversed: 2, 1, 0 lie at the end before the filler.
    EXPECT_EQ(m.Position(2), 0);
    EXPECT_EQ(m.Position(1), 50);
    EXPECT_EQ(m.Position(0), 70);
    EXPECT_EQ(m.Order[static_cast<std::size_t>(m.VisualIndexAt(0))], 2);
    // A column owns its left edge but not its right one: column 1 covers 50 to 69, and 70 already
    // belongs to column 0.
    EXPECT_EQ(m.Order[static_cast<std::size_t>(m.VisualIndexAt(69))], 1);
    EXPECT_EQ(m.Order[static_cast<std::size_t>(m.VisualIndexAt(70))], 0);
    EXPECT_EQ(m.VisualIndexAt(m.Length()), -1) << "past the last column";
    EXPECT_EQ(m.VisualIndexAt(-1), -1);

    CL1WindowSettings back;
    m.SaveColumnState(back);
    EXPECT_EQ(back.ColWidths[0], 50);
    // The raised width is saved, not the 10 that was loaded. A hidden column is saved as 0
    // although the model still remembers 100 for it.
    EXPECT_EQ(back.ColWidths[1], 20);
    EXPECT_EQ(back.ColWidths[5], 0);
    EXPECT_EQ(back.Columns, m.Order);
}

} // namespace
