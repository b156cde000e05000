// The print layout of the monitor's list.
#include "FrontEnd/Zari/frames/PrintPaging.h"

#include <algorithm>

namespace tvl::monitor {

PrintPlan PlanPrint(int pageHeight, int lineHeight, int rows, int printerTextWidth, int screenTextWidth) {
    PrintPlan p;
    const int h = std::max(1, lineHeight);
    p.linesPerPage = std::max(1, pageHeight / h - 11);
    p.pages = rows > p.linesPerPage ? (rows + p.linesPerPage - 1) / p.linesPerPage : 1;
    p.scale = screenTextWidth > 0 ? std::max(1, printerTextWidth / screenTextWidth) : 1;
    return p;
}

std::vector<int> PageRows(const PrintPlan& plan, int page, int listItems, const std::vector<int>* selection) {
    std::vector<int> out;
    const int first = (page - 1) * plan.linesPerPage;
    if (selection != nullptr) {
        for (int i = first; i < static_cast<int>(selection->size()) && i < first + plan.linesPerPage; ++i)
            out.push_back((*selection)[static_cast<std::size_t>(i)]);
    } else {
        for (int i = first; i < listItems && i < first + plan.linesPerPage; ++i)
            out.push_back(i);
    }
    return out;
}

int PrintListNameId(int list) {
    switch (list) {
    case 1: return 3992;
    case 2: return 3993;
    case 3: return 3994;
    default: return 3991;
    }
}

} // namespace tvl::monitor
