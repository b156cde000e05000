// Fractions of an order quantity (half, quarter, a percentage), rounded up to whole hundreds when
// round lots are wanted.
#include "FrontEnd/Zari/shell/core/GlobalCore.h"

#include <algorithm>
#include <cstdlib>

#include "FrontEnd/Zari/settings/GlobalSettings.h"

namespace {

// q is the whole quantity (no sign), part the share of it.
int RoundedPart(int q, int part, bool roundLots) {
    if (roundLots && q >= 100 && (q % 100 != 0 || part % 100 != 0))
        return std::min(q, (part / 100 + 1) * 100);
    return std::min(q, part);
}

} // namespace

int CGlobalCore::HalveQuantity(int quantity, bool roundLots) {
    const int q = std::abs(quantity);
    const int h = q / 2;
    if (roundLots && q >= 100 && (q % 100 != 0 || h % 100 != 0))
        return std::min(q, (h / 100 + 1) * 100);
    return h;
}

int CGlobalCore::PercentOfQuantity(int quantity, double percent) const {
    const int q = std::abs(quantity);
    const int p = static_cast<int>(percent / 100.0 * q);
    const bool roundUp = m_pGlobalSettings != nullptr && m_pGlobalSettings->RoundUp;
    return RoundedPart(q, p, roundUp);
}

int CGlobalCore::QuarterQuantity(int quantity, bool roundLots) {
    const int q = std::abs(quantity);
    return RoundedPart(q, q / 4, roundLots);
}
