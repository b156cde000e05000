// The heading's width as the header itself measures its text, margins and sort mark.
#include "FrontEnd/Zari/desk/ui/DeskHeadingFit.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

int DeskFittedWidth(const QTableWidget& grid, int id, int width)
{
    if (width <= 0)
        return width;
    const QHeaderView* h = grid.horizontalHeader();
    // Room for the sort indicator a click on the heading adds.
    const int need = h->sectionSizeHint(id) + h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h);
    return std::max(width, need);
}
