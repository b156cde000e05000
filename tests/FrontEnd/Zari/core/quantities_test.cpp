// Quantity fractions: halves and quarters with and without round lots, percentages with RoundUp.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

#include <climits>
#include <cmath>

using tvltest::CoreTest;

namespace {

TEST(Quantities, HalvingRoundsUpToHundredsWithRoundLots) {
    const std::pair<int, int> roundLots[] = {{300, 200}, {250, 200}, {200, 100}, {150, 100}, {100, 100},
                                             {201, 200}, {99, 49},   {-300, 200}, {0, 0}};
    for (auto [q, half] : roundLots)
        EXPECT_EQ(CGlobalCore::HalveQuantity(q, true), half) << q;
    EXPECT_EQ(CGlobalCore::HalveQuantity(300, false), 150);
    EXPECT_EQ(CGlobalCore::HalveQuantity(-301, false), 150);
}

TEST(Quantities, QuarterDropsTheSign) {
    EXPECT_EQ(CGlobalCore::QuarterQuantity(-1000, true), 300);
    EXPECT_EQ(CGlobalCore::QuarterQuantity(80, true), 20);
    EXPECT_EQ(CGlobalCore::QuarterQuantity(400, true), 100);
    EXPECT_EQ(CGlobalCore::QuarterQuantity(1000, false), 250);
}

class Percent : public CoreTest {};

TEST_F(Percent, RoundUpSettingDecides) {
    settings->RoundUp = true;
    EXPECT_EQ(core.PercentOfQuantity(250, 40), 200);
    EXPECT_EQ(core.PercentOfQuantity(150, 100), 150);
    EXPECT_EQ(core.PercentOfQuantity(-500, 50), 300);  // 250 goes one hundred up
    EXPECT_EQ(core.PercentOfQuantity(1000, 20), 200);   // both whole hundreds
    settings->RoundUp = false;
    EXPECT_EQ(core.PercentOfQuantity(250, 40), 100);
    EXPECT_EQ(core.PercentOfQuantity(100, 150), 100);  // never more than the quantity
    // Extreme inputs stay defined: the largest quantity, a huge percentage, no number.
    settings->RoundUp = true;
    EXPECT_EQ(core.PercentOfQuantity(INT_MIN, 1e12), INT_MAX);
    EXPECT_EQ(core.PercentOfQuantity(INT_MAX, 100), INT_MAX);
    EXPECT_EQ(core.PercentOfQuantity(500, std::nan("")), 0);
    EXPECT_EQ(CGlobalCore::HalveQuantity(INT_MIN, true), 1073741900);
}

} // namespace
