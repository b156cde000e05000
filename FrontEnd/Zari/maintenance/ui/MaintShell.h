// What the order and trade maintenance windows need of the running program: the cache's lists,
// the order connection, the trader, the keyboard options, the record copies and window cycling.
#pragma once
#include "FrontEnd/Zari/maintenance/MaintKeys.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CBaseFrame;
class CBaseMsg;
class COrderMaintRqstMsg;
class COrderRecordRplyMsg;
class CTradeMaintRqstMsg;
class CTradeRecordRplyMsg;

namespace tvl::maintenance {

class IMaintShell {
public:
    virtual ~IMaintShell() = default;
    virtual std::vector<std::string> AccountNames() const = 0;
    virtual std::vector<std::string> Commissions() const = 0;
    // The listed destinations of the cache (not "*").
    virtual std::vector<std::string> Destinations() const { return {}; }
    // The destination a carded trade of an asset class goes to; empty when none.
    virtual std::string CardedDestination(char assetClass) const { (void)assetClass; return {}; }
    virtual std::optional<std::vector<std::string>> CachedStations(const std::string& acct) const = 0;
    virtual bool AccountKnown(const std::string& acct) const = 0;
    // The account's station list request for the trader's station type, with the window as source.
    virtual bool RequestStations(std::uint32_t window, const std::string& acct) = 0;
    // Stamped with the order connection's source and the window; false (nothing sent) without it.
    virtual bool Send(std::uint32_t window, CBaseMsg& msg) = 0;
    virtual std::string TraderId() const = 0;
    virtual std::string OwnStation() const = 0;
    // The document title: the trader id with the caption label and the test and demo marks.
    virtual std::string Title() const = 0;
    virtual bool ManagerMode() const { return false; }
    // Asking before a trade is added or changed.
    virtual bool ConfirmMaintenance() const { return false; }
    // The trader's entitlement to mark trades solicited.
    virtual bool SolicitedAllowed() const { return false; }
    virtual MaintKeyOptions KeyOptions() const = 0;
    // The trader's option to complete a typed symbol from the symbol box's history.
    virtual bool SymbolAutoComplete() const { return false; }
    // The shell's basic price increment, what one press of a price spin moves.
    virtual double PriceIncrement() const = 0;
    virtual void CopyOrderRecord(COrderMaintRqstMsg& dst, const COrderRecordRplyMsg& src) const = 0;
    // The asset class an order of the symbol goes out with, from the class it had: a futures
    // or currency symbol typed over an equity order changes it.
    virtual char OrderAssetClass(const std::string& symbol, char assetClass) const = 0;
    virtual void CopyTradeRecord(CTradeMaintRqstMsg& dst, const CTradeRecordRplyMsg& src) const = 0;
    virtual void ActivateNextWindow(CBaseFrame* from, bool previous) = 0;
    // The window settings file (.\$TvlLast.ini) and the global one (.\$TvlGlobal.ini), mapped.
    virtual std::string SettingsFile() const = 0;
    virtual std::string GlobalFile() const = 0;
    // The local date and time, "%Y%m%d%H%M%S".
    virtual std::string Now() const = 0;
    // The same corrected by the server's two time offsets (its clock and the trader's zone).
    virtual std::string ServerNow() const { return Now(); }
    // The symbol's quote for the window through the window list (on: with registration, off:
    // the registration dropped); the reply comes back to the window.
    virtual void RequestQuote(CBaseFrame& window, const std::string& symbol, char assetClass, bool on) = 0;
    // The cache's record of the symbol with its class letter: its description and put or call letter.
    struct SymbolRecord {
        std::string description;
        char putCall = 0;
    };
    virtual std::optional<SymbolRecord> FindSymbolRecord(const std::string& symbol, char assetClass) const = 0;
};

} // namespace tvl::maintenance
