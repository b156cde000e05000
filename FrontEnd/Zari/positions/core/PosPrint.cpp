// Print paging of the position list.
#include "FrontEnd/Zari/positions/core/PosPrint.h"

#include <algorithm>

namespace tvl::positions {

PsPrintPlan PlanPsPrint(int pageHeight, int lineHeight, int rows, bool totalsLine, int printerTextWidth,
                        int screenTextWidth) {
    PsPrintPlan p;
    p.lineHeight = std::max(1, lineHeight);
    p.linesPerPage = std::max(1, pageHeight / p.lineHeight - 11);
    p.scale = screenTextWidth > 0 ? std::max(1, printerTextWidth / screenTextWidth) : 1;
    p.totalsLines = totalsLine ? 1 : 0;
    p.rows = std::max(0, rows);
    const int lines = p.rows + p.totalsLines;
    p.pages = std::max(1, (lines + p.linesPerPage - 1) / p.linesPerPage);
    return p;
}

std::vector<int> PsPageRows(const PsPrintPlan& plan, int page) {
    std::vector<int> out;
    if (page < 1 || page > plan.pages)
        return out;
    const int first = page == 1 ? 0 : (page - 1) * plan.linesPerPage - plan.totalsLines;
    const int last = page * plan.linesPerPage - plan.totalsLines;  // exclusive
    for (int r = std::max(0, first); r < std::min(last, plan.rows); ++r)
        out.push_back(r);
    return out;
}

} // namespace tvl::positions
