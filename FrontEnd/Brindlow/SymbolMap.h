// The bridge's symbol rules between Zari's spelling and the InfoLink service's: the market suffix
// table, the classification of a Zari symbol, and the exchange-letter split shared by the satellites.
#pragma once
#include <string>

#include "FrontEnd/Satellite/SymbolSplit.h"

namespace brindlow {

using tvl::satellite::AddExchange;
using tvl::satellite::HasMarketSuffix;
using tvl::satellite::SplitSymbol;

// Zari's two-letter market code (LN of VOD.LN); empty without a market suffix.
std::string MarketCode(const std::string& symbol);
// The service's suffix for a Zari suffix (".LN" gives ".L"); empty when the table has no row.
std::string ServiceSuffix(const std::string& zariSuffix);
// Replaces Zari's market suffix at the end of the symbol by the service's (VOD.LN gives VOD.L,
// SAN.MC gives SAN-TPL.MCS); a symbol whose last three characters have no row stays as it is.
void ConvertSuffix(std::string& symbol);

// The tests below look at the part before the first '@'.
bool IsFuture(const std::string& symbol);
bool IsForexPair(const std::string& symbol);
// Ends in ".SH" or ".SZ".
bool IsChinaSuffix(const std::string& symbol);
// A level-2 record name of the service: not empty, has a '.', ends in '2'.
bool IsLevel2Name(const std::string& symbol);
// Instrument letter of a message: 'O' option, 'X' forex, 'F' future, 'E' else.
char InstrumentOf(const std::string& symbol);
// The same with 'S' for 'E': the record kind of a level-1 quote message.
char SecurityTypeOf(const std::string& symbol);

// "%s_%d": the market maker of one book level (HK and 3 give HK_3).
std::string FormatLevelId(const std::string& marketCode, int level);

}  // namespace brindlow
