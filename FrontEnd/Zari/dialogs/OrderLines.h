// The one-line order descriptions of the confirmation dialogs and the order's approximate value;
// free of Qt so the order gate and the tests use the very same texts.
#pragma once
#include <functional>
#include <string>

class COrderMsg;

namespace tvl::dialogs {

// "%s %d %s %s %s %s": side text, quantity, symbol, full price text and two routing fields.
std::string OrderLine(const COrderMsg& order, const std::string& routing1, const std::string& routing2);
// The thirty-second notice's shorter line: side, quantity, symbol, price text, destination.
std::string OrderLineWithDest(const COrderMsg& order);

// The order confirmation's line: side, quantity, symbol, the extra text as " (%s) " (one blank when
// empty), price text, account, destination and executing broker. Empty without an order.
std::string ConfirmOrderLine(const COrderMsg* order, const std::string& extra);

// A price the quote gives for an order without limit and stop price (0: none known).
using QuotePriceFn = std::function<double(const COrderMsg&)>;
// Writes the order's approximate value into its ApproxPrice and returns it: the quantity (the
// leaves quantity for a replace) times the limit price, else the stop price, else the quote's
// price. With no price at all, ApproxPrice keeps what it held.
double ComputeOrderValue(COrderMsg& order, const QuotePriceFn& quotePrice);
// The value line: the value with two decimals and grouping put into `format` (resource text 3685);
// empty when the format is empty.
std::string OrderValueLine(double value, const std::string& format);

} // namespace tvl::dialogs
