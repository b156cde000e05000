// What the locate monitor and its offer dialog need of the program: the cache's locate orders and
// accounts, the 'B' destinations, the order connection, the texts of a record and the settings.
#pragma once
#include "FrontEnd/Zari/marketinfo/core/LocateRows.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CBaseFrame;
class CBaseMsg;
class CHotKeyRow;
class CHotKeyTable;
class COrderMsg;
class QDialog;

namespace tvl::settings {
struct LogFont;
}

namespace tvl::marketinfo {

class ILocateShell {
public:
    virtual ~ILocateShell() = default;
    // Type 113 under every account of the cache (on), or the registrations dropped.
    virtual void Register(CBaseFrame& window, bool on) = 0;
    virtual bool OrdersLoaded() const = 0;
    // The cache's class 'B' orders of known accounts, with the account record's name.
    virtual std::vector<std::pair<std::string, const LocateRecord*>> Records() const = 0;
    // The account record's name, empty for an account the cache does not hold.
    // The order record of the cache item a pushed update comes with (null for none).
    virtual const LocateRecord* RecordOf(void* cacheItem) const = 0;
    virtual std::string AccountName(const std::string& acct) const = 0;
    // Whether the account carries the locate flag.
    virtual bool AccountLocates(const std::string& acct) const = 0;
    virtual std::vector<std::string> LocateAccounts() const = 0;
    virtual std::vector<std::string> Destinations() const = 0;
    virtual bool Connected() const = 0;
    virtual bool ManagerMode() const = 0;
    virtual bool MaySendMaintenance() const = 0;
    virtual int QtyIncrement() const = 0;
    virtual std::string TraderId() const = 0;
    // Stamps the order connection's source, the origin fields, and sends.
    virtual void SendOrder(COrderMsg& msg) = 0;
    // A cancel of the cached locate with this record id (Status 16, Action 'C', LvsQty 0, not
    // open), stamped and sent for the window; false when the record or the connection is gone.
    virtual bool SendCancel(CBaseFrame& window, int recordId) = 0;
    virtual std::string StatusText(const LocateRecord& r) const = 0;
    virtual std::uint32_t StatusColour(const LocateRecord& r) const = 0;
    virtual std::string TimeText(const std::string& dateTime) const = 0;
    virtual std::string DateText(const std::string& dateTime) const = 0;
    virtual std::string FormatPrice(double price) const = 0;
    virtual std::string FormatQty(long long qty) const = 0;
    virtual void OpenOrderHistory(int recordId) = 0;
    virtual void NotifyLinkGroup(CBaseFrame& window) = 0;
    virtual int RunModal(QDialog& dialog) = 0;
    virtual const CHotKeyTable* HotKeys() const = 0;
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) = 0;
    virtual std::string SettingsFile() const = 0;
    virtual bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const = 0;
    virtual void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) = 0;
    virtual void MainCommand(unsigned id) = 0;
};

} // namespace tvl::marketinfo
