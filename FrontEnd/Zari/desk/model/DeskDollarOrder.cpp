// Arguments of the dollar-amount add-on.
#include "FrontEnd/Zari/desk/model/DeskDollarOrder.h"

#include <cstdio>

namespace tvl::desk {

// Recognises a dollar order, works out its commission and formats both into the add-on's argument
// list. ResolveDollarCommission runs first, since its result feeds DollarOrderArgs.
bool IsDollarOrder(const COrderUpdateItem& o) { return o.Qty == 1 && o.LmtPrice > 0; }

DollarCommission ResolveDollarCommission(const std::string& orderCommName, const std::optional<CommValues>& account,
                                         const std::function<std::optional<CommValues>(const std::string&)>& schedule)
{
    DollarCommission c;
    c.Name = orderCommName;
    if (c.Name.empty() && account) {
        c.Name = account->Name;
        if (c.Name.empty()) {
            c.Min = account->Min;
            if (account->Unit == 'C')
                c.Rate = account->Rate;
        }
    }
    // An account's own values are taken only when no name was found, so they never mix with a
    // schedule's. A schedule whose unit is not 'C' sets Min and leaves Rate at 0.
    if (!c.Name.empty() && schedule)
        if (const std::optional<CommValues> s = schedule(c.Name)) {
            c.Min = s->Min;
            if (s->Unit == 'C')
                c.Rate = s->Rate;
        }
    return c;
}

std::vector<std::string> DollarOrderArgs(const COrderUpdateItem& o, const DollarCommission& c) {
    char amount[64], rate[64], min[64];
    std::snprintf(amount, sizeof amount, "/Amount:%.4lf", o.LmtPrice);
    std::snprintf(rate, sizeof rate, "/Rate:%.6lf", c.Rate);
    std::snprintf(min, sizeof min, "/MinAmt:%.6lf", c.Min);
    // A zero side gives a bare "/Side:", as a one-character string would put a NUL inside the
    // argument.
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
