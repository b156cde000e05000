// Gathering the selected rows' cells by the heading row's order and handing them to the copy-text
// coding the market windows share.
#include "FrontEnd/Zari/marketinfo/common/CopyRows.h"

#include "FrontEnd/Zari/marketinfo/core/MarketDrag.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace tvl::marketinfo {

// Collects the selected rows' cell texts in heading order, with a parallel vector of which
// positions show, and leaves the joining to BuildCopyLines.
std::string SelectedRowsText(const QTableView& view, int columns, std::size_t rowCount,
                             const std::function<std::string(int row, int column)>& cell)
{
    std::vector<int> order;
    for (const QModelIndex& i : view.selectionModel()->selectedRows())
        order.push_back(i.row());
    // The selection model promises no row order, so the rows are sorted into list order.
    std::sort(order.begin(), order.end());
    const QHeaderView* header = view.horizontalHeader();
    std::vector<bool> shown;
    for (int visual = 0; visual < columns; ++visual) {
        const int c = header->logicalIndex(visual);
        // Indexed by visual position, as the texts below are. Hidden columns still get a text
        // there, so both vectors stay aligned; skipping one in only one place would shift the
        // cells.
        shown.push_back(!view.isColumnHidden(c) && view.columnWidth(c) > 0);
    }
    std::vector<std::vector<std::string>> lines;
    for (int r : order) {
        if (static_cast<std::size_t>(r) >= rowCount)
            continue;
        std::vector<std::string> texts;
        for (int visual = 0; visual < columns; ++visual)
            texts.push_back(cell(r, header->logicalIndex(visual)));
        lines.push_back(std::move(texts));
    }
    return BuildCopyLines(lines, shown);
}

} // namespace tvl::marketinfo
