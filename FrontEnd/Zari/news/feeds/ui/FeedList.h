// The item list both feed windows share: each row stands for a feed item kept in its first cell,
// unread items stand out in bold or italics, and selected rows are taken last first.
#pragma once
#include <functional>
#include <vector>

class CRssFeedItem;
class QFont;
class QStandardItemModel;
class QTableView;

namespace tvl::feeds {

// The item of row (kept under role in its first cell); none outside the rows.
CRssFeedItem* FeedItemAt(const QStandardItemModel& model, int row, int role);
// Row's cells in font, or for an unread item in its bold (unreadStyle 1: italic) form.
void ShowFeedReadState(QStandardItemModel& model, int row, const CRssFeedItem& item, const QFont& font, int unreadStyle);
// The selected rows from the last up, so that removing one leaves the others' numbers.
std::vector<int> SelectedRowsLastFirst(const QTableView& list);
// Marks the items of the selected rows read or unread; changed(row) for each that changed.
void MarkSelectedItems(const QTableView& list, bool read, const std::function<CRssFeedItem*(int row)>& itemAt,
                       const std::function<void(int row)>& changed);

} // namespace tvl::feeds
