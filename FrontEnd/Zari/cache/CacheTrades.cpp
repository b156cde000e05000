// Trades in the cache: trade updates and the trade list reply, the rows of spread legs, the
// currency of a symbol and the commission description of a trade.
#include <algorithm>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

// Returns null for an instrument without a trade map, so callers must check before use.
tvl::cache::TradeMap* CBaseCache::GetTradeMap(char cls) {
    switch (cls) {
    case 'E': return &m_mapTradesE;
    case 'F': return &m_mapTradesF;
    case 'O': return &m_mapTradesO;
    case 'X': return &m_mapTradesX;
    default: return nullptr;
    }
}

// Gives a new leg row its identity from the trade. Currency and account details are copied only if
// the cache knows them already; otherwise the row keeps its initial values.
void CBaseCache::FillSpreadRow(CPosRow& row, const CTradeUpdateItem& trade) {
    row.Fixed = true;
    row.SpreadKey = trade.SpreadId;
    if (const auto* cur = m_mapSymCurrency.Find(trade.Sym))
        row.Currency = *cur;
    if (auto* acct = m_mapAccounts.Find(trade.Acct)) {
        row.GroupId = (*acct)->GroupId;
        row.BoGroupId = (*acct)->BoGroupId;
        row.Description = (*acct)->Description;
    }
    CPositionItemEx& pos = row.OwnPosition();
    pos.Instrument = trade.Instrument;
    pos.Acct = trade.Acct;
    pos.Sym = trade.Sym;
    pos.Flags |= 0x1;
}

// There is one row per symbol within a spread, so two trades in the same leg share it. The trade
// itself is not added here: the callers append it to the row's Trades. A newly made row marks its
// spread as changed.
CPosRow* CBaseCache::FindOrCreateSpreadRow(const CTradeUpdateItem& trade) {
    auto& rows = m_mapSpreadRows[trade.SpreadId];
    if (auto* slot = rows.Find(trade.Sym))
        return slot->get();
    auto row = std::make_unique<CPosRow>();
    FillSpreadRow(*row, trade);
    m_mapChangedSpreads.Set(trade.SpreadId, "");
    return rows.Set(trade.Sym, std::move(row)).get();
}

// Empties the rows but keeps them. The lists hold plain pointers to trades owned by the trade
// maps, so no trade is destroyed.
void CBaseCache::ClearPositionRows() {
    for (auto& [spread, legs] : m_mapSpreadRows) {
        for (auto& [sym, row] : legs)
            if (row)
                row->Trades.clear();
        m_mapChangedSpreads.Set(spread, "");
    }
}

// Returns null for an unknown instrument or for the deletion of an unknown record. A deleted trade
// is still returned and stays readable.
CTradeUpdateItem* CBaseCache::UpdateTrade(const CTradeUpdateMsg& msg) {
    auto* map = GetTradeMap(msg.Instrument);
    if (map == nullptr)
        return nullptr;
    CTradeUpdateItem* item = nullptr;
    if (auto* slot = map->Find(msg.RecordId)) {
        item = slot->get();
        if (msg.Action == 'D') {
            // Ownership passes from the map to the deleted list, which keeps item valid for the
            // row search, the symbol maps below and the caller.
            std::unique_ptr<CTradeUpdateItem> taken;
            map->Remove(msg.RecordId, &taken);
            m_lstDeletedTrades.push_back(std::move(taken));
            if (!item->SpreadId.empty()) {
                if (auto* rows = m_mapSpreadRows.Find(item->SpreadId)) {
                    if (auto* row = rows->Find(item->Sym)) {
                        // The row must let go of the pointer, or its figures would go on counting
                        // the deleted trade.
                        auto& trades = (*row)->Trades;
                        auto it = std::find(trades.begin(), trades.end(), item);
                        if (it != trades.end()) {
                            trades.erase(it);
                            m_mapChangedSpreads.Set(msg.SpreadId, "");
                        }
                    }
                }
            }
        } else {
            // Written into the existing object, so pointers to it in leg rows stay good.
            tvl::cache::CopyTradeUpdate(*item, msg);
            // The trade may have changed account or symbol where it stands.
            for (auto& groups : m_TradeGroups)
                groups.Generation = ~std::uint64_t{0};
        }
    } else {
        if (msg.Action == 'D')
            return nullptr;
        auto created = std::make_unique<CTradeUpdateItem>();
        tvl::cache::CopyTradeUpdate(*created, msg);
        item = map->Set(msg.RecordId, std::move(created)).get();
        if (!item->SpreadId.empty())
            FindOrCreateSpreadRow(*item)->Trades.push_back(item);
    }
    m_mapSymCurrency.Set(item->Sym, item->Currency);
    m_mapSymNotes.Set(item->Sym, item->User4);
    return item;
}

// Looks up one account's trades in a symbol through an index built on demand. Null means no trades
// or an instrument without an index, which includes 'X'. The returned list is good only until the
// next rebuild.
const std::vector<CTradeUpdateItem*>* CBaseCache::TradesOf(char cls, const std::string& acct, const std::string& sym) {
    const int slot = cls == 'E' ? 0 : cls == 'F' ? 1 : cls == 'O' ? 2 : -1;
    auto* map = slot < 0 ? nullptr : GetTradeMap(cls);
    if (map == nullptr)
        return nullptr;
    TradeGroups& groups = m_TradeGroups[slot];
    // The separator keeps pairs apart that would otherwise join to the same text, such as "AB"
    // with "C" and "A" with "BC".
    auto keyOf = [](const std::string& a, const std::string& s) { return a + '\x1f' + s; };
    // The index is rebuilt only when the map's generation differs from the stored one. UpdateTrade
    // forces this after an edit in place by storing a value with all bits set.
    if (groups.Generation != map->Generation()) {
        groups.ByKey.clear();
        for (auto& [id, t] : *map)
            if (t)
                groups.ByKey[keyOf(t->Acct, t->Sym)].push_back(t.get());
        groups.Generation = map->Generation();
    }
    auto it = groups.ByKey.find(keyOf(acct, sym));
    return it == groups.ByKey.end() ? nullptr : &it->second;
}

// Returns the id of the last record listed, or 0 for an empty reply. The id is followed even if
// the instrument has no map and the records are skipped.
int CBaseCache::OnTradeListReply(const CTradeListRplyMsg& reply) {
    auto* map = GetTradeMap(reply.Instrument);
    int last = 0;
    for (const auto& src : reply.TradeUpdateItemList) {
        last = src->RecordId;
        if (map == nullptr)
            continue;
        auto copy = std::make_unique<CTradeUpdateItem>(*src);
        copy->ExtraData = nullptr;
        // A record listed again replaces the earlier one, which must leave its leg row too.
        if (auto* old = map->Find(copy->RecordId)) {
            CTradeUpdateItem* prev = old->get();
            if (auto* rows = m_mapSpreadRows.Find(prev->SpreadId))
                if (auto* row = rows->Find(prev->Sym)) {
                    auto& trades = (*row)->Trades;
                    trades.erase(std::remove(trades.begin(), trades.end(), prev), trades.end());
                }
        }
        // Read before copy is moved from in the call below.
        const int id = copy->RecordId;
        // Comes after the old record has left its leg row, since replacing it here would leave
        // that row with a pointer to a destroyed trade.
        CTradeUpdateItem* item = map->Set(id, std::move(copy)).get();
        // Set before the row is made, because FillSpreadRow reads the currency from this map.
        m_mapSymCurrency.Set(item->Sym, item->Currency);
        m_mapSymNotes.Set(item->Sym, item->User4);
        if (!item->SpreadId.empty())
            FindOrCreateSpreadRow(*item)->Trades.push_back(item);
    }
    return last;
}

// An unknown symbol gives an empty text.
std::string CBaseCache::GetSymbolCurrency(const std::string& sym) const {
    const auto* cur = m_mapSymCurrency.Find(sym);
    return cur == nullptr ? std::string() : *cur;
}

std::string CBaseCache::CommUnitText(char code) {
    switch (code) {
    case 'C': return "/shr";
    case 'D': return "/ord";
    case 'E': return "/exe";
    case 'G': return "g/a";
    case 'N': return "%not";
    case 'Y': return "/day";
    default: return "/?";
    }
}

std::string CBaseCache::RowCommissionText(const CTradeUpdateItem* rowTrade) {
    return rowTrade != nullptr ? TradeCommissionText(*rowTrade) : std::string();
}

// The first source with something to say wins: the trade's own commission name, its own rate, the
// name on its order, the account's name, and last the account's rates. The result is empty if none
// of them has any.
std::string CBaseCache::TradeCommissionText(const CTradeUpdateItem& trade) {
    if (!trade.CommName.empty())
        return trade.CommName;
    // A type without a positive rate does not count, and the search goes on to the order.
    if (trade.CommType != 0 && trade.CommRate > 0) {
        if (trade.CommType == 'G')
            return Format("%s %s", tvl::DoubleToG(trade.CommRate, 10).c_str(), "g/a");
        return Format("%s %s", tvl::DoubleToF(trade.CommRate, 6).c_str(), CommUnitText(trade.CommType).c_str());
    }
    if (COrderUpdateItem* order = FindOrderByRecordId(trade.OrderRecordId))
        if (!order->CommName.empty())
            return order->CommName;
    auto* slot = m_mapAccounts.Find(trade.Acct);
    if (slot == nullptr)
        return std::string();
    const CAcctItem& a = **slot;
    // Options have their own set of commission fields in the account, and the name, rate and
    // limits are all taken from the same set.
    const bool opt = trade.Instrument == 'O';
    const std::string& name = opt ? a.OptionsCommName : a.CommName;
    if (!name.empty())
        return name;
    const char unit = opt ? a.OptionsUnit : a.Unit;
    const double rate = opt ? a.OptionsRate : a.Rate;
    const double mn = opt ? a.OptionsMin : a.Min;
    const double mx = opt ? a.OptionsMax : a.Max;
    const double add = opt ? a.OptionsAddition : a.Addition;
    std::string text;
    if (unit != 0 && rate > 0)
        text = Format("%s %s ", tvl::DoubleToF(rate, 6).c_str(), CommUnitText(unit).c_str());
    // Appends to text, so the order of the calls below is the order shown.
    auto appendRes = [&](int id, double v) {
        std::string fmt = host_.LoadResString(id);
        // The resource text carries one "%s" for the number; a text without it gets the number appended.
        std::string num = tvl::DoubleToF(v, 6);
        std::size_t at = fmt.find("%s");
        text += at == std::string::npos ? fmt + num : fmt.substr(0, at) + num + fmt.substr(at + 2);
    };
    // A minimum or maximum is shown even when no rate was.
    if (mn > 0)
        appendRes(6657, mn);
    if (mx > 0)
        appendRes(6658, mx);
    // Unlike the limits above, an addition below zero is shown as well.
    if (add != 0)
        appendRes(6659, add);
    return text;
}
