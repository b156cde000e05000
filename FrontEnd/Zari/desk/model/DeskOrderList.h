// CDeskOrderList: the rows of the desk's order pane, the client orders routed to a desk, held by
// record id so that a rebuilt cache gives them back; which are shown, their cells and colours.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "msg/orders/OrderUpdateItem.h"

namespace tvl::desk {

constexpr int kOrderColumns = 26;

// A row: the order it shows (found again by record id and class) and whether it is hidden.
struct DeskOrderRow {
    int RecordId = 0;
    char Instrument = 'E';
    bool Hidden = false;
    std::string Sym;
};

// What a cell needs beside the order.
struct DeskCellContext {
    std::function<std::string(const COrderUpdateItem&)> PriceText;   // the shell's price text
    std::function<std::string(const COrderUpdateItem&)> StatusText;
    std::function<int(const COrderUpdateItem&)> StagedQty;          // staged from this order
    std::function<int(const COrderUpdateItem&)> WorkingQty;         // sent on and still open
    // The quote columns 20 to 25 of the order's symbol; empty when it has none.
    std::function<std::string(const COrderUpdateItem&, int id)> QuoteText;
    int PriceDecimals = 2;
};

class CDeskOrderList {
public:
    // Whether an order is a desk order: its destination's real destination is "DESK".
    std::function<bool(const COrderUpdateItem&)> IsDeskOrder;
    // The order of a row; null once the cache no longer holds it.
    std::function<const COrderUpdateItem*(int recordId, char instrument)> Find;
    bool ViewAllDesk = false;

    // Every desk order of the list, the newest on top.
    void Reload(const std::vector<const COrderUpdateItem*>& orders);
    // A desk order's update: its row is refreshed (shown or hidden again) or, for a new desk order,
    // put on top. False when the order is no desk order.
    bool Update(const COrderUpdateItem& order);
    bool Remove(int recordId);
    bool IsShown(const COrderUpdateItem& order) const { return ViewAllDesk || order.LvsQty > 0; }

    const std::vector<DeskOrderRow>& Rows() const { return rows_; }
    int RowOf(int recordId) const;
    const COrderUpdateItem* OrderAt(int row) const;

    // Sorts the rows by a column as the pane shows it: numbers as numbers, the order date and time
    // by the order's own time with the record id deciding ties, other columns by character code.
    void Sort(int id, bool descending, const DeskCellContext& ctx);
    static int Compare(const COrderUpdateItem& a, const COrderUpdateItem& b, int id, const DeskCellContext& ctx);

    // Quote traffic only marks the rows of its symbol; the window's 1-second tick takes the marked
    // rows once each (the index follows every change of the rows).
    void MarkSymbol(const std::string& sym);
    std::vector<int> TakeDirtyRows();

    static std::string Heading(int id, const std::function<std::string(unsigned)>& text);
    static bool RightAligned(int id);
    static std::string CellText(const COrderUpdateItem& o, int id, const DeskCellContext& ctx);
    // Colours as 0x00BBGGRR; text 0 means the skin's text colour.
    static unsigned Background(const COrderUpdateItem& o, int shownIndex);
    static unsigned TextColour(const COrderUpdateItem& o, int id, const std::string& cell);

private:
    void Evaluate(DeskOrderRow& row, const COrderUpdateItem& o) const { row.Hidden = !IsShown(o); }
    void RebuildSymbolIndex();
    std::vector<DeskOrderRow> rows_;
    std::unordered_map<std::string, std::vector<int>> bySymbol_;
    std::vector<char> dirty_;
    std::vector<int> dirtyRows_;
};

} // namespace tvl::desk
