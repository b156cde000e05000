// The rules of the small dialogs without a widget: the exit question's texts, the link-group
// choices and the typed group, the keypads' key texts and their placement below an anchor.
#pragma once
#include <string>
#include <vector>

namespace tvl::dialogs {

inline constexpr unsigned kIdsExitQuestion = 3350, kIdsExitOrders = 3351, kIdsExitPositions = 3352,
                          kIdsGroupDefault = 3582, kIdsGroupEmpty = 3583, kIdsGroupCaption = 3584;

struct ExitTexts {
    std::string Question, Orders, Positions; // 1138, 1137, 1139; the counts only above 0
};
ExitTexts BuildExitTexts(const std::string& appTitle, int openOrders, int openPositions,
                         const std::string& questionFmt, const std::string& ordersFmt,
                         const std::string& positionsFmt);

// The combo entries from the main window's link-group list ("%d " each): each number above 0 once,
// in text order; `defaultText` alone when none.
std::vector<std::string> LinkGroupEntries(const std::string& groupList, const std::string& defaultText);
// The group a typed text joins: its leading integer, 0 when it does not begin with one.
int LinkGroupOf(const std::string& text);

// Keypad keys.
enum class KeypadKind { Alpha, Quantity, Price };
// The text after pressing key `id`; unchanged for a key the keypad does not have or that does
// nothing on this text (0, 00, 000 on an empty box, a second '.', backspace on an empty box).
std::string PressKeypadKey(KeypadKind kind, int id, const std::string& text);
// The ids of the keys a keypad shows.
std::vector<int> KeypadKeyIds(KeypadKind kind);
// The caption of a key.
std::string KeypadKeyText(int id);

struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
// Top-left of a keypad of `width` x `height` below `anchor`, pulled inside `screen` (the virtual
// screen) at every edge; above the anchor when it would pass the bottom.
std::pair<int, int> PlaceKeypad(const Rect& anchor, int width, int height, const Rect& screen);

} // namespace tvl::dialogs
