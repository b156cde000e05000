// The day's order and trade lists: the paged requests to the order server and the storing of an
// order list reply.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "platform/core/Format.h"

namespace {

// Loads the day's orders and trades page by page, with a request mark and a list state kept for
// each instrument class. Record id 0 starts a class afresh and empties its cache, while a higher
// id continues after the last record received. Replies fill a map that owns the orders and a
// second map of plain pointers to those still open, so both must change together. The list states
// also decide whether a single update falls within the part already loaded.
constexpr int kPageSize = 250;

int OrderClassIndex(char cls) {
    switch (cls) {
    case 'E': return 0;
    case 'F': return 1;
    case 'O': return 2;
    case 'X': return 3;
    case 'B': return 4;
    default: return -1;
    }
}

// Class 'B' has orders but no trade list, so it gets -1 here and the remaining indexes match those
// of the orders.
int TradeClassIndex(char cls) {
    const int i = OrderClassIndex(cls);
    return i == 4 ? -1 : i;
}

} // namespace

void CBaseCache::RequestOrders(int startRecordId, char cls) {
    if (host_.NoOrderData())
        return;
    if (startRecordId == 0) {
        const int i = OrderClassIndex(cls);
        if (i >= 0) {
            // A class is started only once; ReloadDayLists takes the mark off to allow another
            // start.
            if (m_bOrdersRequested[i])
                return;
            m_bOrdersRequested[i] = true;
            m_OrderLists[i] = ListState{true, false, 0};
            ClearOrders(cls);
            // These two tables are filled from order replies without regard to class, yet they are
            // emptied only when the 'E' list restarts.
            if (cls == 'E') {
                ClearCxlInfo();
                m_mapOrderAlgoParams.clear();
            }
        }
    }
    if (!host_.HasServerConnection())
        return;
    COrderListRqstMsg rqst;
    rqst.Instrument = cls;
    rqst.Station = host_.TraderId();
    rqst.RqstType = '>';
    rqst.RecordId = startRecordId;
    rqst.RecordCnt = kPageSize;
    host_.SendToServer(rqst);
}

void CBaseCache::RequestTrades(int startRecordId, char cls) {
    if (host_.NoOrderData())
        return;
    if (startRecordId == 0) {
        const int i = TradeClassIndex(cls);
        if (i >= 0) {
            if (m_bTradesRequested[i])
                return;
            m_bTradesRequested[i] = true;
            m_TradeLists[i] = ListState{true, false, 0};
            ClearTrades(cls);
        }
    }
    if (!host_.HasServerConnection())
        return;
    CTradeListRqstMsg rqst;
    rqst.Instrument = cls;
    rqst.Station = host_.TraderId();
    rqst.RqstType = '>';
    rqst.RecordId = startRecordId;
    rqst.RecordCnt = kPageSize;
    rqst.Date = host_.TodayText();
    host_.SendToServer(rqst);
}

CBaseCache::ListState* CBaseCache::OrderListState(char cls) {
    const int i = OrderClassIndex(cls);
    return i < 0 ? nullptr : &m_OrderLists[i];
}

CBaseCache::ListState* CBaseCache::TradeListState(char cls) {
    const int i = TradeClassIndex(cls);
    return i < 0 ? nullptr : &m_TradeLists[i];
}

namespace {
// A complete list accepts any record id. While loading with LastRecordId 500, an update for 480 is
// accepted and one for 501 is not, as that record lies beyond the pages received. A class without
// a list gives false.
bool InRange(const CBaseCache::ListState* state, int recordId) {
    return state != nullptr && (state->Complete || (state->Loading && recordId <= state->LastRecordId));
}
} // namespace

bool CBaseCache::OrderUpdateInRange(char cls, int recordId) { return InRange(OrderListState(cls), recordId); }

bool CBaseCache::TradeUpdateInRange(char cls, int recordId) { return InRange(TradeListState(cls), recordId); }

// The marks must come off before the requests, because a start at record id 0 returns at once for
// a class still marked.
void CBaseCache::ReloadDayLists() {
    for (bool& mark : m_bOrdersRequested)
        mark = false;
    for (bool& mark : m_bTradesRequested)
        mark = false;
    for (ListState& state : m_OrderLists)
        state = ListState{};
    for (ListState& state : m_TradeLists)
        state = ListState{};
    for (char cls : {'E', 'F', 'O', 'X', 'B'})
        RequestOrders(0, cls);
    for (char cls : {'E', 'F', 'O', 'X'})
        RequestTrades(0, cls);
}

void CBaseCache::RequestPendingPages() {
    // The order of these letters must match OrderClassIndex, since the position selects the list
    // state; the trade loop uses the first four.
    const char orderClasses[] = {'E', 'F', 'O', 'X', 'B'};
    for (int i = 0; i < 5; ++i)
        if (m_OrderLists[i].Pending) {
            m_OrderLists[i].Pending = false;
            RequestOrders(m_OrderLists[i].LastRecordId, orderClasses[i]);
        }
    for (int i = 0; i < 4; ++i)
        if (m_TradeLists[i].Pending) {
            m_TradeLists[i].Pending = false;
            RequestTrades(m_TradeLists[i].LastRecordId, orderClasses[i]);
        }
}

// Returns the record id of the last item, from which a next page can continue, or 0 for an empty
// reply. The id is tracked even for a class that has no order maps.
int CBaseCache::OnOrderListReply(COrderListRplyMsg& reply) {
    auto* all = GetOrderMap(reply.Instrument);
    auto* open = GetOpenOrderMap(reply.Instrument);
    int last = 0;
    for (COrderUpdateItem* src = reply.GetFirstOrderUpdateItem(); src != nullptr;
         src = reply.GetNextOrderUpdateItem()) {
        last = src->RecordId;
        if (all == nullptr || open == nullptr)
            continue;
        const std::string key = Format("%d", src->RecordId);
        tvl::cache::OrderPtr copy = tvl::cache::NewOrderItem();
        // Held across the whole-item assignment, which would otherwise lose the pointer to the
        // copy's own block.
        void* extra = copy->ExtraData;
        *copy = *src;  // every message field; the copy keeps its own extra block
        copy->ExtraData = extra;
        // Taken before the move below empties the smart pointer; the item itself stays at the same
        // address, owned by the full map.
        COrderUpdateItem* raw = copy.get();
        // The replaced item is freed below: the open-order map must not keep pointing at it.
        open->Remove(key);
        all->Set(key, std::move(copy));
        UpdateOrderAlgoParams(*raw);
        // Only orders with quantity left enter the open map, so a record that is now filled drops
        // out through the removal above.
        if (raw->LvsQty > 0)
            open->Set(key, raw);
        if (raw->Instrument == 'O' && (raw->OrderFlags2 & 0x8))
            m_mapSpreadSymbols.Set(raw->SpreadId, raw->Sym);
        if (tvl::cache::IsLiveStatus(raw->Status))
            AddOrderCxlInfoForItem(*raw);
    }
    return last;
}
