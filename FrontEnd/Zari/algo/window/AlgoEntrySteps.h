// The arrow steps of the algo window's quantity and price fields, from the order-entry options:
// Up and Down step the quantity; the four price steps are Up/Down and Left/Right, each with Shift.
#pragma once
#include <optional>
#include <string>

struct AlgoEntrySteps {
    int QtyInc = 100;  // [OES-General] QtyInc; 0 or less: 100
    double PriceInc = 0.01, PriceIncLR = 0, PriceIncShift = 0, PriceIncLRShift = 0;
};

// The quantity text moved by one step in the direction (+1 or -1), never below 0; a text that is
// no whole number steps from 0.
std::string AlgoStepQty(const std::string& text, int direction, int step);

// The price text moved by the arrow's step, never below 0, in at least two decimals (more when the
// step has them). None when the arrow has no step (the key keeps its own meaning) or the text is a
// price-type label rather than a number.
std::optional<std::string> AlgoStepPrice(const std::string& text, bool upDown, int direction, bool shift,
                                         const AlgoEntrySteps& steps);
