// The stock list's lines as texts, the way the main window shows them: twenty cells per line, its
// check box and its key. The calculation, the loading and the send all work on these rows.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace tvl::bundlex {

// Cell indices: 0 is the line's symbol, k the k-th column after it.
enum StockCol : int {
    kColSymbol = 0, kColBid, kColAsk, kColLast, kColBsktQty, kColTotQty, kColDest, kColMod, kColTif,
    kColVolume, kColChange, kColPctChange, kColOpen, kColHigh, kColLow, kColOpenChg, kColPctOpenChg,
    kColClose, kColVwap, kColPrice, kStockColCount
};

struct StockRow {
    std::array<std::string, kStockColCount> cells;
    bool checked = true;
    std::string key;
};

using StockRows = std::vector<StockRow>;

} // namespace tvl::bundlex
