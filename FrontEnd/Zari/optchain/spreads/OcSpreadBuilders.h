// Spreads made from the chain's focused option: a spread row of the chosen type with its order
// defaults, and the type's builder picking the other legs among the chain's neighbours.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"
#include "FrontEnd/Zari/optchain/spreads/OcChainLookup.h"

#include <string>

namespace tvl::optchain::spreads {

// The order fields a new spread starts with (the program's defaults for options).
struct SpreadDefaults {
    std::string Dest, Account, Tif;
    std::string BidWord = "Bid", AskWord = "Ask"; // the price keywords (texts 2703 and 2704)
};

// Option legs and whether a stock leg follows, per type; custom spreads take what the dialog said.
struct LegCount {
    int Legs = 2;
    bool Stock = false;
};
LegCount LegsOfType(int type);

// Appends the spread, its legs row and its legs; the spread's index (-1 for no spread type).
// `legs` overrides the type's count for custom spreads (0: the type's own).
int BuildSpreadFromSelection(COcSpreadModel& model, const COcChainLookup& chain, int type, const COcRow* selection,
                             const std::string& name, const std::string& underlying, const SpreadDefaults& d,
                             int customLegs = 0, bool customStock = false);

} // namespace tvl::optchain::spreads
