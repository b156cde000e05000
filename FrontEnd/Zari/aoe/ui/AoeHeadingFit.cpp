// The heading's width as the header itself measures its text and margins, plus the sort mark a
// click on the heading adds.
#include "FrontEnd/Zari/aoe/ui/AoeHeadingFit.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

int AoeFittedWidth(const QTableWidget& grid, int g, int width)
{
    if (width <= 0)
        return width;
    const QHeaderView* h = grid.horizontalHeader();
    const int need = h->sectionSizeHint(g) + h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h);
    return std::max(width, need);
}
