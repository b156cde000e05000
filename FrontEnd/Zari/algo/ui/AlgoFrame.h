// The algo order window (kind 163): a frame around the order line with its quote strip on top and
// its status strip below. It owns the window's symbol, quote, position and borrow flag, keeps its
// "AlgoOE-%d" section, and runs in change-order mode when opened on an order to replace.
#pragma once
#include "FrontEnd/Zari/algo/panels/AlgoHotkeyRules.h"
#include "FrontEnd/Zari/algo/ui/AlgoFrameServices.h"
#include "FrontEnd/Zari/algo/ui/AlgoQuoteBar.h"
#include "FrontEnd/Zari/algo/window/AlgoKeypad.h"
#include "FrontEnd/Zari/algo/window/AlgoWindowSettings.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <map>
#include <string>

struct AlgoCheck;
class CAlert2Msg;
class CAlgoDeskBar;
class CAlgoHkButtonBar;
class CAlgoView;
class CAlgoSettingsDlg;
class CAlgoStatusBar;
class CHotKeyRow;
class COrderMsg;
class QKeyEvent;
class QMenu;

// The order a window opened in change-order mode replaces.
struct CAlgoChangedOrder {
    int RecordId = 0;
    std::string Symbol, Acct, Dest, Strategy, Price, Tif;
    char Side = 0;
    int Qty = 0;
    int Leaves = 0;  // what is still open of Qty
};

class CAlgoFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 163;
    static constexpr int kWindowIcon = 1883;  // the window's own icon, in place of its kind's

    explicit CAlgoFrame(const CAlgoFrameServices& services, QWidget* parent = nullptr);
    ~CAlgoFrame() override;

    void SetChangedOrder(const CAlgoChangedOrder& order);
    bool ChangeOrderMode() const { return m_Changed.RecordId > 0; }

    void StartUp() override;
    void SetSymbol(const std::string& symbol, bool force, bool tellLinkGroup);
    void TakeSymbolText(const std::string& symbol);
    void RequestSymbolQuote(const std::string& symbol, bool subscribe);
    std::string CurrentQuoteSymbol() const { return m_bHasQuote ? m_Quote.Sym : std::string(); }
    // The first item of a quote reply (null: none); counts only for the row's symbol.
    // permissionId: the reply item's quote entitlement; the station's two results for it decide
    // whether the strip shows the trade cells and the quote cells (127 needs no entitlement).
    void OnQuoteReply(const CQuoteInfo* item, int permissionId = 127);
    // A pushed quote merged into a copy of the row's quote; bits 0x01 last, 0x02 bid, 0x04 ask,
    // 0x10 new high, 0x20 new low; `sizes` the sizes it carried (0x01 last, 0x02 bid, 0x04 ask).
    void OnQuotePush(const CQuoteInfo& updated, unsigned changed, unsigned sizes = 0);
    // A market alert of the window's quote (the caller matched symbol, market and permission).
    void OnMarketAlert(const CAlert2Msg& alert);
    const CSwRow& Row() const { return m_Row; }
    // A position message already summed; answers whether the shown position changed.
    bool OnPositionMessage(const std::string& root, const std::string& acct, int position);
    void OnBorrowInfoReply(const std::string& text);
    void OnOrderLine(const std::string& symbol, const std::string& text, char subType);
    void OnTradeLine(const std::string& symbol, const std::string& text, char subType, char side);
    void OnLogLine(const std::string& text, char subType, unsigned flags);
    void RefreshAccountState(const std::string& symbol, const std::string& acct);
    void UpdateCaption(const std::string& acct);
    // A click on a quote column: last, bid or ask price the order; bid and ask also pick the side;
    // the icons (x pixels into their column) open the news, the alerts or the imbalances.
    void OnQuoteClick(int column, int x = -1);

    // A market alert may change the symbol's record: the line and its flags are redrawn.
    void MarkForRepaint() { m_bRepaint = true; }
    void OnSlowTick() override;
    void OnTimer1s() override;
    // A price alert fired for a symbol: the line shows it while the alert count runs.
    void OnPriceAlertSymbol(const std::string& symbol);
    void OnBlink() override;
    void Resubscribe() override;
    void SaveSettings(int number) override;
    void SaveAndClose(int number) override;
    void CloseWindow() override;
    void OnSettingsChanged(int, int) override;
    // A new station configuration: price types, SWIPE, and the quote asked for again from flat.
    void OnStationConfig();
    void OnPropDestList() override;
    // The described quote (a CQuoteInfo) of the window's symbol is asked for again.
    void OnQuoteDescription(void* quote) override;
    void OnLoggedIn() override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int) override;
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;
    std::string LinkSymbol() const override { return CurrentQuoteSymbol(); }
    void OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol) override;
    void OnCommand(int id);
    // The send button and Enter on it: the line and the panel built into an order and sent.
    void SendAlgoOrder();
    // An order hotkey's command: staged in the fields, or sent at once with the modifier.
    void ExecuteHotkey(unsigned id, bool sending);
    // A hotkey waiting for its symbol's quote: run on that reply, dropped on the clock.
    void OnHotkeyQuote(const std::string& symbol);
    void CheckPendingHotkey();
    bool HotkeyPending() const { return m_Pending.Active(); }
    // The shown panel's values become its strategy's defaults (1596), or are read from them again (1793).
    void SaveStrategyDefaults();
    void ReloadStrategyDefaults();
    // A hotkey row's window action (its action code).
    void RunWindowAction(const CHotKeyRow& row);
    // The window's defaults into the order line, unless an order being changed or a desk order fills it.
    void ApplyWindowDefaults();
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;

    // A desk order dropped on the window ("_TVL~..."): linked and chosen when the cache holds it as
    // a desk order; the window then works for it (the desk link).
    void OnDeskDrop(const std::string& text);
    // Every order update, before its message line: the desk bar follows its desk orders' leaves.
    void OnDeskOrderUpdate(int recordId, int leaves);
    // The fields preset from the chosen desk order and the record its drop left.
    void LoadDeskOrder();
    bool DeskLink() const { return m_bDeskLink; }
    int ChosenDeskOrder() const;
    const std::map<int, AlgoDeskRecord>& DeskRecords() const { return m_DeskRecords; }
    CAlgoDeskBar* DeskBar() const { return m_pDeskBar; }
    CAlgoHkButtonBar* HotkeyBar() const { return m_pHkBar; }
    // The hotkey buttons laid out again across the window (after a load, an edit or a resize).
    void BuildHkButtons();

    CAlgoView* View() const { return m_pView; }
    CAlgoQuoteBar* QuoteBar() const { return m_pQuoteBar; }
    CAlgoStatusBar* StatusStrip() const { return m_pStatus; }
    const CAlgoWindowSettings& Settings() const { return m_Settings; }
    const std::string& RowSymbol() const { return m_strRowSymbol; }
    const CQuoteInfo* Quote() const { return m_bHasQuote ? &m_Quote : nullptr; }
    int Position() const { return m_nPosition; }
    bool Etb() const { return m_bEtb; }
    QMenu* ShownPopup() const { return m_pPopup; }
    // The settings dialog while it runs (command 33113).
    CAlgoSettingsDlg* SettingsDialog() const { return m_pSettingsDlg; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    // Going from normal to minimised or maximised first keeps the normal place.

private:
    bool OnKey(QObject* watched, QKeyEvent* e);
    // The check's message in the window's warning box; the control it names gets the focus.
    bool ShowSendError(const AlgoCheck& check);
    AlgoHotkeyWindow HotkeyWindow() const;
    void RunHotkey(const CHotKeyRow& row, bool sending);
    void StageHotkeyOrder(const CHotKeyRow& row);
    void SendHotkeyOrders(const CHotKeyRow& row);
    void WriteSettings(bool unsubscribe, bool toTemplate);
    // A window changing an order keeps no place of its own.
    void SaveWindowPos() override;
    void WritePlace();
    void ShowSymbol();
    void RequestBorrowInfo();
    void RepaintQuote();
    void UpdateShortRestriction();
    bool WidthsSaved() const;
    void UpdateSideColours();
    void UpdateSymbolColours();
    void FillMenus(QWidget* target);
    void ApplyBars();
    void ShowPopup(const QPoint& at);
    // Runs the settings dialog; OK takes the defaults and column ticks, applies and saves them.
    void OnWindowSettings();
    void ToggleDeskBar();
    void ToggleHotkeyBar();
    void EditHotkeyBar();
    void RunHkButton(int commandId);
    void OnDeskOutcome(int outcome);
    // Under the desk link: false (with the desk message, the desk list focused) when the order does
    // not match the chosen desk order; else the order becomes its child.
    bool ApplyDeskLink(COrderMsg& order);
    void ArrangeBars();

    CAlgoFrameServices m_Services;
    CAlgoWindowSettings m_Settings;
    CAlgoChangedOrder m_Changed;
    CAlgoView* m_pView = nullptr;
    CAlgoQuoteBar* m_pQuoteBar = nullptr;
    CAlgoStatusBar* m_pStatus = nullptr;
    CAlgoDeskBar* m_pDeskBar = nullptr;
    CAlgoHkButtonBar* m_pHkBar = nullptr;
    std::map<int, AlgoDeskRecord> m_DeskRecords;  // by desk-order record id, from the drops
    bool m_bDeskLink = false;
    CL1HiliteSettings m_Hilite;  // the quote strip's highlights ("StockWatch-0")
    CAlgoKeypad m_Keypad;
    CQuoteInfo m_Quote;
    CSwRow m_Row;  // the quote's row: tick histories, marks and notices (its Quote is m_Quote)
    bool m_bHasQuote = false, m_bQuoteReplied = false, m_bRepaint = false, m_bEtb = false;
    bool m_bSaveOnClose = true, m_bClosing = false;
    std::string m_strRowSymbol, m_strRoot, m_strAcct, m_strMessage;
    int m_nPosition = 0;
    QWidget* m_pNextFocus = nullptr;
    bool m_bDragging = false;
    QPoint m_PressAt, m_Offset;
    QMenu* m_pPopup = nullptr;
    CAlgoSettingsDlg* m_pSettingsDlg = nullptr;
    CAlgoPendingHotkey m_Pending;
    void* m_pSender = nullptr;  // the window (or satellite) that sent the last linked symbol
};
