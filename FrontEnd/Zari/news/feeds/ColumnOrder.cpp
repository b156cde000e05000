// Reading and writing the feed lists' column order; a damaged order never hides a column.
#include "FrontEnd/Zari/news/feeds/ColumnOrder.h"

#include <sstream>

namespace tvl::feeds {

ColumnOrder ParseColumnOrder(const std::string& text)
{
    const ColumnOrder natural{0, 1, 2, 3};
    ColumnOrder order = natural;
    std::istringstream in(text);
    for (int at = 0, n = 0; at < 4 && in >> n; ++at)
        order[at] = n;
    bool seen[4] = {};
    for (int n : order) {
        if (n < 0 || n > 3 || seen[n])
            return natural;
        seen[n] = true;
    }
    return order;
}

std::string ColumnOrderText(const ColumnOrder& order)
{
    std::string text;
    for (int at = 0; at < 4; ++at)
        text += (at ? " " : "") + std::to_string(order[at]);
    return text;
}

} // namespace tvl::feeds
