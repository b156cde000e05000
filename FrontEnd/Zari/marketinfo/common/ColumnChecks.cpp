// Filling and reading the checkable column list (control 1650, as the settings automation finds
// it).
#include "FrontEnd/Zari/marketinfo/common/ColumnChecks.h"

#include "platform/ui/CtrlId.h"

#include <QListWidget>

namespace tvl::marketinfo {

// Turns headings and shown flags into a checkable list and reads the ticks back, with the row
// number as the column index in both directions.
QListWidget* NewColumnChecks(QWidget* parent, const std::vector<QString>& headings, const std::vector<bool>& shown)
{
    auto* list = new QListWidget(parent);
    SetCtrlId(list, 1650);
    for (std::size_t c = 0; c < headings.size(); ++c) {
        auto* item = new QListWidgetItem(headings[c], list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The bounds test comes first, so a short shown vector is never read past its end.
        item->setCheckState(c < shown.size() && shown[c] ? Qt::Checked : Qt::Unchecked);
    }
    return list;
}

std::vector<bool> CheckedColumns(const QListWidget& list)
{
    // Sized up front, so an empty list gives an empty vector.
    std::vector<bool> ticks(static_cast<std::size_t>(list.count()), false);
    for (int c = 0; c < list.count(); ++c)
        ticks[static_cast<std::size_t>(c)] = list.item(c)->checkState() == Qt::Checked;
    return ticks;
}

} // namespace tvl::marketinfo
