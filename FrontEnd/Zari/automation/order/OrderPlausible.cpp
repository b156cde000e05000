// The automation order's values checked against what the order line can carry: finite prices
// within range, a display size, the refused puts, and every text through the message's own encoder.
#include "FrontEnd/Zari/automation/order/OrderPlausible.h"

#include "FrontEnd/Zari/automation/order/OrderProperties.h"
#include "msg/base/FieldWriter.h"
#include "msg/orders/OrderMsg.h"
#include "platform/automation/ResultCodes.h"

#include <cmath>
#include <string>

namespace tvl::automation {

int ImplausibleValue(const COrderProps& props) {
    const COrderMsg& o = props.Order();
    for (double v : {o.LmtPrice, o.StpPrice, o.Discretion, o.PegDiff, o.TrailAmt, o.TrailInc, o.StrikePrice})
        if (!std::isfinite(v) || std::fabs(v) > kMaxOrderPrice)
            return kSubmitImplausibleValue;
    if (o.Display < -1)
        return kSubmitImplausibleValue;
    return 0;
}

int UnwritableText(COrderMsg& order) {
    using tvl::msg::IsValidFieldValue;
    // An empty text is left out of the line, so only a present one can be refused.
    auto bad = [](const std::string& s) { return !s.empty() && !IsValidFieldValue(s); };
    if (bad(order.Acct))
        return kSubmitBadAccount;
    if (bad(order.Sym))
        return kSubmitBadSymbol;
    if (bad(order.Dest))
        return kSubmitBadDest;
    // Every other text through the encoder the send uses; the one field it fills in is put back.
    const std::string object = order.Object;
    std::string line;
    const bool ok = order.TvlEncode(line);
    order.Object = object;
    return ok ? 0 : kSubmitUnwritableText;
}

} // namespace tvl::automation
