// Share counts of positions summed without overflow: the sums run in 64 bits and are clamped to
// ±INT_MAX where an int keeps them, so a stored count can always be negated and its absolute taken.
#pragma once
#include <climits>

#include "msg/account/PositionFields.h"

namespace tvl::cache {

inline int ClampCount(long long v) {
    return v > INT_MAX ? INT_MAX : v < -INT_MAX ? -INT_MAX : static_cast<int>(v);
}
// The absolute value of a count as the server sent it (INT_MIN included), clamped.
inline int AbsCount(long long v) { return ClampCount(v < 0 ? -v : v); }
// Opening position plus shares bought minus shares sold.
inline long long NetPosition64(const tvl::msg::account::PositionData& p) {
    return static_cast<long long>(p.OpeningPosition) + p.SharesBot - p.SharesSld;
}
inline int NetPosition(const tvl::msg::account::PositionData& p) { return ClampCount(NetPosition64(p)); }
// Adds a count into a stored one, keeping it clamped; a null position counts as flat.
inline void AddCount(int& into, long long v) { into = ClampCount(static_cast<long long>(into) + v); }
inline int NetPosition(const tvl::msg::account::PositionData* p) { return p ? NetPosition(*p) : 0; }

} // namespace tvl::cache
