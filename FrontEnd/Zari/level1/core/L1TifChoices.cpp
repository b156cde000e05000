// The extended form's time-in-force list from the market code and the enabled TIF texts.
#include "FrontEnd/Zari/level1/core/L1TifChoices.h"

#include <algorithm>

// Walks a fixed array and keeps the texts that are enabled, so the result follows the array's
// order and not the enabled list's.
std::vector<std::string> L1TifChoices(char marketCode, const std::vector<std::string>& enabled, bool gtdOffered,
                                      const std::string& gtdText)
{
    if (marketCode == 'L')
        return {"DAY"};
    const auto on = [&](const std::string& t) {
        return enabled.empty() || std::find(enabled.begin(), enabled.end(), t) != enabled.end();
    };
    std::vector<std::string> out;
    for (const char* t : {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"})
        if (on(t))
            out.emplace_back(t);
    // The date text must pass the same enabled test and is skipped when empty.
    if (gtdOffered && !gtdText.empty() && on(gtdText))
        out.push_back(gtdText);
    return out;
}
