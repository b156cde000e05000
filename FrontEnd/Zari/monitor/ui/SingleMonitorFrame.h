// The order and trade monitor window (kind 156): the list of one of five lists, the list tabs,
// the instrument bar, the status counts; pushed updates, prior-date paging, settings and the
// selection actions (copy, exports, printing) over the Qt-free monitor rules.
#pragma once
#include <QPointer>
#include <QTableView>
#include <memory>
#include <string>

#include "FrontEnd/Zari/monitor/LiveUpdates.h"
#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/DialogRules.h"
#include "FrontEnd/Zari/monitor/MonitorOrderCommands.h"
#include "FrontEnd/Zari/monitor/MonitorSettings.h"
#include "FrontEnd/Zari/monitor/PriorPager.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

class CHotKeyTable;
class CTvlHeaderCtrl;

namespace tvl::cache {
class ICacheHost;
}
class QCheckBox;
class QKeyEvent;
class QMenu;
class QPrinter;
class QTabBar;
class QTimer;

namespace tvl::frames {
class CHeaderMove;
}
namespace tvl {
class Clock;
}

namespace tvl::monitor {

class CHeaderFilterOwner;
class CMonitorDelegate;
class CTmFilter;
class CMonitorDialogsUi;
class CMonitorPromptsUi;
class CMonitorTableModel;
class IMonitorData;
class IMonitorShell;
class IMonitorTexts;

// What the window registry hands a new monitor.
struct MonitorFrameArgs {
    IMonitorShell* shell = nullptr;
    IMonitorData* data = nullptr;
    const IMonitorTexts* texts = nullptr;
    const tvl::Clock* clock = nullptr;  // null: the program's clock
    int instance = 1;                   // "SingleMonitor-%d"
    std::string settingsFile;           // the window-settings file
    bool otherMonitorOpen = false;
    std::string startSymbol, startAccount;
    char startClass = 0;
    std::string priorDate;              // "YYYYMMDD" of the prior-date lists; empty asks
    // The date and time texts of the column filter's conditions; none: the window has no filter.
    const tvl::cache::ICacheHost* cacheHost = nullptr;
};

class CSingleMonitorFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 156;

    explicit CSingleMonitorFrame(const MonitorFrameArgs& args, QWidget* parent = nullptr);
    ~CSingleMonitorFrame() override;

    void SetCaption(const std::string& text) override;
    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    // The symbol of the one selected row; empty without exactly one.
    std::string LinkSymbol() const override;
    void SaveSettings(int instance) override;
    void OnSettingsChanged(int, int) override;
    void OnBlink() override;
    void OnTimer1s() override;
    void OnQuoteInfoChanged(void* value) override;
    void OnTimer2s() override;
    void OnTimer10s() override;
    void OnOrderListReply(void*) override;
    void OnTradeListReply(void*) override;
    void OnGeneralCode9() override;
    void OnGeneralCode10() override;
    void OnGeneralCode13() override;
    void OnCacheRebuilt() override;
    void OnLoggedIn() override;
    void CloseWindow() override;
    void SaveAndClose(int instance) override;

    // Closing by the trader leaves this window's settings as the defaults of new monitors;
    // the application's own closing (CloseWindow, SaveAndClose) clears it first.
    bool SaveDefaultsOnClose = true;

    // The frame's own commands: 33354 instrument bar on or off, 32804 menu on or off, 32841 the
    // trade legend, 32843 the order legend; any other id goes to the list's commands.
    bool OnMonitorCommand(unsigned id);
    // The items of those commands (the menu bar's menu, and the end of the row menu).
    void AddFrameItems(QMenu& menu);
    // A key pressed in the list: true when the frame took it (the linking end, the window keys).
    bool OnListKey(const QKeyEvent& e);
    bool IsInstrumentBarShown() const;

    // The order and trade commands by id (the menus, the popup and the hotkeys come here); false
    // when the command is unknown or its enabling rule fails now.
    bool RunCommand(unsigned id);
    // A command of the hotkey table's ranges: its row of kind 3 chooses the action.
    bool OnHotkeyCommand(unsigned id, const CHotKeyTable& table);
    // Quotes came: rows waiting for them move (and those waiting too long give up).
    void ProcessQuotesArrived();
    // A hotkey row of kind 3: its action number.
    bool OnHotkeyAction(int action);
    CommandState QueryCommand(unsigned id);
    // The column filter; null without a cache host.
    CTmFilter* Filter() const { return filter_.get(); }
    // The heading's menu at a point of the heading: the window's commands, its filter (with the
    // column's own items), view and settings submenus, then the window items, close and exit.
    void ShowHeaderMenu(const QPoint& at);
    // The heading menu's own part; the heading's right-button release opens it too.
    void FillHeaderMenu(QMenu& menu);
    CMonitorOrderCommands& Commands() { return *commands_; }
    CMonitorDialogsUi& CommandDialogs() { return *dialogs_; }
    // Opens the order or trade legend, or brings the open one forward.
    QWidget* OpenLegend(bool trades);

    // Registers the monitor's types for every account (or removes the registration).
    void Subscribe(bool reg);
    // Shows a list; a prior list with askPrior starts its paging for the prior date.
    void SwitchList(int list, bool askPrior);
    void SetPriorDate(const std::string& date);
    void UpdateStatusPanes();

    // Selection actions.
    std::string CopySelection() const;      // also put on the clipboard by the copy command
    void CopyToClipboard() const;
    bool ExportSelection(const std::string& path);
    bool ExportOrders(const std::string& path);
    // The save dialog of the exports from a starting name; empty when the trader cancels.
    std::string SaveAsPath(const QString& start);
    void LinkSelectedSymbol();
    std::string SelectedDragText() const;
    // Prints the list (all rows, or the selected ones) to a PDF file.
    bool PrintToPdf(const std::string& path, bool selectionOnly = false);
    // Prints the list on a printer set up by the caller.
    bool PrintTo(QPrinter& printer, bool selectionOnly);
    // The print commands: with the print dialog, straight to the default printer, or previewed.
    void RunPrintCommand(unsigned id);
    // The cancel cell of a row was clicked: an open order that is not a leg is cancelled, an order
    // whose cancel went out less than 10 seconds ago is left alone.
    bool CancelRow(int row);
    // A replace moving the row's order prices (mode 0 by the increment, 4 to market).
    bool MoveRowPrice(int row, int mode, double increment);
    // The row context menu's action popup, prepared for a row; false when it has nothing to offer.
    bool PrepareActionPopup(int row);
    // The list index of the popup's order now (-1 when it is no longer listed).
    int PopupRowNow() const;
    QWidget* ActionPopup() const { return actionPopup_; }
    std::string HeaderTip(int column);
    // Opens the settings sheet; applied when accepted.
    void EditSettings();
    // The view's settings into its own section and the defaults, asking nothing.
    void SaveViewSettings(int instance);
    // The frame's tab-stop, stacking and snap flags into the settings that are saved.
    void CollectFrameFlags();
    // The shared allocation choices go to the global settings file with every save.
    void SaveAllocation();
    bool ExitForced() const;

    CSingleMonitorModel& Model() { return model_; }
    CMonitorLive& Live() { return *live_; }
    MonitorSettings& Settings() { return settings_; }
    CPriorPager& OrderPager() { return orderPager_; }
    CPriorPager& TradePager() { return tradePager_; }
    QTableView* View() const { return view_; }
    QTabBar* Tabs() const { return tabs_; }
    const std::string& Section() const { return section_; }
    // The list model changed: the view is refreshed on the next turn of the event loop.
    void ScheduleRefresh();
    void RefreshNow();

protected:
    void closeEvent(QCloseEvent* e) override;
    // The normal-state rectangle is followed as the window moves and resizes, so that minimising
    // or maximising from the title bar (reported after the change) saves where it stood.
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void KeepNormalRect();
    // WindowPos of the rectangle, in the window's own section and the defaults section.
    void SaveWindowPos(const tvl::frames::WindowPlace& place);
    tvl::frames::WindowPlace normalPlace_; // the place while the window was last neither minimised nor maximised

    void BuildUi();
    void ApplySettings();
    // The station's shared number settings the cells follow: the average price's decimals and
    // whether money shows its cents; read again whenever the shared settings change.
    void ReadSharedNumberSettings();
    void HandleTradeUpdate(CBaseMsg* msg, void* item);
    void InstrumentBoxClicked();
    void CollectHeader();
    void BuildActionPopup();
    void ShowRowMenu(const QPoint& at);
    std::vector<int> SelectedItems() const;
    void ReadSelection();
    class ExportCols;

    void PrepareCommands();
    // The station's rights from the shell into the gates and the command values.
    void ReadStationRights();
    // The trade change dialog's contra list: the contra file of [TradeMaint], or its Contra key.
    ContraList ReadContraList() const;
    void AddCommandItems(QMenu& menu);
    // The box after an export: written (3748) or the file could not be opened (3749).
    void ReportExport(bool written);
    // The window's own commands (copy, select all, link, the exports, printing; settings when asked).
    void AddOwnItems(QMenu& menu, bool withSettings);
    // The filter commands; with the column's, its edit and remove items first.
    void AddFilterItems(QMenu& menu, bool columnItems);
    // The menu bar's submenus, each filled as it opens.
    void BuildMenuBar();
    void BuildFilter();
    // Start-up steps of the filter: the opener's account and symbol, the last file, the restored file.
    void StartFilter(int list);
    // The filter files the settings keep, taken from the filter before a save.
    void CollectFilterFiles();
    // Runs a filter command; false for other ids or without a filter.
    bool RunFilterCommand(unsigned id);

    MonitorFrameArgs args_;
    const tvl::Clock& clock_;
    std::string section_;
    MonitorSettings settings_;
    CSingleMonitorModel model_;
    std::unique_ptr<CMonitorLive> live_;
    CPriorPager orderPager_;
    CPriorPager tradePager_;
    std::string title_;
    QTableView* view_ = nullptr;
    // Per column: the width it was given last and its own width then. A heading widened only to
    // show a filter's condition or the sort arrow keeps its own width when the widths are read back.
    std::vector<std::pair<int, int>> fittedWidths_;
    unsigned shownColumnsBuild_ = 0;  // the model's column build the header's order was last reset for
    // The rows the list showed at its last refresh, to find the selected ones again after it.
    std::vector<void*> shownItems_;
    CMonitorTableModel* tableModel_ = nullptr;
    CMonitorDelegate* delegate_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QWidget* instrumentBar_ = nullptr;
    QCheckBox* boxes_[4] = {};
    QWidget* actionPopup_ = nullptr;
    int popupRow_ = -1;
    std::string popupKey_;  // the order the action popup acts on, found again when a button is clicked
    QTimer* refresh_ = nullptr;
    QTimer* sortTimer_ = nullptr;
    bool switching_ = false;
    bool saving_ = false;
    std::unique_ptr<CMonitorPromptsUi> prompts_;
    std::unique_ptr<CMonitorDialogsUi> dialogs_;
    std::unique_ptr<CMonitorOrderCommands> commands_;
    QPointer<QWidget> legends_[2];
    std::unique_ptr<CHeaderFilterOwner> filterOwner_;
    std::unique_ptr<CTmFilter> filter_;
    tvl::frames::CHeaderMove* headerMove_ = nullptr;  // a child of the heading
    bool headerAtPoint_ = false;  // the heading menu is being built for ShowHeaderMenu's point
};

// The window registry's creator of a monitor window (StartUp is the registry's call after it).
CBaseFrame* CreateSingleMonitorFrame(const MonitorFrameArgs& args, QWidget* parent = nullptr);

} // namespace tvl::monitor
