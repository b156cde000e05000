// Price conversion of the service's records: integer prices with a number of decimals.
#include "FrontEnd/Corvath/DataService.h"

#include <cmath>

namespace corvath {
namespace {
constexpr double kScale[10] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
int Decimals(std::uint8_t format) { return std::min(format & 0x0F, 9); }
}  // namespace

double ConvertPrice(std::int32_t price, std::uint8_t format) { return price / kScale[Decimals(format)]; }

std::int32_t EncodeRecordPrice(double price, std::uint8_t format) {
    double v = std::round(price * kScale[Decimals(format)]);
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0) return 0;
    return static_cast<std::int32_t>(v);
}

}  // namespace corvath
