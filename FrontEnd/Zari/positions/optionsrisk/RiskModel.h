// The options risk view's rules without widgets: one row per position group of the cache (keyed
// underlying "-" account), cell texts, values, colours, sort, totals and the hedge marks.
#pragma once
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskColumns.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CQuoteInfo;

namespace tvl::positions {

// What the view needs of the underlying's quote record.
struct RiskQuote {
    bool hasLastSale = false;
    double volatility = 0; // a fraction; shown times 100
    double last = 0;
    double netChange = 0;
    char lastTick = 0; // 'U' up, 'D' down
    int priceDisplay = 14; // the quote's price format (14 says nothing of its decimals)
};

struct RiskRow {
    std::string key;
    CItemInfo* group = nullptr;         // the cache's group; null once detached
    std::unique_ptr<CItemInfo> owned;   // a blank separator row's own record
    bool inList = false;
    bool hidden = false;
    std::optional<RiskQuote> quote;     // the underlying's values as last read from the cache
    CQuoteInfo* quoteLink = nullptr;    // the cache's record of the underlying, kept for hotkeys
    bool HasLabel() const { return group && !group->Underlying.empty(); }
};

struct RiskDisplay {
    bool showCents = false;
    bool tickArrows = false;
    int priceDecimals = 2; // the trader's price decimals
    bool wholeRow = false;
    int wholeRowRule = 0; // 0 by net quantity, 1 by the underlying's last tick
    int totalsRowPos = 0; // -1 no totals row
    bool totalsInStatus = false;
    bool includeHidden = false;
    std::vector<int> totalCols{2, 3, 4, 5, 6, 9, 10};
};

class CRiskModel {
public:
    // The hooks to the rest of the program: quotes, the filter, the hedge recalculation and the
    // broadcast to the other risk windows.
    std::function<std::optional<RiskQuote>(const std::string& underlying)> findQuote;
    std::function<bool(const RiskRow&)> filter;      // absent: every row passes
    std::function<void(CItemInfo&)> hedgeNow;        // recalculates with the hedge check forced
    std::function<void()> broadcast;                 // the other risk windows refresh

    RiskDisplay display;
    bool managerMode = false;
    bool hedgePermitted = false; // the station's delta-hedge permission

    // Rows for every group of the cache's map, in its order; then the totals.
    void LoadPositions(const std::vector<std::pair<std::string, CItemInfo*>>& groups);
    // A group the cache created: a row replacing (and freeing) any row under the key.
    void AddGroupRow(const std::string& key, CItemInfo* group);
    // The cache is about to replace its groups: rows with an underlying lose their link.
    void DetachGroups();
    void RebuildList();
    // Refreshes one row's place in the list: 0 unchanged, 1 added, -1 removed.
    int UpdateRow(RiskRow& row);

    // Hides the rows (a group row keeps its place in the hidden list, a blank row is dropped);
    // showing puts every hidden row back that the filter lets through, then totals and sort.
    void HideRows(const std::vector<RiskRow*>& rows);
    // The text of rows dragged out: the selection-mark row alone as a first payload, then every
    // other selected row, top to bottom, as a second; each row with a group gives its underlying
    // (lists 1 and 2) and account (list 3). Empty when no row has a group.
    static std::string BuildDragText(const RiskRow* mark, const std::vector<RiskRow*>& selected);
    void ShowHidden();
    bool HasHidden() const { return !hidden_.empty(); }

    // Separator rows: a blank row with its own empty group, inserted at a list position; only a
    // blank row can be deleted. Moves swap a row with its neighbour. False when nothing changed.
    bool InsertBlank(int index);
    bool DeleteBlank(int index);
    bool MoveRow(int index, int step);
    // A row dragged to another place: it goes before the row at `to` (the end for the count).
    bool DropRow(int from, int to);

    const std::vector<RiskRow*>& List() const { return list_; }
    std::size_t GroupCount() const { return rows_.size(); }
    RiskRow* Find(const std::string& key);

    std::string GetColumnText(RiskRow& row, int column);
    std::string GetTotalText(int column) const;
    double GetColumnValue(RiskRow& row, int column);
    RiskColour CellColour(RiskRow& row, int column);

    // Negative, 0 or positive; rows without a group are equal to everything.
    int CompareRows(RiskRow& a, RiskRow& b, int column, bool ascending);
    void SortRows(int column, bool ascending);
    void SortByColumn(int column);
    int SortColumn() const { return sortCol_; }
    bool SortAscending() const { return sortUp_; }

    void ComputeTotals();
    const CItemInfo& Totals() const { return totals_; }
    bool TotalsMark() const { return totalsMark_; }

    bool HedgeEnabled() const { return !managerMode && hedgePermitted; }
    // A click on the hedge column of a row: flips the mark (when enabled); true when it changed.
    bool ClickHedge(RiskRow& row);
    void SetAllHedgeMarks(bool mark);
    // The totals bar's check box: flips its own mark and marks or clears every listed group.
    bool ClickTotalsHedge();

    // The window's commands that do nothing here stay disabled.
    static bool IsCommandEnabled(int id);

private:
    bool Passes(RiskRow& row);
    void Offer(RiskRow& row);
    const RiskQuote* QuoteOf(RiskRow& row);
    static void AddGroup(CItemInfo& into, const CItemInfo& g);

    std::map<std::string, std::unique_ptr<RiskRow>> rows_;
    std::vector<RiskRow*> list_;
    std::vector<RiskRow*> hidden_;
    CItemInfo totals_;
    bool totalsMark_ = false;
    int sortCol_ = -1;
    int blanks_ = 0;
    bool sortUp_ = true;
};

} // namespace tvl::positions
