// What the ladder's order bar offers in its time-in-force, price-type and price keyword lists:
// the station's order restriction and the lists the trader allowed in the order-entry settings.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tvl::ladder {

// The trader's allowed lists ([OES-PriceTypes] Tifs, Types and Prices); without them every entry
// is allowed.
struct DomeChoices {
    bool fromSettings = false;
    std::vector<std::string> tifs, priceTypes, prices;
};

// The time-in-force texts: "DAY" alone under restriction 'L', else the allowed of the eight.
std::vector<std::string> BarTifs(char restriction, const DomeChoices& c);
// The price-type labels (by text id): the allowed of stop and stop limit unless under 'L', then
// the limit label always.
std::vector<int> BarPriceTypeIds(char restriction, const DomeChoices& c, const std::function<std::string(int)>& text);
// The price keywords (by text id) the price entry lists, the allowed ones only.
std::vector<int> BarPriceKeywordIds(const DomeChoices& c, const std::function<std::string(int)>& text);

} // namespace tvl::ladder
