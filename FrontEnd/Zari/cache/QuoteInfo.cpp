// Clamping, derived values and the description of the cache's quote records.
#include "FrontEnd/Zari/cache/QuoteInfo.h"

#include "FrontEnd/Zari/cache/CacheHost.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace {
// Presence bits of the first price byte.
constexpr int kLast = 0, kBid = 1, kAsk = 2, kOpen = 3, kHigh = 4, kLow = 5, kClose = 6;

double Pct(double diff, double base) { return base != 0.0 ? diff * 100.0 / base : 0.0; }

// The search resumes after the inserted text; otherwise replacing "&" with "&&" would find its own
// output again and never end.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    std::size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        at += to.size();
    }
}

int MonthResource(int month) {
    static const int ids[12] = {6573, 6574, 6575, 5726, 5727, 5728, 5729, 5730, 5731, 5732, 5733, 5734};
    return month >= 1 && month <= 12 ? ids[month - 1] : 2886;
}
} // namespace

void CQuoteInfo::Reset() {
    // Moved out first because the assignment below overwrites the whole record, the list included.
    std::vector<CSpreadInfo*> spreads = std::move(Spreads);  // the record stays a leg of its spreads
    *this = CQuoteInfo(Unclamped{});
    Spreads = std::move(spreads);
}

void CQuoteInfo::ClampValues() {
    struct P { double* v; int bit; };
    const P prices[] = {{&LastPrice, kLast}, {&BidPrice, kBid},   {&AskPrice, kAsk},    {&HighPrice, kHigh},
                        {&LowPrice, kLow},   {&OpenPrice, kOpen}, {&ClosePrice, kClose}};
    // A negative price is kept when its presence bit is set: -1.5 marked present stays, unmarked
    // it becomes 0.
    for (const auto& p : prices)
        if (!HasPriceFlag(p.bit) && *p.v < 0)
            *p.v = 0.0;
    if (HasPriceFlag(kAsk) && AskPrice == 99999.0)
        AskPrice = 0.0;
    for (int* s : {&LastSize, &BidSize, &AskSize, &CumVolume})
        if (*s < 0)
            *s = 0;
}

// Reads the prices as they stand, so it must run after they are filled and clamped. With an open,
// high or low of 0, the matching change keeps its earlier value.
void CQuoteInfo::ComputeDerivedValues() {
    NetChange = LastPrice - ClosePrice;
    NetChangePct = Pct(NetChange, ClosePrice);
    Gap = OpenPrice - ClosePrice;
    GapPct = Pct(Gap, ClosePrice);
    // A traded value of 5025 over 100 shares gives 50.25; a volume below 1 gives 0 instead of a
    // division by zero.
    Vwap = CumVolume >= 1 ? TradedValue / CumVolume : 0.0;
    Spread = AskPrice - BidPrice;
    Mid = (BidPrice + AskPrice) * 0.5;
    LastUpdateTime = UpdateTime;
    MarkOrLast = MarkPrice > 0 ? MarkPrice : LastPrice;
    BidCopy = BidPrice;
    AskCopy = AskPrice;
    if (OpenPrice != 0.0) {
        ChgOpen = LastPrice - OpenPrice;
        ChgOpenPct = Pct(ChgOpen, OpenPrice);
    }
    if (HighPrice != 0.0) {
        ChgHigh = LastPrice - HighPrice;
        ChgHighPct = Pct(ChgHigh, HighPrice);
    }
    if (LowPrice != 0.0) {
        ChgLow = LastPrice - LowPrice;
        ChgLowPct = Pct(ChgLow, LowPrice);
    }
}

void CQuoteInfo::BuildDescription(const tvl::cache::ICacheHost& host) {
    std::string company = CompanyName;
    // "A&AMP;B" becomes "A&B" here and "A&&B" in the next step.
    ReplaceAll(company, "&AMP;", "&");
    ReplaceAll(company, "&", "&&");
    if (Instrument == 'O') {
        const std::string& expiry = Maturity;
        // The length checks keep substr from throwing on a short expiry. "20250321" gives month 3
        // and year "25"; a missing month stays 0, which MonthResource maps to its fallback text.
        const int month = expiry.size() >= 6 ? tvl::Atoi(expiry.substr(4, 2)) : 0;
        const std::string year = expiry.size() >= 4 ? expiry.substr(2, 2) : std::string();
        Description = Format("%s %s-%s %s %s", Underlying().c_str(), host.LoadResString(MonthResource(month)).c_str(),
                             year.c_str(), tvl::DoubleToG(StrikePrice, 10).c_str(),
                             host.LoadResString(PutCall == 'C' ? 2940 : 2941).c_str());
    } else if (Instrument != 'F') {
        Description = company;
    }
}
