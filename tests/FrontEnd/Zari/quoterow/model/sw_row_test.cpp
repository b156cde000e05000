// The quote-list row: its empty state, copies, the highlight test, tick-colour histories and the
// first-match rules of market alerts and imbalance records.
#include "FrontEnd/Zari/quoterow/model/SwRow.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"

#include <gtest/gtest.h>

namespace {

// A new row and a cleared one must agree: both permission flags on, directions '?' and no marks or
// ticks. Clear therefore has to turn Permitted back on, not merely zero the fields.
TEST(SwRowTest, EmptyRowIsPermittedWithUnknownDirectionsAndNoTicks)
{
    CSwRow r;
    EXPECT_TRUE(r.Permitted);
    EXPECT_TRUE(r.Permitted2);
    EXPECT_FALSE(r.EquityRow || r.TextRow || r.SpreadRow || r.News || r.Alert);
    EXPECT_EQ(r.ChangeDir, '?');
    EXPECT_EQ(r.OpenChangeDir, '?');
    EXPECT_EQ(r.PrevLastTick, '?');
    for (const auto& t : r.Texts)
        EXPECT_TRUE(t.empty());
    for (auto c : r.LastTicks)
        EXPECT_EQ(c, 0u);
    EXPECT_FALSE(r.IsHilited());
    // Clearing a used row gives the same empty state.
    r.Symbol = "IBM";
    r.Permitted = false;
    r.Marks[CSwRow::kHigh] = 4;
    r.PushBidTick('U');
    r.Clear();
    EXPECT_TRUE(r.Permitted && r.Symbol.empty() && r.Marks[CSwRow::kHigh] == 0 && r.BidTicks[0] == 0);
}

// The source fields get values other than their defaults, so one that the copy constructor drops
// shows up as a difference. The quote is shared, not duplicated: both rows point to the same q,
// which has to outlive them.
TEST(SwRowTest, CopyKeepsEveryField)
{
    CQuoteInfo q;
    CSwRow a;
    a.Quote = &q;
    a.Symbol = "IBM";
    a.SymbolKey = "IBM.N";
    a.ChangeDir = 'U';
    a.Marks[CSwRow::kAlert] = CSwRow::kAlertUntilCleared;
    a.PushAskTick('D');
    a.EventKind = 5;
    a.OpenSide = 2;
    a.News = true;
    a.EquityRow = true;
    a.SetText(CSwRow::tLast, "12.50");
    a.RangePos = 42.0;
    a.ExtraText2 = "x";
    CSwRow b(a);
    EXPECT_EQ(b.Quote, &q);
    EXPECT_EQ(b.SymbolKey, "IBM.N");
    EXPECT_EQ(b.ChangeDir, 'U');
    EXPECT_EQ(b.Marks, a.Marks);
    EXPECT_EQ(b.AskTicks, a.AskTicks);
    EXPECT_EQ(b.EventKind, 5u);
    EXPECT_EQ(b.OpenSide, 2u);
    EXPECT_TRUE(b.News && b.EquityRow);
    EXPECT_EQ(b.Texts, a.Texts);
    EXPECT_EQ(b.RangePos, 42.0);
    EXPECT_EQ(b.ExtraText2, "x");
}

TEST(SwRowTest, HiliteByFlagsIndicationsOpenSideOrSubstituteLast)
{
    CSwRow r;
    r.OpenSide = 3;
    EXPECT_TRUE(r.IsHilited());
    // Clearing the highlight also resets the opening side, the only thing that marked this row.
    r.ClearHilite();
    EXPECT_FALSE(r.IsHilited());
    CQuoteInfo q;
    // The substitute price is read through the quote pointer at each test, so changing q changes
    // the answer without touching the row.
    r.Quote = &q;
    q.AltLastPrice = 0.0;
    EXPECT_FALSE(r.IsHilited()) << "a substitute last of 0 marks nothing";
    q.AltLastPrice = 10.5;
    EXPECT_TRUE(r.IsHilited());
}

TEST(SwRowTest, TickHistoryKeepsTheTenNewestColours)
{
    CSwRow r;
    // Colours are packed with red in the lowest byte: 'U' is red 64, green 255, blue 64, and '-'
    // is 128, a dark red.
    EXPECT_EQ(CSwRow::GetTickColor('U'), 64u | 255u << 8 | 64u << 16);
    EXPECT_EQ(CSwRow::GetTickColor('-'), 128u);
    EXPECT_EQ(CSwRow::GetTickColor('x'), 0u);
    // The newest colour sits at index 0. One 'D' followed by nine '+' fills the ten places, which
    // leaves the 'D' at index 9.
    r.PushLastTick('D'); // the oldest of eleven
    for (int i = 0; i < 9; ++i)
        r.PushLastTick('+');
    EXPECT_EQ(r.LastTicks[9], CSwRow::GetTickColor('D'));
    // An unknown tick still takes a place, with the value 0, so the history moves on and the 'D'
    // drops out.
    r.PushLastTick('x');
    EXPECT_EQ(r.LastTicks[0], 0u) << "an unknown tick pushes no colour";
    EXPECT_EQ(r.LastTicks[9], CSwRow::GetTickColor('+')) << "the eleventh push drops the oldest";
}

TEST(SwRowTest, AlertFirstMatchingStepSetsOnlyItsField)
{
    struct Case {
        unsigned flags;
        char side, type;
        unsigned news, buySell, day, openSide, event, opening;
    } cases[] = {
        {0xFF, 'B', 'O', 1, 0, 0, 0, 0, 0},      // news bit wins over every other bit
        {0x23, 'S', 'O', 0, 0, 0, 2, 0, 0},      // opening imbalance: side from the character
        {0x23, 'S', 'C', 0, 3, 0, 0, 0, 0},      // buy/sell from bits 0-1
        {0x8000, 'B', 0, 0, 0, 2, 0, 0, 0},      // B = 0x80: day indication 2
        {0x0C, 'B', 0, 0, 0, 0, 0, 3, 0},        // event kind from bits 2-4
        {0x20, 'B', 0, 0, 0, 0, 0, 0, 1},        // opening indication
        {0x100, 'B', 0, 0, 0, 0, 0, 0, 0},       // nothing
        {0x00, 'X', 'O', 0, 0, 0, 0, 0, 0},      // opening with an unknown side: 0
    };
    // A new row for each case keeps earlier results out, and checking all six fields shows that
    // one step alone took effect. For example, 0x23 has bits 0, 1 and 5 set: with type 'O' it
    // gives opening side 2 from 'S', while with 'C' bits 0-1 give 3 and bit 5 is not reached. 0x0C
    // shifted right by two gives event kind 3.
    for (const Case& c : cases) {
        CSwRow r;
        r.ApplyAlertFields(c.flags, c.side, c.type);
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(r.News, c.news != 0);
        EXPECT_EQ(r.BuySellInd, c.buySell);
        EXPECT_EQ(r.DayInd, c.day);
        EXPECT_EQ(r.OpenSide, c.openSide);
        EXPECT_EQ(r.EventKind, c.event);
        EXPECT_EQ(r.OpeningInd, c.opening);
    }
    // First match holds within one call only. Two calls on the same row add up: 0x1 sets the
    // buy/sell value, then 0x4000 sets day indication 1 and resets nothing.
    CSwRow r;
    r.ApplyAlertFields(0x1, 'B', 0);
    r.ApplyAlertFields(0x4000, 'B', 0);
    EXPECT_EQ(r.BuySellInd, 1u) << "a later step keeps the earlier field";
    EXPECT_EQ(r.DayInd, 1u);
}

TEST(SwRowTest, ImbalanceRecordFirstMatchingStepWithFieldWidths)
{
    CMdxInfo m;
    CSwRow r;
    // The state 2 would be a buy/sell value by itself, but the 'O' sends the record to the opening
    // side, where 'B' gives 1.
    m.FirstState = 2;
    m.SecondChar = 'O';
    m.FirstChar = 'B';
    r.ApplyMdxInfo(m);
    EXPECT_EQ(r.BuySellInd, 0u) << "an opening record does not take the buy/sell value";
    EXPECT_EQ(r.OpenSide, 1u);
    CSwRow r2;
    CMdxInfo e;
    // 0x0D is binary 1101; the lowest three bits, 101, are kept and give 5.
    e.Condition = 0x0D; // higher bits dropped: 5
    r2.ApplyMdxInfo(e);
    EXPECT_EQ(r2.EventKind, 5u);
    CSwRow r3;
    CMdxInfo o;
    // A price in the second place of the pair is enough for the opening indication, even with the
    // first left at its default.
    o.FirstPair[1] = 10.25;
    r3.ApplyMdxInfo(o);
    EXPECT_EQ(r3.OpeningInd, 1u);
}

// Texts that are too long are shortened without an error, and the limit depends on the field: 40
// characters become 30 in the last price, 80 become 50 in the last trade.
TEST(SwRowTest, TextsAreCutToTheirFields)
{
    CSwRow r;
    r.SetText(CSwRow::tLast, std::string(40, '9'));
    r.SetText(CSwRow::tLastTrade, std::string(80, '9'));
    EXPECT_EQ(r.GetText(CSwRow::tLast).size(), 30u);
    EXPECT_EQ(r.GetText(CSwRow::tLastTrade).size(), 50u);
}

} // namespace
