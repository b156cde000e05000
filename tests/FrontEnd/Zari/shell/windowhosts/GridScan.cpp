// The grid scan helper of the live window tests.
#include "tests/FrontEnd/Zari/shell/windowhosts/GridScan.h"

#include "gui/grid/GridCtrl.h"

namespace tvltest {

bool AnyCellText(const CGridCtrl* grid, const std::function<bool(const std::string&)>& accept)
{
    // A null grid counts as showing nothing, so the caller needs no check of its own.
    if (!grid)
        return false;
    // Fixed rows are skipped but fixed columns are not: c starts at 0.
    for (int r = grid->GetFixedRowCount(); r < grid->GetRowCount(); ++r)
        for (int c = 0; c < grid->GetColumnCount(); ++c)
            if (accept(grid->GetItemText(r, c)))
                return true;
    return false;
}

bool ShowsTitleTips(const CGridCtrl* grid)
{
    return grid != nullptr && grid->GetTitleTips();
}

} // namespace tvltest
