// The desk window's bars, keys and offered lists.
#include "FrontEnd/Zari/desk/model/DeskWindowRules.h"

#include <cstdio>

namespace tvl::desk {

void ReadDeskControlBars(const std::string& text, DeskControlBars& bars)
{
    if (text.empty())
        return;
    // Scanning stops at the first value it cannot read and the rest keep these zeros: "1" shows
    // the caption and hides the menu, and "x,1" hides both.
    int v[4] = {0, 0, 0, 0};
    std::sscanf(text.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]);
    bars.Caption = v[0] != 0;
    bars.Menu = v[1] != 0;
}

std::string FormatDeskControlBars(const DeskControlBars& bars)
{
    // A shown caption and a hidden menu give "1,0,0,1", which ReadDeskControlBars reads back to
    // the same two settings.
    return std::string(bars.Caption ? "1" : "0") + "," + (bars.Menu ? "1" : "0") + ",0,1";
}

DeskKeyPlan PlanDeskKey(DeskKey key, bool control, bool autoRepeat, bool linking)
{
    DeskKeyPlan p;
    if (key == DeskKey::Tab || key == DeskKey::Enter || key == DeskKey::F2) {
        p.PassOn = true;
        return p;
    }
    // Escape outside linking goes on to the hotkeys like other keys.
    if (key == DeskKey::Escape && linking) {
        p.EndLinking = true;
        return p;
    }
    // An auto-repeat only skips the hotkey, so holding Control with an arrow still plans a window
    // switch. Both can be set in one plan, and the caller has to try the hotkey first.
    p.TryHotkey = !autoRepeat;
    if (control && key == DeskKey::Left)
        p.SwitchWindow = -1;
    else if (control && key == DeskKey::Right)
        p.SwitchWindow = 1;
    return p;
}

std::vector<std::string> DeskTifChoices(char marketMode, const std::string& keepText)
{
    if (marketMode == 'L')
        return {"DAY"};
    return {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK", keepText};
}

std::vector<std::string> DeskPriceChoices(const std::function<std::string(unsigned)>& text, bool extraPriceTypes)
{
    // Without a text source each choice is an empty string, but the number and order of the
    // entries stay the same.
    auto t = [&text](unsigned id) { return text ? text(id) : std::string(); };
    std::vector<std::string> out{t(4966)};
    for (unsigned id : {2702u, 2703u, 2704u, 2879u, 3063u, 2880u})
        out.push_back(t(id));
    // Added at the end, so the seven entries before them keep their positions.
    if (extraPriceTypes)
        for (unsigned id : {3065u, 3064u})
            out.push_back(t(id));
    return out;
}

} // namespace tvl::desk
