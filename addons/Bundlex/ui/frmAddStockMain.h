// "Add Stock": appends stock lines one after another to the working list or the stored basket; it
// stays open after each line until Cancel.
#pragma once
#include "addons/Bundlex/ui/LineDialogHost.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tvl::bundlex {

class SymbolBox;

class frmAddStockMain : public QDialog {
    Q_OBJECT
public:
    frmAddStockMain(LineDialogHost& host, QWidget* owner);

    SymbolBox* txtSymbol = nullptr;
    QLineEdit* txtQuantity = nullptr;
    QComboBox* cboDest = nullptr;
    QPushButton *buttonAddStock = nullptr, *buttonCancel = nullptr;

    void Add();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    LineDialogHost& host_;
    std::int32_t lastValid_ = 0;
};

} // namespace tvl::bundlex
