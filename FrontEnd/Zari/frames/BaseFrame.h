// CBaseFrame: the base of every window of the workstation, the main window's included. It carries
// the caption decoration, the kind's icon, link group, topmost, tab-stop, focus and follow-all
// flags, snapping, the window commands, and the virtual slots through which broadcasts,
// subscriptions and replies reach a window (the base versions do nothing).
#pragma once
#include "FrontEnd/Zari/frames/WindowPlace.h"
#include "FrontEnd/Zari/subscriptions/RegBase.h"
#include "gui/controls/StatusBar.h"

#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <cstdint>
#include <string>

class CBaseMsg;

class QTimer;

namespace tvl::frames {
class CFrameList;
struct SnapRect;
} // namespace tvl::frames

class CBaseFrame : public QMainWindow, public CRegBase {
    Q_OBJECT
public:
    // Window commands (menu ids of the language library).
    enum : unsigned {
        ID_MINIMIZE_ALL = 32815, ID_RESTORE_ALL = 32816, ID_TITLE_BAR = 32877, ID_CLOSE_WINDOW = 32893,
        ID_TOPMOST = 32921, ID_FOLLOW_ALL = 59157, ID_SNAP_PARENT = 59158, ID_FOCUS_WINDOW = 32932,
        ID_TAB_STOP = 33118, ID_START_LINKING = 32886, ID_CANCEL_LINKING = 32887, ID_ADD_TO_GROUP = 32888,
        ID_LEAVE_GROUP = 32889, ID_MAIL_PANE = 59144, ID_OPEN_MAIL = 32782,
        SC_SIZE = 61440, SC_MOVE = 61456, SC_MINIMIZE = 61472, SC_MAXIMIZE = 61488, SC_CLOSE = 61536,
        SC_RESTORE = 61728,
    };
    static constexpr unsigned kFlashTimer = 11;
    static constexpr int kMoveLoopPauseMs = 150;

    explicit CBaseFrame(QWidget* parent = nullptr);
    ~CBaseFrame() override;

    // The identity that requests carry in SourceThreadId and replies are routed by: unique among
    // live windows, never 0, stable for the window's life.
    std::uint32_t GetIdentity() const { return m_nIdentity; }
    // The live window holding an identity; null when none does.
    static CBaseFrame* FromIdentity(std::uint32_t identity);
    int GetWindowKind() const { return m_nWindowKind; }
    // Sets the kind and loads its icons (the kinds' constructors call it).
    void SetWindowKind(int kind);
    // A kind whose window names its own icon resource replaces the kind table's icons with it.
    void SetIconId(int id);
    int GetLinkGroup() const { return m_nLinkGroup; }
    unsigned GetTimerFlags() const { return m_nTimerFlags; }
    // The periodic operation of a period in seconds (1, 2, 5, 10, 15, 20, 30, 60, 300).
    void OnPeriodicTimer(int seconds);

    // The window's own title (the document title) and its decorated caption.
    const std::string& GetTitle() const { return m_strTitle; }
    void UpdateCaption();
    void SetLinkGroup(int group);
    void SetTopmost();
    void UpdateIcon();
    void ClearFocusWindow();
    void ClearFollowFlag() { m_bFollowAll = false; }
    void ClearLinkPending() { m_bLinkPending = false; }
    void OnStartLinking(const std::string& text1, const std::string& text2);
    void CancelLinking();
    // "LinkTarget" 1 loaded, or command 59157: the window becomes the one link target (the frame
    // list's follow-all window, every other window's flag cleared); false makes it none.
    void SetLinkTarget(bool on);
    // The linking pointer (cursor 1132) while the frame list is in linking mode, the window's own
    // otherwise; only for windows that called TakeLinkCursor. The frame list calls it as linking
    // starts and stops.
    void UpdateLinkCursor();
    void ActivateAndFlash();
    const QIcon& SmallIcon() const { return m_SmallIcon; }
    const QIcon& FocusIcon() const { return m_FocusIcon; }

    // Snapping. Rectangles are screen rectangles of the whole frame.
    int GetFreeSnapGroup() const;
    bool TrySnapTo(CBaseFrame* parent, const tvl::frames::SnapRect& r);
    void AlignToSnapParent(const tvl::frames::SnapRect& q);
    void Resnap();
    void MoveSnapGroup();
    tvl::frames::SnapRect ScreenRect() const;
    // The end of a move or size loop: Qt reports none, so the first pause of kMoveLoopPauseMs
    // after move or resize events counts as it.
    void OnMoveLoopEnded();
    // Whether a move or resize is waiting for its pause.
    bool IsMoveLoopPending() const;

    // Window commands; false for an id the base does not handle.
    bool OnFrameCommand(unsigned id);
    bool IsCommandChecked(unsigned id) const;
    bool IsCommandEnabled(unsigned id) const;
    // The menu of the base's window commands for the window's kind, popped up at a screen point
    // without blocking (Alt+Space opens it at the top left corner); null until shown.
    void ShowWindowMenu(const QPoint& global);
    QMenu* ShownWindowMenu() const { return m_pWindowMenu; }
    // The new-mail pane by the blink phase; repaints only when its icon changes.
    void UpdateMailPane();
    // The status bar the kind built (null until then).
    CTvlStatusBar* GetStatusBar() const { return m_pStatusBar; }
    void AttachStatusBar(CTvlStatusBar* bar);
    // Activation: state 1 activated, 2 by a click; `other` the window that lost the activation.
    void OnActivate(int state, QWidget* other);

    // Virtual slots, in order.
    virtual void SetCaption(const std::string& text);
    // The symbol a window passes when it starts linking; window kinds with a symbol give theirs.
    virtual std::string LinkSymbol() const { return {}; }
    // Timer 11, the one-shot timer that link-group cycling starts on the window it brings up: the
    // window, when still the active one, passes its symbol to its link group.
    virtual void OnLinkCycleTimer();
    // The trader activated this window while linking: it joined the linking group; the order
    // windows load the linking symbol (the second text for an option symbol).
    virtual void OnLinkingActivated(const std::string& /*text1*/, const std::string& /*text2*/) {}
    // The symbol this window, activated outside linking once start-up has restored the windows,
    // gives the designated link target (with group -1); empty gives none.
    virtual std::string LinkTargetSymbol() const { return {}; }
    virtual void StartUp() {}
    virtual void OnSubscribedData(CBaseMsg* msg, void* item) {}
    virtual void OnReply(CBaseMsg* msg) {}
    virtual void OnBlink() {}
    virtual void OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol) {}
    virtual void CloseWindow() {}
    virtual void SaveAndClose(int number) {}
    virtual void SaveSettings(int arg) {}
    virtual void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int value1,
                                 double value2, int value3) {}
    virtual void OnSettingsChanged(int a, int b) {}
    virtual void Resubscribe() {}
    virtual void ResetAfterReconnect() {}
    virtual void OnFastTick() {}
    virtual void OnSlowTick() {}
    virtual void OnTimer1s() {}
    virtual void OnTimer2s() {}
    virtual void OnTimer5s() {}
    virtual void OnTimer10s() {}
    virtual void OnTimer15s() {}
    virtual void OnTimer20s() {}
    virtual void OnTimer30s() {}
    virtual void OnTimer60s() {}
    virtual void OnTimer300s() {}
    virtual void OnScannerAlert(void* value) {}
    virtual void OnPriceAlert(void* alert) {}
    virtual void OnQuoteInfoChanged(void* value) {}
    virtual void OnGeneralCode90000() {}
    virtual void OnGeneralCode90016() {}
    virtual void OnOrderListReply(void* value) {}
    virtual void OnTradeListReply(void* value) {}
    virtual void OnCacheRefresh() {}
    virtual void OnOptionRatesApplied() {}
    virtual void OnStockWatchPropsChanged() {}
    virtual bool ReservedCheck(int) { return false; }
    virtual void OnQuoteDescription(void* quote) {}
    virtual void RequestQuotes(int arg) {}
    virtual void OnPropDestList() {}
    virtual void OnInterestRates() {}
    virtual int OnMdxUpdate(void* value) { return 0; }
    virtual void OnEcnListChanged(void* value) {}
    virtual void OnPositionSettingsChanged() {}
    virtual void OnBrokerCodesChanged() {}
    virtual void CheckHotkey() {}
    virtual bool OrderEntryCheck() { return false; }
    virtual void OnGeneralCode9() {}
    virtual void OnGeneralCode10() {}
    virtual void OnGeneralCode13() {}
    virtual void OnOptionsRiskViewChanged() {}
    virtual int OnPositionGroupAdded(const std::string& key, void* record) { return 0; }
    virtual void OnItemInfoChanged(const std::string& key, void* record, char action) {}
    virtual void OnMasterGroupsLoaded() {}
    virtual void OnStageOrderChanged(void* order, char action) {}
    virtual void OnQuoteStateChanged() {}
    // The link of the quote server that filled the window's quotes has dropped: what the window
    // shows of them stands still until they come again (Resubscribe asks for them once it is back).
    virtual void OnQuotesNotLive() {}
    virtual void CloseDialogs() {}
    virtual void OnAcctReply() {}
    virtual void OnCacheRebuilt() {}
    virtual void OnLoggedIn() {}
    virtual void OnChartDataChanged(void* value) {}

    int m_nWindowKind = 0;
    int m_nLinkGroup = 0;
    unsigned m_nTimerFlags = 0;
    int m_nMailPane = -1;
    int m_nKindValue1 = 0;
    int m_nKindValue2 = 0;
    bool m_bSaveTemplate = true;
    bool m_bClosing = false;
    bool m_bTopmost = false;
    bool m_bFollowAll = false;
    bool m_bFocusWnd = false;
    bool m_bKindFlag1 = false;
    bool m_bLinkPending = false;
    bool m_bTabStop = false;
    bool m_bKindFlag2 = false;
    std::string m_strSection;
    int m_nRqDlgX = -1;
    int m_nRqDlgY = -1;
    bool m_bRequestedSize = false;
    int m_nRequestedWidth = 0;
    int m_nRequestedHeight = 0;
    int m_nWidthCorrection = 0;
    int m_nHeightCorrection = 0;
    bool m_bSnapParent = false;
    int m_nSnapGroup = 0;
    int m_nSnapSide = 0;

    // A creation request with a width and a height; when the window first exists on screen, the
    // corrections become the requested size minus the size it got.
    void RequestSize(int width, int height);
    void ComputeSizeCorrection();

    // Where the window stands as its WindowPos key keeps it: the frame's corner and the inner size
    // (while minimised or maximised, those of its normal place).
    tvl::frames::WindowPlace WindowPlaceNow() const;
    // Gives the window a saved place: the inner size, and the frame's corner when moveToo is set.
    void PlaceWindow(const tvl::frames::WindowPlace& place, bool moveToo);

protected:
    // The window shows the linking pointer while linking is on (its constructor calls it).
    void TakeLinkCursor() { m_bTakesLinkCursor = true; }
    // The window's place as the four numbers of a WindowPos key (left, top, right, bottom).
    void FrameRectInto(int pos[4]) const;
    // Whether this window-state change takes the window from normal to minimised or maximised: the
    // moment its place must be saved, while the normal rectangle still stands.
    bool LeavesNormalState(QEvent* e) const;
    // Writes the window's place (its WindowPos key and what it keeps beside it); run as the window
    // leaves the normal state, so a moved window keeps its new place when maximised or minimised.
    // A window that keeps no place of its own writes nothing, by design.
    virtual void SaveWindowPos() {}
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void OnWindowMoved();
    void PostSystemCommand(unsigned id);

    std::uint32_t m_nIdentity = 0;
    std::string m_strTitle;
    QIcon m_SmallIcon;
    QIcon m_LargeIcon;
    QIcon m_FocusIcon;
    QPointer<CTvlStatusBar> m_pStatusBar;
    QPointer<QMenu> m_pWindowMenu;
    QPointer<QShortcut> m_pMenuShortcut;
    QTimer* m_pMoveLoopTimer = nullptr;
    QPoint m_ExpectedPos{-100000, -100000};
    bool m_bCreated = false;
    bool m_bTakesLinkCursor = false;
    bool m_bLinkCursorShown = false;
};
