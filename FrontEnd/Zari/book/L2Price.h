// Depth prices: 64-bit scaled integers (price times 10^decimals), the markers of lines without a
// price, and the comparison of prices of two scales on one common scale.
#pragma once
#include <cstdint>

namespace tvl::level2 {

using L2Price = std::int64_t;

// A line without a price: asks sort it last, bids (own market orders) first. No real price reaches
// it: the common scale below tops out near 1e18.
inline constexpr L2Price kNoPrice = INT64_C(4000000000000000000);

// The decimals of a price-type code: 9 gives 0, 11 to 19 give code - 10, everything else 4.
constexpr int DecimalsOfPriceCode(int code) { return code == 9 ? 0 : (code >= 11 && code <= 19 ? code - 10 : 4); }

// 10^decimals as a double, exactly 100.0 for 2 decimals.
double ScaleFactor(int decimals);

// int((price + 1e-10) x 10^decimals), truncated toward zero; clamped below the marker.
L2Price ScalePrice(double price, int decimals);

// A scaled price back as currency units, by its own decimals (the marker reads as 0).
double UnscalePrice(L2Price price, int decimals);

// The price on the common scale of 9 decimals, so rows of different scales compare; the marker and
// anything at or above it stay the marker.
L2Price CommonPrice(L2Price price, int decimals);

} // namespace tvl::level2
