// The one split and join of a symbol's exchange letter that the satellites share: "IBM.N" is IBM on
// exchange N, "VOD.B.LN" is VOD.LN on exchange B; a two-letter market suffix is kept on the root.
#pragma once
#include <string>

namespace tvl::satellite {

// At least 4 characters, the third-last '.', the last two upper-case letters (VOD.LN, not IBM.N).
bool HasMarketSuffix(const std::string& symbol);

// Splits the exchange letter out: root and exchange ("*" and the whole symbol when there is none).
// A one-letter last part after a dot not at the start splits, unless the symbol begins with '=';
// else a letter before a market suffix splits (VOD.B.LN gives VOD.LN and "B").
bool SplitSymbol(const std::string& symbol, std::string& root, std::string& exchange);

// The inverse: the letter goes before the market suffix, or is appended after a dot. An empty
// symbol, a letter 0 or '*' leave the symbol as it is.
std::string AddExchange(const std::string& symbol, char letter);

}  // namespace tvl::satellite
