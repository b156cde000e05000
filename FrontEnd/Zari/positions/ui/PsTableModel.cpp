// The Qt table over the position list model.
#include "FrontEnd/Zari/positions/ui/PsTableModel.h"

namespace tvl::positions {

// Serves Qt views from the position list model, with totals_ switching one class between the
// listed positions and the single totals row. Row count, row lookup and cell text all follow that
// flag. Cell texts are not cached: data formats its cell anew from the row, the texts and the
// options, while heading overrides are kept here. After the list changes, the owner has to call
// Reset for a new shape or RowsChanged for new cell contents, because views learn of changes
// through those signals.
int CPsTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return totals_ ? 1 : model_.ItemCount();
}

int CPsTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kListColumns; }

const CPosRow* CPsTableModel::RowAt(int row) const { return totals_ ? &model_.TotalsRow() : model_.Item(row); }

QVariant CPsTableModel::data(const QModelIndex& index, int role) const {
    const CPosRow* row = RowAt(index.row());
    // View columns run one ahead of column ids: column 5 shows id 4. The leading column gives id
    // -1 and so an empty text.
    const int id = index.column() - 1;
    if (row == nullptr)
        return {};
    if (role == kRowRole)
        return QVariant::fromValue(static_cast<void*>(const_cast<CPosRow*>(row)));
    if (role == Qt::DisplayRole) {
        if (id < 0 || id >= kColumnCount)
            return QString();
        const std::vector<int> cols(model_.Settings().TotalCols.begin(), model_.Settings().TotalCols.end());
        const std::string text = totals_ ? TotalText(*row, id, model_.Texts(), model_.Options(), cols)
                                         : CellText(*row, id, model_.Texts(), model_.Options());
        return QString::fromStdString(text);
    }
    if (role == Qt::TextAlignmentRole) {
        const int a = ColumnAlign(id);
        return int((a == 0 ? Qt::AlignLeft : a == 1 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
    }
    return {};
}

QVariant CPsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // A null string means no override, so setting an invalid QVariant brings the standard title
    // back, while an empty but non-null string blanks the heading.
    if (section >= 0 && section < kListColumns && !headings_[static_cast<std::size_t>(section)].isNull())
        return headings_[static_cast<std::size_t>(section)];
    return QString::fromStdString(ColumnTitle(section - 1, model_.Texts()));
}

bool CPsTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kListColumns)
        return false;
    headings_[static_cast<std::size_t>(section)] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags CPsTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

void CPsTableModel::Reset() {
    beginResetModel();
    endResetModel();
}

void CPsTableModel::RowsChanged(const std::vector<int>& rows) {
    // Row numbers outside the current count are skipped; in totals mode just row 0 passes.
    for (int r : rows)
        if (r >= 0 && r < rowCount())
            emit dataChanged(index(r, 0), index(r, kListColumns - 1));
}

} // namespace tvl::positions
