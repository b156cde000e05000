// The quote records' main road: a quote reply creates or refreshes them item by item, and every
// streamed quote of a symbol updates its record in place, so positions are valued at live prices.
#include <cstdlib>
#include <set>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/CacheHost.h"
#include "FrontEnd/Zari/cache/FuturesQuoteTerms.h"
#include "FrontEnd/Zari/cache/QuoteBatch.h"
#include "FrontEnd/Zari/cache/StationCfg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace {

// Presence bits of the first price byte and the ones of the second this merge reads.
constexpr int kLast = 0, kBid = 1, kAsk = 2, kOpen = 3, kHigh = 4, kLow = 5, kClose = 6;
// kFurther1 is the first of three neighbouring bits: 11, 12 and 13 announce AuxDouble1, AuxDouble2
// and AuxDouble3, so these numbers must stay consecutive.
constexpr int kExtTrade = 15, kWeek1 = 8, kWeek2 = 9, kTradedValue = 10, kFurther1 = 11, kMark = 16;
// Tested as a mask on SpecialInst, so 2 and 3 both count as an option list while 0 and 1 do not.
constexpr int kOptionListReply = 2;

// A negative number means "not sent", while zero is a real value: a size of 0 replaces 300, a size
// of -1 leaves the 300.
template <class T>
void IfAtLeastZero(T& to, T from) {
    if (from >= 0)
        to = from;
}
void IfSet(char& to, char from) {
    if (from != 0)
        to = from;
}
void IfText(std::string& to, const std::string& from) {
    if (!from.empty())
        to = from;
}

// The text goes through atoi, so only a non-zero number counts as on; a word such as "true" reads
// as 0, and so does a key that falls back to the default.
bool GeneralOn(const tvl::cache::ICacheHost& host, const char* key) {
    return std::atoi(host.GetGlobalSetting("General", key, "0").c_str()) != 0;
}

} // namespace

// Folds one reply item into the record without losing what earlier items brought. Prices go by
// their presence bits, numbers by their sign or by being non-zero, characters and texts by not
// being empty. Instrument is settled first because the maturity default further down depends on
// it.
void CQuoteInfo::MergeItem(const CQuoteItem& item, bool prePostTrades, const tvl::cache::ICacheHost& host) {
    Instrument = host.GetInstrumentType(item.Sym, item.Instrument);
    // With extended trades wanted and announced, the alternative last price wins even if the item
    // also carries a regular one; LastTick keeps its earlier value on this path.
    if (item.HasPriceFlag(kExtTrade) && prePostTrades) {
        LastPrice = item.AltLastPrice;
        IfAtLeastZero(LastSize, item.LastSize);
        IfSet(LastExch, item.LastExch);
    } else {
        // The close stands in for the last price only when the item announces no last trade, and
        // it brings no tick.
        if (item.HasPriceFlag(kLast)) {
            LastPrice = item.LastPrice;
            LastTick = item.LastTick;
        } else if (item.HasPriceFlag(kClose)) {
            LastPrice = item.ClosePrice;
        }
        IfAtLeastZero(LastSize, item.LastSize);
        IfSet(LastExch, item.LastExch);
    }
    if (item.HasPriceFlag(kBid)) {
        BidPrice = item.BidPrice;
        BidTick = item.BidTick;
    }
    if (item.HasPriceFlag(kAsk)) {
        AskPrice = item.AskPrice;
        AskTick = item.AskTick;
    }
    // Prices that need nothing but their bit tested are driven by this table, so another one takes
    // a row rather than another if. The member pointers are of CQuoteItem and serve both sides, as
    // the record is itself a CQuoteItem.
    struct Price { double CQuoteItem::*field; int bit; };
    static constexpr Price kPrices[] = {{&CQuoteItem::HighPrice, kHigh},
                                        {&CQuoteItem::LowPrice, kLow},
                                        {&CQuoteItem::OpenPrice, kOpen},
                                        {&CQuoteItem::ClosePrice, kClose},
                                        {&CQuoteItem::TradedValue, kTradedValue}};
    for (const Price& p : kPrices)
        if (item.HasPriceFlag(p.bit))
            this->*p.field = item.*p.field;
    // Either bit copies both ends of the range, so the high and the low come from the same item.
    if (item.HasPriceFlag(kWeek1) || item.HasPriceFlag(kWeek2)) {
        _52WeekHigh = item._52WeekHigh;
        _52WeekLow = item._52WeekLow;
    }
    if (item.HasPriceFlag(kFurther1))
        AuxDouble1 = item.AuxDouble1;
    if (item.HasPriceFlag(kFurther1 + 1))
        AuxDouble2 = item.AuxDouble2;
    if (item.HasPriceFlag(kFurther1 + 2))
        AuxDouble3 = item.AuxDouble3;
    if (item.HasPriceFlag(kMark))
        AuxPrice1 = item.AuxPrice1;
    if (item.StrikePrice > 0)
        StrikePrice = item.StrikePrice;
    if (item.AuxDouble8 > 0)
        SetServerVolatility(item.AuxDouble8);
    if (item.AuxInt1 > 0)
        SetTradingState(item.AuxInt1);
    // Zero is a valid condition here, unlike the strike and the volatility above, where only a
    // positive value counts.
    if (item.QuoteCondition() >= 0)
        SetQuoteCondition(item.QuoteCondition());
    IfAtLeastZero(BidSize, item.BidSize);
    IfAtLeastZero(AskSize, item.AskSize);
    IfAtLeastZero(CumVolume, item.CumVolume);
    IfAtLeastZero(QuoteEntitlement0, item.QuoteEntitlement0);
    IfAtLeastZero(PriceDisplay, item.PriceDisplay);
    IfAtLeastZero(AuxShort1, item.AuxShort1);
    if (item.AvgVolume > 0)
        AvgVolume = item.AvgVolume;
    if (item.SharesPerContract() > 0)
        SetSharesPerContract(item.SharesPerContract());
    // The multiplier is held twice, as sent and as a double; both are set together so that they
    // cannot drift apart.
    if (item.Multiplier() > 0) {
        SetMultiplier(item.Multiplier());
        ContractMultiplier = static_cast<double>(item.Multiplier());
    }
    if (item.BoardLot() > 0)
        SetBoardLot(item.BoardLot());
    IfSet(BidExch, item.BidExch);
    IfSet(AskExch, item.AskExch);
    IfSet(Market, item.Market);
    IfSet(PutCall, item.PutCall);
    IfSet(StateDigit, item.StateDigit);
    IfText(Sym, item.Sym);
    IfText(UpdateTime, item.UpdateTime);
    IfText(BidTime, item.BidTime);
    IfText(AskTime, item.AskTime);
    IfText(AuxText2, item.AuxText2);
    IfText(CompanyName, item.CompanyName);
    IfText(ListingExch, item.ListingExch);
    IfText(Maturity, item.Maturity);
    IfText(AuxText3, item.AuxText3);  // the IPO date
    // Eight nines compare as text after any real eight-digit date, so an option of unknown
    // maturity sorts last instead of first.
    if (Instrument == 'O' && Maturity.empty())
        Maturity = "99999999";
    // Assigned without a test: an item with no dividend clears the amount and date the record had.
    DivAmt = item.DivAmt;
    ExDivDate = item.ExDivDate;
    // The other fundamentals of a reply that asked for them (a reply without them leaves them).
    if (item.Beta != 0) {
        Beta = item.Beta;
        BetaPriceDisplay = item.BetaPriceDisplay;
    }
    // The CUSIP comes with the replies that carry it; one without it keeps the known one.
    if (!item.Cusip.empty())
        Cusip = item.Cusip;
    if (item.DivFreq != 0)
        DivFreq = item.DivFreq;
    // Compared with zero rather than tested for a positive value, so that negative earnings are
    // taken too.
    if (item.Eps != 0)
        Eps = item.Eps;
    if (item.SharesOutstanding != 0)
        SharesOutstanding = item.SharesOutstanding;
    AuxDouble4 = item.AuxDouble4;
    AuxDouble5 = item.AuxDouble5;
    AuxDouble6 = item.AuxDouble6;
    AuxDouble7 = item.AuxDouble7;
    ExtraDate = item.ExtraDate;
    // Bits are only added: 0x03 merged with 0x04 gives 0x07. The record's flags therefore tell
    // what it has ever received, not what the last item held.
    for (std::size_t i = 0; i < PriceFlags.size(); ++i)
        PriceFlags[i] = static_cast<std::uint8_t>(PriceFlags[i] | item.PriceFlags[i]);
}

// Turns a reply item into a complete record. The order matters: merge, clamp, look up the
// permission, fill the defaults, and only then derive values and build the description from the
// finished fields.
void CQuoteInfo::SetFromItem(const CQuoteItem& item, const std::string& replyUnderlying, int replySpecialInst,
                             const void* connection, const tvl::cache::ICacheHost& host, bool prePostTrades) {
    SourceConnection = connection;
    Changed = true;
    // AddQuoteSymbol trusts this mark to skip a new request, so a record that came only from an
    // option list must not carry it.
    Subscribed = (replySpecialInst & kOptionListReply) == 0;
    MergeItem(item, prePostTrades, host);
    ClampValues();
    // Without a station configuration both stay true. Otherwise the entitlement judged is the
    // merged one, so an item that sends a negative code is judged by the code already known.
    bool permitted = true, display = true;
    if (const CStationCfg* cfg = host.StationConfig())
        cfg->IsPermitted(QuoteEntitlement0, permitted, display);
    Permitted = permitted;
    PermittedDisplay = display;
    // Filled once and then kept: the reply's underlying if it names one, else the item's own
    // symbol.
    if (Underlying().empty())
        SetUnderlying(!replyUnderlying.empty() ? replyUnderlying : item.Sym);
    if (SharesPerContract() < 1)
        SetSharesPerContract(Instrument == 'O' ? 100 : 1);
    // Must follow the shares default above, which guarantees at least 1: an option with neither
    // value sent ends up with 100 shares and a multiplier of 100.
    if (ContractMultiplier <= 0)
        ContractMultiplier = SharesPerContract();
    // Asks the record's accumulated flags, so a mark received earlier survives a reply that brings
    // none.
    MarkPrice = HasPriceFlag(kMark) ? AuxPrice1 : 0.0;
    ComputeDerivedValues();
    BuildDescription(host);
}

// Returns true if at least one item created a record; a reply that only refreshes known symbols
// returns false.
bool CBaseCache::ApplyQuoteReply(const CQuoteRplyMsg& reply, const void* connection) {
    const bool prePost = GeneralOn(host_, "PrePostTrades");
    StampRateTime();
    bool created = false;
    std::set<std::string> underlyings;
    for (int i = 0; i < reply.GetQuoteItemCount(); ++i) {
        const CQuoteItem* item = reply.QuoteItemList.At(static_cast<std::size_t>(i));
        if (item == nullptr || item->Sym.empty())
            continue;
        if (item->Instrument == 'O' && !item->Underlying().empty())
            underlyings.insert(item->Underlying());
        const std::string key = GetCacheSymbol(item->Sym, item->Instrument);
        auto* slot = m_mapQuotes.Find(key);
        // The table owns its records through unique_ptr. The reference taken below is to the
        // record itself, not to the slot.
        if (slot == nullptr) {
            slot = &m_mapQuotes.Set(key, std::make_unique<CQuoteInfo>());
            created = true;
        }
        if ((reply.SpecialInst & kOptionListReply) == 0)
            m_mapQuoteRqsts.Set(item->Sym, std::string());
        CQuoteInfo& record = **slot;
        record.SetFromItem(*item, reply.Underlying, reply.SpecialInst, connection, host_, prePost);
        // A known trading state is the status of the symbol's market alert record too.
        UpdateMdxFromQuote(record, item->AuxInt1);
        // Placed after the merge and ahead of the spreads and greeks, so these work on a record
        // whose futures terms are already applied.
        tvl::cache::ApplyFuturesTerms(record, *this, host_);
        // What depends on the record follows it: its spreads, an equity's options, an option's greeks.
        record.RecalcSpreads(true, host_);
        if (record.Instrument == 'E')
            RecalcOptions(record.Sym, false);
        else if (record.Instrument == 'O')
            record.CalcGreeks(*this);
        // Written for each item, even with an empty alias, so an alias from an earlier reply does
        // not linger.
        m_mapQuoteSymAliases.Set(item->Sym, item->AuxChar1 != 0 ? std::string(1, item->AuxChar1) : std::string());
    }
    // The options' underlyings are quoted too (each once); a subscribed one only registers.
    QuoteBatch batch;
    // Done after the loop so that an underlying delivered in this same reply already has its
    // record and can take the shortcut in AddQuoteSymbol instead of being requested again.
    for (const std::string& u : underlyings)
        AddQuoteSymbol(batch, GetCacheSymbol(u, 'E'), "", true);
    SendQuoteBatch(batch, false);
    return created;
}

// Moves positions that were waiting for a quote into their underlying's group. One without a
// record, or one that AddToUnderlyingGroup turns down, stays in its list for the next call.
void CBaseCache::ApplyQuoteToWaitingPositions() {
    std::vector<std::string> emptied;
    for (auto& [key, list] : m_mapPositionLists) {
        // The iterator advances only when nothing is erased, because erase already returns the
        // following element.
        for (auto it = list.begin(); it != list.end();) {
            auto* slot = m_mapQuotes.Find(GetCacheSymbol((*it)->Sym, (*it)->Instrument));
            if (slot != nullptr && AddToUnderlyingGroup(*it, **slot))
                it = list.erase(it);
            else
                ++it;
        }
        if (list.empty())
            emptied.push_back(key);
    }
    // Removed in a second pass, since taking entries out of the map while the loop above walks it
    // could invalidate that walk.
    for (const std::string& key : emptied)
        m_mapPositionLists.Remove(key);
}

// Any source other than 'O' is looked up as an equity. The table keeps ownership of the record
// returned; null means the symbol has none.
CQuoteInfo* CBaseCache::FindStreamedQuote(const std::string& sym, char source) {
    auto* slot = m_mapQuotes.Find(GetCacheSymbol(sym, source == 'O' ? 'O' : 'E'));
    return slot == nullptr ? nullptr : slot->get();
}

// Returns the updated record, or null when the quote is passed over or its symbol has no record.
// Streamed quotes never create records; ApplyQuoteReply does.
CQuoteInfo* CBaseCache::ApplyQuoteMsg(CQuoteMsg& quote, const std::string& nowText, bool entitled) {
    const std::string& object = quote.Object;
    const char source = object.empty() ? 0 : object.back();
    if (source == 't' || source == '&' || quote.Level == 2)
        return nullptr;
    // The quote's own instrument outranks the last character of its key when it says option.
    CQuoteInfo* record = FindStreamedQuote(quote.Sym, quote.Instrument == 'O' ? 'O' : source);
    if (record == nullptr)
        return nullptr;
    return UpdateStreamedRecord(record, quote, nowText, entitled);
}

// For a caller that already holds the record, which spares the table lookup; the same quotes are
// passed over as in ApplyQuoteMsg.
CQuoteInfo* CBaseCache::ApplyQuoteMsgTo(CQuoteInfo& found, CQuoteMsg& quote, const std::string& nowText, bool entitled) {
    const std::string& object = quote.Object;
    const char source = object.empty() ? 0 : object.back();
    if (source == 't' || source == '&' || quote.Level == 2)
        return nullptr;
    // The key's character and the quote's rule name the same record unless an option instrument
    // comes under a key that does not end in 'O'.
    if (quote.Instrument == 'O' && source != 'O')
        return ApplyQuoteMsg(quote, nowText, entitled);
    return UpdateStreamedRecord(&found, quote, nowText, entitled);
}

// The common end of both entry points. The record is updated first, then what follows from it.
// m_oldAlertValues is a single member reused for each quote, so it has to be filled again before
// CheckPriceAlerts runs.
CQuoteInfo* CBaseCache::UpdateStreamedRecord(CQuoteInfo* record, CQuoteMsg& quote, const std::string& nowText, bool entitled) {
    CQuoteInfo::UpdateOptions options;
    const tvl::cache::QuoteSettings settings = host_.GetQuoteSettings();
    options.UseClosePrice = settings.UseClosePrice;
    options.PrePostTrades = settings.PrePostTrades;
    options.NowText = nowText;
    if (options.NowText.empty() && quote.UpdateTime.empty()) {
        // A quote without a time is stamped with the server's time of day (only such a quote reads it).
        const std::string now = host_.ServerDateTimeText();
        // Six characters from position 8 are the time: "20300102093015" gives "093015". A text
        // shorter than 14 is used whole, which also keeps substr from throwing on a start past the
        // end.
        options.NowText = now.size() >= 14 ? now.substr(8, 6) : now;
    }
    record->UpdateFromQuote(quote, options);
    UpdateMdxFromQuote(*record, quote.AuxInt11);
    if (entitled)
        record->RecalcSpreads(false, host_);
    // The alerts compare with the marks as they were before this quote.
    m_oldAlertValues.High = record->OldHigh;
    m_oldAlertValues.Low = record->OldLow;
    m_oldAlertValues.High52 = record->Old52High;
    m_oldAlertValues.Low52 = record->Old52Low;
    // Only a quote of an entitlement the trader holds is tested, whatever the record's own reply held.
    if (entitled)
        CheckPriceAlerts(quote, *record, GetCacheSymbol(quote.Sym, quote.Instrument == 'O' ? 'O' : 'E'));
    return record;
}
