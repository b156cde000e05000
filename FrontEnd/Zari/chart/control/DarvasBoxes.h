// Darvas boxes over a chart's bars: a top that three bars fail to pass, a bottom that three bars
// fail to break, and the box ends when a close leaves it by more than the given fraction.
#pragma once

#include <vector>

#include "FrontEnd/Zari/chart/control/PriceStyles.h"

namespace tvl::chart {

struct DarvasBox {
    int first = 0, last = 0;  // records, from 1
    double top = 0.0, bottom = 0.0;
};

// `fraction` is the break-out margin (0.01 is 1 %); a negative one counts as 0.
std::vector<DarvasBox> DarvasBoxes(const std::vector<PriceBar>& bars, double fraction);

}  // namespace tvl::chart
