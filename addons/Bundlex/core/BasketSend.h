// A click on one of the 21 send buttons: every checked line becomes one order with the basket's
// batch id and a client order id, and the lines not sent or refused are told in one report.
#pragma once
#include "addons/Bundlex/core/StockRows.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tvl::bundlex {

// One order object of the workstation, as the send fills it.
class BasketOrder {
public:
    virtual ~BasketOrder() = default;
    virtual void put_BatchId(const std::string& v) = 0;
    virtual void put_Acct(const std::string& v) = 0;
    virtual void put_Sym(const std::string& v) = 0;
    virtual void put_Qty(std::int32_t v) = 0;
    virtual void put_Dest(const std::string& v) = 0;
    virtual std::string get_Dest() = 0;
    virtual std::int32_t get_Qty() = 0;
    virtual void put_Display(std::int32_t v) = 0;
    virtual void put_Tif(const std::string& v) = 0;
    virtual void put_PriceType(int v) = 0;
    virtual void put_Side(const std::string& v) = 0;
    virtual void put_LmtPrice(double v) = 0;
    virtual std::string get_Acct() = 0;
    virtual void put_ClOrdId(const std::string& v) = 0;
    // The first property the workstation did not take, with its reason; empty when all were taken.
    virtual std::string FailedPut() const = 0;
    // The result code: 0 sent, negative when refused, kNoReply when the call went unanswered.
    virtual int SubmitOrder() = 0;
    static constexpr int kNoReply = -1000000;
};

class BasketOrders {
public:
    virtual ~BasketOrders() = default;
    // A fresh order object; null when the workstation could not make one.
    virtual std::unique_ptr<BasketOrder> NewOrder() = 0;
};

struct SendButton {
    const char* caption;
    const char* side;
    int priceType;   // 1 market, 2 market on close, 5 limit
    const char* tif; // null: the line's TIF
    int priceCol;    // -1: no limit price
};
// The 21 buttons by index.
const SendButton& SendButtonAt(int index);
inline constexpr int kSendButtonCount = 21;
// Buttons sent without the quote and TIF test.
bool IsMarketButton(int index);

// The short text of a SubmitOrder result code: the workstation's own text of the code, so the add-on
// names every refusal as the automation service does.
std::string GetSubmitErrorStr(int code);

struct SendInput {
    std::string account;    // the account box's text
    std::string multiplier; // "Multiplier:"
    std::string basketName;
    std::string todayYmd;
    bool reserveEnabled = false;
    std::int32_t reserveQuantity = 100;
    bool beforeSending = false;
};

// An order the workstation accepted, as the ledger of basket orders records it.
struct SentOrder {
    std::string clOrdId, acct, sym, side, dest, tif;
    double price = 0;
    std::int32_t qty = 0;
};

struct SendOutcome {
    enum class Stop { None, EmptyList, NoAccount, BadMultiplier, Declined };
    Stop stop = Stop::None;
    std::string report; // empty when every checked line was sent
    std::vector<SentOrder> sent;
};

// Runs the send of button `index` over the rows. basketSeq and tradeSeq are the run's numbers; the
// caller writes basketSeq after a send that did not stop (stop None). confirm asks the trader when
// beforeSending is on.
SendOutcome SendBasket(int index, const StockRows& rows, const SendInput& in, std::int32_t& basketSeq,
                       std::int16_t& tradeSeq, BasketOrders& orders, const std::function<bool()>& confirm);

inline constexpr const char* kTextMissingAccount = "Please choose an account to use.";
// The account box's text before an account is chosen; it is never stored nor sent as an account.
inline constexpr const char* kAccountPrompt = "Please Select Account";
bool IsAccountPrompt(const std::string& text);
inline constexpr const char* kTitleMissingAccount = "Missing Account";
inline constexpr const char* kTextBadMultiplier = "Basket multiple must be greater than 0";
inline constexpr const char* kTextConfirmSend = "Do you want to send this basket order?";
inline constexpr const char* kTitleConfirmSend = "Basket Confirmation";
inline constexpr const char* kTitleNotSent = "Some Orders Were Not Sent";
// An order call the workstation did not answer in time.
inline constexpr const char* kTextNoAnswer = "No answer from the workstation in time; the order may have been sent";

} // namespace tvl::bundlex
