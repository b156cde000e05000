// Columns that hold their headings and texts whole: a list's shown columns grow to fit them (the
// windows' own widths were made for a smaller font), and a column the trader widened keeps its width.
#pragma once

class QTableWidget;

namespace tvlgui {

// Grows each shown column of the first `count` of the list to its heading and its rows' texts.
void GrowColumnsToFit(QTableWidget* list, int count);

} // namespace tvlgui
