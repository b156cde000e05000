// Read-only questions about orders, positions, risk limits and margin tiers that windows, the
// order checks and the automation server ask the cache.
#include <climits>
#include <cstdlib>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "msg/account/AcctMsgs.h"
#include "msg/control/RegisterMsg.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"

namespace {
// The loops below dereference what GetOrderMap and GetOpenOrderMap return for these letters
// without a check, so a letter added here needs a case in both.
constexpr char kClasses[] = {'E', 'F', 'O', 'X', 'B'};
}

namespace tvl::cache {
// The three side sets do not overlap, and a letter in none of them adds nothing in GetNetOpenQty.
// These are side codes: 'E' here is unrelated to the instrument 'E'.
bool IsBuySide(char s) { return s == 'B' || s == 'C' || s == 'M'; }
bool IsSellSide(char s) { return s == 'S' || s == 'P'; }
bool IsShortSide(char s) { return s == 'T' || s == 'E'; }

// Tells whether item is the order that msg replaces. The client order ids decide when the message
// has both, even if they differ; otherwise it is the TempId for an item without a record id, and
// the record id for the rest.
bool IsReplacedOrder(const COrderUpdateItem& item, const COrderMsg& msg) {
    if (!msg.IsReason(MsgReasons::Replace))
        return false;
    if (!msg.ClOrdId.empty() && !msg.OldClOrdId.empty())
        return item.ClOrdId == msg.OldClOrdId;
    if (item.RecordId <= 0)
        return item.TempId == msg.TempId;
    return item.RecordId == msg.RecordId;
}
} // namespace tvl::cache

using tvl::cache::IsBuySide;
using tvl::cache::IsSellSide;
using tvl::cache::IsShortSide;

// The key is a TempId or a record id in decimal text, as UpdateOrder files them.
COrderUpdateItem* CBaseCache::FindOrderByKey(const std::string& key) {
    for (char c : kClasses)
        if (auto* slot = GetOrderMap(c)->Find(key))
            return slot->get();
    return nullptr;
}

COrderUpdateItem* CBaseCache::FindOrderByClOrdId(const std::string& clOrdId) {
    // An empty id would match the first order that has no ClOrdId.
    if (clOrdId.empty())
        return nullptr;
    for (char c : kClasses)
        for (auto& [key, o] : *GetOrderMap(c))
            if (o->ClOrdId == clOrdId)
                return o.get();
    return nullptr;
}

COrderUpdateItem* CBaseCache::FindOpenOrderByRecordId(int recordId) {
    const std::string key = Format("%d", recordId);
    for (char c : kClasses)
        if (auto* slot = GetOpenOrderMap(c)->Find(key))
            return *slot;
    return nullptr;
}

COrderUpdateItem* CBaseCache::FindOpenOrderForMsg(const COrderMsg& msg) {
    auto* open = GetOpenOrderMap(msg.Instrument);
    if (open == nullptr)
        return nullptr;
    if (msg.OldClOrdId.empty()) {
        auto* slot = open->Find(Format("%d", msg.RecordId));
        return slot == nullptr ? nullptr : *slot;
    }
    // The open map is not keyed by ClOrdId, so the class's open orders are walked. A miss returns
    // null without falling back to the record id.
    for (auto& [key, o] : *open)
        if (o->ClOrdId == msg.OldClOrdId)
            return o;
    return nullptr;
}

COrderUpdateItem* CBaseCache::FindOrderBySymbol(const std::string& sym, char cls) {
    auto* all = GetOrderMap(cls);
    if (all != nullptr)
        for (auto& [key, o] : *all)
            if (o->Sym == sym)
                return o.get();
    return nullptr;
}

COrderUpdateItem* CBaseCache::FindOpenOrderByAge(const std::string& sym, char cls, bool newest) {
    auto* open = GetOpenOrderMap(cls);
    if (open == nullptr)
        return nullptr;
    // Age is judged by record id, a higher one counting as newer: of 120, 135 and 128, newest
    // gives 135 and oldest 120. The start values are the far ends of the range, so the first order
    // that qualifies replaces them.
    int best = newest ? 0 : INT_MAX;
    COrderUpdateItem* found = nullptr;
    for (auto& [key, o] : *open) {
        if (o->Sym != sym || o->RecordId <= 0 || (o->OrderFlags2 & 0x10))
            continue;
        if (host_.OwnStationRestricted() && o->Station != host_.TraderId())
            continue;
        if (newest ? o->RecordId > best : o->RecordId < best) {
            best = o->RecordId;
            found = o;
        }
    }
    return found;
}

// Finished orders that are still kept count as well, but not those that UpdateOrder has moved to
// the deleted list.
bool CBaseCache::IsBatchIdInUse(const std::string& batchId) {
    if (batchId.empty())
        return false;
    for (char c : kClasses)
        for (auto& [key, o] : *GetOrderMap(c))
            if (o->BatchId == batchId)
                return true;
    return false;
}

CTradeUpdateItem* CBaseCache::FindTradeByRecordId(int recordId) {
    for (char c : {'E', 'F', 'O', 'X'})
        if (auto* slot = GetTradeMap(c)->Find(recordId))
            return slot->get();
    return nullptr;
}

// With buy false this counts whatever is not on the buy side: sells, shorts and unlisted letters
// together.
int CBaseCache::CountOpenOrders(const std::string& sym, const std::string& acct, bool buy, char cls) {
    auto* open = GetOpenOrderMap(cls);
    int n = 0;
    if (open != nullptr)
        for (auto& [key, o] : *open)
            if (o->Sym == sym && o->Acct == acct && IsBuySide(o->Side) == buy)
                ++n;
    return n;
}

// Adds what is left of open buys and subtracts what is left of sells and shorts: 300 to buy, 100
// to sell and 50 short give 150 with all three switches on. The order that msg replaces is left
// out, so its quantity does not stand beside that of its replacement.
int CBaseCache::GetNetOpenQty(const COrderMsg& msg, bool buys, bool sells, bool shorts, bool futuresRoot) {
    auto* open = GetOpenOrderMap(msg.Instrument);
    if (open == nullptr)
        return 0;
    std::string root;
    // When the futures root of the message's symbol cannot be found, the comparison falls back to
    // the exact symbol.
    const bool byRoot = msg.Instrument == 'F' && futuresRoot && host_.GetFuturesRoot(msg.Sym, root);
    int total = 0;
    for (auto& [key, o] : *open) {
        if (o->Acct != msg.Acct || tvl::cache::IsReplacedOrder(*o, msg))
            continue;
        if (byRoot) {
            std::string other;
            if (!host_.GetFuturesRoot(o->Sym, other) || other != root)
                continue;
        } else if (o->Sym != msg.Sym) {
            continue;
        }
        if (IsBuySide(o->Side)) {
            if (buys)
                total += o->LvsQty;
        } else if (IsSellSide(o->Side)) {
            if (sells)
                total -= o->LvsQty;
        } else if (IsShortSide(o->Side)) {
            if (shorts)
                total -= o->LvsQty;
        }
    }
    return total;
}

int CBaseCache::GetOpenOrderQty(int parentRecordId, int excludedRecordId, char cls) {
    auto* open = GetOpenOrderMap(cls);
    int sum = 0;
    if (open != nullptr)
        for (auto& [key, o] : *open)
            if (o->ParentRecordId == parentRecordId && o->RecordId != excludedRecordId)
                sum += o->LvsQty;
    return sum;
}

// Takes the full Qty of the parent's kept orders, finished ones included, where GetOpenOrderQty
// adds only what is left of open ones.
int CBaseCache::GetChildOrderQty(int parentRecordId, char cls) {
    auto* all = GetOrderMap(cls);
    int sum = 0;
    if (all != nullptr)
        for (auto& [key, o] : *all)
            if (o->ParentRecordId == parentRecordId)
                sum += o->Qty;
    return sum;
}

int CBaseCache::GetChildExecQty(int parentRecordId, char cls) {
    auto* all = GetOrderMap(cls);
    int sum = 0;
    if (all != nullptr)
        for (auto& [key, o] : *all)
            if (o->ParentRecordId == parentRecordId)
                sum += o->CumExecQty;
    return sum;
}

double CBaseCache::GetHighestSellPrice(const COrderMsg& msg) {
    auto* open = GetOpenOrderMap(msg.Instrument);
    double best = -1.0;
    if (open == nullptr)
        return best;
    for (auto& [key, o] : *open) {
        if (o->Sym != msg.Sym || o->Acct != msg.Acct || !IsSellSide(o->Side))
            continue;
        // The limit price goes before the stop price, so a limit of 10.5 with a stop of 9 counts
        // as 10.5. With neither, PriceType 2 counts as 999999 and other orders as -1, the same
        // result as having no sell order.
        double price = o->LmtPrice > 0 ? o->LmtPrice : o->StpPrice > 0 ? o->StpPrice : o->PriceType == 2 ? 999999 : -1;
        if (price > best)
            best = price;
    }
    return best;
}

int CBaseCache::GetOpenBuyQty(const COrderMsg& msg, bool withNew) {
    auto* open = GetOpenOrderMap(msg.Instrument);
    long long total = withNew ? msg.Qty : 0;
    if (open != nullptr)
        for (auto& [key, o] : *open)
            if (o->Sym == msg.Sym && o->Acct == msg.Acct && IsBuySide(o->Side))
                total += o->LvsQty;
    // A total below 1 comes back as -999999999, so a caller has to test for it before calculating.
    // The sum runs in 64 bits and is capped at INT_MAX.
    return total < 1 ? -999999999 : static_cast<int>(std::min<long long>(total, INT_MAX));
}

int CBaseCache::GetOpenOrderCount(char cls) {
    auto* open = GetOpenOrderMap(cls);
    return open == nullptr ? 0 : static_cast<int>(open->size());
}

int CBaseCache::CountWorkingOrders() {
    int n = 0;
    for (char cls : {'E', 'F', 'O', 'X'})
        n += GetOpenOrderCount(cls);
    return n;
}

bool CBaseCache::HasOpenSellOrder(const COrderMsg& msg) {
    auto* open = GetOpenOrderMap(msg.Instrument);
    if (open != nullptr)
        for (auto& [key, o] : *open)
            if (o->Sym == msg.Sym && o->Acct == msg.Acct && IsSellSide(o->Side))
                return true;
    return false;
}

int CBaseCache::GetPositionQty(const std::string& sym, const std::string& acct, char cls, bool futuresRoot) {
    std::string root;
    if (cls == 'F' && futuresRoot && host_.GetFuturesRoot(sym, root))
        return GetRootPositionQty(root, acct);
    auto* info = m_mapItemInfo.Find(acct);
    if (info == nullptr)
        return 0;
    CPositionItemEx* p = (*info)->Find(sym, cls);
    return p == nullptr ? 0 : tvl::cache::NetPosition(*p);
}

// Adds up all matching records, where GetPositionQty takes the one that Find returns. Clamping
// only the final sum lets large values of opposite sign cancel out first.
int CBaseCache::SumPositionQty(const std::string& sym, const std::string& acct, char cls, bool futuresRoot) {
    std::string root;
    if (cls == 'F' && futuresRoot && host_.GetFuturesRoot(sym, root))
        return GetRootPositionQty(root, acct);
    auto* info = m_mapItemInfo.Find(acct);
    long long sum = 0;
    if (info != nullptr)
        for (const CPositionItemEx* p : (*info)->Positions)
            if (p->Sym == sym && p->Instrument == cls)
                sum += tvl::cache::NetPosition64(*p);
    return tvl::cache::ClampCount(sum);
}

// Nets the account's contracts that share the root, so +5 in one and -3 in another give 2. The
// instrument is not compared; a position counts if GetFuturesRoot yields this root for its symbol.
int CBaseCache::GetRootPositionQty(const std::string& root, const std::string& acct) {
    auto* info = m_mapItemInfo.Find(acct);
    long long sum = 0;
    if (info != nullptr)
        for (const CPositionItemEx* p : (*info)->Positions) {
            std::string r;
            if (host_.GetFuturesRoot(p->Sym, r) && r == root)
                sum += tvl::cache::NetPosition64(*p);
        }
    return tvl::cache::ClampCount(sum);
}

// Gives the part of the day's net trades that goes beyond closing the opening position. Opening
// -300 with 500 bought has opposite signs and 300 < 500, so the result is 500 - 300 = 200; with
// 200 bought it is 0. With an opening of +300, the whole 200 counts.
int CBaseCache::DayNetBeyondOpening(const CPositionItem& p) {
    const long long n = static_cast<long long>(p.SharesBot) - p.SharesSld;
    const long long open = p.OpeningPosition;
    const bool opposite = (n > 0 && open < 0) || (n < 0 && open > 0);
    if (!opposite)
        return tvl::cache::ClampCount(n);
    return std::llabs(open) < std::llabs(n) ? tvl::cache::ClampCount(n + open) : 0;
}

CItemInfo* CBaseCache::FindAccountItemInfo(const CPositionItem& p) {
    auto* info = m_mapItemInfo.Find(p.Acct);
    return info == nullptr ? nullptr : info->get();
}

// Searches from narrow to wide: exact product, prefix, then "*"; exactOnly stops after the first
// pass. The instrument has to match in each pass, and the first item listed wins, not the longest
// prefix.
CRiskItem* CBaseCache::FindRiskItem(const COrderMsg& msg, const std::string& sym, bool exactOnly) {
    auto* list = m_mapRiskItems.Find(msg.Acct);
    if (list == nullptr)
        return nullptr;
    for (auto& r : *list)
        if (r->Product == sym && r->Type == msg.Instrument)
            return r.get();
    if (exactOnly)
        return nullptr;
    for (auto& r : *list) {
        const std::string& p = r->Product;
        // The star stands in front, yet the text after it is matched against the symbol's
        // beginning: "*AB" fits "ABC" but not "CAB". The size test leaves a lone "*" to the last
        // pass.
        if (p.size() > 1 && p[0] == '*' && sym.compare(0, p.size() - 1, p, 1, std::string::npos) == 0 &&
            sym.size() >= p.size() - 1 && r->Type == msg.Instrument)
            return r.get();
    }
    for (auto& r : *list)
        if (r->Product == "*" && r->Type == msg.Instrument)
            return r.get();
    return nullptr;
}

// Takes the first tier whose floor is at or below the price, so the order of the list decides:
// floors listed as 10, 5, 0 give 5 for a price of 7, but listed as 0, 5, 10 they give 0. The 1e-10
// lets a price equal to a floor pass despite rounding.
CMarginTierItem* CBaseCache::FindMarginTier(char instrument, const std::string& key, double price, char side) {
    auto* list = (IsBuySide(side) ? m_mapMarginTiers : m_mapMarginTiers2).Find(key);
    if (list != nullptr)
        for (auto& t : *list)
            if (t->Instrument == instrument && t->FloorPrice <= price + 1e-10)
                return t.get();
    return nullptr;
}

void CBaseCache::FillAcctReply(CAcctRplyMsg& reply) const {
    // The message owns its items: it gets copies, so destroying it never touches the cache.
    reply.AcctList.Clear();
    for (const auto& [acct, item] : m_mapAccounts)
        reply.AcctList.Add(new CAcctItem(*item));
}

void CBaseCache::AddAccountsToRegister(CRegisterMsg& msg) const {
    // An account filed under an empty name is passed over, since it would register an object
    // without a name.
    for (const auto& [acct, item] : m_mapAccounts)
        if (!acct.empty())
            msg.AddObject(acct, false);
}
