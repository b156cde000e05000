// The spread identifier an order carries: underlying, type letter, account, the legs' ratios,
// expiries, types, strikes and sides; a spread and its mirror image share one identifier.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include <string>

namespace tvl::optchain::spreads {

// Only quoted legs take part, in the order of their symbols. Every leg's ratio is written and the
// strikes are separated by "-", so that strikes 15/155 and 151/55 give different identifiers.
std::string BuildSpreadId(const COcSpread& spread);

} // namespace tvl::optchain::spreads
