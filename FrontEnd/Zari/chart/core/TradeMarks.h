// The trader's executions as marks on an intraday chart: the bar an execution falls in, the mark's
// kind by side, its value (percent mode too) and its text.
#pragma once

#include <cstdint>
#include <string>

namespace tvl::chart {

// The start of the bar of `interval` minutes that holds the trade time (its first 12 characters,
// seconds dropped); false when the time does not read.
bool TradeBarStart(const std::string& tradeTime, int interval, std::int64_t& barStart);
// 1 for the buying sides ('B', 'C', 'M'), 2 for the others.
int TradeMarkKind(char side);
// The price, or with percent its change from the previous close (0 without one).
double TradeMarkValue(double price, bool percent, double previousClose);
// "qty @ value" with two decimals.
std::string TradeMarkText(int qty, double value);

}  // namespace tvl::chart
