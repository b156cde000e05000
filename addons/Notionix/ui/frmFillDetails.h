// "Fill Details": the completed shares, average price and destination offered once per window for
// the report to the desk order, which the trader may correct or decline.
#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tvl::notionix {

class frmMain;

class frmFillDetails : public QDialog {
    Q_OBJECT
public:
    frmFillDetails(int qty, double price, const QString& dest, frmMain* owner);

    QLineEdit *txtQty = nullptr, *txtPrice = nullptr;
    QComboBox* cboFillDest = nullptr;
    QPushButton *cmdReport = nullptr, *cmdDoNotReport = nullptr;

private:
    void OnReport();
    frmMain* owner_;
};

} // namespace tvl::notionix
