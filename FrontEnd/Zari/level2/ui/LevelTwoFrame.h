// CLevelTwoFrame: the Level 2 (market depth) window, kind 102. It subscribes its symbol's quotes
// and books through the shell's feed, turns pushed book items and participant quotes into the book
// model, marks what changed and redraws on the shell's 125 ms fast tick. Orders leave it from the
// order-entry bar, from clicks on the book, from hotkeys and from the open-orders bar.
#pragma once
#include <QPointer>

#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <functional>

#include "FrontEnd/Zari/book/L2BookModel.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFeed.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/QuickKeys.h"
#include "FrontEnd/Zari/level2/model/L2OrderKeys.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "FrontEnd/Zari/level2/model/L2CellRules.h"
#include "FrontEnd/Zari/level2/model/L2EntrySend.h"
#include "FrontEnd/Zari/level2/model/L2Imbalance.h"
#include "FrontEnd/Zari/level2/model/L2Status.h"

class QAction;
class QMenu;
class CAlert2Msg;
class CQuoteRplyMsg;

namespace tvl::level2 {

class CLevelTwoView;
class CLevelOneDlgBar;
class CBboDlgBar;
class CL2StatusDlgBar;
class COrderEntryDlgBar;
class COpenOrdersBar;
class CL2BoxOrderHost;
class CL2CanadianBar;
class CL2DepthBar;
class CL2DeskBar;
class CL2HkButtonBar;
class CL2ExQuoteBar;
class CL2SettingsSheet;

class CLevelTwoFrame : public CBaseFrame, public IL2SendWindow {
    Q_OBJECT
public:
    // The book-request table of the ECN books: object and origin.
    struct EcnBook {
        const char* object;
        const char* origin;
        bool CLevelTwoSettings::*flag;
    };
    static const EcnBook kEcnBooks[7];
    // The window menu's exit of the application (the main window's command).
    static constexpr int kExitApplication = 57665;

    CLevelTwoFrame(const CLevelTwoEnv& env, const std::string& symbol, int instance, QWidget* parent = nullptr);
    ~CLevelTwoFrame() override;

    CLevelTwoView* View() const { return view_; }
    CLevelOneDlgBar* LevelOneBar() const { return levelOne_; }
    CBboDlgBar* BboBar() const { return bbo_; }
    CL2StatusDlgBar* StatusBar() const { return status_; }
    COrderEntryDlgBar* EntryBar() const { return entry_; }
    COpenOrdersBar* OpenOrders() const { return openOrders_; }
    CL2CanadianBar* CanadianBar() const { return canadian_; }
    CL2DepthBar* DepthBar() const { return depth_; }
    CL2DeskBar* DeskBar() const { return desk_; }
    CL2HkButtonBar* HkButtonBar() const { return hkButtons_; }
    CL2ExQuoteBar* ExQuoteBar() const { return exQuote_; }
    CL2EntrySender& Sender() { return *sender_; }
    // The station's hotkey table in force now; null while hotkeys are off.
    const CHotKeyTable* HotKeys() const { return env_.hotkeys ? env_.hotkeys() : nullptr; }
    CL2EntryRules& Rules() { return *rules_; }
    L2SendState& SendState() { return sendState_; }
    long long Position() const { return position_; }
    // The Level 1 quote of the symbol as the order entry reads it.
    L2QuoteFacts QuoteFacts() const;
    const std::string& Symbol() const { return symbol_; }
    std::string LinkSymbol() const override { return symbol_; }
    const std::string& AltSymbol() const { return altSymbol_; }
    bool BookChanged() const { return bookChanged_; }

    // Subscribes (on) or drops the symbol's quotes and, with books, its depth.
    void Subscribe(const std::string& symbol, bool on, bool books);
    // Drops the old symbol, resets the bars and subscribes the new one; with link the symbol goes
    // to the window's link group (or to every window with the shell's linking option).
    void ChangeSymbol(const std::string& symbol, bool force, bool link = false);
    void RefreshBook();
    // The book mode (1-5): with resubscribe the symbol is dropped and asked again around the
    // change; the mode's text joins the caption.
    void SetBookMode(int mode, bool resubscribe);
    int BookMode() const;
    const std::string& Caption() const { return caption_; }
    // The symbol's open orders from the cache into the open-orders bar, the order map and the book.
    void LoadOpenOrders();
    void SetPosition(long long quantity);
    // The entry bar's price and quantity steps for the symbol from the store's increments.
    void RefreshFieldSteps(const std::string& symbol);
    // The window's account for its symbol: the position read from the cache and shown, the
    // easy-to-borrow marks asked for, the caption refreshed; with prefill the entry bar prefills.
    void SetAccount(const std::string& symbol, const std::string& acct, bool prefill);
    // SetAccount from the Level 1 bar's symbol and the entry bar's account, without prefill.
    void ApplyEntryAccount();
    const std::string& Account() const { return account_; }
    // The symbol's imbalance record from its market alerts, none before the first.
    const std::optional<L2ImbalanceFacts>& Imbalance() const { return imbalance_; }
    const std::string& StatusText() const { return statusText_; }

    // ---- order entry -------------------------------------------------------------------------
    // A command of the window: side buttons, the two hotkey ranges, the reserve order (18), the
    // menu commands. Answers whether it was the window's.
    bool OnCommand(int id);
    // A left click on a book grid at a point of the grid's viewport; true when it was consumed.
    bool OnBookClick(bool bidGrid, const QPoint& pos);
    // The book line under a point of a grid's viewport, or none.
    CBidAskRow* RowAtPoint(bool bidGrid, const QPoint& pos, int* column = nullptr) const;
    void FillEntryFromRow(const CBidAskRow& row);
    void OpenTicketFromRow(const CBidAskRow& row, const std::string& sideText);
    // The first-range hotkey: an action runs, a template loads into the bar.
    void OnHotkey(int id);
    void ApplyHotkeyToEntry();
    void SendHighlightedSide();
    // Enter in the window (the transmit keys): an empty symbol box is refused; the window's own
    // symbol sends the highlighted side; another symbol is changed to.
    void ConfirmSymbol();
    void CheckHotkey() override { ConfirmSymbol(); }
    // The symbol box left or an entry chosen from its list: the symbol typed (text, or the box's
    // when empty) is loaded when it is not the window's; a symbol started from a field no longer
    // leads back to it.
    void ChangeSymbolIfDifferent(const std::string& text);
    // Before the quick keys' arrows step the price: a price in words is resolved into the lit
    // side's default rule or the quote's price; false while a rule in words is left.
    bool OrderEntryCheck() override;
    void ShowReserveOrderDialog();
    void ShowEntrySettings();
    // Command 32862: the window's settings become the "LevelTwo-0" defaults.
    void SaveAsDefault();
    // A click on hotkey button id (1868..1891): the slot's hotkey on the path its route gives.
    void RunHotkeyButton(int commandId);
    // The hotkey buttons again for the bar's slots and rows and the Level 1 bar's height.
    void BuildHkButtons();
    // Command 33218: the hotkey-button editor; on OK the bar is shown and rebuilt.
    void EditHkButtons();
    // Command 32860: the settings sheet; on OK the window takes its values, redraws and subscribes again.
    void ShowSettingsSheet();
    // Runs the sheet (exec when empty); tests answer it without a nested loop.
    std::function<int(CL2SettingsSheet&)> sheetRunner;
    // Selects (adding it) the desk order of a record id in the desk bar and follows it.
    void SelectDeskOrder(int recordId);
    // The chosen desk order into the order-entry bar, with what its drop recorded (account,
    // destination, TIF); nothing without a drop record or while the bar is off.
    void LoadDeskOrder();
    // A drop of text on the window: a desk order ("_TVL~") or a symbol. Always dropped.
    void DropText(const std::string& text);
    const std::map<int, L2DeskDrop>& DeskDrops() const { return sendState_.deskDrops; }
    // The context menu of the book (built fresh for the last-clicked row).
    QMenu* BuildContextMenu();
    CBidAskRow* LastClickedRow() const { return lastClicked_; }

    // IL2SendWindow. ClearSelectedRow also forgets the last applied template.
    void ClearSelectedRow() override;
    void ClearBookSelection() override;
    // An empty symbol (the reset after a send) takes the window off its symbol.
    void ChangeSymbol(const std::string& symbol) override {
        ChangeSymbol(symbol, symbol.find_first_not_of(" \t") == std::string::npos, true);
    }
    void ResetEntry() override;
    void FocusDeskBar() override {}
    bool NextBookRow(bool buySide, int commandId, std::string& price, std::string& maker) override;
    bool PositionIn(const std::string& symbol, const std::string& acct, long long& position) override;
    double BestBid() const override;
    double BestAsk() const override;
    void ExecuteAction(const CHotKeyRow& row) override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void OnFastTick() override;
    void OnTimer5s() override;
    void SaveSettings(int instance) override;
    void SaveAndClose(int instance) override;
    // Closes without writing anything (a layout being loaded closes every window so).
    void CloseWindow() override;
    void Resubscribe() override;
    // The quote link that filled the window's quotes dropped: the status line says they are not
    // live until the symbol's next level 1 reply.
    void OnQuotesNotLive() override;
    bool QuotesLive() const { return liveness_.Live(); }
    // A symbol of the window's link group (an option's underlying symbol for an option), taken
    // without linking it on; a symbol linked to this window brings it forward and links it on.
    void SetLinkedSymbol(const std::string& symbol, const std::string& underlying, int group, int value1,
                         double value2, int value3) override;
    void OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol) override;
    // A settings change of the store: the masked order-entry defaults are copied again, the
    // derived values, colours and rows rebuilt, and the symbol subscribed again.
    void OnSettingsChanged(int mask, int) override;
    // A new destination list from the server: the entry bar's destination box is filled again.
    void OnPropDestList() override;
    // A maker filter file was written or deleted (value: the filter's name, a std::string): a window
    // filtering by it reads it again and subscribes its symbol again.
    void OnEcnListChanged(void* value) override;
    void OnFilterFileChanged(const std::string& name);
    // After a login the window's own orders are shown again from the cache and the position of its
    // account is read again.
    void OnLoggedIn() override;
    // The day's equity order list is complete: the window's own orders come from the cache again.
    void OnOrderListReply(void* value) override;
    // The cache was rebuilt: the orders it listed are gone.
    void OnCacheRebuilt() override;
    // New broker codes: the lines' maker names again.
    void OnBrokerCodesChanged() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // Keys the window's controls leave: the hotkey table's accelerators (either command range).
    void keyPressEvent(QKeyEvent* e) override;
    // A key before the bars and controls see it (every control of the window is watched); true
    // when the window took it.
    bool PreTranslateKey(QObject* watched, QKeyEvent* e);
    void SaveWindowPos() override;

private:
    void TakeWindowPlace(CLevelTwoSettings& st) const;
    // The symbol's level-1 quote (a push, or the mode-1 reply); a participant's quote as book rows.
    void TakeLevelOneQuote(const CQuoteMsg& quote, bool reply);
    void AddParticipantQuote(const CQuoteMsg& quote);
    void SetUpOrderEntry();
    // The hotkey table's command of a key, run; false when the key is none of its keys.
    bool TranslateHotkey(QKeyEvent* e);
    L2KeyFocus KeyFocusOf(const QWidget* w) const;
    // A key of quick order-entry mode for the shell's quick keys, with the options in force.
    void RunQuickKey(QKeyEvent* e);
    // Enter in the symbol box after a letter typed in the quantity or price started it: the symbol
    // is taken and that field has the focus again, its text selected; false without such a field.
    bool ReturnToAlphaField();
    void PrepareSend();
    std::string PriceText(const CBidAskRow& row) const;
    // A group cancel after its optional question; mode 0 the least aggressive orders.
    void CancelGroup(int question, int caption, bool mostAggressive, int mode);
    // Whether a line pointer still names a line of the book (lines are pooled and reused).
    bool InBook(const CBidAskRow* row) const;
    void OnBookItem(const CBookUpdateMsg& item);
    void OnQuote(const CQuoteMsg& quote);
    // A quote reply: mode 1 gives the window's symbol its quote (as its first quote does, and its
    // caption and record rows again); mode 2 lists the participants' quotes.
    void OnQuoteReply(CQuoteRplyMsg& reply);
    // An own order's update: shown as an own line while it has leaves, and kept for its cells.
    void OnOrderUpdate(const COrderUpdateMsg& order);
    void RefreshLevelOne();
    bool Permitted(int source) const;
    // The book's size cells take the store's Level 2 size options (sizes in round lots, mixed lots
    // rounded down); true when they changed.
    bool TakeSizeOptions();
    void ShowStatus(const std::optional<tvl::core::StatusLine>& line);
    void OnPositionMsg(const std::string& sym, const std::string& acct, long long quantity);
    void OnAlert(const CAlert2Msg& alert);
    void OnStationConfig();
    void RefreshImbalance();
    // The symbol's market record from the cache: the short-sale mark, and once per symbol (its
    // first quote) the record's indicative rows.
    void RefreshQuoteBars();
    void RefreshShortRestriction();
    void UpdateCaptionText();
    void CreateExtraBars(QWidget* central);
    // The menus the book's context menu and the window's menu bar share: the commands, the bars
    // (checked while shown) and the window's system commands.
    QAction* AddMenuCommand(QMenu* menu, int textId, int command, bool enabled, int checked = -1);
    void FillCommandsMenu(QMenu* menu);
    void FillSettingsMenu(QMenu* menu);
    void AddWindowMenus(QMenu* menu);
    bool BarShown(int command) const;
    QWidget* BarOf(int command) const;
    void ShowMenuBar(bool show);
    bool OnWindowCommand(int id);
    // The bars' tool tips follow the ToolTips setting (every bar control is watched).
    std::vector<QWidget*> AllBars() const;
    void ApplyToolTips();
    bool SuppressToolTip(QObject* watched) const;
    // The bars whose right-button events act as the book's.
    std::vector<QWidget*> DraggingBars() const;
    // Shows or hides an optional bar (the show/hide commands); answers whether id was one.
    bool ToggleBar(int id);
    void OnDeskOutcome(int outcome);

    CLevelTwoEnv env_;
    CLevelTwoView* view_ = nullptr;
    CLevelOneDlgBar* levelOne_ = nullptr;
    CBboDlgBar* bbo_ = nullptr;
    CL2StatusDlgBar* status_ = nullptr;
    std::string symbol_, altSymbol_, openSymbol_;
    CL2BookMsg bookMsg_;   // reused for every book item
    CL2QuoteMsg quoteMsg_; // reused for every participant quote
    CQuoteMsg levelOneQuote_;
    std::unordered_map<int, L2OrderFacts> orders_;  // the window's open orders by record id
    bool hasLevelOne_ = false;
    std::string modeText_;  // the book mode's part of the caption
    std::string caption_;   // the caption last set
    bool bookChanged_ = false, levelOneChanged_ = false, quoteReplySeen_ = false, symbolChangePending_ = false;
    int lastBidSize_ = 0, lastAskSize_ = 0;
    long long position_ = 0;
    std::string account_, statusText_, borrowKey_;
    tvl::core::CQuoteLiveness liveness_;
    std::optional<L2ImbalanceFacts> imbalance_;
    bool tickPilot_ = false;  // the borrow reply's second mark: prices step by 0.05
    bool removedOnOpen_ = false;  // the indicative rows were taken away at the opening

    // Order entry.
    std::unique_ptr<CL2BoxOrderHost> plainHost_;
    std::unique_ptr<IOrderGate> noGate_;
    IL2OrderHost* host_ = nullptr;
    IOrderGate* gate_ = nullptr;
    std::unique_ptr<CL2EntryRules> rules_;
    std::unique_ptr<CL2EntrySender> sender_;
    L2SendState sendState_;
    COrderEntryDlgBar* entry_ = nullptr;
    COpenOrdersBar* openOrders_ = nullptr;
    CL2CanadianBar* canadian_ = nullptr;
    CL2DepthBar* depth_ = nullptr;
    CL2DeskBar* desk_ = nullptr;
    CL2HkButtonBar* hkButtons_ = nullptr;
    CL2ExQuoteBar* exQuote_ = nullptr;
    bool barControlsWatched_ = false;  // ApplyToolTips has run: controls built later are watched too
    // The menu bar's two titles (Commands, Settings). Their popups are made at the bar's first press
    // or key (MakeMenuBarPopups) and filled each time they open.
    QPointer<QAction> barCommands_, barSettings_;
    bool menuBarWatched_ = false;
    void MakeMenuBarPopups();
    bool entryResetPending_ = false;   // the first quote of a new symbol resets the bar
    bool applyHotkeyPending_ = false;  // a template waits for its symbol's quote
    int lastHotkey_ = 0;
    CBidAskRow* lastClicked_ = nullptr;
    CBidAskRow* walkRow_ = nullptr;  // the row the last template walk selected
    int walkHotkey_ = 0;
    QPoint dragOffset_;
    QRect clickRect_;
    bool dragging_ = false;
    tvl::frames::CQuickKeys quickKeys_;
    QWidget* lastAlpha_ = nullptr;  // the field whose letter started the symbol in the box
};

} // namespace tvl::level2
