// Price integers of the ladder.
// 64-bit integers, so four decimals hold prices far above 214,748.
#include "FrontEnd/Zari/ladder/model/DomePrice.h"

#include <cmath>

namespace tvl::ladder {

// Converts prices to scaled integers and back, and rounds those integers to ticks, so that ladder
// arithmetic stays exact. One price must use the same decimals both ways.
double PriceScale(int decimals) {
    if (decimals == 2)
        return 100.0;
    double s = 1.0;
    for (int i = 0; i < decimals && i < 18; ++i)
        s *= 10.0;
    return s;
}

PriceInt ToPriceInt(double price, int decimals) {
    // The small addition keeps truncation from losing a unit: 0.29 x 100 can come out just below
    // 29 and would become 28.
    const double v = (price + 1e-10) * PriceScale(decimals);
    if (!(v == v))
        return 0;
    // Clamping comes before the cast because converting an out-of-range double to an integer is
    // undefined.
    if (v >= 9.0e18)
        return INT64_C(9000000000000000000);
    if (v <= -9.0e18)
        return -INT64_C(9000000000000000000);
    return static_cast<PriceInt>(v);  // truncates toward zero
}

double FromPriceInt(PriceInt p, int decimals) { return static_cast<double>(p) / PriceScale(decimals); }

PriceInt SnapDown(PriceInt p, PriceInt tick) {
    if (tick <= 0)
        return p;
    PriceInt q = p / tick;
    // Division truncates toward zero, so negatives need a step down: -7 with tick 5 gives -1, then
    // -2, hence -10.
    if (p % tick != 0 && p < 0)
        --q;
    return q * tick;
}

PriceInt SnapUpIfOff(PriceInt p, PriceInt tick) {
    if (tick <= 0 || p % tick == 0)
        return p;
    return SnapDown(p, tick) + tick;
}

} // namespace tvl::ladder
