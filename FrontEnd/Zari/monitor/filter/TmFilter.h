// The monitor's column filter: conditions keyed by column id, each mirrored on the twin column of
// the other list kind, and the tests of order rows, trade rows and incoming trades.
#pragma once
#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/colfilter/ColumnFilter.h"

class CTradeUpdateMsg;

namespace tvl::monitor {

class IMonitorData;
class IMonitorTexts;

// A row's value for one condition: the text, number and case flag it is matched with.
struct FilterValue {
    bool known = false;       // the column is tested at all
    bool gateA = false;       // the column exists only under gate A
    std::string text;
    double number = 0.0;
    bool caseSensitive = false;
};

FilterValue OrderFilterValue(const CTmOrderRow& row, int id, const IMonitorTexts& texts);
FilterValue TradeFilterValue(const CTmTradeRow& row, int id, const IMonitorTexts& texts);

class CTmFilter : public CColumnFilter, public IMonitorRowRules {
public:
    CTmFilter(IFilterOwner& owner, const IMonitorTexts& texts, const IMonitorData* data = nullptr)
        : CColumnFilter(owner, 47), texts_(texts), data_(data) {}

    static int GetTwinColumn(int id);
    int GetColumnType(int id) const override;
    int GetListKind(int id) const override;
    bool IsSymbolColumn(int id) const override;

    // Stores the condition under the id and a copy under the twin id; the copy, or null.
    CFilterItem* AddCondition(int id, std::unique_ptr<CFilterItem> item);
    void SetCondition(int id, const CFilterItem& item);

    bool MatchesOrder(CTmOrderRow& row);
    bool MatchesTrade(CTmTradeRow& row);
    // A trade update as it arrives, of instrument class cls.
    bool MatchesTradeUpdate(const CTradeUpdateMsg& update, char cls);

    // The model asks the filter before it shows a row.
    bool FilterOrder(CTmOrderRow& row) override { return MatchesOrder(row); }
    bool FilterTrade(CTmTradeRow& row) override { return MatchesTrade(row); }

protected:
    int ItemForKey(int key) const override { return owner_.ColumnPosition(key); }
    int KeyForItem(int item) const override { return owner_.ColumnIdAt(item); }
    bool UsesMarker() const override { return false; }
    bool IsMonitor() const override { return true; }
    int GetTwin(int key) const override { return GetTwinColumn(key); }
    void StoreNew(int key, std::unique_ptr<CFilterItem> item) override { AddCondition(key, std::move(item)); }
    void StoreEdited(int key, const CFilterItem& item) override { SetCondition(key, item); }
    void Remove(int key) override;

private:
    template <class ValueOf>
    bool Visit(bool start, ValueOf valueOf);
    const IMonitorTexts& texts_;
    const IMonitorData* data_;
};

} // namespace tvl::monitor
