// What the stock watch window needs of the program beyond its list's quotes: registrations, the
// windows it opens for a symbol, its settings files, texts, questions and file choosers.
#pragma once
#include "FrontEnd/Zari/hotkeyorders/HotkeyOrderHost.h"
#include "FrontEnd/Zari/quotelists/SwList.h"
#include "FrontEnd/Zari/quotelists/SwOrderSides.h"

#include <string>
#include <vector>

class CBaseFrame;
class CHotKeyRow;
class CHotKeyTable;
class CTopTenRqstMsg;
class QDialog;
class QWidget;

namespace tvl::quotelists {

class IStockWatchServices : public IStockWatchHost {
public:
    // The window whose requests these are (set once the frame exists).
    virtual void SetFrame(CBaseFrame* frame) {}
    // Registers (on) or drops the frame for message types under keys.
    virtual void RegisterKeys(const std::vector<std::string>& keys, const std::vector<int>& types, bool on) {}
    // The cache's account keys (positions are registered per account).
    virtual std::vector<std::string> AccountKeys() const { return {}; }
    // Command 32775, 32797, 32808, 32817 or 33394 for a row's symbol and instrument.
    virtual void OpenFor(int command, const std::string& symbol, char instrument) {}
    // The window settings file ($TvlLast.ini or the loaded layout); templates live in $TvlDef.ini.
    virtual std::string SettingsFile() const { return ".\\$TvlLast.ini"; }
    virtual std::string AppTitle() const { return "Zari"; }
    // The logged-in trader's id, which the top ten puts in front of its list's title.
    virtual std::string TraderId() const { return {}; }
    virtual std::string ResText(int id, const char* english) const;
    // A message box; the default runs the application's one (tests answer it).
    virtual int MessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned style);
    // A file chooser; empty when cancelled.
    virtual std::string ChooseFile(QWidget* owner, bool save, const std::string& initial);
    // A sheet run modally with every other window disabled; true for OK.
    virtual bool RunSheet(QDialog& sheet);
    // Sharing: every open stock watch window takes the shared properties.
    virtual void BroadcastSharedProps() {}
    // The symbol key of a price alert the window list broadcast (empty: none).
    virtual std::string PriceAlertKey(void* alert) const { return {}; }
    // An order window for the symbol pre-filled with a side text (options and futures open their own).
    virtual void OpenOrderWindow(const std::string& symbol, const std::string& sideText, char instrument) {}
    // Several selected rows: the prepared-order list with the side text and the symbols, its corner at
    // the screen point given; and a new basket of the symbols with the side text.
    virtual void OpenLoe(const std::string& sideText, const std::vector<std::string>& symbols, int x, int y) {}
    virtual void OpenBasket(const std::string& sideText, const std::vector<std::string>& symbols) {}
    // The application's list order entry ("ListOE"), always-list ([General] OeWnd not 0) and drag
    // mode ([General] ClickDrag), and the login's station-type code.
    virtual bool ListOrderEntry() const { return false; }
    virtual bool AlwaysList() const { return false; }
    virtual int ClickDrag() const { return 0; }
    virtual char StationType() const { return 0; }
    // A futures symbol (a month code and a year digit ending the root): the list order window takes none.
    virtual bool IsFuturesSymbol(const std::string& symbol) const { (void)symbol; return false; }
    // The cache's cancel of the symbol's open orders, every account, by side filter (59 all, 60-63).
    virtual void CancelOrders(const std::string& symbol, int mode, char instrument) {}
    // The close of the symbol's positions, every account, by close code (19 all, 20 long, 21 short,
    // 58 puts, 59 calls): day orders to the symbol's default destination through the order gate.
    virtual void ClosePositions(const std::string& symbol, char instrument, char putCall, int percent, int code) {}
    // A row added by a drop, told to the automation clients with the window's link group.
    virtual void ReportSymbolAdded(const std::string& text, const std::string& name, int group) {}
    // The application's symbol-first setting: a caption names the symbol before the company.
    virtual bool SymbolFirst() const { return false; }
    // The application's cancel and close confirmations.
    virtual bool CancelConfirm() const { return true; } // by design: ask unless the program says not to
    virtual bool CloseConfirm() const { return true; } // by design: ask unless the program says not to
    // The spread list dialog in its choosing form, run modally: the chosen spread's name, empty
    // when cancelled.
    virtual std::string PickSpread(QWidget* owner) { (void)owner; return {}; }
    // The order-entry settings that choose a double click's side.
    virtual SwDoubleClickRule DoubleClickRule() const { return {}; }
    // A top-ten list request (subscribe with its snapshot, or cancel) for the frame through the window list.
    virtual void RequestTopTen(CTopTenRqstMsg& rqst) {}
    // The hotkey table in force (null while hotkeys are off) and a global action run for the frame.
    virtual const CHotKeyTable* TopTenHotKeys() const { return nullptr; }
    // The application's switch that offers the eleventh double-click action.
    virtual bool FeatureSwitch() const { return false; } // by design: the program has no such switch yet
    // Hotkey orders: the order-entry rules' reach into the program and the order gate (null: the
    // window's hotkeys send nothing), the station's hotkey row of a command (a copy) and the global
    // actions of the other action codes.
    virtual tvl::hotkeyorders::IHotkeyOrderHost* HotkeyOrderHost() { return nullptr; }
    virtual tvl::hotkeyorders::IHotkeyOrderGate* HotkeyOrderGate() { return nullptr; }
    virtual CHotKeyRow* FindHotkey(unsigned command) { (void)command; return nullptr; }
    virtual void DoGlobalAction(const CHotKeyRow& hotkey) { (void)hotkey; }
    // A command of the main window (the header's window menu exits through it).
    virtual void MainCommand(unsigned id) { (void)id; }
};

} // namespace tvl::quotelists
