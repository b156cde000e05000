// Modify and cancel of sent basket orders: a replacement is a new order plus a cancel of the old one,
// sent only once priced and cancelling only after the new order was accepted.
#pragma once
#include "addons/Bundlex/core/BasketDb.h"
#include "addons/Bundlex/core/BasketSend.h"
#include "addons/Bundlex/core/SentBaskets.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace tvl::bundlex {

// The order maintenance object's cancel: by account and record id, or (record id 0) by client order id.
class OrderCancels {
public:
    virtual ~OrderCancels() = default;
    virtual void CancelOrder(const std::string& acct, std::int32_t recordId, const std::string& clOrdId) = 0;
};

// How the trader is asked and told: a Yes/No question with No as default, an exclamation box.
class ModifyQuestions {
public:
    virtual ~ModifyQuestions() = default;
    virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
    virtual void Warn(const std::string& text, const std::string& title) = 0;
};

// The number after t: 1 after 9999 or more.
std::int32_t NextTradeNumber(std::int32_t t);
// The last "-" part of a client order id read leniently.
std::int32_t TradeNumberOf(const std::string& clOrdId);

class BasketModify {
public:
    BasketModify(OrderTracker& tracker, BasketOrders& orders, OrderCancels& cancels, ModifyQuestions& ask)
        : tracker_(tracker), orders_(orders), cancels_(cancels), ask_(ask) {}

    bool BeforeChange = false, BeforeCancel = false;
    std::string todayYmd; // "yyyymmdd"
    const PriceMap* bids = nullptr;
    const PriceMap* asks = nullptr;
    const PriceMap* lasts = nullptr;
    // The ledger whose numbers of today a replacement never reuses; none in tests without one.
    const BasketDb* ledger = nullptr;

    // Replaces every open order of the sent basket of the line (its number text and name).
    void OnModifyBasketSend(SentBaskets& baskets, const std::string& numberText, const std::string& name,
                            double fChangeToMod, const std::string& strChangeToType);
    // Replaces one order of the ledger of today ("yyyy-MM-dd" in db's dates).
    void OnModifyOrderSend(BasketDb& db, double fChangeToMod, const std::string& strChangeToType,
                           std::int32_t nBasketSeq, const std::string& strClOrderId, std::int32_t nRecId);
    void CancelSelected(const std::string& numberText, const std::string& name);
    void CancelAll();

private:
    // The trade numbers the basket already carries today: tracked orders, the ledger and the
    // replacements of this run.
    std::set<std::int32_t> UsedNumbers(std::int32_t seq) const;
    std::int32_t FreeNumber(std::int32_t t, const std::set<std::int32_t>& used) const;
    std::optional<double> PriceFor(const std::string& type, const std::string& sym) const;
    void CancelOrders(const std::vector<OrderUpdate*>& open);

    OrderTracker& tracker_;
    BasketOrders& orders_;
    OrderCancels& cancels_;
    ModifyQuestions& ask_;
    std::set<std::pair<std::int32_t, std::int32_t>> issued_;
};

inline constexpr const char* kTitleNoOpenOrders = "No Open Orders";
inline constexpr const char* kTextNothingToModify = "There are no orders that can be modified in that basket.";
inline constexpr const char* kTextAskModify = "Do you want to modify all orders for basket #";
inline constexpr const char* kTitleAskModify = "Modify Selected Orders";
inline constexpr const char* kTitleSubmitError = "Submit Order Error";
inline constexpr const char* kTextNoOpenInBasket = "That basket does not contain any open orders.";
inline constexpr const char* kTextAskCancel = "Do you want to cancel all orders for basket #";
inline constexpr const char* kTitleAskCancel = "Cancel Selected Orders";
inline constexpr const char* kTextNoOpenBaskets = "There are no baskets with open orders.";
inline constexpr const char* kTextAskCancelAll = "Do you want to cancel all open basket orders?";
inline constexpr const char* kTitleAskCancelAll = "Cancel All Basket Orders";
// Texts of this program (ids 63650 on).
inline constexpr const char* kTextNoPriceHeader = "***** Orders Kept: No Price Received *****";
inline constexpr const char* kTextOrderNotInLedger = "That order is not among today's basket orders; nothing was changed.";
inline constexpr const char* kTextOrderNotOpen = "That order has no open quantity left; nothing was changed.";

} // namespace tvl::bundlex
