// The Level 2 window's answers to the cache's session events: a login, a complete order list and
// a rebuilt cache each bring the open-orders bar and the book's own orders in line with the cache.
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"

#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"

namespace tvl::level2 {

void CLevelTwoFrame::OnLoggedIn()
{
    LoadOpenOrders();
    ApplyEntryAccount();
}

void CLevelTwoFrame::OnOrderListReply(void* value)
{
    // Only the equity list holds this window's orders.
    if (value != nullptr && *static_cast<const char*>(value) == 'E')
        LoadOpenOrders();
}

void CLevelTwoFrame::OnCacheRebuilt()
{
    openOrders_->Clear();
    orders_.clear();
    bookChanged_ = true;
}

} // namespace tvl::level2
