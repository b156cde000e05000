// A spread's net bid, ask and mid from its unlocked, quoted legs, in option contract units, and
// the texts of its bid/ask and mid columns.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include <string>

namespace tvl::optchain::spreads {

struct SpreadMarket {
    bool Priced = false; // false when no option leg is quoted (nothing to divide by)
    double Bid = 0.0, Ask = 0.0, Mid = 0.0;
    std::string BidAskText, MidText; // "0.55/0.70" and "0.625"; empty when not priced
};

SpreadMarket UpdateSpreadMarket(const COcSpread& spread);
// The legs' bid and ask cells take their quotes' current prices (the slow tick, after pushes).
void FlushLegQuotes(COcSpreadModel& model, int decimals);

} // namespace tvl::optchain::spreads
