// CDomeLadder: the price ladder's rows (one per price tick, highest first), its numbered depth
// levels on both sides, and the trader's own working orders on the rows of their prices.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "FrontEnd/Zari/ladder/model/DomeOrders.h"
#include "FrontEnd/Zari/ladder/model/DomePrice.h"

namespace tvl::ladder {

struct DomeLevel {
    PriceInt price = 0;
    int size = 0;
    int cumulative = 0;
};

class CDomeLadder {
public:
    using OrderMap = std::map<int, DomeOrder>;  // order number -> order

    // The symbol's tick data; a symbol missing from the contract table keeps 0 and 0.
    void SetTickInfo(double tickSize, int decimals);
    int Decimals() const { return decimals_; }
    double TickSize() const { return tickSize_; }
    PriceInt TickInt() const { return tickInt_; }
    PriceInt PriceOf(double price) const { return ToPriceInt(price, decimals_); }

    // Grid rows: row 0 is the heading, rows 1..RowCount()-1 are prices.
    int RowCount() const { return static_cast<int>(rows_.size()) + 1; }
    int PriceRowCount() const { return static_cast<int>(rows_.size()); }
    PriceInt PriceAt(int row) const { return rows_[static_cast<std::size_t>(row - 1)]; }
    int RowOfPrice(PriceInt p) const;
    // Inserts a price row before row (-1 appends); -1 when the price already has a row.
    int InsertPriceRow(double price, int row = -1) { return InsertPriceRowInt(PriceOf(price), row); }
    int InsertPriceRowInt(PriceInt p, int row = -1);
    // Sorts the rows by price, highest first, and rebuilds the price index.
    void SortLadder();
    void ClearRows();

    // Row placement. visible = the grid's height / the height of row 1.
    static int TopForAnchor(int anchor, int visible);
    // Fills around the last price (or the mid of the best levels) and returns the row to show at the
    // top; -1 with no price row.
    int Recentre(int visible);
    // Appends rows one tick apart below the last until the grid is full.
    void FillVisibleRows(int visible, bool showHeader);
    // The centre command: rebuild around the last price; returns the top row.
    int CentreLadder(int visible);
    void AddLastPriceRow();
    // One tick above row 1 (inserted at row 1) / below the last row (appended); the new row or -1.
    int AddRowAbove();
    int AddRowBelow();

    // Quote record.
    void SetQuote(const DomeQuote& q) { quote_ = q; hasQuote_ = true; }
    void ClearQuote() { hasQuote_ = false; quote_ = {}; }
    const DomeQuote* Quote() const { return hasQuote_ ? &quote_ : nullptr; }
    DomeQuote* MutableQuote() { return hasQuote_ ? &quote_ : nullptr; }
    bool showLast = true;
    bool showBook = true;

    // Levels.
    void SetLevel(bool bid, int level, bool present, double price, int size);
    void ClearLevels();
    const std::map<int, DomeLevel>& Levels(bool bid) const { return bid ? bidLevels_ : askLevels_; }
    // Replaces one side's levels (the aggregated book of Brazilian symbols).
    void ReplaceLevels(bool bid, const std::vector<DomeLevel>& levels);
    // Adds rows for levels inside the ladder's range, sums the cumulative sizes and maps rows to
    // levels; the best rows are the rows of level 0.
    void MapLevelsToRows();
    const DomeLevel* LevelOfRow(bool bid, int row) const;
    int BestRow(bool bid) const { return bid ? bestBidRow_ : bestAskRow_; }

    // Own orders: the window's open orders (copies of the cache's records) and their placement.
    bool managerMode = false;
    bool orderListArrived = true;
    // The price an order is shown at; none for an unpriced order.
    std::optional<PriceInt> OrderPrice(const DomeOrder& o) const;
    // action 'A', 'C' or 'D'.
    void OnOwnOrderChanged(char action, const DomeOrder& o);
    void LoadOwnOrders();
    void AddOwnOrderRows();
    // The cache's open orders of the window's symbol replace the held ones, and are placed again.
    void SetOpenOrders(const std::vector<DomeOrder>& orders);
    // Empties every row's orders and the unpriced maps (the cache then delivers them again).
    void ForgetOwnOrders();
    const OrderMap* OrdersOfRow(int row) const;
    const OrderMap& Unpriced(bool buy) const { return buy ? unpricedBuys_ : unpricedSells_; }
    const OrderMap& OpenOrders() const { return open_; }

    DomeRedrawFlags flags;

private:
    void RebuildIndex();
    void RemoveEverywhere(int id);
    void Place(const DomeOrder& o);
    void FillRowOrders(PriceInt p);

    int decimals_ = 0;
    double tickSize_ = 0.0;
    PriceInt tickInt_ = 0;
    std::vector<PriceInt> rows_;
    std::unordered_map<PriceInt, int> index_;
    DomeQuote quote_;
    bool hasQuote_ = false;
    std::map<int, DomeLevel> bidLevels_, askLevels_;
    std::unordered_map<int, const DomeLevel*> bidRows_, askRows_;
    int bestBidRow_ = -1, bestAskRow_ = -1;
    std::unordered_map<PriceInt, OrderMap> rowOrders_;  // by the row's price
    OrderMap unpricedBuys_, unpricedSells_;
    OrderMap open_;
};

} // namespace tvl::ladder
