// The monitor's live rules: pushed order, trade, account and event updates applied to the row
// stores and the shown list, row visibility, complex parents summed from their legs, leg rows
// under expanded parents, list switching, throttled live sorting and the status-bar counts.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "FrontEnd/Zari/monitor/MonitorModel.h"

class CAcctItem;
class COrderUpdateMsg;
class CTradeUpdateMsg;

namespace tvl {
class Clock;
}

namespace tvl::monitor {

class IMonitorData;

// The settings the visibility rules read.
struct VisibilityOptions {
    bool ShowOrders = true;  // [OES-Desk] ShowOrders
    // The setting as the store holds it now (the desk's display switch changes it); unset: ShowOrders.
    std::function<bool()> ShowOrdersNow;
    bool Equity = true, Options = true, Futures = true, Forex = true;
    std::string PriorOrderDate, PriorTradeDate;  // "YYYYMMDD" of the prior-date lists
    // The real destination text of an order (destination and class); null takes Dest itself.
    std::function<std::string(const std::string& dest, char cls)> RealDest;
};

// The two counts of the status bar: resource format id and value.
struct StatusCounts {
    int pane1Format = 0;
    long long pane1 = 0;
    int pane2Format = 0;
    long long pane2 = 0;
};

class CMonitorLive : public IMonitorRowRules {
public:
    static constexpr std::int64_t kSortIntervalMs = 250;

    CMonitorLive(CSingleMonitorModel& model, IMonitorData& data, const tvl::Clock& clock);
    ~CMonitorLive() override;

    // The column filter asked before a row is listed; null accepts every row.
    void SetFilter(IMonitorRowRules* filter) { filter_ = filter; }
    VisibilityOptions Visibility;
    // "%Y%m%d" of today; empty takes the clock's date.
    std::string Today;

    // Repaint one row, or the whole list; the view sets them.
    std::function<void(const void* row)> RowChanged;
    std::function<void()> ListRepaint;

    // ---- visibility ----
    bool IsOrderRowVisible(CTmOrderRow& row);
    bool IsTradeRowVisible(CTmTradeRow& row);
    bool IsTradeVisible(const CTradeUpdateItem& trade) const;
    void ApplyOrderVisibility(CTmOrderRow* row, bool considerClosed);
    void ApplyTradeVisibility(CTmTradeRow* row);
    void UpdateOpenListMembership(CTmOrderRow* row);
    void RemoveOrderItem(CTmOrderRow* row);
    void RemoveTradeItem(CTmTradeRow* row);

    // ---- pushed updates ----
    void OnOrderUpdate(const COrderUpdateMsg& update, COrderUpdateItem* cacheItem);
    void OnPriorOrderUpdate(const COrderUpdateMsg& update);
    void OnTradeUpdate(const CTradeUpdateMsg& update, CTradeUpdateItem* cacheItem);
    void OnPriorTradeUpdate(const CTradeUpdateMsg& update);
    void OnAcctUpdate(const CAcctItem& account);
    void OnOrderEvent(int validFields, int orderRecordId);
    // An order-id update: the row of the record id is repainted and its list membership checked.
    void OnOrderIdUpdate(int recordId);

    // ---- complex orders ----
    void UpdateComplexParent(const std::string& batchId, bool redraw);
    void UpdateAllComplexParents();
    // Inverts the expanded mark of the parent at the index, inserting or removing its legs.
    void ToggleExpanded(int index);
    void CollapseLegs(int index);
    void RemoveLegRows();

    // ---- sort and lists ----
    // Sorts now: legs out, sort, legs of expanded parents back under them.
    void SortRows();
    // A live update asks for a sort: done at once when the last one is 250 ms old, else kept for
    // OnSortTick. Keeps a burst of updates from sorting a large list once per update.
    void RequestLiveSort();
    bool SortPending() const { return sortPending_; }
    void OnSortTick();
    // Switches to a list and fills it; true when the prior-date request should be asked for.
    bool SwitchList(int list, bool requestPrior);
    StatusCounts Counts() const;

    // IMonitorRowRules, installed into the model.
    bool FilterOrder(CTmOrderRow& row) override;
    bool FilterTrade(CTmTradeRow& row) override;
    bool ShowOrder(CTmOrderRow& row) override { return IsOrderRowVisible(row); }
    bool ShowTrade(CTmTradeRow& row) override { return IsTradeRowVisible(row); }
    void RefreshFilter() override;
    void RecomputeComplexOrders() override { UpdateAllComplexParents(); }

private:
    std::string TodayText() const;
    bool ClassShown(char cls) const;
    bool ShowOrders() const;
    void RowStrings(CTmOrderRow& row, const COrderUpdateItem& record) const;
    void Repaint(const void* row);
    void RepaintAll();
    void DropOrderRow(const std::string& key, bool prior);
    void InsertLegs(int parentIndex, CTmOrderRow* parent);

    CSingleMonitorModel& model_;
    IMonitorData& data_;
    const tvl::Clock& clock_;
    IMonitorRowRules* filter_ = nullptr;
    bool sortPending_ = false;
    bool expandedSeen_ = false;  // a row was expanded: the live sort puts legs back under their parents
    std::int64_t lastSortMs_ = -1;
};

} // namespace tvl::monitor
