// The position summary window (kind 106): the list of positions or spreads over the Qt-free list
// model, the totals bar, the tab bar, the status panes with totals, the header strip that moves a
// window without a title bar, sort timers, replies to its requests, hotkeys and commands, the
// settings sheet, the clipboard and drag texts, and printing to PDF.
#pragma once
#include <QTableView>
#include <functional>
#include <memory>
#include <string>

#include "FrontEnd/Zari/positions/core/PosCommands.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

class CHotKeyRow;
class CTvlHeaderCtrl;
class QAction;
class QMenu;

namespace tvl::cache {
class ICacheHost;
}
namespace tvl::monitor {
class CHeaderFilterOwner;
class CPsFilter;
}
class QTabBar;
class QPagedPaintDevice;
class QFont;
class QVBoxLayout;

namespace tvl::positions {

class CPsDelegate;
class CPsTableModel;

// The opener's restrictions of a new window: each non-empty list becomes a condition of the
// column filter on the symbol, the account or the underlying column.
struct PsStartLists {
    std::vector<std::string> symbols, accounts, underlyings;
};

// What the window registry hands a new position window.
struct PsFrameServices {
    IPositionData* data = nullptr;
    IPosShell* shell = nullptr;
    IPosOrderGate* gate = nullptr;
    const IPosTexts* texts = nullptr;  // null: the language library's texts and the user's formats
    std::string settingsFile;          // the window-settings file; empty: nothing read or written
    std::string globalFile;            // ".\$TvlGlobal.ini"
    int instance = 1;                  // "PositionSummary-%d"
    bool otherWindowOpen = false;
    bool managerMode = false;
    bool accountDetail = false;
    bool listOE = false;
    // Registration of type 35 for the accounts on behalf of the window (CFrameList::RegisterKeys).
    std::function<void(std::uint32_t window, const std::vector<std::string>& accounts, bool reg)> registerPositions;
    // A level 1 quote request for one symbol (null: windows do not request their own quotes).
    std::function<void(std::uint32_t window, const std::string& symbol, char instrument, bool reg)> requestQuote;
    // The hotkey of a command id of either hotkey range (null: none).
    std::function<CHotKeyRow*(unsigned command)> findHotkey;
    std::function<std::string()> captionPrefix;
    // A command of the main window (the mail command of the link pane); null: none.
    std::function<void(unsigned command)> mainCommand;
    int clickDrag = 0;                 // [General] ClickDrag
    // The trader's number forms of the language library's texts: [General] Precision, AvgPricePrec
    // and ShowLastTick (the arrow before a last price).
    int priceDecimals = 2, averageDecimals = 4;
    bool tickArrow = false;
    // The settings store's allocation values, written with the window's settings (null: none).
    std::function<PsAllocationValues()> allocationValues;
    // The column filter's texts and dialogs come through it; null: the window has no filter.
    const tvl::cache::ICacheHost* filterHost = nullptr;
    PsStartLists start;
};

// The list: drags out the rows' drag text, or (with Alt) moves one row.
class CPsListView : public QTableView {
    Q_OBJECT
public:
    explicit CPsListView(QWidget* parent = nullptr) : QTableView(parent) {}
    std::function<std::string()> dragText;
    std::function<void(int from, int to)> moveRow;
    // The text of the last drag started (for tests; QDrag runs its own loop).
    std::string lastDragText;
    bool startDrags = true;
    // [General] ClickDrag: 0 a drag takes the rows out, 1 a drag selects a rubber band of rows,
    // anything else does nothing (Alt and Ctrl drags keep their own meanings).
    int clickDrag = 0;
    // A rubber-band selection under way (the left button held); cancelling leaves the rows it
    // selected so far.
    bool InBand() const { return band_; }
    static constexpr const char* kRowMime = "application/x-tvl-position-row";
    // What an Alt-drag of one row carries, and the row it names when it came from this list (else -1).
    QByteArray RowDragData(int row) const;
    int OwnDraggedRow(const QMimeData* mime) const;
    void CancelBand() { band_ = false, bandCancelled_ = true; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Selects every row whose top or bottom lies strictly between the band's two heights, and the
    // row under the pointer.
    void SelectBand(int y);
    bool band_ = false;
    bool bandCancelled_ = false;  // the rest of the cancelled drag, up to the release, does nothing
    int bandStart_ = 0;
};

class CPositionSummaryFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 106;

    explicit CPositionSummaryFrame(const PsFrameServices& services, QWidget* parent = nullptr);
    ~CPositionSummaryFrame() override;

    void SetCaption(const std::string& text) override;
    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void OnSettingsChanged(int a, int b) override;
    void Resubscribe() override;
    // Asks for, or gives back, the quotes of the listed rows' symbols, each symbol once.
    void RequestRowQuotes(bool subscribe);
    void OnSlowTick() override;
    void OnTimer5s() override { SortTick(0); }
    void OnTimer10s() override { SortTick(1); }
    void OnTimer15s() override { SortTick(2); }
    void OnTimer30s() override { SortTick(3); }
    void OnTimer60s() override { SortTick(4); }
    void OnTimer300s() override { SortTick(5); }
    void OnCacheRefresh() override;
    void OnOptionRatesApplied() override;
    void OnPositionSettingsChanged() override;
    void OnAcctReply() override;
    void OnLoggedIn() override;
    // A quote record described anew: the window asks again for an equity it shows.
    void OnQuoteDescription(void* quote) override;
    // New quote records: a window that asks for no quotes of its own takes the cache's again.
    void OnQuoteStateChanged() override;

    // A menu, key or hotkey command; false when it is not the window's or is disabled.
    bool OnCommand(unsigned id);
    bool IsCommandEnabled(unsigned id) const;
    // A hotkey command id of either range: action hotkeys act on the window, order hotkeys send.
    bool OnHotkeyCommand(unsigned id, bool secondRange);
    void SwitchTab(int tab);
    void DoubleClickRow(int row, int listColumn);
    void CopyToClipboard();
    bool PrintToPdf(const std::string& path, bool selectionOnly);
    // The print commands (57607, 57608, 57609); onPrintDialog, when set, runs their dialog in
    // place of exec (tests).
    bool RunPrint(unsigned id);
    std::function<void(QDialog&)> onPrintDialog;
    // Runs the settings sheet; applied and saved when accepted. The hook sees the open sheet.
    bool EditSettings();
    std::function<void(QDialog&)> onSettingsSheet;
    void ApplySettings();
    void RefreshView();
    void SaveViewSettings(bool toTemplate);

    CPosListModel& Model() { return model_; }
    CPosCommands& Commands() { return *commands_; }
    CPosHotkeys& Hotkeys() { return *hotkeys_; }
    // The program's services the window's hotkey orders are built with (null: none).
    IPosShell* Shell() const { return services_.shell; }
    CPsListView* View() const { return view_; }
    QTableView* TotalsView() const { return totals_; }
    QTabBar* Tabs() const { return tabs_; }
    const std::string& Section() const { return m_strSection; }
    PsFrameValues& FrameValues() { return frameValues_; }
    PsCommandState CommandState() const;
    // The right-button menu for the last right-clicked cell; its actions carry their command ids
    // in the "command" property.
    QMenu* BuildContextMenu();
    // The menu of a right click on the header strip: the four popups of the window's menu, the
    // window commands, close and exit.
    QMenu* BuildWindowMenu();
    // Command 32804: shows or removes the window's menu bar.
    void ToggleMenu();
    static constexpr unsigned kToggleMenu = 32804, kCloseThisWindow = 32893, kExitApplication = 57665;
    tvl::monitor::CPsFilter* Filter() const { return filter_.get(); }
    std::vector<int> VisibleColumnIds() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list as pages on a printer or a PDF: header, titles, the totals line on page 1, the rows.
    bool PrintRows(QPagedPaintDevice& device, bool selectionOnly);
    std::unique_ptr<QFont> printFont_;
    void BuildUi();
    void AddCommands(QMenu* menu, const std::vector<std::pair<unsigned, std::string>>& items);
    void FillMenuPopups(QMenu* commands, QMenu* filter, QMenu* view, QMenu* settings);
    static QAction* FindCommandAction(QMenu* menu, unsigned id);
    void ApplyColumns(QTableView* view);
    // The widest text of a list column over the items (and the totals row when shown) and its
    // header, plus the cell's insets.
    int AutoFitColumn(int listColumn, bool headingOnly = false) const;
    // Shown columns whose width the trader never set grow to fit their header and texts.
    void FitUnsetWidths(bool headingsOnly = false);
    // The trailing filler column takes what the columns before it leave of the list's width, so the
    // list scrolls sideways only when its columns do not fit.
    void FitFiller();
    void ApplyTotalRowPos();
    void UpdateStatusPanes();
    // Escape's own work: ends a selection drag or the linking under way; false when neither runs.
    bool CancelDragOrLinking();
    void UpdateSortTimer();
    void SortTick(int index);
    void PushSelectionToView();
    void ReadSelectionFromView();
    void OnModelChanged();
    void ShowWarning(int textId, const std::string& text = {});
    std::string Res(int id) const;

    PsFrameServices services_;
    std::unique_ptr<tvl::monitor::CHeaderFilterOwner> filterOwner_;
    std::unique_ptr<tvl::monitor::CPsFilter> filter_;
    std::unique_ptr<IPosTexts> ownTexts_;
    const IPosTexts& texts_;
    CPosListModel model_;
    std::unique_ptr<CPosHotkeys> hotkeys_;
    std::unique_ptr<CPosCommands> commands_;
    PsFrameValues frameValues_;
    CPsListView* view_ = nullptr;
    QTableView* totals_ = nullptr;
    CPsTableModel* tableModel_ = nullptr;
    CPsTableModel* totalsModel_ = nullptr;
    CPsDelegate* delegate_ = nullptr;
    CTvlHeaderCtrl* header_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    bool syncing_ = false;
    bool saving_ = false;
    bool resetPending_ = false;
    int headerColumn_ = -1;
    int clickedItem_ = -1, clickedColumn_ = -1;
    QPoint headerPress_;
    QPoint headerOffset_;
    bool headerDown_ = false;
};

// The window registry's creator of a position window (StartUp is the registry's call after it).
CBaseFrame* CreatePositionSummaryFrame(const PsFrameServices& services, QWidget* parent = nullptr);

} // namespace tvl::positions
