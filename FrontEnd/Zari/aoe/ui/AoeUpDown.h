// The up-down parts of the window's dialogs: an edit with its two arrows in one cell (a click
// steps it as its Up and Down keys do), and the price control with the order-entry increments.
#pragma once
#include <functional>
#include <string>
#include <vector>

class CPriceSpinCombo;
class QComboBox;
class QLineEdit;
class QWidget;

struct CAoePriceIncs {
    double Inc = 0.01, IncLR = 0, Shift = 0, ShiftLR = 0;   // [OES-General] PriceInc, PriceIncLR, ...Shift
};

// The cell of an edit and its up-down (control upDownId, arrows "up" and "down"); step gets +1 or
// -1. The edit's own Up and Down keys take the same step.
QWidget* AoeWithUpDown(QLineEdit* edit, unsigned upDownId, std::function<void(int)> step, QWidget* parent);

// The price control 1178: an editable price list of the given words showing text, with spin
// arrows and arrow keys that step a typed price by the increments.
CPriceSpinCombo* AoePriceControl(const std::vector<std::string>& words, const std::string& text,
                                 const CAoePriceIncs& incs, QWidget* parent);
