// Look-ups of destinations, listing exchanges and quote facts with their "*" catch-all records,
// and the conversion rate from a symbol's currency into an account's.
#include "FrontEnd/Zari/core/GlobalCore.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "msg/account/AcctItem.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"

#include <algorithm>

namespace {

// Answers look-ups from the client cache, the listing-exchange map and the quote facts: which
// record applies, which default text it carries, and what one currency is worth in another.
// Several text getters hand a small field picker to a shared fallback routine that tries the named
// record first and the "*" record second, so a change there reaches all of its callers. A missing
// cache or record shows up as an empty string, null, -1, 0 or a rate of 1.0, not as an error. The
// rate calculation can also add a missing currency pair to the caller's quote request.
constexpr int kIdsAnyDestination = 2947;
constexpr int kIdsDefaultName = 3247;
constexpr int kIdsDefaultNameShown = 2983;

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Text made only of blanks becomes empty, which lets a blank account currency fall through to
    // USD in GetConversionRate.
    if (first == std::string::npos)
        return std::string();
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

} // namespace

// Scans the list in order and returns the first record that matches both name and instrument
// exactly. "*" is compared like any other name, so a caller that wants the catch-all record must
// ask for it. The record still belongs to the list's entry; callers must not delete it.
CPropDestItemEx* CGlobalCore::FindDestination(const std::string& name, char instrument) const {
    if (m_pClientCache == nullptr)
        return nullptr;
    for (const auto& d : m_pClientCache->m_lstPropDests)
        if (d && d->Dest == name && d->Instrument == instrument)
            return d.get();
    return nullptr;
}

// -1 means no display is set. A missing record and any negative DefDisplay give the same answer,
// and the "*" record is not consulted.
int CGlobalCore::GetDestinationDisplay(const COrderMsg& order) const {
    const CPropDestItemEx* d = FindDestination(order.Dest, order.Instrument);
    return d != nullptr && d->DefDisplay >= 0 ? d->DefDisplay : -1;
}

// The "any destination" text passes without a record. Other names come back only if their own
// record has Switch4 set; otherwise the result is empty.
std::string CGlobalCore::ValidDestinationName(const std::string& name, char instrument) const {
    if (name == host_.LoadResString(kIdsAnyDestination))
        return name;
    const CPropDestItemEx* d = FindDestination(name, instrument);
    return d != nullptr && d->Switch4 ? name : std::string();
}

// Only a value of exactly "*" in the named record defers to the catch-all record. If the named
// record has an empty DefAcct, the empty text is the answer; if it has "*", the "*" record for the
// same instrument is asked. A name without a record goes straight to that second step.
std::string CGlobalCore::DestinationFallback(const std::string& name, char instrument,
                                             std::string (*field)(const CPropDestItemEx&)) const {
    if (const CPropDestItemEx* d = FindDestination(name, instrument)) {
        std::string value = field(*d);
        if (value != "*")
            return value;
    }
    // The "*" record's own "*" (or a blank) names no default at all: callers get none, never a
    // text that would reach an order as its account or time in force.
    if (const CPropDestItemEx* any = FindDestination("*", instrument)) {
        std::string value = field(*any);
        if (value != "*" && value.find_first_not_of(' ') != std::string::npos)
            return value;
    }
    return std::string();
}

std::string CGlobalCore::GetDestinationText3(const std::string& name, char instrument) const {
    return DestinationFallback(name, instrument, [](const CPropDestItemEx& d) { return d.DefAcct; });
}

std::string CGlobalCore::GetDestinationCurrency(const std::string& name, char instrument) const {
    return DestinationFallback(name, instrument, [](const CPropDestItemEx& d) { return d.Currency; });
}

std::string CGlobalCore::GetDestinationDefaultTif(const std::string& name, char instrument) const {
    // A record without a default time in force defers to "*" as one that says "*".
    return DestinationFallback(name, instrument, [](const CPropDestItemEx& d) {
        return d.DefTif.empty() ? std::string("*") : d.DefTif;
    });
}

// A null pointer and an empty text both count as no currency on the record, and the destination's
// default is used instead.
std::string CGlobalCore::GetOrderCurrency(const std::string& destination, char instrument,
                                          const std::string* recordCurrency) const {
    if (recordCurrency != nullptr && !recordCurrency->empty())
        return *recordCurrency;
    return GetDestinationCurrency(destination, instrument);
}

std::string CGlobalCore::GetDestinationKind(const std::string& destination, char instrument) const {
    const CPropDestItemEx* d = FindDestination(destination, instrument);
    return d != nullptr ? d->RealDest : std::string();
}

// Keys join exchange and instrument with an underscore, so the catch-all record for instrument 'E'
// is found under "*_E". Code that fills the map must build its keys the same way.
CListExchInfo* CGlobalCore::FindListExchInfo(const std::string& exchange, char instrument) const {
    const auto* slot = m_mapListExchInfo.Find(Format("%s_%c", exchange.c_str(), instrument));
    return slot != nullptr ? slot->get() : nullptr;
}

// A ListingExch other than empty or "*" wins even when the alternate is asked for. Otherwise the
// one-letter market code becomes the text. With alternate set, the quote's own Market is not a
// fallback: missing facts give an empty result.
std::string CGlobalCore::GetListingExchange(const CQuoteInfo* quote, bool alternate) const {
    if (quote == nullptr)
        return std::string();
    if (!quote->ListingExch.empty() && quote->ListingExch != "*")
        return quote->ListingExch;
    char code = quote->Market;
    if (alternate) {
        const CQuoteFacts* facts = FindQuoteFacts(quote->Sym);
        code = facts != nullptr ? facts->AltListingMarket : 0;
    }
    return code != 0 ? std::string(1, code) : std::string();
}

// Unlike DestinationFallback, the catch-all record's text is returned as it stands, even when it
// is "*" or blank. A null quote yields an empty exchange name and normally ends at the "*" record.
std::string CGlobalCore::ListExchFallback(const CQuoteInfo* quote, char instrument, bool text4) const {
    auto field = [text4](const CListExchInfo& r) { return text4 ? r.CoverDest : r.Dest; };
    if (const CListExchInfo* r = FindListExchInfo(GetListingExchange(quote, false), instrument)) {
        std::string value = field(*r);
        if (value != "*")
            return value;
    }
    if (const CListExchInfo* any = FindListExchInfo("*", instrument))
        return field(*any);
    return std::string();
}

std::string CGlobalCore::GetListExchText3(const CQuoteInfo* quote, char instrument) const {
    return ListExchFallback(quote, instrument, false);
}

std::string CGlobalCore::GetListExchText4(const CQuoteInfo* quote, char instrument) const {
    return ListExchFallback(quote, instrument, true);
}

std::string CGlobalCore::GetQuoteDescription1(const std::string& symbol) const {
    const CQuoteFacts* f = FindQuoteFacts(symbol);
    return f != nullptr ? f->Description1 : std::string();
}

std::string CGlobalCore::GetQuoteDescription2(const std::string& symbol) const {
    const CQuoteFacts* f = FindQuoteFacts(symbol);
    return f != nullptr ? f->Description2 : std::string();
}

std::string CGlobalCore::GetSymbolDescription(const std::string& symbol) const {
    std::string text = GetQuoteDescription2(symbol);
    if (!text.empty() || !host_.SymCodeSwitch() || m_pClientCache == nullptr)
        return text;
    // The code is the part after the last blank or dot: "AB.CD" looks up "CD", while "ABCD" is
    // looked up whole. From here on text is empty, so returning it means no description was found.
    const auto at = symbol.find_last_of(" .");
    const std::string part = at == std::string::npos ? symbol : symbol.substr(at + 1);
    if (part.empty())
        return text;
    const std::string* code = m_pClientCache->m_mapSymCodes.Find(part);
    return code != nullptr ? *code : text;
}

std::string CGlobalCore::GetBrokerName(const std::string& symbol, const std::string& brokerCode) const {
    if (m_pClientCache == nullptr)
        return std::string();
    const std::string s = NormalizeSymbol(symbol);
    const auto dot = s.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    // A normalized symbol ending in ".XY" with broker code "7" looks up "XY_7". Symbols without a
    // dot have no suffix to build a key from and were turned away above.
    const std::string* name = m_pClientCache->m_mapBrokerCodes.Find(s.substr(dot + 1) + "_" + brokerCode);
    return name != nullptr ? *name : std::string();
}

// Stored quantities below 1 count as not set, so 0 tells the caller there is no default.
int CGlobalCore::GetQuoteDefaultQty(const std::string& symbol) const {
    const CQuoteFacts* f = FindQuoteFacts(symbol);
    return f != nullptr && f->DefaultQty >= 1 ? f->DefaultQty : 0;
}

std::string CGlobalCore::TranslateDefaultName(const std::string& text) const {
    return text == host_.LoadResString(kIdsDefaultName) ? host_.LoadResString(kIdsDefaultNameShown) : text;
}

std::string CGlobalCore::CurrencyPairText(const std::string& base, const std::string& quote) const {
    return TranslateDefaultName(base) + "/" + TranslateDefaultName(quote);
}

// Returns the factor that turns an amount in the symbol's currency into the account's. Without a
// usable rate it returns 1.0 and sets rateAvailable to false. The flag is never set to true here,
// so the caller must do that before the call.
double CGlobalCore::GetConversionRate(const std::string& symbol, const CAcctItem* account, CQuoteInfo* quote,
                                      CQuoteRqstMsg* request, bool* rateAvailable,
                                      const std::string& fallbackCurrency) {
    if (quote == nullptr && m_pClientCache != nullptr) {
        auto* slot = m_pClientCache->m_mapQuotes.Find(m_pClientCache->GetCacheSymbol(symbol, 'E'));
        if (slot != nullptr)
            quote = slot->get();
    }
    std::string acctCurrency = account != nullptr ? Trim(account->BaseCurrency) : std::string();
    if (acctCurrency.empty())
        acctCurrency = "USD";
    // The symbol's currency is taken from the first source that has one: the quote, the cache's
    // answer for the symbol, the caller's fallback, then USD.
    std::string symCurrency = quote != nullptr ? quote->Currency : std::string();
    if (symCurrency.empty() && m_pClientCache != nullptr)
        symCurrency = m_pClientCache->GetSymbolCurrency(symbol);
    if (symCurrency.empty())
        symCurrency = fallbackCurrency;
    if (symCurrency.empty())
        symCurrency = "USD";

    double rate = 1.0;
    // Names are compared in their translated form, so two spellings shown alike need no rate and
    // keep 1.0.
    if (TranslateDefaultName(symCurrency) != TranslateDefaultName(acctCurrency)) {
        const std::string pair = CurrencyPairText(symCurrency, acctCurrency);
        const CQuoteFacts* facts = FindQuoteFacts(pair);
        if (facts != nullptr && facts->RateValid) {
            rate = facts->Rate;
        } else {
            rate = 0.0;
            if (!host_.NoQuoteSwitch() && request != nullptr) {
                // SymList is searched for the joined form, such as "EUR/USD@*", while AddSym takes
                // the two parts. The search keeps a pair already listed from being added again
                // when several symbols need it.
                const std::string entry = pair + "@*";
                if (std::find(request->SymList.begin(), request->SymList.end(), entry) == request->SymList.end())
                    request->AddSym(pair, "*");
            }
        }
    }
    // Catches the 0.0 set above as well as a zero or negative rate marked valid. It returns before
    // the GBX scaling, so the substitute stays exactly 1.0.
    if (rate < 1e-10) {
        if (rateAvailable != nullptr)
            *rateAvailable = false;
        return 1.0;
    }
    // GBX is pence, 100 to the pound, and the rate so far is treated as per pound. A GBX symbol at
    // 1.25 for a USD account gives 0.0125; a USD symbol at 0.8 for a GBX account gives 80. With
    // GBX on both sides the two steps cancel out.
    if (symCurrency == "GBX")
        rate /= 100.0;
    if (acctCurrency == "GBX")
        rate *= 100.0;
    return rate;
}

double CGlobalCore::GetAccountConversionRate(const std::string& accountKey, const std::string& symbol,
                                             CQuoteInfo* quote, CQuoteRqstMsg* request, bool* rateAvailable,
                                             const std::string& fallbackCurrency) {
    // Without a cache or account the result is 1.0, rateAvailable keeps its value and nothing is
    // requested. This differs from passing a null account to GetConversionRate, which assumes USD.
    if (m_pClientCache == nullptr)
        return 1.0;
    const auto* slot = m_pClientCache->m_mapAccounts.Find(accountKey);
    if (slot == nullptr || !*slot)
        return 1.0;
    return GetConversionRate(symbol, slot->get(), quote, request, rateAvailable, fallbackCurrency);
}
