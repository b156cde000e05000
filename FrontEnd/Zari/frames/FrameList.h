// CFrameList: the open windows and the connected satellite programs as one population. It calls one
// CBaseFrame slot on every window (the broadcasts; satellites are told first, the main window last
// where it takes part), takes windows out of the lists, moves the focus in the keyboard order, runs
// linking, and runs modal dialogs with every other window disabled.
#pragma once
#include "FrontEnd/Zari/frames/FrameHost.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

class CBaseFrame;
class CBaseMsg;
class QDialog;
class QWidget;

namespace tvl::frames {

// General codes to the satellites.
enum GeneralCode : int {
    GcResubscribe = 4, GcReset = 5, GcMinimizeAll = 11, GcRestoreAll = 12, GcActivate = 15, GcStopBlink = 17,
    GcStartLinking = 19, GcStopLinking = 20, GcLinkedSymbol = 21, GcPriceAlert = 41, GcNotifyLinkGroup = 45,
    GcFocusWindow = 46, GcNextLinked = 50, GcQuoteDescription = 78, GcSettingsChanged = 82,
    GcServerTime = 90000, GcTimeOffset = 90016,
};

class CFrameList {
public:
    // The first frame list built becomes the process's one (GetFrameList).
    explicit CFrameList(IFrameHost& host);
    ~CFrameList();
    CFrameList(const CFrameList&) = delete;
    CFrameList& operator=(const CFrameList&) = delete;

    IFrameHost& Host() { return m_Host; }

    // Order entry of every window: the order, the requesting window, its quote record (null: the
    // gate finds it) and the option, handed to the order gate the program connects below. The
    // gate's result: the order's client order id when it was sent, empty when it was refused (the
    // popup has said why) or when no gate is connected.
    std::string SendOrder(CBaseMsg& order, CBaseFrame* window, void* quote, int option);
    std::function<std::string(CBaseMsg&, CBaseFrame*, void*, int)> m_OrderGate;
    // A window's trade-list request (a CTradeListRqstMsg). Another day's list goes to the order
    // server with the window as requester; today's list is the cache's: when that class's list is
    // complete the window hears OnTradeListReply (the class character) at once, else it comes with
    // the cache's own pages.
    void RequestTradeList(CBaseMsg& request, CBaseFrame* window);

    // List maintenance: every window kind's destructor calls it.
    void RemoveFrame(CBaseFrame* frame);
    bool IsOpenFrame(const CBaseFrame* frame) const;

    // Broadcasts.
    void BroadcastBlink();
    void BroadcastCacheRebuilt();
    void BroadcastAcctReply();
    void BroadcastLoggedIn();
    void BroadcastCacheRefresh();
    void CloseAllDialogs();
    void CloseMaintWindows();
    void BroadcastOptionsRiskViewChanged(CBaseFrame* sender);
    void BroadcastChartDataChanged(CBaseFrame* sender, void* value);
    void BroadcastBrokerCodes();
    void BroadcastPriceAlert(void* alert, const std::string& text);
    void BroadcastGeneralCode9();
    void BroadcastGeneralCode10();
    void BroadcastGeneralCode13();
    void BroadcastStageOrderChanged(void* order, char action);
    void BroadcastOptionRatesApplied();
    void BroadcastInterestRates();
    void BroadcastEcnListChanged(void* value);
    void BroadcastItemInfoChanged(const std::string& key, void* record, char action);
    void BroadcastMasterGroups();
    int BroadcastMdxUpdate(void* value);
    // `symbol` and `source` are the quote record's symbol and one-character source code.
    void BroadcastQuoteDescription(void* quote, const std::string& symbol, char source);
    int BroadcastPositionGroupAdded(const std::string& key, void* record);
    void BroadcastOrderListReply(void* value);
    void BroadcastTradeListReply(void* value);
    void BroadcastPropDestList();
    void BroadcastPositionSettingsChanged();
    void BroadcastQuoteStateChanged();
    void BroadcastScannerAlert(void* value);
    void BroadcastSettingsChanged(int a, int b);
    void BroadcastStockWatchProps();
    void BroadcastGeneralCode90000(const std::string& text);
    void BroadcastGeneralCode90016(const std::string& text);
    void ResetAfterReconnect();
    void OnQuoteServersUp();
    // A quote link dropped that filled these symbols' records: the windows subscribed under a key of
    // one of them hear OnQuotesNotLive.
    void BroadcastQuotesNotLive(const std::set<std::string>& symbols);

    // Window state of all windows.
    void MinimizeAllWindows();
    void RestoreAllWindows(CBaseFrame* window);
    void UpdateAllCaptions();
    void ClaimFocusWindow(void* fromSatellite, CBaseFrame* fromWindow);
    void StopBlink();
    void OnFuturesSymbolsLoaded();

    // Focus movement in the keyboard order.
    void ActivateNextWindow(void* fromSatellite, CBaseFrame* fromWindow, int kindFilter, bool tabStopOnly);
    void ActivateFirstWindow(int kindFilter, bool tabStopOnly);
    void ActivatePrevWindow(void* fromSatellite, CBaseFrame* fromWindow);
    void ActivateLastWindow();
    void ActivateWindow(void* target);
    // The next window or satellite of the link group after the window (code 50 to a satellite).
    void ActivateNextInGroup(int group, CBaseFrame* fromWindow);
    void ActivatePositionWindow();
    void ActivateLevelOneWindow();

    // Linking.
    void StartLinking(const std::string& text1, const std::string& text2);
    void StopLinking();
    void BroadcastLinkedSymbol(const std::string& symbol, const std::string& text2, int group, void* fromSatellite,
                               CBaseFrame* fromWindow, int value1, double value2, int value3);
    void NotifyLinkGroup(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol);
    void ClearFollowAll(CBaseFrame* window);
    void PostSymbolEvent(int value, const std::string& text1, const std::string& text2);
    // The next order-entry member: a satellite connection (satellite set) or a window; null when none.
    struct LinkedTarget {
        void* Satellite = nullptr;
        CBaseFrame* Window = nullptr;
    };
    LinkedTarget FindNextLinkedOrderWindow(int group, void* fromSatellite, CBaseFrame* fromWindow);
    void FlashNextLinkedWindow(int group, void* fromSatellite, CBaseFrame* fromWindow);

    // Modal runs: with `disable`, every window and the main window are disabled while the dialog
    // runs and CloseAllDialogs can end it; a rejected dialog gives IDCANCEL.
    int DoModal(QDialog* dialog, int ignored, bool disable);
    int DoModalAll(QDialog* sheet);
    // Every window and the main window; enabling does nothing while the host holds them disabled.
    void EnableAllWindows(bool enable);
    // Raises the main window and every window but `window` without activating them, `window` last.
    void BringAllToTop(QWidget* window);

    // State the global object holds for the windows.
    CBaseFrame* m_pFollowAllWnd = nullptr;
    bool m_bLinkingMode = false;
    int m_nLinkingGroup = 0;
    std::string m_strLinkText1;
    std::string m_strLinkText2;
    bool m_bBlinkPhase = false;
    int m_nFuturesReplies = -1;
    QPointer<QDialog> m_pModalDialog;
    QPointer<QDialog> m_pModalSheet;

private:
    template <class Call>
    void Each(Call&& call, CBaseFrame* except = nullptr);
    template <class Call>
    void EachThenMain(Call&& call);
    void Activate(CBaseFrame* frame);
    int SatelliteIndex(const std::vector<SatelliteInfo>& sats, void* connection) const;
    int SenderKind(void* fromSatellite, CBaseFrame* fromWindow);

    IFrameHost& m_Host;
};

// The process's frame list; null before one is built and after it is gone.
CFrameList* GetFrameList();

} // namespace tvl::frames
