// The dollar-amount add-on started for a desk order that carries a dollar amount (quantity 1, the
// amount in its limit price): its commission values and its arguments.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "msg/orders/OrderUpdateItem.h"

namespace tvl::desk {

struct DollarCommission {
    std::string Name;
    double Rate = 0.0, Min = 0.0;
};

bool IsDollarOrder(const COrderUpdateItem& order);

// A commission's rate, its unit ('C': the rate applies) and minimum: an account's own values or a
// named schedule of the cache.
struct CommValues {
    std::string Name;
    double Rate = 0.0, Min = 0.0;
    char Unit = 0;
};
// The commission the add-on is given: the order's commission name, else the account's (for an
// option order its option values); an account without a name gives its own minimum and rate; a
// name found among the schedules gives the schedule's minimum and rate.
DollarCommission ResolveDollarCommission(const std::string& orderCommName, const std::optional<CommValues>& account,
                                         const std::function<std::optional<CommValues>(const std::string&)>& schedule);

// "/Side:%c", "/Symbol:%s", "/Amount:%.4lf", "/Acct:%s", "/RecID:%d", "/CommName:%s", "/Rate:%.6lf",
// "/MinAmt:%.6lf", one argument each: handed to the program as they are, never through a shell.
std::vector<std::string> DollarOrderArgs(const COrderUpdateItem& order, const DollarCommission& c);

} // namespace tvl::desk
