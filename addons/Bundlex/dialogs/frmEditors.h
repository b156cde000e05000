// The basket manager's editors: "Add New Basket" (modeless, one at a time), "Add Stock" and "Edit
// Stock" (modal), and "Edit Basket", the divisor editor (modal), over the models of BasketEditors.
#pragma once
#include "addons/Bundlex/dialogs/BasketEditors.h"
#include "addons/Bundlex/dialogs/BundlexHost.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tvl::bundlex {

class frmBaskets;

class frmAddBasket : public QDialog {
    Q_OBJECT
public:
    frmAddBasket(BundlexHost& host, frmBaskets* manager);
    AddBasketModel model;
    QLineEdit *txtBasketName = nullptr, *txtButtonName = nullptr, *txtDivisor = nullptr, *txtSymbol = nullptr,
              *txtQty = nullptr;
    QComboBox *cbIndex = nullptr, *txtDest = nullptr;
    QTreeWidget* lvStocks = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdRemove = nullptr, *cmdSave = nullptr, *cmdCancel = nullptr;

private:
    void OnAdd();
    void OnSave();
    BundlexHost& host_;
    frmBaskets* manager_;
};

class frmStockDialog : public QDialog {
    Q_OBJECT
public:
    // Add Stock (edit false) or Edit Stock of the manager's line (edit true).
    frmStockDialog(BundlexHost& host, frmBaskets* manager, std::int32_t basketNum, bool edit);
    QLineEdit *txtSymbol = nullptr, *txtQty = nullptr, *txtIndexShares = nullptr;
    QComboBox* cboDest = nullptr;
    QPushButton *cmdMain = nullptr, *cmdCancel = nullptr;
    // Edit Stock's line: its place in the manager's list and its record number.
    int line = -1;
    std::int32_t record = 0;

private:
    void OnAdd();
    void OnSave();
    BundlexHost& host_;
    frmBaskets* manager_;
    std::int32_t basketNum_;
};

class frmEditDivisor : public QDialog {
    Q_OBJECT
public:
    frmEditDivisor(BundlexHost& host, frmBaskets* manager, const ManagerBasket& basket);
    QLineEdit *txtBasketName = nullptr, *txtButtonName = nullptr, *txtDivisor = nullptr;
    QComboBox* cbIndex = nullptr;
    QPushButton *butOK = nullptr, *butCancel = nullptr;

private:
    void OnSave();
    BundlexHost& host_;
    frmBaskets* manager_;
    std::string name_;
};

frmAddBasket* OpenAddBasket(frmBaskets* manager, BundlexHost& host);
frmStockDialog* OpenAddStock(frmBaskets* manager, BundlexHost& host, std::int32_t basketNum);
frmStockDialog* OpenEditStock(frmBaskets* manager, BundlexHost& host, std::int32_t basketNum, int line,
                              const ManagerStock& stock);
frmEditDivisor* OpenEditDivisor(frmBaskets* manager, BundlexHost& host, const ManagerBasket& basket);

} // namespace tvl::bundlex
