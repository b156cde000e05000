// The keypad quantity keys of the algo order window: a digit gives a quick quantity in the
// configured units, or, with ExactQty and Ctrl held, types an exact quantity digit by digit.
#pragma once
#include <string>

struct CAlgoKeypadSettings {
    bool NumPadQty = false, QuickOeQty = false, ExactQty = false, ShiftThousands = false;
    int QtyUnits = 0;
};

// "%d" of n units: QtyUnits 0 is 100 (other 1,000), 1 is 1,000 (other 100), 2 is 10,000 (other
// 1,000); any other value gives 0.
std::string AlgoQuickQtyText(int n, int qtyUnits, bool otherUnit);

struct CAlgoKeyResult {
    bool Taken = false;
    bool FocusQty = false;     // the quantity field takes the focus (caret at the end)
    bool SetText = false;
    std::string Text;          // the quantity field's new text when SetText
};

// The keypad state of one window: whether Ctrl went down since the last exact digit.
class CAlgoKeypad {
public:
    CAlgoKeypadSettings Settings;
    // Ctrl itself went down: the next exact digit starts an empty quantity. Ctrl is never taken, so
    // Ctrl+Tab or Ctrl+C leave the quantity as it was.
    void OnCtrlDown() { m_bFresh = true; }
    // A keypad digit (0-9; 0 means ten units as a quick quantity).
    CAlgoKeyResult OnDigit(int digit, bool ctrl, bool shift, bool inQtyField, const std::string& qtyText);

private:
    bool m_bFresh = true;
};
