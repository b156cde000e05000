// Cutting a desk order into staged pieces: the quantity of one piece with its lot rounding, the
// pieces of a split, and the batch id the split proposes.
#pragma once
#include <string>
#include <vector>

namespace tvl::desk {

// percent of quantity, truncated; with lot rounding up to the next hundred unless both are whole
// hundreds; never above cap.
int StageQuantity(int quantity, int cap, int percent, bool roundUp);

// The staged quantities of a desk order: pieces below 1 stage percent of qty (capped by the
// leaves); otherwise the leaves split into that many pieces, the first taking the remainder.
// Pieces that come to nothing are left out.
std::vector<int> SplitQuantities(int qty, int leaves, int pieces, int percent, bool roundUp);

// "trader_acct_MMDDhhmmss_n" with a process-wide counter n (1 to 1000000, then 1 again), cut to
// 50 characters; dateTime is "%Y%m%d%H%M%S".
std::string MakeStageName(const std::string& trader, const std::string& acct, const std::string& dateTime);

} // namespace tvl::desk
