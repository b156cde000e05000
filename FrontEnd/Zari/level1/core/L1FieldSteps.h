// One step of the Level 1 form's quantity and price fields, as key actions 48 to 51 take them:
// the quantity field's own step rule and the price field's arrow-key step.
#pragma once
#include <string>

// The quantity one step up (direction 1 or more) or down: the form's edit has no step of its own, so
// the step is the position's size, or QtyToOpen when flat (100 when that is not set either); the
// result stays between 0 and the largest int. Grouping commas are read as the trader typed them.
std::string L1StepQty(const std::string& text, int direction, int position, int qtyToOpen);

// The price one step up or down by the increment: a relative price ("(Bid) + .05") moves its
// offset and keeps its base; a number moves and stays at 0 or above; other texts stay as they are.
std::string L1StepPrice(const std::string& text, int direction, double increment);
