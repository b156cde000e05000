// CTradeSumFrame: the trade summary window, the summary rows over the totals in a splitter, kept
// current from the trader's position and trade messages, with the account filter and the export.
#pragma once
#include "FrontEnd/Zari/alerts/tradesum/TradeSumLook.h"
#include "FrontEnd/Zari/alerts/tradesum/TsFilter.h"
#include "FrontEnd/Zari/alerts/tradesum/ui/TradeSumShell.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <QFont>
#include <QTableWidget>

#include <functional>

class QMenu;
class QSplitter;

namespace tvl::tradesum {

class CTsSettingsDlg;

// A list of the window: the rows' keys ride on their first cells, a drag takes the selected rows
// out as symbols, underlyings and accounts.
class CTradeSumList : public QTableWidget {
    Q_OBJECT
public:
    CTradeSumList(int rows, int columns) : QTableWidget(rows, columns) {}
    std::function<std::string()> dragText;
    // The text the last drag carried (empty when nothing was dragged).
    std::string lastDragText;

protected:
    void startDrag(Qt::DropActions actions) override;
};

class CTradeSumFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 129;
    static constexpr int kWindowIcon = 1885;
    enum : unsigned {
        ID_TOGGLE_MENU = 32804, ID_SETTINGS = 32840, ID_FILTER = 32846, ID_REMOVE_FILTER = 32847, ID_EXPORT = 32848,
        ID_LINK_SYMBOL = 32853, ID_COPY = 57634, ID_SELECT_ALL = 57642, ID_PRINT = 57607, ID_PRINT_DIRECT = 57608,
        ID_PRINT_PREVIEW = 57609,
    };
    static constexpr int kOrderColumns = 16, kTotalColumns = 4;

    CTradeSumFrame(ITradeSumShell& shell, int number);
    ~CTradeSumFrame() override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    // A quote reply: the CUSIP of the rows that waited for it.
    void OnReply(CBaseMsg* msg) override;
    void RequestQuotes(int replyType) override;
    void OnAcctReply() override;
    void OnCacheRefresh() override;
    // The day's equity executions are complete (also after a reconnection): each attached once.
    void OnTradeListReply(void* cls) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;

    bool RunCommand(unsigned id);
    bool IsCommandOn(unsigned id) const;
    // Writes both lists; false (with the warning naming the file) when it cannot be written.
    bool ExportToFile(const std::string& path);
    // The account filter from the condition of a dialog (a set of accounts); none removes it.
    void SetAccountFilter(const std::vector<std::string>& accounts);
    // The condition as the filter dialog returns it on OK.
    void SetFilterCondition(const CFilterItem* condition);
    const CTsFilter& Filter() const { return m_Filter; }
    const CTradeSumRows& Rows() const { return m_Rows; }
    const TsTotals& Totals() const { return m_Totals; }
    CTradeSumList* OrdersList() const { return m_pOrders; }
    CTradeSumList* TotalsList() const { return m_pTotals; }
    // The selected rows of a list, its cells at display positions 0-15 (0-3 in the totals).
    std::string CopyText(const CTradeSumList* list) const;
    // The list Copy and Select All work on: the one the trader last right-clicked or focused.
    CTradeSumList* CommandList() const { return m_pCommandList; }
    // The payload a drag of the selected rows carries; empty with none selected.
    std::string DragText() const;
    // A click on an orders heading: that column ascending, or the other way round when it is the
    // sort column already.
    void SortByColumn(int column);
    int SortColumn() const { return m_nSortColumn; }
    bool Ascending() const { return m_bAscending; }
    const TsLook& Look() const { return m_Look; }
    const std::string& Section() const { return m_strSection; }
    const QFont& ListFont() const { return m_Font; }
    // The dialog's values from the window, and the window's after its OK (colours, flags, font,
    // shown columns); the settings are written as after the dialog.
    void ApplySettingsResult(const TsLook& look, const QFont& font, const std::vector<bool>& orderShown,
                             const std::vector<bool>& totalShown);
    // The right-click menu of the lists (built anew; the caller owns it).
    QMenu* BuildListMenu(bool orders);

signals:
    // The settings dialog is about to run (tests answer it).
    void settingsDialogOpened(CTsSettingsDlg* dialog);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadFromCache();
    // New rows take their symbol's CUSIP from its quote record, or wait for a quote reply.
    void FillCusips(const std::vector<std::string>& created);
    void Refill();
    void WriteSettings(const std::string& section);
    void SaveWindowPos() override;
    void ApplyColours();
    void ApplyFont();
    void RunSettings();
    void RunFilterDialog();
    void OnHotkey(unsigned id);
    std::vector<std::string> OrderCells(const CTsSummaryRow& row) const;
    std::vector<const CTsSummaryRow*> SelectedRows() const;

    ITradeSumShell& m_Shell;
    CTradeSumRows m_Rows;
    TsTotals m_Totals;
    CTsFilter m_Filter;
    QSplitter* m_pSplit = nullptr;
    CTradeSumList* m_pOrders = nullptr;
    CTradeSumList* m_pTotals = nullptr;
    CTradeSumList* m_pCommandList = nullptr;
    std::string m_strExportFile;
    TsLook m_Look = TsLook::Defaults();
    TsBars m_Bars;
    QFont m_Font;
    bool m_bSaveOnClose = true;
    int m_nSortColumn = 0;
    bool m_bAscending = true;
};

} // namespace tvl::tradesum
