// The Qt table model over the monitor's list model: one row per list item, one column per built
// column, each cell text asked of the model when the view paints it.
#pragma once
#include <QAbstractTableModel>

namespace tvl::monitor {

class CSingleMonitorModel;

class CMonitorTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CMonitorTableModel(CSingleMonitorModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;
    // A heading click: the model sorts by that column (a second click reverses).
    void sort(int column, Qt::SortOrder order) override;
    // The list model changed its items or columns.
    void Refresh();

private:
    CSingleMonitorModel& model_;
};

} // namespace tvl::monitor
