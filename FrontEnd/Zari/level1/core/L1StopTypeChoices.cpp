// The stop-type entries the Level 1 extended form offers, by market code, enabled list and the
// station's bits, with the Japan-only entry for a Japanese symbol.
#include "FrontEnd/Zari/level1/core/L1StopTypeChoices.h"

#include <algorithm>

const char* L1OffExchangeStopText() { return "OFFX"; }

std::vector<std::string> L1StopTypeChoices(const CL1StopTypeRights& r, const std::vector<std::string>& enabled,
                                           const std::function<std::string(int)>& text)
{
    const bool second = (r.Features & 0x100) != 0 && r.ServerStop;
    std::vector<std::string> out;
    if (r.MarketCode == 'L') {
        if (second)
            out.push_back(text(2824));
    } else {
        const auto on = [&](const std::string& t) {
            return enabled.empty() || std::find(enabled.begin(), enabled.end(), t) != enabled.end();
        };
        for (int id : {2823, 2712, 3064})
            if (const std::string t = text(id); on(t))
                out.push_back(t);
        if (second) {
            out.push_back(text(2824));
            out.push_back(text(2713));
        }
        if (r.Features & 0x10000)
            out.push_back(text(2714));
    }
    if (r.Japan)
        out.push_back(L1OffExchangeStopText());
    out.push_back(text(2681));
    return out;
}
