// The basket add-on's shared state below its windows: the one database connection, the basket maps,
// the stored basket shown in the main window, and the start's database part.
#pragma once
#include "addons/Bundlex/core/BasketDb.h"
#include "addons/Bundlex/core/BasketMessages.h"
#include "addons/Bundlex/core/IndexMaps.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tvl::bundlex {

struct BundlexCore {
    BasketDb m_DB;
    IndexMaps Maps;
    // The stored basket the stock list shows (1 to 99999); -1 while the lines are not stored.
    std::int32_t g_nBasketNum = -1;
    std::string g_strBasketName = "Basket";

    // Creates, imports and upgrades ".\baskets.db" as needed and opens it. When it cannot be opened
    // the trader is told why (titled "Database Error.") and the result is false.
    bool OpenAtStart(BasketMessages& messages);
    // Stores the stock list as the lines of the loaded basket, the selected line with newSymbol, and
    // rebuilds the index shares. A failure is told and leaves the stored lines; the result says
    // whether they were rewritten (the window then reloads the list from the database).
    bool SaveBasketDetails(const std::vector<StockLine>& lines, int selected, const std::string& newSymbol,
                           BasketMessages& messages);
};

} // namespace tvl::bundlex
