// What the line dialogs use of the main window: its stock list, database and quotes, the current
// basket, and the reloads they ask for when they changed something.
#pragma once
#include "addons/Bundlex/core/BasketDb.h"
#include "addons/Bundlex/core/StockList.h"

#include <cstdint>
#include <string>

namespace tvl::bundlex {

class LineDialogHost {
public:
    virtual ~LineDialogHost() = default;
    virtual StockList& Stocks() = 0;
    virtual BasketDb& Database() = 0;
    virtual QuoteRegistry& Quotes() = 0;
    // The stored basket shown (-1 for a working list) and its name.
    virtual std::int32_t CurrentBasketNum() const = 0;
    virtual void SetCurrentBasket(std::int32_t num, const std::string& name) = 0;
    virtual void RefreshStockList() = 0;
    // Recomputes the basket and shows the rows again.
    virtual void StocksChanged() = 0;
    virtual void SelectStockLine(int line) = 0;
};

} // namespace tvl::bundlex
