// The rows of an alert log list: the pane shows time, symbol, message and values, a log dialog time,
// symbol and values; each list ends with an empty filler column. Texts come from the rows when drawn.
#pragma once
#include <QAbstractTableModel>
#include <QColor>

#include <deque>
#include <vector>

#include "FrontEnd/Zari/alerts/model/AlertLogRow.h"

class CAlertLogRows : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Field { Time, Symbol, Message, Values, Filler };
    // The pane's or a dialog's columns.
    static std::vector<Field> PaneColumns() { return {Field::Time, Field::Symbol, Field::Message, Field::Values, Field::Filler}; }
    static std::vector<Field> DialogColumns() { return {Field::Time, Field::Symbol, Field::Values, Field::Filler}; }

    CAlertLogRows(std::vector<Field> columns, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Inserts a row at an index (clamped to the list) and returns where it went.
    int Insert(int at, tvl::alerts::CAlertLogRow row);
    void Clear();
    const tvl::alerts::CAlertLogRow& Row(int i) const { return m_Rows[static_cast<std::size_t>(i)]; }
    // The colours every row is drawn with.
    void SetColours(const QColor& back, const QColor& text);
    QColor Back() const { return m_Back; }
    QColor Text() const { return m_Text; }

private:
    std::vector<Field> m_Columns;
    std::deque<tvl::alerts::CAlertLogRow> m_Rows;
    QColor m_Back, m_Text;
};
