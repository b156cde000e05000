// What the book of brokers window needs of the program: its book request and the print
// subscription, broker names, symbol splitting, entitlements, number texts and the settings.
#pragma once
#include <string>
#include <vector>

class CBaseFrame;
class CHotKeyRow;
class CHotKeyTable;
class CQuoteRqstMsg;
class QDialog;
class QWidget;

namespace tvl::settings {
struct LogFont;
}

namespace tvl::marketinfo {

class IBobShell {
public:
    virtual ~IBobShell() = default;
    // Sends a book request (type 177) to the quote server of `key`; the reply comes back to the window.
    virtual void SendBookRequest(CBaseFrame& window, CQuoteRqstMsg& rqst, const std::string& key) = 0;
    // Registers (or withdraws) the window for the prints ("@t") of these roots.
    virtual void SubscribePrints(CBaseFrame& window, const std::vector<std::string>& roots, bool on) = 0;
    virtual std::string BrokerName(const std::string& symbol, const std::string& code) const = 0;
    virtual void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const = 0;
    virtual bool Entitled(int id) const = 0;
    virtual std::string FormatMoney(double value) const = 0;
    virtual std::string FormatQty(long long qty) const = 0;
    virtual std::string FormatVolume(long long volume) const = 0;
    virtual std::string TraderId() const = 0;
    virtual int RunModal(QDialog& dialog) = 0;
    // The broker code table's editor (modal).
    virtual void RunBrokerCodeList(QWidget& owner) = 0;
    // A save-file choice for an export; empty when cancelled.
    virtual std::string ChooseExportFile(QWidget& owner) = 0;
    virtual void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) = 0;
    virtual void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) = 0;
    virtual const CHotKeyTable* HotKeys() const = 0;
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) = 0;
    virtual std::string SettingsFile() const = 0;
    virtual std::string TemplateFile() const = 0;
    virtual bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const = 0;
    virtual void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) = 0;
    virtual void MainCommand(unsigned id) = 0;
    // The program's symbol auto-complete setting, which the symbol box follows.
    virtual bool AutoComplete() const { return false; }
    // Whether another book of brokers window was open when this one was made.
    virtual bool OtherWindowOpen() const = 0;
};

} // namespace tvl::marketinfo
