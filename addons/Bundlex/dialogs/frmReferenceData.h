// " Account Setup" with its "Add Account", and "Reset Basket/Trade Sequence Number": modeless single
// windows over the models of ReferenceData.
#pragma once
#include "addons/Bundlex/dialogs/BundlexHost.h"
#include "addons/Bundlex/dialogs/ReferenceData.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tvl::bundlex {

class frmSetup : public QDialog {
    Q_OBJECT
public:
    frmSetup(BundlexHost& host, QWidget* parent);
    AccountSetup model;
    QListWidget* lvAccounts = nullptr;
    QComboBox* cboDefault = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdDelete = nullptr, *cmdOK = nullptr, *cmdCancel = nullptr;
    void AddAccount(const std::string& typed);

private:
    void ShowLists();
    void OnOK();
    BundlexHost& host_;
};

// "Add Account": the name typed is added to the setup window's lists upper-cased, as typed.
class frmAddAccount : public QDialog {
    Q_OBJECT
public:
    explicit frmAddAccount(frmSetup* setup);
    QLineEdit* txtAccount = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdCancel = nullptr;
};

class frmResetSeq : public QDialog {
    Q_OBJECT
public:
    frmResetSeq(BundlexHost& host, QWidget* parent);
    SequenceReset model;
    QLineEdit *txtNextBasketNo = nullptr, *txtSetBasketNo = nullptr, *txtNextTradeNum = nullptr,
              *txtSetTradeNum = nullptr;
    QPushButton *cmdSetBasNum = nullptr, *cmdSetTradeNum = nullptr, *cmdClose = nullptr;

private:
    void Set(bool basket);
    BundlexHost& host_;
};

} // namespace tvl::bundlex
