// The windows' market-data requests: subscriptions recorded in the frame subscription table, only
// what nobody in the process receives yet sent upstream (and only what nobody needs any more
// unsubscribed), quote requests split by market and sent in batches of at most 100 symbols. Also
// the request paths the subscription tables use when a key loses its last subscriber.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/subscriptions/RegUpstream.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class CBaseFrame;
class CBaseMsg;
class CGlobal;
class CQuoteRqstMsg;
class CRegisterMsg;
class CSpreadInfo;
class CChartRqstMsg;
class CTopTenRqstMsg;

namespace tvl::shell {

// A service object with a part inserted before its last character ("-QUOTES-" + ".FUT" gives
// "-QUOTES.FUT-"), or the fallback when the object is empty.
std::string ObjectWithPart(const std::string& object, const std::string& part, const std::string& whenEmpty);

class CWindowRequests : public IRegUpstream {
public:
    static constexpr std::size_t kBatchSymbols = 100;

    explicit CWindowRequests(CGlobal& global);
    ~CWindowRequests() override;

    // A window's (or, with null, the cache's) quote request: unsubscriptions drop what others still
    // watch; subscriptions pass the symbol limit; what remains goes upstream by market, in batches.
    // With answerFromCache, a symbol whose cache record is usable (incomplete ones too with
    // acceptIncomplete) is answered from the record and subscribed locally instead. The request's
    // symbol list is consumed.
    void RequestQuote(CQuoteRqstMsg& rqst, CBaseFrame* window, bool answerFromCache = false,
                      bool acceptIncomplete = false);
    // Sends the request when it holds a full batch, or anything at all when no more is to come.
    void FlushQuoteRequest(CQuoteRqstMsg& rqst, bool moreToCome);
    // Book (type 45 keys) and book snapshot (type 184 keys, sent as a snapshot request) requests.
    void RequestBook(CBookRqstMsg& rqst, CBaseFrame* window);
    void RequestBookSnapshot(CBookRqstMsg& rqst, CBaseFrame* window);
    // A chart request goes to the chart service of its market; charts are not recorded.
    void RequestChart(CChartRqstMsg& rqst);
    // Top ten (type 123 keys): sent when the entry is new, or the last window left and no
    // satellite holds the key, or always as a snapshot.
    void RequestTopTen(CTopTenRqstMsg& rqst, CBaseFrame* window);
    // Spreads of a window, in the cache's spread map: loaded by name and tied to their legs' quote
    // records while a window shows them; the legs' quotes are asked for on the main window's behalf.
    void RequestSpread(const std::string& name, CBaseFrame* window, bool registering);
    void RequestSpreads(const std::vector<std::string>& names, CBaseFrame* window, bool registering);
    void RemoveWindowFromSpreads(CBaseFrame* window);
    // Registers (or unregisters, by the owner's flag) the owner's object names for its message
    // types on behalf of the window (null: nobody in particular). Upstream hears only of what the
    // process begins or ends watching ("-NEWS-" and "-ALERT-" registrations always, to the quote
    // servers; the rest to a ready order server); with resend a known entry is registered again.
    void RegisterKeys(const CRegisterMsg& owner, CBaseFrame* window, bool resend);
    // A new order-server session knows none of the registrations the windows and the cache still
    // hold: every server object and type that went through RegisterKeys and still has a subscriber
    // is sent again, the re-send way (news and alerts are the quote servers' and stay as they are).
    void ResendRegistrations();

    // IRegUpstream: the paths of the subscription tables.
    void SendWindowQuoteRequest(CQuoteRqstMsg& rqst, CRegBase& window) override;
    void SendWindowBookRequest(CBookRqstMsg& rqst, MsgTypes type, CRegBase& window) override;
    void SendScannerRequest(CScannerRqstMsg& rqst, CRegBase& window) override;
    void SendToQuoteServer(CBaseMsg& msg, const std::string& object) override;
    void SendToAllQuoteServers(CBaseMsg& msg) override;
    bool HasServerConnection() const override;
    void SendToServer(CBaseMsg& msg) override;
    void HandleClientQuoteRequest(CQuoteRqstMsg& rqst, CRegConnection& connection) override;
    std::string BookNameOf(const std::string& origin) const override;

    // Where a finished request goes (message, object, requester, convert); by default the
    // global object's quote-server send. Replaced in tests.
    std::function<bool(CBaseMsg&, const std::string&, int, bool)> m_Send;
    // The dispatcher's quote-request handler for satellites, when it is connected.
    std::function<void(CQuoteRqstMsg&, CRegConnection&)> m_ClientQuoteHandler;
    // The options source text of the login reply, written in place of "O".
    std::string m_strOptionSource = "O";

private:
    // Takes the symbols the cache can answer out of a subscription and answers the window.
    void AnswerFromCache(CQuoteRqstMsg& rqst, CBaseFrame* window, bool acceptIncomplete);
    // Whether a registration type of one name goes upstream (recording it in the window table).
    bool RegistrationGoesUpstream(const std::string& name, MsgTypes type, CBaseFrame* window, bool registering,
                                  bool resend, bool always);
    // Converts, splits by market and sends the request's remaining symbols.
    // Fills an option-list request from the cache's kept list and hands the window its reply.
    void AnswerFromKeptOptionList(CQuoteRqstMsg& rqst, CBaseFrame* window);
    void SendQuoteParts(CQuoteRqstMsg& rqst);
    void SendBook(CBookRqstMsg& rqst);
    // The three registration messages of one pass, each when it has types; the general one only
    // to a ready order server.
    void SendRegistrations(CRegisterMsg& general, CRegisterMsg& news, CRegisterMsg& alert);

    // A spread no window shows any more leaves its legs and the cache.
    void DropSpread(const std::string& name, CSpreadInfo& spread);

    CGlobal& m_Global;
    // The (name, type) pairs registered through RegisterKeys, for the re-send after a reconnection.
    std::set<std::pair<std::string, MsgTypes>> m_Registered;
};

} // namespace tvl::shell
