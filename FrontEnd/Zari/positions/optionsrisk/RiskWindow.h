// The options risk window's widgets over CRiskModel: the list as a table view with a delegate
// for colours and the hedge check boxes, the totals bar with its mark-all box, and the window.
#pragma once
#include "FrontEnd/Zari/positions/optionsrisk/RiskModel.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QWidget>

#include <map>

class QTableView;
class CTvlHeaderCtrl;

namespace tvl::positions {

struct RiskColours {
    QColor text{0, 0, 0}, longC{0, 0, 200}, shortC{200, 0, 0}, positive{0, 128, 0}, negative{200, 0, 0},
        total{255, 255, 200}, first{255, 255, 255}, second{240, 244, 250};
    QColor Of(RiskColour c) const;
};

// The list's rows (or, for the totals bar, its one totals row) as a Qt table.
class CRiskTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CRiskTableModel(CRiskModel& model, const RiskColours& colours, bool totals, QObject* parent = nullptr);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return kRiskColumns; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    // A column filter rewrites a heading to show its condition.
    bool setHeaderData(int section, Qt::Orientation o, const QVariant& value, int role) override;
    void Reset();
    RiskRow* RowAt(int row) const;

private:
    std::map<int, QString> m_headings;
    CRiskModel& m_model;
    const RiskColours& m_colours;
    bool m_bTotals;
};

class COptionsRiskWnd : public QWidget {
    Q_OBJECT
public:
    explicit COptionsRiskWnd(CRiskModel& model, QWidget* parent = nullptr);
    // After the cache changed: rows, totals and both lists.
    void Refresh();
    QTableView* List() const { return m_list; }
    QTableView* TotalsBar() const { return m_totals; }
    CTvlHeaderCtrl* Header() const { return m_header; }
    CRiskTableModel* Rows() const { return m_rows; }
    // The totals bar by TotalRowPos: 0 above the list, 1 below it, anything else hidden.
    void SetTotalsPlace(int pos);
    void OnListClicked(const QModelIndex& index);
    void OnTotalsClicked(const QModelIndex& index);

private:
    CRiskModel& m_model;
    RiskColours m_colours;
    CRiskTableModel *m_rows, *m_sum;
    QTableView *m_list, *m_totals;
    CTvlHeaderCtrl* m_header;
};

// What the shell registers for window type 145.
QWidget* CreateOptionsRiskWindow(CRiskModel& model, QWidget* parent);

} // namespace tvl::positions
