// How the position list falls onto printed pages: lines per page, the totals line of page 1, the
// rows of each page and the column scale, with floors so a small page, a tiny font or a zero text
// width cannot divide by zero.
#pragma once
#include <vector>

namespace tvl::positions {

struct PsPrintPlan {
    int lineHeight = 1;
    int linesPerPage = 1;
    int scale = 1;
    int totalsLines = 0;  // 1 when page 1 starts with the totals line
    int rows = 0;
    int pages = 1;
};

// pageHeight: the printable height; lineHeight: the print font's height; printerTextWidth and
// screenTextWidth: one sample text measured on the printer and on the list. Eleven lines go to the
// page header and margins.
PsPrintPlan PlanPsPrint(int pageHeight, int lineHeight, int rows, bool totalsLine, int printerTextWidth,
                        int screenTextWidth);
// The row numbers (0-based, of the rows to print) on a page (1-based).
std::vector<int> PsPageRows(const PsPrintPlan& plan, int page);

} // namespace tvl::positions
