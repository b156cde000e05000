// Exchange-rule countdown, locate write-back and resend preparation.
#include "FrontEnd/Zari/dialogs/ExchangeRuleModel.h"

#include "msg/orders/OrderMsg.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"

namespace tvl::dialogs {

Countdown CountdownAt(std::int64_t start, std::int64_t now)
{
    // With start 1000, a clock at 1012 gives "18" and a disabled button; at 1030 nothing is left,
    // so the text is "0" and sending is enabled.
    const std::int64_t left = start + 30 - now;
    if (left <= 0)
        return {"0", true};
    return {std::to_string(left), false};
}

std::int64_t ThirtySecondStart(const std::string& dateTime)
{
    // The 0 makes CountdownAt treat the window as already over.
    if (dateTime.size() < 14)
        return 0;
    return ToDateTimeCTime(dateTime).GetTime();
}

bool ExchangeRuleCanResend(const COrderMsg& order)
{
    return order.IsReason(MsgReasons::Create);
}

std::int64_t LocateTimeOf(const COrderMsg& order)
{
    // The locate form takes 0 as no time given and puts in the server's.
    if (order.LocateTime.size() < 6)
        return 0;
    return ToTimeCTime(order.LocateTime).GetTime();
}

void ApplyLocate(COrderMsg& order, const LocateAnswer& answer)
{
    order.LocateBroker = answer.Broker;
    order.LocateQty = answer.Qty;
    order.LocateTime = ToTimeString(CTime(answer.Time));
    // The bit is added with OR so that flags already on the order survive.
    order.OrderFlags |= 2;
}

namespace {
void ClearForResend(COrderMsg& order)
{
    order.ClearRejectReason();
    // The server fills the routing again.
    order.RealDest.clear();
}
} // namespace

void PrepareExchangeRuleResend(COrderMsg& order)
{
    // Only this check is dropped; the order's other message reasons stay.
    order.RemoveReason(MsgReasons::CheckNxRules);
    ClearForResend(order);
}

bool PrepareThirtySecondResend(COrderMsg& order, int result)
{
    // Leaving before any change keeps a cancelled order exactly as it was rejected.
    if (result != kResultSendWhenDue && result != kResultSendNow)
        return false;
    if (result == kResultSendNow)
        order.RemoveReason(MsgReasons::CheckNx30SecRule);
    ClearForResend(order);
    return true;
}

} // namespace tvl::dialogs
