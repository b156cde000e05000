// Outside numbers into integers: in range they truncate as a cast does; out of range, infinite or
// NaN they are clamped or refused, never cast.
#include "platform/core/OutsideNumbers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

// Runs each double through both conversions: IntIfInRange gives an empty optional when the
// truncated value does not fit, while ClampToInt gives the nearest bound, or 0 for NaN. A table
// covers int, and single checks cover 64-bit and unsigned targets.
TEST(OutsideNumbers, ClampOrRefuseAtTheEdges) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double v;
        std::optional<int> exact;
        int clamped;
    };
    // The range applies after truncation: 2147483647.9 becomes 2147483647 and fits, while
    // 2147483648.0 does not. The lowest int is written as -2147483647 - 1 because 2147483648 is
    // too large for an int literal.
    const Case cases[] = {
        {0.0, 0, 0},
        {-0.9, 0, 0},
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {2147483647.0, 2147483647, 2147483647},
        {2147483647.9, 2147483647, 2147483647},
        {2147483648.0, std::nullopt, 2147483647},
        {-2147483648.0, -2147483647 - 1, -2147483647 - 1},
        {-2147483648.9, -2147483647 - 1, -2147483647 - 1},
        {-2147483649.0, std::nullopt, -2147483647 - 1},
        {1e300, std::nullopt, 2147483647},
        {-inf, std::nullopt, -2147483647 - 1},
        {inf, std::nullopt, 2147483647},
        {nan, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(tvl::IntIfInRange<int>(c.v), c.exact);
        EXPECT_EQ(tvl::ClampToInt<int>(c.v), c.clamped);
    }
    EXPECT_EQ(tvl::ClampToInt<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(tvl::IntIfInRange<std::int64_t>(9223372036854775807.0), std::nullopt);  // rounds to 2^63
    EXPECT_EQ(tvl::ClampToInt<unsigned>(-1.0), 0u);
    EXPECT_EQ(tvl::IntIfInRange<unsigned>(-0.5), 0u);
    EXPECT_EQ(tvl::IntIfInRange<unsigned>(4294967295.0), 4294967295u);
    EXPECT_EQ(tvl::IntIfInRange<unsigned>(4294967296.0), std::nullopt);
}

// -2^63 is exact as a double, unlike the highest value, so the lower bound must be inclusive.
TEST(OutsideNumbers, TheLowestValueOfWideTypesFits) {
    EXPECT_EQ(tvl::IntIfInRange<std::int64_t>(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
}
