// The books a swipe order reads: the book sources its swipe list names are subscribed for it, and
// the swipes that wait on a symbol try again once a reply or snapshot brought that symbol's data.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SwipeOrder.h"
#include "msg/marketdata/book/BookRqstMsg.h"

void CBaseCache::RequestOrderBooks(CSwipeOrder& swipe, const CLevelTwoInfo* book) {
    tvl::cache::SwipeList list;
    if (swipe.Instrument == 'E' && host_.GetSwipeList(swipe.ExecBroker, list)) {
        for (const auto& [display, dest] : list.DestByBook) {
            const std::string origin = GetBookOrigin(display);
            // A name with no book of its own is shown through the level 2 quotes.
            if (origin == display)
                continue;
            swipe.BookSet.Set(origin, "");
            if (book != nullptr && book->Sources.Contains(origin))
                continue;
            CBookRqstMsg rqst;
            rqst.Sym = swipe.Sym;
            rqst.SnapQuote = true;
            rqst.Registering = 1;
            rqst.DisplayType = 1;
            rqst.Origin = origin;
            rqst.Object = GetBookName(origin);
            rqst.SourceThreadId = host_.MainFrameId();
            host_.RequestBook(rqst);
        }
    }
    swipe.SubscriptionTime = host_.NowSeconds();
}

void CBaseCache::ResumeSwipeOrders(const std::string& symKey) {
    auto* keys = m_mapSwipeKeysBySym.Find(symKey);
    if (keys == nullptr)
        return;
    // A call may finish a swipe and edit this very list: work on a copy of the keys.
    const std::vector<std::string> waiting = *keys;
    std::vector<std::string> done;
    for (const auto& key : waiting)
        if (ProcessSwipeOrder(key, true, true))
            done.push_back(key);
    keys = m_mapSwipeKeysBySym.Find(symKey);
    if (keys == nullptr)
        return;
    for (const auto& key : done)
        std::erase(*keys, key);
    if (keys->empty())
        m_mapSwipeKeysBySym.Remove(symKey);
}
