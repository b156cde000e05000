// The order server's answers about orders and trades: updates per class gated by the day lists'
// loading state, the paged order and trade lists, order ids, cancel acks, server-sent orders.
#include <cstdint>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/StationCfg.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/orders/AckMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace tvl::dispatch {

namespace {
constexpr int kIdsOrderRejected = 3372;
constexpr int kIdsRejectTitle = 3373;
constexpr int kIdsUpdateRejected = 3381;
constexpr int kIdsTradeText = 3383;
constexpr int kIdsTradeTitle = 3384;
constexpr int kSwipeOrderFlag = 0x100000;
// The station may enter locates (second feature word).
constexpr std::uint32_t kLocateFeature = 0x40;
constexpr std::uint32_t kRejectColour = 255u | (255u << 8) | (64u << 16);

enum AutomationEvent { kOrderUpdateEvent = 0, kTradeUpdateEvent = 1, kOrderEvent = 2, kOrderConfirmEvent = 3 };

// The class of an order or trade update by its message type.
char UpdateClass(int type) {
    switch (type) {
    case 19:
    case 20: return 'E';
    case 130:
    case 131: return 'F';
    case 144:
    case 145: return 'O';
    case 146:
    case 147: return 'X';
    case 113: return 'B';
    default: return 0;
    }
}
} // namespace

bool CMsgHandler::SettingOn(const char* section, const char* key, bool def) const {
    return tvl::Atoi(m_Host.Setting(section, key, def ? "1" : "0")) != 0;
}

void CMsgHandler::Cue(const char* beepKey, const char* soundKey, const char* wavKey) {
    if (SettingOn("General", beepKey, false))
        m_Host.Beep();
    if (SettingOn("General", soundKey, false)) {
        const std::string file = m_Host.Setting("General", wavKey, "");
        if (file.empty())
            m_Host.Beep();
        else
            m_Host.PlaySound(file);
    }
}

bool CMsgHandler::SwipeSuppressed(int orderFlags) const {
    return (orderFlags & kSwipeOrderFlag) && SettingOn("OES-Misc", "SwipeSuppress", true);
}

void CMsgHandler::OnOrderUpdateMsg(CBaseMsg& msg, void* connection, bool) {
    auto* u = dynamic_cast<COrderUpdateMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    const char cls = UpdateClass(msg.MsgType);
    if (u == nullptr || cache == nullptr || cls == 0)
        return DefaultBranch(msg, connection);
    if (cache->OrderUpdateInRange(cls, u->RecordId)) {
        if (cls != 'B')
            m_Host.QueueAutomationEvent(kOrderUpdateEvent, *u);
        COrderUpdateItem* item = cache->UpdateOrder(*u, cls);
        if (cls == 'E' || cls == 'O')
            cache->UpdateSwipeOrder(u->BatchId, u->LvsQty, u->OrderFlags, u->CumExecQty);
        m_Host.DistributeMsg(*u, item);
    }
    if (cls == 'E')
        if (CAcctItem* acct = cache->IsKnownAccount(u->Acct); acct != nullptr && u->SeqNo > acct->SeqNo)
            acct->SeqNo = u->SeqNo;
    if (cls != 'B')
        NotifyOrderUpdate(*u);
}

void CMsgHandler::NotifyOrderUpdate(COrderUpdateMsg& u) {
    if (!u.LogMsg.empty() && !((u.Flags & 0x1) && SwipeSuppressed(u.OrderFlags)))
        ServerTextNotice(u.LogMsg, u.Flags);
    if (u.SubType == 'J') {
        if (u.Type != 'O' || SwipeSuppressed(u.OrderFlags))
            return;
        Cue("RejectBeep", "RejectSound", "RejectWavFile");
        if (SettingOn("OES-Misc", "RejectBox", true))
            m_Host.ShowExeReport(m_Host.LoadResString(kIdsUpdateRejected), u.LogMsg,
                                 m_Host.LoadResString(kIdsRejectTitle), kRejectColour);
    }
}

void CMsgHandler::OnTradeUpdateMsg(CBaseMsg& msg, void* connection, bool) {
    auto* t = dynamic_cast<CTradeUpdateMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    const char cls = UpdateClass(msg.MsgType);
    if (t == nullptr || cache == nullptr || cls == 0)
        return DefaultBranch(msg, connection);
    if (cache->TradeUpdateInRange(cls, t->RecordId)) {
        m_Host.QueueAutomationEvent(kTradeUpdateEvent, *t);
        CTradeUpdateItem* item = cache->UpdateTrade(*t);
        m_Host.DistributeMsg(*t, item);
    }
    NotifyTradeUpdate(*t);
}

void CMsgHandler::NotifyTradeUpdate(CTradeUpdateMsg& t) {
    Cue("TradeBeep", "TradeSound", "TradeWavFile");
    if (SettingOn("General", "TradePopup", false))
        m_Host.ShowExeReport(m_Host.LoadResString(kIdsTradeText), t.LogMsg, m_Host.LoadResString(kIdsTradeTitle), 0);
    if (!t.LogMsg.empty())
        ServerTextNotice(t.LogMsg, t.Flags);
}

void CMsgHandler::ListPage(bool orders, char cls, int items, int requested, int lastId) {
    CBaseCache& cache = *m_Host.Cache();
    CBaseCache::ListState* state = orders ? cache.OrderListState(cls) : cache.TradeListState(cls);
    if (items >= requested) {
        if (state != nullptr && lastId > state->LastRecordId)
            state->LastRecordId = lastId;
        if (state != nullptr)
            state->Pending = true;
        if (m_Host.StationType() == 'T') {
            if (state != nullptr)
                state->Pending = false;
            if (orders)
                cache.RequestOrders(lastId, cls);
            else
                cache.RequestTrades(lastId, cls);
        }
    } else {
        if (state != nullptr) {
            state->Loading = false;
            state->Complete = true;
            state->Pending = false;
            if (lastId > state->LastRecordId)
                state->LastRecordId = lastId;
        }
        if (orders)
            cache.OnOrdersChanged();
        m_Host.BroadcastListComplete(orders, cls);
    }
}

void CMsgHandler::OnOrderListRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* r = dynamic_cast<COrderListRplyMsg*>(&msg);
    if (r == nullptr || m_Host.Cache() == nullptr)
        return DefaultBranch(msg, connection);
    const int items = r->GetOrderUpdateItemCount();
    const int last = m_Host.Cache()->OnOrderListReply(*r);
    ListPage(true, r->Instrument, items, r->RqstRecordCnt, last);
}

void CMsgHandler::OnTradeListRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* r = dynamic_cast<CTradeListRplyMsg*>(&msg);
    if (r == nullptr || m_Host.Cache() == nullptr)
        return DefaultBranch(msg, connection);
    const int items = r->GetTradeUpdateItemCount();
    const int last = m_Host.Cache()->OnTradeListReply(*r);
    ListPage(false, r->Instrument, items, r->RqstRecordCnt, last);
}

void CMsgHandler::OnOrderIdMsg(CBaseMsg& msg, void* connection, bool) {
    auto* id = dynamic_cast<COrderIdMsg*>(&msg);
    if (id == nullptr || m_Host.Cache() == nullptr)
        return DefaultBranch(msg, connection);
    m_Host.Cache()->UpdateOrderId(*id);
    if (id->MsgConfirm != 0)
        m_Host.QueueAutomationEvent(kOrderConfirmEvent, *id);
    m_Host.DistributeMsg(*id, nullptr);
}

void CMsgHandler::OnAckMsg(CBaseMsg& msg, void* connection, bool) {
    auto* ack = dynamic_cast<CAckMsg*>(&msg);
    if (ack == nullptr || m_Host.Cache() == nullptr)
        return DefaultBranch(msg, connection);
    m_Host.Cache()->AddOrderCxlInfo(*ack);
    if (ack->DestThreadId != 0)
        m_Host.RouteMsg(*ack);
}

void CMsgHandler::OnQueryRplyMsg(CBaseMsg& msg, void*, bool) { m_Host.RouteMsg(msg); }

void CMsgHandler::OnOrderMsg(CBaseMsg& msg, void* connection, bool) {
    auto* o = dynamic_cast<COrderMsg*>(&msg);
    if (o == nullptr)
        return DefaultBranch(msg, connection);
    if (m_Host.LinkOf(connection) != Link::OrderServer) {
        // A satellite's order passes every check of the order gate; a refusal is logged there.
        const Peer p = m_Host.PeerOf(connection);
        const std::string id = m_Host.SubmitClientOrder(*o, connection);
        m_Host.WriteLog(Format("Order from a satellite(%s:%d) %s %d %s: %s", p.Host.c_str(), p.Port, o->Acct.c_str(),
                               o->Qty, o->Sym.c_str(), id.empty() ? "not sent" : id.c_str()));
        return;
    }
    // A rejected order or a confirmation request: its requester hears of it first, then the
    // workstation answers on the requester's behalf. Nobody left to answer for: nothing is shown.
    const Requester who = m_Host.RouteServerOrder(*o);
    if (!o->RejectReasonList.empty())
        m_Host.QueueAutomationEvent(kOrderEvent, *o);
    CBaseCache* cache = m_Host.Cache();
    if (cache != nullptr && !o->TempId.empty()) {
        // The order came back unsent: whoever shows it drops its line before any resubmission.
        if (const COrderUpdateItem* temp = cache->FindOrderByTempId(o->Instrument, o->TempId)) {
            m_Host.SendLocalOrderUpdate(*temp, 'D');
            cache->RemoveTempOrder(o->Instrument, o->TempId);
        }
    }
    // Read before the answer: a resubmission may rewrite the order.
    const std::string batchId = o->BatchId;
    if (who.Found())
        AnswerServerOrder(*o, who);
    // A returned swipe slice filled nothing: its swipe counts an attempt without a fill and goes on.
    if (cache != nullptr && !batchId.empty())
        cache->UpdateSwipeOrder(batchId, 0, 0, 0);
}

void CMsgHandler::AnswerServerOrder(COrderMsg& o, const Requester& who) {
    if (o.IsRejectReason(MsgRejectReasons::NxRules)) {
        m_Host.RunRuleReject(RuleDialog::ExchangeRule, o, who, std::string());
        return;
    }
    if (o.IsRejectReason(MsgRejectReasons::Nx30SecRule) && m_Host.Cache() != nullptr) {
        // The dialog counts from the order that opened the thirty seconds.
        if (const COrderUpdateItem* opener = m_Host.Cache()->FindRecentDestOrder(o); opener != nullptr) {
            m_Host.RunRuleReject(RuleDialog::ThirtySecond, o, who, opener->OrderTime);
            return;
        }
    }
    if (o.IsRejectReason(MsgRejectReasons::HardToBorrow) && o.LocateBroker.empty() &&
        (m_Host.StationCfg().Features[1] & kLocateFeature) != 0) {
        m_Host.RunRuleReject(RuleDialog::Locate, o, who, std::string());
        return;
    }
    if (SwipeSuppressed(o.OrderFlags))
        return;
    m_Host.DistributeMsg(o, nullptr);
    Cue("RejectBeep", "RejectSound", "RejectWavFile");
    if (SettingOn("OES-Misc", "RejectBox", true))
        m_Host.ShowExeReportForOrder(who, m_Host.LoadResString(kIdsOrderRejected),
                                     o.Text.empty() ? m_Host.RejectReasonText(o) : o.Text,
                                     m_Host.LoadResString(kIdsRejectTitle), kRejectColour);
}

} // namespace tvl::dispatch
