// What the monitor window asks of the application around it: key registration, the prior-date
// list requests routed back to the window, the trade popup and sound, the trader id, the server's
// clock and the link group. The shell implements it; tests script it.
#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/monitor/MonitorSettings.h"
#include "FrontEnd/Zari/monitor/OrderChange.h"

class CBaseMsg;
class COrderMsg;
class COrderUpdateItem;
class CTradeUpdateItem;

namespace tvl::monitor {

// The message types a monitor registers per account: order id, general event, and the order and
// trade updates of equities, options, futures and forex.
const std::vector<int>& MonitorRegisteredTypes();
// The registration keys: every account name that is not empty, in the cache's order.
std::vector<std::string> MonitorRegistrationKeys(const std::vector<std::string>& accounts);

// The station's permission words, the login's station type and the own-station restriction.
struct StationRights {
    std::uint32_t Features = 0, Features3 = 0, Features4 = 0;
    std::uint32_t RegionFlags = 0;  // bit 0x8: good-till dates and the region's extra labels
    char StationType = 0;
    bool OwnStationOnly = false;
    char LiteMode = 0;           // the station's light mode (counts with Features3 bit 0x20)
    bool LoginStopSell = false;  // bit 0 of the login reply's Flags
};

class IMonitorShell {
public:
    virtual ~IMonitorShell() = default;
    // A registration (or its removal) of the types for the keys, on behalf of the window whose
    // identity is given (CFrameList::RegisterKeys).
    virtual void RegisterKeys(std::uint32_t window, const std::vector<int>& types, const std::vector<std::string>& keys,
                              bool reg) = 0;
    // A trade list request (RqstType '>', RqstRecordCnt count) for the class and date from the
    // record id, whose reply comes back to the window (CFrameList::RequestTradeList).
    virtual void RequestTradeList(std::uint32_t window, const std::string& date, int recordId, char cls, int count) = 0;
    // The same for orders, stamped with the order connection's source (CGlobal::SendToServer).
    virtual void RequestOrderList(std::uint32_t window, const std::string& date, int recordId, char cls, int count) = 0;
    virtual std::string TraderId() const = 0;
    // The caption prefix of the application; empty when none.
    virtual std::string CaptionPrefix() const { return {}; }
    // The server's time now (the wall clock plus the server offsets).
    virtual std::time_t ServerNow() const = 0;
    // A forced exit is under way (the server's close, the automatic or system shutdown): the
    // windows close asking nothing.
    virtual bool ExitForced() const = 0;
    // Trade notices.
    virtual void Beep() = 0;
    virtual void PlaySound(const std::string& file) = 0;
    virtual void ShowTradePopup(const std::string& text, char side) = 0;
    // One cancel request through the window order gate (CFrameList::SendOrder, reason Cancel).
    virtual void SendCancel(std::uint32_t window, int recordId, const std::string& acct, char side, char instrument) {
        (void)window, (void)recordId, (void)acct, (void)side, (void)instrument;
    }
    // A replace of the order with new prices and price type (reason Replace, built from the order
    // record as CGlobal::OrderMsgFromRecord does).
    virtual void SendReplace(std::uint32_t window, const COrderUpdateItem& order, double lmtPrice, double stpPrice,
                             int priceType) {
        (void)window, (void)order, (void)lmtPrice, (void)stpPrice, (void)priceType;
    }
    // The selected symbol to the window's link group (CFrameList::NotifyLinkGroup).
    virtual void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) { (void)window, (void)symbol; }

    // ---- order commands ----
    // An order (new, replace, cancel or status request) through the window order gate
    // (CFrameList::SendOrder, no quote record); the gate's text, empty when it refused the order.
    virtual std::string SendOrder(std::uint32_t window, COrderMsg& order, bool showErrors) {
        (void)window, (void)order, (void)showErrors;
        return {};
    }
    // Whether the order connection is up; maintenance requests go out only while it is.
    virtual bool HasOrderConnection() const { return true; }
    // A maintenance request (trade, order or OCO maintenance, a general message): stamped with the
    // order connection's source host and address, the window as source, sent to the server.
    virtual void SendMaintenance(std::uint32_t window, CBaseMsg& request) { (void)window, (void)request; }
    // The manager mode of the station and the manager's login id.
    virtual bool IsManager() const { return false; }
    virtual std::string ManagerLoginId() const { return {}; }
    // Quotes of the symbols for the window (level 1, snapshot and registration); pairs of symbol and
    // "*" as the quote request carries them.
    virtual void RequestQuotes(std::uint32_t window, const std::vector<std::string>& symbols) {
        (void)window, (void)symbols;
    }
    // A command of the application's main window (57665 leaves the application).
    virtual void RunMainCommand(unsigned id) { (void)id; }
    // The related windows of a row.
    virtual void OpenOrderHistory(std::uint32_t window, int recordId, char instrument) {
        (void)window, (void)recordId, (void)instrument;
    }
    virtual void OpenOrderMaint(std::uint32_t window, int recordId, const std::string& acct, char instrument) {
        (void)window, (void)recordId, (void)acct, (void)instrument;
    }
    virtual void OpenTradeMaint(std::uint32_t window, int recordId, const std::string& acct, char instrument) {
        (void)window, (void)recordId, (void)acct, (void)instrument;
    }
    // The order entry's price-type rule on a replace (COrderSender::ApplyPriceType with the quote
    // of the order's symbol); without a shell the typed number becomes the limit price.
    virtual void ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& typeText,
                                double offset);
    // The real destination of the destination record (name and instrument class); empty when the
    // shell knows no such destination.
    virtual std::string RealDest(const std::string& dest, char instrument) const {
        (void)dest, (void)instrument;
        return {};
    }
    // The destination's defaults for replaces; none without a destination record.
    virtual std::optional<DestinationDefaults> FindDestinationDefaults(const std::string& dest, char instrument) {
        (void)dest, (void)instrument;
        return std::nullopt;
    }
    // A quote subscription of the window (CSingleMonitorFrame::RequestSymbolQuote).
    virtual void SubscribeQuote(std::uint32_t window, const std::string& symbol, bool subscribe) {
        (void)window, (void)symbol, (void)subscribe;
    }
    // The cached quote of a symbol (last, bid, ask); false when the cache holds none.
    virtual bool FindQuote(const std::string& symbol, char instrument, double& last, double& bid, double& ask) const {
        (void)symbol, (void)instrument, (void)last, (void)bid, (void)ask;
        return false;
    }
    // Orders of the algorithmic order window are changed there (CGlobal::OpenAlgoChange).
    virtual void OpenAlgoChange(const COrderUpdateItem& order) { (void)order; }
    // A shared setting of the station (section and key), def when it has none.
    virtual std::string GlobalSetting(const std::string& section, const std::string& key, const std::string& def) const {
        (void)section, (void)key;
        return def;
    }
    // Every open order of the symbol and class, any side and account, cancelled by the cache
    // (CBaseCache::CancelOrders).
    virtual void CancelSymbolOrders(std::uint32_t window, const std::string& symbol, char instrument) {
        (void)window, (void)symbol, (void)instrument;
    }
    // The trade allocation dialog over the trades, run modally for the window; false when the
    // shell has none.
    virtual bool RunAllocation(std::uint32_t window, const std::vector<const CTradeUpdateItem*>& trades) {
        (void)window, (void)trades;
        return false;
    }
    // The station's rights as the login gave them; none leaves the window's own values alone.
    virtual std::optional<StationRights> Station() const { return std::nullopt; }
    // Whether the symbol trades in Japan (it may take price type 28).
    virtual bool IsJapanSymbol(const std::string& symbol) const { (void)symbol; return false; }
    // The shared allocation choices as they stand now; none: the window writes none.
    virtual std::optional<MonitorAllocationKeys> AllocationKeys() const { return std::nullopt; }
    // The symbol's board lot (0: none known) and a future's tick size (0: none known).
    virtual int BoardLot(const std::string& symbol) const { (void)symbol; return 0; }
    virtual double FutureTick(const std::string& symbol) const { (void)symbol; return 0.0; }
    // A hotkey action the monitor does not handle itself (CGlobal::DoGlobalAction).
    virtual void DoGlobalAction(std::uint32_t window, int action) { (void)window, (void)action; }
    // Activates the next or previous window in the keyboard order (CFrameList).
    virtual void ActivateAdjacentWindow(std::uint32_t window, bool next) { (void)window, (void)next; }
};

// A shell that does nothing: the window's commands run without one.
class NullMonitorShell : public IMonitorShell {
public:
    void RegisterKeys(std::uint32_t, const std::vector<int>&, const std::vector<std::string>&, bool) override {}
    void RequestTradeList(std::uint32_t, const std::string&, int, char, int) override {}
    void RequestOrderList(std::uint32_t, const std::string&, int, char, int) override {}
    std::string TraderId() const override { return {}; }
    std::time_t ServerNow() const override { return 0; }
    bool ExitForced() const override { return false; }
    void Beep() override {}
    void PlaySound(const std::string&) override {}
    void ShowTradePopup(const std::string&, char) override {}
    bool HasOrderConnection() const override { return false; }
};

} // namespace tvl::monitor
