// What the subscription tables need of the shell when nobody watches a key any more: the request
// paths that carry the unsubscriptions upstream, and the book name of a book source.
#pragma once
#include <string>

#include "utility/enums/MsgTypes.h"

class CBaseMsg;
class CBookRqstMsg;
class CQuoteRqstMsg;
class CRegBase;
class CRegConnection;
class CScannerRqstMsg;

class IRegUpstream {
public:
    virtual ~IRegUpstream() = default;

    // A window's quote request (entitlement check, then the quote servers).
    virtual void SendWindowQuoteRequest(CQuoteRqstMsg& rqst, CRegBase& window) = 0;
    // A window's book request (type BookUpdateMsg) or book snapshot request (BookSnapUpdateMsg).
    virtual void SendWindowBookRequest(CBookRqstMsg& rqst, MsgTypes type, CRegBase& window) = 0;
    // A scanner request of the window: SourceThreadId becomes the window's identity, then it goes to
    // the quote server of its Object with conversion on.
    virtual void SendScannerRequest(CScannerRqstMsg& rqst, CRegBase& window) = 0;
    // To the quote server that serves the object, without a requester identity, conversion on.
    virtual void SendToQuoteServer(CBaseMsg& msg, const std::string& object) = 0;
    virtual void SendToAllQuoteServers(CBaseMsg& msg) = 0;
    // The order-server connection: whether it exists, and a send on it.
    virtual bool HasServerConnection() const = 0;
    virtual void SendToServer(CBaseMsg& msg) = 0;
    // The quote-request handler of the main window's dispatcher, as if the connection had sent it.
    virtual void HandleClientQuoteRequest(CQuoteRqstMsg& rqst, CRegConnection& connection) = 0;
    // The cache's book name of a book source ("-BOOKNYSE-" ...).
    virtual std::string BookNameOf(const std::string& origin) const = 0;
};
