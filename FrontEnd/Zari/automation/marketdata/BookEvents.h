// CAXBookEventHandler: the book objects' events and the last bid and ask of every watched
// display-type-1 book (one CAXBookHolder per symbol and origin, kept as two names). Free of Qt.
//
// For the book object (CTVLBook): AddBook at its creation; it posts its (de)registrations with
// IAxMarketHost::PostRequest(kAxRegisterBook or kAxUnregisterBook, {sym, origin, id}), which the main
// window carries out through CAxMarketData::OnRegisterBook/OnUnregisterBook (the table's key
// {sym, origin, 1} of type 45 makes the holder here; replies and updates reach the object through
// it); it reads FindHolder, GetBookText and HolderRecord to answer top-of-book questions; at its end
// CAxMarketData::RemoveObject(id) (unless Closing()) and RemoveBook(id).
#pragma once
#include "FrontEnd/Zari/automation/EventHandler.h"
#include "FrontEnd/Zari/automation/EventsHandler.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

class CBookUpdateMsg;

namespace tvl::automation {

struct CAXBookHolder {
    double fBidPrice = 0.0;
    double fAskPrice = 0.0;
    int nBidSize = 0;
    int nAskSize = 0;
    std::string strBidTime;
    std::string strAskTime;
};

class CAXBookEventHandler {
public:
    // xml: the process-wide XML switch, read when an event is queued.
    CAXBookEventHandler(IEventSink& sink, std::function<bool()> xml);

    CAxEventHandler& Handler() { return handler_; }
    const CAxEventHandler& Handler() const { return handler_; }
    void AddBook(ObjectId id) { handler_.AddObject(id); }
    // Off the list and its queued events dropped.
    void RemoveBook(ObjectId id) { handler_.RemoveObject(id); }
    bool IsBook(ObjectId id) const;
    std::size_t GetBookCount() const { return handler_.ObjectCount(); }

    // The holders, by symbol and origin (UI thread only).
    void AddHolder(const std::string& sym, const std::string& origin);
    void RemoveHolder(const std::string& sym, const std::string& origin);
    bool HasHolder(const std::string& sym, const std::string& origin) const;
    CAXBookHolder* FindHolder(const std::string& sym, const std::string& origin);
    std::size_t HolderCount() const { return holders_.size(); }

    // "bid,bidSize,ask,askSize" of the holder ("%lg,%d,%lg,%d", locale-free); nothing without one.
    std::optional<std::string> GetBookText(const std::string& sym, const std::string& origin) const;
    // One side of the holder as a snapshot record ('B' bid, 'A' ask); nothing without a holder.
    std::optional<structTVLBookUpdate> HolderRecord(const std::string& sym, const std::string& origin, char side) const;

    // The holder takes the update (a price or size below 0 and an empty time leave it); a record is
    // queued for the object when one is given (a delete carries quantity 0).
    void QueueBookUpdate(ObjectId object, const CBookUpdateMsg& update, CAXBookHolder& holder, bool snapshot);
    void QueueShutdown();

    static const char* EventName(int kind);

private:
    void Deliver(CGenericEvent& e);

    IEventSink& sink_;
    std::function<bool()> xml_;
    std::map<std::pair<std::string, std::string>, CAXBookHolder> holders_;
    CAxEventHandler handler_;
};

// "%lg" without the user's locale.
std::string FormatLg(double v);

} // namespace tvl::automation
