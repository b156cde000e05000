// A staged desk order cut from a client order: the order's terms under their wire tags, the
// parent's record id, the batch, and no destination when the client order was routed to the desk.
#pragma once
#include <memory>
#include <string>

#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "msg/orders/OrderUpdateItem.h"

namespace tvl::desk {

// locateTime "HHMMSS" (the time of staging when the caller has no other); routedToDesk leaves the
// staged order without a destination, which the trader then has to choose.
std::unique_ptr<CDeskStageOrder> MakeStagedOrder(const COrderUpdateItem& client, int qty, const std::string& batchId,
                                                 const std::string& locateTime, bool routedToDesk);

} // namespace tvl::desk
