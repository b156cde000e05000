// Bundlex's main window "Tarvelle Basket Add-On": the account and sizing row, the saved baskets and
// quick-load buttons, the stock list with live quotes, the send buttons, and its start and close.
#pragma once
#include "addons/Bundlex/core/BasketCalc.h"
#include "addons/Bundlex/core/BasketModify.h"
#include "addons/Bundlex/core/OrderTracking.h"
#include "addons/Bundlex/core/SentBaskets.h"
#include "addons/Bundlex/core/BasketSettings.h"
#include "addons/Bundlex/core/BasketWindowParts.h"
#include "addons/Bundlex/core/BundlexCore.h"
#include "addons/Bundlex/core/QuoteDisplay.h"
#include "addons/Bundlex/core/StockList.h"
#include "addons/Bundlex/core/WindowLayout.h"
#include "addons/Bundlex/link/ZariLink.h"
#include "addons/Bundlex/ui/BoxMessages.h"
#include "addons/Bundlex/dialogs/BundlexHost.h"
#include "addons/Bundlex/ui/LineDialogHost.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QListWidget;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tvl::bundlex {

class frmBasketDetails;

// How a column of the sent-basket list sets its heading and cells: number, name and side left, the
// time and the counts centred, money, percentage and index right.
Qt::Alignment BasketAlign(int column);

class frmMain : public QMainWindow, public BasketWindowParts, public LineDialogHost, public ModifyQuestions {
    Q_OBJECT
public:
    explicit frmMain(std::unique_ptr<ZariLink> zari, QWidget* parent = nullptr);
    ~frmMain() override;

    // The window's load: the workstation's objects, database, settings, lists. False (after the
    // box that names what failed) when the program is to end.
    bool Startup();

    // The operations the trader's controls reach.
    void ReadAccounts();
    void LoadBasketList();
    void LoadButtonValues();
    void LoadButton(int i);
    void ReadStocksFromFile(std::int32_t basketNum);
    void EnableButtons(bool bDisableNormal);
    void ClearList();
    void CalcBasketNow();
    void ExecuteBasket(int index);
    void SelectAll(bool checked);
    // Pasted or dropped text: false when it cannot be pasted (nothing changes then).
    bool PasteText(const std::string& text);

    // Order tracking and the sent-baskets list (frmMainOrders.cpp).
    void ApplyOrderUpdate(const automation::structTVLOrderUpdate& r);
    void HandleOrderReject(const automation::structTVLOrderReject& r);
    void CloseAllOrders();
    // "Clear Trading Data": nothing tracked, the list rebuilt.
    void ClearTradingData();
    void UpdateBasketDisplay();
    void Timer1sec();
    void Timer2sec();
    void ModifySelectedBasket();
    void OnModifyBasketSend(double fChangeToMod, const std::string& strChangeToType);
    void OnModifyOrderSend(double fChangeToMod, const std::string& strChangeToType, std::int32_t nBasketSeq,
                           const std::string& strClOrderId, std::int32_t nRecId);
    void CancelSelectedBasket();
    void CancelAllBaskets();
    void OnViewSelectedBasket();
    const std::vector<QPointer<frmBasketDetails>>& SummaryWindows() const { return g_cSummaryWindows; }
    OrderTracker& Tracker() { return tracker_; }
    SentBaskets& Sent() { return sent_; }

    // The File menu, the stock and basket lists' menus and the dialog menus (frmMainMenus.cpp).
    void FileNew();
    void FileSave();
    void FileSaveAs();
    void AddStock();
    void EditSelected();
    void RemoveSelected();
    void RemoveAll();
    void RemoveSelectedBasket();
    void ChooseBasket(const std::string& name);
    // The dialogs' host over this window, made at the first dialog.
    BundlexHost& DialogHost();
    void OpenGeneralSettings();
    void OpenDestinations();
    // The basket dialogs open here: each slot is where its dialog is shown from.
    void OpenAccountSetup();
    void OpenBasketSetup();
    void OpenUtilities();
    void OpenAbout();

    // LineDialogHost
    StockList& Stocks() override { return list_; }
    BasketDb& Database() override { return core_.m_DB; }
    QuoteRegistry& Quotes() override { return *zari_; }
    std::int32_t CurrentBasketNum() const override { return core_.g_nBasketNum; }
    void SetCurrentBasket(std::int32_t num, const std::string& name) override;
    void RefreshStockList() override;
    void StocksChanged() override;
    void SelectStockLine(int line) override;
    // ModifyQuestions
    bool AskYesNo(const std::string& text, const std::string& title) override;
    void Warn(const std::string& text, const std::string& title) override;

    ZariLink& Zari() { return *zari_; }
    BundlexCore& Core() { return core_; }
    BasketSettingsFile& Settings() { return *settings_; }
    int PaintTicks() const { return ticks_; }
    std::string StatusValue(int panel) const; // panel 1 to 10

    QComboBox *cboAccount = nullptr, *cbTif = nullptr;
    QLineEdit *txtDelta = nullptr, *txtPercent = nullptr, *txtMod = nullptr;
    // Up and down of each up-down: 1 modifier, 2 multiplier, 3 delta.
    std::array<QToolButton*, 2> UpDown1{}, UpDown2{}, UpDown3{};
    QLabel *labelName = nullptr, *lblBasketList = nullptr;
    std::array<QPushButton*, 5> cmdLoad{}; // 1 to 4
    QListWidget* lstBaskets = nullptr;
    QPushButton *cmdSA = nullptr, *cmdCA = nullptr, *cmdClear = nullptr;
    QTreeWidget *lvStocks = nullptr, *lvBaskets = nullptr;
    std::array<QPushButton*, 21> cmdExecuteBasket{};
    QAction *mnuExit = nullptr, *mnuEditPaste = nullptr, *mnuPaste = nullptr;
    QMenu *mnuEdit = nullptr, *mnuStocks = nullptr;
    QMenu *mnuFile = nullptr, *mnuBskOpt = nullptr, *mnuRemoveBasket = nullptr;
    QAction *mnuFileNew = nullptr, *mnuFileSave = nullptr, *mnuFileSaveAs = nullptr;
    QAction *mnuAddStock = nullptr, *mnuEditSelected = nullptr, *mnuRemoveSelected = nullptr, *mnuRemoveAll = nullptr;
    QAction* mnuRemoveSelectedBasket = nullptr;
    QAction *mnuModifySelected = nullptr, *mnuCxlSel = nullptr, *mnuCxlAll = nullptr, *mnuViewSelected = nullptr,
            *mnuChangeToMkt = nullptr;
    QAction *mnuSetupMain = nullptr, *mnuSetup = nullptr, *mnuBasketSetup = nullptr, *mnuDestinations = nullptr,
            *mnuUtils = nullptr, *mnuHelpAbout = nullptr;

    // BasketWindowParts
    double StockColumnWidth(int n) const override;
    void SetStockColumnWidth(int n, double twips) override;
    double BasketColumnWidth(int n) const override;
    void SetBasketColumnWidth(int n, double twips) override;
    int StockColumnPosition(int n) const override;
    int BasketColumnPosition(int n) const override;
    void ApplyColumnOrder(const std::vector<int>& stock, const std::vector<int>& basket) override;
    void ApplyButtonsDisplay(const std::string& buttons) override;
    void ColourOrderButtons(bool coloured, std::int32_t buy, std::int32_t sell, std::int32_t shortColour) override;
    void ShowBasketButtons(std::int16_t value) override;
    void ShowBasketInfo(bool shown) override;
    void SetReservePanel(const std::string& text) override;
    std::vector<std::string> SavedBasketNames() const override;

public Q_SLOTS:
    void OnTVLShutdown();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<BundlexHost> dialogHost_;
    void BuildWindow();
    void BuildMenus();
    void BuildBasketOptions();
    void ShowBasketLines();
    void PrepareModify();
    int StockLineSelected() const;
    void Place(QWidget* w, double left, double top, double width, double height);
    void PlaceLayout();
    double Px(double twips) const;
    double Twips(double px) const;
    // A column's width in pixels: a designed width grows to what the column needs to read whole.
    int ColumnPx(double twips, double designed, int readable) const;
    BasketControls Controls() const;
    void ShowRows();
    void SyncCells();
    void SetStatus(int panel, const std::string& text);
    void StoreAccount(bool upper);
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void OnQuoteTick();

    std::unique_ptr<ZariLink> zari_;
    BundlexCore core_;
    OrderTracker tracker_;
    SentBaskets sent_;
    std::unique_ptr<BasketModify> modify_;
    std::vector<QPointer<frmBasketDetails>> g_cSummaryWindows;
    int timer1s_ = 0, timer2s_ = 0;
    bool rejectBoxOpen_ = false;
    BoxMessages messages_;
    std::unique_ptr<BasketSettingsFile> settings_;
    StockList list_;
    QuoteDisplay quotes_;
    std::vector<float> g_fLineValue;
    ListsLayout layout_;
    ButtonPlaces buttons_;
    std::array<std::int32_t, 5> g_nButtonBasket{};
    std::vector<QLabel*> panels_;
    std::array<int, kStockColCount> stockReadable_{};
    std::array<int, kBasketColCount> basketReadable_{};
    std::string editOldSymbol_;
    bool m_bShutdown = false;
    bool filling_ = false;
    bool started_ = false;
    bool closed_ = false;
    int timerId_ = 0;
    int ticks_ = 0;
};

} // namespace tvl::bundlex
