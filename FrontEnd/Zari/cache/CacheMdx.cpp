// The cache's market alert records: one per symbol and source, found or created by the alerts,
// the market-status list replies and the quote records' trading state, and read by the order
// sender and the market windows.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"

std::string CBaseCache::MdxKey(const std::string& sym, const std::string& source) { return sym + "_" + source; }

CMdxInfo& CBaseCache::FindOrCreateMdxInfo(const std::string& sym, const std::string& source) {
    const std::string key = MdxKey(sym, source);
    if (auto* slot = m_mapMdxInfo.Find(key); slot != nullptr && *slot)
        return **slot;
    return *m_mapMdxInfo.Set(key, std::make_unique<CMdxInfo>());
}

const CMdxInfo* CBaseCache::FindMdxInfo(const std::string& key) const {
    const auto* slot = m_mapMdxInfo.Find(key);
    return slot != nullptr ? slot->get() : nullptr;
}

CMdxInfo* CBaseCache::UpdateMdxFromAlert(const CAlert2Msg& msg) {
    // A record needs a symbol to be found by; an alert without one names nothing.
    if (msg.Sym.empty())
        return nullptr;
    CMdxInfo& info = FindOrCreateMdxInfo(msg.Sym, msg.Source);
    info.ApplyAlert(msg);
    return &info;
}

int CBaseCache::UpdateMdxFromList(CMdxListRply2Msg& reply) {
    int applied = 0;
    for (const auto& item : reply.MdxItemList) {
        if (!item || item->Sym.empty())
            continue;
        CMdxInfo& info = FindOrCreateMdxInfo(item->Sym, reply.Source);
        info.ApplyListItem(*item, reply.Source, reply.Selector);
        info.MarketId = reply.QuoteEntitlement0;
        ++applied;
    }
    return applied;
}

void CBaseCache::UpdateMdxFromQuote(const CQuoteInfo& quote, int tradingState) {
    if (tradingState <= 0 || quote.Sym.empty())
        return;
    // The listing market's text, else the quote's market letter.
    std::string source = quote.ListingExch;
    if (source.empty() || source == "*")
        source = quote.Market != 0 ? std::string(1, quote.Market) : std::string();
    FindOrCreateMdxInfo(quote.Sym, source).SetStatusCode(tradingState);
}
