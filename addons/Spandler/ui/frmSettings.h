// "General Settings": the defaults of new sliced orders and the account and destination tables,
// written only on OK; the main window re-reads its defaults and lists after it.
#pragma once
#include "addons/Spandler/core/GeneralSettings.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimeEdit;

namespace tvl::spandler {

class SpandleDb;

class frmSettings : public QDialog {
    Q_OBJECT
public:
    // saved runs after OK wrote everything, with the default account as typed.
    frmSettings(SpandleDb& db, std::function<void(const std::string& acct)> saved, QWidget* parent = nullptr);
    GeneralSettings& Model() { return model_; }

    QComboBox *cboDefaultAcct = nullptr, *cboListedDest = nullptr, *cboOtcDest = nullptr, *cboBuyPrice = nullptr,
              *cboSellPrice = nullptr;
    QTimeEdit *dtStartTime = nullptr, *dtEndTime = nullptr;
    QLineEdit* txtInterval = nullptr;
    QCheckBox* ckIgnoreTotalQty = nullptr;
    QListWidget *lvAccounts = nullptr, *lvDest = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdDelete = nullptr, *cmdAddDest = nullptr, *cmdDelDest = nullptr,
                *cmdOK = nullptr, *cmdCancel = nullptr;

    // "&OK": false (with the reason shown) when the database refused the lists.
    bool Save();

private:
    void ShowLists();
    SpandleDb& db_;
    GeneralSettings model_;
    std::function<void(const std::string&)> saved_;
};

} // namespace tvl::spandler
