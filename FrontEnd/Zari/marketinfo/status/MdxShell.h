// What the market status window needs of the program: the alert registration, the cache's
// imbalance records, entitlements, the settings file, volume texts, linking and the company name.
#pragma once
#include <string>
#include <vector>

class CBaseFrame;
class CMdxInfo;
class QDialog;
class CHotKeyRow;
class CHotKeyTable;

namespace tvl::settings {
struct LogFont;
}

namespace tvl::marketinfo {

class IMdxShell {
public:
    virtual ~IMdxShell() = default;
    // "-ALERT-" for the types 90, 167, 181, 190 and 193.
    virtual void RegisterAlerts(CBaseFrame& window, bool on) = 0;
    // The cache's imbalance records in map order.
    virtual std::vector<const CMdxInfo*> Records() const = 0;
    virtual bool Entitled(int id) const = 0;
    virtual std::string SettingsFile() const = 0;
    // The file of the template section "MdxStatus-0".
    virtual std::string TemplateFile() const = 0;
    virtual std::string FormatVolume(int volume) const = 0;
    // The symbol's root (the class suffix removed).
    virtual std::string Root(const std::string& symbol) const = 0;
    // Whether a name is a spread the trader has defined (symbol files leave those out).
    virtual bool IsSpread(const std::string& name) const = 0;
    virtual void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) = 0;
    virtual void RequestCompanyName(CBaseFrame& window, const std::string& symbol) = 0;
    // True when another market status window was open as this one was made.
    virtual bool OtherWindowOpen() const = 0;
    virtual int RunModal(QDialog& dialog) = 0;
    // A command of the main window (57665 exits the program).
    virtual void MainCommand(unsigned id) = 0;
    // The program's symbol auto-complete setting, which the symbol box follows.
    virtual bool AutoComplete() const { return false; }
    // The station's hotkeys while they are on, else null; an application-wide hotkey action run
    // for the window.
    virtual const CHotKeyTable* HotKeys() const = 0;
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) = 0;
    // A link-group notice with a symbol text.
    virtual void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) = 0;
    // The font of a section's keys with a prefix (false when there is none).
    virtual bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const = 0;
    virtual void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) = 0;
};

} // namespace tvl::marketinfo
