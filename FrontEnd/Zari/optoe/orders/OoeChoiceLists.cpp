// The options window's time-in-force, price-type and price keyword lists.
#include "FrontEnd/Zari/optoe/orders/OoeChoiceLists.h"

#include "FrontEnd/Zari/core/PriceKeywordChoices.h"

#include <algorithm>

namespace tvl::optoe {

namespace {
// Builds the time-in-force, price-type and price keyword choices from the rules passed in, keeping
// no state. The first two run fixed candidates through the allowed list, and answer market code
// 'L' before that filter is reached.
bool Allowed(const std::vector<std::string>& list, const std::string& t)
{
    return list.empty() || std::find(list.begin(), list.end(), t) != list.end();
}
} // namespace

std::vector<std::string> OoeTimesInForce(const OoeChoiceRules& r)
{
    if (r.MarketCode == 'L')
        return {"DAY"};
    std::vector<std::string> out;
    for (const char* t : {"DAY", "OPG", "IOC", "GTC", "FOK"})
        if (Allowed(r.Tifs, t))
            out.emplace_back(t);
    return out;
}

std::vector<std::string> OoePriceTypes(const OoeChoiceRules& r, const std::function<std::string(int)>& text)
{
    if (r.MarketCode == 'L')
        return {};
    std::vector<std::string> out;
    // An id whose text is empty is dropped, so it adds no blank choice.
    for (int id : {2823, 2712, 3064})
        if (const std::string t = text(id); !t.empty() && Allowed(r.PriceTypes, t))
            out.push_back(t);
    // Added without the filter, so this choice remains even when the allowed list rejects the
    // other three.
    out.push_back(text(2681));
    return out;
}

std::vector<std::string> OoePriceKeywords(const OoeChoiceRules& r, const std::function<std::string(int)>& text)
{
    return PriceKeywordChoices(r.Prices, false, r.CurrentPrice, text);
}

} // namespace tvl::optoe
