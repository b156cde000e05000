// The dollar-amount add-on started for a desk order that carries a dollar amount (quantity 1, the
// amount in its limit price): its commission values and its arguments.
#pragma once
#include <string>
#include <vector>

#include "msg/orders/OrderUpdateItem.h"

namespace tvl::desk {

struct DollarCommission {
    std::string Name;
    double Rate = 0.0, Min = 0.0;
};

bool IsDollarOrder(const COrderUpdateItem& order);

// "/Side:%c", "/Symbol:%s", "/Amount:%.4lf", "/Acct:%s", "/RecID:%d", "/CommName:%s", "/Rate:%.6lf",
// "/MinAmt:%.6lf", one argument each: handed to the program as they are, never through a shell.
std::vector<std::string> DollarOrderArgs(const COrderUpdateItem& order, const DollarCommission& c);

} // namespace tvl::desk
