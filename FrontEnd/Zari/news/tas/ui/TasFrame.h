// CTasFrame: the time and sales window (kind 105). It splits the typed or linked symbol, sends the
// description and print requests, hands pushed prints and replies to its grid, pages history,
// keeps its link group in step, and restores and saves its section "TimeAndSales-%d".
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <QElapsedTimer>

#include <string>

namespace tvl::tas {

class CTasGridView;
class CTasSymbolBar;
class ITasShell;

class CTasFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 105;
    enum : unsigned {
        ID_MENU_BAR = 32804, ID_SYMBOL_BAR = 32803, ID_HEADER = 32917, ID_SCROLL = 32774, ID_LINK = 32886,
        ID_ADD = 1090, ID_REMOVE = 1651, ID_CLEAR = 1127, ID_CLOSE = 32893, ID_EXIT = 57665,
    };
    // A subscribing request that no reply answers is given up after this long.
    int RequestTimeoutMs = 10000;

    CTasFrame(ITasShell& shell, int sectionNumber, std::string openingSymbol);
    ~CTasFrame() override;

    void SetCaption(const std::string& text) override;
    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void OnBlink() override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int value1, double value2,
                         int value3) override;
    void OnSettingsChanged(int a, int b) override;
    void Resubscribe() override;
    void OnFastTick() override;
    void OnBrokerCodesChanged() override;
    std::string LinkSymbol() const override { return GetTypedSymbol(); }
    std::string LinkTargetSymbol() const override;
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;

    void RequestTas(const std::string& symbol, bool subscribe, int mode, int count);
    void RequestHistoryPage(const std::string& time, int longTime, char direction, int count, const std::string& id);
    void ChangeSymbol(const std::string& symbol, bool broadcast, bool clearRows);
    void Subscribe();
    void AddListSymbol();
    void RemoveListSymbol(const std::string& symbol);
    void ClearListSymbols(bool ask);
    // One request per listed root (symbol-list mode): subscribing, or withdrawing the list.
    void RegisterSymbols(bool subscribe);
    std::string GetTypedSymbol() const;
    void SaveWindowPos() override;
    bool RunCommand(unsigned id);
    bool IsCommandChecked(unsigned id) const;
    // The newest page of the day (Ctrl+Home, or Ctrl+End with the newest at the bottom).
    void ShowNewestPage();
    void PageKey(bool pageUp);

    CTasGridView* View() const { return m_pView; }
    CTasSymbolBar* SymbolBar() const { return m_pBar; }
    ITasShell& Shell() const { return m_Shell; }
    const std::string& RootSymbol() const { return m_strRootSymbol; }
    char MarketSuffix() const { return m_cMarketSuffix; }
    std::string ShownSymbol() const;
    bool RequestPending() const { return m_bRequestPending; }
    bool MenuShown() const { return m_bMenu; }
    void SetMenuShown(bool shown);
    const std::string& Section() const { return m_strSection; }
    // The history mode follows the date and time box.
    void OnDateBoxChanged();
    // Builds the window's command submenus (menu 366: commands and settings) into a menu.
    void AddCommandMenus(class QMenu* commands, class QMenu* settings);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetPending(bool pending);
    void UpdateCursor();
    void RebuildCaption();
    void ReadWindowKeys();
    bool HandleKey(QKeyEvent* e);
    void PublishRows();

    ITasShell& m_Shell;
    CTasGridView* m_pView = nullptr;
    CTasSymbolBar* m_pBar = nullptr;
    std::string m_strRootSymbol;
    char m_cMarketSuffix = 0;
    std::string m_strRequestedSymbol;
    std::string m_strHistoryTime;
    std::string m_strOpeningSymbol;
    std::string m_strPrintKey; // the key the window is registered under for pushed prints
    bool m_bDataArrived = false;
    bool m_bReplyReceived = false;
    bool m_bRequestPending = false;
    bool m_bFirstWindow = true;
    bool m_bShowTitle = true, m_bMenu = true, m_bShowStatus = false;
    bool m_bSaving = false;
    bool m_bSaveOnClose = true;
    QElapsedTimer m_PendingSince;
    // The window's common switches as its section held them, applied at start-up.
    struct CommonKeys {
        int LinkGroup = 0, Tabstop = 0, Topmost = 0, SnapParent = 0, SnapGroup = 0, SnapSide = 0, LinkTarget = 0;
    } m_Common;
};

} // namespace tvl::tas
