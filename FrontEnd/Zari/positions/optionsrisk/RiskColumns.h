// The options risk window's 13 columns as one table: title text, default width, alignment,
// colour rule and whether the totals row sums it.
#pragma once
#include <array>

namespace tvl::positions {

enum class RiskColour { Text, Long, Short, Positive, Negative };
// How a column chooses its colour when whole-row colouring is off.
enum class RiskColourRule { NetQty, Sign, Money, Plain };

struct RiskColumn {
    int id;
    int titleId;
    int defaultWidth;
    bool leftAligned;
    RiskColourRule colour;
    bool totalled;
};

inline constexpr int kRiskColumns = 13;
inline constexpr int kHedgeColumn = 8;

inline constexpr std::array<RiskColumn, kRiskColumns> kRiskColumnTable{{
    {0, 2619, 60, true, RiskColourRule::NetQty, false},
    {1, 2729, 60, true, RiskColourRule::NetQty, false},
    {2, 6276, 60, false, RiskColourRule::Sign, true},
    {3, 3842, 60, false, RiskColourRule::Money, true},
    {4, 6282, 60, false, RiskColourRule::Money, true},
    {5, 6283, 0, false, RiskColourRule::Money, true},
    {6, 6325, 0, false, RiskColourRule::Money, true},
    {7, 6264, 0, false, RiskColourRule::Plain, false},
    {8, 6326, 0, true, RiskColourRule::Plain, false},
    {9, 6277, 0, false, RiskColourRule::Sign, true},
    {10, 6278, 0, false, RiskColourRule::Sign, true},
    {11, 2834, 0, false, RiskColourRule::Plain, false},
    {12, 2835, 0, false, RiskColourRule::Money, false},
}};

} // namespace tvl::positions
