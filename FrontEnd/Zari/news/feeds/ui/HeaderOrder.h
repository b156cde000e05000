// Putting a feed list's first four columns in a stored display order and reading the order back
// from the heading row, after the trader dragged headings about.
#pragma once
#include "FrontEnd/Zari/news/feeds/ColumnOrder.h"

class QHeaderView;

namespace tvl::feeds {

void ApplyColumnOrder(QHeaderView& header, const ColumnOrder& order);
ColumnOrder ReadColumnOrder(const QHeaderView& header);

} // namespace tvl::feeds
