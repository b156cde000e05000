// The Level 1 form's field steps of key actions 48 to 51 (the position's size as the quantity step,
// QtyToOpen when flat, a relative price moving its offset, floors at 0) and the extended TIF list.
#include "FrontEnd/Zari/level1/core/L1FieldSteps.h"
#include "FrontEnd/Zari/level1/core/L1TifChoices.h"

#include <gtest/gtest.h>

TEST(L1FieldSteps, QuantityStepsByThePositionOrQtyToOpen)
{
    struct Case {
        const char* text;
        int direction, position, qtyToOpen;
        const char* expected;
    } cases[] = {
        {"500", 1, 0, 500, "1000"},    // flat: QtyToOpen
        {"500", -1, -300, 500, "200"}, // the position's size, short or long
        {"1,000", 1, 250, 500, "1250"},
        {"100", -1, 0, 500, "0"},      // never below 0
        {"", 1, 0, 0, "100"},          // nothing configured: 100
        {"2147483600", 1, 0, 500, "2147483647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(L1StepQty(c.text, c.direction, c.position, c.qtyToOpen), c.expected) << c.text << " " << c.direction;
}

TEST(L1FieldSteps, PriceStepsNumbersAndRelativePrices)
{
    EXPECT_EQ(L1StepPrice("125.5", 1, 0.01), "125.51");
    EXPECT_EQ(L1StepPrice("0.005", -1, 0.01), "0");
    EXPECT_EQ(L1StepPrice("(Bid) + .05", 1, 0.01), "(Bid) + .06");
    EXPECT_EQ(L1StepPrice("(Ask)", -1, 0.01), "(Ask) - .01");
    EXPECT_EQ(L1StepPrice("MKT", 1, 0.01), "MKT") << "a keyword is no number to step";
}

// The extended form's TIF list: fixed order, only enabled entries, the GTD text only when offered.
TEST(L1TifChoices, MarketCodeEnabledListAndGoodTillDate)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(L1TifChoices('L', {"IOC", "GTD"}, true, "GTD"), V{"DAY"});
    EXPECT_EQ(L1TifChoices(0, {"FOK", "GTD", "DAY", "XYZ"}, true, "GTD"), (V{"DAY", "FOK", "GTD"}));
    EXPECT_EQ(L1TifChoices(0, {"FOK", "GTD", "DAY"}, false, "GTD"), (V{"DAY", "FOK"}));
    EXPECT_EQ(L1TifChoices(0, {}, true, "GTD"), (V{"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK", "GTD"}));
}
