// CStockWatchFrame: the stock watch window (kind 104; 115 in market-watch mode): its settings
// section, menu, status bar, subscriptions and registrations, and the slots that feed its list.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/quotelists/SwList.h"
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"

#include <QPointer>
#include <memory>

namespace tvl::quotelists {

class CStockWatchView;
class CSwHotkeys;
class IStockWatchServices;

struct CStockWatchEnv {
    IStockWatchServices* services = nullptr; // outlives the window
    int number = 0;          // the section number: 0 reads the template "StockWatch-0"
    bool marketWatch = false;
    bool firstOfKind = true; // no other stock watch window was open
    bool restore = false;
};

class CStockWatchFrame : public CBaseFrame {
    Q_OBJECT
public:
    // Menu commands.
    enum : unsigned {
        ID_LEVEL_ONE = 32775, ID_LEVEL_TWO = 32797, ID_TAS = 32808, ID_CHART = 32817, ID_STOCK_CHART = 33394,
        ID_SHOW_MENU = 32804, ID_LINK = 32886, ID_NEW_LIST = 32897, ID_OPEN_LIST = 32898, ID_SAVE_LIST = 32899,
        ID_SAVE_LIST_AS = 32900, ID_SETTINGS = 32919, ID_LEGEND = 32918,
        // The view's row commands.
        ID_SEND_ALL = 32853, ID_SEND_GROUP = 32904, ID_ADD_SYMBOL = 32906, ID_ADD_TEXT = 32907,
        ID_ADD_SPREAD = 32915, ID_INSERT_BLANK = 32908, ID_EDIT = 32909, ID_MOVE_UP = 32910, ID_MOVE_DOWN = 32911, ID_DELETE = 32912,
        ID_HILITE_SYMBOL = 32916, ID_HEADER = 32917, ID_CLEAR_ALERTS = 33353, ID_CLEAR_ALL_ALERTS = 33355,
        ID_PRINT = 57607, ID_PRINT_DIRECT = 57608, ID_PRINT_PREVIEW = 57609,
        ID_ORDER_BUY = 32901, ID_ORDER_SELL = 32902, ID_ORDER_SHORT = 32903,
        // Orders and positions of the selected symbols.
        ID_CANCEL_ALL = 33096, ID_CANCEL_BUYS = 33097, ID_CANCEL_SELLS = 33098, ID_CANCEL_SHORTS = 33099,
        ID_CANCEL_SELLS_SHORTS = 33100, ID_CLOSE_ROW = 33120, ID_CLOSE_ROW_HALF = 33121, ID_CLOSE_100 = 33122,
        ID_CLOSE_75 = 33124, ID_CLOSE_50 = 33126, ID_CLOSE_25 = 33128, ID_CLOSE_EVERY = 33129,
        ID_CLOSE_LONGS = 33130, ID_CLOSE_SHORTS = 33131, ID_CLOSE_CALLS = 33317, ID_CLOSE_PUTS = 33318,
        ID_BASKET_BUY = 33324, ID_BASKET_SELL = 33325,
        // Not menu commands: the windows double-click actions 6 and 9 and the indicator column open.
        ID_OPEN_MINI_OE = 1, ID_OPEN_MDX = 2, ID_OPEN_NEWS = 3, ID_OPEN_ALERTS = 4,
    };
    explicit CStockWatchFrame(const CStockWatchEnv& env, QWidget* parent = nullptr);
    ~CStockWatchFrame() override;

    CSwList& List() { return *m_pList; }
    // The program's services the window was made with (its hotkey orders' among them).
    IStockWatchServices& Services() { return m_Services; }
    CSwSettings& Settings() { return m_Settings; }
    CStockWatchView* View() const { return m_pView; }
    QMenuBar* Menu() const;
    bool RunCommand(unsigned id);
    bool IsCommandOn(unsigned id) const;

    // Slots of the window list.
    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void OnSettingsChanged(int a, int b) override;
    void Resubscribe() override;
    void OnSlowTick() override;
    void OnTimer1s() override;
    void OnTimer2s() override { m_pList->ResortNow(); RowsMoved(); }
    void OnTimer5s() override { OnTimer2s(); }
    void OnTimer10s() override { OnTimer2s(); }
    void OnTimer15s() override { OnTimer2s(); }
    void OnTimer30s() override { OnTimer2s(); }
    void OnTimer60s() override { OnTimer2s(); }
    void OnPriceAlert(void* alert) override;
    void OnCacheRefresh() override { m_pList->AttachPositions(); }
    void OnOptionRatesApplied() override;
    void OnStockWatchPropsChanged() override;
    void OnAcctReply() override { m_pList->ClearPositionLinks(); }
    void OnQuoteInfoChanged(void* spread) override;
    void OnQuoteDescription(void* quote) override;
    std::string LinkSymbol() const override;

    // The list operations of the view's keys and commands.
    void AddEntryRow();
    // The context menu of the list at a screen point (the row commands; the window's menus too
    // while the header, which stands in for the title bar, is hidden).
    QMenu* BuildContextMenu();
    void OnDoubleClick(int row, int column = -1);
    // A left click in the indicator column (12), `xInCell` pixels from its left edge.
    void OnIndicatorClick(int row, int xInCell);
    // A hotkey command of the table's first or second range; false when no hotkey has it.
    bool OnHotkeyCommand(unsigned id, bool secondRange);
    // An order window for the selected row with a side text id (2709, 2710, 2711).
    void OpenOrderWindow(int sideId);
    // Symbols dropped from another window (a drag payload's text); false when it is not one.
    bool DropText(const std::string& text);
    // The drag payload of the selected rows.
    std::string DragText() const;
    QDialog* Legend() const;
    void CancelSelected(unsigned id);
    void ClosePositions(unsigned id);
    void OnEditEnded(int row, const std::string& text, bool cancelled);
    void RemoveSelectedSymbol();
    bool LoadList(const std::string& path);
    bool SaveList(const std::string& path);
    bool SaveListAs();
    // False when the trader chose to stop (Cancel, or no file after Yes).
    bool SaveIfChanged(bool cancelAllowed, bool ask);
    void NewList();
    void OpenList();
    void OpenSettings();
    void SaveViewSettings(bool closing, bool asTemplate);
    void UpdateTimerFlags();
    // The heading's sort column, direction and automatic re-sort mark (set while a re-sort runs).
    void UpdateSortMark();
    const std::string& SectionName() const { return m_strSection; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Ctrl+Tab and Ctrl+Right bring up the next window, with Shift or Ctrl+Left the one before.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BuildMenu();
    void SubscribeAll(bool first);
    void RegisterKeys(bool on);
    void ApplyCaption();
    void RowsMoved();
    void SaveWindowPos() override;
    std::string File(const std::string& section) const;
    int Ask(const std::string& text, unsigned style);

    CStockWatchEnv m_Env;
    IStockWatchServices& m_Services;
    CSwSettings m_Settings;
    std::unique_ptr<CSwList> m_pList;
    std::unique_ptr<CSwHotkeys> m_pHotkeys;
    CStockWatchView* m_pView = nullptr;
    bool m_bReplyReceived = false;
    bool m_bClosingAfterSave = false;
    bool m_bNewEntry = false;
    int m_nEntryRow = -1;
    QPointer<QDialog> m_pLegend;
};

} // namespace tvl::quotelists
