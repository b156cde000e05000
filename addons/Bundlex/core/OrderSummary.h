// The order summary of one sent basket: today's ledger rows of its sequence number with the leaves,
// executed quantity and status of the tracked order each row became.
#pragma once
#include "addons/Bundlex/core/BasketDb.h"
#include "addons/Bundlex/core/OrderTracking.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::bundlex {

inline constexpr int kSummaryColCount = 10;
// Column headers (ids 63661 on).
extern const char* const kSummaryTitles[kSummaryColCount];

struct SummaryRow {
    std::array<std::string, kSummaryColCount> cells;
    std::string clOrdId;
    std::int32_t recId = 0; // the tracked order's record id, 0 when none is tracked
};

// "Order Summary: " and the title, the basket number, "-" and the name.
std::string SummaryCaption(std::int32_t basketSeq, const std::string& name);
std::vector<SummaryRow> SummaryRows(const std::vector<BasketDb::LedgerOrder>& ledger, const OrderTracker& tracker);

} // namespace tvl::bundlex
