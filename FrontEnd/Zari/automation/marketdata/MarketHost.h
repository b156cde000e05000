// IAxMarketHost: what the automation market-data objects need of the workstation (the session's
// permissions, the cache's quote records and positions, the quote servers, the windows' and the
// satellites' tables, and the main window's queue). The shell implements it; tests use a double.
#pragma once
#include "FrontEnd/Zari/automation/GenericEvent.h"
#include "FrontEnd/Zari/automation/marketdata/PositionEvents.h"

#include <string>
#include <vector>

class CBaseMsg;
class CQuoteInfo;
class CQuoteMsg;
class CQuoteRqstMsg;
class CPositionItem;
class CMdx2Item;

namespace tvl::automation {

// A request an object posts to the main window (messages 1127, 1128, 1131, 1132).
struct AxKeyRequest {
    std::string First;  // the symbol
    std::string Second; // the exchange of a quote, the origin of a book
    ObjectId Object = 0;
    int Id = 0;         // the quote object's identifier, 0 when not given
};

enum AxPostedMessage : int {
    kAxLinkSymbol = 1126,
    kAxRegisterBook = 1127,
    kAxUnregisterBook = 1128,
    kAxSendAllPositions = 1129,
    kAxRegisterQuote = 1131,
    kAxUnregisterQuote = 1132,
};

class IAxMarketHost {
public:
    virtual ~IAxMarketHost() = default;

    virtual bool IsApiEnabled() const = 0;
    virtual bool IsMarketDataApiEnabled() const = 0;
    // The trader may see quotes of this source number (127 always).
    virtual bool IsPermitted(int entitlement) const = 0;
    // [General] AxCombineQuotes.
    virtual bool CombineQuotes() const = 0;
    // A window or a satellite holds the key.
    virtual bool HeldElsewhere(const std::string& key) const = 0;

    // The cache's quote record of a symbol and source character, or null.
    virtual CQuoteInfo* FindQuote(const std::string& sym, char source) = 0;
    // The limit of symbols in use is reached (the check warns on its own).
    virtual bool IsSymbolLimitReached(const std::string& sym) = 0;
    virtual bool IsInternationalSymbol(const std::string& sym) const = 0;
    virtual bool IsBrazilSymbol(const std::string& sym) const = 0;
    virtual int PriceDecimals(int priceDisplay) const = 0;
    // The book subscription name of an origin ("-BOOKNYSE-"), empty when it has none.
    virtual std::string BookName(const std::string& origin) const = 0;

    // A quote request through the workstation's quote request path (split by symbol class).
    virtual void SendQuoteRequest(CQuoteRqstMsg& request) = 0;
    // A message to the quote servers that serve the object.
    virtual void SendToQuoteServer(const std::string& object, CBaseMsg& msg) = 0;
    // The news headlines ("-NEWS-", type 76) and the scanner hits asked for, or given up, upstream.
    virtual void SendNewsRegistration(bool registering) = 0;
    virtual void SendScannerRegistration(bool registering) = 0;
    // The exchange alerts (types 90, 181, 190 and 193 of "-ALERT-") asked for on the main window's
    // behalf, once the registered-alerts switch is on.
    virtual void SendAlertRegistration() = 0;
    // The alert filters the exchange alerts pass before any quote object hears them: comma lists of
    // markets (empty: every market) and of alert kinds (1 imbalance, 2 intraday, 3 halt, 4 indication).
    virtual void SetAlertFilters(const std::string& exchanges, const std::string& kinds) = 0;
    // Whether an exchange list entry passes those filters.
    virtual bool MdxWanted(const CMdx2Item& item, const std::string& source) const = 0;
    // Nobody holds the key any more: the cache's record of it goes out of use.
    virtual void ReleaseQuoteRecord(const std::string& sym, char source) = 0;

    // A pushed quote into the cache (a record made when none exists, with the defaults attached)
    // and on to the windows and satellites; the cache's record afterwards.
    virtual CQuoteInfo* PushQuote(CQuoteMsg& quote, int qty, const std::string& acct, const std::string& dest) = 0;

    // The cache's positions in its own order, and the contract data of one.
    virtual std::vector<const CPositionItem*> Positions() = 0;
    virtual AxContractData Contract(const std::string& sym, char instrument, const std::string& acct) = 0;

    // The key an add-on passes with the quotes it pushes.
    virtual std::string CallerKey() const = 0;

    // Hands a request to the main window, which carries it out after the call (in posting order).
    virtual void PostRequest(int message, const AxKeyRequest& request) = 0;
};

} // namespace tvl::automation
