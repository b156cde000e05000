// The algo window's hotkey-button bar without widgets: its 24 slots and their "HkButtons" text,
// where each button goes for a row count, and which hotkey path a press takes.
#pragma once
#include "FrontEnd/Zari/dialogs/HkButtonBarRules.h"

#include <array>
#include <string>
#include <vector>

class CHotKeyTable;

inline constexpr int kAlgoHkSlots = 24;
inline constexpr int kAlgoHkFirstId = 1868;  // slot k has control and command id 1868 + k
using AlgoHkSlots = std::array<tvl::dialogs::HkButtonDef, kAlgoHkSlots>;

// All slots cleared, then filled from "~id,back,text," groups until 24 slots or the text's end.
void ParseAlgoHkButtons(const std::string& text, AlgoHkSlots& slots);
// All 24 slots as "~%hd,%ld,%ld,", empty ones with zeros.
std::string FormatAlgoHkButtons(const AlgoHkSlots& slots);
// The slot of a button command id (1868-1891), or -1.
int AlgoHkSlotOf(int commandId);

struct AlgoHkPlace {
    int Slot = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const AlgoHkPlace&) const = default;
};
struct AlgoHkLayout {
    int Height = 0;
    std::vector<AlgoHkPlace> Buttons;
};

// The used slots in slot order over the rows (0 or less taken as 1): n / rows per row, the first
// n mod rows rows one more, filled until the buttons run out; each row shares the whole width among
// its own buttons, the last taking the remainder. width is the frame's width + 1, rowHeight the
// height of a one-line control; the bar is (rowHeight + 2) x rows + 1 high.
AlgoHkLayout LayoutAlgoHkButtons(const AlgoHkSlots& slots, int rows, int width, int rowHeight);

// A press: the view's staging path (first range), its sending path (second range, the id less
// 2000), or nothing.
struct AlgoHkRun {
    enum Path { kNone, kStage, kSend } Path = kNone;
    unsigned Id = 0;
    bool operator==(const AlgoHkRun&) const = default;
};
AlgoHkRun RouteAlgoHkButton(unsigned commandId, const CHotKeyTable& table);
