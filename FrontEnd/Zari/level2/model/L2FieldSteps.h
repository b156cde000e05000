// The Level 2 entry bar's price and quantity steps for a symbol: the four general price increments,
// each as the symbol's tick table gives it, and the symbol's first default quantity or QtyInc.
#pragma once
#include <array>
#include <functional>

namespace tvl::level2 {

// The store's [OES-General] values behind the steps.
struct L2StepSettings {
    std::array<double, 4> priceInc{0.01, 0.0, 0.0, 0.0};  // PriceInc, PriceIncLR, PriceIncShift, PriceIncLRShift
    int qtyInc = 100;                                     // QtyInc; -1 steps by the position
};

struct L2FieldSteps {
    std::array<double, 4> price{0.01, 0.0, 0.0, 0.0};  // up/down, left/right, Shift up/down, Shift left/right
    int qtyStep = 100;
    int qtyMin = 100;
};

// symbolStep(default) is the symbol's step for a default increment (the default when it has none);
// firstQty is the symbol's first default quantity (below 1: none); forcedStep makes the first price
// step 0.05 whatever the settings say.
L2FieldSteps MakeFieldSteps(const L2StepSettings& s, const std::function<double(double)>& symbolStep, int firstQty,
                            bool forcedStep);

} // namespace tvl::level2
