// "Settings": ntx.ini's defaults, rounding methods and flags, the commission schedule and the
// execution accounts, written on OK, after which the order window reads everything again.
#pragma once
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace tvl::notionix {

class frmMain;

// "Add Customer Account": account, commission per share and minimum.
class frmCommAcct : public QDialog {
    Q_OBJECT
public:
    explicit frmCommAcct(QTreeWidget* list, QWidget* parent);
    QLineEdit *txtAccount = nullptr, *txtComm = nullptr, *txtMin = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdCancel = nullptr;

private:
    void OnAdd();
    QTreeWidget* list_;
};

class frmSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmSettings(frmMain& owner);

    void OnOK();
    void ShowAddCustomer();
    void ShowAddExec();
    void CloseWithAddDialogs();

    QLineEdit *txtDefault = nullptr, *txtSecFee = nullptr, *txtComm = nullptr, *txtMinComm = nullptr;
    QRadioButton *optNoMore = nullptr, *optAtLeast = nullptr, *optSellNoMore = nullptr, *optSellAtLeast = nullptr;
    QCheckBox *chkArcaNow = nullptr, *chkOddLot = nullptr, *chkEnableSymbol = nullptr, *chkEnableSide = nullptr;
    QTreeWidget* lvComm = nullptr;
    QListWidget* lstExecAccts = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr, *cmdAdd = nullptr, *cmdDelete = nullptr, *cmdAddExe = nullptr,
                *cmdDelExeAcct = nullptr;
    QPointer<QDialog> commAcct, execAcct;

private:
    frmMain& owner_;
};

} // namespace tvl::notionix
