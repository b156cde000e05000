// CAXEventsEventHandler: the events objects' handler. The UI thread's producers build one event per
// live events object (an adjusted message copy or a record, by the message-view switch); its worker
// delivers each in the form the switches ask for when it is taken.
#pragma once
#include "FrontEnd/Zari/automation/EventHandler.h"
#include "FrontEnd/Zari/automation/RecordFill.h"

#include <atomic>
#include <string>

class COrderUpdateMsg;
class CTradeUpdateMsg;
class COrderMsg;
class COrderIdMsg;

namespace tvl::automation {

// What the producers read of the trader's session (on the UI thread).
class IAxSession {
public:
    virtual ~IAxSession() = default;
    virtual bool IsApiEnabled() const = 0;
    // Permission bit 0x1000000: executing broker and contra party may be passed on.
    virtual bool CounterPartyVisible() const = 0;
    // A date of 8 or 14 characters as the user's short date.
    virtual std::string ShortDate(const std::string& date) const = 0;
};

// How the workers reach an object's owner (any thread). Each returns false when the event was not
// delivered (the object is gone, or its form cannot be made).
class IEventSink {
public:
    virtual ~IEventSink() = default;
    virtual bool FireRecord(ObjectId target, const char* event, const RecordPayload& record) = 0;
    virtual bool FireText(ObjectId target, const char* event, const std::string& text) = 0;
    virtual bool FireView(ObjectId target, const char* event, int kind, const CBaseMsg& copy) = 0;
    virtual bool FireEmpty(ObjectId target, const char* event) = 0;
};

class CAXEventsEventHandler {
public:
    CAXEventsEventHandler(IAxSession& session, IEventSink& sink);

    void AddEventsObject(ObjectId id) { handler_.AddObject(id); }
    // Off the list, and its queued events dropped.
    void RemoveEventsObject(ObjectId id) { handler_.RemoveObject(id); }

    void QueueOrderUpdateEvent(const COrderUpdateMsg& msg);
    void QueueTradeUpdateEvent(const CTradeUpdateMsg& msg);
    void QueueOrderEvent(const COrderMsg& msg);
    void QueueOrderConfirmEvent(const COrderIdMsg& msg);
    void QueueLinkedSymbolEvent(int group, const std::string& symbol, const std::string& text);
    void QueueGeneralTextEvent(int value, const std::string& text1, const std::string& text2);
    // A shutdown event for every live object (whatever the trader's permissions).
    void QueueShutdown();

    int GetQueueCount() const { return handler_.GetQueueCount(); }
    std::size_t QueueLength() const { return handler_.QueueLength(); }
    std::size_t GetEventsObjectCount() const { return handler_.ObjectCount(); }

    // Every live object is told of the shutdown; the worker delivers what is queued (at most 2 s)
    // and is joined. Returns whether it finished in time.
    bool Stop();
    // Drops what is left and empties the live list; returns the objects to disconnect.
    std::vector<ObjectId> Close() { return handler_.Close(); }

    // The two process-wide switches: message views (on at start) and XML events (off at start).
    void SetMessageViews(bool on) { messageViews_ = on; }
    bool MessageViews() const { return messageViews_; }
    void SetXmlEvents(bool on) { xmlEvents_ = on; }
    bool XmlEvents() const { return xmlEvents_; }

    // The event names by kind (1 to 4) and form.
    static const char* ViewEventName(int kind);
    static const char* RecordEventName(int kind);
    static const char* XmlEventName(int kind);

private:
    FillRules Rules() const;
    template <class Make>
    void Produce(int kind, Make make);
    void Deliver(CGenericEvent& e);

    IAxSession& session_;
    IEventSink& sink_;
    std::atomic<bool> messageViews_{true};
    std::atomic<bool> xmlEvents_{false};
    CAxEventHandler handler_;
};

} // namespace tvl::automation
