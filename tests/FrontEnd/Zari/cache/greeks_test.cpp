// The greek calculation of an option record: the two procedures against the calculator, the
// volatility choice, a failed implied volatility, and a step count below two.
#include <gtest/gtest.h>

#include <cmath>

#include "FrontEnd/Zari/cache/OptionGreeks.h"
#include "FrontEnd/Zari/optionmath/OptionCalc.h"

using tvl::cache::ComputeGreeks;
using tvl::cache::GreekInputs;
using tvl::cache::GreekResults;

namespace {

GreekInputs Call(int model) {
    GreekInputs in;
    in.Model = model;
    in.S = 100;
    in.K = 100;
    in.r = 0.05;
    in.T = 0.5;
    in.Call = true;
    in.OptionPrice = 9.0;
    return in;
}

} // namespace

TEST(OptionGreeks, BlackScholesOnThePriceLessDividends) {
    const COptionCalc calc;
    GreekInputs in = Call(0);
    in.Dividends = {{0.25, 2.0, 0.04}};
    GreekResults out;
    ASSERT_TRUE(ComputeGreeks(in, out));
    const double S = 100 - 2.0 * std::exp(-0.04 * 0.25);
    const double iv = calc.BsCallImpliedVol(S, 100, 0.05, 0.5, 9.0);
    EXPECT_DOUBLE_EQ(out.ImpliedVol, iv);
    EXPECT_DOUBLE_EQ(out.TheoValue, calc.BsCallPrice(S, 100, 0.05, iv, 0.5));

    in.VolType = 2;  // the fixed volatility
    in.FixedVol = 0.4;
    ASSERT_TRUE(ComputeGreeks(in, out));
    EXPECT_DOUBLE_EQ(out.TheoValue, calc.BsCallPrice(S, 100, 0.05, 0.4, 0.5));
    EXPECT_DOUBLE_EQ(out.ImpliedVol, iv);
}

TEST(OptionGreeks, AFailedImpliedVolatilityIsNeitherUsedNorStored) {
    GreekResults out;
    out.ImpliedVol = 0.33;
    out.TheoValue = 7.0;
    out.Delta = 0.6;
    for (int model : {0, 1}) {
        GreekInputs in = Call(model);
        // Black-Scholes: above the underlying no volatility reaches it; the tree search gives 0 for
        // a price of 0.
        in.OptionPrice = model == 0 ? 150.0 : 0.0;
        EXPECT_FALSE(ComputeGreeks(in, out)) << model;
        EXPECT_EQ(out.ImpliedVol, 0.33) << model;
        EXPECT_EQ(out.TheoValue, 7.0) << model;
        // With another volatility source the greeks are made, the old implied one is kept.
        in.VolType = 0;
        in.ServerVol = 0.3;
        EXPECT_TRUE(ComputeGreeks(in, out)) << model;
        EXPECT_EQ(out.ImpliedVol, 0.33) << model;
        EXPECT_NE(out.TheoValue, 7.0) << model;
        out.TheoValue = 7.0;
    }
}

TEST(OptionGreeks, BinomialStepsBelowTwoCountAsTwo) {
    const COptionCalc calc;
    GreekInputs in = Call(1);
    in.VolType = 2;
    in.FixedVol = 0.3;
    for (int steps : {0, 1, -5}) {
        in.Steps = steps;
        GreekResults out;
        ASSERT_TRUE(ComputeGreeks(in, out)) << steps;
        EXPECT_DOUBLE_EQ(out.TheoValue, calc.CrrCallPrice(100, 100, 0.05, 0.3, 0.5, 2)) << steps;
        EXPECT_TRUE(std::isfinite(out.Gamma)) << steps;
    }
}

TEST(OptionGreeks, NothingWithoutAnUnderlyingPriceOrAModel) {
    GreekResults out;
    out.Delta = 0.5;
    GreekInputs in = Call(0);
    in.S = 0;
    EXPECT_FALSE(ComputeGreeks(in, out));
    in = Call(2);
    EXPECT_FALSE(ComputeGreeks(in, out));
    EXPECT_EQ(out.Delta, 0.5);
}
