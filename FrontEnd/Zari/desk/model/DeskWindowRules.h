// The desk window's own rules: its ControlBars value (caption and menu shown), the keys it keeps
// from the hotkey table and the window-switching keys, and the display dialog's offered lists.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tvl::desk {

struct DeskControlBars {
    bool Caption = true, Menu = true;
    bool operator==(const DeskControlBars&) const = default;
};

// "%d,%d,%d,%d": an empty text leaves the bars as they are; in any other text a missing or
// unreadable value counts as 0 (hidden).
void ReadDeskControlBars(const std::string& text, DeskControlBars& bars);
// Always four values, the last two 0 and 1.
std::string FormatDeskControlBars(const DeskControlBars& bars);

enum class DeskKey { Tab, Enter, F2, Escape, Left, Right, Other };

// What the window does with a key press, in order: a key passed on goes to the focused control
// untouched (not even the hotkeys see it); Escape while windows are being linked ends the linking;
// else the hotkey table (auto-repeats skip it); else Control with Left or Right activates the
// previous (-1) or next (+1) window.
struct DeskKeyPlan {
    bool PassOn = false;
    bool EndLinking = false;
    bool TryHotkey = false;
    int SwitchWindow = 0;
};
DeskKeyPlan PlanDeskKey(DeskKey key, bool control, bool autoRepeat, bool linking = false);

// The time-in-force choices of the display dialog: only "DAY" in market mode 'L', else the
// standard list followed by the "keep the order's own" text.
std::vector<std::string> DeskTifChoices(char marketMode, const std::string& keepText);
// The price choices: "keep the order's own" first, the six price keywords, then two more when
// the station offers them (feature flag 0x8).
std::vector<std::string> DeskPriceChoices(const std::function<std::string(unsigned)>& text, bool extraPriceTypes);

} // namespace tvl::desk
