// The basket calculation: quantities from multiplier, delta and share rounding, the rounding rule,
// the status bar's value, the up-downs and the TIF codes.
#include "addons/Bundlex/core/BasketCalc.h"

#include <gtest/gtest.h>

using namespace tvl::bundlex;

namespace {

// Fills only the basket quantity and the last price. The rows keep their other defaults, among
// them the check mark, which CheckedValueCountsCheckedLinesOnly relies on.
StockRows CalcRows(std::initializer_list<std::pair<const char*, const char*>> qtyLast) {
    StockRows rows;
    for (auto [qty, last] : qtyLast) {
        StockRow r;
        r.cells[kColBsktQty] = qty;
        r.cells[kColLast] = last;
        rows.push_back(r);
    }
    return rows;
}

} // namespace

// The quantity is multiplied, then taken at delta percent, then rounded to shares: 300 x 2 x 50%
// is 300, and 250 becomes 300 in hundreds but stays 250 in tens. 80 at 50% gives 40, which share
// rounding leaves alone instead of turning it into 0.
TEST(BasketCalc, TotalQuantityFollowsMultiplierDeltaAndRounding) {
    struct Case {
        const char *qty, *multiplier, *delta;
        std::int16_t round;
        const char* total;
    } cases[] = {
        {"300", "2", "50", 100, "300"},  {"80", "1", "50", 100, "40"},  {"80", "1", "50", 10, "40"},
        {"250", "1", "100", 100, "300"}, {"250", "1", "100", 10, "250"},
        {"201", "1", "50", 1, "101"},    // raw 100.5: q is 100, so no share rounding
        {"201.2", "1", "50", 100, "100"}, // raw 100.6: q is 101, rounded to hundreds
        {"300", "2", "abc", 100, "0"},    // an unreadable delta counts as 0
    };
    for (const Case& c : cases) {
        StockRows rows = CalcRows({{c.qty, "10"}});
        std::vector<float> values;
        CalcBasket(rows, {c.multiplier, c.delta}, c.round, values);
        EXPECT_EQ(rows[0].cells[kColTotQty], c.total) << c.qty << " x" << c.multiplier << " d" << c.delta;
    }
}

// 150 shares are sent as 200, yet the value is 150 x 2 = 300.00 and not 400.00.
TEST(BasketCalc, ValueUsesTheQuantityBeforeShareRounding) {
    StockRows rows = CalcRows({{"150", "2"}, {"10", "x"}});
    std::vector<float> values;
    const CalcOutcome out = CalcBasket(rows, {"1", "100"}, 100, values);
    EXPECT_EQ(rows[0].cells[kColTotQty], "200");
    EXPECT_EQ(out.total, "300.00"); // 150 x 2, the unreadable last counts 0
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values[0], 300.0f);

    // An empty basket and a basket worth nothing give different texts, 0.00 and .00.
    StockRows none;
    EXPECT_EQ(CalcBasket(none, {}, 1, values).total, "0.00");
    StockRows zero = CalcRows({{"10", "0"}});
    EXPECT_EQ(CalcBasket(zero, {}, 1, values).total, ".00");
}

TEST(BasketCalc, UnreadableBasketQuantityLeavesThatLineUnsendable) {
    StockRows rows = CalcRows({{"ten", "5"}, {"20", "5"}});
    // A total left from an earlier calculation. It must be blanked, or the line would still carry
    // 99 shares; the basket's value then comes from the other line alone, 20 x 5.
    rows[0].cells[kColTotQty] = "99";
    std::vector<float> values;
    const CalcOutcome out = CalcBasket(rows, {}, 1, values);
    EXPECT_EQ(out.unreadable, std::vector<int>{0});
    EXPECT_EQ(rows[0].cells[kColTotQty], "");
    EXPECT_EQ(rows[1].cells[kColTotQty], "20");
    EXPECT_EQ(out.total, "100.00");
}

// Works from the total quantity, so the blank basket quantities do not matter: 100 x 2.5 is
// 250.00, and the unchecked line's 30 stays out.
TEST(BasketCalc, CheckedValueCountsCheckedLinesOnly) {
    StockRows rows = CalcRows({{"", "2.5"}, {"", "3"}});
    rows[0].cells[kColTotQty] = "100";
    rows[1].cells[kColTotQty] = "10";
    rows[1].checked = false;
    std::vector<float> values;
    EXPECT_EQ(CalcCheckedValue(rows, values), "250.00");
    EXPECT_FLOAT_EQ(values[1], 0.0f);
}

TEST(BasketCalc, RoundMathDecidesOnTheTenths) {
    struct Case {
        double v;
        std::int16_t places;
        double want;
    } cases[] = {{12.44, 0, 12}, {12.47, 0, 13}, {12.5, 0, 13}, {-2.5, 0, -2}, {1.2345, 2, 1.23}, {1.236, 2, 1.24}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundMath(c.v, c.places), c.want) << c.v;
}

// Delta stays within 0 to 100 and an unreadable one gives 100. The multiplier may go below 0, and
// an unreadable one counts as 0 before the step. Mod moves by 0.01, but an empty one gives 0
// without a step.
TEST(BasketCalc, UpDownsKeepTheirBoundsAndDefaults) {
    EXPECT_EQ(DeltaStep("100", 1), "100");
    EXPECT_EQ(DeltaStep("0", -1), "0");
    EXPECT_EQ(DeltaStep("abc", 1), "100");
    EXPECT_EQ(DeltaStep("50", -1), "49");
    EXPECT_EQ(MultiplierStep("0", -1), "-1");
    EXPECT_EQ(MultiplierStep("x", 1), "1");
    EXPECT_EQ(ModStep("0.01", -1), "0");
    EXPECT_EQ(ModStep("0.1", 1), "0.11");
    EXPECT_EQ(ModStep("", 1), "0");
}

// Case does not matter, and an empty or unknown text such as ETX falls back to D.
TEST(BasketCalc, TifTextsAndCodes) {
    for (auto [text, code] : {std::pair{"AEX", "A"}, {"CHXP", "C"}, {"DAY", "D"}, {"GTC", "G"}, {"GTX", "X"},
                              {"FOK", "F"}, {"IOC", "I"}, {"OPG", "O"}, {"OS", "1"}, {"NOW", "N"}, {"EXT", "E"},
                              {"ETX", "D"}, {"day", "D"}, {"", "D"}})
        EXPECT_EQ(GetTifCode(text), code) << text;
    EXPECT_EQ(TifChoices().front(), "DAY");
    EXPECT_EQ(TifChoices().size(), 10u);
    // Two rows, with the second one checked, show that the setters go past the first. An empty TIF
    // becomes DAY, while the Mod text is stored as typed, even when it is no number.
    StockRows rows(2);
    SetTif(rows, "");
    SetMod(rows, "0.0x");
    EXPECT_EQ(rows[1].cells[kColTif], "DAY");
    EXPECT_EQ(rows[1].cells[kColMod], "0.0x");
}
