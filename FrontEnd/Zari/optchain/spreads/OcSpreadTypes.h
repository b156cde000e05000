// The eleven named spread types and CUSTOM (buy and sell ids, names) and the leg rules that tell
// whether a spread's edited legs still form the type it was built as.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include <string>

namespace tvl::optchain::spreads {

constexpr int kCustomBuy = 40936, kCustomSell = 40937;

// The name literal of a type id; empty for any other id.
std::string SpreadTypeName(int type);
bool IsBuyType(int type);
bool IsSellType(int type);
// The buy or sell id of the type's pair (the id itself when it is not a spread type).
int BuyIdOf(int type);

// Whether the legs fit the spread's type; CUSTOM and unknown ids always fit.
bool LegsMatchType(const COcSpread& spread);

} // namespace tvl::optchain::spreads
