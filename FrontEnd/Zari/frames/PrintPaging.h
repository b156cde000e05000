// How the monitor's list is laid out on printed pages: lines per page, page count, the rows of a
// page, the column scale and the page header's list caption; with floors where a small page, a
// tiny font or a zero text width would leave no line or no width.
#pragma once
#include <vector>

namespace tvl::monitor {

struct PrintPlan {
    int linesPerPage = 1;
    int pages = 1;
    int scale = 1;
};

// pageHeight: the page's printable height (VERTRES); lineHeight: the print font's line height;
// rows: the rows to print; printerTextWidth / screenTextWidth: one sample text measured on the
// printer and on the list. Eleven lines go to the page header and margins.
PrintPlan PlanPrint(int pageHeight, int lineHeight, int rows, int printerTextWidth, int screenTextWidth);
// The items printed on page (1-based): of the selection when one is given, else of the whole list.
std::vector<int> PageRows(const PrintPlan& plan, int page, int listItems, const std::vector<int>* selection);
// The resource string of the list's name on the page header.
int PrintListNameId(int list);
// How a column's header and cells are aligned on paper, by column id: 'R', 'C' or 'L'. The
// printed page has its own table, which is not the list's.
char PrintColumnAlignment(int columnId);

} // namespace tvl::monitor
