// Bundlex's main window "Tarvelle Basket Add-On": the account and sizing row, the saved baskets and
// quick-load buttons, the stock list with live quotes, the send buttons, and its start and close.
#pragma once
#include "addons/Bundlex/core/BasketCalc.h"
#include "addons/Bundlex/core/BasketSettings.h"
#include "addons/Bundlex/core/BasketWindowParts.h"
#include "addons/Bundlex/core/BundlexCore.h"
#include "addons/Bundlex/core/QuoteDisplay.h"
#include "addons/Bundlex/core/StockList.h"
#include "addons/Bundlex/core/WindowLayout.h"
#include "addons/Bundlex/link/ZariLink.h"
#include "addons/Bundlex/ui/BoxMessages.h"

#include <QMainWindow>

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

class frmMain : public QMainWindow, public BasketWindowParts {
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

    ZariLink& Zari() { return *zari_; }
    BundlexCore& Core() { return core_; }
    StockList& Stocks() { return list_; }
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
    void BuildWindow();
    void Place(QWidget* w, double left, double top, double width, double height);
    void PlaceLayout();
    double Px(double twips) const;
    double Twips(double px) const;
    BasketControls Controls() const;
    void ShowRows();
    void SyncCells();
    void SetStatus(int panel, const std::string& text);
    void StoreAccount(bool upper);
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void OnQuoteTick();

    std::unique_ptr<ZariLink> zari_;
    BundlexCore core_;
    BoxMessages messages_;
    std::unique_ptr<BasketSettingsFile> settings_;
    StockList list_;
    QuoteDisplay quotes_;
    std::vector<float> g_fLineValue;
    ListsLayout layout_;
    ButtonPlaces buttons_;
    std::array<std::int32_t, 5> g_nButtonBasket{};
    std::vector<QLabel*> panels_;
    std::string editOldSymbol_;
    bool m_bShutdown = false;
    bool filling_ = false;
    bool started_ = false;
    bool closed_ = false;
    int timerId_ = 0;
    int ticks_ = 0;
};

} // namespace tvl::bundlex
