// Turning numbers read from outside (files, the wire, a spreadsheet) into integers without the
// undefined behaviour of a cast out of range: a clamp to the type's range, or a refusal.
#pragma once
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace tvl {

// The value truncated toward zero when it fits Int; nullopt for NaN and anything outside Int.
template <class Int>
std::optional<Int> IntIfInRange(double v) {
    static_assert(std::is_integral_v<Int>);
    if (std::isnan(v)) return std::nullopt;
    // Both bounds are powers of two (or zero), so they are exact doubles: the tests are exact.
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hiExclusive = 2.0 * static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1);
    const double t = std::trunc(v);  // exact, and what the cast would keep
    if (!(t >= lo) || !(t < hiExclusive)) return std::nullopt;
    return static_cast<Int>(t);
}

// The value truncated toward zero, held to Int's range; NaN gives 0.
template <class Int>
Int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (std::optional<Int> i = IntIfInRange<Int>(v)) return *i;
    return v < 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

} // namespace tvl
