// The monitored spreads as the "SpreadList" setting: each spread's entry followed by one entry per
// leg; loading rebuilds the spreads and finds each leg's quote record again by its full symbol.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include <functional>
#include <string>

class CQuoteInfo;

namespace tvl::optchain::spreads {

constexpr int kMaxListedSpreads = 5000;

// Empty when there are no spreads with legs. `fits` turns false when a field held the separator:
// that spread is left out rather than written shifted.
std::string SaveSpreadList(const COcSpreadModel& model, char sep, bool* fits = nullptr);
// Appends the text's spreads (at most 5,000); the number of spreads added.
int LoadSpreadList(COcSpreadModel& model, const std::string& text, char sep,
                   const std::function<CQuoteInfo*(const std::string&)>& findQuote);

} // namespace tvl::optchain::spreads
