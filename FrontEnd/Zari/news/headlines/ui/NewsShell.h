// What the news window needs of the running program: the "-NEWS-" registration, the quote servers,
// the quote subscription that names the company, its settings file and fonts, the trader's
// entitlements, the application's options, the link group and opening a link.
#pragma once
#include <string>

class CBaseFrame;
class CBaseMsg;
class CHotKeyRow;
class CHotKeyTable;
class QDialog;

namespace tvl::settings {
struct LogFont;
}

namespace tvl::news {

class INewsShell {
public:
    virtual ~INewsShell() = default;
    // Registers the window for pushed headlines (type 76 under "-NEWS-"), or drops it.
    virtual void RegisterNews(CBaseFrame& window, bool on) = 0;
    // A headline or story request to the news service, with the window as its source.
    virtual bool SendToQuoteServer(CBaseFrame& window, CBaseMsg& msg) = 0;
    // Level-1 quotes of the symbol for the window (their reply names the company), or no longer.
    virtual void SubscribeQuote(CBaseFrame& window, const std::string& symbol, bool on) {}
    virtual bool Entitled(int id) const { return id == 127; }
    virtual std::string SettingsFile() const = 0;
    // A font of the window's section by its key prefix ("News", "Prev"); false when none is kept.
    virtual bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const
    {
        return false;
    }
    virtual void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) {}
    // Today's local date, "%Y%m%d".
    virtual std::string Today() const;
    virtual bool SymbolFirst() const { return false; }
    virtual bool AutoComplete() const { return false; }
    virtual bool OtherWindowOpen() const { return false; }
    virtual void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) {}
    virtual void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) {}
    // A symbol dropped on the list, for the automation clients of the link group.
    virtual void NotifyAutomationLink(int group, const std::string& text1, const std::string& text2) {}
    // Opens an http or https link outside the program; false when it did not.
    virtual bool OpenLink(const std::string& url);
    virtual int RunModal(QDialog& dialog);
    // A command of the main window (the application's exit).
    virtual void MainCommand(unsigned id) {}
    // The station's hotkeys in force (null while they are off) and their application-wide actions.
    virtual const CHotKeyTable* HotKeys() const { return nullptr; }
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) {}
};

} // namespace tvl::news
