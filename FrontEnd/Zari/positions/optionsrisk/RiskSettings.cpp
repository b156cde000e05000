// The options risk settings rules: totalled columns as ticks and slots, and the totals-row check.
#include "FrontEnd/Zari/positions/optionsrisk/RiskSettings.h"

#include <algorithm>

namespace tvl::positions {

// Filled with -1 because a zeroed array would read as column 0 in every slot.
RiskColumnSlots NoTotalSlots()
{
    RiskColumnSlots s;
    s.fill(-1);
    return s;
}

std::vector<bool> TotalTicks(const RiskColumnSlots& slots)
{
    // Ids after the first negative slot are ignored: 2, 9, -1, 3 ticks the entries for 2 and 9
    // only.
    const auto end = std::find_if(slots.begin(), slots.end(), [](int v) { return v < 0; });
    std::vector<bool> ticks;
    for (const TotalChoice& c : kTotalChoices)
        ticks.push_back(std::find(slots.begin(), end, c.column) != end);
    return ticks;
}

// Slots follow the order of kTotalChoices, so ticking the first and fourth entries gives 2, 3,
// then -1. Seven choices always fit the 13 slots, and missing ticks count as off.
RiskColumnSlots TotalSlots(const std::vector<bool>& ticks)
{
    RiskColumnSlots s = NoTotalSlots();
    std::size_t n = 0;
    for (std::size_t i = 0; i < kTotalChoices.size() && i < ticks.size(); ++i)
        if (ticks[i])
            s[n++] = kTotalChoices[i].column;
    return s;
}

// A negative position is accepted while the totals row is off.
int CheckOrSettings(const OrSettingsFields& f) { return f.totalsShown && f.totalsPos < 0 ? 6351 : 0; }

int AppliedTotalsPos(const OrSettingsFields& f) { return f.totalsShown ? f.totalsPos : -1; }

// At most one field is set; an unlisted type leaves all empty, meaning nothing to show.
RiskReplyAction RiskReplyFor(int msgType, bool hasRejects, const std::string& text)
{
    RiskReplyAction a;
    switch (msgType) {
    case 65: a.warningId = 6321; break;
    case 66:
        if (hasRejects)
            a.warningId = 6321;
        else
            a.statusId = 6323;
        break;
    case 111: a.warningId = 6322; break;
    case 112:
        if (!text.empty())
            a.warningText = text;
        else
            a.statusId = 6324;
        break;
    default: break; // quotes, locates (116) and allocations (142) are the position window's
    }
    return a;
}

} // namespace tvl::positions
