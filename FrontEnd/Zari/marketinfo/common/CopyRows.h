// The selected rows of a market window's list as copy text: rows in list order, cells in the
// heading row's order, hidden or zero-width columns left out.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

class QTableView;

namespace tvl::marketinfo {

// columns: how many headings the list has; rows at or past rowCount are passed over; cell gives
// the text of a row's column (logical index).
std::string SelectedRowsText(const QTableView& view, int columns, std::size_t rowCount,
                             const std::function<std::string(int row, int column)>& cell);

} // namespace tvl::marketinfo
