// The order a staged desk order becomes when the trader sends it: its terms from the record, the
// Create reason and the stage's mark (OrderFlags 0x1000000), and whether it is complete enough.
#pragma once
#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::desk {

constexpr int kFromStageFlag = 0x1000000;

// Side, a quantity, symbol, account and destination, and a limit price when the type needs one.
bool IsOrderComplete(COrderMsg& order);

// Fills order from the staged record; false when it is not complete (nothing may be sent).
bool BuildStagedOrder(const CDeskStageOrder& staged, COrderMsg& order);

} // namespace tvl::desk
