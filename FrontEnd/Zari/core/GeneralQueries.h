// What the program answers a local program that asks about a symbol: an account's position in it
// (general code 6), and its position and open orders over all the trader's accounts (codes 47, 48).
#pragma once
#include <string>

class CBaseCache;

namespace tvl::shell {

// The position the cache keeps for the symbol and instrument under the account; a futures
// contract counts everything under its root. No cache or no such position: 0.
int LookupAcctSymbolValue(CBaseCache* cache, const std::string& symbol, const std::string& account, char instrument);

// Code 47: "symbol,net position" summed over every account of the trader (equities).
// Code 48: "symbol,open buy orders,open sell orders" over every account (equities).
// Another code, or no cache: the symbol alone with zeros, so the asker is never left waiting.
std::string BuildGeneralReply(CBaseCache* cache, int code, const std::string& symbol);

} // namespace tvl::shell
