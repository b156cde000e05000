// The settings dialogs' font description: points from a character height, bold only at weight
// 700, italic, and a font without a face.
#include "FrontEnd/Zari/marketinfo/core/FontText.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::marketinfo;

// Checks small functions behind the settings dialogs: the description of a font, points from a
// character height, the check of minimum quantity and action, and column widths from ticks.
// FontTextStub supplies the numbered texts, and an empty one for other numbers, so no resources
// are needed.
std::string FontTextStub(unsigned id)
{
    switch (id) {
    case 2603: return "%s, %d pt";
    case 2601: return " Bold";
    case 2602: return " Italic";
    default: return {};
    }
}

TEST(MarketFontText, FaceSizeBoldAndItalic)
{
    // Weights 600 and 800 both come out without Bold, so the match is on 700 exactly. An empty
    // face gives an empty text whatever the other fields say.
    struct Case {
        FontFace font;
        const char* text;
    } const cases[] = {
        {{"Arial", 9, 700, true}, "Arial, 9 pt Bold Italic"},
        {{"Arial", 9, 600, false}, "Arial, 9 pt"},
        {{"Tahoma", 12, 800, true}, "Tahoma, 12 pt Italic"},
        {{"", 9, 700, true}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontDescription(c.font, FontTextStub), c.text) << c.text;
}

TEST(MarketFontText, PointsOfACharacterHeight)
{
    // Points are the height turned positive, times 72, over the dots per inch: 12 * 72 / 96 = 9.
    EXPECT_EQ(PointsOfHeight(-12, 96), 9);
    EXPECT_EQ(PointsOfHeight(-13, 96), 10) << "9.75 rounds up";
    // 16 * 72 / 120 is 9.6, which rounds to 10.
    EXPECT_EQ(PointsOfHeight(-16, 120), 10);
    EXPECT_EQ(PointsOfHeight(16, 96), -12) << "a cell height keeps its sign turned";
    // A resolution of 0 gives 0 instead of a division by it.
    EXPECT_EQ(PointsOfHeight(-12, 0), 0);
}

} // namespace

#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"

namespace {

TEST(MarketSettingsChecks, MinQtyAndActionAreRefusedInOrder)
{
    // "0" with action -1 breaks both rules and gives 2893, so the quantity is checked first.
    // Actions 0 and 8 are accepted; -1 and 9, just outside them, are not.
    struct Case {
        const char* minQty;
        int action;
        unsigned warning;
    } const cases[] = {
        {"1", 0, 0}, {" 250 ", 8, 0}, {"0", 3, 2893}, {"-5", 3, 2893}, {"1.5", 3, 2893},
        {"", 3, 2893}, {"12x", 3, 2893}, {"0", -1, 2893}, {"1", -1, 6259}, {"1", 9, 6259},
    };
    for (const Case& c : cases) {
        int qty = -1;
        EXPECT_EQ(tvl::marketinfo::CheckImbMonSettings(c.minQty, c.action, qty), c.warning) << c.minQty << " " << c.action;
        if (c.warning == 0)
            EXPECT_EQ(qty, std::stoi(c.minQty));
    }
}

TEST(MarketSettingsChecks, TicksGiveWidths)
{
    // A ticked column keeps its width of 80 or, at 0, gets 70; an unticked one becomes 0, even
    // from 50.
    EXPECT_EQ(tvl::marketinfo::WidthsOfTicks({80, 0, 50, 0}, {true, true, false, false}),
              (std::vector<int>{80, 70, 0, 0}))
        << "a hidden column comes back at 70, not at its earlier width";
}

} // namespace
