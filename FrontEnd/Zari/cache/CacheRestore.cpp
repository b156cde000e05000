// The market data the cache asks for itself, in the main frame's name: the currency pairs of the
// accounts, the positions' symbols, the alerts' symbols and the staged desk orders, sent again
// after every (re)login and every return of the quote servers.
#include <cstdlib>
#include <set>

#include "FrontEnd/Zari/cache/QuoteBatch.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace {

// The currencies converted from; RequestCurrencyQuotes pairs each with the currency of each
// account.
constexpr const char* kCurrencies[] = {"USD", "CAD", "GBP", "EUR", "CHF", "SEK", "DKK", "BRL", "JPY", "HKD", "CNY"};

// " USD " has its first letter at 1 and its last at 3, giving substr(1, 3). A text of blanks alone
// returns early, as substr would throw on a start of npos.
std::string TrimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

} // namespace

void CBaseCache::SplitCacheSymbol(const std::string& sym, std::string& root, std::string& suffix) const {
    host_.SplitSymbol(sym, root, suffix);
}

void CBaseCache::RegisterQuoteStream(const std::string& sym) {
    std::string root, suffix;
    SplitCacheSymbol(sym, root, suffix);
    host_.RegisterQuoteStream(root + "@" + suffix);
}

// Puts a symbol in the batch at most once. The check uses the full symbol before it is split, so
// the first call decides the source and later ones for that symbol do nothing.
void CBaseCache::AddQuoteSymbol(QuoteBatch& batch, const std::string& sym, const std::string& source,
                                bool streamShortcut) {
    if (sym.empty() || !batch.seen.insert(sym).second)
        return;
    // A record that is already subscribed needs only its stream registered, not another request;
    // futures are left out of this and are requested each time.
    if (streamShortcut)
        if (auto* slot = m_mapQuotes.Find(sym); slot != nullptr && (*slot)->Subscribed && (*slot)->Instrument != 'F') {
            RegisterQuoteStream(sym);
            return;
        }
    std::string root, suffix;
    SplitCacheSymbol(sym, root, suffix);
    // A given source, such as "*" for currency pairs, replaces the suffix found by the split.
    batch.rqst.AddSym(root, source.empty() ? suffix : source);
}

void CBaseCache::SendQuoteBatch(QuoteBatch& batch, bool allFields) {
    CQuoteRqstMsg& r = batch.rqst;
    // Usual when every symbol took the stream shortcut: nothing is left to ask for, so no request
    // goes out.
    if (r.SymList.empty())
        return;
    r.Level = 1;
    r.Registering = true;
    r.SnapQuote = true;
    r.FundamentalData = 1;
    // -1 has every bit set; without allFields the message's own default stands.
    if (allFields)
        r.RqstFields = -1;
    if (UseClosePrice())
        r.SpecialInst = 1;
    r.SourceThreadId = host_.MainFrameId();
    host_.RequestQuote(r);
}

bool CBaseCache::UseClosePrice() const {
    return std::atoi(host_.GetGlobalSetting("General", "UseClosePrice", "0").c_str()) != 0;
}

// Replaces one particular code, read from the resources, by another. The check for an empty
// resource stops a blank code from matching a missing text. Callers normalise both sides of a
// pair, or one currency under two codes would look like two.
std::string CBaseCache::NormaliseCurrency(const std::string& code) const {
    const std::string from = host_.LoadResString(3247);
    return !from.empty() && code == from ? host_.LoadResString(2983) : code;
}

std::string CBaseCache::AccountCurrency(const CAcctItem& acct) {
    const std::string cur = TrimBlanks(acct.BaseCurrency);
    return cur.empty() ? "USD" : cur;
}

// Each step below fills a batch of its own, so duplicates are dropped within a step but not across
// steps.
void CBaseCache::RestoreSubscriptions() {
    // Emptied before anything is requested, so the lists start afresh.
    m_mapQuoteItemLists.clear();
    // The live spreads go back into their legs' records, which a cleared quote table dropped.
    for (auto& [name, spread] : m_mapSpreadInfo)
        if (spread && spread->m_pLeg1 == nullptr && spread->m_pLeg2 == nullptr)
            AttachSpreadLegs(*spread);
    RequestCurrencyQuotes();
    RequestPositionQuotes();
    RegisterMarketEvents();
    // The alert file is read once per run (which asks for its quotes); later restorations ask again.
    if (!m_bAlertsLoaded)
        LoadAlerts();
    else
        RequestAlertQuotes();
    RestoreAutomationQuotes();
    LoadStageOrders();
}

void CBaseCache::RequestCurrencyQuotes() {
    if (!host_.CurrencyConversion())
        return;
    QuoteBatch batch;
    std::set<std::string> done;
    for (const auto& [name, acct] : m_mapAccounts) {
        if (!acct)
            continue;
        // Accounts sharing a currency are served once. For a CAD account the inner loop passes
        // over CAD and adds pairs such as USD/CAD and GBP/CAD.
        const std::string acctCur = NormaliseCurrency(AccountCurrency(*acct));
        if (!done.insert(acctCur).second)
            continue;
        for (const char* cur : kCurrencies) {
            const std::string from = NormaliseCurrency(cur);
            if (from != acctCur)
                AddQuoteSymbol(batch, from + "/" + acctCur, "*", true);
        }
    }
    SendQuoteBatch(batch, true);
}

void CBaseCache::RequestPositionQuotes() {
    if (!host_.CurrencyConversion())
        return;
    QuoteBatch batch;
    for (const auto& [name, info] : m_mapItemInfo) {
        for (const CPositionItemEx* p : info->Positions) {
            // A position whose account is unknown has no currency to convert to and is skipped.
            const CAcctItem* acct = IsKnownAccount(p->Acct);
            if (acct == nullptr)
                continue;
            const std::string sym = GetCacheSymbol(p->Sym, p->Instrument);
            AddQuoteSymbol(batch, sym, "", true);
            // The currency is sought in three places: the symbol itself, then its quote record,
            // then USD as the last resort.
            std::string symCur = GetSymbolCurrency(p->Sym);
            if (symCur.empty())
                if (auto* slot = m_mapQuotes.Find(sym))
                    symCur = (*slot)->Currency;
            if (symCur.empty())
                symCur = "USD";
            // A CAD position in a USD account adds CAD/USD; a USD position there needs no pair.
            const std::string from = NormaliseCurrency(symCur), to = NormaliseCurrency(AccountCurrency(*acct));
            if (from != to)
                AddQuoteSymbol(batch, from + "/" + to, "*", true);
        }
    }
    SendQuoteBatch(batch, true);
}

void CBaseCache::RequestAlertQuotes() {
    QuoteBatch batch;
    // A callback, when set, names the symbols; otherwise the keys of the price alerts that still
    // have entries are used, taken as equities.
    if (m_AlertQuoteSymbols) {
        for (const std::string& sym : m_AlertQuoteSymbols())
            AddQuoteSymbol(batch, sym, "", true);
    } else {
        for (const auto& [key, list] : m_mapPriceAlerts)
            if (!list.empty() && !key.empty())
                AddQuoteSymbol(batch, GetCacheSymbol(key, 'E'), "", true);
    }
    SendQuoteBatch(batch, true);
}

void CBaseCache::RequestAlertQuote(const std::string& sym, const std::string& spreadName) {
    // A spread is subscribed by its name through the host, and sym is then not used.
    if (!spreadName.empty()) {
        host_.SubscribeSpread(spreadName);
        return;
    }
    QuoteBatch batch;
    AddQuoteSymbol(batch, sym, "", true);
    SendQuoteBatch(batch, true);
}

void CBaseCache::RestoreAutomationQuotes() {
    for (const std::string& key : host_.AutomationQuoteKeys()) {
        // A key without a separator is passed on whole, with an empty source.
        std::string sym = key, source;
        // The search starts at 1 so that a leading '@' stays part of the symbol: "ABC@N" gives
        // "ABC" and "N", "@X@C" gives "@X" and "C". The source is the last character only.
        if (const auto at = key.find('@', 1); at != std::string::npos && at > 0) {
            sym = key.substr(0, at);
            source = key.substr(key.size() - 1);
        }
        host_.ReregisterAutomationQuote(key, sym, source);
    }
}
