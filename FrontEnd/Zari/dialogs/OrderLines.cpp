// Order lines and order values of the confirmation dialogs.
#include "FrontEnd/Zari/dialogs/OrderLines.h"

#include "FrontEnd/Zari/core/TextServices.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/ResFormat.h"

namespace tvl::dialogs {

// Builds the order texts and the approximate value that confirmation dialogs show. The line
// functions only read the order and differ in what follows the price text, while ComputeOrderValue
// also writes its result into the order. OrderValueLine formats such a value for display.
std::string OrderLine(const COrderMsg& order, const std::string& routing1, const std::string& routing2)
{
    return TvlGuiOrderSideCodeToString(order.Side) + " " + std::to_string(order.Qty) + " " + order.Sym + " " +
           CGlobalTexts::OrderMsgPriceText(order, 1) + " " + routing1 + " " + routing2;
}

std::string OrderLineWithDest(const COrderMsg& order)
{
    return TvlGuiOrderSideCodeToString(order.Side) + " " + std::to_string(order.Qty) + " " + order.Sym + " " +
           CGlobalTexts::OrderMsgPriceText(order, 1) + " " + order.Dest;
}

std::string ConfirmOrderLine(const COrderMsg* order, const std::string& extra)
{
    if (!order)
        return {};
    // The part brings its own blanks on both sides, so "abc" gives " (abc) " and no extra text
    // still leaves one blank between symbol and price.
    const std::string extraPart = extra.empty() ? std::string(" ") : " (" + extra + ") ";
    return TvlGuiOrderSideCodeToString(order->Side) + " " + std::to_string(order->Qty) + " " + order->Sym +
           extraPart + CGlobalTexts::OrderMsgPriceText(*order, 1) + " " + order->Acct + " " + order->Dest + " " +
           order->ExecBroker;
}

double ComputeOrderValue(COrderMsg& order, const QuotePriceFn& quotePrice)
{
    // For a replace of 500 shares with 200 leaves at a limit of 10.00, the value is 2000, not
    // 5000.
    const int qty = order.IsReason(MsgReasons::Replace) ? order.LvsQty : order.Qty;
    double price = order.LmtPrice;
    if (price <= 0.0)
        price = order.StpPrice;
    // The quote is asked last, and only if a function was supplied; zero or negative prices count
    // as absent.
    if (price <= 0.0 && quotePrice)
        price = quotePrice(order);
    if (price > 0.0)
        order.ApproxPrice = qty * price;
    return order.ApproxPrice;
}

std::string OrderValueLine(double value, const std::string& format)
{
    if (format.empty())
        return {};
    return tvl::FormatResText(format, {FormatCurrency(value, false, true)});
}

} // namespace tvl::dialogs
