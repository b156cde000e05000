// The quote lists' cells as the stock watch and the top ten show them: colours that hold whatever is
// marked, the rule of a row not yet traded, the top ten's icon set, and the time and date texts.
#include "FrontEnd/Zari/quoterow/model/SwCells.h"

#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "gui/format/DateFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tvl::quotelists;

struct SwCellsTest : ::testing::Test {
    CQuoteInfo q;
    CPositionItemEx pos;
    CSwRow r;
    CSwSettings s;
    SwCellsTest()
    {
        q.Sym = "IBM";
        q.LastPrice = 101;
        q.OpenPrice = 100;
        r.Symbol = r.SymbolKey = "IBM";
        r.Quote = &q;
    }
    std::uint32_t Text(int column) const { return SwCellColours(r, column, s.FirstColor, s).Text; }
};

// The change columns and the signed values are coloured when no tick marks are shown (hilite type 1)
// as when single cells are marked; the top ten has only the change columns among them.
TEST_F(SwCellsTest, ChangeAndSignedColumnsTakeTheirColoursWithoutTickMarks)
{
    r.ChangeDir = 'U';
    r.OpenChangeDir = 'D';
    r.Position = &pos;
    pos.AvgCost = 12.5;
    pos.DeltaDollars = -5;
    pos.PositionValue = 0;
    pos.DeltaExposure = 3;
    struct Case {
        int column;
        std::uint32_t CSwSettings::*colour; // null: the text colour
    };
    const std::vector<Case> cases = {
        {2, &CSwSettings::PosColor},  {3, &CSwSettings::PosColor},      {20, &CSwSettings::NegColor},
        {21, &CSwSettings::NegColor}, {30, &CSwSettings::PosColor},     {48, &CSwSettings::NegColor},
        {49, nullptr},                {56, &CSwSettings::PosValueColor}, {1, nullptr},
    };
    for (int type : {1, 3}) {
        s.HiliteType = type;
        for (const Case& c : cases)
            EXPECT_EQ(Text(c.column), c.colour ? s.*c.colour : s.TextColor) << "hilite type " << type << ", column " << c.column;
    }
    s.HiliteType = 1;
    s.TopTenCells = true;
    EXPECT_EQ(Text(2), s.PosColor);
    EXPECT_EQ(Text(21), s.NegColor);
}

// A row not yet traded today shows its last price with the text's blue inverted: in the stock watch
// while there is no trade price, in the top ten while there is no open price. A whole-row frame
// follows the last tick without that rule.
TEST_F(SwCellsTest, ARowNotYetTradedByEachWindowsRule)
{
    const std::uint32_t inverted = SwInvertBlue(s.TextColor);
    q.LastTick = 'U';
    q.OpenPrice = 0; // a last price carried over, no open yet
    s.HiliteType = 3;
    EXPECT_EQ(Text(1), s.TextColor) << "the stock watch has a trade price";
    s.TopTenCells = true;
    EXPECT_EQ(Text(1), inverted) << "the top ten has no open price";
    EXPECT_EQ(Text(17), inverted);
    // The whole row marked by the last tick.
    s.HiliteType = 2;
    s.Hilite = 3;
    s.BasedOn = 2;
    EXPECT_EQ(Text(7), inverted);
    s.TopTenCells = false;
    EXPECT_EQ(Text(7), s.PosColor);
    q.LastPrice = 0;
    EXPECT_EQ(Text(7), inverted);
    s.Hilite = 1;
    SwFrame frames[8];
    ASSERT_EQ(SwTickFrames(r, s, frames), 1) << "the frame follows the tick";
    EXPECT_EQ(frames[0].Column, -1);
    EXPECT_EQ(frames[0].Colour, SwRgb(0, 255, 0));
}

TEST_F(SwCellsTest, TheTopTenDrawsNoOpeningSideAndNoSubstitutePriceMark)
{
    r.OpenSide = 1;
    r.EventKind = 1;
    r.News = true;
    q.AltLastPrice = 100.5;
    int icons[7];
    const int sw = SwAlertIcons(r, icons);
    EXPECT_EQ(std::vector<int>(icons, icons + sw), (std::vector<int>{275, 591, 268}));
    const int tt = SwAlertIcons(r, icons, true);
    EXPECT_EQ(std::vector<int>(icons, icons + tt), (std::vector<int>{275, 266}));
}

// The quote's time shows as a time of day and its date in the application's date order; texts of
// another form are shown as they came.
TEST_F(SwCellsTest, TimeAndDateCellsAreReformatted)
{
    q.UpdateTime = "093015";
    q.ExDivDate = "20270115";
    EXPECT_EQ(SwCellText(r, 13, s), "09:30:15");
    EXPECT_EQ(SwCellText(r, 59, s), ToDateDisplayGui("20270115"));
    EXPECT_NE(SwCellText(r, 59, s), "20270115");
    q.UpdateTime = "9:30";
    q.ExDivDate = "TBA";
    EXPECT_EQ(SwCellText(r, 13, s), "9:30");
    EXPECT_EQ(SwCellText(r, 59, s), "TBA");
    r.Permitted = false;
    EXPECT_EQ(SwCellText(r, 13, s), "");
}

} // namespace
