// CDomeChangeDlg: changes the price, price type, second price and quantity of the own orders of
// one ladder row; button 1002 checks the values and closes only when something changed.
#pragma once
#include <QDialog>

#include "FrontEnd/Zari/ladder/model/DomeDialogRules.h"

class CPriceCombo;
class CPriceEdit;
class CPriceSpinCombo;
class QComboBox;
class QLineEdit;

namespace tvl::ladder {

class IDomeServices;

class CDomeChangeDlg : public QDialog {
    Q_OBJECT
public:
    // quantity 0 in the values: several orders change at once and the quantity box is disabled.
    CDomeChangeDlg(const ChangeValues& values, int openQuantity, IDomeServices& services, QWidget* parent = nullptr);
    const ChangeValues& Values() const { return now_; }
    bool IsOnlyQtyIncrease() const;
    // Button 1002: true when the dialog closed with OK.
    bool Validate();
    // The ladder's tick: one step of the price box's spin and of the second price's.
    void SetTick(double tick);

private:
    void ReadControls();
    IDomeServices& services_;
    ChangeValues initial_, now_;
    int openQuantity_;
    double tick_ = 0;
    CPriceSpinCombo* priceBox_ = nullptr;
    CPriceCombo* price_ = nullptr;
    QComboBox* type_ = nullptr;
    CPriceEdit* second_ = nullptr;
    QLineEdit* qty_ = nullptr;
};

} // namespace tvl::ladder
