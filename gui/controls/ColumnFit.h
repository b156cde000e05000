// Columns that hold their headings and texts whole: a list's shown columns grow to fit them (the
// windows' own widths were made for a smaller font), and a column the trader widened keeps its width.
#pragma once

class QTableView;

namespace tvlgui {

// Grows each shown column of the first `count` of the list to its heading and, with `rows`, to
// the texts of its rows (the first 200).
void GrowColumnsToFit(QTableView* list, int count, bool rows = true);

} // namespace tvlgui
