// The position list as a Qt table: 92 columns (a hidden leading one, the 90 data columns by id,
// a filler); the totals bar shows the same columns over the one totals row.
#pragma once
#include <QAbstractTableModel>

#include "FrontEnd/Zari/positions/core/PosListModel.h"

namespace tvl::positions {

class CPsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kRowRole = Qt::UserRole + 1;
    CPsTableModel(CPosListModel& model, bool totals, QObject* parent = nullptr)
        : QAbstractTableModel(parent), model_(model), totals_(totals) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The column filter writes its condition into a heading.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const CPosRow* RowAt(int row) const;
    // The list changed shape.
    void Reset();
    // Rows whose cells changed.
    void RowsChanged(const std::vector<int>& rows);

private:
    CPosListModel& model_;
    bool totals_;
    std::vector<QString> headings_ = std::vector<QString>(kListColumns);
};

} // namespace tvl::positions
