// What the time and sales window needs of the running program beyond the model's context: the
// subscription table and the quote servers, its settings file, the application's options, the link
// group, the hotkeys and the main window's commands.
#pragma once
#include "FrontEnd/Zari/news/tas/TasContext.h"

#include <string>

class CBaseFrame;
class CHotKeyRow;
class CHotKeyTable;
class CQuoteRqstMsg;

namespace tvl::tas {

class ITasShell : public ITasContext {
public:
    // Records the window under a pushed key (message type 13), or drops it.
    virtual void RegisterPrints(CBaseFrame& window, const std::string& key, bool on) = 0;
    // Sends a request for the window; false when nothing went upstream (no quote connection, or
    // every symbol refused).
    virtual bool SendRequest(CBaseFrame& window, CQuoteRqstMsg& request) = 0;
    // The window settings file of the application (the current layout's).
    virtual std::string SettingsFile() const = 0;
    // Whether another time and sales window stood open when this one was made.
    virtual bool OtherWindowOpen() const { return false; }
    // General settings: symbol before the description in captions, symbol completion, options
    // passed to the link group as typed.
    virtual bool SymbolFirst() const { return false; }
    virtual bool AutoComplete() const { return false; }
    virtual bool LinkOptionSymbols() const { return true; }
    // The server connection identified itself (the date and time box is offered then).
    virtual bool Connected() const { return true; }
    virtual void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) {}
    virtual void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) {}
    virtual void NotifyAutomationLink(int group, const std::string& text1, const std::string& text2) {}
    virtual const CHotKeyTable* HotKeys() const { return nullptr; }
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) {}
    // 32893 closes the window, 57665 leaves the application, 32782 the mail window.
    virtual void RunMainCommand(unsigned id) {}
    // Runs a modal dialog with every other window disabled; its result.
    virtual int RunModal(class QDialog& dialog);
};

} // namespace tvl::tas
