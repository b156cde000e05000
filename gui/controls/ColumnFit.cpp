// Growing a list's columns to their headings and texts.
#include "gui/controls/ColumnFit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace tvlgui {

void GrowColumnsToFit(QTableWidget* list, int count) {
    if (list == nullptr)
        return;
    QHeaderView* h = list->horizontalHeader();
    const QFontMetrics heading(h->font()), cells(list->font());
    for (int c = 0; c < std::min(count, list->columnCount()); ++c) {
        if (list->isColumnHidden(c))
            continue;
        const QTableWidgetItem* title = list->horizontalHeaderItem(c);
        int fit = title ? heading.horizontalAdvance(title->text()) + 16 : 0;
        for (int r = 0; r < list->rowCount(); ++r)
            if (const QTableWidgetItem* item = list->item(r, c))
                fit = std::max(fit, cells.horizontalAdvance(item->text()) + 10);
        if (h->sectionSize(c) < fit)
            h->resizeSection(c, fit);
    }
}

} // namespace tvlgui
