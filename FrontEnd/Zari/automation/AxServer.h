// CAxServer: the workstation's side of the automation service: the five event handlers (events,
// book, position, quote, account maintenance), the request throttle, the events objects, and the
// shutdown that tells every events object and joins the workers. Free of Qt.
#pragma once
#include "FrontEnd/Zari/automation/EventsHandler.h"
#include "FrontEnd/Zari/automation/RequestThrottle.h"
#include "FrontEnd/Zari/automation/marketdata/BookEvents.h"
#include "FrontEnd/Zari/automation/marketdata/PositionEvents.h"
#include "FrontEnd/Zari/automation/marketdata/QuoteEvents.h"

#include <functional>
#include <memory>

namespace tvl::automation {

class CAxServer;

// One events object (ITVLEvents): the choice between records and message views, the queue length,
// and its own end. It is in the events handler's list from its creation to its end.
class CTVLEvents {
public:
    // destroy: ends the object at once (its bus face goes, then this object).
    CTVLEvents(ObjectId id, CAXEventsEventHandler* handler, std::function<void()> destroy);
    ~CTVLEvents();
    CTVLEvents(const CTVLEvents&) = delete;
    CTVLEvents& operator=(const CTVLEvents&) = delete;

    ObjectId Id() const { return id_; }
    // A nonzero argument selects records, 0 message views, for every events object.
    int put_UseStructs(bool structs);
    // The events waiting in the queue now.
    int GetQueueCount(int& count) const;
    int Destroy();

private:
    ObjectId id_;
    CAXEventsEventHandler* handler_;
    std::function<void()> destroy_;
};

class CAxServer {
public:
    CAxServer(IAxSession& session, IEventSink& sink, CRequestThrottle::Host throttle);
    ~CAxServer();

    CAXEventsEventHandler& Events() { return *events_; }
    CAxEventHandler& Book() { return book_->Handler(); }
    CAxEventHandler& Position() { return position_->Handler(); }
    CAxEventHandler& Quote() { return quote_->Handler(); }
    CAXBookEventHandler& BookEvents() { return *book_; }
    CAXPositionEventHandler& PositionEvents() { return *position_; }
    CAXQuoteEventHandler& QuoteEvents() { return *quote_; }
    CAxEventHandler& AcctMaint() { return *acctMaint_; }
    CRequestThrottle& Throttle() { return throttle_; }

    std::unique_ptr<CTVLEvents> NewEventsObject(ObjectId id, std::function<void()> destroy);

    // Shutdown: book, events (every object told), position, quote and account-maintenance
    // handlers stopped and joined in that order; returns the objects to disconnect.
    std::vector<ObjectId> Shutdown();
    bool IsShutDown() const { return shutDown_; }

private:
    std::unique_ptr<CAXEventsEventHandler> events_;
    std::unique_ptr<CAXBookEventHandler> book_;
    std::unique_ptr<CAXPositionEventHandler> position_;
    std::unique_ptr<CAXQuoteEventHandler> quote_;
    std::unique_ptr<CAxEventHandler> acctMaint_;
    CRequestThrottle throttle_;
    bool shutDown_ = false;
};

} // namespace tvl::automation
