// The spread pane's chain cache: series kept per underlying as the chain reply listed them, choice
// lists sorted by date and by strike value, and legs matched to series by their three texts.
#include "FrontEnd/Zari/optchain/spreads/OcChainCache.h"

#include "FrontEnd/Zari/optchain/OcCellText.h"
#include "FrontEnd/Zari/optchain/OcDates.h"
#include "gui/payload/DragAndDropInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"

#include <cstdlib>

namespace tvl::optchain::spreads {

namespace {
// Reads the strike's value out of its text, so that "22.50 (ROOT)" sorts as 22.5.
double LeadingNumber(const std::string& text)
{
    return std::strtod(text.substr(0, text.find(' ')).c_str(), nullptr);
}

// Null for an index out of range, so callers can pass grid positions unchecked. The pointer goes
// stale once a leg row is added to that spread.
COcLeg* LegAt(COcSpreadModel& model, int spread, int leg)
{
    if (spread < 0 || spread >= model.Count())
        return nullptr;
    COcSpread& s = model.Spread(spread);
    return leg >= 0 && leg < static_cast<int>(s.Legs.size()) ? &s.Legs[static_cast<std::size_t>(leg)] : nullptr;
}

// Drops what belonged to the old series: quote, symbols, bid and ask. Expiry, strike and call/put
// stay, because ResolveEditedLeg matches by them next. A record exists afterwards, which Adopt
// relies on.
void MarkUnresolved(COcLeg& l)
{
    if (!l.Record)
        l.Record = std::make_unique<CSwRow>();
    l.Record->Quote = nullptr;
    l.Record->SymbolKey.clear();
    l.Record->Symbol.clear();
    l.BidText.clear();
    l.AskText.clear();
    l.Unresolved = true;
}

// Gives the leg its symbols but no quote; the leg stays marked unresolved until ResolveLegQuotes
// finds the record.
std::string Adopt(COcLeg& l, const CachedSeries& s, const COcChainCache& cache)
{
    l.Record->SymbolKey = cache.FullSymbol(s);
    l.Record->Symbol = s.Symbol;
    return l.Record->SymbolKey;
}
} // namespace

bool COcChainCache::TakeRequest(const std::string& underlying, std::int64_t nowMs)
{
    if (underlying.empty() || m_Chains.count(underlying))
        return false;
    auto it = m_Asked.find(underlying);
    // Asked at 5000, the chain is refused at 14999 and allowed again at 15000. A refused call does
    // not move the stored time, so repeated calls do not prolong the wait.
    if (it != m_Asked.end() && nowMs - it->second < kChainRetryMs)
        return false;
    m_Asked[underlying] = nowMs;
    return true;
}

bool COcChainCache::Store(CQuoteRplyMsg& reply)
{
    const std::string& under = reply.Underlying;
    if (under.empty() || m_Chains.count(under))
        return false;
    // The entry is made before the items are read, so a reply without items leaves an empty list,
    // and that counts as cached for TakeRequest and Find.
    std::vector<CachedSeries>& list = m_Chains[under];
    for (CQuoteItem* item = reply.GetFirstQuoteItem(); item; item = reply.GetNextQuoteItem()) {
        CachedSeries s;
        s.Symbol = item->Sym;
        s.Class = item->Market;
        s.Strike = item->StrikePrice;
        s.PutCall = item->PutCall;
        s.Underlying = under;
        s.ExpiryDate = item->Maturity;
        s.ExpiryText = FormatExpiry(item->Maturity);
        s.StrikeText = StrikeText(s.Strike, s.Symbol, under);
        list.push_back(std::move(s));
    }
    m_Asked.erase(under);
    return true;
}

// Null means not cached, which differs from a cached chain with no series. The list sits in a
// std::map, so storing other underlyings does not move it.
const std::vector<CachedSeries>* COcChainCache::Find(const std::string& underlying) const
{
    const auto it = m_Chains.find(underlying);
    return it == m_Chains.end() ? nullptr : &it->second;
}

std::string COcChainCache::StrikeText(double strike, const std::string& symbol, const std::string& underlying) const
{
    std::string text = OcStrike(strike);
    // Without the OptionRoot hook, or when it returns an empty root, the text is the plain strike.
    const std::string root = m_Host.OptionRoot ? m_Host.OptionRoot(symbol) : std::string();
    if (!root.empty() && root != underlying)
        text += " (" + root + ")";
    return text;
}

std::string COcChainCache::FullSymbol(const CachedSeries& s) const
{
    const std::string suffix = std::string(".") + s.Class;
    // A symbol that already ends in its class is returned as it is, so the suffix is not doubled:
    // with class 'X', "ABC.X" stays. "ABC" goes through JoinSymbol, or becomes "ABC.X" when that
    // hook is not set.
    if (s.Class && s.Symbol.size() > suffix.size() && s.Symbol.compare(s.Symbol.size() - suffix.size(), suffix.size(), suffix) == 0)
        return s.Symbol;
    return m_Host.JoinSymbol ? m_Host.JoinSymbol(s.Symbol, s.Class) : s.Symbol + suffix;
}

// Collects the distinct expiries of the whole chain, but strikes only from series of the given
// expiry. StrikeFound therefore tells whether the strike is offered for that expiry, not merely
// somewhere in the chain.
LegChoices BuildLegChoices(const std::vector<CachedSeries>& chain, const std::string& expiryText, const std::string& strikeText)
{
    LegChoices c;
    std::vector<std::string> dates;
    for (const CachedSeries& s : chain) {
        auto at = dates.begin();
        // Sorted as YYYYMMDD, where text order is date order; the display texts would put "Apr"
        // before "Jan". They are made from the sorted dates at the end.
        while (at != dates.end() && *at < s.ExpiryDate)
            ++at;
        if (at == dates.end() || *at != s.ExpiryDate)
            dates.insert(at, s.ExpiryDate);
        if (s.ExpiryText != expiryText)
            continue;
        const double v = LeadingNumber(s.StrikeText);
        auto k = c.Strikes.begin();
        bool present = false;
        // Looks for the same text and for the insert position in one pass. Sorting by value puts
        // "9.00" before "10.00". Equal values do not stop the scan, so a call and a put at one
        // strike share an entry, while "22.50" and "22.50 (ROOT)" both stay.
        for (; k != c.Strikes.end(); ++k) {
            if (*k == s.StrikeText) {
                present = true;
                break;
            }
            if (LeadingNumber(*k) > v)
                break;
        }
        if (!present)
            c.Strikes.insert(k, s.StrikeText);
        c.StrikeFound = c.StrikeFound || s.StrikeText == strikeText;
    }
    for (const std::string& d : dates)
        c.Expiries.push_back(FormatExpiry(d));
    return c;
}

bool FillLegChoices(COcSpreadModel& model, int spread, int leg, const COcChainCache& cache)
{
    // True here means that no chain is needed, so the caller does not request one for a spread
    // without a legs row.
    if (spread < 0 || spread >= model.Count() || !model.Spread(spread).HasLegs)
        return true;
    COcSpread& s = model.Spread(spread);
    const std::vector<CachedSeries>* chain = cache.Find(s.Underlying);
    if (!chain)
        return false;
    for (int i = 0; i < static_cast<int>(s.Legs.size()); ++i) {
        COcLeg& l = s.Legs[static_cast<std::size_t>(i)];
        if ((leg >= 0 && i != leg) || l.Stock)
            continue;
        const LegChoices c = BuildLegChoices(*chain, l.Expiry, l.Strike);
        l.ExpiryChoices = c.Expiries;
        l.StrikeChoices = c.Strikes;
        // Only the strike is emptied. An expiry the chain does not list keeps its text, but then
        // has no strike choices and loses its strike too.
        if (!c.StrikeFound)
            l.Strike.clear();
    }
    return true;
}

std::string ResolveEditedLeg(COcSpreadModel& model, int spread, int leg, const COcChainCache& cache)
{
    COcLeg* l = LegAt(model, spread, leg);
    if (!l || l->Stock)
        return {};
    // Done before the lookup, so a missing chain or a failed match leaves no old symbol or quote
    // on the leg.
    MarkUnresolved(*l);
    const std::vector<CachedSeries>* chain = cache.Find(model.Spread(spread).Underlying);
    if (!chain)
        return {};
    // With call/put not chosen this is 0, which equals neither 'C' nor 'P', so no series matches.
    const char pc = l->CallPut == kCallText ? 'C' : l->CallPut == kPutText ? 'P' : 0;
    for (const CachedSeries& s : *chain)
        if (s.ExpiryText == l->Expiry && s.StrikeText == l->Strike && (s.PutCall == 'C' ? 'C' : 'P') == pc)
            return Adopt(*l, s, cache);
    return {};
}

std::string SetLegSymbol(COcSpreadModel& model, int spread, int leg, const std::string& option,
                         const std::string& underlying, const COcChainCache& cache)
{
    COcLeg* l = LegAt(model, spread, leg);
    if (!l || l->Stock)
        return {};
    // Unlike ResolveEditedLeg, the option symbol decides here and the three texts follow from the
    // series found. When the chain or the symbol is not found they stay empty.
    l->Expiry.clear();
    l->Strike.clear();
    l->CallPut = 0;
    MarkUnresolved(*l);
    const std::vector<CachedSeries>* chain = cache.Find(underlying);
    if (!chain)
        return {};
    for (const CachedSeries& s : *chain)
        if (s.Symbol == option) {
            l->Expiry = s.ExpiryText;
            l->Strike = s.StrikeText;
            l->CallPut = s.PutCall == 'C' ? kCallText : kPutText;
            return Adopt(*l, s, cache);
        }
    return {};
}

std::string DropOnLeg(COcSpreadModel& model, int spread, int leg, const std::string& dragText, const COcChainCache& cache)
{
    CDragAndDropInfo info;
    info.DecodeFixString(dragText);
    const std::string symbol = info.m_lstFirst.empty() ? std::string() : info.m_lstFirst.front();
    const std::string second = info.m_lstSecond.empty() ? std::string() : info.m_lstSecond.front();
    COcLeg* l = LegAt(model, spread, leg);
    // The null test comes first because it also covers a spread index out of range, which Spread()
    // does not check. All tests run before SetLegSymbol, so a drop from another underlying leaves
    // the leg as it was.
    if (!l || l->Stock || symbol.empty() || model.Spread(spread).Underlying != second)
        return {};
    return SetLegSymbol(model, spread, leg, symbol.substr(0, symbol.find('.')), second, cache);
}

void FillChainRequest(CQuoteRqstMsg& rqst, const std::string& underlying)
{
    rqst.RqstId = kSpreadRqstId;
    rqst.Level = 1;
    rqst.SnapQuote = true;
    rqst.Registering = false;
    rqst.Registration = 2;
    rqst.SpecialInst = 2;
    rqst.Instrument = 'O';
    rqst.AddSym(underlying, "$");
}

// Completes legs that have a symbol but no quote yet; legs with a quote are passed over, so
// repeated calls do not overwrite them.
bool ResolveLegQuotes(COcSpreadModel& model, const std::function<CQuoteInfo*(const std::string&)>& find,
                      const std::string& today, const COcChainCache& cache, bool keepOc)
{
    bool any = false;
    for (int i = 0; i < model.Count(); ++i)
        for (std::size_t n = 0; n < model.Spread(i).Legs.size(); ++n) {
            COcLeg& l = model.Spread(i).Legs[n];
            if (!l.Record || l.Record->Quote || l.Record->SymbolKey.empty())
                continue;
            CQuoteInfo* q = find ? find(l.Record->SymbolKey) : nullptr;
            // Dates compare as YYYYMMDD text. An option that matures today still resolves, as does
            // one whose maturity is empty.
            if (!q || (q->Instrument == 'O' && !q->Maturity.empty() && q->Maturity < today))
                continue;
            // Set before UpdateOpenClose, since the default open/close of a leg without a quote is
            // 0.
            l.Record->Quote = q;
            any = true;
            if (l.Stock)
                continue;
            // The default open/close follows the position in the series now known.
            model.UpdateOpenClose(i, static_cast<int>(n), true, keepOc);
            l.Expiry = FormatExpiry(q->Maturity);
            l.Strike = cache.StrikeText(q->StrikePrice, q->Sym, q->Underlying());
            l.CallPut = q->PutCall == 'C' ? kCallText : kPutText;
            l.Unresolved = false;
        }
    // Rebuilt once after the loop, so that UsesSymbol knows the symbols of the legs just resolved.
    if (any)
        model.RebuildLegIndex();
    return any;
}

} // namespace tvl::optchain::spreads
