// Arguments of the dollar-amount add-on.
#include "FrontEnd/Zari/desk/model/DeskDollarOrder.h"

#include <cstdio>

namespace tvl::desk {

bool IsDollarOrder(const COrderUpdateItem& o) { return o.Qty == 1 && o.LmtPrice > 0; }

std::vector<std::string> DollarOrderArgs(const COrderUpdateItem& o, const DollarCommission& c) {
    char amount[64], rate[64], min[64];
    std::snprintf(amount, sizeof amount, "/Amount:%.4lf", o.LmtPrice);
    std::snprintf(rate, sizeof rate, "/Rate:%.6lf", c.Rate);
    std::snprintf(min, sizeof min, "/MinAmt:%.6lf", c.Min);
    return {std::string("/Side:") + (o.Side ? std::string(1, o.Side) : std::string()),
            "/Symbol:" + o.Sym,
            amount,
            "/Acct:" + o.Acct,
            "/RecID:" + std::to_string(o.RecordId),
            "/CommName:" + c.Name,
            rate,
            min};
}

} // namespace tvl::desk
