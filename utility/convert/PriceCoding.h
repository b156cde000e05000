// Packing of prices into the signed 32-bit integers of the compact market-data records, and back.
// The price-display code chooses the grid: 256ths or 64ths of a unit, whole units, or 10^-1 .. 10^-9.
#pragma once

#include <cstdint>

// Packs `price` on the grid of `code`. Codes 0 and 5-8: whole part << 8 | 256ths; code 1: whole
// part << 6 | 64ths; codes 9-10: whole units; codes 11-19: units of 10^-(code-10). Any other code
// gives 0. Prices between two grid steps go to the step nearer zero. A value outside the signed
// 32-bit range gives INT32_MIN.
std::int32_t EncodePrice(double price, int code) noexcept;

// Unpacks a value written by EncodePrice with the same code; any other code gives 0.0.
double DecodePrice(std::int32_t value, int code) noexcept;

// Lowers a decimal code (above 10) step by step while |price| would not fit in 32 bits at that
// precision; never below 10. Codes of 10 or less are left alone.
void AdjustPriceDisplay(double price, int& code) noexcept;
