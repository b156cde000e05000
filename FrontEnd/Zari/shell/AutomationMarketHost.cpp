// The automation service's market data in the running workstation: the cache's records and
// positions it reads, the quote servers it asks, the main window's queue its objects post to, and
// the dispatcher's quotes, books, news, scanner hits and positions it hands to them.
#include "FrontEnd/Zari/shell/AutomationHost.h"

#include "FrontEnd/Zari/automation/dbus/AutomationService.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteAnswer.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "msg/account/Position.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "platform/core/Profile.h"
#include "platform/ui/WindowMessage.h"

using tvl::automation::AxKeyRequest;
using tvl::automation::CAxMarketData;

namespace {
constexpr int CAxRegTableQuote() { return tvl::automation::CAxRegTable::kQuote; }
CAxMarketData* Data(tvl::automation::CAutomationService& s) { return s.MarketData(); }
} // namespace

const CAxMarketData* CAutomationHost::MarketData() const { return m_pService ? m_pService->MarketData() : nullptr; }

AxKeyRequest CAutomationHost::KeyOf(const tvl::shell::AutomationKeyRequest& r) {
    return AxKeyRequest{r.First, r.Second, r.Owner, r.Id};
}

void CAutomationHost::OnRegisterBook(std::unique_ptr<tvl::shell::AutomationKeyRequest> request) {
    if (request && Data(*m_pService))
        Data(*m_pService)->OnRegisterBook(KeyOf(*request));
}

void CAutomationHost::OnUnregisterBook(std::unique_ptr<tvl::shell::AutomationKeyRequest> request) {
    if (request && Data(*m_pService))
        Data(*m_pService)->OnUnregisterBook(KeyOf(*request));
}

void CAutomationHost::OnSendAllPositions() {
    if (Data(*m_pService))
        Data(*m_pService)->OnSendAllPositions();
}

void CAutomationHost::OnRegisterQuote(std::unique_ptr<tvl::shell::AutomationKeyRequest> request) {
    if (request && Data(*m_pService))
        Data(*m_pService)->OnRegisterQuote(KeyOf(*request));
}

void CAutomationHost::OnUnregisterQuote(std::unique_ptr<tvl::shell::AutomationKeyRequest> request) {
    if (request && Data(*m_pService))
        Data(*m_pService)->OnUnregisterQuote(KeyOf(*request));
}

void CAutomationHost::PostRequest(int message, const AxKeyRequest& r) {
    CMainFrame* main = m_Global.m_pMainWnd;
    if (!main)
        return;
    if (message == tvl::automation::kAxSendAllPositions) {
        PostMessage(main, tvl::shell::kMsgAxSendPositions, 0, 0);
        return;
    }
    auto* record = new tvl::shell::AutomationKeyRequest;
    record->First = r.First;
    record->Second = r.Second;
    record->Id = r.Id;
    record->Owner = r.Object;
    // The main window's handler owns the record from here; it is freed when the post fails.
    if (!PostMessage(main, static_cast<unsigned>(message), reinterpret_cast<WPARAM>(record), 0))
        delete record;
}

void CAutomationHost::QueueMarketEvent(Market kind, CBaseMsg& msg) {
    CAxMarketData* data = Data(*m_pService);
    if (!data)
        return;
    switch (kind) {
    case Market::Quote:
        if (auto* q = dynamic_cast<CQuoteMsg*>(&msg)) {
            const char source = q->Object.empty() ? '*' : q->Object.back();
            data->DispatchQuote(*q, q->Level == 2 ? nullptr : FindQuote(q->Sym, source));
        }
        break;
    case Market::Book:
        if (auto* u = dynamic_cast<CBookUpdateMsg*>(&msg))
            data->DispatchBook(*u);
        break;
    case Market::News:
        if (auto* n = dynamic_cast<CNewsHeadlineMsg*>(&msg))
            data->DispatchNews(*n);
        break;
    case Market::Alert:
        if (auto* a = dynamic_cast<CAlert2Msg*>(&msg))
            data->DispatchAlert(*a);
        break;
    case Market::Scanner:
        if (auto* s = dynamic_cast<CScannerMsg*>(&msg))
            data->DispatchScanner(*s);
        break;
    default: break;
    }
}

bool CAutomationHost::HoldsKey(const std::string& key) const {
    const CAxMarketData* data = MarketData();
    return data && data->Table().ContainsKey(key);
}

bool CAutomationHost::WatchesBook(const std::string& sym, const std::string& origin) const {
    const CAxMarketData* data = MarketData();
    return data && data->WatchesBook(sym, origin);
}

bool CAutomationHost::TakeQuoteReply(CBaseMsg& reply) {
    CAxMarketData* data = Data(*m_pService);
    if (!data || CAxMarketData::ObjectOfRequester(reply.DestThreadId) == 0)
        return false;
    if (auto* m = dynamic_cast<CMdxListRply2Msg*>(&reply))
        return data->OnMdxListReply(*m);
    if (auto* q = dynamic_cast<CQuoteRplyMsg*>(&reply))
        return data->OnQuoteReply(*q);
    if (auto* b = dynamic_cast<CBookRplyMsg*>(&reply))
        return data->OnBookReply(*b);
    return false;
}

int CAutomationHost::PositionObjectCount() const {
    return static_cast<int>(m_pService->Server().PositionEvents().GetPositionObjectCount());
}

bool CAutomationHost::PositionUpdatesOn() const { return m_pService->Server().PositionEvents().IsPositionUpdatesOn(); }

void CAutomationHost::QueuePositionEvent(const CPositionMsg& msg, bool snapshot, bool last) {
    if (CAxMarketData* data = Data(*m_pService))
        data->QueuePositionEvent(msg, snapshot, last);
}

std::vector<std::string> CAutomationHost::QuoteKeys() const {
    const CAxMarketData* data = MarketData();
    return data ? data->Table().QuoteKeys() : std::vector<std::string>{};
}

void CAutomationHost::ReregisterQuote(const std::string& key, const std::string& sym, const std::string& source) {
    // After a reconnect the quote servers know none of the objects' quotes: each key is asked again
    // for its first holder, whose reply registers nothing new.
    const CAxMarketData* data = MarketData();
    if (!data)
        return;
    const std::vector<tvl::automation::ObjectId> holders = data->Table().Destinations(key, CAxRegTableQuote());
    if (holders.empty())
        return;
    CQuoteRqstMsg q;
    data->FillQuoteRequest(q, sym, source.empty() ? "*" : source, true);
    q.SourceThreadId = CAxMarketData::RequesterOf(holders.front());
    SendQuoteRequest(q);
}

void CAutomationHost::OnGreeks(const CQuoteInfo& option) {
    if (CAxMarketData* data = Data(*m_pService))
        data->DispatchGreeks(option);
}

void CAutomationHost::ClearPendingQuotes() { m_pService->Server().QuoteEvents().ClearConflation(); }

std::vector<std::pair<std::string, std::vector<std::pair<int, std::vector<int>>>>> CAutomationHost::Listing() const {
    const CAxMarketData* data = MarketData();
    return data ? data->Table().Listing()
                : std::vector<std::pair<std::string, std::vector<std::pair<int, std::vector<int>>>>>{};
}

bool CAutomationHost::IsMarketDataApiEnabled() const { return m_Global.IsMarketDataApiEnabled(); }

bool CAutomationHost::IsPermitted(int entitlement) const {
    bool a = true, b = true;
    m_Global.m_StationCfg.IsPermitted(entitlement, a, b);
    return a;
}

bool CAutomationHost::CombineQuotes() const {
    return GetPrivateProfileInt("General", "AxCombineQuotes", 0, ".\\$TvlGlobal.ini") != 0;
}

bool CAutomationHost::HeldElsewhere(const std::string& key) const {
    return m_Global.RegTable().ContainsKey(key) || m_Global.SatelliteRegistry().ContainsKey(key);
}

CQuoteInfo* CAutomationHost::FindQuote(const std::string& sym, char source) {
    CBaseCache* cache = m_Global.ClientCache();
    return cache ? cache->FindStreamedQuote(sym, source) : nullptr;
}

bool CAutomationHost::IsSymbolLimitReached(const std::string& sym) { return m_Global.IsOverSymbolLimit(sym); }

bool CAutomationHost::IsInternationalSymbol(const std::string& sym) const {
    return m_Global.CGlobalCore::IsInternationalSymbol(sym, false);
}

bool CAutomationHost::IsBrazilSymbol(const std::string& sym) const { return m_Global.IsBrazilSymbol(sym, false); }

int CAutomationHost::PriceDecimals(int priceDisplay) const { return QuotePriceDecimals(priceDisplay, 2); }

std::string CAutomationHost::BookName(const std::string& origin) const { return CBaseCache::GetBookName(origin); }

void CAutomationHost::SendQuoteRequest(CQuoteRqstMsg& request) {
    // A level 1 quote goes to the quote service of its class (currency pair, future) and of its
    // market (an international symbol's suffix before the service's last character).
    if (request.Level == 1 && request.SymList.size() == 1) {
        const std::string& entry = request.SymList.front();
        const std::string sym = entry.substr(0, entry.find('@'));
        if (request.Object == "-QUOTES-") {
            if (m_Global.CGlobalCore::IsCurrencyPair(sym, false))
                request.Object = "-MDQUOTES.FOR-";
            else if (m_Global.IsFuturesSymbol(sym, false))
                request.Object = "-MDQUOTES.FUT-";
        }
        if (sym.size() > 3 && IsInternationalSymbol(sym) && request.Object.size() > 1)
            request.Object.insert(request.Object.size() - 1, sym.substr(sym.size() - 3));
    }
    m_Global.SendToQuoteServer(request, request.Object, request.SourceThreadId, true);
}

void CAutomationHost::SendToQuoteServer(const std::string& object, CBaseMsg& msg) {
    m_Global.SendToQuoteServer(msg, object, msg.SourceThreadId, true);
}

void CAutomationHost::SendNewsRegistration(bool registering) {
    CRegisterMsg r;
    r.Registering = registering;
    r.RegisterObjects = {"-NEWS-"};
    r.RegisterMsgTypes = {MsgTypes::NewsHeadlineMsg};
    m_Global.SendToQuoteServer(r, "-NEWS-", 0, false);
}

void CAutomationHost::SendScannerRegistration(bool registering) {
    CScannerRqstMsg r;
    r.Registering = registering ? 1 : 0;
    m_Global.SendToQuoteServer(r, r.Object, 0, true);
}

void CAutomationHost::SendAlertRegistration() {
    CRegisterMsg r;
    r.Registering = true;
    r.RegisterObjects = {"-ALERT-"};
    for (int type : {90, 181, 190, 193})
        r.RegisterMsgTypes.push_back(static_cast<MsgTypes>(type));
    // On the main window's behalf: the types new to the workstation are subscribed upstream.
    m_Global.Requests().RegisterKeys(r, m_Global.m_pMainWnd, false);
}

void CAutomationHost::SetAlertFilters(const std::string& exchanges, const std::string& kinds) {
    if (CBaseCache* cache = m_Global.ClientCache()) {
        cache->SetEventSymbolFilter(exchanges);
        cache->SetEventTypeFilter(kinds);
    }
}

bool CAutomationHost::MdxWanted(const CMdx2Item& item, const std::string& source) const {
    const CBaseCache* cache = m_Global.ClientCache();
    return cache == nullptr || cache->PassesMdxFilter(item, source);
}

void CAutomationHost::ReleaseQuoteRecord(const std::string& sym, char source) {
    if (CQuoteInfo* record = FindQuote(sym, source))
        record->Subscribed = false;
}

CQuoteInfo* CAutomationHost::PushQuote(CQuoteMsg& quote, int qty, const std::string& acct, const std::string& dest) {
    CBaseCache* cache = m_Global.ClientCache();
    if (!cache)
        return nullptr;
    // The pusher's defaults stay with the symbol's quote facts, where the order windows find
    // their default quantity (and the first and second description texts).
    CQuoteFacts& facts = m_Global.m_mapQuoteFacts[quote.Sym];
    facts.DefaultQty = qty;
    facts.Description1 = acct;
    facts.Description2 = dest;
    const char source = quote.Object.empty() ? '*' : quote.Object.back();
    // The record is looked for, and made, under the one key the cache files this quote under (an
    // exchange code of 'O' names the option key): made under another, it would take the place of
    // the record that key holds, which the windows point at, and the push would not reach it.
    const char kind = quote.Instrument == 'O' || source == 'O' ? 'O' : 'E';
    CQuoteInfo* record = cache->FindStreamedQuote(quote.Sym, kind);
    // A record the quote server left without prices (a symbol it does not list, which only the
    // pusher quotes) is described by the first push as well: the windows it left empty ask again.
    bool described = record != nullptr && !record->Sym.empty() && (record->PriceFlags[0] & tvl::cache::kAnswerPriceBits) != 0;
    if (!record) {
        // A symbol the cache does not hold gets a record of the pushed quote, one share a contract.
        auto made = std::make_unique<CQuoteInfo>();
        made->Sym = quote.Sym;
        made->Market = quote.Market;
        made->SetSharesPerContract(1);
        made->ContractMultiplier = 1.0;
        record = made.get();
        cache->m_mapQuotes.Set(cache->GetCacheSymbol(quote.Sym, kind), std::move(made));
    }
    if (!described) {
        // A record without a symbol takes the pushed one, and holds the push's quote data: a
        // window asking for the symbol is answered from it.
        record->Sym = quote.Sym;
        record->Market = quote.Market;
        record->Subscribed = true;
    }
    cache->ApplyQuoteMsg(quote, std::string(), true);
    if (!described) {
        m_Global.Frames().BroadcastQuoteStateChanged();
        // The windows on this symbol ask for its quote again and find the record the push filled.
        m_Global.Frames().BroadcastQuoteDescription(record, quote.Sym, source);
    }
    m_Global.DistributeMsg(quote, record);
    return record;
}

std::vector<const CPositionItem*> CAutomationHost::Positions() {
    std::vector<const CPositionItem*> out;
    if (CBaseCache* cache = m_Global.ClientCache())
        for (const auto& [acct, info] : cache->m_mapItemInfo)
            for (const CPositionItemEx* p : info->Positions)
                out.push_back(p);
    return out;
}

tvl::automation::AxContractData CAutomationHost::Contract(const std::string& sym, char instrument,
                                                          const std::string& acct) {
    tvl::automation::AxContractData c;
    const CQuoteInfo* q = FindQuote(sym, instrument == 'O' ? 'O' : '*');
    if (q) {
        if (q->SharesPerContract() > 0)
            c.SharesPerContract = q->SharesPerContract();
        if (q->ContractMultiplier > 0)
            c.PremiumMultiplier = q->ContractMultiplier;
    }
    // The symbol's currency into the account's base currency (1 for the same currency or while
    // the rate is not known).
    if (CBaseCache* cache = m_Global.ClientCache())
        c.BaseCurMultiplier = cache->ConversionRate(sym, instrument, cache->IsKnownAccount(acct), q, nullptr);
    return c;
}
