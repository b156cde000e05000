// Depth books in the cache: book replies and the subscription object of a book source.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/marketdata/book/BookRplyMsg.h"

CLevelTwoInfo* CBaseCache::FindBook(const std::string& sym) {
    auto* slot = m_mapBooks.Find(sym);
    return slot == nullptr ? nullptr : slot->get();
}

void CBaseCache::ApplyBookReply(const CBookRplyMsg& reply, bool perOrder) {
    auto& slot = m_mapBooks[reply.Sym];
    if (!slot)
        slot = std::make_unique<CLevelTwoInfo>();
    CLevelTwoInfo& book = *slot;
    book.Sources.Set(reply.Origin, "");
    const std::string from1 = host_.LoadResString(2953), to1 = host_.LoadResString(3452);
    const std::string from2 = host_.LoadResString(2955), to2 = host_.LoadResString(2964);
    for (const auto& item : reply.BookItemList) {
        std::string name = item->MarketMakerId.empty() ? reply.Origin : item->MarketMakerId;
        if (!from1.empty() && name == from1)
            name = to1;
        else if (!from2.empty() && name == from2)
            name = to2;
        if (item->Side == 'S')
            book.SetAskFromBookItem(name, item->Price, item->Size, perOrder);
        else
            book.SetBidFromBookItem(name, item->Price, item->Size, perOrder);
    }
}

std::string CBaseCache::GetBookName(const std::string& source) {
    static const std::pair<const char*, const char*> names[] = {
        {"ISB", "-BOOKISLD-"},   {"ARB", "-BOOKARCA-"},       {"EAB", "-BOOKATTN-"},       {"ATB", "-BOOKATTN-"},
        {"EXB", "-BOOKNOCI-"},   {"NOB", "-BOOKNOCI-"},       {"NYB", "-BOOKNYSE-"},       {"AXB", "-BOOKAMEX-"},
        {"BRB", "-BOOKBRUT-"},   {"NYLQ", "-BOOKNYLQ-"},      {"BAB", "-BOOKBATS-"},       {"TRB", "-BOOKTRAC-"},
        {"CHIX", "-BOOKCHIX-"},  {"BMFB", "-BOOKBMFB-"},      {"NSDQ", "-TOTALVIEW-"},     {"BMFBF", "-BOOKBMFB.FUT-"},
        {"BMFBO", "-BOOKBMFB.OPT-"},
    };
    for (const auto& [from, to] : names)
        if (source == from)
            return to;
    return source;
}
