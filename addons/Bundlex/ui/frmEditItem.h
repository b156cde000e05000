// "Edit Stock": the selected stock line's symbol, quantity, destination, modifier and TIF, applied
// to the working list in place or written to the stored basket, which is then shown again.
#pragma once
#include "addons/Bundlex/core/LineEdits.h"
#include "addons/Bundlex/ui/LineDialogHost.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tvl::bundlex {

class SymbolBox;

class frmEditItem : public QDialog {
    Q_OBJECT
public:
    // line: the selected line (0-based) that in describes.
    frmEditItem(LineDialogHost& host, const EditStockInput& in, int line, QWidget* owner);

    SymbolBox* txtSym = nullptr;
    QLineEdit *txtQty = nullptr, *txtMod = nullptr;
    QComboBox *cbDest = nullptr, *cbTif = nullptr;
    std::array<QToolButton*, 2> UpDown1{};
    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr;

    void Ok();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    LineDialogHost& host_;
    EditStockInput in_;
    int line_;
};

} // namespace tvl::bundlex
