// Packing of prices into the signed 32-bit integers of the compact market-data records, and back.
// The price-display code chooses the grid: 256ths or 64ths of a unit, whole units, or 10^-1 .. 10^-9.
#pragma once

#include <cstdint>

namespace price_coding_detail {
inline constexpr double kDecimalSteps[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// The codes other than the decimal ones (11-19), which EncodePrice writes in place.
std::int32_t EncodeNonDecimalPrice(double price, int code) noexcept;
} // namespace price_coding_detail

// Packs `price` on the grid of `code`. Codes 0 and 5-8: whole part << 8 | 256ths; code 1: whole
// part << 6 | 64ths; codes 9-10: whole units; codes 11-19: units of 10^-(code-10). Any other code
// gives 0. Prices between two grid steps go to the step nearer zero. A value outside the signed
// 32-bit range gives INT32_MIN.
// Inline for the decimal codes, the usual ones (the compact quote packs every price through it).
inline std::int32_t EncodePrice(double price, int code) noexcept {
  if (code >= 11 && code <= 19) {
    const double scaled = price * price_coding_detail::kDecimalSteps[code - 11];
    // The small addition absorbs the double's representation error (1.2345 * 1e4 is 12344.999...).
    const double v = price > 0.0 ? scaled + 0.0001 : scaled;
    // Truncation toward zero; outside the signed 32-bit range (NaN too) INT32_MIN, as the peers do.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
    return static_cast<std::int32_t>(v);
  }
  return price_coding_detail::EncodeNonDecimalPrice(price, code);
}

// Unpacks a value written by EncodePrice with the same code; any other code gives 0.0.
double DecodePrice(std::int32_t value, int code) noexcept;

// Lowers a decimal code (above 10) step by step while |price| would not fit in 32 bits at that
// precision; never below 10. Codes of 10 or less are left alone.
void AdjustPriceDisplay(double price, int& code) noexcept;
