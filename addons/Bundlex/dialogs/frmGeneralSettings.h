// "Basket Info Columns", the general settings window: modeless and single, its controls over the
// GeneralSettingsModel; OK writes basket.ini and has the main window apply it.
#pragma once
#include "addons/Bundlex/dialogs/BundlexHost.h"
#include "addons/Bundlex/dialogs/GeneralSettings.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tvl::bundlex {

class frmGeneralSettings : public QDialog {
    Q_OBJECT
public:
    frmGeneralSettings(BundlexHost& host, QWidget* parent);
    GeneralSettingsModel model;
    QCheckBox *chkReserve = nullptr, *chkConfimSend = nullptr, *chkConfirmCxl = nullptr, *chkConfirmChg = nullptr,
              *chkBasketBttns = nullptr, *chkOpenBasketInfo = nullptr, *chkShowAllOrders = nullptr;
    QLineEdit* txtReserve = nullptr;
    std::array<QRadioButton*, 3> optRound{};
    QComboBox* cbDecimals = nullptr;
    QListWidget *lbBasketItemsCols = nullptr, *lbBasketInfoCols = nullptr, *lbButtons = nullptr;
    QPushButton *cmdItemsColsSA = nullptr, *cmdItemsColsCA = nullptr, *cmdInfoColsSA = nullptr,
                *cmdInfoColsCA = nullptr, *cmdButtonsSA = nullptr, *cmdButtonsCA = nullptr, *cmdBuyColor = nullptr,
                *cmdSellColor = nullptr, *cmdShortColor = nullptr, *cmdDefault = nullptr, *cmdSave = nullptr,
                *cmdCancel = nullptr;

    // The chooser's answer for colour button i (0 buy, 1 sell, 2 short): an OLE colour, 0 for none.
    void ColourChosen(int i, std::int32_t ole);

private:
    void ShowModel();
    void ShowTicks(QListWidget* list, const std::vector<bool>& ticks);
    void ShowColours();
    void ShowDependents();
    void OnOK();
    BundlexHost& host_;
    bool filling_ = false;
};

} // namespace tvl::bundlex
