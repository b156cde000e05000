// What the scanner window needs of the program: the "-SCANNER-" registration and its request,
// entitlements, number and time texts, linking, the windows a double-click opens and the settings.
#pragma once
#include <string>

class CBaseFrame;
class CHotKeyRow;
class CHotKeyTable;
class QDialog;

namespace tvl::settings {
struct LogFont;
}

namespace tvl::marketinfo {

class IScannerShell {
public:
    virtual ~IScannerShell() = default;
    // Registers (or drops) the window for type 186 under "-SCANNER-"; on also sends the request
    // (type 103, Registering 1) whose snapshot comes back to the window.
    virtual void Subscribe(CBaseFrame& window, bool on) = 0;
    virtual bool Entitled(int id) const = 0;
    virtual std::string FormatPrice(double price) const = 0;
    virtual std::string FormatQty(int qty) const = 0;
    virtual std::string FormatTime(const std::string& time) const = 0;
    virtual std::string Root(const std::string& symbol) const = 0;
    virtual bool IsSpread(const std::string& name) const = 0;
    virtual std::string TraderId() const = 0;
    // Zari started with "QcsStress": every live hit goes to the link group.
    virtual bool Stress() const = 0;
    virtual void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) = 0;
    virtual void NotifyLinkGroup(CBaseFrame& window) = 0;
    // 3 level 1, 4 level 2, 5 compact order entry (an option opens options order entry and a
    // future the price ladder), 6 the outside chart program, 7 the chart window, 8 market status.
    virtual void OpenFor(int action, const std::string& symbol, char instrument) = 0;
    virtual int RunModal(QDialog& dialog) = 0;
    virtual const CHotKeyTable* HotKeys() const = 0;
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) = 0;
    virtual std::string SettingsFile() const = 0;
    virtual std::string TemplateFile() const = 0;
    virtual bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const = 0;
    virtual void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) = 0;
    virtual void MainCommand(unsigned id) = 0;
    // Whether another scanner window was open when this one was made.
    virtual bool OtherWindowOpen() const = 0;
};

} // namespace tvl::marketinfo
