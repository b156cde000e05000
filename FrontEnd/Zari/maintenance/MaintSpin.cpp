// The maintenance forms' spin steps.
#include "FrontEnd/Zari/maintenance/MaintSpin.h"

#include "FrontEnd/Zari/maintenance/OrderMaintForm.h"

#include <charconv>
#include <cmath>

namespace tvl::maintenance {

// Steps a form's quantity or price by one press, taking a direction below 1 as down and holding
// the result within its limits; the quantity is summed in long long, so 2147483600 plus 100 ends
// at 2147483647 instead of overflowing.
int SpinQuantity(int qty, int direction) {
    const long long v = static_cast<long long>(qty) + (direction >= 1 ? kSpinQtyStep : -kSpinQtyStep);
    return v < 0 ? 0 : v > 2147483647 ? 2147483647 : static_cast<int>(v);
}

std::string SpinPrice(const std::string& text, int direction, double increment, bool negativeAllowed) {
    double v = 0;
    // Text such as "12x" can leave 12 in v although the parsing fails, hence the reset.
    if (!ParseFormPrice(text, v))
        v = 0;
    v += direction >= 1 ? increment : -increment;
    if (!negativeAllowed && v < 0)
        v = 0;
    // Whole steps stay whole: 10.1 + 0.01 is 10.11, not 10.109999999.
    v = std::round(v * 1e8) / 1e8;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
    return std::string(buf, r.ptr);
}

} // namespace tvl::maintenance
