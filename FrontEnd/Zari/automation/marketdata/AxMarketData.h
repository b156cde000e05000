// CAxMarketData: the automation objects' market data on the UI thread: the subscription table, the
// main window's handling of the objects' posted requests, the quote replies addressed to quote
// objects, the dispatch of received data to the handlers, and the releases of keys gone free.
#pragma once
#include "FrontEnd/Zari/automation/marketdata/AxRegTable.h"
#include "FrontEnd/Zari/automation/marketdata/BookEvents.h"
#include "FrontEnd/Zari/automation/marketdata/MarketHost.h"
#include "FrontEnd/Zari/automation/marketdata/PositionEvents.h"
#include "FrontEnd/Zari/automation/marketdata/QuoteEvents.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CAlert2Msg;
class CMdxListRply2Msg;
class CBookRplyMsg;
class CBookRqstMsg;
class CBookUpdateMsg;
class CNewsHeadlineMsg;
class CPositionMsg;
class CQuoteRplyMsg;
class CScannerMsg;

namespace tvl::automation {

class CAxMarketData {
public:
    CAxMarketData(IAxMarketHost& host, CAXQuoteEventHandler& quotes, CAXBookEventHandler& books,
                  CAXPositionEventHandler& positions);

    CAxRegTable& Table() { return table_; }
    const CAxRegTable& Table() const { return table_; }
    IAxMarketHost& Host() { return host_; }
    CAXQuoteEventHandler& Quotes() { return quotes_; }
    CAXBookEventHandler& Books() { return books_; }
    CAXPositionEventHandler& Positions() { return positions_; }

    // The requester number of a quote object's requests (their SourceThreadId), and back.
    static constexpr std::uint32_t kRequesterBase = 0x7A000000u;
    static std::int32_t RequesterOf(ObjectId object) { return static_cast<std::int32_t>(kRequesterBase | object); }
    static ObjectId ObjectOfRequester(std::int32_t requester);

    // The main window's messages.
    void OnRegisterBook(const AxKeyRequest& r);
    void OnUnregisterBook(const AxKeyRequest& r);
    void OnSendAllPositions();
    void OnRegisterQuote(const AxKeyRequest& r);
    void OnUnregisterQuote(const AxKeyRequest& r);

    // A quote reply addressed to a quote object: the keys it answered are registered for it and
    // their snapshots queued. False when the reply is not for a quote object.
    bool OnQuoteReply(CQuoteRplyMsg& reply);
    // A book reply addressed to a quote object (its lines as one level 2 list) or to a book object
    // (each line a snapshot book update through the book's holder). False when it is neither's.
    bool OnBookReply(CBookRplyMsg& reply);

    // Every registration of the object goes and what went free is released upstream.
    void RemoveObject(ObjectId object);
    void SendReleases(const AxReleases& releases);
    // A book request of a quote object or a book object: registered (or released, sent only when
    // its key went free) and sent.
    void SendBookRequest(ObjectId object, CBookRqstMsg& request);
    // The level 2 key of a symbol for the object goes; true when it went free.
    bool ReleaseLevel2Quote(ObjectId object, const std::string& sym);

    // Received data to the objects registered for it; the number served.
    int DispatchQuote(const CQuoteMsg& quote, const CQuoteInfo* record);
    int DispatchBook(const CBookUpdateMsg& update);
    int DispatchNews(const CNewsHeadlineMsg& news);
    int DispatchScanner(const CScannerMsg& hit);
    int DispatchGreeks(const CQuoteInfo& record);
    // An exchange alert reaches every live quote object when the all-alerts switch is on, or the
    // registered-alerts switch and a registered symbol; the number served.
    int DispatchAlert(const CAlert2Msg& alert);
    // An exchange list reply addressed to a quote object: each entry to every live quote object
    // under the alerts' conditions. False when the reply is not a quote object's.
    bool OnMdxListReply(CMdxListRply2Msg& reply);
    // The four exchange list requests (types 91, 179, 188, 191) for the object, of one symbol or
    // of every symbol.
    void SendMdxListRequests(ObjectId object, const std::string& sym);
    // A position message to every live position object (nothing while automation is off).
    void QueuePositionEvent(const CPositionMsg& msg, bool snapshot, bool last);
    // Whether a book object watches the book (its holder exists).
    bool WatchesBook(const std::string& sym, const std::string& origin) const;

    // The quote objects' identifiers (put_Id), and the live quote object with one, newest first; 0
    // when none has it (the request is then dropped, never given to another client's object).
    void SetQuoteIdentifier(ObjectId object, int id);
    void ForgetQuoteObject(ObjectId object);
    ObjectId FindQuoteObjectById(int id) const;
    // While the workstation closes, an object's end leaves the table alone and sends no release.
    void SetClosing(bool closing) { closing_ = closing; }
    bool Closing() const { return closing_; }
    // Quote and book requests sent upstream so far (the information dialog, tests).
    int RequestsSent() const { return requestsSent_; }
    int ReleasesSent() const { return releasesSent_; }

    // The quote request of a quote key: the Object by the symbol's class and market.
    void FillQuoteRequest(CQuoteRqstMsg& q, const std::string& sym, const std::string& exch, bool registering) const;

private:
    ObjectId Resolve(const AxKeyRequest& r) const;
    bool AlertsWanted(const std::string& sym) const;
    // After a snapshot: with registered alerts alone, the exchange lists of its symbol.
    void AfterSnapshot(ObjectId object, const std::string& sym);
    void SendQuoteRelease(const std::string& key);

    IAxMarketHost& host_;
    CAXQuoteEventHandler& quotes_;
    CAXBookEventHandler& books_;
    CAXPositionEventHandler& positions_;
    CAxRegTable table_;
    // The quote objects' ids by their identifiers, and the keys each asked for and awaits.
    std::map<ObjectId, int> identifiers_;
    std::map<ObjectId, std::vector<std::string>> awaiting_;
    bool closing_ = false;
    int requestsSent_ = 0;
    int releasesSent_ = 0;
};

} // namespace tvl::automation
