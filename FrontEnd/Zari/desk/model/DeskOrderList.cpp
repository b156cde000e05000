// The desk order pane's rows, cells and colours.
#include "FrontEnd/Zari/desk/model/DeskOrderList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "utility/convert/OrderCodes.h"

namespace tvl::desk {

// Keeps the pane's rows as record ids with a hidden flag, and works out cell texts, sort order and
// colours from the order when asked. Reload, Update and Remove change the rows, while Sort
// reorders them by looking the orders up through Find. The symbol index and the dirty marks store
// row positions, so whatever adds, removes or moves rows ends in RebuildSymbolIndex. Quotes enter
// at MarkSymbol and leave through TakeDirtyRows. Reload inserts at the front, so the last desk
// order of the list becomes row 0; without IsDeskOrder set the pane stays empty.
void CDeskOrderList::Reload(const std::vector<const COrderUpdateItem*>& orders) {
    rows_.clear();
    for (const COrderUpdateItem* o : orders)
        if (o && IsDeskOrder && IsDeskOrder(*o)) {
            DeskOrderRow r{o->RecordId, o->Instrument, false, o->Sym};
            Evaluate(r, *o);
            rows_.insert(rows_.begin(), r);
        }
    RebuildSymbolIndex();
}

// A known record id is refreshed without asking IsDeskOrder again. Only its hidden flag changes,
// so row positions and the index stay valid. A new order goes in at the front and shifts the other
// rows by one, which is why that path rebuilds the index.
bool CDeskOrderList::Update(const COrderUpdateItem& o) {
    if (const int at = RowOf(o.RecordId); at >= 0) {
        Evaluate(rows_[at], o);
        return true;
    }
    if (!IsDeskOrder || !IsDeskOrder(o))
        return false;
    DeskOrderRow r{o.RecordId, o.Instrument, false, o.Sym};
    Evaluate(r, o);
    rows_.insert(rows_.begin(), r);
    RebuildSymbolIndex();
    return true;
}

bool CDeskOrderList::Remove(int recordId) {
    const int at = RowOf(recordId);
    if (at < 0)
        return false;
    rows_.erase(rows_.begin() + at);
    RebuildSymbolIndex();
    return true;
}

int CDeskOrderList::Compare(const COrderUpdateItem& a, const COrderUpdateItem& b, int id, const DeskCellContext& ctx) {
    auto sign = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    switch (id) {
    // Parsed back to whole numbers, since as text "1000" would sort before "200". An empty cell,
    // such as the volume without a quote, counts as 0.
    case 1: case 2: case 7: case 14: case 15: case 18: case 23:
        return sign(std::atol(CellText(a, id, ctx).c_str()), std::atol(CellText(b, id, ctx).c_str()));
    case 8: case 20: case 21: case 22: case 24: case 25:
        return sign(std::atof(CellText(a, id, ctx).c_str()), std::atof(CellText(b, id, ctx).c_str()));
    case 16: case 17: {
        // The raw time is compared, not the cell, whose month comes first: 20231231 sorts before
        // 20240102, while "12/31/2023" as text would sort after "01/02/2024". The size test guards
        // substr(8), which throws on a shorter text.
        const std::string ka = id == 16 ? a.OrderTime.substr(0, 8) : a.OrderTime.size() > 8 ? a.OrderTime.substr(8) : "";
        const std::string kb = id == 16 ? b.OrderTime.substr(0, 8) : b.OrderTime.size() > 8 ? b.OrderTime.substr(8) : "";
        const int r = sign(ka, kb);
        return r != 0 ? r : sign(a.RecordId, b.RecordId);
    }
    default:
        if (id < 0 || id >= kOrderColumns)
            return 0;
        return sign(CellText(a, id, ctx), CellText(b, id, ctx));
    }
}

void CDeskOrderList::Sort(int id, bool descending, const DeskCellContext& ctx) {
    if (id < 0 || id >= kOrderColumns || !Find)
        return;
    // Rows that compare equal keep their present order in both directions, because descending
    // flips the test instead of reversing the result.
    std::stable_sort(rows_.begin(), rows_.end(), [&](const DeskOrderRow& x, const DeskOrderRow& y) {
        const COrderUpdateItem* a = Find(x.RecordId, x.Instrument);
        const COrderUpdateItem* b = Find(y.RecordId, y.Instrument);
        if (!a || !b)
            return false;
        const int r = Compare(*a, *b, id, ctx);
        return descending ? r > 0 : r < 0;
    });
    RebuildSymbolIndex();
}

// dirty_ holds one flag per row, set while that row waits in dirtyRows_. Pending marks are dropped
// here because they name positions that may now belong to another order.
void CDeskOrderList::RebuildSymbolIndex() {
    bySymbol_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        bySymbol_[rows_[i].Sym].push_back(static_cast<int>(i));
    dirty_.assign(rows_.size(), 0);
    dirtyRows_.clear();
}

void CDeskOrderList::MarkSymbol(const std::string& sym) {
    const auto it = bySymbol_.find(sym);
    if (it == bySymbol_.end())
        return;
    // The flag keeps a row from being queued twice: ten quotes of one symbol between two ticks
    // still give its row once.
    for (int row : it->second)
        if (!dirty_[row]) {
            dirty_[row] = 1;
            dirtyRows_.push_back(row);
        }
}

std::vector<int> CDeskOrderList::TakeDirtyRows() {
    std::vector<int> out;
    out.swap(dirtyRows_);
    // The flags are cleared with the list; otherwise MarkSymbol would skip these rows from then
    // on.
    for (int row : out)
        dirty_[row] = 0;
    return out;
}

int CDeskOrderList::RowOf(int recordId) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].RecordId == recordId)
            return static_cast<int>(i);
    return -1;
}

const COrderUpdateItem* CDeskOrderList::OrderAt(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size()) || !Find)
        return nullptr;
    return Find(rows_[row].RecordId, rows_[row].Instrument);
}

std::string CDeskOrderList::Heading(int id, const std::function<std::string(unsigned)>& text) {
    static constexpr unsigned kIds[kOrderColumns] = {2723, 2724, 2725, 2619, 2781, 2729, 2728, 2727, 2740,
                                                     2722, 4976, 2785, 6099, 4776, 4977, 4978, 2732, 2679,
                                                     2742, 4593, 2834, 7333, 7334, 2840, 2835, 0};
    if (id < 0 || id >= kOrderColumns)
        return {};
    // This column has no text id, so it returns before the 0 in the table is used.
    if (id == 25)
        return "VWAP";
    return text ? text(kIds[id]) : std::to_string(kIds[id]);
}

bool CDeskOrderList::RightAligned(int id) {
    switch (id) {
    case 1: case 2: case 7: case 8: case 14: case 15: case 18: case 20: case 21: case 22: case 23: case 24: case 25:
        return true;
    default: return false;
    }
}

std::string CDeskOrderList::CellText(const COrderUpdateItem& o, int id, const DeskCellContext& ctx) {
    char buf[64];
    switch (id) {
    case 0: return OrderSideCodeToString(o.Side);
    case 1: return std::to_string(o.Qty);
    case 2: return std::to_string(o.LvsQty);
    case 3: return o.Sym;
    case 4: return ctx.PriceText ? ctx.PriceText(o) : std::string();
    case 5: return o.Acct;
    case 6: return o.Dest;
    case 7: return std::to_string(o.CumExecQty);
    case 8:
        std::snprintf(buf, sizeof buf, "%.*f", ctx.PriceDecimals, o.AvgExecPrice + (o.AvgExecPrice != 0 ? 1e-15 : 0));
        return buf;
    case 9: return ctx.StatusText ? ctx.StatusText(o) : std::to_string(o.Status);
    case 10: return TifCodeToString(o.Tif, o.OrderFlags, 0);
    case 11: return o.ExecBroker;
    case 12: return o.LocateBroker;
    case 13: return o.User;
    case 14: return std::to_string(ctx.StagedQty ? ctx.StagedQty(o) : 0);
    case 15: return std::to_string(ctx.WorkingQty ? ctx.WorkingQty(o) : 0);
    case 16:
        // substr throws when it starts past the end, so a short time gives an empty cell.
        // "20240305143015" gives "03/05/2024" here and "14:30:15" in column 17.
        if (o.OrderTime.size() < 8)
            return {};
        return o.OrderTime.substr(4, 2) + "/" + o.OrderTime.substr(6, 2) + "/" + o.OrderTime.substr(0, 4);
    case 17:
        if (o.OrderTime.size() < 14)
            return {};
        return o.OrderTime.substr(8, 2) + ":" + o.OrderTime.substr(10, 2) + ":" + o.OrderTime.substr(12, 2);
    case 18: return std::to_string(o.RecordId);
    case 19: return o.Instrument == 'O' ? "Option" : o.Instrument == 'E' ? "Equity" : std::string(1, o.Instrument);
    default:
        if (id >= 20 && id < kOrderColumns)
            return ctx.QuoteText ? ctx.QuoteText(o, id) : std::string();
        return {};
    }
}

unsigned CDeskOrderList::Background(const COrderUpdateItem& o, int shownIndex) {
    // This is the bit MakeTakeRequest sets; a taken order's colour replaces the striping.
    if ((o.OrderFlags & 0x400) != 0)
        return 0x004040;
    return shownIndex % 2 == 0 ? 0x181818 : 0x0C0C0C;
}

unsigned CDeskOrderList::TextColour(const COrderUpdateItem& o, int id, const std::string& cell) {
    // Tested first, so an order without leaves has this colour in all columns, whatever its side
    // or change.
    if (o.LvsQty == 0)
        return 0x606060;
    if (id == 0)
        return cell.find("BUY") != std::string::npos ? 0xFEB858 : cell.find("SELL") != std::string::npos ? 0x4848FF : 0xFF50FF;
    if (id == 24 && !cell.empty()) {
        const double v = std::atof(cell.c_str());
        return v > 0 ? 0x40FF40 : v < 0 ? 0x4848FF : 0;
    }
    return 0;
}

} // namespace tvl::desk
