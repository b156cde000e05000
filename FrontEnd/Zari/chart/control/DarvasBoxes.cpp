// The Darvas box walk: find a confirmed top, then a confirmed bottom, then wait for the break-out.
#include "FrontEnd/Zari/chart/control/DarvasBoxes.h"

#include <algorithm>
#include <cmath>

namespace tvl::chart {

std::vector<DarvasBox> DarvasBoxes(const std::vector<PriceBar>& bars, double fraction) {
    constexpr int kConfirm = 3;
    if (!(fraction > 0.0))
        fraction = 0.0;
    std::vector<DarvasBox> boxes;
    const int n = static_cast<int>(bars.size());
    auto ok = [&](int i) { return std::isfinite(bars[i].high) && std::isfinite(bars[i].low) && std::isfinite(bars[i].close); };
    int i = 0;
    while (i < n) {
        // A top: a high that the next three bars do not pass.
        int top = -1;
        for (int k = i; k + kConfirm < n && top < 0; ++k) {
            if (!ok(k))
                continue;
            bool held = true;
            for (int j = 1; j <= kConfirm && held; ++j)
                held = ok(k + j) && bars[k + j].high <= bars[k].high;
            if (held)
                top = k;
        }
        if (top < 0)
            break;
        // A bottom after it: a low that the next three bars do not break.
        int bottom = -1;
        for (int k = top + 1; k + kConfirm < n && bottom < 0; ++k) {
            if (bars[k].high > bars[top].high)
                break;
            bool held = true;
            for (int j = 1; j <= kConfirm && held; ++j)
                held = ok(k + j) && bars[k + j].low >= bars[k].low && bars[k + j].high <= bars[top].high;
            if (held)
                bottom = k;
        }
        if (bottom < 0) {
            i = top + 1;
            continue;
        }
        DarvasBox box{top + 1, n, bars[top].high, bars[bottom].low};
        int end = bottom + kConfirm + 1;
        for (; end < n; ++end)
            if (ok(end) && (bars[end].close > box.top * (1 + fraction) || bars[end].close < box.bottom * (1 - fraction)))
                break;
        box.last = std::min(end, n);
        boxes.push_back(box);
        i = end;
    }
    return boxes;
}

}  // namespace tvl::chart
