// The print layout of the monitor's list.
#include "FrontEnd/Zari/frames/PrintPaging.h"

#include <algorithm>

namespace tvl::monitor {

// Lays out the list in whole-number steps and answers the per-page and per-column lookups. The
// lines per page computed here also decide where PageRows starts and stops, so planning with the
// number of rows later handed to it makes the pages cover them without gaps.
PrintPlan PlanPrint(int pageHeight, int lineHeight, int rows, int printerTextWidth, int screenTextWidth) {
    PrintPlan p;
    const int h = std::max(1, lineHeight);
    p.linesPerPage = std::max(1, pageHeight / h - 11);
    // Rounds up: 101 rows at 50 lines make (101 + 49) / 50 = 3 pages. No rows still make one page.
    p.pages = rows > p.linesPerPage ? (rows + p.linesPerPage - 1) / p.linesPerPage : 1;
    p.scale = screenTextWidth > 0 ? std::max(1, printerTextWidth / screenTextWidth) : 1;
    return p;
}

std::vector<int> PageRows(const PrintPlan& plan, int page, int listItems, const std::vector<int>* selection) {
    std::vector<int> out;
    // At 50 lines, page 2 starts at index 50; a page past the end comes back empty.
    const int first = (page - 1) * plan.linesPerPage;
    // An empty selection is not the same as none: it prints no rows, while null prints the list.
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

char PrintColumnAlignment(int id) {
    switch (id) {
    case 3: case 6: case 7: case 9: case 10: case 18: case 19: case 21: case 29: case 30:
    case 36: case 37: case 38: case 39: case 40: case 41: case 43: case 44: case 45: case 46:
    case 48: case 49: case 53: case 54: case 58: case 60: case 61: case 72: case 73: case 85:
    case 91: case 114: case 200:
        return 'R';
    case 28: case 96: case 98: case 99: case 110: case 206: case 208: case 209: case 226:
        return 'C';
    default:
        return 'L';
    }
}

} // namespace tvl::monitor
