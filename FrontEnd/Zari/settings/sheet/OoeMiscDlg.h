// The options order-entry choices dialog: five lists whose selections the options settings page
// passes in and takes back on OK; its rules live in COoeMiscModel.
#pragma once
#include "FrontEnd/Zari/settings/sheet/OoeMiscModel.h"

#include <QDialog>

class QComboBox;

class COoeMiscDlg : public QDialog {
    Q_OBJECT
public:
    explicit COoeMiscDlg(QWidget* parent = nullptr);
    tvl::sheet::COoeMiscModel model;
    // Fills the lists and selects the passed indices (run before exec).
    void OnInitDialog();
    void accept() override;

private:
    QComboBox* m_lists[tvl::sheet::COoeMiscModel::kLists];
};
