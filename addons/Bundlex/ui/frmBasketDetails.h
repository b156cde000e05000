// The order summary window of one sent basket, shown beside the main window: its orders of today,
// reloaded by FillList, and "Modify Order..." for the chosen one.
#pragma once
#include "addons/Bundlex/core/BasketDb.h"
#include "addons/Bundlex/core/OrderTracking.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

class QPushButton;
class QTreeWidget;

namespace tvl::bundlex {

class frmBasketDetails : public QDialog {
    Q_OBJECT
public:
    using ModifyOrder = std::function<void(std::int32_t basketSeq, const std::string& clOrdId, std::int32_t recId)>;
    frmBasketDetails(BasketDb& db, const OrderTracker& tracker, std::int32_t basketSeq, const std::string& name,
                     std::string ledgerDate, ModifyOrder modify, QWidget* owner);

    std::string strTitle;
    QTreeWidget* tblOrders = nullptr;
    QPushButton* cmdModifyOrder = nullptr;
    void FillList();

private:
    BasketDb& db_;
    const OrderTracker& tracker_;
    std::int32_t seq_;
    std::string date_;
    ModifyOrder modify_;
};

} // namespace tvl::bundlex
