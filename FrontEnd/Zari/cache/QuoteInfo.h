// CQuoteInfo: the cache's record of the latest quote of one instrument, the quote list item plus
// the values the windows show that the wire does not carry (changes, VWAP, mid, description ...).
#pragma once
#include <string>
#include <vector>

#include "msg/marketdata/quote/QuoteItem.h"

class CQuoteMsg;
class CBaseCache;
class CSpreadInfo;

namespace tvl::cache {
class ICacheHost;
}

class CQuoteInfo : public CQuoteItem {
public:
    // The instrument's currency; the quote list item carries none of its own.
    std::string Currency;
    // The quote connection whose reply filled the record (an opaque id), or null.
    const void* SourceConnection = nullptr;
    double NetChange = 0.0, NetChangePct = 0.0;
    double ChgOpen = 0.0, ChgOpenPct = 0.0;
    double ChgHigh = 0.0, ChgHighPct = 0.0;
    double ChgLow = 0.0, ChgLowPct = 0.0;
    double Gap = 0.0, GapPct = 0.0;
    double Vwap = 0.0;
    double Mid = 0.0;
    double Spread = 0.0;
    double MarkOrLast = 0.0;
    double BidCopy = 0.0, AskCopy = 0.0;
    double ContractMultiplier = 0.0;
    std::string LastUpdateTime;
    std::string Description;
    double PrevLastPrice = 0.0;
    int PrevLastSize = 0;
    char PrevLastTick = 0;
    bool Permitted = false, PermittedDisplay = false;
    bool Changed = false;
    bool ExpiryValid = true;
    bool Subscribed = false;
    double Delta = 1.0, Gamma = 0.0, Theta = 0.0, Vega = 0.0, Rho = 0.0;
    double TheoValue = 0.0;
    double ImpliedVol = 0.0;
    double MarkPrice = 0.0;
    // The underlying's last price that the greeks were last computed with.
    double UnderlyingPrice = 0.0;
    // The spreads that use the record as a leg (not owned).
    std::vector<CSpreadInfo*> Spreads;

    // Roles of the carried slots that the option model reads: four dividends (amount and date
    // "YYYYMMDD") and the server's volatility of the instrument.
    static constexpr int kDividendSlots = 4;
    double DividendAmount(int i) const { return const_cast<CQuoteInfo*>(this)->DividendSlot(i); }
    void SetDividend(int i, double amount, std::string date) {
        DividendSlot(i) = amount;
        ExtraDate[static_cast<std::size_t>(i)] = std::move(date);
    }
    const std::string& DividendDate(int i) const { return ExtraDate[static_cast<std::size_t>(i)]; }
    // The listing (IPO) date "YYYYMMDD" travels in the carried text slot AuxText3 of a reply that asked
    // for fundamentals; the option expiry keeps the maturity slot, which orders copy.
    const std::string& IpoDate() const { return AuxText3; }
    double ServerVolatility() const { return AuxDouble8; }
    void SetServerVolatility(double v) { AuxDouble8 = v; }
    // The trading state (above 0 when known): the carried slot AuxInt1 of a reply's item, AuxInt11
    // of a streamed quote (its compact form).
    int TradingState() const { return AuxInt1; }
    void SetTradingState(int state) { AuxInt1 = state; }
    // The state code (13 and 53 a withdrawn quote, 59 a closed one).
    int StateCode() const { return QuoteCondition(); }

    CQuoteInfo() { ClampValues(); }
    CQuoteInfo(const CQuoteInfo&) = default;
    CQuoteInfo& operator=(const CQuoteInfo&) = default;
    ~CQuoteInfo() override = default;

    // Clears the item and every added value.
    void Reset();
    // Absent negative prices become 0, an ask of exactly 99999 means no ask, negative sizes 0.
    void ClampValues();
    // Net change, gap, VWAP, spread, mid, mark-or-last, the bid and ask copies and the changes
    // from open, high and low, from the record's current prices.
    void ComputeDerivedValues();
    // The display description: an option's terms, else the company name (ampersands doubled for
    // display). A future keeps its description.
    void BuildDescription(const tvl::cache::ICacheHost& host);
    // What a streamed quote needs of the settings: [General] UseClosePrice and PrePostTrades, and
    // the shell's time text for a quote that carries none.
    struct UpdateOptions {
        bool UseClosePrice = false;
        bool PrePostTrades = false;
        std::string NowText;
        // Set for a record made from the message itself (an injected quote): the message's
        // identity and presence bits are taken too.
        bool Identity = false;
    };
    // Applies a streamed quote message: ticks, the first trade's open, high and low with the
    // 52-week marks, sizes, volume, and the derived values.
    void UpdateFromQuote(CQuoteMsg& msg, const UpdateOptions& options);
    // Copies every value the item carries into the record; nothing is cleared. The instrument
    // type is the host's class of the item's symbol and type.
    void MergeItem(const CQuoteItem& item, bool prePostTrades, const tvl::cache::ICacheHost& host);
    // Fills the record from a quote reply's item: the item's values, the permission of its
    // entitlement, the underlying, shares per contract and multiplier, the derived values and
    // the description. An option-list reply (SpecialInst 2) leaves the stream unsubscribed.
    void SetFromItem(const CQuoteItem& item, const std::string& replyUnderlying, int replySpecialInst,
                     const void* connection, const tvl::cache::ICacheHost& host, bool prePostTrades);
    // The volatility of the greeks by [General] VolType: 0 the underlying's server volatility (0
    // without an underlying record), 1 this record's implied volatility, else [General] Volatility.
    double GetVolatility(const CQuoteInfo* underlying, const tvl::cache::ICacheHost& host) const;
    // The option's implied volatility, theoretical value and greeks by [General] GreekModel, from
    // the underlying's record in the cache; then the automation clients hear of them.
    void CalcGreeks(CBaseCache& cache);
    // The two procedures; each returns true when it computed nothing.
    bool CalcGreeksBlackScholes(CBaseCache& cache);
    bool CalcGreeksBinomial(CBaseCache& cache);
    // Every spread of the list recomputes (its reference too with the flag) and its windows hear.
    void RecalcSpreads(bool recalcBidAsk, tvl::cache::ICacheHost& host);
    // The record's high, low and 52-week marks before the last update, for the quote alerts.
    double OldHigh = 0.0, OldLow = 0.0, Old52High = 0.0, Old52Low = 0.0;

    // Whether a reply has filled the record since it was created.
    bool HasData() const { return !Sym.empty(); }

private:
    double& DividendSlot(int i) {
        switch (i) {
        case 0: return AuxDouble4;
        case 1: return AuxDouble5;
        case 2: return AuxDouble6;
        default: return AuxDouble7;
        }
    }
    struct Unclamped {};
    explicit CQuoteInfo(Unclamped) {}
};
