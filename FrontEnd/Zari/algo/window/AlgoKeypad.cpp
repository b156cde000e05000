// Keypad quantities of the algo order window. An exact quantity empties the field at its first
// digit typed with Ctrl held rather than at Ctrl's key-down, so Ctrl shortcuts keep the quantity.
#include "FrontEnd/Zari/algo/window/AlgoKeypad.h"

std::string AlgoQuickQtyText(int n, int qtyUnits, bool otherUnit)
{
    int unit = 0;
    switch (qtyUnits) {
    case 0: unit = otherUnit ? 1000 : 100; break;
    case 1: unit = otherUnit ? 100 : 1000; break;
    case 2: unit = otherUnit ? 1000 : 10000; break;
    default: unit = 0; break;
    }
    return std::to_string(n * unit);
}

CAlgoKeyResult CAlgoKeypad::OnDigit(int digit, bool ctrl, bool shift, bool inQtyField, const std::string& qtyText)
{
    CAlgoKeyResult r;
    if (!Settings.NumPadQty || digit < 0 || digit > 9)
        return r;
    if (Settings.QuickOeQty) {
        r.Taken = r.SetText = true;
        if (Settings.ExactQty && ctrl) {
            r.Text = (m_bFresh ? std::string() : qtyText) + static_cast<char>('0' + digit);
            m_bFresh = false;
        } else {
            const int units = digit == 0 ? 10 : digit;
            r.Text = AlgoQuickQtyText(units, Settings.QtyUnits, Settings.ShiftThousands && shift);
        }
        return r;
    }
    if (inQtyField)
        return r;
    r.Taken = r.SetText = r.FocusQty = true;
    r.Text = std::string(1, static_cast<char>('0' + digit));
    return r;
}
