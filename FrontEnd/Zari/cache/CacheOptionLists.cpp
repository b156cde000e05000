// Kept option-list replies: the items of the latest option-list reply of an underlying, so that a
// later request for that list is answered at once without the server.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

void CBaseCache::StoreOptionList(const CQuoteRplyMsg& reply) {
    // A later reply replaces the copies: keeping the first would answer every later request with
    // the prices of the morning.
    std::vector<std::unique_ptr<CQuoteItem>> copies;
    for (std::size_t i = 0; i < static_cast<std::size_t>(reply.GetQuoteItemCount()); ++i)
        copies.push_back(std::make_unique<CQuoteItem>(*reply.QuoteItemList.At(i)));
    m_mapQuoteItemLists.Set(reply.Underlying, std::move(copies));
}

bool CBaseCache::AnswerFromOptionList(CQuoteRplyMsg& reply, CQuoteRqstMsg& request) {
    if (request.SymList.empty())
        return false;
    const std::string sym = request.SymList.front().substr(0, request.SymList.front().find('@'));
    const auto* kept = m_mapQuoteItemLists.Find(sym);
    if (kept == nullptr)
        return false;
    request.SymList.clear();
    reply.Underlying = sym;
    // The reply gets its own copies, so that freeing it never touches the kept ones.
    for (const auto& item : *kept)
        reply.AddQuoteItem(new CQuoteItem(*item));
    return true;
}
