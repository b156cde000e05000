// Display texts of the hotkey codes: actions, quantity and second-quantity codes, routes; and the
// reverse look-ups the editors make from a chosen text.
#pragma once
#include <string>

namespace hk {

// The text of an action code (empty for 28 and codes outside 1-66).
std::string ActionText(int action);
// The action code of a text, 0 when none has it.
int ActionFromText(const std::string& text);

// Quantity of an order hotkey as shown in the list: the number, the text of its code, empty for 0.
std::string QuantityText(int quantity);
// The quantity typed or chosen in the editor: the codes' texts, else the number.
int QuantityFromText(const std::string& text);
// Second quantity: the number, -1 4449, -2 2600, -3 6101, other values below 1 "0".
std::string SecondQtyText(int secondQty);
int SecondQtyFromText(const std::string& text);
// Route: 0 2600, 1 6105, 2 6106, 3 6107.
std::string RouteText(int route);

inline constexpr const char* kQuarterPos = "Quarter Pos";
inline constexpr const char* kCloseQuarter = "Close Quarter";

} // namespace hk
