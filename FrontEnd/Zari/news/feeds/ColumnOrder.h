// The display order of a feed list's four columns as kept in "RssColumns": blank-separated
// column numbers, positions not given keeping their own index.
#pragma once

#include <array>
#include <string>

namespace tvl::feeds {

using ColumnOrder = std::array<int, 4>;

// The order in text; an order that does not name each column once (a column lost or shown twice)
// falls back to the natural order.
ColumnOrder ParseColumnOrder(const std::string& text);
std::string ColumnOrderText(const ColumnOrder& order);

} // namespace tvl::feeds
