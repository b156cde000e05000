// The price, stop and time-in-force items by the login's flags and the checked-item lists.
#include "FrontEnd/Zari/settings/sheet/PriceTypesModel.h"

#include "platform/ui/ResourceText.h"

#include <algorithm>

namespace tvl::sheet {

// Builds the item texts of the three check lists from the login's flags and keeps the checked
// items as plain texts. IsChecked and SetChecked work on those texts, not on ids or row numbers,
// so a stored item is found again only while its text stays the same.
std::vector<std::string> CPriceTypesModel::Items(List list, const PriceTypeFlags& f)
{
    std::vector<int> ids;
    std::vector<std::string> out;
    switch (list) {
    case kPrices:
        ids = {2702, 2703, 2704, 2879, 3063, 2880, 2705, 2706, 2707};
        if (f.extendedPriceTypes)
            ids.insert(ids.end(), {3065, 3064});
        break;
    case kStops:
        ids = {2823, 2712, 3064};
        // The second stop items need both the entitlement bit 0x100 and the login flag.
        if ((f.entitlements & 0x100) && f.secondStop)
            ids.insert(ids.end(), {2824, 2713});
        if (f.entitlements & 0x10000)
            ids.push_back(2714);
        break;
    case kTifs:
        out = {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"};
        if (f.extendedPriceTypes)
            ids.push_back(5720);
        break;
    case kLists: break;
    }
    // Resource texts are appended to what out already holds, so item 5720 follows the eight fixed
    // times in force.
    for (int id : ids)
        out.push_back(LoadResString(static_cast<unsigned>(id)));
    return out;
}

bool CPriceTypesModel::IsChecked(List list, const std::string& item) const
{
    return std::find(lists[list].begin(), lists[list].end(), item) != lists[list].end();
}

void CPriceTypesModel::SetChecked(List list, const std::vector<std::string>& items, const std::vector<bool>& checked)
{
    // The list is replaced, not merged: a stored text that is not among the items is dropped here.
    lists[list].clear();
    for (std::size_t i = 0; i < items.size() && i < checked.size(); ++i)
        if (checked[i])
            lists[list].push_back(items[i]);
}

} // namespace tvl::sheet
