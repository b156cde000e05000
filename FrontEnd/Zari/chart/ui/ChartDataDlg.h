// CChartDataDlg (576): a chart's bars in a grid, newest on top, for the trader to correct; OK
// writes the changed bars to the chart and to the corrected-bar map, Reset forgets the corrections.
#pragma once

#include <QDialog>

#include <set>

class QTableWidget;

namespace tvl::chart {

class CChartView;
class IChartWindowHost;

class CChartDataDlg : public QDialog {
    Q_OBJECT
public:
    // The visible records, or with wholeSeries every record.
    CChartDataDlg(CChartView& view, IChartWindowHost& host, bool wholeSeries);
    QTableWidget* Grid() const { return m_pGrid; }
    void accept() override;
    void Reset();

private:
    void LoadRows();
    void ShowEdited(int row);

    CChartView& m_View;
    IChartWindowHost& m_Host;
    bool m_bWhole;
    bool m_bVolume = false;
    bool m_bLoading = false;
    QTableWidget* m_pGrid = nullptr;
    std::set<int> m_EditedRows;
};

}  // namespace tvl::chart
