// Fractions of an order quantity (half, quarter, a percentage), rounded up to whole hundreds when
// round lots are wanted.
#include "FrontEnd/Zari/core/GlobalCore.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "FrontEnd/Zari/settings/GlobalSettings.h"

namespace {

// The quantity without its sign (the most negative quantity reads as the largest one).
int Magnitude(int quantity) { return quantity == INT_MIN ? INT_MAX : std::abs(quantity); }

// q is the whole quantity (no sign), part the share of it. Worked in 64 bits: the next hundred
// above a part near the largest quantity does not fit in an int.
int RoundedPart(int q, int part, bool roundLots) {
    long long result = std::min<long long>(q, part);
    if (roundLots && q >= 100 && (q % 100 != 0 || part % 100 != 0))
        result = std::min<long long>(q, (static_cast<long long>(part) / 100 + 1) * 100);
    return static_cast<int>(result);
}

} // namespace

int CGlobalCore::HalveQuantity(int quantity, bool roundLots) {
    const int q = Magnitude(quantity);
    const int h = q / 2;
    if (roundLots && q >= 100 && (q % 100 != 0 || h % 100 != 0))
        return std::min(q, (h / 100 + 1) * 100);
    return h;
}

int CGlobalCore::PercentOfQuantity(int quantity, double percent) const {
    const int q = Magnitude(quantity);
    const double share = percent / 100.0 * q;
    // A share of the whole or more acts as the whole; an unreadable percentage as none.
    int p = 0;
    if (std::isnan(share))
        p = 0;
    else if (share >= q)
        p = q;
    else if (share <= INT_MIN)
        p = INT_MIN;
    else
        p = static_cast<int>(share);
    const bool roundUp = m_pGlobalSettings != nullptr && m_pGlobalSettings->RoundUp;
    return RoundedPart(q, p, roundUp);
}

int CGlobalCore::QuarterQuantity(int quantity, bool roundLots) {
    const int q = Magnitude(quantity);
    return RoundedPart(q, q / 4, roundLots);
}
