// The order server's answers about orders and trades: updates per class gated by the day lists'
// loading state, the paged order and trade lists, order ids, cancel acks, server-sent orders and
// basket messages, with the trader's cues for them.
#include <cstdint>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/StationCfg.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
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
// String resource ids: each text and title is fetched through LoadResString when it is shown, so
// the wording follows the loaded language.
constexpr int kIdsOrderRejected = 3372;
constexpr int kIdsRejectTitle = 3373;
constexpr int kIdsBasketRejected = 3374;
constexpr int kIdsBasketRejectTitle = 3375;
constexpr int kIdsPriceChange = 3380;
constexpr int kIdsUpdateRejected = 3381;
constexpr int kIdsBasketUpdateRejected = 3382;
constexpr int kIdsTradeText = 3383;
constexpr int kIdsTradeTitle = 3384;
constexpr int kIdsDeskOrder = 7432;
constexpr int kIdsDeskTitle = 7433;
// A desk order is told pending a cancel (1) or a replace (2), and new (13) unless marked quiet.
constexpr int kDeskQuietFlag = 0x400;
// The station may use the desk (fifth feature word).
constexpr std::uint32_t kDeskFeature = 0x1;
constexpr int kSwipeOrderFlag = 0x100000;
// The station may enter locates (second feature word).
constexpr std::uint32_t kLocateFeature = 0x40;
// Three byte channels packed low byte first: 255, 255 and 64 give 0x40FFFF. The reject boxes pass
// it; the other notices here pass 0.
constexpr std::uint32_t kRejectColour = 255u | (255u << 8) | (64u << 16);

enum AutomationEvent { kOrderUpdateEvent = 0, kTradeUpdateEvent = 1, kOrderEvent = 2, kOrderConfirmEvent = 3 };

// The class of an order or trade update by its message type.
char UpdateClass(int type) {
    // Paired types share one class, so 19 and 20 both give 'E'. 0 means the type has no class, and
    // the update handlers then hand the message to DefaultBranch before touching the cache.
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

// The default travels as the text "1" or "0" and is parsed like a stored value, so a stored number
// other than 0 counts as on.
bool CMsgHandler::SettingOn(const char* section, const char* key, bool def) const {
    return tvl::Atoi(m_Host.Setting(section, key, def ? "1" : "0")) != 0;
}

// The beep and the sound are separate settings, both off by default. With both on and no wav file
// named, the trader hears two beeps.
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

// Both conditions must hold. The setting defaults to on, so swipe orders stay quiet until it is
// set to 0, while orders without the flag are not affected by it.
bool CMsgHandler::SwipeSuppressed(int orderFlags) const {
    return (orderFlags & kSwipeOrderFlag) && SettingOn("OES-Misc", "SwipeSuppress", true);
}

// Handles an update in two independent halves: the cache, automation and windows get it only when
// its record id passes the range check, while the account's sequence number and the trader's
// notices follow either way.
void CMsgHandler::OnOrderUpdateMsg(CBaseMsg& msg, void* connection, bool) {
    auto* u = dynamic_cast<COrderUpdateMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    const char cls = UpdateClass(msg.MsgType);
    if (u == nullptr || cache == nullptr || cls == 0)
        return DefaultBranch(msg, connection);
    if (cache->OrderUpdateInRange(cls, u->RecordId)) {
        if (cls != 'B')
            m_Host.QueueAutomationEvent(kOrderUpdateEvent, *u);
        // The cache takes the update first because the item it returns is what the windows receive
        // with the message.
        COrderUpdateItem* item = cache->UpdateOrder(*u, cls);
        // Only classes 'E' and 'O' feed swipe progress; the other classes leave the swipe's
        // quantities alone.
        if (cls == 'E' || cls == 'O')
            cache->UpdateSwipeOrder(u->BatchId, u->LvsQty, u->OrderFlags, u->CumExecQty);
        m_Host.DistributeMsg(*u, item);
    }
    if (cls == 'B') {
        // The broker's answer to a locate request of this station opens its offer dialog.
        if ((u->IsReason(MsgReasons::LocateOffer) || u->IsReason(MsgReasons::LocateReject) ||
             u->IsReason(MsgReasons::LocatePending)) &&
            u->Station == m_Host.TraderId())
            m_Host.OpenLocateOffer(*u);
        // A locate update ends here, so it moves no account sequence number and raises no text,
        // reject or desk notice.
        return;
    }
    // The number only moves up: with 40 stored, an update carrying 38 changes nothing and one
    // carrying 41 stores 41. A late or repeated update therefore cannot set it back. An unknown
    // account is skipped.
    if (cls == 'E')
        if (CAcctItem* acct = cache->IsKnownAccount(u->Acct); acct != nullptr && u->SeqNo > acct->SeqNo)
            acct->SeqNo = u->SeqNo;
    NotifyOrderUpdate(*u);
}

// Shows the server's text first, then at most one of two further notices: a reject, or a desk
// order. A reject returns before the desk test, so one update does not raise both.
void CMsgHandler::NotifyOrderUpdate(COrderUpdateMsg& u) {
    if (!u.LogMsg.empty()) {
        if (u.Flags & 0x1) {
            if (!SwipeSuppressed(u.OrderFlags))
                ServerTextNotice(u.LogMsg, u.Flags);
        } else {
            // A price change of the order, recognised by the start of the language's own title.
            const std::string title = m_Host.LoadResString(kIdsPriceChange);
            // Both strings are cut to 19 characters before comparing, so a longer title matches on
            // its beginning, while a shorter one matches only a text equal to it.
            if (!title.empty() && m_Host.PriceChangeBoxOn() && u.LogMsg.compare(0, 19, title, 0, 19) == 0)
                m_Host.ShowNotice({u.LogMsg, std::string(), title, BoxIcon::Warning, 0, 0, false});
        }
    }
    if (u.SubType == 'J') {
        // Only rejects of type 'O' are cued and boxed; any other reject ends silently here, as
        // does a suppressed swipe order.
        if (u.Type != 'O' || SwipeSuppressed(u.OrderFlags))
            return;
        Cue("RejectBeep", "RejectSound", "RejectWavFile");
        if (SettingOn("OES-Misc", "RejectBox", true))
            m_Host.ShowNotice({m_Host.LoadResString(kIdsUpdateRejected), u.LogMsg, m_Host.LoadResString(kIdsRejectTitle),
                               BoxIcon::Warning, 0, kRejectColour, true});
        return;
    }
    if (!IsDeskNotice(u))
        return;
    Cue("DeskBeep", "DeskSound", "DeskWavFile");
    if (SettingOn("General", "DeskBox", false))
        m_Host.ShowNotice({m_Host.LoadResString(kIdsDeskOrder), u.LogMsg, m_Host.LoadResString(kIdsDeskTitle),
                           BoxIcon::Warning, 0, 0, false});
}

// The cheap tests on feature, parent and status come first, and the destination table is searched
// only for updates that pass them. Child orders, those with a parent record id above 0, are not
// told.
bool CMsgHandler::IsDeskNotice(const COrderUpdateMsg& u) {
    if ((m_Host.StationCfg().Features[4] & kDeskFeature) == 0 || u.ParentRecordId > 0)
        return false;
    // The quiet flag matters only for status 13: 13 with 0x400 set is dropped, while 2 with the
    // same flag still passes.
    if (!(u.Status == 1 || u.Status == 2 || (u.Status == 13 && (u.OrderFlags & kDeskQuietFlag) == 0)))
        return false;
    const CBaseCache* cache = m_Host.Cache();
    if (cache == nullptr)
        return false;
    // The message type decides the class; Instrument stands in only when the type has none.
    const char cls = UpdateClass(u.MsgType) != 0 ? UpdateClass(u.MsgType) : u.Instrument;
    // The first entry matching both destination and class settles the answer, even when its real
    // destination is not the desk. Without a match the update is not a desk notice.
    for (const auto& d : cache->m_lstPropDests)
        if (d && d->Dest == u.Dest && d->Instrument == cls)
            return d->RealDest == "DESK";
    return false;
}

void CMsgHandler::OnTradeUpdateMsg(CBaseMsg& msg, void* connection, bool) {
    auto* t = dynamic_cast<CTradeUpdateMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    const char cls = UpdateClass(msg.MsgType);
    if (t == nullptr || cache == nullptr || cls == 0)
        return DefaultBranch(msg, connection);
    // The check guards the cache, automation and windows only. A trade outside the range still
    // reaches NotifyTradeUpdate and is cued.
    if (cache->TradeUpdateInRange(cls, t->RecordId)) {
        m_Host.QueueAutomationEvent(kTradeUpdateEvent, *t);
        CTradeUpdateItem* item = cache->UpdateTrade(*t);
        m_Host.DistributeMsg(*t, item);
    }
    NotifyTradeUpdate(*t);
}

void CMsgHandler::NotifyTradeUpdate(CTradeUpdateMsg& t) {
    Cue("TradeBeep", "TradeSound", "TradeWavFile");
    // The side is handed to the box only for subtype 'N'; other subtypes pass a zero character.
    // The popup is off unless set.
    if (SettingOn("General", "TradePopup", false))
        m_Host.ShowNotice({m_Host.LoadResString(kIdsTradeText), t.LogMsg, m_Host.LoadResString(kIdsTradeTitle),
                           BoxIcon::Information, t.SubType == 'N' ? t.Side : '\0', 0, false});
    if (!t.LogMsg.empty())
        ServerTextNotice(t.LogMsg, t.Flags);
}

// Decides from the size of a page whether the list goes on. With 500 requested, 500 items mean
// more may follow and 120 mean the end; a list of exactly 500 ends with the next, empty page. The
// cache is dereferenced unchecked, so callers must test it first, as both reply handlers do.
void CMsgHandler::ListPage(bool orders, char cls, int items, int requested, int lastId) {
    CBaseCache& cache = *m_Host.Cache();
    CBaseCache::ListState* state = orders ? cache.OrderListState(cls) : cache.TradeListState(cls);
    if (items >= requested) {
        // The stored id only grows, so a page ending at a lower id leaves it where it was.
        if (state != nullptr && lastId > state->LastRecordId)
            state->LastRecordId = lastId;
        if (state != nullptr)
            state->Pending = true;
        // A 'T' station asks for the next page at once, continuing after lastId, and clears the
        // mark just set. Other station types keep Pending set and send no request from here.
        if (m_Host.StationType() == 'T') {
            if (state != nullptr)
                state->Pending = false;
            if (orders)
                cache.RequestOrders(lastId, cls);
            else
                cache.RequestTrades(lastId, cls);
        }
    } else {
        // A short page closes the list, an empty one included. The flags are set before the
        // completion calls below, so whatever those calls reach finds the list marked complete.
        if (state != nullptr) {
            state->Loading = false;
            state->Complete = true;
            state->Pending = false;
            if (lastId > state->LastRecordId)
                state->LastRecordId = lastId;
        }
        if (orders)
            cache.OnOrderListComplete();
        // Announced even for a class that has no list state.
        m_Host.BroadcastListComplete(orders, cls);
    }
}

void CMsgHandler::OnOrderListRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* r = dynamic_cast<COrderListRplyMsg*>(&msg);
    if (r == nullptr || m_Host.Cache() == nullptr)
        return DefaultBranch(msg, connection);
    // Counted from the reply as received, since ListPage compares the page size with the requested
    // count, not with what the cache kept.
    const int items = r->GetOrderUpdateItemCount();
    const int last = m_Host.Cache()->AddOrderListItems(*r);
    ListPage(true, r->Instrument, items, r->RqstRecordCnt, last);
}

void CMsgHandler::OnTradeListRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* r = dynamic_cast<CTradeListRplyMsg*>(&msg);
    if (r == nullptr || m_Host.Cache() == nullptr)
        return DefaultBranch(msg, connection);
    const int items = r->GetTradeUpdateItemCount();
    const int last = m_Host.Cache()->AddTradeListItems(*r);
    ListPage(false, r->Instrument, items, r->RqstRecordCnt, last);
}

void CMsgHandler::OnOrderIdMsg(CBaseMsg& msg, void* connection, bool) {
    auto* id = dynamic_cast<COrderIdMsg*>(&msg);
    if (id == nullptr || m_Host.Cache() == nullptr)
        return DefaultBranch(msg, connection);
    // The cache learns the id before automation and the windows hear of it, so they can look the
    // order up by then.
    m_Host.Cache()->ApplyOrderId(*id);
    if (id->MsgConfirm != 0)
        m_Host.QueueAutomationEvent(kOrderConfirmEvent, *id);
    m_Host.DistributeMsg(*id, nullptr);
}

void CMsgHandler::OnAckMsg(CBaseMsg& msg, void* connection, bool) {
    auto* ack = dynamic_cast<CAckMsg*>(&msg);
    if (ack == nullptr || m_Host.Cache() == nullptr)
        return DefaultBranch(msg, connection);
    // The cancel details are recorded for every ack; only one naming a destination thread is also
    // passed on to it.
    m_Host.Cache()->AddOrderCxlInfo(*ack);
    if (ack->DestThreadId != 0)
        m_Host.RouteMsg(*ack);
}

void CMsgHandler::OnQueryRplyMsg(CBaseMsg& msg, void*, bool) { m_Host.RouteMsg(msg); }

// One message type serves two directions, told apart by the link: from the order server it is an
// order coming back, from another connection it is a new order to submit.
void CMsgHandler::OnOrderMsg(CBaseMsg& msg, void* connection, bool) {
    auto* o = dynamic_cast<COrderMsg*>(&msg);
    if (o == nullptr)
        return DefaultBranch(msg, connection);
    if (m_Host.LinkOf(connection) != Link::OrderServer) {
        // A satellite's order passes every check of the order gate; a refusal is logged there.
        const Peer p = m_Host.PeerOf(connection);
        // An empty id means the order was not sent, and the log line says so.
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
            // The deletion notice reads the cached item through temp, so it must go out before
            // RemoveTempOrder drops that item.
            m_Host.SendLocalOrderUpdate(*temp, 'D');
            cache->RemoveTempOrder(o->Instrument, o->TempId);
        }
    }
    // Read before the answer: a resubmission may rewrite the order.
    const std::string batchId = o->BatchId;
    // Without a requester only the answer is skipped; the swipe attempt below is still counted.
    if (who.Found())
        AnswerServerOrder(*o, who);
    // A returned swipe slice filled nothing: its swipe counts an attempt without a fill and goes on.
    if (cache != nullptr && !batchId.empty())
        cache->UpdateSwipeOrder(batchId, 0, 0, 0);
}

// Tries the special dialogs in a fixed order, and the first that applies replaces the
// distribution, cue and plain box at the end. An order carrying both NxRules and HardToBorrow thus
// gets only the exchange rule dialog.
void CMsgHandler::AnswerServerOrder(COrderMsg& o, const Requester& who) {
    if (o.IsRejectReason(MsgRejectReasons::NxRules)) {
        m_Host.RunRuleReject(RuleDialog::ExchangeRule, o, who, std::string());
        return;
    }
    // When no opening order is found, the reject falls through to the later tests and can end as a
    // plain notice.
    if (o.IsRejectReason(MsgRejectReasons::Nx30SecRule) && m_Host.Cache() != nullptr) {
        // The dialog counts from the order that opened the thirty seconds.
        if (const COrderUpdateItem* opener = m_Host.Cache()->FindRecentDestOrder(o); opener != nullptr) {
            m_Host.RunRuleReject(RuleDialog::ThirtySecond, o, who, opener->OrderTime);
            return;
        }
    }
    // The locate dialog needs an order without a locate broker and a station with the feature;
    // otherwise the trader gets the plain reject.
    if (o.IsRejectReason(MsgRejectReasons::HardToBorrow) && o.LocateBroker.empty() &&
        (m_Host.StationCfg().Features[1] & kLocateFeature) != 0) {
        m_Host.RunRuleReject(RuleDialog::Locate, o, who, std::string());
        return;
    }
    // Tested after the dialogs, so a swipe order can still open one of them; only the plain reject
    // is held back.
    if (SwipeSuppressed(o.OrderFlags))
        return;
    m_Host.DistributeMsg(o, nullptr);
    Cue("RejectBeep", "RejectSound", "RejectWavFile");
    if (SettingOn("OES-Misc", "RejectBox", true))
        m_Host.ShowNoticeForOrder(who, {m_Host.LoadResString(kIdsOrderRejected),
                                        o.Text.empty() ? m_Host.RejectReasonText(o) : o.Text,
                                        m_Host.LoadResString(kIdsRejectTitle), BoxIcon::Warning, 0, kRejectColour, false});
}

void CMsgHandler::OnBasketOrderMsg(CBaseMsg& msg, void* connection, bool) {
    auto* b = dynamic_cast<CBasketOrderMsg*>(&msg);
    if (b == nullptr)
        return DefaultBranch(msg, connection);
    // A refused basket: its requester hears of it, then every satellite and window.
    const Requester who = m_Host.RouteServerOrder(*b);
    m_Host.RelayToClientsAndWindows(*b, nullptr);
    Cue("RejectBeep", "RejectSound", "RejectWavFile");
    // The box needs a requester to belong to, but the relay and the cue above happen without one.
    if (who.Found() && SettingOn("OES-Misc", "RejectBox", true))
        m_Host.ShowNoticeForOrder(who, {m_Host.LoadResString(kIdsBasketRejected), b->Text,
                                        m_Host.LoadResString(kIdsBasketRejectTitle), BoxIcon::Warning, 0, kRejectColour,
                                        false});
}

void CMsgHandler::OnBasketUpdateMsg(CBaseMsg& msg, void* connection, bool) {
    auto* u = dynamic_cast<CBasketUpdateMsg*>(&msg);
    if (u == nullptr)
        return DefaultBranch(msg, connection);
    m_Host.DistributeMsg(*u, nullptr);
    // The text is shown only when bit 0x1 is set. A reject with that bit also goes on to the
    // reject box, which carries the same text.
    if (!u->LogMsg.empty() && (u->LogFlags & 0x1))
        ServerTextNotice(u->LogMsg, u->LogFlags);
    // Both letters must match: a 'J' of another type has been distributed by now but gets no cue
    // or box.
    if (u->SubType != 'J' || u->Type != 'B')
        return;
    Cue("RejectBeep", "RejectSound", "RejectWavFile");
    if (SettingOn("OES-Misc", "RejectBox", true))
        m_Host.ShowNotice({m_Host.LoadResString(kIdsBasketUpdateRejected), u->LogMsg,
                           m_Host.LoadResString(kIdsBasketRejectTitle), BoxIcon::Warning, 0, kRejectColour, true});
}

} // namespace tvl::dispatch
