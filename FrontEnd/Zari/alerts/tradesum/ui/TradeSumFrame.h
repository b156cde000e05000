// CTradeSumFrame: the trade summary window, the summary rows over the totals in a splitter, kept
// current from the trader's position and trade messages, with the account filter and the export.
#pragma once
#include "FrontEnd/Zari/alerts/tradesum/TsFilter.h"
#include "FrontEnd/Zari/alerts/tradesum/ui/TradeSumShell.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

class QTableWidget;

namespace tvl::tradesum {

class CTradeSumFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 129;
    enum : unsigned { ID_FILTER = 32846, ID_REMOVE_FILTER = 32847, ID_EXPORT = 32848, ID_COPY = 57634 };
    static constexpr int kOrderColumns = 16, kTotalColumns = 4;

    CTradeSumFrame(ITradeSumShell& shell, int number);
    ~CTradeSumFrame() override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnAcctReply() override;
    void OnCacheRefresh() override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;

    bool RunCommand(unsigned id);
    // Writes both lists; false (with the warning naming the file) when it cannot be written.
    bool ExportToFile(const std::string& path);
    // The account filter from the condition of a dialog (a set of accounts); none removes it.
    void SetAccountFilter(const std::vector<std::string>& accounts);
    const CTradeSumRows& Rows() const { return m_Rows; }
    const TsTotals& Totals() const { return m_Totals; }
    QTableWidget* OrdersList() const { return m_pOrders; }
    QTableWidget* TotalsList() const { return m_pTotals; }
    std::string CopyText() const;
    // A click on an orders heading: that column ascending, or the other way round when it is the
    // sort column already.
    void SortByColumn(int column);
    int SortColumn() const { return m_nSortColumn; }
    bool Ascending() const { return m_bAscending; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void LoadFromCache();
    void Refill();
    void WriteSettings(const std::string& section);
    std::vector<std::string> OrderCells(const CTsSummaryRow& row) const;

    ITradeSumShell& m_Shell;
    CTradeSumRows m_Rows;
    TsTotals m_Totals;
    CTsFilter m_Filter;
    QTableWidget* m_pOrders = nullptr;
    QTableWidget* m_pTotals = nullptr;
    std::string m_strExportFile;
    bool m_bSameExpFile = false, m_bRestoreFilter = false, m_bTotalDecimals = true, m_bSaveOnClose = true;
    int m_nAvgDecimals = 4;
    int m_nSortColumn = 0;
    bool m_bAscending = true;
};

} // namespace tvl::tradesum
