// Columns that hold their headings and texts whole: a list's shown columns grow to fit them (the
// windows' own widths were made for a smaller font), and a column the trader widened keeps its width.
#pragma once

class QTableView;

namespace tvlgui {

// The width the heading of `column` needs as the list's header lays it out in its font: the text,
// the style's margins and the room of a sort arrow where the header shows one.
int HeadingFit(const QTableView* list, int column);

// Grows each shown column of the first `count` of the list to its heading and, with `rows`, to
// the texts of its rows (the first 200).
void GrowColumnsToFit(QTableView* list, int count, bool rows = true);

} // namespace tvlgui
