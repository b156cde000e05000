// The order a staged desk order becomes when the trader sends it: its terms from the record, the
// Create reason and the stage's mark (OrderFlags 0x1000000), and whether it is complete enough.
#pragma once
#include <functional>
#include <string>

#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::desk {

constexpr int kFromStageFlag = 0x1000000;

// Side, a quantity, symbol, account and destination, and a limit price when the type needs one.
bool IsOrderComplete(COrderMsg& order);

// Sets the order's price type and prices from the price text, the price-type text and the second
// price the trader sees (the shell's price rules).
using DeskPriceApplier = std::function<void(COrderMsg&, const std::string& price, const std::string& type, double second)>;

// Fills order from the staged record; false when it is not complete (nothing may be sent). With an
// applier, the record's price description decides the price, else its order terms do.
bool BuildStagedOrder(const CDeskStageOrder& staged, COrderMsg& order, const DeskPriceApplier& apply = {});

} // namespace tvl::desk
