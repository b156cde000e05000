// The Level 1 order entry window (kind 101): quote bar above, one exchangeable form, status bar
// below. It owns the symbol, quote row, position, defaults and pending work; the rules live in
// the Qt-free core and the widgets only show them.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/core/StatusLines.h"
#include "FrontEnd/Zari/level1/core/L1KeyHost.h"
#include "FrontEnd/Zari/level1/core/L1KeyRules.h"
#include "FrontEnd/Zari/level1/core/L1OrderRules.h"
#include "FrontEnd/Zari/level1/core/L1OrderSend.h"
#include "FrontEnd/Zari/level1/core/L1PendingWork.h"
#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/level1/core/L1WindowSettings.h"
#include "FrontEnd/Zari/level1/mini/core/MoeFieldSteps.h"
#include "FrontEnd/Zari/level1/ui/L1RightDrag.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/QuickKeys.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"

#include <QPointer>
#include <map>
#include <vector>

class CAlert2Msg;
class CHotKeyRow;
class CHotKeyTable;
class CL1HotkeySender;
class QCloseEvent;
class QComboBox;
class QDialog;
class QKeyEvent;
class QAction;
class QMenu;
class QMimeData;
class CLevelOneView;
struct CL1QuotePush;
class CLevelOneViewEx;
class QVBoxLayout;
class IL1OrderForm;
class CL1QuoteBar;
class CL1StatusBar;

// What the window needs of the application; the window registry fills it.
struct CL1FrameServices {
    IOrderGate* Gate = nullptr;
    IL1OrderContext* Context = nullptr;
    IL1SendHost* App = nullptr;          // its CloseWindow/ClearSymbol/ApplySymbolDefaults are not used
    std::function<void(const std::string& symbol, bool subscribe)> RequestQuote;
    // Sends a borrow-status request (type 175) with the text on the order connection; false
    // without that connection.
    std::function<bool(const std::string& text, const std::string& acct)> SendBorrowRequest;
    std::function<void()> ExitApplication; // command 57665 of the window menu
    std::function<void()> OpenMail;        // the mail window: a double click on the mail icon
    std::string SettingsFile;            // the window settings file; empty: no settings read or written
    // The number of the window's "OrderEntry-%d" section: 0 (the template) for a new window, the
    // saved window's number when a layout is restored.
    int WindowNumber = 0;
    bool NoOtherWindow = true;           // no other Level 1 window was open when this one was made
    CL1OrderOptions GlobalDefaults;      // [OES-General] and [OES-Misc] values
    bool AcctInTitle = false, SymOnLeft = false;
    CL1QuoteFormat QuoteFormat;          // [General] Precision, MinPrecision, SizeHundreds, ShowLastTick
    // Sends a station-list request (type 30) for the account on the order connection; false
    // without that connection. Null: no request. The reply comes to OnStationListReply.
    std::function<bool(const std::string& acct)> RequestStationList;
    // The order settings dialog (command 32920): the station's market code and second stop-type
    // switch with Features bit 8, the names its account and destination lists offer, and the
    // modal run (null: the dialog's own exec).
    char MarketCode = 0;
    bool ServerStopType = false;
    // The extended form's TIF list: the trader's enabled TIF texts as the settings hold them now
    // (null or empty: all) and whether the station offers the good-till-date entry.
    std::function<std::vector<std::string>()> EnabledTifs;
    // The extended form's price list: the trader's enabled price keywords (null or empty: all).
    std::function<std::vector<std::string>()> EnabledPrices;
    // [OES-LevelOne]'s tab order as it stands: (field code, tab-stop flag) pairs.
    std::function<std::vector<std::array<int, 2>>()> TabOrder;
    // The extended form's stop types: the trader's enabled price types (null or empty: all), and
    // whether a symbol is Japanese (null: none is).
    std::function<std::vector<std::string>()> EnabledStopTypes;
    std::function<bool(const std::string& symbol)> IsJapanSymbol;
    // The price and quantity fields' steps: the [OES-General] steps, each as the symbol's tick
    // table gives it (null: the setting as it stands).
    CMoeStepSettings Steps;
    std::function<double(const std::string& symbol, double defaultStep)> SymbolPriceStep;
    // [General] SymAutoComplete as the store holds it now: whether the symbol fields complete.
    std::function<bool()> SymAutoComplete;
    // The cache's commission schedule names, for the extended form's commission list (null: none).
    std::function<std::vector<std::string>()> CommissionNames;
    bool GtdTifOffered = true;
    std::function<std::vector<std::string>()> AccountNames, DestinationNames;
    // The destination combo's list for a symbol: the destinations of the symbol's market (null:
    // DestinationNames whatever the symbol).
    std::function<std::vector<std::string>(const std::string& symbol)> DestinationsFor;
    // Reads the station's market code, good-till-date bit and second stop-type switch into the
    // fields above again (null: they stand as given); run at start and on each station configuration.
    std::function<void(CL1FrameServices&)> ReadStation;
    // The store's order-entry defaults, key switches, steps and title switches as they stand now,
    // read again at a settings change (null: the window keeps those it was built with).
    std::function<void(CL1FrameServices&)> ReadGlobals;
    // The market alert record kept under "%s_%s" of symbol and market code (null or none: no record).
    std::function<const CMdxInfo*(const std::string& key)> FindMarketRecord;
    std::function<int(QDialog*)> RunModal;
    // The keys: the application's hotkey table (null: no hotkeys), the key switches, and the
    // application's side of the key actions (null: a host that does nothing and answers No).
    const CHotKeyTable* HotKeys = nullptr;
    IL1KeyHost* Keys = nullptr;
    CL1KeyOptions KeyOptions;
    // Whether the station may see market data of a permission bit (null: every bit).
    std::function<bool(int bit)> QuotePermitted;
    // Whether a manager is logged in: the alert icon then opens nothing (null: a trader).
    std::function<bool()> ManagerMode;
    // The cache's current quantity of the account's position in the symbol root (null: 0).
    std::function<int(const std::string& root, const std::string& acct, char instrument)> PositionOf;
    // The number a price text stands for with the quote ("(Ask) + .01" the ask plus a cent).
    std::function<double(const std::string& text, const CQuoteInfo* quote)> PriceTextToNumber;
    // The cache's equity order of a record id (any state; null or none: not there).
    std::function<const COrderUpdateItem*(int recordId)> FindEquityOrder;
};

class CLevelOneFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 101;

    CLevelOneFrame(const CL1FrameServices& services, const CL1Opener* opener, QWidget* parent = nullptr);
    ~CLevelOneFrame() override;

    // Loads a symbol: clears the row, asks for its quote, and waits for the reply.
    void ChangeSymbol(const std::string& symbol);
    // Loads the symbol and, with a link group, passes it to the group (the trader's own loads).
    void ChangeSymbol(const std::string& symbol, bool broadcast);
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;
    // The reply of a quote request: item is the reply's first quote item, null without items.
    void OnQuoteReply(const CQuoteInfo* item);
    // Replies by window id: a quote reply's first item goes to OnQuoteReply.
    void OnReply(CBaseMsg* msg) override;
    // A pushed quote of the window's symbol: the row takes it, the next tick repaints.
    void OnQuotePush(const CQuoteInfo& update);
    // A pushed quote with its change bits, source and fields as the message carried them.
    void OnQuotePush(const CQuoteInfo& update, const CL1QuotePush& push);
    // A log line (type 25) about the symbol: " SYM " in the text and a kind other than 'C'.
    void OnLogMsg(const std::string& text, char kind, unsigned flags);
    // A market alert (type 90) of the window's quote sets the row's indication codes; the next
    // tick repaints the quote bar.
    void OnAlert2(const CAlert2Msg& alert);
    void OnOrderUpdate(const std::string& sym, const std::string& text, char kind);
    void OnTradeUpdate(const std::string& sym, const std::string& text, char kind, char side);
    void OnPositionMsg(const std::string& root, const std::string& acct, int position);
    void RequestBorrowStatus();
    // The borrow-status reply's text (type 176).
    void OnBorrowReply(const std::string& text);
    void OnBorrowStatus(bool etb, bool tpp);
    // The form's Send (button 1002 or Enter).
    int OnSend();
    // Hotkey work that waits for the quote reply.
    CL1PendingWork& Pending() { return m_Pending; }
    std::function<void(L1Work)> RunPendingWork;

    void ApplySymbolDefaults();
    // The account's title and position; `acct` in place of the field's text when given.
    void OnAcctSymbolChanged(bool user, const std::string& acct = {});
    void ApplyPositionDefaults(bool selectSide);
    void OnSideChanged(const std::string& side, bool keepQty, bool useOpener = false);
    // A price text as the window shows it: with PriceAsNum and a quote, an expression without a
    // price keyword becomes the number it stands for now; any other text stays as it is.
    std::string PriceAsShown(const std::string& text) const;
    void UpdateTitle();

    // Loads the opener's or the saved symbol; with the centre-mouse flag the pointer goes onto
    // the Send button (and back when the window goes). The opener calls it once after creation.
    void StartUp() override;
    // The order the opener hands over to be replaced (the window's own copy; call before
    // StartUp): the window opens on the extended form filled from it, and its sends carry the
    // replace marks.
    void SetReplaceOrder(std::unique_ptr<COrderMsg> order);
    // Fills the form from the replace order and loads its symbol; the quote reply then keeps
    // the loaded fields instead of applying the symbol's defaults.
    void LoadReplaceOrder();
    const COrderMsg* ReplaceOrderMsg() const { return m_pReplaceOrder.get(); }
    // The open order the window changes (the window's own copy; call before StartUp): the
    // extended form shows it with the side and symbol fixed, and a send changes that order.
    void SetEditedOrder(std::unique_ptr<COrderUpdateItem> order);
    void LoadEditedOrder();
    const COrderUpdateItem* EditedOrder() const { return m_pEditedOrder.get(); }
    // The record id of the open order the window was opened to change, kept when the order itself
    // is not (yet, or no longer) in the cache; the window looks the order up again by it.
    void SetEditedRecordId(int recordId) { m_nEditedRecordId = recordId; }
    int EditedRecordId() const { return m_nEditedRecordId; }
    // The equity order list is complete (value: the instrument class): the edited order again.
    void OnOrderListReply(void* value) override;
    // The cache's records are gone: the edited order is forgotten, its record id kept.
    void OnCacheRebuilt() override;
    // After a login: the edited order again.
    void OnLoggedIn() override;
    // The quote servers are back: the symbol is asked for again without the form taking the
    // symbol's defaults once more (the trader's fields stay as typed).
    void Resubscribe() override;
    // The quote link that filled the window's quote dropped: the status line says the quote is not
    // live until the symbol's next quote reply.
    void OnQuotesNotLive() override;
    bool QuotesLive() const { return m_Liveness.Live(); }
    // Repaints the quote bar when a push asked for it (the 250 ms tick).
    void OnSlowTick() override;
    void OnTimer1s() override;
    // A triggered price alert (a CAlert of the alert engine): for this symbol the row's alert flag,
    // and with HiliteAlerts its alert highlight for five seconds.
    void OnPriceAlert(void* alert) override;
    void OnBlink() override;
    void SaveSettings(int number) override;
    // A settings change with the reset flags of the order-entry defaults that changed (the
    // broadcast's first value): the store's values are read again and the flagged defaults taken.
    void OnSettingsChanged(int resetFlags, int) override;
    // The destination box of the active form from the application's equity destinations, the
    // shown one kept when the new list has it; a new list from the server fills it again.
    // The destination combo for the symbol's market; empty: the symbol field's text.
    void FillDestCombo(const std::string& symbol = std::string());
    void OnPropDestList() override;
    // A quote record got its description (a pushed quote filed it): the window on that symbol asks
    // for its quote again, so the row takes the record and follows the pushes.
    void OnQuoteDescription(void* quote) override;
    // Command 32776: the column chooser, run modally; OK applies and saves the columns.
    void OnColumnSettings();
    void ApplyColumnChoice(const bool (&checked)[kL1QuoteColumns]);
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int value1, double value2,
                         int value3) override;
    void OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol) override;
    // Timer 11 of link-group cycling: the active window passes its symbol to its group.
    void OnLinkCycleTimer() override;
    std::function<void(const std::string& symbol, int group)> BroadcastLinkedSymbol;
    void SaveAndClose(int number) override;
    // Close All, a layout being loaded and a disconnect close the window without saving it.
    void CloseWindow() override;

    // The keys before the form sees them; true when the key was consumed.
    bool PreTranslateKey(QKeyEvent* e, QObject* target);
    // A command of the window: 18 the attribute dialog, the two hotkey ranges, then the frame's own.
    bool OnCommand(unsigned id);
    void OnLoadHotkey(unsigned id);
    void OnHotkey(unsigned id);
    void DoKeyAction();
    // Transmit (Enter rules and the quick-entry handler): sends the loaded symbol's order, or loads
    // a typed symbol and sends after its quote reply.
    void Transmit();
    void SendAfterQuote();
    // Arrow steps of the price are allowed only on true.
    bool BeforePriceStep();
    // Enter in a form's symbol field: the symbol is taken, the focus back where a letter left it.
    void OnSymbolEnter(const std::string& text);
    // The symbol field's history choice loads the symbol (both forms).
    void WatchSymbolHistory(QComboBox* symbol);
    void CheckHotkey() override { Transmit(); }
    bool OrderEntryCheck() override { return BeforePriceStep(); }
    void ToggleQuickOe();
    bool QuickOeMode() const { return m_bQuickOe; }
    // Loads the field's text (empty: the symbol field's) when it differs from the loaded symbol.
    void EnterSymbol(const std::string& text);
    bool OnDropText(const QMimeData* data);
    bool CheckOrder(COrderMsg& order);
    bool ReportOrderError(const std::string& text, const COrderMsg* order);
    void OnOrderAttributes();
    void ConfirmCancelOrders(int actionCode);
    void ConfirmCancelMostAggressive(int actionCode);
    void ConfirmCancelLeastAggressive();
    // Runs the work a quote reply released (the default of RunPendingWork).
    void DoPendingWork(L1Work work);
    // The window a linked symbol came from (key action 30 returns there).
    void SetReturnWindow(void* window) { m_pReturnWindow = window; }

    // Commands 32789 and 32785: the extended form or the plain one, carrying the shared fields.
    void SwitchView(bool extended);
    bool IsExtended() const { return m_bExtended; }
    // The extended form, built at its first use.
    CLevelOneViewEx* ViewEx()
    {
        MakeViewEx();
        return m_pViewEx;
    }
    // The form shown now, and its control of a shared field.
    IL1OrderForm& Form() const;
    QWidget* FieldControl(L1Field field) const;
    // The station list of an account as the reply (type 31) gave it; fills the extended form's
    // combo when that account is still the one shown.
    void OnStationListReply(const std::string& acct, const std::vector<std::string>& stations);
    // A station configuration (type 60): box 1004 and the currency combo follow its bits.
    void OnStationConfig();
    // Command 32920: the window's order defaults in their dialog; OK stores them in the window's
    // section and the template.
    void OnOeSettings();

    // Menu 376: its two popups into a menu (the context menu's head), the window's menu bar of them
    // (command 32804), and the commands they hold; false for a command they do not hold.
    void AddMenu376Popups(QMenu* menu);
    void ShowMenuBar(bool on);
    // The menu bar's popups, made when a trader first reaches for the bar.
    void MakeMenuBarPopups();
    bool OnMenuCommand(unsigned id);

    CLevelOneView* View() const { return m_pView; }
    CL1QuoteBar* QuoteBar() const { return m_pQuoteBar; }
    CL1StatusBar* StatusBarL1() const { return m_pStatus; }
    const CSwRow& Row() const { return m_Row; }
    std::string LinkSymbol() const override;
    int Position() const { return m_nPosition; }
    bool RedrawNeeded() const { return m_bRedraw; }
    int RepaintCount() const { return m_nRepaints; }
    CL1WindowSettings& Settings() { return m_Settings; }
    CL1QuoteFormat& QuoteFormat() { return m_Format; }

    // The right-button menu, open after a press and release in place (null otherwise).
    QMenu* ContextMenu() const { return m_pMenu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Each new layout fixes the window's height to what its bars and form need.
    bool event(QEvent* e) override;
    // The trader's own close leaves the window's layout as the next new window's (the template
    // section); a close for exit, a layout change or a disconnect does not.
    void closeEvent(QCloseEvent* e) override;
    void SaveWindowPos() override;

private:
    // The window's defaults that only the store holds (rounding, account by position, after-send,
    // position change, the pre-open prices), from the services.
    void TakeGlobalOnlyDefaults();
    bool m_bMenuBarWatched = false;  // the bar's watcher that makes its popups is in place
    void PlaceFromSettings();
    class Host;
    void OnQuoteCellPicked(int column);
    void RepaintQuote();
    std::string Root() const;

    CL1FrameServices m_Services;
    CL1WindowSettings m_Settings;
    CL1QuoteFormat m_Format;
    std::unique_ptr<Host> m_pHost;
    std::unique_ptr<CL1OrderRules> m_pRules;
    std::unique_ptr<CL1OrderSender> m_pSender;
    CL1Opener m_Opener;
    bool m_bHasOpener = false, m_bOpenedWithValues = false;
    std::unique_ptr<COrderMsg> m_pReplaceOrder;
    CL1ReplaceOrder m_Replace;
    std::unique_ptr<COrderUpdateItem> m_pEditedOrder;
    CL1EditedOrder m_Edited;
    int m_nEditedRecordId = 0;
    void FindEditedOrderAgain();
    bool m_bKeepLoadedOrder = false; // the next quote reply of the symbol keeps the form's fields
    CSwRow m_Row;
    CQuoteInfo m_Quote;
    // The window's copy of the row's market alert record (the row's linked record points here, so
    // a record the cache drops never dangles); taken again at each reply and alert.
    CMdxInfo m_Linked;
    void UpdateRowExtras();
    // The symbol's price and quantity steps (the TPP flag makes the basic price step 0.05), which
    // the price and quantity fields' Up and Down keys and the step actions use.
    CMoeFieldSteps m_Steps;
    void SetFieldSteps();
    // The symbol field's colours (OnIdleUpdate's rule), repainted only when they change.
    void UpdateSymbolColours();
    unsigned m_SymbolWindowColour = 0xFFFFFFFF;
    bool StepFieldByArrow(QKeyEvent* e, QObject* watched);
    // The plain form's Clear, quantity up-down, extended-form button, text drop and price list.
    void ConnectPlainForm();
    void OnClearClicked();
    void FillPlainPriceCombo();
    // The price edit's four steps (Up/Down, Left/Right, each with Shift) from the field steps.
    void ApplyPriceEditSteps();
    // Tab order and tab stops of the active form from the settings' table; the first tab stop
    // takes the focus (and takes it again after Clear).
    void ApplyTabOrder();
    void ApplySymbolCompletion();
    QWidget* m_pFirstTabStop = nullptr;
    bool m_bClearPending = false; // set by Clear, consumed by the next account or symbol change
    bool m_bSideDefaults = false; // a symbol's defaults are filling the form: side and quantity follow the position
    int m_nPosition = 0;
    std::string m_strAcct;
    bool m_bEtb = false, m_bTpp = false;
    bool m_bSymbolChanged = false, m_bRedraw = false, m_bBlink = false;
    tvl::core::CQuoteLiveness m_Liveness;
    int m_nRepaints = 0;
    CL1PendingWork m_Pending;
    CLevelOneView* m_pView = nullptr;
    CL1QuoteBar* m_pQuoteBar = nullptr;
    CL1StatusBar* m_pStatus = nullptr;
    CBaseFrame* m_pReturnTo = nullptr;
    CL1RightDrag m_RightDrag;
    QMenu* m_pMenu = nullptr;
    bool m_bMouseCentred = false;
    QPoint m_SavedCursor;
    void ShowContextMenu(const QPoint& at);
    void FillMenu376(QMenu* commands, QMenu* settings);
    void FillCommands376(QMenu* commands);
    void FillSettings376(QMenu* settings);
    void CheckSettings376(QMenu* settings);
    QAction* AddMenu376Command(QMenu* menu, unsigned id, const char* english, bool checkable);
    IL1KeyHost& Keys();
    L1Focus FocusKind() const;
    std::string SymbolFieldText() const;
    void RunHotkey(unsigned id, bool modified);
    void StepQty(int step);
    void StepPrice(int step);
    void StepDest(int step);

    void OnStationListWanted(const std::string& acct);
    void MakeViewEx();
    void FillTifCombo();
    void FillPriceCombo();
    void FillExtendedPriceCombo();
    // The account combo of the shown form: every account of the cache, the typed text kept.
    void FillAcctCombo();
    // The extended form's commission list: the no-commission entry, then the cache's schedules;
    // the account's own schedule is selected.
    void FillCommissionCombo();
    // The account's commission schedule in the extended form (empty: the account field's text),
    // else the no-commission entry; only while a symbol load is under way.
    void SelectAcctCommission(const std::string& acct = std::string());
    // The extended form's stop-type list for the symbol (empty: the quote row's).
    void FillStopTypeCombo(const std::string& symbol = std::string());
    void OnIconSlotPicked(int slot);
    void AddSymbolToHistory();
    std::vector<std::string> m_SymbolHistory; // the symbol list kept across a change of form

    CLevelOneViewEx* m_pViewEx = nullptr; // until the extended form is first shown or reached
    QVBoxLayout* m_pFormLayout = nullptr;  // the forms' column, where the extended form goes
    bool m_bExtended = false;
    std::unique_ptr<CL1OrderSender> m_pExtSender;
    std::unique_ptr<CL1HotkeySender> m_pExtHotkeys;
    std::map<std::string, std::vector<std::string>> m_StationLists;
    bool m_bQuickOe = false;
    QPointer<QWidget> m_pAfterSymbol;
    bool m_bSwitchingForms = false; // the symbol field's focus leaves with its form: nothing is entered
    void* m_pReturnWindow = nullptr;
    tvl::frames::CQuickKeys m_QuickKeys;
    std::unique_ptr<CL1HotkeySender> m_pHotkeys;
};

// The window registry's factory: a new Level 1 window, with the opener's values when given.
CBaseFrame* CreateLevelOneFrame(const CL1FrameServices& services, const CL1Opener* opener, QWidget* parent);
