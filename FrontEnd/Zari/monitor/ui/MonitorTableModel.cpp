// Cells, headings and sorting of the monitor's table model.
#include "FrontEnd/Zari/monitor/ui/MonitorTableModel.h"

#include <QSize>

#include "FrontEnd/Zari/monitor/MonitorModel.h"

namespace tvl::monitor {

// Answers a Qt view straight from the referenced list model, which has to outlive this object; no
// row or cell text is stored here. Changes made through the view, a heading edit or a column
// click, are passed to that model and then announced with the matching Qt signal. Refresh covers
// changes that start in the list model itself.
CMonitorTableModel::CMonitorTableModel(CSingleMonitorModel& model, QObject* parent)
    : QAbstractTableModel(parent), model_(model) {}

int CMonitorTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children, so the count under
    // it is 0.
    return parent.isValid() ? 0 : static_cast<int>(model_.Items().size());
}

int CMonitorTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(model_.Columns().size());
}

QVariant CMonitorTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(model_.CellText(index.row(), index.column()));
    // The column is checked against the count because Columns() is indexed directly below.
    if (role == Qt::TextAlignmentRole && index.column() < columnCount()) {
        const char align = model_.Columns()[static_cast<std::size_t>(index.column())].align;
        const Qt::Alignment h = align == 'R' ? Qt::AlignRight : align == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    return {};
}

QVariant CMonitorTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const BuiltColumn& c = model_.Columns()[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(c.header);
    if (role == Qt::SizeHintRole)
        return QSize(c.width, 18);
    return {};
}

bool CMonitorTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return false;
    model_.SetColumnHeader(section, value.toString().toStdString());
    emit headerDataChanged(orientation, section, section);
    return true;
}

// The requested order is ignored, since the list model keeps the direction itself.
void CMonitorTableModel::sort(int column, Qt::SortOrder) {
    emit layoutAboutToBeChanged();
    model_.OnColumnClick(column);
    emit layoutChanged();
}

void CMonitorTableModel::Refresh() {
    // A reset makes attached views ask for the counts again and drops their selection.
    beginResetModel();
    endResetModel();
}

} // namespace tvl::monitor
