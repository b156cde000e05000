// Construction and teardown of the cache, the cache key of a symbol, the periodic maintenance
// and the built-in reference tables.
#include "FrontEnd/Zari/cache/BaseCache.h"

#include <cmath>

#include "msg/marketdata/chart/ChartItem.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"

namespace tvl::cache {

// ExtraData is an untyped pointer, so it must be cast back to COrderExtra before the delete, and
// it has to go first, while the item that holds it still exists. The block must therefore come
// from a plain new of that type, as NewOrderItem does.
void OrderItemDeleter::operator()(COrderUpdateItem* item) const {
    if (item == nullptr)
        return;
    delete static_cast<COrderExtra*>(item->ExtraData);
    delete item;
}

OrderPtr NewOrderItem() {
    OrderPtr item(new COrderUpdateItem());
    item->ExtraData = new COrderExtra();
    return item;
}

namespace {
// Assignment of the shared message fields leaves ExtraData alone only if we put it back.
template <class F>
void KeepingExtra(COrderUpdateItem& item, F&& copy) {
    // The saved pointer is the block OrderItemDeleter will free. If the copy replaced it, the
    // item's own block would leak and the deleter would be handed a pointer the item does not own.
    void* extra = item.ExtraData;
    copy();
    item.ExtraData = extra;
}
} // namespace

void CopyOrderToItem(COrderUpdateItem& item, const COrderMsg& m) {
    KeepingExtra(item, [&] {
        // The casts narrow the assignment to the base part that item and message share; the fields
        // outside the two bases follow one by one, so a new field of that kind needs its own line
        // here.
        static_cast<tvl::msg::orders::OrderAlgoData&>(item) = m;
        static_cast<tvl::msg::orders::OrderMarketData&>(item) = m;
        item.Instrument = m.Instrument;
        item.Station = m.Station;
        item.Acct = m.Acct;
        item.SeqNo = m.SeqNo;
        item.ClOrdId = m.ClOrdId;
        item.Side = m.Side;
        item.Qty = m.Qty;
        item.MinQty = m.MinQty;
        item.LvsQty = m.LvsQty;
        item.Display = m.Display;
        item.RefreshQty = m.RefreshQty;
        item.Sym = m.Sym;
        item.ListingExch = m.ListingExch;
        item.LmtPrice = m.LmtPrice;
        item.StpPrice = m.StpPrice;
        item.PriceType = m.PriceType;
        item.Tif = m.Tif;
        item.TifSeconds = m.TifSeconds;
        item.ExecInst = m.ExecInst;
        item.Dest = m.Dest;
        item.ExecBroker = m.ExecBroker;
        item.Status = m.Status;
        item.OrderTime = m.OrderTime;
        item.Source = m.Source;
        item.RecordId = m.RecordId;
        item.ParentRecordId = m.ParentRecordId;
        item.OrderFlags = m.OrderFlags;
        item.OrderFlags2 = m.OrderFlags2;
        item.Discretion = m.Discretion;
        item.PegDiff = m.PegDiff;
        item.TempId = m.TempId;
        item.CommName = m.CommName;
        item.GoodTilDate = m.GoodTilDate;
        item.BatchId = m.BatchId;
        item.User = m.User;
        item.TrailAmt = m.TrailAmt;
        item.TrailInc = m.TrailInc;
        item.TrailId = m.TrailId;
        item.LocateBroker = m.LocateBroker;
        item.Giveup = m.Giveup;
        item.BasketName = m.BasketName;
        item.BasketRecordId = m.BasketRecordId;
        item.BoAcct = m.BoAcct;
        item.SenderPid = m.SenderPid;
        item.SettlementDate = m.SettlementDate;
        item.Fix1 = m.Fix1;
        item.Fix2 = m.Fix2;
    });
}

void CopyOrderUpdate(COrderUpdateItem& item, const COrderUpdateMsg& m) {
    KeepingExtra(item, [&] {
        static_cast<tvl::msg::orders::OrderUpdateData&>(item) = m;
        // Instrument is assigned separately from the shared update data, as in CopyTradeUpdate.
        item.Instrument = m.Instrument;
    });
}

void CopyTradeUpdate(CTradeUpdateItem& item, const CTradeUpdateMsg& m) {
    // Same save and restore as KeepingExtra, written out because that helper takes an order item.
    void* extra = item.ExtraData;
    static_cast<tvl::msg::trades::TradeUpdateData&>(item) = m;
    item.Instrument = m.Instrument;
    item.ExtraData = extra;
}

// A status number not listed counts as not live: 6 gives true, 5 gives false. A new working status
// has to be added here.
bool IsLiveStatus(int s) {
    switch (s) {
    case 2: case 4: case 6: case 7: case 10: case 11: case 13: case 14: case 15: case 16: case 17:
        return true;
    default:
        return false;
    }
}

} // namespace tvl::cache

CBaseCache::CBaseCache(tvl::cache::ICacheHost& host) : host_(host) {
    for (const char* c : {"USD", "CAD", "GBP", "EUR", "CHF", "SEK", "DKK", "BRL", "JPY", "HKD", "CNY"})
        m_mapCurrencies.Set(c, "");
    LoadSymCodes();
    LoadLocalAccts();
    // AddTickSizeRow appends, so building onto a filled table would double its rows.
    ClearTickSizes();
    BuildTickSizes();
    LoadSpreadNames();
    LoadBrokerCodes();
    BuildAlgoDefaults();
}

CBaseCache::~CBaseCache() {
    // Lists that were never read this run are left as they are on disk.
    if (m_bSymInfoLoaded || !m_mapSymInfo.empty())
        SaveSymInfo();
    // The save has to precede the clear, or an empty list would be written.
    SaveLocalAccts();
    ClearLocalAccts();
    // Either condition is enough: a list that was read and then emptied is still saved, and so are
    // orders staged without the file having been read.
    if (m_bStageOrdersLoaded || !m_mapDeskStageOrders.empty())
        SaveStageOrders();
    ClearTickSizes();
    m_mapOrderAlgoParams.clear();
    SaveAutoHedges();
    // Positions are owned by the account records: the groups that only refer to them go first.
    ClearGroupInfos();
    ClearSymbolInfos();
    ClearUnderlyingGroups();
    ClearPendingPositions();
    ClearAccountInfos();
    ClearAccounts();
    for (char c : {'E', 'F', 'O', 'X', 'B'})
        ClearOrders(c);
    // Trades have no 'B' class, unlike the orders above.
    for (char c : {'E', 'F', 'O', 'X'})
        ClearTrades(c);
    m_mapSpreadRows.clear();
    ClearDeletedOrders();
    ClearDeletedTrades();
    ClearQuotes();
    m_mapBooks.clear();
    SaveTriggers();
    ClearPriceAlerts();
    ClearScannerAlerts();
}

std::string CBaseCache::GetCacheSymbol(const std::string& symbol, char cls) const {
    // The ".O" is looked for anywhere in the symbol, not just at its end; a symbol containing it,
    // or of another class, comes back unchanged.
    if (cls == 'O' && symbol.find(".O") == std::string::npos)
        return host_.JoinSymbol(symbol, 'O');
    return symbol;
}

void CBaseCache::RefreshTick(bool forceHedge) {
    for (auto& [key, watch] : m_mapWatchItemInfo)
        watch->Clear();
    // Reset before the account pass, so that the previous refresh's total does not carry over.
    m_dTotalAbsValue = 0.0;
    for (auto& [acct, info] : m_mapItemInfo)
        info->Recalculate(*this, host_, true, true, false);
    // A second pass is needed because the shares depend on the total over all accounts. With a
    // total of 400, a position worth -100 gets 25; a total of 0 gives 0 instead of a division by
    // zero.
    for (auto& [acct, info] : m_mapItemInfo)
        for (CPositionItemEx* p : info->Positions)
            p->PercentOfTotal = m_dTotalAbsValue > 0.0 ? std::fabs(p->MarketValue) / m_dTotalAbsValue * 100.0 : 0.0;
    // The underlying groups come after the accounts, and forceHedge is passed on here alone.
    for (auto& [key, group] : m_mapHedgeItemInfo)
        group->Recalculate(*this, host_, false, false, forceHedge);
    RecalcSpreadRows();
    host_.BroadcastCacheRefresh();
    // The change marks are dropped after the broadcast, so that whatever it runs can still see
    // what changed since the last refresh.
    m_mapChangedSpreads.clear();
    for (auto& [sym, quote] : m_mapQuotes)
        quote->Changed = false;
    for (auto& [acct, info] : m_mapItemInfo)
        for (CPositionItemEx* p : info->Positions)
            p->Changed = false;
}

void CBaseCache::ExpireLastSendTimes() {
    const std::time_t now = tvl::CurrentClock().WallTime();
    // Keys are collected first because removing entries during the loop would disturb the
    // iteration. An entry stamped 100 stays at 104 and goes at 105.
    std::vector<std::string> old;
    for (auto& [key, when] : m_mapLastSendTimes)
        if (now - when >= 5)
            old.push_back(key);
    for (const auto& key : old)
        m_mapLastSendTimes.Remove(key);
}

void CBaseCache::OnSecondTimer() {
    RetrySwipeOrders();
    RecalcOptions(std::string(), false);
}

void CBaseCache::ClearOrders(char cls) {
    // The counts are keyed by class and account, so the class's MaxOrdersPerAccount allowance
    // starts afresh together with its maps.
    std::erase_if(m_OrdersPerAccount, [cls](const auto& e) { return e.first.first == cls; });
    if (auto* open = GetOpenOrderMap(cls))
        open->clear();
    if (auto* all = GetOrderMap(cls))
        all->clear();
}

// The lists in m_TradeGroups point at these trades and are not emptied here; they are rebuilt once
// the map's generation has moved.
void CBaseCache::ClearTrades(char cls) {
    if (auto* m = GetTradeMap(cls))
        m->clear();
}

void CBaseCache::ClearQuotes() {
    // The leg pointers refer to records m_mapQuotes owns, so they are nulled before those are
    // freed; the spread records themselves stay.
    for (auto& [name, spread] : m_mapSpreadInfo)  // their legs go with the records
        spread->m_pLeg1 = spread->m_pLeg2 = nullptr;
    m_mapQuotes.clear();
    m_mapQuoteRqsts.clear();
}

void CBaseCache::ClearMarginTiers() {
    m_mapMarginTiers.clear();
    m_mapMarginTiers2.clear();
}

// A null connection matches all records. The records are kept and lose just their Subscribed mark.
void CBaseCache::ResetQuoteSubscriptions(const void* connection) {
    for (auto& [sym, quote] : m_mapQuotes)
        if (connection == nullptr || quote->SourceConnection == connection)
            quote->Subscribed = false;
}

void CBaseCache::AddTickSizeRow(std::vector<CTickSizeRow>& list, const std::string& market, double bound,
                                double tick) {
    list.push_back(CTickSizeRow{market, bound, tick});
}

void CBaseCache::BuildTickSizes() {
    // Each pair is an inclusive upper bound and its tick. Bounds must ascend with the open row
    // last, since GetTick takes the first row that fits.
    static const double hk[][2] = {{0.25, 0.001}, {0.5, 0.005}, {10, 0.01},  {20, 0.02},  {100, 0.05}, {200, 0.1},
                                   {500, 0.2},    {1000, 0.5},  {2000, 1},   {5000, 2},   {-1, 5}};
    static const double jp[][2] = {{1000, 0.1},    {5000, 0.5},     {10000, 1},     {50000, 5},
                                   {100000, 10},   {500000, 50},    {1000000, 100}, {5000000, 500},
                                   {10000000, 1000}, {50000000, 5000}, {-1, 10000}};
    auto& h = m_mapTickSizes["HK"];
    for (const auto& r : hk)
        AddTickSizeRow(h, "HK", r[0], r[1]);
    auto& j = m_mapTickSizes["JP"];
    for (const auto& r : jp)
        AddTickSizeRow(j, "JP", r[0], r[1]);
}

double CBaseCache::GetTick(const std::string& market, double price, double def) const {
    const auto* rows = m_mapTickSizes.Find(market);
    if (rows == nullptr)
        return def;
    // In the HK table 0.25 gives 0.001, 0.3 gives 0.005 and 6000 falls through to the open row's
    // 5.
    for (const auto& r : *rows)
        if (r.Bound < 0 || r.Bound >= price)
            return r.Tick;
    // Reached when no row fits, which a table ending in an open row prevents for ordinary prices.
    return def;
}

void CBaseCache::UpdateSymInfo(const COrderMsg& msg) {
    if (!host_.SymInfoUpdateEnabled() || !msg.IsReason(MsgReasons::Create) || msg.Qty <= 0)
        return;
    auto* slot = m_mapSymInfo.Find(msg.Sym);
    if (slot == nullptr) {
        auto info = std::make_unique<CSymInfo>();
        info->Symbol = msg.Sym;
        slot = &m_mapSymInfo.Set(msg.Sym, std::move(info));
    }
    CSymInfo& info = **slot;
    // A repeated quantity stops here, sparing the clients a message and the disk a write.
    if (info.LastQty == msg.Qty)
        return;
    info.LastQty = msg.Qty;
    CGeneralMsg general;
    general.Action = 77;
    // An order for 300 of ABC is sent as "ABC,300".
    general.Value = Format("%s,%d", msg.Sym.c_str(), msg.Qty);
    host_.SendToClients(general);
    SaveSymInfo();
}
