// The trade summary's export text: both lists' cells in their display order, commas removed,
// as UTF-16LE without a byte-order mark.
#pragma once
#include <string>
#include <vector>

namespace tvl::tradesum {

using Lines = std::vector<std::vector<std::string>>;
// Every orders line ends in CR LF; totals lines are separated by CR LF, the last one ends bare;
// the file ends there (no NUL code unit).
std::string ExportBytes(const Lines& orders, const Lines& totals);

} // namespace tvl::tradesum
