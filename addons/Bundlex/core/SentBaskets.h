// The sent-baskets list without its widget: one row per basket sequence number summed from the
// tracked orders, newest first, the status totals, and the two-second "% Filled"/"Index"/"Side".
#pragma once
#include "addons/Bundlex/core/IndexMaps.h"
#include "addons/Bundlex/core/OrderTracking.h"
#include "addons/Bundlex/core/StockList.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tvl::bundlex {

// One sent basket: its orders and their sums.
struct OrderRow {
    std::int32_t m_nBasketNum = 0;
    std::string m_strBasketName, m_strTime, m_strListKey;
    std::int32_t m_nTotalOrders = 0, m_nOpenOrders = 0, m_nTotalQty = 0, m_nOpenQty = 0, m_nFilledQty = 0;
    double m_fDlrsBot = 0, m_fDlrsSld = 0, m_fPercentFill = 0;
    std::vector<OrderUpdate*> m_cOrders;
};

enum BasketCol : int {
    kBskNum = 0, kBskName, kBskTime, kBskTotOrders, kBskOpenOrders, kBskTotalQty, kBskOpenQty, kBskFilledQty,
    kBskDlrsBot, kBskDlrsSld, kBskPctFilled, kBskIndex, kBskSide, kBasketColCount
};

// A line of the list as shown: its key and its thirteen texts.
struct BasketLine {
    std::string key;
    std::array<std::string, kBasketColCount> cells;
};

using PriceMap = std::map<std::string, double, SymbolLess>;

// "hh:mm:ss AM/PM" of the last six digits (HHMMSS) of an order time; empty when they are no time.
std::string BasketTimeText(const std::string& orderTime);
// Buy sides count in "Total $ Bot", the others in "Total $ Sld".
bool IsBuySide(const std::string& side);

class SentBaskets {
public:
    // g_cBasketRows in the order the rows were made; Row finds one by its basket number.
    std::vector<OrderRow> rows;
    std::vector<std::string> g_cBasketSymbols;
    // The list top first; selected is the index of the selected line, -1 for none.
    std::vector<BasketLine> lines;
    int selected = -1;
    std::int64_t totalShares = 0, totalOpen = 0, totalFilled = 0;

    // Rebuilds rows and lines from the tracked orders; the line whose key is selectedKey stays
    // selected. showAll 1 shows every basket, anything else only those with an open order. The
    // percentage refresh runs at its end.
    void UpdateBasketDisplay(const OrderTracker& tracker, std::int16_t showAll, const std::string& selectedKey,
                             const PriceMap& bids, const PriceMap& asks, const IndexMaps& maps);
    // "% Filled", "Index" and "Side" of every line from its row's orders.
    void RefreshPercent(const PriceMap& bids, const PriceMap& asks, const IndexMaps& maps);
    OrderRow* Row(std::int32_t basketNum);
    const BasketLine* SelectedLine() const { return selected >= 0 ? &lines[selected] : nullptr; }

private:
    std::map<std::int32_t, std::size_t> index_;
};

} // namespace tvl::bundlex
