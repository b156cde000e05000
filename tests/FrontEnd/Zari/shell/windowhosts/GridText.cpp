// The grid cell text helper of the live window tests.
#include "tests/FrontEnd/Zari/shell/windowhosts/GridText.h"

#include "gui/grid/GridCtrl.h"

namespace tvltest {

std::string FirstRowText(const CGridCtrl* grid, int column)
{
    return grid ? grid->GetItemText(grid->GetFixedRowCount(), column) : std::string();
}

} // namespace tvltest
