// The exchange-rule and locate answers without a widget: the thirty-second countdown, the locate
// details written back into an order, and what the order-message handler does with each reject.
#pragma once
#include <cstdint>
#include <string>

class COrderMsg;

namespace tvl::dialogs {

inline constexpr int kResultSendWhenDue = 100; // button 1052
inline constexpr int kResultSendNow = 101;     // button 1053
inline constexpr unsigned kIdsLocateCaption = 3674, kIdsLocateExplain = 3675, kIdsLocateQuestion = 3676,
                          kIdsLocateOk = 3677, kIdsNoBrokerText = 3680, kIdsNoBrokerCaption = 3681;
// The trader's entitlement bit that lets the locate fields be edited.
inline constexpr std::uint32_t kLocateEntitlement = 0x40;

// The countdown of the thirty-second notice.
struct Countdown {
    std::string Text; // "0" once the time is up
    bool SendEnabled = false;
};
Countdown CountdownAt(std::int64_t start, std::int64_t now);
// The start of the window: the 14-digit date-time text of the order that opened it; 0 when shorter.
std::int64_t ThirtySecondStart(const std::string& dateTime);

// Whether the exchange-rule notice may resend (only an order that creates).
bool ExchangeRuleCanResend(const COrderMsg& order);

// The locate details the trader confirmed.
struct LocateAnswer {
    std::string Broker;
    int Qty = 0;
    std::int64_t Time = 0;
};
// The locate time of an order ("%H%M%S" today; 0 when the text is shorter than six characters).
std::int64_t LocateTimeOf(const COrderMsg& order);
// Writes the details into the order: broker, quantity, LocateTime as "%H%M%S", OrderFlags |= 2.
void ApplyLocate(COrderMsg& order, const LocateAnswer& answer);

// What the order-message handler does with an answered reject before submitting again.
// Exchange rule (34) answered OK: without the rule check, reasons cleared.
void PrepareExchangeRuleResend(COrderMsg& order);
// Thirty-second rule (37): 100 resends with the check, 101 without it; false for any other result.
bool PrepareThirtySecondResend(COrderMsg& order, int result);

} // namespace tvl::dialogs
