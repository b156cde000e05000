// The mini order entry window (kind 124): a fixed-size frame with an optional caption and menu
// around one symbol's best bid and ask and six order fields. It owns the symbol, its quote, the
// position and the pending work; the order, key and settings rules live in the Qt-free core.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/core/L1KeyHost.h"
#include "FrontEnd/Zari/level1/core/L1PendingWork.h"
#include "FrontEnd/Zari/level1/mini/core/MoeFieldSteps.h"
#include "FrontEnd/Zari/level1/mini/core/MoeKeys.h"
#include "FrontEnd/Zari/level1/mini/core/MoeOrderModel.h"
#include "FrontEnd/Zari/level1/mini/core/MoeWindowSettings.h"
#include "FrontEnd/Zari/level1/ui/L1RightDrag.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

class QMenu;
class QKeyEvent;
class CHotKeyTable;
class CMiniOeView;
namespace tvl::frames {
class CQuickKeys;
}

// What the window needs of the application; the window registry fills it.
struct CMoeFrameServices {
    IOrderGate* Gate = nullptr;          // the same pre-send gate the Level 1 window sends through
    IL1OrderContext* Context = nullptr;
    IL1SendHost* App = nullptr;          // its CloseWindow/ClearSymbol/ApplySymbolDefaults are not used
    IMoeHost* Moe = nullptr;
    std::function<void(const std::string& symbol, bool subscribe)> RequestQuote;
    std::function<void(const std::string& symbol, int group)> BroadcastLinkedSymbol;
    std::function<void(int group, const std::string& first, const std::string& third)> FireLinkedSymbolEvent;
    // The station's market-data permission of an entitlement id: whether the quote's values may be
    // shown (null: everything permitted).
    std::function<void(int entitlementId, bool& permitted, bool& display)> IsPermitted;
    // A price as the application writes numbers by default ([General] Precision, MinPrecision).
    std::function<std::string(double, int)> FormatNumberDefault; // a price in the quote's price format (code)
    std::function<void()> ExitApplication;
    // The application's hotkey table: its accelerators translate the keys before the fields see
    // them, and its two command ranges route the commands (null: no accelerators, and the editors'
    // fixed ranges 11000-12999 and 2000 above).
    const CHotKeyTable* HotKeys = nullptr;
    // The hotkey table's row of a command id (first range); null when there is none.
    std::function<CHotKeyRow*(int commandId)> FindHotkey;
    // The cache's cancels (filters 59-63, most aggressive modes 54-56, the least aggressive, and
    // the one-order cancel of action 9), the question box, and the application's other actions.
    std::function<void(const std::string& symbol, int filter)> CancelOrders;
    std::function<void(const std::string& symbol, int mode)> CancelMostAggressive;
    std::function<void(const std::string& symbol)> CancelLeastAggressive;
    std::function<void(const std::string& symbol)> ConfirmAndCancelOrder;
    std::function<bool(const std::string& text, int captionId)> Ask;
    std::function<void(const CHotKeyRow& row)> GlobalAction;
    std::function<void(int group)> ActivateNextInLinkGroup;
    // The shell's window cycling (Ctrl+Tab and its neighbours), the activation of the window that
    // sent the last linked symbol, and the order attribute dialog with its one-send values.
    std::function<void(bool previous)> ActivateNextWindow;
    std::function<void(void* window)> ActivateWindow;
    std::function<bool(const CL1AttribRequest& request)> RunOrderAttributes;
    std::function<void()> ResetOrderAttributes;
    const tvl::frames::CQuickKeys* QuickKeys = nullptr; // the shell's quick-entry keys (quick mode)
    bool MultiCxlConfirm = false;         // [OES-Misc] MultiCxlConfirm
    std::vector<std::string> DestCycle;   // the application's destination cycle; empty: none
    std::string SettingsFile;     // the window settings file; empty: nothing read or written
    CL1OrderOptions GlobalDefaults; // [OES-General] values
    CMoeOptions Switches;         // [OES-Misc], [OES-LevelTwo] and [OES-HotKeys] switches
    CMoeKeySettings Keys;         // [OES-Misc] and [OES-QuickOE] key switches
    bool AutoEnable = false;      // [OES-QuickOE] AutoEnable
    bool SymOnLeft = false;       // [General] SymOnLeft
    int WindowNumber = 0;         // 0 a new window (template "MiniOe-0"), else the saved window's number
    bool NoOtherWindow = true;    // no other mini order entry window is open
    // The symbol's tick-table step covering its price, else the default given (null: the default),
    // and the order-entry price and quantity steps it is asked for.
    std::function<double(const std::string& symbol, double defaultStep)> SymbolPriceStep;
    CMoeStepSettings Steps;
    bool SizeHundreds = false;    // [General] SizeHundreds: sizes in round lots of 100
    // The store's values above as they stand now (defaults, switches, keys, steps), read again at
    // a settings change; null: the window keeps those it was built with.
    std::function<void(CMoeFrameServices& into)> ReadGlobals;
};

class CMiniOeFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 124;
    static constexpr int kMinWidth = 200, kMinHeight = 140;

    CMiniOeFrame(const CMoeFrameServices& services, const std::string& openerSymbol, const std::string& openerAcct,
                 QWidget* parent = nullptr);
    ~CMiniOeFrame() override;

    void StartUp() override;
    // Loads a symbol: unsubscribes the old one, resets the fields and subscribes the new one.
    void ChangeSymbol(const std::string& text, bool force, bool broadcast);
    void OnReply(CBaseMsg* msg) override;
    // The first quote item of a reply (null without items).
    void OnQuoteReply(const CQuoteInfo* item);
    // Whether a reply's item is the loaded symbol's: its root and its one class character.
    bool IsOwnReply(const CQuoteInfo& item) const;
    // The quoted symbol with its class ("IBM.N"), as the title, the cancels and a new request name
    // it; empty without a quote.
    std::string DisplaySymbol() const { return m_bHasQuote ? m_strQuoteSymbol : std::string(); }
    // The price field's four steps and the quantity field's step for the loaded symbol.
    void SetFieldSteps(const std::string& symbol);
    // A pushed quote: changed is 0x2 for a new bid, 0x4 for a new ask; sizes of 0 or more show.
    void OnQuotePush(const CQuoteInfo& update, unsigned changed);
    std::string QuotePrice(double v) const;
    void OnPositionMsg(const std::string& root, const std::string& acct, int position);
    void Resubscribe() override;
    // A new station configuration (type 60): the symbol is asked for again from a flat position.
    void OnStationConfig();
    // Timer 11 of link-group cycling: the active window passes its symbol to its group.
    void OnLinkCycleTimer() override;
    void SaveSettings(int number) override;
    void SaveAndClose(int number) override;
    void CloseWindow() override;
    // A settings change with the mask of the order-entry defaults that changed (the broadcast's
    // first value): the store's values are read again and the masked defaults taken.
    void OnSettingsChanged(int flags, int) override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int) override;
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;
    void OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol) override;

    // Send (command 32849) and the transmit key.
    int OnSend();
    void Transmit();
    // The shell's quick-entry keys: their transmit, and their question before an arrow steps the price.
    void CheckHotkey() override { Transmit(); }
    bool OrderEntryCheck() override;
    // Hotkey commands: the first range loads a row, the second (id + 2000) sends it.
    void OnCommand(int id);
    void OnLoadHotkey(int id);
    void OnHotkey(int id);
    void ToggleQuickOeMode();
    void OnDrop(const std::string& symbol);
    // A dropped text: the symbol is the third list's first entry, else the first list's.
    void OnDropText(const std::string& text);
    static std::string DroppedSymbol(const std::string& text);
    void OnWheel(int delta);
    // Command 18 and key action 18: the attribute dialog, then one send that carries its values.
    void OnOrderAttributes();

    // The two settings dialogs (commands 33145 and 32777), run modally.
    void OnOrderSettings();
    void OnWindowSettings();
    std::function<void(QDialog*)> DialogOpened; // tests drive the modal dialogs through it

    CMiniOeView* View() const { return m_pView; }
    CMoeOrderModel& Model() { return *m_pModel; }
    CMoeOptions& Options() { return m_Options; }
    CMoeWindowSettings& Settings() { return m_Settings; }
    const std::string& Symbol() const { return m_strSymbol; }
    std::string LinkSymbol() const override { return m_strSymbol; }
    int Position() const { return m_nPosition; }
    bool QuickOeMode() const { return m_bQuickOe; }
    CL1PendingWork& Pending() { return m_Pending; }
    QMenu* ContextMenu() const { return m_pMenu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    // Going from normal to minimised or maximised first keeps the place in the own section and
    // in the template.
    void changeEvent(QEvent* e) override;

private:
    // The store's switches of the services into the window's options (the window's own defaults
    // stay).
    void TakeSwitches();
    class Host;
    bool OnKey(QObject* watched, QKeyEvent* e);
    void ApplyKey(const CMoeKeyResult& r, QKeyEvent* e);
    void RequestQuote(const std::string& symbol, bool subscribe);
    void OnAcctChanged();
    void OnAcctSymbolChanged(const std::string& symbol, const std::string& acct, bool defaults);
    void RefreshAndSend();
    void DoKeyAction(const CHotKeyRow& row);
    // The row of a hotkey once it can be applied to the loaded quote (model quote and position
    // set); nullptr when it was an action, refused, or went to load its own symbol (pending raised).
    CHotKeyRow* ReadyHotkey(int id, bool& pending, bool toSend);
    // Whether a command id lies in the first (plain) or second (modified) hotkey range.
    bool InHotkeyRange(int id, bool second) const;
    void RunPending(L1Work work);
    void UpdateTitle();
    void UpdateColours();
    void ShowQuote(bool prices);
    void ShowContextMenu(const QPoint& at);
    void WriteSettings(bool unsubscribe, bool toTemplate, bool defaultsOnly);
    void ApplyControlBars();
    // The window's two command popups (its commands, and its look and linking) into a menu bar or
    // a menu; the menu bar and the caption come and go with the frame fitted to the form.
    void FillCommandMenus(QWidget* target);
    void FitToForm(int formHeight);
    void UpdateMenuChecks();
    bool IsChecked(int id) const;
    void ToggleMenu();
    void ToggleCaption();
    std::string Root() const;
    void EnterSymbol();

    CMoeFrameServices m_Services;
    CMoeOptions m_Options;
    CMoeWindowSettings m_Settings;
    std::unique_ptr<CMoeOrderModel> m_pModel;
    CMiniOeView* m_pView = nullptr;
    std::string m_strSymbol, m_strRootKept, m_strAcct, m_strOpenerSymbol;
    std::string m_strQuoteSymbol; // the symbol whose reply filled m_Quote
    CQuoteInfo m_Quote;
    bool m_bHasQuote = false, m_bSubscribed = false;
    int m_nPosition = 0;
    bool m_bQuickOe = false, m_bSaveOnClose = true, m_bClosing = false;
    CL1PendingWork m_Pending;
    QWidget* m_pLetterRedirect = nullptr;
    void* m_pSender = nullptr; // the window (or satellite) that sent the last linked symbol
    CL1RightDrag m_RightDrag;
    QPoint m_LeftPress;
    bool m_bLeftDown = false;
    QMenu* m_pMenu = nullptr;
};

// The window registry's factory: a new mini order entry, with the opener's symbol and account.
// The digit (1-10, Insert being 10) of a numeric-pad key that Shift turned into its navigation key;
// 0 for any other key.
int ShiftedPadDigit(const QKeyEvent* e);

CBaseFrame* CreateMiniOeFrame(const CMoeFrameServices& services, const std::string& symbol, const std::string& acct,
                              QWidget* parent);
