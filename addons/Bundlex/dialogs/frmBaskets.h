// "Basket Setup", the basket manager: the stored baskets with their quick-load ticks, the selected
// basket's stocks, and the dialogs that add, edit, import and export them.
#pragma once
#include "addons/Bundlex/dialogs/BasketManager.h"
#include "addons/Bundlex/dialogs/BundlexHost.h"
#include "addons/Bundlex/ui/BoxMessages.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tvl::bundlex {

class frmBaskets : public QDialog {
    Q_OBJECT
public:
    frmBaskets(BundlexHost& host, QWidget* parent);
    BasketManager model;
    QTreeWidget *lvBaskets = nullptr, *lvBasketStocks = nullptr;
    QLabel* lblBasket = nullptr;
    QPushButton *cmdNewBasket = nullptr, *cmdDeleteBasket = nullptr, *cmdAddStock = nullptr,
                *cmdDeleteStock = nullptr, *cmdCancel = nullptr;
    QMenu* mnuSetupFile = nullptr;
    QAction *mnuImport = nullptr, *mnuExport = nullptr;

    // Refills the basket list from the database and shows the first basket.
    void LoadBasketList();
    void LoadBasketStocks();
    // The selected stock line shown anew (after Edit Stock) and a line added (after Add Stock).
    void ShowStockLine(int line, const ManagerStock& s);
    void AppendStockLine(const ManagerStock& s);
    // The selected basket line's divisor and index texts.
    void ShowDivisor(const std::string& divisor, const std::string& index);

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void ShowBaskets();
    void ShowStocks();
    void SyncTicks();
    void Closing();
    BundlexHost& host_;
    BoxMessages messages_;
    bool filling_ = false, closed_ = false;
};

} // namespace tvl::bundlex
