// Scaling and comparison of depth prices.
#include "FrontEnd/Zari/book/L2Price.h"

#include <cmath>
#include <iterator>

namespace tvl::level2 {
namespace {
constexpr int kCommonDecimals = 9;
constexpr L2Price kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
int ClampDecimals(int d) { return d < 0 ? 0 : (d > kCommonDecimals ? kCommonDecimals : d); }

// The exact powers of ten a double holds (up to 1e22): what pow gives for them, without its call
// for every price scaled.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
} // namespace

double ScaleFactor(int decimals) {
    if (decimals >= 0 && decimals < static_cast<int>(std::size(kExactPow10)))
        return kExactPow10[decimals];
    return std::pow(10.0, decimals);
}

L2Price ScalePrice(double price, int decimals) {
    const double v = (price + 1e-10) * ScaleFactor(decimals);
    if (!(v < static_cast<double>(kNoPrice)))  // also NaN
        return v != v ? 0 : kNoPrice - 1;
    if (v <= -static_cast<double>(kNoPrice))
        return -(kNoPrice - 1);
    return static_cast<L2Price>(v);
}

double UnscalePrice(L2Price price, int decimals) {
    if (price >= kNoPrice)
        return 0.0;
    return static_cast<double>(price) / ScaleFactor(decimals);
}

L2Price CommonPrice(L2Price price, int decimals) {
    if (price >= kNoPrice)
        return kNoPrice;
    const L2Price f = kPow10[kCommonDecimals - ClampDecimals(decimals)];
    const L2Price limit = (kNoPrice - 1) / f;
    if (price > limit)
        return kNoPrice - 1;
    if (price < -limit)
        return -(kNoPrice - 1);
    return price * f;
}

} // namespace tvl::level2
