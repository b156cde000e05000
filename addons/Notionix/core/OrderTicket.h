// One limit order as the window's fields describe it, the client order id it carries, and the
// quote row's texts; what the window hands to the workstation's order object.
#pragma once
#include <cstdint>
#include <string>

namespace tvl::notionix {

struct OrderFields {
    std::string account, symbol, qty, side, dest, commName, tif, price;
};

// The order as it goes out: only these fields are set on the order object.
struct LimitOrder {
    std::string acct, sym, side, dest, commName, tif, execInst, clOrdId;
    std::int32_t qty = 0;
    std::int32_t priceType = 5;
    double lmtPrice = 0;
};

// "BUY" B, "SELL" S, "SSHRT" T, "SSHRT EX" E, "BUY CVR" C; any other text as it stands.
std::string SideCode(const std::string& side);

// Send's rule: the quantity's leading number is at least 1.
bool CanSend(const std::string& qty);

// The order for the fields (the price text as the price source resolved it); tifToDay is set when
// the NY rule turned the time in force into "DAY", which the window shows too.
LimitOrder BuildOrder(const OrderFields& f, bool arcaNow, bool nyToDay, bool* tifToDay = nullptr);

// "NTX-<account>-<yyyymmdd>-<n>".
std::string ClientOrderId(const std::string& account, const std::string& yyyymmdd, std::int32_t n);

// Prices and the change as "#.00"; volume below 1000 as is, from 1000 as thousands and "k".
std::string QuotePrice(double v);
std::string QuoteVolume(std::int32_t v);

// The "Update Qty" price: "(Bid)", "(Ask)", "(Last)" take the quote row's cell, anything else itself.
std::string ResolvePrice(const std::string& source, const std::string& bid, const std::string& ask,
                         const std::string& last);

} // namespace tvl::notionix
