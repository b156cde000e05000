// What the client data cache needs of the shell around it (the global object, the frame list, the
// main frame, the settings store and the order sender); the shell implements it, tests fake it.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

class CBaseMsg;
class CQuoteRqstMsg;
class CBookRqstMsg;
class CRegisterMsg;
class COrderMsg;
class COrderUpdateItem;
class CItemInfo;
class CQuoteInfo;
class CAcctItem;
class CSpreadInfo;
class CStationCfg;

class CPsFee;
class CDeskStageOrder;

namespace tvl::cache {
struct SwipeList;

// The [General] settings every streamed quote reads.
struct QuoteSettings {
    bool UseClosePrice = false;
    bool PrePostTrades = false;
};

// The fee values of the settings store's fee file.
struct FeeSettings {
    bool SecFee = false;
    double SecRate = 0.0;
    double EquityComm = 0.0;
    int EquityCommType = 0;  // 0 per share, 1 per order
    double FutureComm = 0.0;
    double OptionsComm = 0.0;
};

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
    // Registers the main window for the keys and message types of the message and sends the
    // registration upstream for keys that become used (the frame list's RegisterKeys).
    virtual void RegisterKeys(CRegisterMsg& msg) = 0;
    // Sends a request to the quote connection that serves its symbol or Object.
    virtual void SendToQuoteServer(CBaseMsg& msg) = 0;
    // Registers the main window for the quote stream of a cache symbol.
    virtual void RegisterQuoteStream(const std::string& cacheSymbol) = 0;
    // The order sender's final send, with no window and no connection and its last flag set (the
    // cache's own cancels and held messages); false when it was not sent.
    virtual bool SendOrder(COrderMsg& msg) = 0;
    // An order of the cache's own on behalf of the main window, with the symbol's quote record,
    // through the frame list's send and so through every pre-send check; false when refused.
    virtual bool SubmitOrder(COrderMsg& msg, const CQuoteInfo* quote) = 0;
    // The default destination of an instrument class.
    virtual std::string GetDefaultDest(char cls) const = 0;
    // Copies every field of one order message into another (the shell's CopyOrderMsg).
    virtual void CopyOrderMsg(COrderMsg& target, const COrderMsg& source) const = 0;
    // Tells a satellite program (an opaque connection of the shell) a general code (15: come forward).
    virtual void NotifyClients(int code, const void* connection) = 0;

    // --- windows ------------------------------------------------------------------------------
    virtual void BroadcastCacheRefresh() = 0;
    virtual void BroadcastPositionGroupAdded(const std::string& key, CItemInfo& group) = 0;
    virtual void BroadcastOptionRatesApplied() = 0;
    // A position group record changes ('D': it is about to be deleted); the windows let go of it.
    virtual void BroadcastItemInfoChanged(const std::string& key, CItemInfo& group, char action) {
        (void)key, (void)group, (void)action;
    }
    // A spread's values changed: each window of its list hears OnQuoteInfoChanged with it.
    virtual void NotifySpreadChanged(CSpreadInfo& spread) { (void)spread; }
    // A modal message box owned by the main window.
    virtual void MessageBox(const std::string& text, const std::string& caption, BoxIcon icon) = 0;
    // A string of the language library by id (empty when it lacks the id).
    virtual std::string LoadResString(int id) const = 0;
    virtual std::string AppTitle() const = 0;
    // A modal box owned by the given window (the main window when null).
    virtual void MessageBoxFor(const void* window, const std::string& text, const std::string& caption,
                               BoxIcon icon) = 0;
    // A modal yes/no question owned by the given window (the main window when null); true for yes.
    virtual bool AskYesNo(const void* window, const std::string& text, const std::string& caption,
                          bool noIsDefault) = 0;
    // Brings the main window forward and activates the windows of a satellite connection.
    virtual void ActivateClient(const void* connection) = 0;
    // Brings a window of this program forward.
    virtual void BringWindowForward(const void* window) = 0;
    // The locate entry of a short sale (modal) over the order it is for: true when it ended with OK,
    // the values then edited. A null window: the order is a satellite's (the main window owns it).
    virtual bool EditLocate(const COrderMsg& order, const void* window, std::string& broker, int& qty,
                            std::string& time) = 0;
    virtual void WriteLog(const std::string& line) = 0;

    // --- settings and session values ------------------------------------------------------------
    // A value of the global settings file through the shell's translating wrappers.
    virtual std::string GetGlobalSetting(const std::string& section, const std::string& key,
                                         const std::string& def) const = 0;
    virtual void WriteGlobalSetting(const std::string& section, const std::string& key,
                                    const std::string& value) = 0;
    // UseClosePrice and PrePostTrades as GetGlobalSetting gives them; a host may keep them between
    // quotes as long as a changed setting is seen by the next quote after the change.
    virtual QuoteSettings GetQuoteSettings() const {
        auto on = [this](const char* key) { return std::atoi(GetGlobalSetting("General", key, "0").c_str()) != 0; };
        return {on("UseClosePrice"), on("PrePostTrades")};
    }
    // The day period of the server's general message (the day buying power applies).
    virtual bool DayPeriod() const = 0;
    // A risk rule fired (0 "Max Loss", 1 "Min Balance", 2 "Loss From Max Profit"): the shell
    // tells the trader and asks the order server for the status of the account's action letter.
    virtual void ApplyRiskAction(CItemInfo& record, const CAcctItem& acct, int rule) = 0;
    virtual FeeSettings GetFeeSettings() const = 0;
    // The settings store's fee record of a destination name ("*" for the default), or null.
    virtual const CPsFee* FindPsFee(const std::string& dest) const = 0;
    virtual std::string TraderId() const = 0;          // also the Station of requests
    virtual std::string TodayText() const = 0;         // "%Y%m%d"
    // The server time (system time plus the shell's clock offsets) as "YYYYMMDDHHMMSS".
    virtual std::string ServerDateTimeText() const = 0;
    virtual bool OrderFilesSwitch() const = 0;         // the "OTFiles" start switch
    virtual bool NoOrderData() const = 0;              // suppresses the order and trade list requests
    virtual bool SymInfoUpdateEnabled() const = 0;     // the option that keeps the last order quantities
    virtual bool QuotesOn() const = 0;                 // false with the "NoQuote" start switch
    virtual char StationType() const = 0;              // from the login reply
    virtual bool MainAccountByOpeningPosition() const = 0;
    virtual bool ServerIntRates() const = 0;           // [General] ServerIntRates
    // The trader's entitlement and feature words and region flags kept from the login.
    virtual std::uint32_t EntitlementWord(int i) const = 0;
    virtual std::uint32_t FeatureWord(int i) const = 0;
    virtual std::uint32_t RegionFlags() const = 0;
    // The station configuration whose permission set gates market data, or null before login.
    virtual const CStationCfg* StationConfig() const { return nullptr; }
    // The main frame's id, used as SourceThreadId of the cache's own requests.
    virtual std::int32_t MainFrameId() const = 0;

    // --- symbol helpers of the shell -------------------------------------------------------------
    // The full symbol of a root and class letter (for 'O' the cache form of an option).
    // The class of a symbol: 'B', 'F', 'O' and 'X' stay; any other type is 'F' for a futures
    // symbol, 'X' for a currency pair, else 'E'.
    virtual char GetInstrumentType(const std::string& sym, char type) const = 0;
    virtual std::string JoinSymbol(const std::string& root, char cls) const { return root + "." + cls; }
    // The name of an exchange code for an instrument class ('E' equities, 'O' options).
    virtual std::string ExchangeCodeText(char letter, char instrument) const = 0;
    // True when the symbol is a futures contract symbol, with its product root.
    virtual bool GetFuturesRoot(const std::string& sym, std::string& root) const = 0;
    // The restriction to the trader's own station's orders (the global own-station flag).
    virtual bool OwnStationRestricted() const = 0;
    // The display text of an option maturity.
    virtual std::string MaturityText(const std::string& maturity) const = 0;
    // The price description of a cached order (full: with stop and peg details).
    virtual std::string OrderItemPriceText(const COrderUpdateItem& item, bool full) const = 0;
    // A "YYYYMMDD" date and an "HHMMSS" time in the user's display formats.
    virtual std::string DateDisplayText(const std::string& date) const = 0;
    virtual std::string TimeDisplayText(const std::string& time) const = 0;
    // The display name of a destination code for an instrument class.
    virtual std::string DestDisplayName(const std::string& dest, char cls) const = 0;

    // --- swipe orders ------------------------------------------------------------------------------
    // The swipe list of the settings store by name; false when there is none.
    virtual bool GetSwipeList(const std::string& name, SwipeList& list) const { (void)name; (void)list; return false; }
    // Sends one slice of a swipe order through the order sender (no window, no connection).
    virtual bool SendSwipeSlice(COrderMsg& slice) { return SendOrder(slice); }  // by design: the order sender
    // Shows a finished swipe's report to the window with the id, or to the main frame.
    virtual void ShowSwipeReport(int windowId, const std::string& text, const std::string& detail) {
        (void)windowId; (void)text; (void)detail;
    }
    // The price text of an order message as its windows show it.
    virtual std::string OrderMsgPriceText(const COrderMsg& msg) const { (void)msg; return {}; }
    // The side text of an order side letter.
    virtual std::string SideText(char side) const { return std::string(1, side); }
    // --- staged desk orders ------------------------------------------------------------------------
    // Every window hears of a staged order: 'A' added, 'D' deleted, 'C' changed.
    virtual void BroadcastStageOrderChanged(CDeskStageOrder& order, char action) { (void)order; (void)action; }
    // Seconds since the epoch, for the swipe's subscription stamp.
    virtual std::int64_t NowSeconds() const { return 0; }

    // --- quote subscriptions and option records ----------------------------------------------------
    // The shell's symbol split into root and suffix ("*" when the symbol names none).
    virtual void SplitSymbol(const std::string& sym, std::string& root, std::string& suffix) const {
        const auto dot = sym.rfind('.');
        if (dot != std::string::npos && dot + 2 == sym.size() && sym[0] != '=') {
            root = sym.substr(0, dot);
            suffix = sym.substr(dot + 1);
        } else {
            root = sym;
            suffix = "*";
        }
    }
    // Whether positions and accounts are converted into the account's currency (the pairs are then
    // subscribed).
    virtual bool CurrencyConversion() const { return false; }  // by design: a host without accounts converts nothing
    // Subscribes a spread for the main window.
    virtual void SubscribeSpread(const std::string& name) { (void)name; }
    // The keys of the automation clients' quote registrations, and their registration again.
    virtual std::vector<std::string> AutomationQuoteKeys() const { return {}; }
    virtual void ReregisterAutomationQuote(const std::string& key, const std::string& sym, const std::string& source) {
        (void)key; (void)sym; (void)source;
    }
    // An option record's greeks were computed: the automation clients registered for it hear.
    virtual void OnGreeksCalculated(const CQuoteInfo& option) { (void)option; }
};

} // namespace tvl::cache
