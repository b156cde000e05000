// The options risk window (kind 145): the risk list over the cache's position groups, its totals
// bar, the three status panes, settings in "OptionsRisk-%d", the column filter, the commands of
// its right-button menu, replies to the requests it shares with the position window, and printing.
#pragma once
#include "FrontEnd/Zari/hotkeyorders/HotkeyOrderHost.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskModel.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskWindowSettings.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QMenu;
class QPagedPaintDevice;
class CHotKeyRow;
class CQuoteInfo;
namespace tvl::cache {
class ICacheHost;
}
namespace tvl::monitor {
class CHeaderFilterOwner;
}

namespace tvl::positions {

class COptionsRiskWnd;
class CRiskFilter;
class CRiskHotkeys;
class IPosShell;
using IPosOrderGate = tvl::hotkeyorders::IHotkeyOrderGate;

// What the window registry hands a new options risk window.
struct OrFrameServices {
    // The cache's position groups, keyed underlying "-" account, in the cache's order.
    std::function<std::vector<std::pair<std::string, CItemInfo*>>()> groups;
    std::function<std::optional<RiskQuote>(const std::string& underlying)> findQuote;
    std::function<void(CItemInfo&)> hedgeNow;
    std::function<void()> broadcast;
    std::function<void(const std::vector<std::string>& accounts, bool reg)> registerPositions;
    std::function<std::vector<std::string>()> accounts;
    // A position window limited to the account and the underlying (command 33187, double-click).
    std::function<void(const std::string& acct, const std::string& underlying)> openPositions;
    std::function<std::string()> traderId;
    std::function<void(const std::string& text, const std::string& caption)> warn;
    // A command of the main window (the mail command of a double-click on the link pane).
    std::function<void(unsigned command)> mainCommand;
    std::string settingsFile;  // empty: nothing read or written
    int instance = 1;          // "OptionsRisk-%d"
    bool otherWindowOpen = false;
    bool managerMode = false;
    bool hedgePermitted = false;
    // The General setting ClickDrag: 0 a plain drag takes rows out, 1 it selects a band of rows,
    // anything else nothing; Ctrl takes rows out and Alt moves one row whatever it says.
    int clickDrag = 0;
    // [General] Precision and ShowLastTick: the decimals of the underlying's prices and the arrow
    // before its last price.
    int priceDecimals = 2;
    bool tickArrow = false;
    std::string account;       // manager mode: the window starts filtered to it
    const tvl::cache::ICacheHost* filterHost = nullptr;  // null: no column filter
    // Hotkey orders: the application's shell and order gate (null: no hotkeys), the hotkey table
    // row of a command, and the underlying's quote record in the cache.
    IPosShell* shell = nullptr;
    IPosOrderGate* gate = nullptr;
    std::function<CHotKeyRow*(unsigned command)> findHotkey;
    std::function<CQuoteInfo*(const std::string& underlying)> findQuoteRecord;
};

class COptionsRiskFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 145;
    static constexpr int kIconId = 1890; // the window's own icon, not the kind table's
    explicit COptionsRiskFrame(const OrFrameServices& services, QWidget* parent = nullptr);
    ~COptionsRiskFrame() override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    // An application settings change leaves this window as it is: its settings are read only
    // when it is first shown and taken back from its own dialog.
    void OnSettingsChanged(int, int) override {}
    void OnTimer5s() override { SortTick(0); }
    void OnTimer10s() override { SortTick(1); }
    void OnTimer15s() override { SortTick(2); }
    void OnTimer30s() override { SortTick(3); }
    void OnTimer60s() override { SortTick(4); }
    void OnTimer300s() override { SortTick(5); }
    void OnCacheRefresh() override { Refresh(); }
    void OnOptionRatesApplied() override { Refresh(); }
    void OnPositionSettingsChanged() override { Refresh(); }
    void OnOptionsRiskViewChanged() override { Refresh(); }
    int OnPositionGroupAdded(const std::string& key, void* record) override;
    void OnAcctReply() override;
    void OnLoggedIn() override;

    bool OnCommand(unsigned id);
    // A hotkey command: an action hotkey, or (second range) an order hotkey on the selected row.
    bool OnHotkeyCommand(unsigned id, bool secondRange);
    // The program's services the window's hotkey orders are built with (null: none).
    IPosShell* Shell() const { return services_.shell; }
    bool IsCommandEnabled(unsigned id) const;
    // The right-button menu; its actions carry their command ids in the "command" property.
    QMenu* BuildContextMenu();
    bool PrintToPdf(const std::string& path, bool selectionOnly);
    // Pages of the list (or of the selected rows) on a printer or a PDF writer.
    bool PrintTo(QPagedPaintDevice& device, bool selectionOnly);
    // The print dialog (57607), the default printer (57608) or the preview (57609).
    bool RunPrint(unsigned id);
    // The print or preview dialog once it is open (tests drive it).
    std::function<void(QDialog&)> onPrintDialog;
    // Shows or hides the menu bar (command 32804).
    void ToggleMenu();
    // The header strip's window menu: the four popups, the window's system commands, close, exit.
    QMenu* BuildWindowMenu();
    // The text of the rows dragged out of the list.
    std::string DragText() const;
    // Runs the settings dialog; applied and saved when accepted. The hook sees the open dialog.
    bool EditSettings();
    std::function<void(QDialog&)> onSettingsDialog;
    void Refresh();

    CRiskModel& Model() { return model_; }
    COptionsRiskWnd* Window() const { return wnd_; }
    OrWindowSettings& Settings() { return settings_; }
    CRiskFilter* Filter() const { return filter_.get(); }
    // The filter file the window used last, as its filter knows it (empty without a filter).
    std::string FilterLastFile() const;
    tvl::monitor::CHeaderFilterOwner* FilterOwner() const { return filterOwner_.get(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillMenuPopups(QMenu* commands, QMenu* filter, QMenu* view, QMenu* settings);
    void ApplySettings();
    void UpdateSortTimer();
    void MarkAutoSort();
    void FitUnsetWidths();
    void SortTick(int index);
    void UpdateGroupPane();
    RiskRow* SelectedRow() const;
    int SelectedIndex() const;
    // Separator rows and moves (33192-33195 and the Insert and Delete keys).
    bool EditRows(unsigned id, bool fromKey);
    std::vector<RiskRow*> SelectedRows() const;
    void WriteSettings(bool toTemplate);
    std::string Res(int id) const;

    OrFrameServices services_;
    CRiskModel model_;
    OrWindowSettings settings_;
    COptionsRiskWnd* wnd_ = nullptr;
    std::unique_ptr<tvl::monitor::CHeaderFilterOwner> filterOwner_;
    std::unique_ptr<CRiskFilter> filter_;
    std::unique_ptr<CRiskHotkeys> hotkeys_;
    bool saveOnClose_ = true;
    int clickedRow_ = -1, clickedColumn_ = -1;
    int headerColumn_ = -1;   // the column under the last right-click on the header
    bool headerDown_ = false;
    QPoint headerPress_, headerOffset_;
};

CBaseFrame* CreateOptionsRiskFrame(const OrFrameServices& services, QWidget* parent = nullptr);

} // namespace tvl::positions
