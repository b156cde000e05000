// The greeks of the cache's option records: their inputs gathered from the underlying's record,
// the rate table and the dividend slots, the two procedures, and the recalculation of the options.
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/OptionGreeks.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"

namespace {

// Values the cached options. RecalcOptions stamps the current time, walks the option records and
// calls CalcGreeks on those to be valued, which picks a procedure by the GreekModel setting. Both
// procedures share RunProcedure: it gathers the inputs, has ComputeGreeks work on a separate
// result and copies that into the record only on success. The stamp must come before any
// valuation, because day counts and the choice of dividends read it.
int GeneralInt(const tvl::cache::ICacheHost& host, const char* key, const char* def) {
    return tvl::Atoi(host.GetGlobalSetting("General", key, def));
}

double GeneralDouble(const tvl::cache::ICacheHost& host, const char* key, const char* def) {
    return tvl::Atof(host.GetGlobalSetting("General", key, def));
}

// An expiry text the model can use: at least eight characters, month 1-12, day 1-31.
bool ValidExpiry(const std::string& expiry) {
    // The length is tested first because substr throws when it starts past the end of the text.
    if (expiry.size() < 8)
        return false;
    const int month = tvl::Atoi(expiry.substr(4, 2));
    const int day = tvl::Atoi(expiry.substr(6, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The price the implied volatility must match: the ask without a bid, the bid without an ask,
// else the mid.
double OptionPrice(const CQuoteInfo& q) {
    // A bid of 1.20 and an ask of 1.30 give 1.25; with no bid and an ask of 0.05 the result is
    // 0.05, not half of it.
    if (q.BidPrice <= 0)
        return q.AskPrice;
    if (q.AskPrice <= 0)
        return q.BidPrice;
    return (q.BidPrice + q.AskPrice) * 0.5;
}

} // namespace

void CBaseCache::StampRateTime() {
    m_tRateTime = tvl::CurrentClock().WallTime();
    const std::time_t t = static_cast<std::time_t>(m_tRateTime);
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y%m%d", &tm);
    m_strRateDate = text;
}

long long CBaseCache::WholeDaysTo(const std::string& date) const {
    std::tm tm{};
    tm.tm_year = tvl::Atoi(date.substr(0, 4)) - 1900;
    tm.tm_mon = tvl::Atoi(date.substr(4, 2)) - 1;
    tm.tm_mday = tvl::Atoi(date.substr(6, 2));
    // Lets mktime decide whether daylight saving applies on that date; a fixed 0 would shift
    // summer midnights by an hour where it is observed.
    tm.tm_isdst = -1;
    const long long midnight = static_cast<long long>(std::mktime(&tm));
    return (midnight - m_tRateTime) / 86400;  // truncated toward zero
}

double CBaseCache::RateOfMonth(const std::string& date) const {
    // Rates are keyed by year and month, so "20250321" looks up "202503"; a month without an entry
    // counts as a zero rate.
    const double* rate = m_mapIntRates.Find(date.substr(0, 6));
    return rate != nullptr ? *rate : 0.0;
}

CQuoteInfo* CBaseCache::FindUnderlyingRecord(const CQuoteInfo& option) {
    // Find adds nothing to the map, so this can be called while the map is being walked. The cache
    // keeps ownership of the record.
    auto* slot = m_mapQuotes.Find(GetCacheSymbol(option.Underlying(), 'E'));
    return slot != nullptr ? slot->get() : nullptr;
}

double CQuoteInfo::GetVolatility(const CQuoteInfo* underlying, const tvl::cache::ICacheHost& host) const {
    switch (GeneralInt(host, "VolType", "1")) {
    case 0: return underlying != nullptr ? underlying->ServerVolatility() : 0.0;
    case 1: return ImpliedVol;
    default: return GeneralDouble(host, "Volatility", "0");
    }
}

namespace {

// Gathers the inputs of either procedure; false when the option cannot be valued now.
bool GatherInputs(CQuoteInfo& q, CBaseCache& cache, int model, tvl::cache::GreekInputs& in) {
    const tvl::cache::ICacheHost& host = cache.Host();
    CQuoteInfo* underlying = cache.FindUnderlyingRecord(q);
    // Without a record of the underlying, the price stored earlier stays in use.
    if (underlying != nullptr)
        q.UnderlyingPrice = underlying->LastPrice;
    if (q.UnderlyingPrice == 0.0)
        return false;
    const std::string& expiry = q.Maturity;
    q.ExpiryValid = ValidExpiry(expiry);
    if (!q.ExpiryValid)
        return false;
    in.Model = model;
    in.Steps = GeneralInt(host, "BinomSteps", "30");
    in.VolType = GeneralInt(host, "VolType", "1");
    in.FixedVol = GeneralDouble(host, "Volatility", "0");
    in.ServerVol = underlying != nullptr ? underlying->ServerVolatility() : 0.0;
    in.S = q.UnderlyingPrice;
    in.K = q.StrikePrice;
    in.r = cache.RateOfMonth(expiry);
    // From a 15:00 stamp, midnight three days ahead is 2 days 9 hours away, truncated to 2, so T
    // is 3/365. The added day keeps T above zero on the expiry day.
    in.T = static_cast<double>(cache.WholeDaysTo(expiry) + 1) / 365.0;
    in.Call = q.PutCall == 'C';
    in.OptionPrice = OptionPrice(q);
    for (int i = 0; i < CQuoteInfo::kDividendSlots; ++i) {
        const std::string& date = q.DividendDate(i);
        const double amount = q.DividendAmount(i);
        // YYYYMMDD texts sort by date, so plain string comparison selects dividends from the
        // stamped day through expiry, both included.
        if (amount > 0 && date.size() >= 8 && date >= cache.m_strRateDate && date <= expiry)
            in.Dividends.push_back({static_cast<double>(cache.WholeDaysTo(date)) / 365.0, amount,
                                    cache.RateOfMonth(date)});
    }
    return true;
}

bool RunProcedure(CQuoteInfo& q, CBaseCache& cache, int model) {
    tvl::cache::GreekInputs in;
    if (!GatherInputs(q, cache, model, in))
        return true;
    // Seeded with the record's present values in the member order of GreekResults; a new order
    // there must be matched here.
    tvl::cache::GreekResults out{q.ImpliedVol, q.TheoValue, q.Delta, q.Gamma, q.Theta, q.Vega, q.Rho};
    if (!tvl::cache::ComputeGreeks(in, out))
        return true;
    q.ImpliedVol = out.ImpliedVol;
    q.TheoValue = out.TheoValue;
    q.Delta = out.Delta;
    q.Gamma = out.Gamma;
    q.Theta = out.Theta;
    q.Vega = out.Vega;
    q.Rho = out.Rho;
    return false;
}

} // namespace

bool CQuoteInfo::CalcGreeksBlackScholes(CBaseCache& cache) { return RunProcedure(*this, cache, 0); }

bool CQuoteInfo::CalcGreeksBinomial(CBaseCache& cache) { return RunProcedure(*this, cache, 1); }

void CQuoteInfo::CalcGreeks(CBaseCache& cache) {
    const int model = GeneralInt(cache.Host(), "GreekModel", "0");
    if (model == 0)
        CalcGreeksBlackScholes(cache);
    else if (model == 1)
        CalcGreeksBinomial(cache);
    else
        return;
    if (Permitted)
        cache.Host().OnGreeksCalculated(*this);
}

// An empty underlying selects every option.
void CBaseCache::RecalcOptions(const std::string& underlying, bool force) {
    StampRateTime();
    for (auto& [key, q] : m_mapQuotes) {
        if (q->Instrument != 'O' || (!underlying.empty() && q->Underlying() != underlying))
            continue;
        const CQuoteInfo* u = FindUnderlyingRecord(*q);
        // An option whose underlying price has not moved since its last valuation is skipped;
        // force revalues it anyway, as other inputs may have changed. Without an underlying
        // record, it is not skipped.
        if (!force && u != nullptr && std::fabs(q->UnderlyingPrice - u->LastPrice) < 1e-10)
            continue;
        q->CalcGreeks(*this);
    }
    // Sent once per pass, after the last record, not per option.
    host_.BroadcastOptionRatesApplied();
}
