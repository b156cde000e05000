// What the imbalance monitor needs of the program: the alert registration, the cache's imbalance
// records, entitlements, the settings file, number texts, linking and the double-click actions.
#pragma once
#include <string>
#include <vector>

class CBaseFrame;
class CFilterItem;
class CHotKeyRow;
class CHotKeyTable;

namespace tvl::settings {
struct LogFont;
}
class CMdxInfo;
class QDialog;

namespace tvl::marketinfo {

class IImbMonShell {
public:
    virtual ~IImbMonShell() = default;
    virtual void RegisterAlerts(CBaseFrame& window, bool on) = 0;
    virtual std::vector<const CMdxInfo*> Records() const = 0;
    // The record of "%s_%s" (symbol, market), or null.
    virtual const CMdxInfo* FindRecord(const std::string& key) const = 0;
    virtual bool Entitled(int id) const = 0;
    virtual std::string SettingsFile() const = 0;
    // The file of the template section "ImbalanceMonitor-0".
    virtual std::string TemplateFile() const = 0;
    // Quantities with thousands separators; prices with the default decimals.
    virtual std::string FormatQty(long long qty) const = 0;
    virtual std::string FormatPrice(double price) const = 0;
    virtual std::string Root(const std::string& symbol) const = 0;
    // Whether a name is a spread the trader has defined (symbol files leave those out).
    virtual bool IsSpread(const std::string& name) const = 0;
    // A column condition as its heading shows it, e.g. "(>= 1500)".
    virtual std::string ConditionText(const CFilterItem& item) const = 0;
    virtual void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) = 0;
    virtual void NotifyLinkGroup(CBaseFrame& window) = 0;
    // 3 level 1, 4 level 2, 5 compact order entry, 6 the outside chart program, 7 the chart window,
    // 8 the market status window, kOpenTimeSales time and sales, for the symbol.
    static constexpr int kOpenTimeSales = 9;
    virtual void OpenFor(int action, const std::string& symbol) = 0;
    virtual int RunModal(QDialog& dialog) = 0;
    // The station's hotkeys while they are on, else null; an application-wide hotkey action run
    // for the window.
    virtual const CHotKeyTable* HotKeys() const = 0;
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) = 0;
    // A symbol dropped on the window, for the automation clients of its link group.
    virtual void QueueLinkEvent(int group, const std::string& first, const std::string& second) = 0;
    // The font of a section's keys with a prefix (false when there is none).
    virtual bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const = 0;
    virtual void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) = 0;
    // A command of the main window (57665 exits the program).
    virtual void MainCommand(unsigned id) = 0;
    // The program's symbol auto-complete setting, which the symbol box follows.
    virtual bool AutoComplete() const { return false; }
};

} // namespace tvl::marketinfo
