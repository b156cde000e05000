// Orders in the cache: the sent order, order updates, order ids and trigger prices, unnumbered
// orders handed back, the algorithm parameters of equity orders and the order-change hook.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Format.h"

using tvl::cache::OrderPtr;


// Each map owns its items, keyed by TempId until the server has numbered the order and by the
// record id as decimal text afterwards. Any other letter gives null, which callers that take the
// letter from a message have to check.
tvl::cache::OrderMap* CBaseCache::GetOrderMap(char cls) {
    switch (cls) {
    case 'E': return &m_mapOrdersE;
    case 'F': return &m_mapOrdersF;
    case 'O': return &m_mapOrdersO;
    case 'X': return &m_mapOrdersX;
    case 'B': return &m_mapOrdersB;
    default: return nullptr;
    }
}

// These maps hold bare pointers to items owned by the map of the same letter in GetOrderMap, so an
// entry has to leave here before its item is destroyed.
tvl::cache::OpenOrderMap* CBaseCache::GetOpenOrderMap(char cls) {
    switch (cls) {
    case 'E': return &m_mapOpenOrdersE;
    case 'F': return &m_mapOpenOrdersF;
    case 'O': return &m_mapOpenOrdersO;
    case 'X': return &m_mapOpenOrdersX;
    case 'B': return &m_mapOpenOrdersB;
    default: return nullptr;
    }
}

COrderUpdateItem* CBaseCache::AddSentOrder(const COrderMsg& msg) {
    auto* all = GetOrderMap(msg.Instrument);
    auto* open = GetOpenOrderMap(msg.Instrument);
    if (all == nullptr || open == nullptr)
        return nullptr;
    OrderPtr item;
    // An order sent again under the same TempId keeps its item, so pointers to it held elsewhere
    // stay good and only the fields are overwritten.
    if (!all->Remove(msg.TempId, &item) || !item)
        item = tvl::cache::NewOrderItem();
    tvl::cache::CopyOrderToItem(*item, msg);
    item->OrderTime = host_.ServerDateTimeText();
    item->LvsQty = msg.Qty;
    item->Status = 13;
    // The bare pointer is taken before the move below empties item; the open map and the caller
    // both need it.
    COrderUpdateItem* raw = item.get();
    all->Set(msg.TempId, std::move(item));
    open->Set(msg.TempId, raw);
    return raw;
}

// Counts new orders per class and account. The call that finds the count at the limit logs and
// steps it one past, so later calls match neither test and are refused silently: were the limit 3,
// calls one to three would succeed, the fourth would log and the fifth would say nothing.
bool CBaseCache::TakeNewOrder(char cls, const std::string& acct, int recordId) {
    int& count = m_OrdersPerAccount[{cls, acct}];
    if (count < MaxOrdersPerAccount) {
        ++count;
        return true;
    }
    if (count == MaxOrdersPerAccount) {
        host_.WriteLog(Format("Order %d of account %s not kept: the cache holds %d orders of the account", recordId,
                              acct.c_str(), MaxOrdersPerAccount));
        ++count;  // said once
    }
    return false;
}

COrderUpdateItem* CBaseCache::UpdateOrder(const COrderUpdateMsg& msg, char cls) {
    auto* all = GetOrderMap(cls);
    auto* open = GetOpenOrderMap(cls);
    if (all == nullptr || open == nullptr)
        return nullptr;
    // An update that comes before the server has numbered the order (record id 0) leaves it under
    // its TempId, so the numbered update that follows finds it there and moves it to its record
    // id; filed under "0" it would stay open beside its numbered copy for good.
    const bool unnumbered = msg.RecordId <= 0 && !msg.TempId.empty();
    const std::string key = unnumbered ? msg.TempId : Format("%d", msg.RecordId);
    // From here item owns an entry taken out of the map, while raw points to one still filed in
    // it. Before the branches below, at most one of them is set.
    OrderPtr item;
    COrderUpdateItem* raw = nullptr;
    if (!msg.TempId.empty() && all->Contains(msg.TempId)) {
        all->Remove(msg.TempId, &item);
        open->Remove(msg.TempId);
        // A numbered entry of the same order would be orphaned by the re-keying below.
        if (all->Contains(key) && key != msg.TempId) {
            // The open entry goes first because it points to the object that stale frees at the
            // end of this block.
            open->Remove(key);
            OrderPtr stale;
            all->Remove(key, &stale);
        }
    } else if (auto* slot = all->Find(key)) {
        raw = slot->get();
    }
    bool deletion = false;
    if (item || raw != nullptr) {
        COrderUpdateItem& it = item ? *item : *raw;
        if (msg.Action == 'D') {
            deletion = true;
            if (!item)
                all->Remove(key, &item);
            m_lstDeletedOrders.push_back(std::move(item));
            raw = m_lstDeletedOrders.back().get();
        } else {
            // Status 17 is not kept: the other fields of such an update are copied, but the order
            // goes back to the status it had, so one at 13 stays at 13.
            int previous = it.Status;
            tvl::cache::CopyOrderUpdate(it, msg);
            if (it.Status == 17)
                it.Status = previous;
        }
        COrderUpdateItem& cur = deletion ? *raw : it;
        if (cur.LvsQty <= 0 || deletion)
            open->Remove(key);
        if (!tvl::cache::IsLiveStatus(cur.Status) || deletion)
            RemoveOrderCxlInfo(cur);
        if (!deletion && item)
            raw = item.get();
    } else {
        // Only an order the cache does not hold uses up the account's allowance; a sent order
        // found by its TempId does not pass through here.
        if (!TakeNewOrder(cls, msg.Acct, msg.RecordId))
            return nullptr;
        item = tvl::cache::NewOrderItem();
        tvl::cache::CopyOrderUpdate(*item, msg);
        raw = item.get();
        if (tvl::cache::IsLiveStatus(raw->Status))
            AddOrderCxlInfoForItem(*raw);
        if (msg.Action == 'D') {
            // The item is created but a deletion files it nowhere: it joins the deleted list.
            deletion = true;
            m_lstDeletedOrders.push_back(std::move(item));
        }
    }
    // Filing under key is what moves an order to its record id: one taken out above as "T1" with
    // record id 42 is stored here as "42".
    if (!deletion) {
        if (item)
            all->Set(key, std::move(item));
        UpdateOrderAlgoParams(*raw);
        if (raw->LvsQty > 0)
            open->Set(key, raw);
    }
    if (raw->Instrument == 'O' && (raw->OrderFlags2 & 0x8))
        m_mapSpreadSymbols.Set(raw->SpreadId, raw->Sym);
    OnOrdersChanged();
    return raw;
}

// Matches by record id only, so an order still filed under its TempId stays unchanged and
// OnOrderConfirmed is not called.
void CBaseCache::UpdateOrderId(const COrderIdMsg& msg) {
    auto* all = GetOrderMap(msg.Instrument);
    if (all == nullptr)
        return;
    auto* slot = all->Find(Format("%d", msg.RecordId));
    if (slot == nullptr)
        return;
    COrderUpdateItem& it = **slot;
    it.ExchClOrdId = msg.ExchClOrdId;
    it.ExchOrderId = msg.ExchOrderId;
    it.ExchOrderId2 = msg.ExchOrderId2;
    it.MsgConfirm = msg.MsgConfirm;
    it.SenderPid = msg.SenderPid;
    OnOrderConfirmed(msg);
}

void CBaseCache::UpdateOrderTrigger(const CGeneralEventMsg& msg) {
    const int both = CGeneralEventMsg::kValidOrderRecordId | CGeneralEventMsg::kValidTriggerPrice;
    if ((msg.ValidFields & both) != both)
        return;
    auto* all = GetOrderMap(msg.Instrument);
    if (all == nullptr)
        return;
    if (auto* slot = all->Find(Format("%d", msg.OrderRecordId)))
        (*slot)->TriggerPrice = msg.TriggerPrice;
}

void CBaseCache::RemoveUnsentOrder(const COrderMsg& msg) { RemoveTempOrder(msg.Instrument, msg.TempId); }

COrderUpdateItem* CBaseCache::FindOrderByTempId(char cls, const std::string& tempId) {
    auto* all = GetOrderMap(cls);
    if (all == nullptr || tempId.empty())
        return nullptr;
    auto* slot = all->Find(tempId);
    return slot == nullptr ? nullptr : slot->get();
}

void CBaseCache::RemoveTempOrder(char cls, const std::string& tempId) {
    auto* all = GetOrderMap(cls);
    auto* open = GetOpenOrderMap(cls);
    COrderUpdateItem* item = FindOrderByTempId(cls, tempId);
    // An order with a record id and quantity left is kept. One without a record id goes whatever
    // its quantity, and so does a numbered one with nothing left.
    if (item == nullptr || open == nullptr || (item->RecordId >= 1 && item->LvsQty > 0))
        return;
    open->Remove(tempId);
    all->Remove(tempId);
    OnOrdersChanged();
}

void CBaseCache::UpdateOrderAlgoParams(const COrderUpdateItem& item) {
    if (item.Instrument != 'E')
        return;
    // With both texts empty the parameters are dropped, so a lookup by this record id then finds
    // none.
    if (item.Fix1.empty() && item.Fix2.empty()) {
        m_mapOrderAlgoParams.Remove(item.RecordId);
        return;
    }
    auto& slot = m_mapOrderAlgoParams[item.RecordId];
    if (!slot)
        slot = std::make_unique<CAlgoFixParams>();
    // a tag the update no longer carries keeps its earlier value
    slot->Decode(item.Fix1 + item.Fix2);
}

CAlgoFixParams* CBaseCache::FindOrderAlgoParams(int recordId) {
    auto* slot = m_mapOrderAlgoParams.Find(recordId);
    return slot == nullptr ? nullptr : slot->get();
}

void CBaseCache::OnOrdersChanged() {
    if (!host_.OrderFilesSwitch())
        return;
    // The writer is called for all five maps, whichever of them changed.
    WriteOrdersFile(m_mapOrdersE, true, 'E');
    WriteOrdersFile(m_mapOrdersF, false, 'F');
    WriteOrdersFile(m_mapOrdersO, false, 'O');
    WriteOrdersFile(m_mapOrdersX, false, 'X');
    WriteOrdersFile(m_mapOrdersB, false, 'B');
}

COrderUpdateItem* CBaseCache::FindOrderByRecordId(int recordId) {
    const std::string key = Format("%d", recordId);
    // The result of GetOrderMap is dereferenced unchecked, which holds only while it has a case
    // for each of these letters.
    for (char c : {'E', 'F', 'O', 'X', 'B'})
        if (auto* slot = GetOrderMap(c)->Find(key))
            return slot->get();
    return nullptr;
}

void CBaseCache::CancelOrders(const std::string& acct, const std::string& sym, int mode, char cls) {
    CancelOrders(sym, mode, acct, cls, nullptr, nullptr);
}
