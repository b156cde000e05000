// The sort arrow over a list's heading, one rule for every list: it points up while the smallest
// value is first (ascending) and down while the largest is, whichever header draws it.
#pragma once

class QHeaderView;

namespace tvlgui {

// Shows the arrow over `section` for the rows' direction. Qt's own header draws its up arrow for
// Qt::DescendingOrder, so it is handed the opposite order; the skin's header takes the direction.
void ShowSortArrow(QHeaderView* header, int section, bool ascending);

// The direction the arrow shows, as ShowSortArrow was last given it for the header.
bool SortArrowAscending(const QHeaderView* header);

} // namespace tvlgui
