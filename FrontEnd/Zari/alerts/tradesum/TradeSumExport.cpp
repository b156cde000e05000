// The trade summary's export text.
#include "FrontEnd/Zari/alerts/tradesum/TradeSumExport.h"

#include "platform/core/Utf16.h"

#include <algorithm>

namespace tvl::tradesum {

namespace {
// Commas inside a cell are removed before the join, because a reader would take them for
// separators: "1,250" and "10.5" give "1250,10.5".
std::string Line(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string c = cells[i];
        c.erase(std::remove(c.begin(), c.end(), ','), c.end());
        // An empty cell still gets its comma, so the cells after it keep their column.
        line += (i ? "," : "") + c;
    }
    return line;
}
} // namespace

std::string ExportBytes(const Lines& orders, const Lines& totals) {
    std::string text;
    for (const auto& row : orders)
        text += Line(row) + "\r\n";
    for (std::size_t i = 0; i < totals.size(); ++i)
        text += Line(totals[i]) + (i + 1 < totals.size() ? "\r\n" : "");
    return tvl::Utf8ToUtf16Le(text);
}

} // namespace tvl::tradesum
