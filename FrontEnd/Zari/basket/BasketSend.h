// What sending a basket puts on the wire, decided before anything goes: the basket message and one
// order per line that passes the checks, and the report of the lines that fail.
#pragma once
#include "FrontEnd/Zari/basket/Template.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/orders/OrderMsg.h"

#include <memory>
#include <string>
#include <vector>

class CQuoteInfo;

namespace tvl::basket {

// The order-default strip of the window when the send starts.
struct BasketWindowValues {
    std::string side, account, destination, tif, price;
    std::string orderType;    // the none text while its box is off
    std::string secondPrice;  // the none text while its box is off
    std::string multiplier, percent;
};

// What the plan needs of the program: texts, quotes, symbols, prices, accounts and positions.
class IBasketSendHost {
public:
    virtual ~IBasketSendHost() = default;
    virtual std::string Text(int id) const = 0;
    virtual const CQuoteInfo* FindQuote(const std::string& symbol) const = 0;
    // The symbol's root without a one-character class suffix ("ABC.B" gives "ABC").
    virtual std::string RootOf(const std::string& symbol) const = 0;
    virtual std::string NewClOrdId() = 0;
    virtual int BasketPriceType(const std::string& priceText) const = 0;
    // Price type, limit and stop of the order from its price text, order-type text and second price.
    virtual void ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& typeText,
                                double secondPrice, const CQuoteInfo* quote) const = 0;
    virtual double PriceFromText(const std::string& text, const CQuoteInfo* quote) const = 0;
    virtual bool IsKnownAccount(const std::string& account) const = 0;
    // The account asks for the line's own open/close marker on option orders.
    virtual bool AccountTakesOpenClose(const std::string& account) const = 0;
    virtual int PositionQty(const std::string& symbol, const std::string& account, char instrument) const = 0;
    virtual bool CoverOptions() const = 0;
    // The automatic trailing stop of the order settings, when on and the trader may use it.
    virtual bool AutoTrailing(double& amount, double& increment) const = 0;
};

struct BasketSendPlan {
    CBasketOrderMsg basket;          // not stamped yet: the sender adds source and origin
    std::vector<std::unique_ptr<COrderMsg>> orders;  // the lines that passed, in line order
    int failures = 0;
    std::string report;              // "symbol\tshares\tdestination\t\n" per failed line
};

// Builds the plan. The basket message counts only the lines that will be sent (Issues and Qty),
// so the server's totals match its orders. The basket's lines are not changed.
BasketSendPlan PlanBasketSend(const CTemplate& basket, const BasketWindowValues& window, IBasketSendHost& host);

// The checks a built order must pass: quantity, price text (not for "SWIPE"), symbol, known
// account, destination, time in force, a stop limit's limit. Trims symbol, account and destination.
bool IsBasketOrderValid(COrderMsg& order, const std::string& priceText, const IBasketSendHost& host);

} // namespace tvl::basket
