// The rows are rebuilt from scratch each time, so a basket leaves the list as soon as it has no open
// order left (unless every basket is shown); a price that was never received counts as unknown.
#include "addons/Bundlex/core/SentBaskets.h"

#include "addons/shared/VbText.h"

#include <cctype>
#include <set>

namespace tvl::bundlex {

namespace {

// The lookup ignores case, as PriceMap sorts with SymbolLess. The negated test also turns away a
// price that is not a number, not just zero and negative ones.
std::optional<double> KnownPrice(const PriceMap& m, const std::string& sym) {
    const auto it = m.find(sym);
    if (it == m.end() || !(it->second > 0))
        return std::nullopt;
    return it->second;
}

std::string Money(double v) { return addons::FormatNumber(v, "#0.00"); }

} // namespace

bool IsBuySide(const std::string& side) { return side == "B" || side == "M" || side == "C"; }

std::string BasketTimeText(const std::string& orderTime) {
    if (orderTime.size() < 6)
        return {};
    const std::string t = orderTime.substr(orderTime.size() - 6);
    // std::stoi throws on text that is no number and accepts a sign or leading blank, so all six
    // characters must be digits before the conversion.
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return {};
    const int h = std::stoi(t.substr(0, 2)), m = std::stoi(t.substr(2, 2)), s = std::stoi(t.substr(4, 2));
    if (h > 23 || m > 59 || s > 59)
        return {};
    // Hours 0 and 12 both show as 12: "001500" gives "12:15:00 AM" and "153007" gives "03:30:07
    // PM".
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    char out[48]; // room for any int, so the compiler sees no cut
    std::snprintf(out, sizeof out, "%02d:%02d:%02d %s", h12, m, s, h < 12 ? "AM" : "PM");
    return out;
}

// The pointer goes into rows, so it holds only until a row is added or the list is rebuilt. index_
// keeps positions, which stay right when rows grows.
OrderRow* SentBaskets::Row(std::int32_t basketNum) {
    const auto it = index_.find(basketNum);
    return it == index_.end() ? nullptr : &rows[it->second];
}

// selectedKey is read after lines has been cleared, so it must not refer to a key inside lines.
void SentBaskets::UpdateBasketDisplay(const OrderTracker& tracker, std::int16_t showAll, const std::string& selectedKey,
                                      const PriceMap& bids, const PriceMap& asks, const IndexMaps& maps) {
    rows.clear();
    index_.clear();
    lines.clear();
    g_cBasketSymbols.clear();
    selected = -1;
    // The open baskets are collected in a pass of their own, because a filled order still belongs
    // to the sums when another order of its basket, perhaps a later one, is open.
    std::set<std::int32_t> open;
    for (const auto& o : tracker.g_cOrderUpdates)
        if (o->m_nLvsQuantity != 0)
            open.insert(o->m_nSeqNum);
    for (const auto& up : tracker.g_cOrderUpdates) {
        OrderUpdate& o = *up;
        if (showAll != 1 && !open.count(o.m_nSeqNum))
            continue;
        // One entry per order shown, so a symbol can occur several times.
        g_cBasketSymbols.push_back(o.m_strSymbol);
        OrderRow* row = Row(o.m_nSeqNum);
        if (!row) {
            // The size before the new row is added is the position that row will take.
            index_[o.m_nSeqNum] = rows.size();
            rows.emplace_back();
            row = &rows.back();
            row->m_nBasketNum = o.m_nSeqNum;
            // Name and time come from the basket's first order in the tracker; later orders only
            // add to the sums.
            row->m_strBasketName = o.m_strBasketName;
            row->m_strTime = o.m_strOrderTime;
        }
        // The row borrows the tracker's order and does not own it. RefreshPercent reads it again
        // later, so the order must outlive the row.
        row->m_cOrders.push_back(&o);
        row->m_nTotalQty += o.m_nQuantity;
        row->m_nFilledQty += o.m_nCumExecQuantity;
        row->m_nOpenQty += o.m_nLvsQuantity;
        row->m_nTotalOrders += 1;
        row->m_nOpenOrders += o.m_nLvsQuantity > 0 ? 1 : 0;
        (IsBuySide(o.m_strSide) ? row->m_fDlrsBot : row->m_fDlrsSld) += double(o.m_nCumExecQuantity) * o.m_fAvgExecPrice;
    }
    totalShares = totalOpen = totalFilled = 0;
    for (OrderRow& r : rows) {
        r.m_strListKey = "Basket " + std::to_string(r.m_nBasketNum);
        BasketLine line;
        line.key = r.m_strListKey;
        auto& c = line.cells;
        c[kBskNum] = std::to_string(r.m_nBasketNum);
        c[kBskName] = r.m_strBasketName;
        c[kBskTime] = BasketTimeText(r.m_strTime);
        c[kBskTotOrders] = std::to_string(r.m_nTotalOrders);
        c[kBskOpenOrders] = std::to_string(r.m_nOpenOrders);
        c[kBskTotalQty] = std::to_string(r.m_nTotalQty);
        c[kBskOpenQty] = std::to_string(r.m_nOpenQty);
        c[kBskFilledQty] = std::to_string(r.m_nFilledQty);
        c[kBskDlrsBot] = Money(r.m_fDlrsBot);
        c[kBskDlrsSld] = Money(r.m_fDlrsSld);
        // Each row goes in at the top, so the row made last is shown first.
        lines.insert(lines.begin(), std::move(line));
        // The insertion pushed an already selected line down by one. With three rows and the
        // second one matching, selected goes -1, 0, 1.
        if (selected >= 0)
            ++selected;
        if (r.m_strListKey == selectedKey)
            selected = 0;
        totalShares += r.m_nTotalQty;
        totalOpen += r.m_nOpenQty;
        totalFilled += r.m_nFilledQty;
    }
    // This comes last because it finds the finished lines by key and fills the cells the loop
    // above left empty.
    RefreshPercent(bids, asks, maps);
}

// Run alone between rebuilds, this reads the orders' present quantities but leaves the quantity
// and dollar cells as the last rebuild wrote them.
void SentBaskets::RefreshPercent(const PriceMap& bids, const PriceMap& asks, const IndexMaps& maps) {
    for (const OrderRow& r : rows) {
        BasketLine* line = nullptr;
        // lines runs opposite to rows, so a row's line is found by key and not by position.
        for (auto& l : lines)
            if (l.key == r.m_strListKey)
                line = &l;
        if (!line)
            continue;
        double filled = 0, total = 0, priceSum = 0, indexSum = 0;
        bool missing = false;
        for (const OrderUpdate* o : r.m_cOrders) {
            const double done = double(o->m_nCumExecQuantity) * o->m_fAvgExecPrice;
            // The open part is valued at the limit price if there is one, otherwise at the ask for
            // buys and the bid for the rest. With 60 filled at 10.00 and 40 open at a limit of
            // 10.50, filled is 600, total is 1020 and the cell shows 58.82.
            if (o->m_fLmtPrice != 0) {
                filled += done;
                total += done + double(o->m_nLvsQuantity) * o->m_fLmtPrice;
            } else if (const auto p = KnownPrice(IsBuySide(o->m_strSide) ? asks : bids, o->m_strSymbol)) {
                filled += done;
                total += done + *p * double(o->m_nLvsQuantity);
            } else {
                // One unknown price sets the whole basket's percentage to 0, but the loop goes on
                // because the index sums need every order.
                missing = true;
            }
            indexSum += double(GetIndexShares(maps, o->m_strBasketName, o->m_strSymbol)) * o->m_fAvgExecPrice;
            priceSum += o->m_fAvgExecPrice;
        }
        // A total of 0, as when nothing was filled and nothing is open, counts as 100 and avoids
        // dividing by it.
        const double pct = missing ? 0 : total != 0 ? filled / total * 100 : 100;
        line->cells[kBskPctFilled] = addons::FormatNumber(pct, "#0.00");
        const double divisor = GetDivisor(maps, r.m_strBasketName);
        // With average prices 10 and 20, index shares 3 and 1 and a divisor of 2, a price-weighted
        // index is 30 / 2 = 15 and any other is 50 / 2 = 25.
        const double index = GetIndexType(maps, r.m_strBasketName) == kPriceWeighted ? priceSum / divisor : indexSum / divisor;
        line->cells[kBskIndex] = addons::FormatNumber(index, "#0.0000");
        // The first order's side stands for the basket. A side not named here leaves the cell as
        // it was, which is blank after a rebuild.
        if (!r.m_cOrders.empty()) {
            const std::string& side = r.m_cOrders.front()->m_strSide;
            if (side == "B")
                line->cells[kBskSide] = "Buy";
            else if (side == "S")
                line->cells[kBskSide] = "Sell";
            else if (side == "T")
                line->cells[kBskSide] = "Short";
        }
    }
}

} // namespace tvl::bundlex
