// The ladder's rows, levels and own orders.
// Rows are kept in price order after every sort; the index maps a price to its row.
#include "FrontEnd/Zari/ladder/model/DomeLadder.h"

#include <algorithm>

namespace tvl::ladder {

// Builds a column of integer prices and hangs the book's levels and the trader's open orders on
// it. Orders are held by price, so they stay put when rows shift; levels are tied to row numbers,
// which are only as fresh as the last MapLevelsToRows. Tick data has to be set before prices are
// converted, because PriceOf uses the decimals stored here. With a tick of 0 the methods that grow
// the ladder tick by tick add no rows.
void CDomeLadder::SetTickInfo(double tickSize, int decimals) {
    tickSize_ = tickSize > 0 ? tickSize : 0.0;
    decimals_ = decimals > 0 ? decimals : 0;
    tickInt_ = ToPriceInt(tickSize_, decimals_);
}

int CDomeLadder::RowOfPrice(PriceInt p) const {
    auto it = index_.find(p);
    return it == index_.end() ? -1 : it->second;
}

void CDomeLadder::RebuildIndex() {
    index_.clear();
    index_.reserve(rows_.size() * 2);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        index_[rows_[i]] = static_cast<int>(i) + 1;
}

// A row outside 1..PriceRowCount() means append, so on an empty ladder any value gives row 1. The
// price goes where it is told, even out of order, so a caller that appends a price from mid-range
// must sort afterwards.
int CDomeLadder::InsertPriceRowInt(PriceInt p, int row) {
    if (index_.count(p) != 0)
        return -1;
    int at = row;
    if (at < 1 || at > PriceRowCount())
        at = RowCount();  // append
    if (at == RowCount()) {
        rows_.push_back(p);
        index_[p] = at;
    } else {
        rows_.insert(rows_.begin() + (at - 1), p);
        // Every row below the new one has moved by one; an append needs just its own entry.
        RebuildIndex();
    }
    FillRowOrders(p);
    flags.own = true;
    return at;
}

void CDomeLadder::FillRowOrders(PriceInt p) {
    if (managerMode)
        return;
    // The entry is made even when no order matches, so OrdersOfRow can return an empty map as well
    // as null.
    OrderMap& m = rowOrders_[p];
    for (const auto& [id, o] : open_) {
        const auto op = OrderPrice(o);
        if (op && *op == p)
            m[id] = o;
    }
}

// Row numbers may change here. rowOrders_ is keyed by price and needs no update, but bidRows_ and
// askRows_ are keyed by row number and wait for MapLevelsToRows.
void CDomeLadder::SortLadder() {
    std::stable_sort(rows_.begin(), rows_.end(), [](PriceInt a, PriceInt b) { return a > b; });
    RebuildIndex();
}

void CDomeLadder::ClearRows() {
    rows_.clear();
    index_.clear();
    rowOrders_.clear();
    bidRows_.clear();
    askRows_.clear();
    bestBidRow_ = bestAskRow_ = -1;
}

// Puts the anchor near the middle: with anchor 20 and 12 visible, x is 10 and the top is 15; with
// 13 visible, x is 11 and the top is 14. The result can be below 1, which Recentre handles.
int CDomeLadder::TopForAnchor(int anchor, int visible) {
    const int x = visible - 2;
    return anchor - x / 2 - x % 2;
}

int CDomeLadder::Recentre(int visible) {
    if (rows_.empty())
        return -1;
    SortLadder();
    int anchor = -1;
    if (hasQuote_)
        anchor = RowOfPrice(PriceOf(quote_.last));
    // Without a row for the last price, the anchor is the mid of the best levels, or the one side
    // that has a price. Bid 1000 and ask 1010 with a tick of 10 give 1005, which is off the grid,
    // hence the snap.
    if (anchor < 0) {
        auto b = bidLevels_.find(0);
        auto a = askLevels_.find(0);
        const PriceInt bid = b == bidLevels_.end() ? 0 : b->second.price;
        const PriceInt ask = a == askLevels_.end() ? 0 : a->second.price;
        PriceInt mid = bid != 0 && ask != 0 ? (bid + ask) / 2 : (bid != 0 ? bid : ask);
        if (tickInt_ != 0)
            mid = SnapDown(mid, tickInt_);
        anchor = RowOfPrice(mid);
    }
    int top = TopForAnchor(anchor, visible);
    // Without a tick the ladder cannot grow: a new price one tick away is the same price.
    if (top < 1) {
        if (tickInt_ > 0) {
            const PriceInt first = SnapDown(PriceAt(1), tickInt_);
            // A top of -3 adds 4 rows, each at row 1, so the highest ends up first. The anchor
            // moves down by the same 4 and keeps its place in the view once top is 1.
            for (int n = 1; n <= 1 - top; ++n)
                InsertPriceRowInt(first + n * tickInt_, 1);
        }
        top = 1;
    }
    if (top + visible >= RowCount() && tickInt_ > 0) {
        const PriceInt last = SnapUpIfOff(PriceAt(PriceRowCount()), tickInt_);
        // Stops when RowCount() exceeds top + visible: top 1 with 12 visible ends at 14, which is
        // 13 price rows.
        for (PriceInt n = 1; top + visible >= RowCount(); ++n)
            InsertPriceRowInt(last - n * tickInt_, -1);
    }
    RebuildIndex();
    return top;
}

void CDomeLadder::FillVisibleRows(int visible, bool showHeader) {
    if (rows_.empty() || tickInt_ <= 0)
        return;
    SortLadder();
    // With 20 visible and RowCount() at 15 this adds 6 rows, or 7 without the header; 0 or less
    // adds none.
    int count = visible - RowCount() + 1 + (showHeader ? 0 : 1);
    PriceInt p = PriceAt(PriceRowCount());
    while (count-- > 0) {
        p -= tickInt_;
        InsertPriceRowInt(p, -1);
    }
}

void CDomeLadder::AddLastPriceRow() {
    if (!hasQuote_)
        return;
    if (quote_.last > 0)
        InsertPriceRow(quote_.last, -1);
    else if (quote_.close > 0)
        InsertPriceRow(quote_.close, -1);
}

// The seed row must come first, since the later steps need a row to grow from. Orders and levels
// then attach to the grown rows, and the second Recentre is needed because mapping can add rows
// and move the anchor. Gives -1 when neither the last nor the close price is above 0.
int CDomeLadder::CentreLadder(int visible) {
    ClearRows();
    AddLastPriceRow();
    Recentre(visible);
    LoadOwnOrders();
    MapLevelsToRows();
    return Recentre(visible);
}

int CDomeLadder::AddRowAbove() {
    if (rows_.empty() || tickInt_ <= 0)
        return -1;
    SortLadder();
    return InsertPriceRowInt(PriceAt(1) + tickInt_, 1);
}

int CDomeLadder::AddRowBelow() {
    if (rows_.empty() || tickInt_ <= 0)
        return -1;
    SortLadder();
    return InsertPriceRowInt(PriceAt(PriceRowCount()) - tickInt_, -1);
}

void CDomeLadder::SetLevel(bool bid, int level, bool present, double price, int size) {
    auto& levels = bid ? bidLevels_ : askLevels_;
    if (!present) {
        auto it = levels.find(level);
        if (it == levels.end())
            return;
        // Rows showing this level show nothing now; the others keep theirs until the next mapping.
        auto& rows = bid ? bidRows_ : askRows_;
        for (auto r = rows.begin(); r != rows.end();)
            r = r->second == &it->second ? rows.erase(r) : std::next(r);
        if (level == 0)
            (bid ? bestBidRow_ : bestAskRow_) = -1;
        // Erased last, because the row maps hold pointers to the levels.
        levels.erase(it);
        return;
    }
    DomeLevel& l = levels[level];
    l.price = PriceOf(price);
    l.size = size;
}

// The position in the vector becomes the level number, so the best level must come first. The row
// map is emptied too, as its pointers would dangle.
void CDomeLadder::ReplaceLevels(bool bid, const std::vector<DomeLevel>& levels) {
    auto& side = bid ? bidLevels_ : askLevels_;
    side.clear();
    (bid ? bidRows_ : askRows_).clear();
    for (std::size_t k = 0; k < levels.size(); ++k)
        side[static_cast<int>(k)] = DomeLevel{levels[k].price, levels[k].size, 0};
}

void CDomeLadder::ClearLevels() {
    bidLevels_.clear();
    askLevels_.clear();
    bidRows_.clear();
    askRows_.clear();
    bestBidRow_ = bestAskRow_ = -1;
}

void CDomeLadder::MapLevelsToRows() {
    bidRows_.clear();
    askRows_.clear();
    bestBidRow_ = bestAskRow_ = -1;
    if (rows_.empty())
        return;
    SortLadder();
    // Read once, before the loop appends rows and the last row stops being the lowest price.
    const PriceInt high = PriceAt(1), low = PriceAt(PriceRowCount());
    bool added = false;
    for (auto* side : {&bidLevels_, &askLevels_})
        for (const auto& [n, l] : *side)
            if (RowOfPrice(l.price) < 0 && l.price > low && l.price < high) {
                InsertPriceRowInt(l.price, -1);
                added = true;
            }
    // Rows added for levels go to their places now, so the rows mapped below are the shown ones.
    if (added)
        SortLadder();
    for (bool bid : {true, false}) {
        auto& side = bid ? bidLevels_ : askLevels_;
        auto& map = bid ? bidRows_ : askRows_;
        // Sizes 5, 3 and 7 give 5, 8 and 15. A level outside the ladder gets no row but still adds
        // its size; of two levels at one price, the higher number takes the row.
        int cumulative = 0;
        for (auto& [n, l] : side) {  // level numbers ascending
            cumulative += l.size;
            l.cumulative = cumulative;
            const int row = RowOfPrice(l.price);
            if (row > 0)
                map[row] = &l;
            if (n == 0)
                (bid ? bestBidRow_ : bestAskRow_) = row;
        }
    }
}

const DomeLevel* CDomeLadder::LevelOfRow(bool bid, int row) const {
    const auto& map = bid ? bidRows_ : askRows_;
    auto it = map.find(row);
    return it == map.end() ? nullptr : it->second;
}

// A stop price wins over a limit price: stop 10.50 with limit 10.40 is shown at 10.50.
std::optional<PriceInt> CDomeLadder::OrderPrice(const DomeOrder& o) const {
    if (o.stpPrice > 0)
        return PriceOf(o.stpPrice);
    if (o.lmtPrice > 0)
        return PriceOf(o.lmtPrice);
    // A market-to-limit order is shown at the far side of the quote; without a quote record it
    // stays with the unpriced orders of its side, where it is seen and can be cancelled.
    if (o.priceType == 15 && hasQuote_)
        return PriceOf(IsBuySide(o.side) ? quote_.ask : quote_.bid);
    return std::nullopt;
}

// Searches by order number, since a changed order arrives with its new price and the old one is
// not known here.
void CDomeLadder::RemoveEverywhere(int id) {
    for (auto& [p, m] : rowOrders_)
        if (m.erase(id) != 0)
            return;
    if (unpricedBuys_.erase(id) == 0)
        unpricedSells_.erase(id);
}

void CDomeLadder::Place(const DomeOrder& o) {
    const auto p = OrderPrice(o);
    if (!p) {
        (IsBuySide(o.side) ? unpricedBuys_ : unpricedSells_)[o.id] = o;
        return;
    }
    if (RowOfPrice(*p) > 0)
        rowOrders_[*p][o.id] = o;
    // No row: shown once a row for its price is added.
}

void CDomeLadder::OnOwnOrderChanged(char action, const DomeOrder& o) {
    if (managerMode)
        return;
    flags.own = true;
    if (action == 'D') {
        open_.erase(o.id);
        RemoveEverywhere(o.id);
        return;
    }
    open_[o.id] = o;
    // The maps hold copies, so a change always replaces the held one: same place or a new one.
    RemoveEverywhere(o.id);
    Place(o);
}

void CDomeLadder::LoadOwnOrders() {
    unpricedBuys_.clear();
    unpricedSells_.clear();
    if (managerMode || !orderListArrived)
        return;
    // OnOwnOrderChanged writes to open_, so the loop runs over a copy.
    const OrderMap all = open_;
    for (const auto& [id, o] : all)
        OnOwnOrderChanged('A', o);
}

// Expects sorted rows, as the range is read from the first and last. New rows are appended with
// their orders already filled in, but stay out of order until the next SortLadder.
void CDomeLadder::AddOwnOrderRows() {
    if (managerMode || !orderListArrived || rows_.empty())
        return;
    const PriceInt high = PriceAt(1), low = PriceAt(PriceRowCount());
    for (const auto& [id, o] : open_) {
        const auto p = OrderPrice(o);
        if (p && RowOfPrice(*p) < 0 && *p > low && *p < high)
            InsertPriceRowInt(*p, -1);
    }
}

// In manager mode, or before the order list has arrived, the orders are held but not placed.
void CDomeLadder::SetOpenOrders(const std::vector<DomeOrder>& orders) {
    open_.clear();
    for (const DomeOrder& o : orders)
        open_[o.id] = o;
    LoadOwnOrders();
}

void CDomeLadder::ForgetOwnOrders() {
    rowOrders_.clear();
    unpricedBuys_.clear();
    unpricedSells_.clear();
    open_.clear();
}

const CDomeLadder::OrderMap* CDomeLadder::OrdersOfRow(int row) const {
    if (row < 1 || row >= RowCount())
        return nullptr;
    auto it = rowOrders_.find(PriceAt(row));
    return it == rowOrders_.end() ? nullptr : &it->second;
}

} // namespace tvl::ladder
