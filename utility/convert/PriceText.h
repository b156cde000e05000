// The readable price part of an order ("10.5", "10 STP 10.25", "PEG MKT-0.01", "MKT") used by the
// order and exchange-message log lines. Prices are written with 10 significant digits.
#pragma once

#include <string>

#include "utility/enums/PriceTypes.h"
#include "utility/convert/TextArg.h"

// Order flag bits that change the text.
inline constexpr int kOrderFlagSmartStop = 0x4;         // "S-STP" in place of "STP"
inline constexpr int kOrderFlagTrailingStop = 0x20000;  // a market order that is a trailing stop

// Price type Morvel (28) writes its limit price followed by this code word.
inline constexpr const char* kMorvelCodeWord = "MORVEL";

// `unused` has no effect. The exchange-message log passes order flags 0 and no trailing values.
std::string ToString(PriceTypes priceType, double lmtPrice, double stpPrice, bool unused,
                     double discretion, double pegDiff, TextArg execInst, int orderFlags = 0,
                     double trailAmt = 0.0, double trailInc = 0.0, double trailStopPrice = 0.0);
