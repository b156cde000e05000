// The events handler's producers (one event per live object, newest first) and its delivery by
// kind: a view, an XML text or a record for orders and trades; records for links and dropped texts.
#include "FrontEnd/Zari/automation/EventsHandler.h"

#include "FrontEnd/Zari/automation/RecordXml.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace tvl::automation {

// handler_ is declared last because its worker calls Deliver, which uses the sink and both
// switches: they exist before the thread starts, and the thread is joined before they go.
CAXEventsEventHandler::CAXEventsEventHandler(IAxSession& session, IEventSink& sink)
    : session_(session), sink_(sink), handler_("events", [this](CGenericEvent& e) { Deliver(e); }) {}

// The session is read on the UI thread, so the producers call this before they build their events;
// Deliver, on the worker, never asks the session.
FillRules CAXEventsEventHandler::Rules() const {
    FillRules r;
    r.CounterParty = session_.CounterPartyVisible();
    r.ShortDate = [this](const std::string& d) { return session_.ShortDate(d); };
    return r;
}

// With the API off nothing is built and the worker is not woken. Otherwise make fills a fresh
// event for each live object, so every event owns its payload and can be destroyed right after its
// own delivery.
template <class Make>
void CAXEventsEventHandler::Produce(int kind, Make make) {
    if (!session_.IsApiEnabled())
        return;
    handler_.QueueForEach([&](ObjectId) {
        auto e = std::make_unique<CGenericEvent>();
        e->Kind = kind;
        make(*e);
        return e;
    });
}

// The rules and the form are read once, before the loop over the objects. All events of one
// message thus have the same form, even if another thread flips the switch meanwhile. An event
// holds either the message copy or the record, not both, and Deliver relies on that.
void CAXEventsEventHandler::QueueOrderUpdateEvent(const COrderUpdateMsg& msg) {
    const FillRules rules = Rules();
    const bool views = messageViews_;
    Produce(kEvOrderUpdate, [&](CGenericEvent& e) {
        if (views)
            e.Message = CopyOrderUpdateView(msg, rules);
        else
            e.Record = std::make_unique<structTVLOrderUpdate>(FillOrderUpdate(msg, rules));
    });
}

void CAXEventsEventHandler::QueueTradeUpdateEvent(const CTradeUpdateMsg& msg) {
    const FillRules rules = Rules();
    const bool views = messageViews_;
    Produce(kEvTradeUpdate, [&](CGenericEvent& e) {
        if (views)
            e.Message = CopyTradeUpdateView(msg, rules);
        else
            e.Record = std::make_unique<structTVLTradeUpdate>(FillTradeUpdate(msg, rules));
    });
}

// Whatever order message is passed goes out as a reject; its content is not tested here, so the
// caller decides which messages qualify.
void CAXEventsEventHandler::QueueOrderEvent(const COrderMsg& msg) {
    const FillRules rules = Rules();
    const bool views = messageViews_;
    Produce(kEvOrderReject, [&](CGenericEvent& e) {
        if (views)
            e.Message = CopyOrderRejectView(msg, rules);
        else
            e.Record = std::make_unique<structTVLOrderReject>(FillOrderReject(msg, rules));
    });
}

// No rules are needed, as both forms of a confirmation are made from the message alone.
void CAXEventsEventHandler::QueueOrderConfirmEvent(const COrderIdMsg& msg) {
    const bool views = messageViews_;
    Produce(kEvOrderConfirm, [&](CGenericEvent& e) {
        if (views)
            e.Message = CopyOrderConfirmView(msg);
        else
            e.Record = std::make_unique<structTVLOrderConfirm>(FillOrderConfirm(msg));
    });
}

// A group of 0 or less queues nothing. This event and the general text are built as records
// whatever the message-view switch says, and Deliver sends them as such.
void CAXEventsEventHandler::QueueLinkedSymbolEvent(int group, const std::string& symbol, const std::string& text) {
    if (group <= 0)
        return;
    Produce(kEvLinkedSymbol, [&](CGenericEvent& e) {
        e.Record = std::make_unique<structTVLLinkedSymbol>(structTVLLinkedSymbol{group, symbol, text});
    });
}

void CAXEventsEventHandler::QueueGeneralTextEvent(int value, const std::string& text1, const std::string& text2) {
    Produce(kEvGeneralText, [&](CGenericEvent& e) {
        e.Record = std::make_unique<structTVLGeneralText>(structTVLGeneralText{value, text1, text2});
    });
}

void CAXEventsEventHandler::QueueShutdown() {
    handler_.QueueShutdown();
}

// The shutdown events go behind what is already queued, so each object gets its earlier events
// first: with three events waiting and two live objects, the worker has five to deliver. It must
// run before Close, which empties the queue and the list.
bool CAXEventsEventHandler::Stop() {
    QueueShutdown();
    return handler_.Stop();
}

// Only the four order and trade kinds have a view form; any other kind gives null.
const char* CAXEventsEventHandler::ViewEventName(int kind) {
    switch (kind) {
    case kEvOrderUpdate: return "OnTVLOrderUpdateMsg";
    case kEvTradeUpdate: return "OnTVLTradeUpdateMsg";
    case kEvOrderReject: return "OnTVLOrderRejectMsg";
    case kEvOrderConfirm: return "OnTVLOrderConfirmMsg";
    default: return nullptr;
    }
}

// This table also names the linked symbol and the general text, which exist only as records.
// Shutdown gives null because Deliver names that event itself.
const char* CAXEventsEventHandler::RecordEventName(int kind) {
    switch (kind) {
    case kEvOrderUpdate: return "OnTVLOrderUpdate";
    case kEvTradeUpdate: return "OnTVLTradeUpdate";
    case kEvOrderReject: return "OnTVLOrderReject";
    case kEvOrderConfirm: return "OnTVLOrderConfirm";
    case kEvLinkedSymbol: return "OnTVLLinkedSymbol";
    case kEvGeneralText: return "OnTVLGeneralText";
    default: return nullptr;
    }
}

const char* CAXEventsEventHandler::XmlEventName(int kind) {
    switch (kind) {
    case kEvOrderUpdate: return "OnTVLOrderUpdateXML";
    case kEvTradeUpdate: return "OnTVLTradeUpdateXML";
    case kEvOrderReject: return "OnTVLOrderRejectXML";
    case kEvOrderConfirm: return "OnTVLOrderConfirmXML";
    default: return nullptr;
    }
}

// Runs on the worker thread, so the switches it reads are atomic. Target 0 stands for no object,
// and such an event is dropped.
void CAXEventsEventHandler::Deliver(CGenericEvent& e) {
    if (e.Target == 0)
        return;
    switch (e.Kind) {
    case kEvOrderUpdate:
    case kEvTradeUpdate:
    case kEvOrderReject:
    case kEvOrderConfirm:
        // The form is chosen again now; an event queued in the other form is dropped.
        if (messageViews_) {
            // Views win over XML when both switches are on. Say an update was queued with views
            // off and they are turned on before it is taken: it holds a record but no message
            // copy, so nothing is sent.
            if (e.Message)
                sink_.FireView(e.Target, ViewEventName(e.Kind), e.Kind, *e.Message);
        } else if (xmlEvents_) {
            // XML is made from the record only now, so turning XML on or off between queueing and
            // delivery loses no event; only a change of the view switch does.
            if (e.HasRecord())
                std::visit(
                    [&](const auto& rec) {
                        using P = std::remove_cvref_t<decltype(rec)>;
                        // The empty alternative has no record to convert, so it is left out at
                        // compile time; a null pointer is skipped at run time.
                        if constexpr (!std::is_same_v<P, std::monostate>)
                            if (rec)
                                sink_.FireText(e.Target, XmlEventName(e.Kind), ToXml(*rec));
                    },
                    e.Record);
        } else if (e.HasRecord()) {
            sink_.FireRecord(e.Target, RecordEventName(e.Kind), e.Record);
        }
        break;
    // Sent whatever the two switches say, since it has no payload whose form could differ.
    case kEvShutdown: sink_.FireEmpty(e.Target, "OnTVLShutdown"); break;
    case kEvLinkedSymbol:
    case kEvGeneralText:
        // The XML switch is not consulted, as XmlEventName has no name for these two kinds.
        if (e.HasRecord())
            sink_.FireRecord(e.Target, RecordEventName(e.Kind), e.Record);
        break;
    default: break;
    }
}

} // namespace tvl::automation
