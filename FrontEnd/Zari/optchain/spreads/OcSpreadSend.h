// Sending one spread: its legs against its type, its order fields, the trader's entitlements and
// each leg; every unlocked leg passes the order gate check-only, then one order carries them all.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadPricing.h"

#include <cstdint>
#include <string>

class COrderMsg;

namespace tvl::optchain::spreads {

// The price-warning settings of option orders ([OES-Misc]).
struct PriceWarning {
    bool On = false;          // PriceWarnConfirmOpt and PriceWarnSpread both on
    double AboveAsk = 0.0;    // AboveAskOpt
    bool AbovePercent = false; // AskUnitOpt 1
    double BelowBid = 0.0;    // BelowBidOpt
    bool BelowPercent = false; // BidUnitOpt 1
};

// What a send needs of the program.
class ISpreadSendHost {
public:
    virtual ~ISpreadSendHost() = default;
    virtual std::string Text(int id, const char* english) const = 0;
    virtual void Warn(const std::string& text) = 0;
    // A Yes/No question; true for Yes. `priceCheck` questions default to No.
    virtual bool Ask(const std::string& text, bool priceCheck) = 0;
    virtual bool AccountKnown(const std::string& acct) const = 0;
    virtual int AccountFlags2(const std::string& acct) const = 0;
    virtual std::uint32_t Entitlement1() const = 0;
    // The order gate with sending off: the check order's TempId, empty when a check refused it
    // (the gate has said why).
    virtual std::string CheckOrder(COrderMsg& check) = 0;
    // Takes a check order of an abandoned send out of the cache again.
    virtual void DropCheckOrder(const std::string& tempId) = 0;
    // The order confirmation when the setting asks for it; true when confirmed or not asked.
    virtual bool Confirm(COrderMsg& order, double approxTotal) { (void)order, (void)approxTotal; return true; }
    virtual PriceWarning PriceWarnings() const { return {}; }
    virtual bool CoveredSetting() const { return false; }
    virtual std::string Currency(const std::string& underlying, const std::string& dest) const
    {
        (void)underlying, (void)dest;
        return {};
    }
    // Stamps the source and origin fields and sends; false when nothing went out.
    virtual bool SendToServer(COrderMsg& order) = 0;
};

enum class SendResult { Sent, NotSent };

// `bid` and `ask` are the spread's current prices (the bid/ask column's numbers).
SendResult SendSpread(COcSpreadModel& model, int spread, ISpreadSendHost& host);

// The order fields without the legs and prices (exposed for the wire checks of the tests).
void FillSpreadOrder(const COcSpread& s, COrderMsg& order, const ISpreadSendHost& host);
// The order's price type and prices from the spread's price, qualifier and stop columns: a market
// keyword sends no price, a stop triggers at the price, a stop limit takes its limit from the stop
// column; false when a needed price is missing.
bool ApplySpreadPrice(const COcSpread& s, const SpreadMarket& m, COrderMsg& order, const ISpreadSendHost& host);
// A relative price ("Ask-0.05", "Bid +0.10") against the spread's bid and ask; false when the text
// names neither, and `price` then keeps the text's own number when it has one.
bool ResolvePrice(const std::string& text, double bid, double ask, const std::string& bidWord,
                  const std::string& askWord, double& price, bool& numeric);

} // namespace tvl::optchain::spreads
