// Growing a list's columns to their headings and texts.
#include "gui/controls/ColumnFit.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace tvlgui {

int HeadingFit(const QTableView* list, int column)
{
    const QAbstractItemModel* model = list != nullptr ? list->model() : nullptr;
    if (model == nullptr)
        return 0;
    const QHeaderView* h = list->horizontalHeader();
    // The heading as the style lays it out in the header's font: its margins and the room of a
    // sort arrow where the header shows one.
    const QFontMetrics heading(h->font());
    return std::max(heading.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) + 16,
                    h->sectionSizeHint(column));
}

void GrowColumnsToFit(QTableView* list, int count, bool rows) {
    const QAbstractItemModel* model = list != nullptr ? list->model() : nullptr;
    if (model == nullptr)
        return;
    QHeaderView* h = list->horizontalHeader();
    const QFontMetrics cells(list->font());
    const int shownRows = rows ? std::min(model->rowCount(), 200) : 0;
    for (int c = 0; c < std::min(count, model->columnCount()); ++c) {
        if (list->isColumnHidden(c))
            continue;
        int fit = HeadingFit(list, c);
        for (int r = 0; r < shownRows; ++r)
            fit = std::max(fit, cells.horizontalAdvance(model->index(r, c).data().toString()) + 10);
        if (h->sectionSize(c) < fit)
            h->resizeSection(c, fit);
    }
}

} // namespace tvlgui
