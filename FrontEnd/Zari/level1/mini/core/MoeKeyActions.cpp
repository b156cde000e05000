// The cancel table and the destination cycle of the mini order entry's key actions.
#include "FrontEnd/Zari/level1/mini/core/MoeKeyActions.h"

#include <algorithm>

CMoeCancelAction MoeCancelActionOf(int code)
{
    using K = CMoeCancelAction;
    switch (code) {
    // Actions 22 and 66 share one row, so both keys cancel with filter 59 and ask the same
    // question.
    case 22:
    case 66: return {K::Orders, 59, 2863, 2865};
    case 23: return {K::Orders, 60, 2864, 2866};
    case 24: return {K::Orders, 61, 2867, 2868};
    case 25: return {K::Orders, 62, 2869, 2870};
    case 26: return {K::Orders, 63, 2871, 2872};
    case 54: return {K::MostAggressive, 54, 2873, 2874};
    case 55: return {K::MostAggressive, 55, 2875, 2876};
    case 56: return {K::MostAggressive, 56, 2877, 2878};
    case 63: return {K::LeastAggressive, 0, 7451, 7452};
    default: return {};
    }
}

std::string MoeCycleDest(const std::vector<std::string>& cycle, const std::string& text, bool forward)
{
    // This must come first: front() needs an entry, and n below would be a zero divisor.
    if (cycle.empty())
        return {};
    // The match is exact, case included; a repeated entry is found at its first place.
    const auto it = std::find(cycle.begin(), cycle.end(), text);
    if (it == cycle.end())
        return forward ? cycle.front() : cycle.back();
    const std::size_t i = static_cast<std::size_t>(it - cycle.begin());
    const std::size_t n = cycle.size();
    // Going back adds n - 1 instead of subtracting 1, since the unsigned index cannot go below 0:
    // with three entries, index 0 gives (0 + 2) % 3 = 2.
    return cycle[forward ? (i + 1) % n : (i + n - 1) % n];
}

std::string MoeFormatQuestion(const std::string& text, const std::string& symbol)
{
    std::string out = text;
    if (const std::size_t at = out.find("%s"); at != std::string::npos)
        out.replace(at, 2, symbol);
    return out;
}
