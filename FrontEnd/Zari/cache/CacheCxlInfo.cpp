// The cancel bookkeeping of live orders: confirmation, cancels and replaces held until the order
// is confirmed, the staleness of an order, the locate confirmation of a short sale and the search
// for a recent order to one destination.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/AckMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"

// Remembers for each live order whether it is confirmed and holds a cancel or replace that came
// too early. Acks and order updates create the records, one in a map by record id and one in a map
// by ClOrdId. SaveCxlOrderMsg parks a message in one of them, and OnOrderConfirmed later releases
// it through SendHeldCancel. Staleness and the search for recent orders compare order times with
// the host's server time, not the local clock.
COrderCxlInfo::COrderCxlInfo() = default;
COrderCxlInfo::~COrderCxlInfo() = default;

namespace {

// Returned by ConfirmNysePlusOrder when there is no window to ask in or the edit is refused;
// success is 0.
constexpr int kNotConfirmed = -17;

// A point in time from the texts the order server writes: "YYYYMMDDHHMMSS" with or without
// separators, or "HHMMSS" of today. Zero when the text holds neither.
std::int64_t ReadDateTime(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    // Separators and anything after the seconds are dropped: "2024-01-05 10:20:30.125" yields 17
    // digits, of which the first 14 count. A date alone has 8 digits and reads as zero.
    if (digits.size() >= 14)
        return ToDateTimeCTime(digits.substr(0, 14)).GetTime();
    if (digits.size() == 6)
        return ToTimeCTime(digits).GetTime();
    return 0;
}

// Only the records kept by id carry a key: it names the partner in the other map, so that
// RemoveOrderCxlInfo can find it.
std::unique_ptr<COrderCxlInfo> NewCxlInfo(const std::string& key, bool confirmed) {
    auto info = std::make_unique<COrderCxlInfo>();
    info->OrderKey = key;
    info->Confirmed = confirmed;
    return info;
}

} // namespace

COrderCxlInfo* CBaseCache::FindCxlInfoById(int recordId) {
    auto* slot = m_mapCxlInfoById.Find(recordId);
    return slot == nullptr ? nullptr : slot->get();
}

COrderCxlInfo* CBaseCache::FindCxlInfoByKey(const std::string& clOrdId) {
    auto* slot = m_mapCxlInfoByKey.Find(clOrdId);
    return slot == nullptr ? nullptr : slot->get();
}

// The two records are separate objects. An existing one is left alone, so a repeated ack cannot
// lose a confirmation or a held message.
void CBaseCache::AddOrderCxlInfo(const CAckMsg& ack) {
    if (ack.OrderRecordId > 0 && !m_mapCxlInfoById.Contains(ack.OrderRecordId))
        m_mapCxlInfoById.Set(ack.OrderRecordId, NewCxlInfo(ack.ClOrdId, false));
    if (!ack.ClOrdId.empty() && !m_mapCxlInfoByKey.Contains(ack.ClOrdId))
        m_mapCxlInfoByKey.Set(ack.ClOrdId, NewCxlInfo("", false));
}

// An order that arrives already confirmed starts that way, so its cancel passes at once instead of
// waiting for a confirmation.
void CBaseCache::AddOrderCxlInfoForItem(const COrderUpdateItem& item) {
    const bool confirmed = item.MsgConfirm == 'X';
    if (item.RecordId > 0 && !m_mapCxlInfoById.Contains(item.RecordId))
        m_mapCxlInfoById.Set(item.RecordId, NewCxlInfo(item.ClOrdId, confirmed));
    if (!item.ClOrdId.empty() && !m_mapCxlInfoByKey.Contains(item.ClOrdId))
        m_mapCxlInfoByKey.Set(item.ClOrdId, NewCxlInfo("", confirmed));
}

void CBaseCache::RemoveOrderCxlInfo(const COrderUpdateItem& item) {
    if (COrderCxlInfo* info = FindCxlInfoById(item.RecordId)) {
        // The partner goes first, because its key is stored in the id record that is freed next.
        // The item's own ClOrdId is removed separately below, as it may differ from the stored
        // one.
        if (!info->OrderKey.empty())
            m_mapCxlInfoByKey.Remove(info->OrderKey);
        m_mapCxlInfoById.Remove(item.RecordId);
    }
    if (!item.ClOrdId.empty())
        m_mapCxlInfoByKey.Remove(item.ClOrdId);
}

void CBaseCache::ClearCxlInfo() {
    m_mapCxlInfoById.clear();
    m_mapCxlInfoByKey.clear();
}

// The record by id is tried first. The one by ClOrdId is reached only when the first is absent or
// has nothing pending, so one confirmation releases at most one message.
void CBaseCache::OnOrderConfirmed(const COrderIdMsg& msg) {
    if (msg.MsgConfirm != 'X')
        return;
    if (COrderCxlInfo* info = FindCxlInfoById(msg.RecordId)) {
        info->Confirmed = true;
        if (info->CancelPending) {
            SendHeldCancelById(msg.RecordId);
            return;
        }
    }
    if (msg.ClOrdId.empty())
        return;
    if (COrderCxlInfo* info = FindCxlInfoByKey(msg.ClOrdId)) {
        info->Confirmed = true;
        if (info->CancelPending)
            SendHeldCancelByKey(msg.ClOrdId);
    }
}

void CBaseCache::SendHeldCancel(COrderCxlInfo* info) {
    if (info == nullptr)
        return;
    // Cleared before the send, so a confirmation that arrives during it finds nothing pending.
    info->CancelPending = false;
    if (!info->HeldMsg)
        return;
    // The record keeps its copy; the sender gets one of its own, so that a send that ends up
    // changing the cache (and dropping the record) never touches a freed message.
    COrderMsg copy;
    host_.CopyOrderMsg(copy, *info->HeldMsg);
    host_.SendOrder(copy);
}

void CBaseCache::SendHeldCancelById(int recordId) { SendHeldCancel(FindCxlInfoById(recordId)); }

void CBaseCache::SendHeldCancelByKey(const std::string& clOrdId) { SendHeldCancel(FindCxlInfoByKey(clOrdId)); }

// True means that the message may go out now, false that it must not. Without hold it passes at
// once; otherwise it passes when the order is confirmed or its last update is stale.
bool CBaseCache::SaveCxlOrderMsg(COrderMsg& msg, const CAcctItem*, bool hold) {
    if (msg.Side == 'X')
        msg.Side = 0;
    if (!hold)
        return true;
    // A message with both a new and an old ClOrdId is looked up by the old one, under which the
    // existing order is recorded. Any other goes by record id.
    COrderCxlInfo* info = !msg.ClOrdId.empty() && !msg.OldClOrdId.empty() ? FindCxlInfoByKey(msg.OldClOrdId)
                                                                          : FindCxlInfoById(msg.RecordId);
    if (info == nullptr)
        return IsOrderUpdateStale(msg);
    info->CancelPending = true;
    if (info->Confirmed) {
        info->CancelPending = false;
        return true;
    }
    // A record has room for one message, so a later cancel or replace takes the place of the one
    // held before.
    auto copy = std::make_unique<COrderMsg>();
    host_.CopyOrderMsg(*copy, msg);
    info->HeldMsg = std::move(copy);
    // A change of a stale order goes out now; the confirmation must not send it a second time.
    const bool stale = IsOrderUpdateStale(msg);
    if (stale)
        info->CancelPending = false;
    return stale;
}

bool CBaseCache::IsOrderUpdateStale(const COrderMsg& msg) {
    const COrderUpdateItem* o = FindOpenOrderForMsg(msg);
    if (o == nullptr || o->UpdateTime.empty())
        return false;
    const std::int64_t updated = ReadDateTime(o->UpdateTime);
    const std::int64_t now = ReadDateTime(host_.ServerDateTimeText());
    // A time that cannot be read counts as not stale, so the message stays held. With an update at
    // 10:00:00 the order is stale from 10:00:10 on.
    if (updated == 0 || now == 0)
        return false;
    return now - updated >= 10;
}

int CBaseCache::ConfirmNysePlusOrder(COrderMsg& msg, const void* connection, const void* window) {
    if (connection != nullptr)
        host_.ActivateClient(connection);
    else if (window == nullptr)
        return kNotConfirmed;
    // The edit works on copies; a refusal leaves the message as it was, without the 0x2 flag.
    std::string broker = msg.LocateBroker;
    int qty = msg.LocateQty;
    std::string time = msg.LocateTime;
    const bool ok = host_.EditLocate(msg, connection != nullptr ? nullptr : window, broker, qty, time);
    if (connection != nullptr)
        host_.NotifyClients(15, connection);
    else
        host_.BringWindowForward(window);
    if (!ok)
        return kNotConfirmed;
    msg.LocateBroker = broker;
    msg.LocateQty = qty;
    msg.LocateTime = time;
    msg.OrderFlags |= 0x2;
    return 0;
}

// Fills an empty Station in the caller's message as a side effect. The result is the first match
// in map order, not necessarily the newest, and stays owned by the order map.
COrderUpdateItem* CBaseCache::FindRecentDestOrder(COrderMsg& msg) {
    if (msg.Station.empty())
        msg.Station = host_.TraderId();
    auto* all = GetOrderMap(msg.Instrument);
    if (all == nullptr)
        return nullptr;
    auto sideMatches = [&](char side) {
        // 'T' and 'E' count as the same side here; other sides must be equal.
        if (msg.Side == 'T' || msg.Side == 'E')
            return side == 'T' || side == 'E';
        return side == msg.Side;
    };
    const std::string wanted = host_.LoadResString(2980);
    const std::int64_t now = ReadDateTime(host_.ServerDateTimeText());
    for (auto& [key, o] : *all) {
        if (o->Station != msg.Station || !sideMatches(o->Side) || o->Sym != msg.Sym)
            continue;
        // Orders with nothing executed and nothing left open are passed over.
        if (host_.DestDisplayName(o->Dest, o->Instrument) != wanted || (o->CumExecQty == 0 && o->LvsQty == 0))
            continue;
        const std::int64_t sent = ReadDateTime(o->OrderTime);
        // Up to and including 30 seconds old; an order without a readable time never matches.
        if (sent != 0 && now - sent <= 30)
            return o.get();
    }
    return nullptr;
}
