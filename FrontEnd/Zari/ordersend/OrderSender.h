// COrderSender: the one way out of the front end for orders, cancels and replaces. It completes the
// order, runs the permission, price and account checks in a fixed order, and writes what survives.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "FrontEnd/Zari/ordersend/GateHost.h"

class COrderMsg;
class CAcctItem;
class CQuoteInfo;

namespace tvl::ordersend {
// The order line every popup about an order shows: side, quantity, symbol, price, destination and
// account, as the host words them.
std::string OrderLineText(const IGateHost& host, const COrderMsg& order);
} // namespace tvl::ordersend

class COrderSender {
public:
    // What a window or the status line says of an order whose frame could not be written.
    static constexpr const char* kNotWritten = "The order could not be written to the order server.";
    explicit COrderSender(tvl::ordersend::IGateHost& host) : host_(host) {}
    COrderSender(const COrderSender&) = delete;
    COrderSender& operator=(const COrderSender&) = delete;

    // The gate: the TempId when sent, "OK" for a replace flagged so, empty when refused or declined.
    // A popup context without a window marks an order that a client connection (satellite) sent.
    std::string SubmitOrder(COrderMsg& order, const void* context, const void* window, bool transmit,
                            const CQuoteInfo* quote);
    std::string SendChecked(COrderMsg& order, const void* context, const void* window, bool transmit);
    std::string SendOrder(COrderMsg& order, const void* context, const void* window, bool transmit);

    bool CheckChangeRate(int recordId, const std::string& key);
    bool IsFirstSendThisSecond(const std::string& key);
    std::string NewTempId();
    std::string FormatOrderLine(const COrderMsg& order) const;
    static bool IsRestrictedStatus(int status) { return status == 2 || status == 3 || status == 5; }
    void StampMarketPrices(COrderMsg& order);

    // ---- defaults of a new order ----
    void ApplyEntryDefaults(COrderMsg& order);
    void ApplyMinQtyDefault(COrderMsg& order, int destMinQty);
    void ApplyDisplayDefault(COrderMsg& order, int destDisplay);
    bool ApplyDiscretionDefault(COrderMsg& order, double destDiscretion, bool on);
    void ApplyPegDefaults(COrderMsg& order, char pegLetter, double pegDiff, double pegLimit);
    static void AddWorkInst(COrderMsg& order, bool on);
    static void AddParticipateInst(COrderMsg& order, bool on);

    // Filled by an entry window for its next send and reset by it afterwards.
    tvl::ordersend::EntryExtras m_EntryExtras;
    bool m_bSuppressDestDefaults = false;
    bool m_bDestMinPending = true;

    // ---- price checks ----
    bool CheckPriceReasonable(COrderMsg& order, const CQuoteInfo* quote, const void* window);
    // A stop whose stop price is at or through the inside market (a buy stop at or under the ask, a
    // sale's stop at or over the bid) triggers the moment it arrives: asked with Yes/No when there is
    // a window; true when the order may go on.
    bool ConfirmStopSide(const COrderMsg& order, const CQuoteInfo* quote, const void* window);
    int CheckPriceTicks(COrderMsg& order, const CQuoteInfo* quote, const void* window);
    int CheckPriceTick(double price, double tick, const COrderMsg& order, const CQuoteInfo* quote,
                       const void* window);
    static bool IsMultipleOfTick(double price, double tick);
    static void RoundSubPennyPrices(double& lmtPrice, double& stpPrice);
    static double RoundSubPenny(double price);

    // ---- limits ----
    // True when the whole order only reduces the position; else openQty gets the opening part when the
    // order faces the position. Marks CoverPos on an order against the position.
    static bool IsClosingOrder(COrderMsg& order, int& openQty, int position, int positionWithOpen);
    // Equity and futures limits of the account's risk items: true lets the order go on.
    bool CheckEquityLimits(COrderMsg& order, const CAcctItem& account, const void* context, const void* window,
                           int position);
    bool CheckFuturesLimits(COrderMsg& order, const CAcctItem& account, const void* context, const void* window,
                            bool closing, int rootPositionWithOpen);
    bool CheckChildQty(const COrderMsg& order);
    bool CheckChildPrice(const COrderMsg& order);
    bool CheckSymbolPriceRange(COrderMsg& order, const CAcctItem& account, const void* context, const void* window);
    bool CheckMinAvgDailyVolume(COrderMsg& order, const CAcctItem& account, const void* context, const void* window);
    // The money value of qty of the order (below 1: the order's own quantity) into ApproxPrice, in the
    // account's currency; false (ApproxPrice untouched) when no price was found.
    bool ComputeApproxValue(COrderMsg& order, int qty = 0);
    // Whether the gate found a price for the order it is checking; the value limits read it.
    bool m_bOrderValued = false;

    // ---- long and short sales: 0 go on, -1 handled by the rule, -12 / -13 refused ----
    int EnforceLongSale(COrderMsg& order, const CAcctItem& account, const void* context, const void* window,
                        int position, bool transmit);
    int EnforceShortSale(COrderMsg& order, const CAcctItem& account, const void* context, const void* window,
                         int position, bool transmit);
    int EnforceLongSaleByGroup(COrderMsg& order, const CAcctItem& account, const void* context, const void* window,
                               bool transmit);
    int EnforceShortSaleByGroup(COrderMsg& order, const CAcctItem& account, const void* context, const void* window,
                                bool transmit);
    bool ConfirmOpenSell(COrderMsg& order, const void* context, const void* window);
    bool NoHigherPricedSell(const COrderMsg& order, int position);
    int ShowPositionRule(COrderMsg& order, const void* context, const std::string& ruleText, bool strict,
                         const void* window);

    // ---- options: 0 go on, -1 handled, -53 refused ----
    int EnforceOptionClose(COrderMsg& order, const CAcctItem& account, const void* context, const void* window,
                           int position, bool transmit, bool buy);
    int EnforceOptionOpen(COrderMsg& order, const CAcctItem& account, const void* context, const void* window,
                          int position, bool transmit, bool buy);
    bool CheckOptionRisk(COrderMsg& order, const void* context, const void* window, bool closing, int openQty,
                         int position, bool buy);
    void CheckOpenCloseRules(COrderMsg& order, const void* context, const void* window);

    // Called by the host's timer: writes the orders that waited for the send rate, in order.
    void OnSendTimer();
    std::size_t QueuedCount() const { return queue_.size(); }

    // Shared with the automation server, which counts its own orders here too.
    int m_nRateCount = 0;
    std::int64_t m_nRateSecond = 0;
    bool m_bOpenCloseCorrected = false;

    static constexpr int kMaxOrdersPerSecond = 25;

    // Whether the latest refusal's text or caption was the resource id: callers without a window
    // (the automation orders) tell one refusal from another by it.
    bool LastRefusalWas(int resId) const { return lastRes_[0] == resId || lastRes_[1] == resId; }
    // Before a check whose refusal is read back: a refusal of an earlier order says nothing of it.
    void ForgetRefusals() { lastRes_[0] = lastRes_[1] = 0; }
    // Whether the latest send handed this very order on (written, or waiting for the send rate). A
    // cancel or a replace gives back no client order id, so its sender asks here whether it went.
    bool Took(const COrderMsg& order) const { return taken_ == &order; }

private:
    std::string Refuse(const void* context, const void* window, const COrderMsg& order, const std::string& text,
                       const std::string& caption = {});
    std::string Res(int id) const;
    bool Setting(const char* section, const char* key, bool def) const;
    // True when the order may be written now; counts it in the current second.
    bool TakeSendSlot();
    // False when the frame did not leave.
    bool Write(COrderMsg& order);
    bool IsClosingForGate(COrderMsg& order, const CAcctItem& account, int& position, int& withOpen, int& openQty);
    // The quantity a sale or option rule looks at; 0 when the rule does not apply.
    static int RuleQty(const COrderMsg& order, bool optionRule);
    // Sends the order as two parts: the first of firstQty with firstSide/firstOpenClose, the second the
    // rest as a new order; the parts' own check runs before each send. Returns the first failing check.
    // A side or mark of 0 is kept. checkPart (may be empty) tests each part before it is sent.
    bool SendSplit(COrderMsg& order, int firstQty, int secondQty, char firstSide, char secondSide, char firstOc,
                   char secondOc, const void* context, const void* window, bool transmit,
                   const std::function<bool(COrderMsg&, bool second)>& checkPart);
    // The time-in-force step: false when refused (the popup is shown).
    bool GateTif(COrderMsg& order, const void* context, const void* window);

    tvl::ordersend::IGateHost& host_;
    mutable int lastRes_[2] = {0, 0};
    std::deque<std::unique_ptr<COrderMsg>> queue_;
    const COrderMsg* taken_ = nullptr;
};
