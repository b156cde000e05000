// The position summary view's rules without a widget: the row map, the list items and selection,
// visibility, re-indexing and the symbol index, the two tabs and spread legs, separator rows,
// hiding, sorting, totals, the copy and drag texts and moving a dragged row.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "FrontEnd/Zari/positions/core/PosColumns.h"
#include "FrontEnd/Zari/positions/core/PosData.h"
#include "FrontEnd/Zari/positions/core/PosSettings.h"

namespace tvl::positions {

class CPosListModel {
public:
    CPosListModel(IPositionData& data, const IPosTexts& texts);
    ~CPosListModel();
    CPosListModel(const CPosListModel&) = delete;
    CPosListModel& operator=(const CPosListModel&) = delete;

    PsSettings& Settings() { return settings_; }
    const PsSettings& Settings() const { return settings_; }
    const IPosTexts& Texts() const { return texts_; }
    IPositionData& Data() { return data_; }
    ColumnOptions Options() const;
    bool managerMode = false;
    bool accountDetail = false;
    // The column filter; null lets every row pass.
    std::function<bool(CPosRow&)> filter;
    // A quote is wanted for a new row's quote key (the frame asks for it).
    std::function<void(const std::string& quoteKey, char instrument)> requestQuote;
    // The list changed shape (items added, removed or moved).
    std::function<void()> listChanged;

    // ---- rows ----
    static std::string RowKey(const std::string& sym, const std::string& acct, char instrument);
    CPosRow* FindRow(const std::string& key);
    // The key the row is kept under; empty for null or a row the model does not hold. Code that
    // keeps a row across a box finds it again by this key afterwards.
    std::string KeyOf(const CPosRow* row) const;
    std::size_t RowCount() const { return rows_.size(); }
    void LoadPositions();
    void LoadSpreadRows();
    void AddSpreadRow(const std::string& key);
    void RebuildList();
    bool AddRowToList(CPosRow* row, int index);
    // A pushed position (positions tab only): the row is updated or made.
    void OnPositionUpdate(CPositionItemEx& record);
    // A quote of the symbol changed: its items are queued for the next slow-tick repaint.
    void MarkSymbolChanged(const std::string& sym, char instrument);
    std::vector<int> TakeRepaintQueue();
    void OnAccountUpdate(const std::string& acct);
    // Every row loses its links to records (an account reply), so the next update re-attaches them.
    void DropRecordLinks();
    void RelinkQuotes();

    // ---- list ----
    int ItemCount() const { return static_cast<int>(items_.size()); }
    CPosRow* Item(int index) const;
    int Tab() const { return tab_; }
    void SwitchTab(int tab);
    bool IsRowVisible(CPosRow& row);
    // 1 added, 2 removed, 0 neither.
    int UpdateRow(CPosRow& row);
    void UpdateRows(bool all);
    void Refresh(bool all);
    void Reindex();
    const std::vector<int>* SymbolItems(const std::string& symKey) const;
    void ToggleSpread(int index);
    void ExpandSpreadRow(int index);
    void ReexpandSpreadRows();
    void CloseAllSpreads();
    void RefreshSpreads();

    // ---- selection ----
    void Select(int index, bool on);
    void SelectOnly(int index);
    void SelectAll();
    void ClearSelection();
    bool IsSelected(int index) const { return selected_.count(index) != 0; }
    std::vector<int> SelectedItems() const { return {selected_.begin(), selected_.end()}; }
    int SelectionMark() const { return mark_; }
    void SetSelectionMark(int index) { mark_ = index; }
    // The row of the mark when exactly one item is selected.
    CPosRow* GetSelectedRow() const;
    std::string GetSelectedSymbol() const;
    bool HasSelectedSymbol() const;
    bool IsSpreadContext(const CPosRow* row) const;
    int CountLongRows() const;
    int CountShortRows() const;
    int CountOpenRows() const;
    int CountSelectedOpenRows() const;

    // ---- separators, moving, hiding ----
    bool InsertSeparator();
    bool DeleteSeparator();
    bool MoveSelectedRow(int delta);
    void HideSelected();
    void ShowHidden();
    std::size_t HiddenCount() const { return hidden_.size(); }

    // ---- sorting ----
    int SortColumn() const { return sortColumn_; }
    bool SortAscending() const { return ascending_; }
    void SetSort(int listColumn, bool ascending) { sortColumn_ = listColumn, ascending_ = ascending; }
    // A header click: the current column flips, another starts ascending; 42 and 91 do not sort.
    void SortByColumn(int listColumn);
    void SortRows(int listColumn, bool ascending);
    void ReapplySort();
    void ResortRows();

    // ---- totals ----
    CPosRow& TotalsRow() { return totals_; }
    const CPosRow& TotalsRow() const { return totals_; }
    bool ShowsTotalsRow() const { return settings_.TotalRowPos == 0 || settings_.TotalRowPos == 1; }
    // False when neither the status totals nor the totals row want them (nothing is computed).
    bool ComputeTotals();
    // The four status pane texts (totals position, volume, realized, unrealized).
    std::vector<std::string> StatusTotals() const;

    // ---- texts ----
    std::string CellTextAt(int index, int id) const;
    // The header line (titles of the given ids), the totals line when the totals row is shown,
    // one line per selected item; tabs and CR LF, no break after the last line; empty without a
    // selection.
    std::string CopySelectionText(const std::vector<int>& visibleIds) const;
    // "%d=%s~" entries 1 (quote key), 2 (underlying, else the quote key), 3 (account) per row.
    std::string BuildDragText() const;
    // Moves the item from to before index to (the item count: the end); false when nothing moved.
    bool DropDraggedRow(int from, int to);

private:
    struct Slot {
        std::unique_ptr<CPosRow> owned;
        CPosRow* row = nullptr;
    };
    CPosRow& StoreRow(const std::string& key, std::unique_ptr<CPosRow> row);
    void StoreFixed(const std::string& key, CPosRow* row);
    void FillAccountTexts(CPosRow& row, const std::string& acct);
    void InsertItem(int index, CPosRow* row);
    void RemoveItem(int index);
    void DeleteRows();
    // What the totals' averages divide by: quantities, and the units of price that the dollar
    // amounts stand for (a contract counts its multiplier).
    struct TotalSums {
        double qty = 0.0, weighted = 0.0, costUnits = 0.0;
        double bot = 0.0, sld = 0.0, sldLong = 0.0, sldShort = 0.0;
    };
    void AddIntoTotals(const CPositionItemEx& p, TotalSums& sums);
    void Changed();

    IPositionData& data_;
    const IPosTexts& texts_;
    PsSettings settings_;
    std::vector<std::string> order_;
    std::unordered_map<std::string, Slot> rows_;
    std::vector<CPosRow*> items_;
    std::vector<std::unique_ptr<CPosRow>> separators_;
    std::vector<CPosRow*> hidden_;
    std::unordered_map<std::string, std::vector<int>> symbolIndex_;
    std::set<int> repaint_;
    std::set<int> selected_;
    int mark_ = -1;
    int tab_ = 0;
    int sortColumn_ = -1;
    bool ascending_ = true;
    CPosRow totals_;
};

} // namespace tvl::positions
