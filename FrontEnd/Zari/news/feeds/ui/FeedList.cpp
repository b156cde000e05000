// The shared rows of the feed windows' item lists: the item behind a row, its read look, and the
// selection taken in an order that survives removing rows.
#include "FrontEnd/Zari/news/feeds/ui/FeedList.h"

#include "FrontEnd/Zari/news/feeds/RssReader.h"

#include <QFont>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace tvl::feeds {

CRssFeedItem* FeedItemAt(const QStandardItemModel& model, int row, int role)
{
    if (row < 0 || row >= model.rowCount())
        return nullptr;
    return reinterpret_cast<CRssFeedItem*>(model.item(row, 0)->data(role).value<quintptr>());
}

void ShowFeedReadState(QStandardItemModel& model, int row, const CRssFeedItem& item, const QFont& font, int unreadStyle)
{
    QFont f = font;
    if (!item.Read) {
        if (unreadStyle == 1)
            f.setItalic(true);
        else
            f.setBold(true);
    }
    for (int c = 0; c < 4; ++c)
        model.item(row, c)->setFont(f);
}

std::vector<int> SelectedRowsLastFirst(const QTableView& list)
{
    std::vector<int> rows;
    for (const QModelIndex& i : list.selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.rbegin(), rows.rend());
    return rows;
}

void MarkSelectedItems(const QTableView& list, bool read, const std::function<CRssFeedItem*(int row)>& itemAt,
                       const std::function<void(int row)>& changed)
{
    QItemSelectionModel* selection = list.selectionModel();
    // A selected row that has the focus loses it first (the list marks the row it leaves read), so
    // the mark set here is not undone when the focus moves on later.
    if (selection->isRowSelected(selection->currentIndex().row(), QModelIndex()))
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    for (const QModelIndex& i : selection->selectedRows())
        if (CRssFeedItem* item = itemAt(i.row()); item && (read ? MarkRead(*item) : MarkUnread(*item)))
            changed(i.row());
}

} // namespace tvl::feeds
