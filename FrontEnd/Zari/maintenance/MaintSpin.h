// What a press of a maintenance form's spin arrows does to its field: a quantity moves by 100, a
// price by the shell's price increment; neither goes below zero unless negative prices are allowed.
#pragma once
#include <string>

namespace tvl::maintenance {

constexpr int kSpinQtyStep = 100;

// direction: +1 up, -1 down.
int SpinQuantity(int qty, int direction);
// The price text stepped by the increment ("%.10lg", a point); an empty or unreadable text counts
// as 0, and the user's decimal comma is read as the point.
std::string SpinPrice(const std::string& text, int direction, double increment, bool negativeAllowed);

} // namespace tvl::maintenance
