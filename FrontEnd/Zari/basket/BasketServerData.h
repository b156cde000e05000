// What the server knows of sent baskets: one record per server basket and one per basket order,
// the counters and symbol set the panes read, and the older baskets whose orders were asked for.
#pragma once
#include "FrontEnd/Zari/basket/BasketRecords.h"
#include "msg/orders/OrderUpdateItem.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CBasketListRplyMsg;
class CBasketOrderListRplyMsg;
class CBasketUpdateMsg;
class COrderUpdateMsg;

namespace tvl::basket {

// The cache's equity orders as the window reads them.
class IBasketOrderSource {
public:
    virtual ~IBasketOrderSource() = default;
    virtual COrderUpdateItem* FindEquityOrder(int recordId) const = 0;
    virtual std::vector<COrderUpdateItem*> EquityOrders() const = 0;
    virtual bool EquityOrderListComplete() const = 0;
};

// What the panes hear of each record that arrives (their open maps and rebuild flags).
class IBasketServerListener {
public:
    virtual ~IBasketServerListener() = default;
    virtual void OnBasketRecord(int recordId, int lvsQty) = 0;
    virtual void OnOrderRecord(int recordId, int lvsQty) = 0;
    virtual void OnOrdersTaken() = 0;
};

// The basket fields both the list item and the update carry, all nineteen.
void CopyBasketItem(CBasketItem& to, const CBasketItem& from);
void CopyBasketUpdate(CBasketItem& to, const CBasketUpdateMsg& from);

class CBasketServerData {
public:
    explicit CBasketServerData(IBasketServerListener* listener = nullptr) : m_pListener(listener) {}
    void SetListener(IBasketServerListener* listener) { m_pListener = listener; }

    // A basket list reply; returns the index symbols not quoted before.
    std::vector<std::string> OnBasketListReply(const CBasketListRplyMsg& reply);
    void OnBasketUpdate(const CBasketUpdateMsg& msg);
    // Orders of an older basket: those the cache holds are left to the cache's own updates.
    void OnBasketOrderListReply(const CBasketOrderListRplyMsg& reply, const IBasketOrderSource& cache);
    // The cache's complete equity order list: every basket order it holds.
    void OnOrderListReply(const IBasketOrderSource& cache);
    void OnOrderUpdate(const COrderUpdateMsg& msg, COrderUpdateItem* item);
    // Baskets not of today (yyyymmdd) whose orders were not asked for yet; they count as asked.
    std::vector<int> TakeOlderBaskets(const std::string& today);
    // The cache's records are gone: every order record points at nothing until pointed again.
    void OnCacheRebuilt();
    // A new login: every record and counter goes, and so do the owned order copies.
    void Clear();

    const std::vector<std::unique_ptr<CBasketMidData>>& Baskets() const { return m_Mid; }
    const std::vector<std::unique_ptr<CBasketBotData>>& Orders() const { return m_Bot; }
    CBasketMidData* FindBasket(int recordId) const;
    CBasketBotData* FindOrder(int recordId) const;
    int BasketsNamed(const std::string& name) const;
    int OrdersOfBasket(int basketRecordId) const;
    bool Watches(const std::string& symbol) const { return m_Symbols.count(symbol) != 0; }
    std::size_t OwnedCopies() const { return m_Copies.size(); }

private:
    CBasketMidData& BasketFor(int recordId, const std::string& name);
    void TakeOrder(COrderUpdateItem* item, int recordId, int basketRecordId, const std::string& symbol);

    IBasketServerListener* m_pListener;
    std::vector<std::unique_ptr<CBasketMidData>> m_Mid;
    std::map<int, CBasketMidData*> m_MidById;
    std::vector<std::unique_ptr<CBasketBotData>> m_Bot;
    std::map<int, CBasketBotData*> m_BotById;
    std::set<std::string> m_Symbols;
    std::map<std::string, int> m_BasketsPerName;
    std::map<int, int> m_OrdersPerBasket;
    std::set<int> m_Requested;
    std::vector<std::unique_ptr<COrderUpdateItem>> m_Copies;
};

} // namespace tvl::basket
