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

#include "FrontEnd/Zari/level1/core/L1StopTypeChoices.h"

// The extended form's stop types: market code L drops the plain stops, the enabled list filters
// the three plain types only, the second stop types need Features 0x100 and the login's switch,
// trailing stops 0x10000, and a Japanese symbol's entry stands just before NONE.
TEST(L1StopTypeChoices, MarketCodeEnabledListStationBitsAndJapan)
{
    using V = std::vector<std::string>;
    const auto text = [](int id) -> std::string {
        switch (id) {
        case 2823: return "STP";
        case 2712: return "STP LMT";
        case 3064: return "CLO";
        case 2824: return "S-STP";
        case 2713: return "S-STP LMT";
        case 2714: return "T-STP";
        case 2681: return "NONE";
        default: return "?";
        }
    };
    const struct {
        CL1StopTypeRights rights;
        V enabled, entries;
    } cases[] = {
        {{0, 0, false, false}, {}, {"STP", "STP LMT", "CLO", "NONE"}},
        {{0, 0x100, false, false}, {}, {"STP", "STP LMT", "CLO", "NONE"}}, // the bit without the switch
        {{0, 0x100, true, false}, {"STP LMT"}, {"STP LMT", "S-STP", "S-STP LMT", "NONE"}},
        {{0, 0x10000, false, true}, {"STP"}, {"STP", "T-STP", "OFFX", "NONE"}},
        {{'L', 0x10100, true, false}, {}, {"S-STP", "NONE"}},
        {{'L', 0x10000, false, false}, {"STP"}, {"NONE"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(L1StopTypeChoices(c.rights, c.enabled, text), c.entries)
            << "market " << int(c.rights.MarketCode) << " features " << std::hex << c.rights.Features;
}
