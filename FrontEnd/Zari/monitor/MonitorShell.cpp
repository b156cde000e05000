// The registration contents of a monitor window.
#include "FrontEnd/Zari/monitor/MonitorShell.h"

#include <cstdlib>

#include "msg/orders/OrderMsg.h"

namespace tvl::monitor {

// Supplies the fixed type list and the account keys for a window's registration, plus the price
// rule a shell inherits unless it overrides ApplyPriceType.
const std::vector<int>& MonitorRegisteredTypes() {
    static const std::vector<int> types{63, 143, 19, 20, 144, 145, 130, 131, 146, 147};
    return types;
}

std::vector<std::string> MonitorRegistrationKeys(const std::vector<std::string>& accounts) {
    std::vector<std::string> keys;
    for (const auto& a : accounts)
        if (!a.empty())
            keys.push_back(a);
    return keys;
}

void IMonitorShell::ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& typeText,
                                   double offset) {
    (void)typeText, (void)offset;
    char* end = nullptr;
    const double price = std::strtod(priceText.c_str(), &end);
    // A text that does not start with a number, or a price of zero or less, leaves LmtPrice
    // untouched; "12.5x" still gives 12.5.
    if (end != priceText.c_str() && price > 0)
        order.LmtPrice = price;
}

} // namespace tvl::monitor
