// The price-style transforms and Darvas boxes on small hand-made series whose boxes can be counted.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/chart/control/DarvasBoxes.h"
#include "FrontEnd/Zari/chart/control/PriceStyles.h"

using namespace tvl::chart;

namespace {

std::vector<PriceBar> Closes(std::initializer_list<double> closes) {
    std::vector<PriceBar> bars;
    for (double c : closes)
        bars.push_back({c, c + 0.1, c - 0.1, c, 100});
    return bars;
}

TEST(PriceStyles, EachStyleYieldsItsBoxes) {
    const double none[4] = {0, 0, 0, 0};
    // 100 up to 105 and back to 101: with 1 % of the last close (1.01) as the step.
    const auto bars = Closes({100, 101.1, 102.2, 103.3, 104.4, 105.5, 103, 101});
    EXPECT_EQ(ApplyPriceStyle(kStandard, bars, none).size(), bars.size());
    EXPECT_EQ(ApplyPriceStyle(42, bars, none).size(), bars.size());  // unknown: standard
    EXPECT_EQ(EffectiveStyle(-1), kStandard);

    const auto renko = ApplyPriceStyle(kRenko, bars, none);
    ASSERT_GE(renko.size(), 7u);
    EXPECT_TRUE(renko.front().up);
    EXPECT_FALSE(renko.back().up);
    for (const auto& b : renko)
        EXPECT_NEAR(b.high - b.low, 1.01, 1e-9);

    const auto kagi = ApplyPriceStyle(kKagi, bars, none);
    ASSERT_EQ(kagi.size(), 2u);  // one rise, one fall
    EXPECT_TRUE(kagi[0].up);
    EXPECT_EQ(kagi[0].close, 105.5);
    EXPECT_EQ(kagi[1].close, 101);

    const auto lines = ApplyPriceStyle(kThreeLineBreak, bars, none);
    ASSERT_EQ(lines.size(), 6u);  // five new highs, then a break below the last three lines
    EXPECT_FALSE(lines.back().up);

    const double pf[4] = {0, 1.0, 3.0, 0};
    const auto columns = ApplyPriceStyle(kPointFigure, bars, pf);
    ASSERT_EQ(columns.size(), 2u);  // an X column, then an O column after three boxes down
    EXPECT_TRUE(columns[0].up);
    EXPECT_FALSE(columns[1].up);

    const auto ha = ApplyPriceStyle(kHeikinAshi, bars, none);
    ASSERT_EQ(ha.size(), bars.size());
    EXPECT_DOUBLE_EQ(ha[1].open, (ha[0].open + ha[0].close) / 2);

    auto volumes = Closes({10, 11, 12});
    volumes[1].volume = 50;
    const auto equi = ApplyPriceStyle(kEquivolume, volumes, none);
    EXPECT_DOUBLE_EQ(equi[0].width, 1.0);
    EXPECT_DOUBLE_EQ(equi[1].width, 0.5);
}

TEST(PriceStyles, RunawayParametersStayBounded) {
    // A brick of 0.0001 % over a price that doubles would be a million bricks.
    const double tiny[4] = {0, 0.0001, 0, 0};
    const auto renko = ApplyPriceStyle(kRenko, Closes({1, 1000}), tiny);
    EXPECT_LE(renko.size(), 100000u);
    EXPECT_TRUE(ApplyPriceStyle(kRenko, {}, tiny).empty());
    auto gaps = Closes({10, 11, 12});
    gaps[1].close = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ApplyPriceStyle(kStandard, gaps, tiny).size(), 2u);
}

TEST(DarvasBoxes, ATopABottomAndTheBreakOut) {
    std::vector<PriceBar> bars;
    auto bar = [&](double h, double l, double c) { bars.push_back({c, h, l, c, 1}); };
    bar(10, 9, 9.5);
    bar(12, 11, 11.5);  // the top: three highs below it follow
    bar(11.5, 10, 10.5);
    bar(11, 10.2, 10.8);  // the bottom candidate after the top
    bar(11.2, 10.5, 11);
    bar(11.4, 10.6, 11);
    bar(11.6, 10.4, 11.2);
    bar(13, 12, 12.9);  // closes above the top by more than 1 %
    const auto boxes = DarvasBoxes(bars, 0.01);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, 2);
    EXPECT_EQ(boxes[0].last, 7);
    EXPECT_EQ(boxes[0].top, 12);
    EXPECT_EQ(boxes[0].bottom, 10);
    EXPECT_TRUE(DarvasBoxes({}, 0.01).empty());
}

}  // namespace
