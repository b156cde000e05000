// The automation records of orders and trades built from the server's messages, and the adjusted
// message copies of the message-view form: flagged-buy side, counter-party fields, price types,
// settlement text and the first reject reason.
#pragma once
#include "platform/automation/Records.h"

#include <functional>
#include <memory>
#include <string>

class COrderUpdateMsg;
class CTradeUpdateMsg;
class COrderMsg;
class COrderIdMsg;

namespace tvl::automation {

// What the builders read of the trader's session.
struct FillRules {
    // The trader may see the executing broker and the contra party (permission bit 0x1000000).
    bool CounterParty = false;
    // A date of 8 or 14 characters as the user's short date.
    std::function<std::string(const std::string&)> ShortDate;
};

// Bits of the messages that the adjustments read.
inline constexpr int kFlaggedBuyOrderBit = 0x10000;   // OrderFlags: a buy that is flagged
inline constexpr int kFlaggedBuyTradeBit = 0x400;     // TradeFlags
inline constexpr int kPriceTypeRemapBit = 0x4;        // OrderFlags: 7 and 8 are 100 and 101
inline constexpr int kPriceType102Bit = 0x20000;      // OrderFlags: 102 whatever it was
inline constexpr int kServerStopReleasedBit = 0x8;    // OrderFlags
inline constexpr int kSettleT1Bit = 0x40;             // OrderFlags2: an empty settlement is T+1

// The side text: "C" for a buy that carries its flag, else the side character.
std::string SideText(char side, bool flagged);
// One character as a one-character text (also a 0 character).
std::string CharText(char c);
// The price type of an order update after its two flag rules.
int OrderUpdatePriceType(int priceType, int orderFlags);
// "Regular", "Cash", "T+1" ... from a one-character code, the user's short date from a date, and
// "T+1" or nothing for an empty field.
std::string SettlementText(const std::string& field, int orderFlags2, const FillRules& rules);

structTVLOrderUpdate FillOrderUpdate(const COrderUpdateMsg& m, const FillRules& rules);
structTVLTradeUpdate FillTradeUpdate(const CTradeUpdateMsg& m, const FillRules& rules);
structTVLOrderReject FillOrderReject(const COrderMsg& m, const FillRules& rules);
structTVLOrderConfirm FillOrderConfirm(const COrderIdMsg& m);

// The message copies of the message-view form: the fields the views show, with the same rules.
std::unique_ptr<COrderUpdateMsg> CopyOrderUpdateView(const COrderUpdateMsg& m, const FillRules& rules);
std::unique_ptr<CTradeUpdateMsg> CopyTradeUpdateView(const CTradeUpdateMsg& m, const FillRules& rules);
std::unique_ptr<COrderMsg> CopyOrderRejectView(const COrderMsg& m, const FillRules& rules);
std::unique_ptr<COrderIdMsg> CopyOrderConfirmView(const COrderIdMsg& m);

} // namespace tvl::automation
