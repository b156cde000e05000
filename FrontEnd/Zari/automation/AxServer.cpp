// The five handlers made in their order, the events objects' three methods, and the shutdown.
#include "FrontEnd/Zari/automation/AxServer.h"

#include "FrontEnd/Zari/automation/maint/AcctMaint.h"

namespace tvl::automation {

CTVLEvents::CTVLEvents(ObjectId id, CAXEventsEventHandler* handler, std::function<void()> destroy)
    : id_(id), handler_(handler), destroy_(std::move(destroy)) {
    if (handler_)
        handler_->AddEventsObject(id_);
}

// Taking the id off the list also purges the events still queued for it.
CTVLEvents::~CTVLEvents() {
    if (handler_)
        handler_->RemoveEventsObject(id_);
}

int CTVLEvents::put_UseStructs(bool structs) {
    if (handler_)
        handler_->SetMessageViews(!structs);
    return 0;
}

// The count covers the whole handler's queue, not just this object's events. Without a handler it
// is 0.
int CTVLEvents::GetQueueCount(int& count) const {
    count = handler_ ? static_cast<int>(handler_->QueueLength()) : 0;
    return 0;
}

int CTVLEvents::Destroy() {
    if (destroy_)
        destroy_();
    return 0;
}

CAxServer::CAxServer(IAxSession& session, IEventSink& sink, CRequestThrottle::Host throttle)
    : throttle_(std::move(throttle)) {
    // The order of creation: events, book, position, quote, account maintenance.
    events_ = std::make_unique<CAXEventsEventHandler>(session, sink);
    // The lambda reads the switch when it is called, so later changes count. events_ is declared
    // first among the members and so destroyed last, after the handlers given this lambda.
    auto xml = [this] { return events_->XmlEvents(); };
    book_ = std::make_unique<CAXBookEventHandler>(sink, xml);
    position_ = std::make_unique<CAXPositionEventHandler>(sink, xml);
    quote_ = std::make_unique<CAXQuoteEventHandler>(sink, xml, nullptr);
    acctMaint_ = std::make_unique<CAxEventHandler>("account maintenance", AcctMaintDeliver(sink));
}

CAxServer::~CAxServer() { Shutdown(); }

std::unique_ptr<CTVLEvents> CAxServer::NewEventsObject(ObjectId id, std::function<void()> destroy) {
    // After the shutdown a new object gets no handler: it joins no list, and its calls still
    // return 0.
    return std::make_unique<CTVLEvents>(id, shutDown_ ? nullptr : events_.get(), std::move(destroy));
}

std::vector<ObjectId> CAxServer::Shutdown() {
    // Only the first call returns ids. The destructor calls this too, so an owner who needs the
    // list must call Shutdown itself beforehand.
    if (shutDown_)
        return {};
    shutDown_ = true;
    // The shutdown events must be queued before Stop, which lets the worker drain the queue and
    // then ends it. events_->Stop() queues its own, hence no separate call for it.
    book_->QueueShutdown();
    Book().Stop();
    Book().Close();
    events_->Stop();
    std::vector<ObjectId> out = events_->Close();
    position_->QueueShutdown();
    Position().Stop();
    Position().Close();
    quote_->QueueQuoteShutdownEvents();
    Quote().Stop();
    // Stop has joined the quote worker by now, so no delivery is running while this is cleared.
    quote_->ClearConflation();
    Quote().Close();
    // Every account-maintenance object hears the shutdown before its worker stops.
    acctMaint_->QueueShutdown();
    acctMaint_->Stop();
    for (ObjectId id : acctMaint_->Close())
        out.push_back(id);
    return out;
}

} // namespace tvl::automation
