// CAXQuoteEventHandler: the quote objects' events. The UI thread's producers build one record per
// object and queue it; with quotes combined, a later quote of the same symbol and object is merged
// into the update still waiting in the queue. Its worker fires each event by its kind. Free of Qt.
#pragma once
#include "FrontEnd/Zari/automation/EventHandler.h"
#include "FrontEnd/Zari/automation/EventsHandler.h"

#include <atomic>
#include <functional>
#include <unordered_map>
#include <mutex>
#include <string>
#include <vector>

class CQuoteItem;
class CQuoteInfo;
class CQuoteMsg;
class CBookUpdateMsg;
class CNewsHeadlineMsg;
class CScannerMsg;
class CAlert2Msg;
class CMdx2Item;

namespace tvl::automation {

class CAXQuoteEventHandler {
public:
    // xml: the process-wide XML switch, read when an event is queued; combine: [General]
    // AxCombineQuotes, read for every quote.
    CAXQuoteEventHandler(IEventSink& sink, std::function<bool()> xml, std::function<bool()> combine);

    CAxEventHandler& Handler() { return handler_; }
    const CAxEventHandler& Handler() const { return handler_; }
    // Where [General] AxCombineQuotes is read (UI thread); unset: every update its own event.
    void SetCombineQuotes(std::function<bool()> combine) { combine_ = std::move(combine); }
    void AddQuoteObject(ObjectId id) { handler_.AddObject(id); }
    // Off the list: its queued events are dropped and its pending updates forgotten.
    void RemoveQuoteObject(ObjectId id);
    bool IsQuoteObject(ObjectId id) const;
    std::size_t GetQuoteObjectCount() const { return handler_.ObjectCount(); }

    void QueueQuoteSnap(ObjectId object, const CQuoteItem& item, const CQuoteInfo* cached, bool visible);
    void QueueQuoteUpdate(ObjectId object, const CQuoteMsg& quote, const CQuoteInfo* cached);
    void QueueGreeksEvent(ObjectId object, const CQuoteInfo& record);
    void QueueNewsEvent(ObjectId object, const CNewsHeadlineMsg& news);
    void QueueScannerEvent(ObjectId object, const CScannerMsg& hit);
    void QueueL2BookEvent(ObjectId object, const CBookUpdateMsg& update, bool brazil, int priceDecimals);
    void QueueL2QuoteEvent(ObjectId object, const CQuoteMsg& quote, bool bid);
    void QueueL2ReplyEvent(ObjectId object, std::vector<structTVLL2Update> lines);
    // A market-data exchange alert to every live quote object.
    void QueueAlertQuoteEvent(const CAlert2Msg& alert);
    // One entry of an exchange list reply to every live quote object.
    void QueueMdxQuoteEvent(const CMdx2Item& item, const std::string& exchange);
    void QueueQuoteShutdownEvents();

    // The pending updates are forgotten (the setting changed); they are still fired.
    void ClearConflation();
    std::size_t PendingCount() const;

    // The process-wide quote switches: the last setter wins for every quote object.
    std::atomic<bool> TradesOnly{false};
    std::atomic<bool> RegisteredAlerts{false};
    std::atomic<bool> AllAlerts{false};
    std::atomic<bool> NoListRequests{false};
    std::atomic<bool> News{false};

    static const char* EventName(int kind);

private:
    template <class Rec>
    void QueueRecord(ObjectId object, int kind, int xmlKind, Rec record);
    void Deliver(CGenericEvent& e);
    static std::string PendingKey(const std::string& cacheSym, ObjectId object);

    IEventSink& sink_;
    std::function<bool()> xml_;
    std::function<bool()> combine_;
    // The updates queued and not yet taken, by "symbol_object"; the worker forgets one under this
    // lock before it reads it, so a record is never changed while it is fired.
    mutable std::mutex pendingLock_;
    std::unordered_map<std::string, structTVLQuoteUpdate*> pending_;
    std::unordered_map<const structTVLQuoteUpdate*, std::string> pendingKeys_;
    CAxEventHandler handler_;
};

} // namespace tvl::automation
