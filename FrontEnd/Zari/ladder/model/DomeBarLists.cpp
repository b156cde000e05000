// The order bar's lists, filtered by the station's restriction and the trader's allowed lists.
// Allowed entries are compared by their texts, as the settings store them.
#include "FrontEnd/Zari/ladder/model/DomeBarLists.h"

#include <algorithm>

namespace tvl::ladder {

namespace {

bool Allowed(const DomeChoices& c, const std::vector<std::string>& list, const std::string& text) {
    return !c.fromSettings || std::find(list.begin(), list.end(), text) != list.end();
}

} // namespace

std::vector<std::string> BarTifs(char restriction, const DomeChoices& c) {
    if (restriction == 'L')
        return {"DAY"};
    std::vector<std::string> out;
    for (const char* t : {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"})
        if (Allowed(c, c.tifs, t))
            out.emplace_back(t);
    return out;
}

std::vector<int> BarPriceTypeIds(char restriction, const DomeChoices& c, const std::function<std::string(int)>& text) {
    std::vector<int> out;
    if (restriction != 'L')
        for (int id : {2823, 2712})
            if (Allowed(c, c.priceTypes, text(id)))
                out.push_back(id);
    out.push_back(2681);
    return out;
}

std::vector<int> BarPriceKeywordIds(const DomeChoices& c, const std::function<std::string(int)>& text) {
    std::vector<int> out;
    for (int id : {2702, 2703, 2704, 2879, 3065})
        if (Allowed(c, c.prices, text(id)))
            out.push_back(id);
    return out;
}

} // namespace tvl::ladder
