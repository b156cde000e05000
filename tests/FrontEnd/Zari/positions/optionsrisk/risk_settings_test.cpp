// Tests of the options risk settings rules: totalled columns to ticks and back, and the
// totals-row check.
#include "FrontEnd/Zari/positions/optionsrisk/RiskSettings.h"

#include <gtest/gtest.h>

using namespace tvl::positions;

TEST(RiskSettings, TotalledColumnsAndTheTotalsRowCheck)
{
    const RiskColumnSlots all = TotalSlots(std::vector<bool>(7, true));
    const RiskColumnSlots expected{2, 9, 10, 3, 4, 5, 6, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(all, expected);
    RiskColumnSlots cut = NoTotalSlots();
    cut[1] = 2; // behind the leading -1: not read
    for (bool t : TotalTicks(cut))
        EXPECT_FALSE(t);
    EXPECT_EQ(TotalTicks(expected), std::vector<bool>(7, true));

    OrSettingsFields f;
    f.totalsShown = true;
    f.totalsPos = -1;
    EXPECT_EQ(CheckOrSettings(f), 6351);
    f.totalsShown = false;
    EXPECT_EQ(CheckOrSettings(f), 0);
    f.totalsPos = 1;
    EXPECT_EQ(AppliedTotalsPos(f), -1) << "a switched-off totals row has no position";
}
