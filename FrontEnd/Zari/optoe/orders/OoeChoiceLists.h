// The options window's order lists that follow the trader's allowed lists and the station: the
// times in force, the price types and the keywords of the price box.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tvl::optoe {

struct OoeChoiceRules {
    char MarketCode = 0;  // the station's market code; 'L' offers a day order only
    // The trader's allowed times in force, price types and price keywords (an empty list allows all).
    std::vector<std::string> Tifs, PriceTypes, Prices;
    bool CurrentPrice = false;  // the station's swipe entitlement offers the price keyword 2817
};

// "DAY", "OPG", "IOC", "GTC", "FOK" in this order, each when allowed; "DAY" alone under code 'L'.
std::vector<std::string> OoeTimesInForce(const OoeChoiceRules& r);
// Texts 2823, 2712 and 3064 when allowed, then 2681; nothing under code 'L'.
std::vector<std::string> OoePriceTypes(const OoeChoiceRules& r, const std::function<std::string(int)>& text);
// The allowed price keywords (no closing types), and 2817 with the swipe entitlement.
std::vector<std::string> OoePriceKeywords(const OoeChoiceRules& r, const std::function<std::string(int)>& text);

} // namespace tvl::optoe
