// The desk order pane's column filter: conditions keyed by the pane's 26 column ids, each row's
// test values taken from its order record, the shell's texts and the symbol's quote record.
#pragma once
#include "FrontEnd/Zari/desk/model/DeskColumnFilter.h"
#include "FrontEnd/Zari/colfilter/ColumnFilter.h"

#include <functional>
#include <optional>
#include <string>

class COrderUpdateItem;

namespace tvl::desk {

// The values of the quote columns 20 to 25 (last, bid, ask, volume, change, VWAP).
struct DeskQuoteValues {
    double Last = 0, Bid = 0, Ask = 0, Volume = 0, Change = 0, Vwap = 0;
};

// What the row test needs beside the order: the texts the pane shows and the quote record.
struct DeskFilterContext {
    std::function<std::string(const COrderUpdateItem&)> PriceText, StatusText, SideText;
    std::function<int(const COrderUpdateItem&)> StagedQty, WorkingQty;
    // Empty when the symbol has no quote record: the quote columns' conditions are skipped.
    std::function<std::optional<DeskQuoteValues>(const COrderUpdateItem&)> Quote;
};

// A cell's value as a condition tests it: a text and a number, the other half empty or 0.
struct DeskTestValue {
    std::string Text;
    double Number = 0;
};

class CDeskOrderFilter : public CDeskColumnFilter {
public:
    explicit CDeskOrderFilter(tvl::monitor::IFilterOwner& owner) : CDeskColumnFilter(owner, 47) {}

    int GetColumnType(int id) const override;
    int GetListKind(int id) const override;
    bool IsSymbolColumn(int id) const override { return id == 3; }
    // True when the order satisfies every condition (also with none).
    bool MatchesRow(const COrderUpdateItem& order, const DeskFilterContext& ctx) const;
    // The value column id tests; false for a quote column without a quote record.
    static bool TestValue(const COrderUpdateItem& order, int id, const DeskFilterContext& ctx, DeskTestValue& out);
    // Filters a column on a clicked cell: its condition takes the cell's text (as a number, a value of
    // the set, a yes/no by yesText, or a text for a price column) and the order time's date and time.
    // An empty text or an id out of range does nothing.
    void FilterByCell(int id, const std::string& cellText, const std::string& orderTime, const std::string& yesText);

protected:
    int ItemForKey(int id) const override { return id >= 0 && id < 26 ? id : -1; }
    int KeyForItem(int item) const override { return item >= 0 && item < 26 ? item : -1; }
    bool UsesMarker() const override { return false; }
    bool FirstConditionWins() const override { return true; }
};

// The leading decimal number of a text (0 when it does not start with one): "12.5 LMT" gives 12.5.
double DeskLeadingNumber(const std::string& text);

} // namespace tvl::desk
