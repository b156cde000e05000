// The rules of the price-type page without a window: the items of its three check lists by the login's
// flags, the items checked from the stored lists, and the lists refilled from the checked items.
#pragma once
#include <string>
#include <vector>

namespace tvl::sheet {

struct PriceTypeFlags {
    bool extendedPriceTypes = false; // the login's extended price-type flag
    bool secondStop = false;         // the login's second stop flag
    unsigned entitlements = 0;       // the login's entitlement word
};

class CPriceTypesModel {
public:
    enum List { kPrices, kStops, kTifs, kLists };
    static constexpr int kCtrl[kLists] = {1024, 1034, 1035};

    // Item texts through the language library, in list order.
    static std::vector<std::string> Items(List list, const PriceTypeFlags& flags);

    // The page's lists: the store's three lists on the way in, the checked items on the way out.
    std::vector<std::string> lists[kLists];

    // Whether an item is checked: its text occurs in the list (exact letter case).
    bool IsChecked(List list, const std::string& item) const;
    // The list refilled with the checked items, in item order.
    void SetChecked(List list, const std::vector<std::string>& items, const std::vector<bool>& checked);
};

} // namespace tvl::sheet
