// The parameters an algorithm order carries, read back into the strategy-defaults form that the
// panels load, so a window changing the order starts from the order's own values.
#pragma once
#include "FrontEnd/Zari/records/AlgoStrat.h"

#include <string>

namespace tvl::msg::orders {
struct OrderUpdateData;
}

// The order's fields and custom tags (for ITG, LIME and WEDBUSH) as panel defaults.
CAlgoStrat AlgoStratFromOrder(const tvl::msg::orders::OrderUpdateData& order);
