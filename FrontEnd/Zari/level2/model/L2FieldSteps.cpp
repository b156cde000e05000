// The Level 2 entry bar's field steps: the price increments through the symbol's tick table, the
// quantity by the symbol's default quantity or the general quantity increment.
#include "FrontEnd/Zari/level2/model/L2FieldSteps.h"

namespace tvl::level2 {

L2FieldSteps MakeFieldSteps(const L2StepSettings& s, const std::function<double(double)>& symbolStep, int firstQty,
                            bool forcedStep) {
    L2FieldSteps f;
    // Each step is the symbol's own from its tick table, as Level 1's; the increment setting only
    // stands in for a symbol without one (where 0 leaves that key to the field).
    for (std::size_t i = 0; i < f.price.size(); ++i)
        f.price[i] = symbolStep ? symbolStep(s.priceInc[i]) : s.priceInc[i];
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
