// The cache's cancel actions: selective cancels by side group, the most and least aggressive
// orders, position-adding orders, the quick cancel of one order and the satellites' requests.
#include <set>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ResText.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/OrderCodes.h"

using tvl::cache::IsBuySide;
using tvl::cache::IsSellSide;
using tvl::cache::IsShortSide;

namespace {

// Prices are doubles, so those closer than this count as equal when orders are ranked.
constexpr double kPriceTolerance = 1e-10;
// Stands above ordinary prices so that a buy without a limit ranks as the highest. It also serves
// as the starting value where the lowest price is sought.
constexpr double kMarketBuyPrice = 999999.0;

// Tests a side against the mode numbers of the cancel requests: 59 takes every side, 63 joins 61
// and 62. An unknown mode matches nothing, so CancelOrders then picks no open order.
bool SideInMode(char side, int mode) {
    switch (mode) {
    case 59: return true;
    case 60: return IsBuySide(side);
    case 61: return IsSellSide(side);
    case 62: return IsShortSide(side);
    case 63: return IsSellSide(side) || IsShortSide(side);
    default: return false;
    }
}

// The price by which the aggressiveness cancels rank an order; false when the order takes no part.
bool AggressivenessPrice(const COrderUpdateItem& o, double& price) {
    if (o.PriceType == 1) {
        if (o.OrderFlags & 0x20000)
            return false;
        price = IsBuySide(o.Side) ? kMarketBuyPrice : 0.0;
        return true;
    }
    if (o.PriceType == 5 && o.LmtPrice > 0) {
        price = o.LmtPrice;
        return true;
    }
    return false;
}

// Keeps the orders at the best price: higher is better when `higher`, else lower.
void KeepBest(std::vector<COrderUpdateItem*>& list, double& best, COrderUpdateItem* o, double price, bool higher) {
    const bool better = higher ? price > best + kPriceTolerance : price < best - kPriceTolerance;
    if (better) {
        best = price;
        list.clear();
        list.push_back(o);
    } else if (price >= best - kPriceTolerance && price <= best + kPriceTolerance) {
        list.push_back(o);
    }
}

} // namespace

// An order needs a positive record id, since SendCancel identifies it by that, and must not carry
// flag 0x10. The station test applies when the caller asks for it and the host restricts traders
// to their own station.
bool CBaseCache::IsCancellable(const COrderUpdateItem& o, bool ownStationTest) const {
    if (o.RecordId <= 0 || (o.OrderFlags2 & 0x10))
        return false;
    return !ownStationTest || !host_.OwnStationRestricted() || o.Station == host_.TraderId();
}

// Reads a setting as a number, where any value but 0 means on. The default is used when the
// setting has no value.
bool CBaseCache::SettingOn(const char* section, const char* key, bool def) const {
    return tvl::Atoi(host_.GetGlobalSetting(section, key, def ? "1" : "0")) != 0;
}

// Sends the cancel as an order message that names the order by record id and account. It does not
// test the order or touch the open order map, so the choice of orders is up to the caller.
void CBaseCache::SendCancel(const COrderUpdateItem& item, char cls) {
    COrderMsg msg;
    msg.SetReason(MsgReasons::Cancel);
    msg.Instrument = cls;
    msg.RecordId = item.RecordId;
    msg.Acct = item.Acct;
    msg.Source = 'S';
    msg.OriginPid = host_.TraderId();
    host_.SendOrder(msg);
}

// Cancels the open orders of one class that match symbol, account and side mode; an empty symbol
// or account matches all. With outList the orders are appended for the caller to send and no
// cancel goes out here.
void CBaseCache::CancelOrders(const std::string& sym, int mode, const std::string& acct, char cls,
                              const COrderMsg* replaceMsg, std::vector<COrderUpdateItem*>* outList) {
    auto* open = GetOpenOrderMap(cls);
    if (open == nullptr)
        return;
    // Runs in both cases, so swipe orders are removed even when the caller just collects.
    RemoveSwipeOrders(sym, mode, acct, cls);
    std::vector<COrderUpdateItem*> kept;
    for (auto& [key, o] : *open) {
        if (!IsCancellable(*o, true))
            continue;
        // The order being replaced is spared, because the replace message deals with it.
        if (replaceMsg != nullptr && tvl::cache::IsReplacedOrder(*o, *replaceMsg))
            continue;
        if ((!sym.empty() && o->Sym != sym) || (!acct.empty() && o->Acct != acct) || !SideInMode(o->Side, mode))
            continue;
        kept.push_back(o);
    }
    if (outList != nullptr) {
        // Appends without clearing, which lets CancelPositionAddingOrders gather several pairs in
        // one list. The pointers are borrowed from the open orders.
        outList->insert(outList->end(), kept.begin(), kept.end());
        return;
    }
    for (COrderUpdateItem* o : kept)
        SendCancel(*o, cls);
}

// Cancels the highest-priced buys and the lowest-priced orders of the other sides. Mode 54 covers
// both groups, 55 the buys and 56 the rest. Orders tied at the best price all go.
void CBaseCache::CancelMostAggressive(const std::string& sym, char cls, int mode) {
    auto* open = GetOpenOrderMap(cls);
    if (open == nullptr)
        return;
    std::vector<COrderUpdateItem*> buys, sells;
    // The weakest values for each group: a buy has to beat 0, a sell has to be below 999999. An
    // unpriced sell counts as 0 and so wins its group.
    double bestBuy = 0.0, bestSell = kMarketBuyPrice;
    for (auto& [key, o] : *open) {
        double price = 0.0;
        if (!IsCancellable(*o, true) || o->Sym != sym || !AggressivenessPrice(*o, price))
            continue;
        if (IsBuySide(o->Side)) {
            if (mode == 54 || mode == 55)
                KeepBest(buys, bestBuy, o, price, true);
        } else if (mode == 54 || mode == 56) {
            KeepBest(sells, bestSell, o, price, false);
        }
    }
    for (COrderUpdateItem* o : buys)
        SendCancel(*o, cls);
    for (COrderUpdateItem* o : sells)
        SendCancel(*o, cls);
}

// The mirror of CancelMostAggressive, without a mode: the lowest buys and the highest orders of
// the other sides are cancelled.
void CBaseCache::CancelLeastAggressive(const std::string& sym, char cls) {
    auto* open = GetOpenOrderMap(cls);
    if (open == nullptr)
        return;
    std::vector<COrderUpdateItem*> buys, sells;
    // The starting values equal the prices given to type 1 orders, so such orders enter as ties.
    // They are cancelled when the group has nothing else, and a buy limit of 10.00 displaces them.
    double bestBuy = kMarketBuyPrice, bestSell = 0.0;
    for (auto& [key, o] : *open) {
        double price = 0.0;
        if (!IsCancellable(*o, true) || o->Sym != sym || !AggressivenessPrice(*o, price))
            continue;
        if (IsBuySide(o->Side))
            KeepBest(buys, bestBuy, o, price, false);
        else
            KeepBest(sells, bestSell, o, price, true);
    }
    for (COrderUpdateItem* o : buys)
        SendCancel(*o, cls);
    for (COrderUpdateItem* o : sells)
        SendCancel(*o, cls);
}

// Cancels the orders that would enlarge a position, judged separately for each symbol and account.
// It runs in three steps: gather the pairs, collect their orders through CancelOrders, then send.
void CBaseCache::CancelPositionAddingOrders(const std::string& sym, const std::string& acct, char cls) {
    auto* open = GetOpenOrderMap(cls);
    if (open == nullptr)
        return;
    // The pairs first: CancelOrders walks the same map.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::set<std::string> seen;
    for (auto& [key, o] : *open) {
        if (o->RecordId < 1 || (o->OrderFlags2 & 0x10))
            continue;
        if ((!sym.empty() && o->Sym != sym) || (!acct.empty() && o->Acct != acct))
            continue;
        // Each pair is taken once; a repeat would collect its orders again and send their cancels
        // twice.
        if (seen.insert(Format("%s_%s", o->Sym.c_str(), o->Acct.c_str())).second)
            pairs.emplace_back(o->Sym, o->Acct);
    }
    std::vector<COrderUpdateItem*> collected;
    for (const auto& [s, a] : pairs) {
        const CPositionItemEx* pos = FindPosition(s, a, cls);
        const int qty = pos == nullptr ? 0 : pos->Position;
        // A position of 300 selects the buys (60), one of -200 the sells and shorts (63). With 0
        // or no position every order would open one, so all sides go (59).
        const int mode = qty >= 1 ? 60 : qty < 0 ? 63 : 59;
        CancelOrders(s, mode, a, cls, nullptr, &collected);
    }
    for (COrderUpdateItem* o : collected)
        SendCancel(*o, cls);
}

// Cancels the newest or the oldest open order of a symbol, as `newest` says. Both boxes depend on
// settings: the notice that no order was found is on by default, the confirmation is off.
void CBaseCache::ConfirmAndCancelOrder(const std::string& sym, char cls, const void* window, bool newest) {
    COrderUpdateItem* o = FindOpenOrderByAge(sym, cls, newest);
    if (o == nullptr) {
        if (SettingOn("OES-Misc", "CxlBox", true))
            host_.MessageBoxFor(window, tvl::cache::FormatResText(host_.LoadResString(2944), {sym}), host_.AppTitle(),
                                tvl::cache::BoxIcon::Warning);
        return;
    }
    // For classes other than 'O' this single space fills the gap that the option details would
    // take in the question.
    std::string option = " ";
    if (cls == 'O')
        option = Format(" (%s %s %s %s) ", o->Underlying.c_str(), host_.MaturityText(o->Maturity).c_str(),
                        Format("%.10lg", o->StrikePrice).c_str(),
                        host_.LoadResString(o->PutCall == 'C' ? 2940 : 2941).c_str());
    const std::string question = tvl::cache::FormatResText(
        host_.LoadResString(2942), {OrderSideCodeToString(o->Side), Format("%d", o->Qty), o->Sym, option,
                                    host_.OrderItemPriceText(*o, false), o->Dest, o->ExecBroker});
    if (SettingOn("OES-Misc", "CxlConfirm", false)) {
        // The box is modal: take what the cancel needs before the cache can change under it.
        const int recordId = o->RecordId;
        if (!host_.AskYesNo(window, question, host_.LoadResString(2943), false))
            return;
        // The order may have gone or moved while the box was open, so it is looked up again and
        // the old pointer is not used. If it is gone, nothing is sent.
        o = FindOpenOrderByRecordId(recordId);
        if (o == nullptr)
            return;
    }
    SendCancel(*o, cls);
}

// Takes both sides and all symbols and accounts of one class, with the own-station test still
// applied.
void CBaseCache::CancelAllOrdersOfClass(char cls) {
    auto* open = GetOpenOrderMap(cls);
    if (open == nullptr)
        return;
    for (auto& [key, o] : *open)
        if (IsCancellable(*o, true))
            SendCancel(*o, cls);
}

// Asks nothing itself; OnCancelAllRequest puts the question before calling it. Swipe orders come
// last, with their own question switched off.
void CBaseCache::CancelAllOrders() {
    for (char c : {'E', 'F', 'O', 'X'})
        CancelAllOrdersOfClass(c);
    CancelSwipeOrders(nullptr, nullptr, false);
}

// Handles a satellite's cancel request. The text is symbol, underscore, account, one separator and
// the class: "ABC_ACC1_E" gives ABC, ACC1 and 'E'. "ABC__E" leaves the account empty, which means
// all accounts.
void CBaseCache::OnCancelOrdersRequest(const CGeneralMsg& msg, const void* connection) {
    const std::string& text = msg.Value;
    const std::size_t bar = text.find('_');
    if (bar == std::string::npos || text.size() < 5)
        return;
    const std::string sym = text.substr(0, bar);
    const std::string rest = text.substr(bar + 1);
    // Drops the separator and the class letter from the end. Because the split is at the first
    // underscore, an account may contain one but a symbol may not.
    const std::string acct = rest.size() >= 2 ? rest.substr(0, rest.size() - 2) : std::string();
    const char cls = text.back();
    std::string side = " ";
    // Modes 60 to 63 have consecutive side names, so 62 loads 2978. Other modes keep the blank.
    if (msg.Action >= 60 && msg.Action <= 63)
        side = host_.LoadResString(2976 + msg.Action - 60);
    host_.ActivateClient(connection);
    bool go = true;
    if (SettingOn("OES-Misc", "MultiCxlConfirm", true))
        go = host_.AskYesNo(nullptr, tvl::cache::FormatResText(host_.LoadResString(2936), {side, sym}),
                            tvl::cache::FormatResText(host_.LoadResString(2937), {side}), true);
    if (go)
        CancelOrders(sym, msg.Action, acct, cls, nullptr, nullptr);
    // Sent whether or not the user agreed, so the satellites hear that the request is finished.
    host_.NotifyClients(15, connection);
}

void CBaseCache::OnCancelAllRequest(const CGeneralMsg&, const void* connection) {
    host_.ActivateClient(connection);
    bool go = true;
    if (SettingOn("OES-Misc", "MultiCxlConfirm", true))
        go = host_.AskYesNo(nullptr, host_.LoadResString(2938), host_.LoadResString(2939), true);
    if (go) {
        host_.ActivateClient(connection);
        CancelAllOrders();
    }
    host_.NotifyClients(15, connection);
}

// Removes all swipe orders, for a satellite when a connection is given and otherwise for a local
// window. CancelAllOrders passes neither.
void CBaseCache::CancelSwipeOrders(const void* connection, const void* window, bool ask) {
    if (connection != nullptr)
        host_.ActivateClient(connection);
    // For a satellite the box gets no owner, as its window is not one of this program's.
    const void* owner = connection != nullptr ? nullptr : window;
    if (ask && SettingOn("OES-Misc", "MultiCxlConfirm", true) &&
        !host_.AskYesNo(owner, host_.LoadResString(2933), host_.LoadResString(2934), true))
        return;
    RemoveAllSwipeOrders();
    if (connection != nullptr) {
        host_.ActivateClient(connection);
        host_.NotifyClients(15, connection);
    } else {
        host_.BringWindowForward(window);
    }
}

