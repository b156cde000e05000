// The mini window's price and quantity field steps for a symbol: the four price steps of the
// order-entry settings, each as the symbol's tick table gives it, and the trading unit or quantity step.
#pragma once
#include <functional>

struct CMoeStepSettings {
    double PriceInc = 0.01, PriceIncLR = 0.0, PriceIncShift = 0.0, PriceIncLRShift = 0.0; // [OES-General]
    int QtyInc = 100;                                                                      // [OES-General] QtyInc
};

struct CMoeFieldSteps {
    double MinPrice = 0.01, Basic = 0.01, LeftRight = 0.0, Shift = 0.0, ShiftLeftRight = 0.0;
    int QtyStep = 100, QtyMin = 100;
};

// symbolStep(default) is the symbol's tick-table step covering its price, else the default given;
// tradingUnit is the symbol's trading unit (below 1: none).
CMoeFieldSteps MoeFieldSteps(const CMoeStepSettings& s, const std::function<double(double)>& symbolStep, int tradingUnit);
