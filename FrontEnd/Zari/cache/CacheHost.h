// What the client data cache needs of the shell around it (the global object, the frame list, the
// main frame, the settings store and the order sender); the shell implements it, tests fake it.
#pragma once
#include <cstdint>
#include <string>

class CBaseMsg;
class CQuoteRqstMsg;
class CBookRqstMsg;
class COrderUpdateItem;
class CItemInfo;

namespace tvl::cache {

enum class BoxIcon { Error, Warning, Information };

class ICacheHost {
public:
    virtual ~ICacheHost() = default;

    // --- connections -------------------------------------------------------------------------
    // Whether the order-server connection exists (requests are only stamped and sent then).
    virtual bool HasServerConnection() const = 0;
    // Stamps the message with the order-server connection's source and writes it there.
    virtual void SendToServer(CBaseMsg& msg) = 0;
    // Sends a message to every connected satellite program.
    virtual void SendToClients(CBaseMsg& msg) = 0;
    // Sends a quote request on behalf of the main window (entitlement checked by the shell).
    virtual void RequestQuote(CQuoteRqstMsg& rqst) = 0;
    // Registers the main window for a book and sends the request upstream as the frame list does.
    virtual void RequestBook(CBookRqstMsg& rqst) = 0;
    // Registers the main window for the quote stream of a cache symbol.
    virtual void RegisterQuoteStream(const std::string& cacheSymbol) = 0;
    // Sends a cancel for a cached order through the order sender; false when it was not sent.
    virtual bool SendCancel(const COrderUpdateItem& order) = 0;

    // --- windows ------------------------------------------------------------------------------
    virtual void BroadcastCacheRefresh() = 0;
    virtual void BroadcastPositionGroupAdded(const std::string& key, CItemInfo& group) = 0;
    virtual void BroadcastOptionRatesApplied() = 0;
    // A modal message box owned by the main window.
    virtual void MessageBox(const std::string& text, const std::string& caption, BoxIcon icon) = 0;
    // A string of the language library by id (empty when it lacks the id).
    virtual std::string LoadResString(int id) const = 0;
    virtual std::string AppTitle() const = 0;
    virtual void WriteLog(const std::string& line) = 0;

    // --- settings and session values ------------------------------------------------------------
    // A value of the global settings file through the shell's translating wrappers.
    virtual std::string GetGlobalSetting(const std::string& section, const std::string& key,
                                         const std::string& def) const = 0;
    virtual void WriteGlobalSetting(const std::string& section, const std::string& key,
                                    const std::string& value) = 0;
    virtual std::string TraderId() const = 0;          // also the Station of requests
    virtual std::string TodayText() const = 0;         // "%Y%m%d"
    // The server time (system time plus the shell's clock offsets) as "YYYYMMDDHHMMSS".
    virtual std::string ServerDateTimeText() const = 0;
    virtual bool OrderFilesSwitch() const = 0;         // the "OTFiles" start switch
    virtual bool SymInfoUpdateEnabled() const = 0;     // the option that keeps the last order quantities
    virtual bool QuotesOn() const = 0;                 // false with the "NoQuote" start switch
    virtual char StationType() const = 0;              // from the login reply
    virtual bool MainAccountByOpeningPosition() const = 0;
    virtual bool ServerIntRates() const = 0;           // [General] ServerIntRates
    // The trader's entitlement and feature words and region flags kept from the login.
    virtual std::uint32_t EntitlementWord(int i) const = 0;
    virtual std::uint32_t FeatureWord(int i) const = 0;
    virtual std::uint32_t RegionFlags() const = 0;
    // The main frame's id, used as SourceThreadId of the cache's own requests.
    virtual std::int32_t MainFrameId() const = 0;

    // --- symbol helpers of the shell -------------------------------------------------------------
    // The full symbol of a root and class letter (for 'O' the cache form of an option).
    virtual std::string JoinSymbol(const std::string& root, char cls) const { return root + "." + cls; }
    // True when the symbol is a futures contract symbol, with its product root.
    virtual bool GetFuturesRoot(const std::string& sym, std::string& root) const = 0;
    // The restriction to the trader's own station's orders (the global own-station flag).
    virtual bool OwnStationRestricted() const = 0;
};

} // namespace tvl::cache
