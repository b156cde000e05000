// The mini window's price and quantity field steps for a symbol, from the order-entry settings,
// the symbol's tick table and its trading unit.
#include "FrontEnd/Zari/level1/mini/core/MoeFieldSteps.h"

CMoeFieldSteps MoeFieldSteps(const CMoeStepSettings& s, const std::function<double(double)>& symbolStep, int tradingUnit)
{
    auto step = [&](double def) { return symbolStep ? symbolStep(def) : def; };
    CMoeFieldSteps f;
    f.Basic = f.MinPrice = step(s.PriceInc);
    f.LeftRight = step(s.PriceIncLR);
    f.Shift = step(s.PriceIncShift);
    f.ShiftLeftRight = step(s.PriceIncLRShift);
    if (tradingUnit >= 1) {
        f.QtyStep = f.QtyMin = tradingUnit;
    } else {
        f.QtyStep = s.QtyInc;
        f.QtyMin = 100;
    }
    return f;
}
