// Spandler's main window: the entry panel that shows the panel model, the slice, parent-order and
// quote lists, the menus, the desk-order drop, and the start-up that connects it to the workstation.
#pragma once
#include "addons/Spandler/core/EntryPanel.h"
#include "addons/Spandler/core/SliceEngine.h"
#include "addons/Spandler/db/SpandleDb.h"
#include "addons/Spandler/link/ZariObjects.h"
#include "addons/shared/clsIniFile.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace tvl::addons {
class frmAbout;
}

namespace tvl::spandler {

class frmEditSlice;
class frmSettings;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The window takes the seam to the workstation; Startup makes the objects and reads the rest.
    explicit frmMain(std::unique_ptr<ZariObjects> zari, QWidget* parent = nullptr);
    ~frmMain() override;

    // The window's load: objects, record delivery, database, settings, lists, timer. False (after
    // the error box that names what failed) when the program is to end.
    bool Startup(const std::string& dbPath = SpandleDb::DefaultPath());
    // Re-reads section "Defaults" after the settings dialog wrote it.
    void ReadDefaultsFromIni();
    // A dropped text (the desk's drag text); false when it is none.
    bool DropText(const QString& text);

    EntryPanel& Panel() { return panel_; }
    SliceEngine& Engine() { return engine_; }
    // The engine's rows shown in the three lists (selection kept by row key).
    void ShowBook();
    // "Send" of the entry panel.
    void ClickSend();
    ZariObjects& Zari() { return *zari_; }
    SpandleDb& Db() { return db_; }
    const SpandlerStartSettings& StartSettings() const { return settings_; }
    int TimerTicks() const { return ticks_; }
    // The workstation's shutdown (its event, or its service leaving the bus) arrived, also while
    // the start-up's calls waited: the program then ends instead of showing its window.
    bool ZariGone() const { return zariGone_; }
    bool TimerRunning() const { return timerId_ != 0; }

    QGroupBox* Frame1 = nullptr;
    QComboBox *cboSide = nullptr, *cboPrice = nullptr, *cboDest = nullptr, *cboAcct = nullptr, *cboExpAct = nullptr;
    QComboBox *cboStrike = nullptr, *cboExp = nullptr, *cboPC = nullptr, *cboCovered = nullptr, *cboOC = nullptr;
    QLabel *lblStrike = nullptr, *lblExp = nullptr, *lblPC = nullptr, *lblCovered = nullptr, *lblOC = nullptr;
    QLineEdit *txtQty = nullptr, *txtSym = nullptr, *txtMod = nullptr, *txtInter = nullptr, *txtSlices = nullptr,
              *txtTotalQty = nullptr;
    QLabel* lblTotalQty = nullptr;
    QLabel* lblTime = nullptr;
    QPushButton* cmdSend = nullptr;
    QDateTimeEdit *dtTime = nullptr, *dtEndTime = nullptr;
    QLabel *lblPending = nullptr, *lblParentOrders = nullptr, *lblQuotes = nullptr;
    QTreeWidget *lvPending = nullptr, *lvParentOrders = nullptr, *lvQuotes = nullptr;
    QAction *mnuViewQuotes = nullptr, *mnuHelpAbout = nullptr, *mnuExit = nullptr, *mnuMarkAllClosed = nullptr,
            *mnuClearTradeDB = nullptr;
    QMenu *mnuPending = nullptr, *mnuParentOrders = nullptr;
    QAction *mnuEditSlice = nullptr, *mnuCancelSlice = nullptr, *mnuCancelAllSlices = nullptr,
            *mnuCxlSelOpenOrder = nullptr, *mnuCxlAllOpenOrders = nullptr, *mnuCxlSelOrd = nullptr,
            *mnuCxlAllOrd = nullptr;
    QPointer<addons::frmAbout> about;
    QPointer<frmEditSlice> editSlice;
    QPointer<frmSettings> settings;

    // "&Settings...", without blocking the window.
    void OpenSettings();

    // "Edit Slice" for the selected slice row (closed again when none is selected).
    void OpenEditSlice();

    // The about box, opened without blocking the window.
    void ShowAbout();
    // "Quotes" of the View menu: the quote list and its heading shown or hidden.
    void SetQuotesShown(bool shown);
    // The heading click of the slice list: one direction for the list, reversed on every click.
    void SortPendingBy(int column);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BuildWindow();
    void BuildMenus();
    void Refresh();
    void ReadFields();
    void SaveLayout();
    void OnTimer1();
    void ShowError(const std::string& text);
    void SetupEngine();
    void StoreSequence(const char* key, std::int16_t value);
    std::string SelectedKey(QTreeWidget* list) const;

    std::unique_ptr<ZariObjects> zari_;
    SpandleDb db_;
    EntryPanel panel_;
    SliceEngine engine_;
    addons::clsIniFile ini_;
    SpandlerStartSettings settings_;
    std::vector<std::string> registeredSymbols_;
    bool refreshing_ = false;
    bool started_ = false;
    bool zariGone_ = false;
    bool sortDescending_ = false;
    int timerId_ = 0;
    int ticks_ = 0;
};

} // namespace tvl::spandler
