// The frame's records of the server's baskets and their orders, kept from replies and updates.
// Links between baskets and orders are by record number, never by pointer.
#include "FrontEnd/Zari/basket/BasketServerData.h"

#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"

namespace tvl::basket {

// Assigns through the shared base class, so only the server's record data is replaced and whatever
// else the item holds stays.
void CopyBasketItem(CBasketItem& to, const CBasketItem& from)
{
    static_cast<tvl::msg::basket::BasketRecordData&>(to) = from;
}

void CopyBasketUpdate(CBasketItem& to, const CBasketUpdateMsg& from)
{
    static_cast<tvl::msg::basket::BasketRecordData&>(to) = from;
}

// Finds the basket by record number or adds an empty one, which the caller must fill. The name is
// counted only when the record is new, so repeated updates do not raise BasketsNamed. The map's
// raw pointers stay good while the vector grows, because each record is allocated on its own.
CBasketMidData& CBasketServerData::BasketFor(int recordId, const std::string& name)
{
    if (CBasketMidData* known = FindBasket(recordId))
        return *known;
    m_Mid.push_back(std::make_unique<CBasketMidData>());
    m_MidById[recordId] = m_Mid.back().get();
    ++m_BasketsPerName[name];
    return *m_Mid.back();
}

std::vector<std::string> CBasketServerData::OnBasketListReply(const CBasketListRplyMsg& reply)
{
    std::vector<std::string> toQuote;
    for (int i = 0; i < reply.BasketItemList.GetCount(); ++i) {
        const CBasketItem* item = reply.BasketItemList.At(static_cast<std::size_t>(i));
        if (!item)
            continue;
        CopyBasketItem(*BasketFor(item->RecordId, item->BasketName).Item, *item);
        // The insert succeeds only for a symbol not yet in the set, so two baskets on the same
        // index ask for one quote.
        if (!item->Index.empty() && m_Symbols.insert(item->Index).second)
            toQuote.push_back(item->Index);
        if (m_pListener)
            m_pListener->OnBasketRecord(item->RecordId, item->LvsQty);
    }
    return toQuote;
}

// An update may be the first word of a basket, in which case its record is made here. The data is
// copied before the listener hears of it, so the listener finds the new state.
void CBasketServerData::OnBasketUpdate(const CBasketUpdateMsg& msg)
{
    CopyBasketUpdate(*BasketFor(msg.RecordId, msg.BasketName).Item, msg);
    if (!msg.Index.empty())
        m_Symbols.insert(msg.Index);
    if (m_pListener)
        m_pListener->OnBasketRecord(msg.RecordId, msg.LvsQty);
}

// Stores the pointer without owning it. A known record is only pointed at the new item, which is
// also how records emptied by OnCacheRebuilt are filled again; the basket's order count rises only
// for a new record number.
void CBasketServerData::TakeOrder(COrderUpdateItem* item, int recordId, int basketRecordId, const std::string& symbol)
{
    if (CBasketBotData* known = FindOrder(recordId)) {
        known->Order = item;
    } else {
        m_Bot.push_back(std::make_unique<CBasketBotData>());
        m_Bot.back()->Order = item;
        m_BotById[recordId] = m_Bot.back().get();
        ++m_OrdersPerBasket[basketRecordId];
    }
    m_Symbols.insert(symbol);
}

void CBasketServerData::OnBasketOrderListReply(const CBasketOrderListRplyMsg& reply, const IBasketOrderSource& cache)
{
    for (int i = 0; i < reply.OrderUpdateItemList.GetCount(); ++i) {
        const COrderUpdateItem* item = reply.OrderUpdateItemList.At(static_cast<std::size_t>(i));
        // The cache's own record wins over a copy, and such orders come in through
        // OnOrderListReply or OnOrderUpdate.
        if (!item || cache.FindEquityOrder(item->RecordId))
            continue;
        // A second reply for an order already copied refreshes that copy instead of adding one.
        CBasketBotData* known = FindOrder(item->RecordId);
        if (known && known->Order && known->Order->ExtraData == this) {
            *known->Order = *item;
            // The assignment may overwrite the mark. Without it, the next reply would add a second
            // copy and OnCacheRebuilt would drop this one.
            known->Order->ExtraData = this;
        } else {
            m_Copies.push_back(std::make_unique<COrderUpdateItem>(*item));
            m_Copies.back()->ExtraData = this;  // marks the frame's own copies
            TakeOrder(m_Copies.back().get(), item->RecordId, item->BasketRecordId, item->Sym);
        }
        if (m_pListener)
            m_pListener->OnOrderRecord(item->RecordId, item->LvsQty);
    }
    // Told once per reply, after the last order, so that one rebuild covers them all.
    if (m_pListener)
        m_pListener->OnOrdersTaken();
}

void CBasketServerData::OnOrderListReply(const IBasketOrderSource& cache)
{
    for (COrderUpdateItem* item : cache.EquityOrders()) {
        // An order without a positive basket number belongs to no basket and gets no record.
        if (!item || item->BasketRecordId <= 0)
            continue;
        TakeOrder(item, item->RecordId, item->BasketRecordId, item->Sym);
        if (m_pListener)
            m_pListener->OnOrderRecord(item->RecordId, item->LvsQty);
    }
}

// The numbers come from the message, while the record keeps a pointer to the item, which must
// therefore live until OnCacheRebuilt or Clear.
void CBasketServerData::OnOrderUpdate(const COrderUpdateMsg& msg, COrderUpdateItem* item)
{
    if (msg.BasketRecordId <= 0)
        return;
    TakeOrder(item, msg.RecordId, msg.BasketRecordId, msg.Sym);
    if (m_pListener)
        m_pListener->OnOrderRecord(msg.RecordId, msg.LvsQty);
}

// Returns each basket once: the ids handed out are remembered until Clear, so a second call gives
// only baskets added since. The first eight characters of Time are compared as text, so today must
// be in the same form.
std::vector<int> CBasketServerData::TakeOlderBaskets(const std::string& today)
{
    std::vector<int> ids;
    for (const auto& b : m_Mid) {
        const std::string day = b->Item->Time.substr(0, 8);
        if (day != today && m_Requested.insert(b->Item->RecordId).second)
            ids.push_back(b->Item->RecordId);
    }
    return ids;
}

// Must run before the old pointers are read again. Records and counts stay, so orders taken anew
// find their record by number and are not counted twice.
void CBasketServerData::OnCacheRebuilt()
{
    // The frame's own copies outlive the cache; only the cache's records are gone.
    for (const auto& b : m_Bot)
        if (b->Order && b->Order->ExtraData != this)
            b->Order = nullptr;
}

// The maps point into the vectors, so they must be emptied together. The listener is not told and
// has to clear its own state, and pointers handed out earlier are dead afterwards.
void CBasketServerData::Clear()
{
    m_Mid.clear();
    m_MidById.clear();
    m_Bot.clear();
    m_BotById.clear();
    m_Symbols.clear();
    m_BasketsPerName.clear();
    m_OrdersPerBasket.clear();
    m_Requested.clear();
    m_Copies.clear();
}

// Null for an unknown number; the record stays owned here.
CBasketMidData* CBasketServerData::FindBasket(int recordId) const
{
    auto it = m_MidById.find(recordId);
    return it == m_MidById.end() ? nullptr : it->second;
}

CBasketBotData* CBasketServerData::FindOrder(int recordId) const
{
    auto it = m_BotById.find(recordId);
    return it == m_BotById.end() ? nullptr : it->second;
}

// Counts distinct record numbers under the name each was first seen with, 0 for an unknown name.
int CBasketServerData::BasketsNamed(const std::string& name) const
{
    auto it = m_BasketsPerName.find(name);
    return it == m_BasketsPerName.end() ? 0 : it->second;
}

int CBasketServerData::OrdersOfBasket(int basketRecordId) const
{
    auto it = m_OrdersPerBasket.find(basketRecordId);
    return it == m_OrdersPerBasket.end() ? 0 : it->second;
}

} // namespace tvl::basket
