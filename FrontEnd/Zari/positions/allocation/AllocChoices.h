// What the allocation dialogs offer to choose from, taken from the client cache: the accounts,
// their distinct back-office accounts, the commission schedule names and the offered destinations.
#pragma once
#include <memory>
#include <string>
#include <vector>

class CBaseCache;
class CPropDestItemEx;

namespace tvl::positions {

struct AllocChoices {
    std::vector<std::string> accounts;  // every non-empty account name, in the cache's order
    std::vector<std::string> boAccts;   // each back-office account of those accounts once
    std::vector<std::string> commNames; // each non-empty commission schedule name
    std::vector<std::string> dests;     // see OfferedAllocDests
};

// Each destination name once that is not "*", not of type 'A', for equities or options, and
// offered by the trader's destination settings (local flag 16), in list order.
std::vector<std::string> OfferedAllocDests(const std::vector<std::unique_ptr<CPropDestItemEx>>& list);

AllocChoices AllocChoicesOf(const CBaseCache& cache);

} // namespace tvl::positions
