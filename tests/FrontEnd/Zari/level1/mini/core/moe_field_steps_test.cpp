// The mini window's field steps: the settings' four price steps through the symbol's tick table,
// and the quantity step from the trading unit or the setting.
#include "FrontEnd/Zari/level1/mini/core/MoeFieldSteps.h"

#include <gtest/gtest.h>

TEST(MoeFieldSteps, PriceStepsComeFromTheSymbolsTickTableElseTheSettings)
{
    CMoeStepSettings s;
    s.PriceInc = 0.05;
    s.PriceIncLR = 0.25;
    s.PriceIncShift = 1.0;
    s.PriceIncLRShift = 0.5;
    // No table for the symbol: each step is its setting, and the smallest price the basic step.
    CMoeFieldSteps f = MoeFieldSteps(s, [](double def) { return def; }, 0);
    EXPECT_DOUBLE_EQ(f.Basic, 0.05);
    EXPECT_DOUBLE_EQ(f.MinPrice, 0.05);
    EXPECT_DOUBLE_EQ(f.LeftRight, 0.25);
    EXPECT_DOUBLE_EQ(f.Shift, 1.0);
    EXPECT_DOUBLE_EQ(f.ShiftLeftRight, 0.5);
    // A market whose table covers the price gives its step for every one of them.
    f = MoeFieldSteps(s, [](double) { return 0.005; }, 0);
    EXPECT_DOUBLE_EQ(f.Basic, 0.005);
    EXPECT_DOUBLE_EQ(f.MinPrice, 0.005);
    EXPECT_DOUBLE_EQ(f.ShiftLeftRight, 0.005);
}

TEST(MoeFieldSteps, QuantityStepsFollowTheTradingUnitElseTheSetting)
{
    CMoeStepSettings s;
    s.QtyInc = 25;
    struct Case {
        int unit, step, min;
    } cases[] = {{0, 25, 100}, {-3, 25, 100}, {1, 1, 1}, {500, 500, 500}};
    for (const Case& c : cases) {
        const CMoeFieldSteps f = MoeFieldSteps(s, nullptr, c.unit);
        EXPECT_EQ(f.QtyStep, c.step) << "unit " << c.unit;
        EXPECT_EQ(f.QtyMin, c.min) << "unit " << c.unit;
    }
}
