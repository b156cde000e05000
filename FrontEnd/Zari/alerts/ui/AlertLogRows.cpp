// The log list's rows and their texts.
#include "FrontEnd/Zari/alerts/ui/AlertLogRows.h"

#include <algorithm>

#include "FrontEnd/Zari/records/AlertTexts.h"

using tvl::alerts::AlertText;

// Holds the log rows in memory and serves them to a table view; the column list given at
// construction decides which field each column shows. Rows are stored whole, and a cell's text is
// picked when the view asks for it, while one colour pair serves every cell. Insert and Clear wrap
// their changes in Qt's begin and end calls, without which an attached view would keep stale
// indexes.
CAlertLogRows::CAlertLogRows(std::vector<Field> columns, QObject* parent)
    : QAbstractTableModel(parent), m_Columns(std::move(columns)) {}

int CAlertLogRows::rowCount(const QModelIndex& parent) const {
    // A valid parent means the children of a cell, and a flat table has none.
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

int CAlertLogRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_Columns.size());
}

QVariant CAlertLogRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Colours are answered before the column is looked at, so the filler column is painted like
    // the others.
    if (role == Qt::BackgroundRole)
        return m_Back;
    if (role == Qt::ForegroundRole)
        return m_Text;
    if (role != Qt::DisplayRole)
        return {};
    const auto& r = m_Rows[static_cast<std::size_t>(index.row())];
    switch (m_Columns[static_cast<std::size_t>(index.column())]) {
    case Field::Time: return QString::fromStdString(r.Time);
    case Field::Symbol: return QString::fromStdString(r.Symbol);
    case Field::Message: return QString::fromStdString(r.Message);
    case Field::Values: return QString::fromStdString(r.Values);
    case Field::Filler: return {};
    }
    return {};
}

QVariant CAlertLogRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    switch (m_Columns[static_cast<std::size_t>(section)]) {
    case Field::Time: return QString::fromStdString(AlertText(2679));
    case Field::Symbol: return QString::fromStdString(AlertText(2619));
    case Field::Message: return QString::fromStdString(AlertText(2622));
    case Field::Values: return QString::fromStdString(AlertText(2680));
    case Field::Filler: return QString();
    }
    return {};
}

int CAlertLogRows::Insert(int at, tvl::alerts::CAlertLogRow row) {
    // beginInsertRows needs a position from 0 to the row count: with 5 rows, 9 becomes 5 and -1
    // becomes 0. The caller gets the clamped index, which it can scroll to.
    at = std::clamp(at, 0, rowCount());
    beginInsertRows({}, at, at);
    m_Rows.insert(m_Rows.begin() + at, std::move(row));
    endInsertRows();
    return at;
}

void CAlertLogRows::Clear() {
    beginResetModel();
    m_Rows.clear();
    endResetModel();
}

void CAlertLogRows::SetColours(const QColor& back, const QColor& text) {
    m_Back = back;
    m_Text = text;
    // An empty list has no last row to name in the signal; rows added later pick up the new
    // colours when drawn.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}
