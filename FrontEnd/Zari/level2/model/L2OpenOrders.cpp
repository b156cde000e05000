// Order updates into the open-orders list, the shown order kept in place, and the cancel and
// replace messages built from an order.
#include "FrontEnd/Zari/level2/model/L2OpenOrders.h"

#include <algorithm>
#include <cmath>

#include "gui/format/NumberFormat.h"
#include "platform/core/Format.h"

namespace tvl::level2 {

void CL2OpenOrders::Clear() {
    rows_.clear();
    top_ = 0;
}

// The pointer goes into rows_, so use it before the next OnOrderUpdate or Clear, which can move or
// destroy the order.
const CL2OpenOrders::Order* CL2OpenOrders::Shown() const {
    return top_ >= 0 && top_ < static_cast<int>(rows_.size()) ? &rows_[top_] : nullptr;
}

const CL2OpenOrders::Order* CL2OpenOrders::Find(int recordId) const {
    for (const Order& o : rows_)
        if (o.RecordId == recordId)
            return &o;
    return nullptr;
}

char CL2OpenOrders::OnOrderUpdate(const COrderUpdateMsg& u) {
    const auto it = std::find_if(rows_.begin(), rows_.end(), [&](const Order& o) { return o.RecordId == u.RecordId; });
    if (it != rows_.end()) {
        // An order also leaves the list when nothing of it is left open, whatever action the
        // update carries.
        if (u.Action == 'D' || !IsOpen(u)) {
            // The index is taken first because erase invalidates the iterator.
            const int index = static_cast<int>(it - rows_.begin());
            rows_.erase(it);
            if (index < top_)
                --top_;  // a row above the shown one went: the shown order stays
            // When the shown order itself went, the next older one has moved into its place, or
            // the new last row is shown if it was the oldest. The inner max keeps the upper bound
            // at 0 for an empty list, since clamp needs it not below the lower one.
            top_ = std::clamp(top_, 0, std::max(0, static_cast<int>(rows_.size()) - 1));
            return 'D';
        }
        *it = u;
        return 'C';
    }
    if (u.Action == 'D' || !IsOpen(u))
        return 0;
    rows_.insert(rows_.begin(), u);
    top_ = 0;  // the new order is scrolled to and shown
    return 'A';
}

void CL2OpenOrders::Scroll(int wheelDelta) {
    if (rows_.empty())
        return;
    // Each call moves one row whatever the size of the delta, stopping at both ends; a delta of 0
    // counts as a step to the older order.
    top_ = std::clamp(top_ + (wheelDelta > 0 ? -1 : 1), 0, static_cast<int>(rows_.size()) - 1);
}

bool CL2OpenOrders::PriceChangeable(int t) {
    return t == 5 || t == 6 || t == 7 || t == 9 || t == 11 || t == 28;
}

bool CL2OpenOrders::CanChange(const Order& o) {
    return IsOpen(o) && PriceChangeable(o.PriceType) && (o.OrderFlags & 8) == 0 && o.Status != 1 && o.Status != 2;
}

bool CL2OpenOrders::CancelMsg(const Order& o, COrderMsg& m) {
    if (!IsOpen(o) || o.Status == 1)
        return false;
    m.SetRequestKind(MsgReasons::Cancel);
    m.RecordId = o.RecordId;
    m.Acct = o.Acct;
    return true;
}

int CL2OpenOrders::ReplaceMsg(const Order& o, int newQty, double newPrice, COrderMsg& m) {
    // Prices are doubles, so a difference below 1e-9 counts as unchanged.
    if (newQty == o.Qty && std::fabs(newPrice - ChangeablePrice(o)) < 1e-9)
        return 3550;
    // With Qty 1000 and LvsQty 400, 600 have filled: a new quantity of 600 is refused and 601 is
    // the smallest accepted. Both refusals return before the message is touched.
    const int filled = o.Qty - o.LvsQty;
    if (newQty <= filled)
        return 3976;
    m.SetRequestKind(MsgReasons::Replace);
    m.Acct = o.Acct;
    m.OldAcct = o.Acct;
    m.Side = o.Side;
    m.Sym = o.Sym;
    m.Dest = o.Dest;
    m.ExecBroker = o.ExecBroker;
    m.PriceType = o.PriceType;
    m.LmtPrice = o.LmtPrice;
    m.StpPrice = o.StpPrice;
    m.Tif = o.Tif;
    m.RecordId = o.RecordId;
    m.OrderFlags = o.OrderFlags;
    m.ClOrdId.clear();
    m.Qty = newQty;
    // The open quantity moves by the same amount as the total, leaving the filled part as it was:
    // 1000 with 400 open, replaced by 800, leaves 200 open.
    m.LvsQty = o.LvsQty + (newQty - o.Qty);
    // This choice must match ChangeablePrice, which the unchanged test above compares with; the
    // other price keeps the order's value.
    if (o.PriceType == 7)
        m.StpPrice = newPrice;
    else
        m.LmtPrice = newPrice;
    return 0;
}

std::string CL2OpenOrders::LineText(const Order& o, const std::string& marketText) {
    const std::string price = PriceChangeable(o.PriceType) ? DoubleToString(ChangeablePrice(o), false) : marketText;
    return Format("%d (%d) %s %s %s %s", o.Qty, o.LvsQty, o.Sym.c_str(), price.c_str(), o.Dest.c_str(), o.Acct.c_str());
}

} // namespace tvl::level2
