// The monitor's list model: the five lists over one list, the row stores keyed by record id, the
// complex-option parents and their legs, the column layouts and bookkeeping, and the sort state.
// Qt-free; the table model shows its items and asks it for each cell text.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FrontEnd/Zari/cache/OrderedMap.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/SortCompare.h"

class COrderListRplyMsg;
class CTradeListRplyMsg;

namespace tvl::monitor {

class IMonitorData;
class IMonitorTexts;

// The column filter and the visibility rule the model asks before it shows a row; the rule sets the
// row's Shown mark. By default every row passes and is shown.
class IMonitorRowRules {
public:
    virtual ~IMonitorRowRules() = default;
    virtual bool FilterOrder(CTmOrderRow&) { return true; }
    virtual bool FilterTrade(CTmTradeRow&) { return true; }
    virtual bool ShowOrder(CTmOrderRow& row) { return row.Shown = true; }
    virtual bool ShowTrade(CTmTradeRow& row) { return row.Shown = true; }
    // The filter refreshes its state before a list is filled.
    virtual void RefreshFilter() {}
    // Recomputes the complex-option orders from their legs after a bulk load.
    virtual void RecomputeComplexOrders() {}
};

// The settings the model reads.
struct MonitorOptions {
    bool LiveSort = false;
    bool AbbrevSide = false;
    int AvgPricePrec = 4;
    bool Decimals = true;
    bool Manager = false;  // sizes the stores for a manager's station
    MonitorGates Gates;
};

// One column of the list as built: column 0 and the trailing column have id -1.
struct BuiltColumn {
    int id = -1;
    std::string header;
    char align = 'L';
    int width = 70;
    // No width of its own in the layout: the list shows it at least as wide as its rows' texts.
    bool fitsContent = false;
};

constexpr int kLayoutEntries = 150;
using ColumnLayout = std::array<CTvlColumn, kLayoutEntries>;

class CSingleMonitorModel {
public:
    CSingleMonitorModel(IMonitorData& data, const IMonitorTexts& texts, MonitorOptions options = {});
    ~CSingleMonitorModel();
    CSingleMonitorModel(const CSingleMonitorModel&) = delete;
    CSingleMonitorModel& operator=(const CSingleMonitorModel&) = delete;

    void SetRowRules(IMonitorRowRules* rules) { rules_ = rules != nullptr ? rules : &defaultRules_; }
    MonitorOptions& Options() { return options_; }
    const IMonitorTexts& Texts() const { return texts_; }

    // ---- lists and stores ----
    int CurrentList = 0;
    bool OrdersLoaded = false;
    bool TradesLoaded = false;
    bool BackgroundPainted = false;
    // Called where the view refreshes its counts and posts its deferred redraw.
    std::function<void()> ListChanged;

    tvl::cache::OrderedMap<std::string, std::unique_ptr<CTmOrderRow>> OrderRows;
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CTmTradeRow>> TradeRows;
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CTmTradeRow>> PriorTradeRows;
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CTmOrderRow>> PriorOrderRows;
    tvl::cache::OrderedMap<std::string, CTmOrderRow*> ComplexParents;
    tvl::cache::OrderedMap<std::string, std::vector<CTmOrderRow*>> LegLists;
    tvl::cache::OrderedMap<std::string, std::vector<CTmOrderRow*>> PriorLegLists;
    std::vector<CTmOrderRow*> PendingRows;

    static std::string OrderKey(const COrderUpdateItem& order);
    static std::string TradeKey(const CTradeUpdateItem& trade);

    // The list's items: CTmOrderRow on the order lists, CTmTradeRow on the trade lists.
    const std::vector<void*>& Items() const { return items_; }
    IMonitorData& Data() const { return data_; }
    void DeleteAllItems();
    // Takes one item off the list; its row loses the Shown mark.
    void DeleteItem(int index);
    // The list index of a row, -1 when it is not listed.
    int IndexOf(const void* row) const;
    // Whether the row is listed (a count kept as rows go in and out, not a search of the list).
    bool Lists(const void* row) const { return listed_.count(row) != 0; }
    // Whether a leg row may stand in the list (one was put in, or became a leg, since the list was
    // emptied): only then does the live sort take legs out before it sorts.
    bool MayListLegs() const { return legsListed_; }
    void NoteLegListed() { legsListed_ = true; }

    void InsertOrderRow(CTmOrderRow* row, bool append, int position = -1);
    void InsertTradeRow(CTmTradeRow* row, bool append);
    void LoadOrdersFromCache(char cls);
    void LoadTradesFromCache(char cls);
    void RefreshOrdersFromCache();
    void RefreshTradesFromCache();
    // The RecordId of the last record of the reply, 0 for an empty reply; the reply's list is
    // emptied (records that got a row are copied into the row first).
    int LoadPriorOrders(COrderListRplyMsg& reply, bool final);
    int LoadPriorTrades(CTradeListRplyMsg& reply, bool final);
    void FillList();
    void ClearCurrentOrders();
    void ClearCurrentTrades();
    void ClearPriorOrders();
    void ClearPriorTrades();
    void ClearCurrentLegs() { LegLists.clear(); }
    void ClearPriorLegs() { PriorLegLists.clear(); }
    static bool IsLimitOrder(const CTmOrderRow* row);

    // ---- columns ----
    ColumnLayout AllOrderCols, OpenOrderCols, TradeCols, PriorCols;
    ColumnLayout& CurrentLayout();
    // Fills entries 1 to 149 of a layout from ids and widths (ids past the 149th are ignored).
    static void SetLayout(ColumnLayout& layout, const std::vector<int>& ids, const std::vector<int>& widths = {});

    void ResetColumnPositions();
    int ColumnPosition(int id) const;
    int ColumnIdAt(int index) const;
    // Rebuilds the columns of the current list; rowHeight is the height of one row.
    void BuildColumns(int rowHeight = 14);
    const std::vector<BuiltColumn>& Columns() const { return columns_; }
    // The heading shows a filter condition after its text.
    void SetColumnHeader(int index, const std::string& text) {
        if (index >= 0 && index < static_cast<int>(columns_.size()))
            columns_[static_cast<std::size_t>(index)].header = text;
    }
    bool ColumnsReady() const { return columnsReady_; }
    // Counts the builds: each one lays the columns out in the layout's order, so a view must show
    // them in that order again rather than keep the moves of the columns it showed before.
    unsigned ColumnsBuilt() const { return columnsBuilt_; }
    int TrailingColumn() const { return trailingColumn_; }
    // Reads the header back: logical column index per display position, width per logical index.
    void CollectColumns(const std::vector<int>& visualOrder, const std::vector<int>& widths);

    std::string GetOrderCellText(const CTmOrderRow* row, int index) const;
    std::string GetTradeCellText(const CTmTradeRow* row, int index) const;
    std::string CellText(int item, int index) const;
    CellContext Cells() const;

    // ---- sort ----
    // Saved sort codes of the five lists (AllSort, OpenSort, TradeSort, PriorSort, PriorOrderSort).
    std::array<int, 5> SortCodes{};
    int SortColumn = -1;
    bool SortAscending = false;
    int SelectionMark = -1;
    std::vector<int> Selected;
    int GetSortColumn();
    int GetSortCode();
    // A click on a column heading: a new column sorts ascending, the same column toggles.
    void OnColumnClick(int index);
    // The list in the current sort, stable. Right after a sort by the same rule, only the rows
    // marked changed (and rows appended) since then are taken out and put back at their places,
    // found by halving: the same order a full stable sort gives.
    void SortRows();
    // A listed row whose values may have moved it in the sort.
    void MarkSortChanged(const void* row);
    // Rows may have moved in ways not marked: the next sort sorts the whole list.
    void ForgetSortOrder() { sortKnown_ = false; }
    void RestoreSort();
    SortInfo CurrentSortInfo() const;

    std::string ExpandTradeSideText(const std::string& text) const;

private:
    void MakeOrderRow(COrderUpdateItem& record, bool fromReply, std::unique_ptr<COrderUpdateItem>* owned);
    void MakeTradeRow(CTradeUpdateItem& record, bool fromReply, std::unique_ptr<CTradeUpdateItem>* owned);
    void Changed() {
        if (ListChanged)
            ListChanged();
    }
    void InsertAt(void* row, bool append, int position);
    // Puts the marked rows back among the others in the order of a stable sort; false when too
    // many are marked for that to pay.
    bool ResortChangedRows(const SortInfo& info);

    IMonitorData& data_;
    const IMonitorTexts& texts_;
    MonitorOptions options_;
    IMonitorRowRules defaultRules_;
    IMonitorRowRules* rules_ = &defaultRules_;
    std::vector<void*> items_;
    std::unordered_map<const void*, int> listed_;  // how many times each row stands in items_
    // The order of the last sort: its rule, and the rows changed or appended since.
    bool sortKnown_ = false;
    SortInfo sortedBy_;
    std::vector<const void*> sortChanged_;
    bool legsListed_ = false;
    // With the live sort on, each listed row's sort value as of the last sort, so that the partial
    // sort compares the unchanged rows by these instead of reading their records again: a slot per
    // row in keySlots_, its number beside the row in itemSlots_ (a row appended since has an empty
    // slot and is marked changed; a row taken off leaves its slot unused until the next full sort).
    bool keysKnown_ = false;
    std::vector<SortKey> keySlots_;
    std::vector<std::uint32_t> itemSlots_;
    // The partial sort's lists, kept between sorts so a sort of a long list allocates nothing.
    std::vector<std::uint32_t> sortRestIndex_;
    std::vector<void*> sortItemsNext_;
    std::vector<std::uint32_t> sortSlotsNext_;
    std::vector<BuiltColumn> columns_;
    std::vector<int> columnIds_;  // column index -> id
    std::array<int, kColumnIdLimit> columnPositions_{};
    bool columnsReady_ = false;
    unsigned columnsBuilt_ = 0;
    int trailingColumn_ = -1;
};

} // namespace tvl::monitor
