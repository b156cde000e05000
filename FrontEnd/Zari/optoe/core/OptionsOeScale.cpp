// Scaled book prices: the price factor (10 to the decimals) gives whole steps of the window's
// precision, the key factor turns a step back into millionths.
#include "FrontEnd/Zari/optoe/core/OptionsOeScale.h"

#include <algorithm>
#include <cmath>

namespace tvl::optoe {

PriceKey ScaledQuotePrice(double price, bool ask, const PriceScale& s)
{
    if (!s.Scaling)
        return PriceToKey(price);
    const int decimals = std::clamp(s.Decimals, 0, 6);
    double factor = 1;
    PriceKey step = kKeyUnit;
    for (int i = 0; i < decimals; ++i) {
        factor *= 10;
        step /= 10;
    }
    // A tiny margin keeps prices that are exact steps (0.15 held as 0.1499999...) on their step.
    const double scaled = factor * price + 1e-7;
    const double steps = ask ? std::floor(scaled - 2e-7 + 0.9999) : std::floor(scaled);
    return static_cast<PriceKey>(steps) * step;
}

} // namespace tvl::optoe
