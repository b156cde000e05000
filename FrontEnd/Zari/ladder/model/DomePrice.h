// Ladder prices: 64-bit price integers (price x scale, truncated after adding 1e-10) and the tick
// arithmetic the ladder grows by.
#pragma once
#include <cstdint>

namespace tvl::ladder {

using PriceInt = std::int64_t;

// Exactly 100 for 2 decimals, else 10^decimals.
double PriceScale(int decimals);
// int((price + 1e-10) x scale), truncated toward zero.
PriceInt ToPriceInt(double price, int decimals);
double FromPriceInt(PriceInt p, int decimals);
// p rounded down (toward minus infinity) to a multiple of tick; p itself when tick is 0.
PriceInt SnapDown(PriceInt p, PriceInt tick);
// p when it is a multiple of tick, else the next multiple above.
PriceInt SnapUpIfOff(PriceInt p, PriceInt tick);

} // namespace tvl::ladder
