// The open-orders bar's list without widgets: the trader's open orders of the symbol newest first,
// the shown (top) order, and the cancel and replace messages the bar sends through the gate.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"

namespace tvl::level2 {

class CL2OpenOrders {
public:
    // The bar's own copy of an order update.
    using Order = COrderUpdateMsg;

    // One update of the window's symbol: 'A' added at the top, 'C' changed, 'D' removed, 0 ignored.
    char OnOrderUpdate(const COrderUpdateMsg& update);
    void Clear();

    const std::vector<Order>& Rows() const { return rows_; }
    int TopIndex() const { return top_; }
    const Order* Shown() const;
    const Order* Find(int recordId) const;
    // The wheel (+120 shows the newer order, -120 the older) and Page Up / Page Down.
    void Scroll(int wheelDelta);

    static bool IsOpen(const Order& o) { return o.LvsQty > 0; }
    // Lmt, LmtClo, LmtStp, LmtOb, LmtWow and type 28 have a price that can change.
    static bool PriceChangeable(int priceType);
    // The change dialog's conditions on the order (the station's right is the caller's).
    static bool CanChange(const Order& o);
    static double ChangeablePrice(const Order& o) { return o.PriceType == 7 ? o.StpPrice : o.LmtPrice; }

    // The cancel of an order; false for an order that is not open or already pending cancel.
    static bool CancelMsg(const Order& o, COrderMsg& out);
    // The replace of an order to a new quantity and price. Answers 0, or the refusal: 3550 when
    // nothing changed, 3976 when the quantity is not above what has filled (the open quantity
    // would turn negative).
    static int ReplaceMsg(const Order& o, int newQty, double newPrice, COrderMsg& out);
    // "%d (%d) %s %s %s %s": quantity, open quantity, symbol, price text, destination, account.
    static std::string LineText(const Order& o, const std::string& marketText);

private:
    std::vector<Order> rows_;
    int top_ = 0;
};

} // namespace tvl::level2
