// An account's exposure per symbol for the money checks: its positions, its open orders and the
// new order, each order valued by the caller's rule (money for buying power, margin for gross exposure).
#pragma once
#include <functional>
#include <map>
#include <string>

#include "FrontEnd/Zari/ordersend/Exposure.h"

class CBaseCache;
class COrderMsg;

namespace tvl::ordersend {

class IGateHost;

// The value of a signed quantity at a price.
using Valuation = std::function<double(const std::string& sym, char instrument, int signedQty, double price, bool buy)>;

// The account's positions (options left out unless asked), then when asked its open equity orders
// (and option orders with options) but the one the order replaces, then when asked the new order.
// Each symbol's open orders are netted against its position in the open-order map's order.
std::map<std::string, BPINFO> BuildAccountExposure(CBaseCache& cache, IGateHost& host, const std::string& acct,
                                                   const COrderMsg& order, bool openOrders, bool newOrder,
                                                   bool options, const Valuation& value);
// The same by walking every open order of the cache (what the account's groups replace; taken
// when a group no longer matches its orders).
std::map<std::string, BPINFO> BuildAccountExposureByWalk(CBaseCache& cache, IGateHost& host, const std::string& acct,
                                                         const COrderMsg& order, bool openOrders, bool newOrder,
                                                         bool options, const Valuation& value);

// The sum of the entries' exposures in symbol order.
double TotalExposure(const std::map<std::string, BPINFO>& map);
// Plain money: the signed quantity times the price.
double MoneyValue(const std::string& sym, char instrument, int signedQty, double price, bool buy);

} // namespace tvl::ordersend
