// The quote bar's colour rules: row marks before the column rules (and which columns ignore them),
// the cell rule of highlight type 3 and the row rule of type 2 by the Hilite style, the frames of
// style 1, the icons of column 12 and the count-down of the highlight counters.
#include "FrontEnd/Zari/quoterow/model/L1QuoteHilite.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwCells.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

constexpr L1Rgb kText{230, 230, 230}, kBack{24, 24, 24}, kWhite{255, 255, 255};

struct QuoteHilite : ::testing::Test {
    CQuoteInfo q;
    CSwRow row;
    CL1HiliteSettings s;
    void SetUp() override
    {
        q.Sym = "IBM";
        q.OpenPrice = 120;
        q.LastTick = 'U';
        q.BidTick = 'D';
        q.AskTick = 'U';
        row.Symbol = "IBM";
        row.Quote = &q;
        row.ChangeDir = 'D';
        row.OpenChangeDir = 'U';
        row.PrevLastTick = 'D';
    }
    CL1CellColours At(int column) const { return L1QuoteCellColours(row, column, s); }
};

TEST_F(QuoteHilite, CellRuleOfTypeThreeByColumnAndStyle)
{
    // Defaults: type 3, style 3 (text colours), bid and ask highlighted, last not.
    EXPECT_EQ(At(3), (CL1CellColours{{255, 72, 72}, kBack})) << "a down bid tick";
    EXPECT_EQ(At(4), (CL1CellColours{{64, 255, 64}, kBack}));
    EXPECT_EQ(At(1), CL1CellColours{}) << "HiliteLast off";
    EXPECT_EQ(At(2), (CL1CellColours{{255, 72, 72}, kBack})) << "change by the net-change mark";
    EXPECT_EQ(At(20), (CL1CellColours{{64, 255, 64}, kBack})) << "change since open by its mark";
    EXPECT_EQ(At(0), CL1CellColours{}) << "HiliteSymbol off";
    s.HiliteSymbol = true;
    EXPECT_EQ(At(0).Text, (L1Rgb{255, 72, 72}));

    s.HiliteLast = true;
    s.Hilite = 1;
    EXPECT_EQ(At(1), (CL1CellColours{kWhite, {0, 64, 0}})) << "style 1: white on dark green";
    EXPECT_EQ(At(18), (CL1CellColours{kWhite, {64, 0, 0}})) << "the row's own last tick";
    s.Hilite = 2;
    EXPECT_EQ(At(17), (CL1CellColours{{0, 0, 0}, {0, 255, 0}}));
    EXPECT_EQ(At(3), (CL1CellColours{kWhite, {255, 0, 0}}));

    // With FiniteHilite a highlight lasts only while its counter runs; before the open the last
    // price shows in the pre-open colour.
    s.FiniteHilite = true;
    EXPECT_EQ(At(3), CL1CellColours{});
    row.Marks[CSwRow::kBid] = 2;
    EXPECT_EQ(At(3), (CL1CellColours{kWhite, {255, 0, 0}}));
    q.OpenPrice = 0;
    EXPECT_EQ(At(1).Text, (L1Rgb{230, 230, 25}));
}

TEST_F(QuoteHilite, RowMarksComeFirstExceptInTheDrawnColumns)
{
    s.HiliteSell = true;
    row.BuySellInd = 2;
    const CL1CellColours sell{kWhite, {255, 0, 0}};
    EXPECT_EQ(At(3), sell) << "the mark ends the cell's colouring";
    EXPECT_EQ(At(12), sell) << "the icon column takes the mark's colours";
    EXPECT_EQ(At(14), CL1CellColours{}) << "the tick strips ignore the marks";
    EXPECT_EQ(At(26), CL1CellColours{});
    s.HiliteAlerts = true;
    row.Marks[CSwRow::kAlert] = 5;
    EXPECT_EQ(At(3), (CL1CellColours{kWhite, {255, 104, 32}})) << "an alert before the imbalance";
    row.BuySellInd = 7; // a sell imbalance the trader has acknowledged
    row.Marks[CSwRow::kAlert] = 0;
    EXPECT_EQ(At(3), (CL1CellColours{{255, 72, 72}, kBack}));
    CSwRow empty;
    EXPECT_EQ(L1QuoteCellColours(empty, 3, s), CL1CellColours{}) << "no quote: plain";
}

TEST_F(QuoteHilite, RowRuleOfTypeTwoAndItsFrames)
{
    s.HiliteType = 2;
    s.Hilite = 2;
    EXPECT_EQ(At(5), (CL1CellColours{kWhite, {255, 0, 0}})) << "BasedOn 3: the net-change mark, on the whole row";
    EXPECT_EQ(At(26), CL1CellColours{}) << "not the filler";
    s.BasedOn = 22;
    EXPECT_EQ(At(5), (CL1CellColours{{0, 0, 0}, {0, 255, 0}}));
    s.HiliteHiLow = true;
    row.Marks[CSwRow::kLow] = 3;
    EXPECT_EQ(At(5), (CL1CellColours{kText, {0, 128, 255}})) << "a new low in the background";
    EXPECT_TRUE(L1QuoteFrames(row, s).empty()) << "frames only in style 1";
    s.Hilite = 1;
    EXPECT_EQ(L1QuoteFrames(row, s), (std::vector<CL1CellFrame>{{-1, {0, 128, 255}}}));

    s.HiliteType = 3;
    s.HiliteHiLow = true;
    s.HiliteLast = true;
    EXPECT_EQ(L1QuoteFrames(row, s), (std::vector<CL1CellFrame>{{1, {0, 255, 0}}, {17, {0, 255, 0}}, {18, {255, 0, 0}},
                                                                {3, {255, 0, 0}}, {4, {0, 255, 0}}, {7, {255, 0, 0}}}));
}

TEST_F(QuoteHilite, IconsInOrderAndTheCountDown)
{
    EXPECT_TRUE(L1RowIcons(row).empty());
    row.News = true;
    row.BuySellInd = 7;
    row.EventKind = 5;
    row.OpeningInd = 3;
    EXPECT_EQ(L1RowIcons(row), (std::vector<L1Icon>{L1Icon::News, L1Icon::Imbalance7, L1Icon::Third1, L1Icon::Opening3}));

    row.Marks[CSwRow::kBid] = 2;
    EXPECT_FALSE(L1HiliteTick(row, s)) << "type 3 without FiniteHilite or HiliteHiLow: no count-down";
    EXPECT_EQ(row.Marks[CSwRow::kBid], 2);
    s.FiniteHilite = true;
    EXPECT_FALSE(L1HiliteTick(row, s));
    EXPECT_TRUE(L1HiliteTick(row, s)) << "the counter reached 0: redraw";
    EXPECT_EQ(row.Marks[CSwRow::kBid], 0);
}

// A click on the icons: the news slot first, then the alert slot, any other slot acknowledges the
// indications (a sell imbalance 2 becomes 7 and loses its sell colours).
TEST_F(QuoteHilite, IconSlotClicks)
{
    row.News = true;
    row.Alert = true;
    row.BuySellInd = 2;
    row.OpeningInd = 1;
    EXPECT_EQ(L1ClickIconSlot(row, 1), L1IconClick::Alerts);
    EXPECT_FALSE(row.Alert);
    EXPECT_TRUE(row.News);
    EXPECT_EQ(L1ClickIconSlot(row, 0), L1IconClick::News);
    EXPECT_FALSE(row.News);
    s.HiliteSell = true;
    EXPECT_EQ(At(5).Back, (L1Rgb{255, 0, 0}));
    EXPECT_EQ(L1ClickIconSlot(row, 0), L1IconClick::Imbalance) << "with the flags gone slot 0 is an indication";
    EXPECT_EQ(row.BuySellInd, 7);
    EXPECT_EQ(row.OpeningInd, 3);
    EXPECT_EQ(L1RowIcons(row), (std::vector<L1Icon>{L1Icon::Imbalance7, L1Icon::Opening3}));
    EXPECT_EQ(At(5).Back, kBack) << "no longer a sell imbalance";
    CSwRow plain;
    EXPECT_EQ(L1ClickIconSlot(plain, 0), L1IconClick::None);
}

// The bar reads the stock watch template as the stock watch writes it, and marks a row the way the
// stock watch does (an active alert before a buy indication).
TEST(QuoteHiliteTemplate, ReadsTheStockWatchTemplateAndSharesItsRowRule)
{
    tvltest::TempWorkDir dir;
    tvl::quotelists::CSwSettings sw;
    sw.HiliteType = 2;
    sw.HiliteBuy = sw.HiliteAlerts = true;
    sw.Save(tvl::quotelists::kSwDefIni, "StockWatch-0");
    const CL1HiliteSettings s = ReadL1HiliteSettings(tvl::quotelists::kSwDefIni);
    EXPECT_EQ(s.HiliteType, 2);
    EXPECT_TRUE(s.HiliteBuy && s.HiliteAlerts);
    CQuoteInfo q;
    q.Sym = "IBM";
    q.LastPrice = 10;
    CSwRow row;
    row.Quote = &q;
    row.BuySellInd = 1;
    row.Marks[CSwRow::kAlert] = 3;
    tvl::quotelists::SwColours c;
    ASSERT_TRUE(tvl::quotelists::SwRowRuleColours(row, sw, c));
    const CL1CellColours bar = L1QuoteCellColours(row, 0, s);
    EXPECT_EQ(bar.Back, (L1Rgb{255, 104, 32}));
    EXPECT_EQ(c.Back, tvl::quotelists::SwRgb(255, 104, 32));
}

} // namespace
