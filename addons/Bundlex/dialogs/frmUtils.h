// "Basket Utilities": the database test, the initial data, the tracked orders cleared or closed, and
// the sequence numbers; modeless and single.
#pragma once
#include "addons/Bundlex/dialogs/BundlexHost.h"

#include <QDialog>

class QPushButton;

namespace tvl::bundlex {

class frmUtils : public QDialog {
    Q_OBJECT
public:
    frmUtils(BundlexHost& host, QWidget* parent);
    QPushButton *cmdTestConnection = nullptr, *cmdCreateData = nullptr, *cmdClearTradeData = nullptr,
                *cmdResetSeq = nullptr, *cmdCloseOrders = nullptr, *cmdExit = nullptr;

private:
    BundlexHost& host_;
};

} // namespace tvl::bundlex
