// A price list from the enabled price keywords and the station's entitlements.
#include "FrontEnd/Zari/core/PriceKeywordChoices.h"

#include <algorithm>

// Runs a fixed row of text ids through text and keeps each answer that passes the tests, so the
// order of the ids is the order of the list.
std::vector<std::string> PriceKeywordChoices(const std::vector<std::string>& enabled, bool closingTypes, bool swipe,
                                             const std::function<std::string(int id)>& text)
{
    const auto on = [&](const std::string& t) {
        return enabled.empty() || std::find(enabled.begin(), enabled.end(), t) != enabled.end();
    };
    std::vector<std::string> out;
    auto offer = [&](int id) {
        const std::string t = text(id);
        // Enabled entries are matched by exact text, letter case included, and an id whose text is
        // empty adds no blank row.
        if (!t.empty() && on(t))
            out.push_back(t);
    };
    for (int id : {2702, 2703, 2704, 2879, 3063, 2880, 2705, 2706, 2707})
        offer(id);
    if (closingTypes)
        for (int id : {3065, 3064})
            offer(id);
    if (swipe)
        if (const std::string t = text(2817); !t.empty())
            out.push_back(t);
    return out;
}
