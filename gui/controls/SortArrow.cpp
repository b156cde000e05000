// The heading's sort arrow: the order handed to Qt's header is the reverse of the rows' direction,
// and the skin's header, which draws its own arrow, is told the column and the direction.
#include "gui/controls/SortArrow.h"

#include "gui/controls/HeaderCtrl.h"

#include <QHeaderView>

namespace tvlgui {

void ShowSortArrow(QHeaderView* header, int section, bool ascending)
{
    if (header == nullptr)
        return;
    if (auto* skin = qobject_cast<CTvlHeaderCtrl*>(header)) {
        skin->SetSortCol(section);
        skin->SetSortUp(ascending);
    }
    header->setSortIndicator(section, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool SortArrowAscending(const QHeaderView* header)
{
    if (header == nullptr)
        return true;
    if (const auto* skin = qobject_cast<const CTvlHeaderCtrl*>(header))
        return skin->GetSortUp();
    return header->sortIndicatorOrder() == Qt::DescendingOrder;
}

} // namespace tvlgui
