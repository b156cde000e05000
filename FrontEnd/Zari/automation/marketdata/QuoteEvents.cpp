// The quote handler's producers (snapshots, merged updates, greeks, news, scanner hits, level 2
// lines) and its delivery by kind, as a record or as XML text.
#include "FrontEnd/Zari/automation/marketdata/QuoteEvents.h"

#include "FrontEnd/Zari/automation/EventFire.h"
#include "FrontEnd/Zari/automation/RecordXml.h"
#include "FrontEnd/Zari/automation/marketdata/QuoteRecords.h"
#include "msg/marketdata/quote/QuoteMsg.h"

namespace tvl::automation {

// Queues the quote objects' events and fires them at the sink. Each producer builds a record,
// fixes its plain or XML kind from the switch at that moment and hands the event to handler_,
// which calls Deliver later. With combining on, quotes for the same symbol, market and object are
// merged into the record still waiting. For that, pending_ maps a key to a record owned by its
// queued event, and pendingKeys_ maps the record back to its key; both change together under
// pendingLock_, and an entry must go before its event is freed.
CAXQuoteEventHandler::CAXQuoteEventHandler(IEventSink& sink, std::function<bool()> xml, std::function<bool()> combine)
    : sink_(sink), xml_(std::move(xml)), combine_(std::move(combine)),
      handler_("quote", [this](CGenericEvent& e) { Deliver(e); }) {}

// Shutdown has one name for both forms; an unlisted kind gives null.
const char* CAXQuoteEventHandler::EventName(int kind) {
    switch (kind) {
    case kEvQuoteUpdate: return "OnTVLQuoteUpdate";
    case kEvQuoteUpdateXml: return "OnTVLQuoteUpdateXML";
    case kEvQuoteSnap: return "OnTVLQuoteSnap";
    case kEvQuoteSnapXml: return "OnTVLQuoteSnapXML";
    case kEvShutdown: return "OnTVLShutdown";
    case kEvQuoteRqst: return "OnTVLQuoteRqst";
    case kEvQuoteRqstXml: return "OnTVLQuoteRqstXML";
    case kEvGreeks: return "OnTVLGreeksUpdate";
    case kEvGreeksXml: return "OnTVLGreeksUpdateXML";
    case kEvNews: return "OnTVLNewsUpdate";
    case kEvNewsXml: return "OnTVLNewsUpdateXML";
    case kEvL2Update: return "OnTVLL2Update";
    case kEvL2UpdateXml: return "OnTVLL2UpdateXML";
    case kEvL2List: return "OnTVLL2Reply";
    case kEvL2ListXml: return "OnTVLL2ReplyXML";
    case kEvScanner: return "OnTVLScannerUpdate";
    case kEvScannerXml: return "OnTVLScannerUpdateXML";
    default: return nullptr;
    }
}

// The object is part of the key because each object has its own waiting record: "IBM.N" for object
// 7 gives "IBM.N_7".
std::string CAXQuoteEventHandler::PendingKey(const std::string& cacheSym, ObjectId object) {
    return cacheSym + "_" + std::to_string(object);
}

bool CAXQuoteEventHandler::IsQuoteObject(ObjectId id) const {
    for (ObjectId o : handler_.Objects())
        if (o == id)
            return true;
    return false;
}

// The lock covers the two maps and is released before the handler is called. With the order
// reversed, a quote arriving in between could be merged into a deleted record.
void CAXQuoteEventHandler::RemoveQuoteObject(ObjectId id) {
    {
        // Its pending updates are forgotten before their events are deleted.
        std::lock_guard lock(pendingLock_);
        // The underscore keeps ids apart: "_2" doesn't match the end of "IBM.N_12".
        const std::string suffix = "_" + std::to_string(id);
        for (auto it = pending_.begin(); it != pending_.end();) {
            // The size test comes first because the subtraction is unsigned and would wrap for a
            // key shorter than the suffix.
            if (it->first.size() > suffix.size() && it->first.compare(it->first.size() - suffix.size(), suffix.size(), suffix) == 0) {
                // The reverse entry goes first, while the iterator still gives the record's
                // address.
                pendingKeys_.erase(it->second);
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
    }
    handler_.RemoveObject(id);
}

// Queued events stay and are still delivered; they just take no more merges, and the next quote
// for a key starts a new record.
void CAXQuoteEventHandler::ClearConflation() {
    std::lock_guard lock(pendingLock_);
    pending_.clear();
    pendingKeys_.clear();
}

std::size_t CAXQuoteEventHandler::PendingCount() const {
    std::lock_guard lock(pendingLock_);
    return pending_.size();
}

template <class Rec>
void CAXQuoteEventHandler::QueueRecord(ObjectId object, int kind, int xmlKind, Rec record) {
    // Object 0 stands for no receiver, so nothing is queued.
    if (object == 0)
        return;
    auto e = std::make_unique<CGenericEvent>();
    e->Kind = xml_ && xml_() ? xmlKind : kind;
    e->Target = object;
    e->Record = std::make_unique<Rec>(std::move(record));
    handler_.Queue(std::move(e));
}

void CAXQuoteEventHandler::QueueQuoteSnap(ObjectId object, const CQuoteItem& item, const CQuoteInfo* cached,
                                          bool visible) {
    QueueRecord(object, kEvQuoteSnap, kEvQuoteSnapXml, BuildQuoteSnap(item, cached, visible));
}

// Filters first, then either merges the quote into a waiting record and returns, or queues a new
// event. Two quotes for "IBM.N" and object 7 before delivery give one event; after delivery the
// next quote gives a second.
void CAXQuoteEventHandler::QueueQuoteUpdate(ObjectId object, const CQuoteMsg& q, const CQuoteInfo* cached) {
    if (TradesOnly && !IsTradeQuote(q))
        return;
    if (object == 0)
        return;
    auto record = std::make_unique<structTVLQuoteUpdate>();
    if (combine_ && combine_()) {
        // Without a market character the symbol stands alone, so "IBM" and "IBM.N" are merged
        // separately.
        const std::string key =
            PendingKey(q.Sym + (q.Market ? "." + std::string(1, q.Market) : std::string()), object);
        std::lock_guard lock(pendingLock_);
        // One lookup both finds a waiting record and reserves the key; the null placeholder is
        // replaced below before the lock is released.
        auto [it, inserted] = pending_.try_emplace(key, nullptr);
        if (!inserted) {
            // Still waiting in the queue: merged in place.
            FillQuoteUpdate(*it->second, q, cached, false);
            return;
        }
        FillQuoteUpdate(*record, q, cached, true);
        // The raw pointer stays valid when the unique_ptr is moved into the event, since the
        // record itself doesn't move.
        it->second = record.get();
        pendingKeys_.emplace(record.get(), key);
    } else {
        // With combining off every quote gets its own event and the maps aren't touched.
        FillQuoteUpdate(*record, q, cached, true);
    }
    auto e = std::make_unique<CGenericEvent>();
    e->Kind = xml_ && xml_() ? kEvQuoteUpdateXml : kEvQuoteUpdate;
    e->Target = object;
    e->Record = std::move(record);
    handler_.Queue(std::move(e));
}

void CAXQuoteEventHandler::QueueGreeksEvent(ObjectId object, const CQuoteInfo& record) {
    QueueRecord(object, kEvGreeks, kEvGreeksXml, BuildGreeks(record));
}

void CAXQuoteEventHandler::QueueNewsEvent(ObjectId object, const CNewsHeadlineMsg& news) {
    QueueRecord(object, kEvNews, kEvNewsXml, BuildNews(news));
}

void CAXQuoteEventHandler::QueueScannerEvent(ObjectId object, const CScannerMsg& hit) {
    QueueRecord(object, kEvScanner, kEvScannerXml, BuildScanner(hit));
}

void CAXQuoteEventHandler::QueueL2BookEvent(ObjectId object, const CBookUpdateMsg& u, bool brazil, int decimals) {
    QueueRecord(object, kEvL2Update, kEvL2UpdateXml, BuildL2FromBook(u, brazil, decimals));
}

void CAXQuoteEventHandler::QueueL2QuoteEvent(ObjectId object, const CQuoteMsg& q, bool bid) {
    QueueRecord(object, kEvL2Update, kEvL2UpdateXml, BuildL2FromQuote(q, bid));
}

// The whole reply travels as one event holding all lines, and an empty reply is queued too.
void CAXQuoteEventHandler::QueueL2ReplyEvent(ObjectId object, std::vector<structTVLL2Update> lines) {
    if (object == 0)
        return;
    auto e = std::make_unique<CGenericEvent>();
    e->Kind = xml_ && xml_() ? kEvL2ListXml : kEvL2List;
    e->Target = object;
    e->Record = std::make_unique<std::vector<structTVLL2Update>>(std::move(lines));
    handler_.Queue(std::move(e));
}

// Goes to every live quote object, whatever it subscribed to, with a record built for each. These
// records never enter the pending maps, so later quotes aren't merged into them, and TradesOnly
// doesn't hold them back.
void CAXQuoteEventHandler::QueueAlertQuoteEvent(const CAlert2Msg& alert) {
    const int kind = xml_ && xml_() ? kEvQuoteUpdateXml : kEvQuoteUpdate;
    handler_.QueueForEach([&](ObjectId id) {
        auto e = std::make_unique<CGenericEvent>();
        e->Kind = kind;
        e->Target = id;
        e->Record = std::make_unique<structTVLQuoteUpdate>(BuildAlertQuote(alert));
        return e;
    });
}

// Same path as the alert above, for one exchange list entry; any filtering must be done by the
// caller.
void CAXQuoteEventHandler::QueueMdxQuoteEvent(const CMdx2Item& item, const std::string& exchange) {
    const int kind = xml_ && xml_() ? kEvQuoteUpdateXml : kEvQuoteUpdate;
    handler_.QueueForEach([&](ObjectId id) {
        auto e = std::make_unique<CGenericEvent>();
        e->Kind = kind;
        e->Target = id;
        e->Record = std::make_unique<structTVLQuoteUpdate>(BuildMdxQuote(item, exchange));
        return e;
    });
}

void CAXQuoteEventHandler::QueueQuoteShutdownEvents() {
    handler_.QueueShutdown();
}

// Closes the record to merges, then fires it. The lock ends with the block, so it isn't held while
// the sink runs.
void CAXQuoteEventHandler::Deliver(CGenericEvent& e) {
    if (e.Kind == kEvQuoteUpdate || e.Kind == kEvQuoteUpdateXml) {
        // Taken: later quotes start a record of their own.
        std::lock_guard lock(pendingLock_);
        if (auto* rec = std::get_if<std::unique_ptr<structTVLQuoteUpdate>>(&e.Record); rec && *rec) {
            // Found by address. Records queued without combining, or before ClearConflation, have
            // no entry and are simply fired.
            if (auto k = pendingKeys_.find(rec->get()); k != pendingKeys_.end()) {
                // The key is stored in the reverse entry, so that entry must be erased second.
                pending_.erase(k->second);
                pendingKeys_.erase(k);
            }
        }
    }
    // Taken from the event's kind, not from the switch, so an event queued as XML is fired as XML
    // even if the switch has changed since.
    const bool xml = e.Kind == kEvQuoteUpdateXml || e.Kind == kEvQuoteSnapXml || e.Kind == kEvGreeksXml ||
                     e.Kind == kEvNewsXml || e.Kind == kEvL2UpdateXml || e.Kind == kEvL2ListXml ||
                     e.Kind == kEvScannerXml || e.Kind == kEvQuoteRqstXml;
    FireEvent(sink_, e, EventName(e.Kind), xml);
}

} // namespace tvl::automation
