// The Level 2 window's hotkey-button bar without widgets: its 24 slots and their "HkButtons" text,
// the row count, where each button goes, and which hotkey path a click takes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "FrontEnd/Zari/dialogs/HkButtonBarRules.h"

class CHotKeyTable;

namespace tvl::level2 {

inline constexpr int kHkSlotCount = 24;
inline constexpr int kHkFirstButtonId = 1868;  // slot i has control and command id 1868 + i
inline constexpr int kHkMaxRows = 6;
using HkSlots = std::array<tvl::dialogs::HkButtonDef, kHkSlotCount>;

// All slots cleared, then filled from the "~id,face,text," text (empty text: all slots empty).
void ParseHkButtons(const std::string& text, HkSlots& slots);
// All 24 slots as "~%hd,%ld,%ld,", empty slots included.
std::string HkButtonsText(const HkSlots& slots);
// A stored row count outside 1..6 taken as the nearest bound, so the bar always has a usable height.
int ClampHkRows(int rows);
// 1868 + slot for slots 0..23, else 0.
int HkButtonCommandId(int slot);
// The slot of a button command id, or -1.
int HkButtonSlot(int commandId);

struct HkButtonPlace {
    int slot = 0;
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const HkButtonPlace&) const = default;
};

struct HkBarLayout {
    int height = 0;  // the bar's height for the rows
    std::vector<HkButtonPlace> buttons;
};

// The bar's height and the place of every non-empty slot's button; rowHeight is the Level 1 bar's
// height less 4 pixels, barWidth the frame's usable width less 2.
HkBarLayout LayoutHkButtons(const HkSlots& slots, int rows, int barWidth, int rowHeight);

// What a click on a button runs: the view's first hotkey path, its sending path, or nothing.
struct HkButtonRun {
    enum Path { kNone, kFirst, kSecond } path = kNone;
    int id = 0;  // the hotkey command id on the chosen path
    bool operator==(const HkButtonRun&) const = default;
};
HkButtonRun RouteHkButton(unsigned commandId, const CHotKeyTable& table);

} // namespace tvl::level2
