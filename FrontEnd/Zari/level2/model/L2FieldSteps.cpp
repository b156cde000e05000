// The Level 2 entry bar's field steps: the price increments through the symbol's tick table, the
// quantity by the symbol's default quantity or the general quantity increment.
#include "FrontEnd/Zari/level2/model/L2FieldSteps.h"

namespace tvl::level2 {

L2FieldSteps MakeFieldSteps(const L2StepSettings& s, const std::function<double(double)>& symbolStep, int firstQty,
                            bool forcedStep) {
    L2FieldSteps f;
    // An increment of 0 switches its keys off; the symbol's table only sizes the ones in use.
    for (std::size_t i = 0; i < f.price.size(); ++i)
        f.price[i] = symbolStep && s.priceInc[i] > 0 ? symbolStep(s.priceInc[i]) : s.priceInc[i];
    if (forcedStep)
        f.price[0] = 0.05;
    if (firstQty >= 1) {
        f.qtyStep = f.qtyMin = firstQty;
    } else {
        f.qtyStep = s.qtyInc;
        f.qtyMin = 100;
    }
    return f;
}

} // namespace tvl::level2
