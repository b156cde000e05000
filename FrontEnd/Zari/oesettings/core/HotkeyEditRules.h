// The rules of the hotkey editors without their windows: the order hotkey's OK checks and the
// row they build, the strategy lists of algo destinations, and the action hotkeys' texts and checks.
#pragma once
#include <string>
#include <vector>

class CHotKeyRow;
class CHotkeyList;

// A refused OK: the message (by id, or a fixed text) and the control to focus (0 = none named).
struct HkEditFailure {
    int textId = 0;
    std::string fixedText;
    int focusCtrl = 0;
    explicit operator bool() const { return textId != 0 || !fixedText.empty(); }
};

// What the add/edit dialog's controls hold when OK is pressed.
struct HkOrderEdit {
    std::string side, symbol, quantity, secondQty, limitPrice, stopPrice, orderType;
    std::string account, destination, tif, currency, strategy, name;
    int route = 0;
    std::string priceStep = "0";
    int count = 1;
    bool countEnabled = false;
    int key = 0;
    unsigned modifiers = 0;
};

namespace hk {

inline constexpr const char* kSwipe = "SWIPE";
inline constexpr const char* kStrategyRequired = "Strategy required for Algo hotkey.";

// The close sides (3230, 6103, "Close Quarter"), which carry no quantity.
bool IsCloseSide(const std::string& side);
// Strategies of an algo destination (without its "*"), in list order; empty for others.
const std::vector<std::string>& AlgoStrategies(const std::string& destination);
// Whether algo destinations of this name are offered.
bool IsAlgoDestinationName(const std::string& name);

// The OK checks in their order. On success `out` holds the values (its Kind and CommandId are
// left as they are). `edited` is the row of edit mode, null in add mode.
HkEditFailure CheckOrderEdit(const HkOrderEdit& in, const CHotkeyList& list, const CHotKeyRow* edited,
                             CHotKeyRow& out);

// Texts of the action hotkey dialog by action (ids; 0 = none), and the fixed texts of action 66.
int ActionDescriptionId(int action);
int ActionNoteId(int action);
std::string ActionDescription(int action);
std::string ActionNote(int action);

// The action dialogs' OK: cancelChoice is the cancel-order entry (-1 none) of the cancel hotkey's
// dialog, ignored by the other one.
HkEditFailure CheckActionEdit(int key, unsigned modifiers, const std::string& name, const CHotKeyRow& row,
                              const CHotkeyList& list, bool cancelDialog, int cancelChoice);

} // namespace hk
