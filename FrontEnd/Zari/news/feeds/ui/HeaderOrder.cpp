// The heading row's visual positions stand for the stored order: position v shows column order[v].
#include "FrontEnd/Zari/news/feeds/ui/HeaderOrder.h"

#include <QHeaderView>

namespace tvl::feeds {

void ApplyColumnOrder(QHeaderView& header, const ColumnOrder& order)
{
    if (header.count() < 4)
        return;
    for (int v = 0; v < 4; ++v)
        header.moveSection(header.visualIndex(order[v]), v);
}

ColumnOrder ReadColumnOrder(const QHeaderView& header)
{
    ColumnOrder order{0, 1, 2, 3};
    if (header.count() < 4)
        return order;
    for (int v = 0; v < 4; ++v)
        order[v] = header.logicalIndex(v);
    return ParseColumnOrder(ColumnOrderText(order)); // a filler column dragged in front falls back
}

} // namespace tvl::feeds
