// The list is rebuilt from the ledger and the tracked orders each time, keeping the chosen row.
#include "addons/Bundlex/ui/frmBasketDetails.h"

#include "addons/Bundlex/core/OrderSummary.h"
#include "addons/Bundlex/ui/SymbolBox.h"
#include "addons/shared/AddonError.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvl::bundlex {

// The database and the tracker are kept as references, so both must outlive this window. The date
// is fixed here, which means a window left open past midnight goes on listing the day it was
// opened for.
frmBasketDetails::frmBasketDetails(BasketDb& db, const OrderTracker& tracker, std::int32_t basketSeq,
                                   const std::string& name, std::string ledgerDate, ModifyOrder modify, QWidget* owner)
    : QDialog(owner), db_(db), tracker_(tracker), seq_(basketSeq), date_(std::move(ledgerDate)),
      modify_(std::move(modify)) {
    strTitle = std::to_string(basketSeq) + "-" + name;
    setWindowTitle(QString::fromStdString(SummaryCaption(basketSeq, name)));
    // Closing deletes the window, so it has to be created with new, and a plain pointer to it is
    // dead afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QVBoxLayout(this);
    tblOrders = new QTreeWidget(this);
    tblOrders->setRootIsDecorated(false);
    tblOrders->setColumnCount(kSummaryColCount);
    QStringList titles;
    for (const char* t : kSummaryTitles)
        titles << QString::fromLatin1(t);
    tblOrders->setHeaderLabels(titles);
    box->addWidget(tblOrders);
    cmdModifyOrder = new QPushButton(QStringLiteral("Modify Order..."), this);
    box->addWidget(cmdModifyOrder, 0, Qt::AlignRight);
    // With no row chosen, or no callback given, the button does nothing.
    connect(cmdModifyOrder, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* item = tblOrders->currentItem();
        if (!item || !modify_)
            return;
        // FillList stores these two values on column 0 of each row: the order id under UserRole
        // and the record id under the role after it.
        modify_(seq_, item->data(0, Qt::UserRole).toString().toStdString(), item->data(0, Qt::UserRole + 1).toInt());
    });
    resize(900, 300);
    PlaceBesideOwner(this, owner);
    FillList();
}

void frmBasketDetails::FillList() {
    // The choice is remembered by order id and not by row number, because clear() deletes the
    // items and a new order can shift the rows.
    const QString chosen = tblOrders->currentItem() ? tblOrders->currentItem()->data(0, Qt::UserRole).toString() : QString();
    std::vector<BasketDb::LedgerOrder> ledger;
    try {
        // Read before the list is cleared, so a failure leaves the old rows standing.
        ledger = db_.OrdersOfDay(date_, seq_);
    } catch (const addons::AddonError&) {
        // The list keeps what it showed; the next refresh tries again.
        return;
    }
    tblOrders->clear();
    for (const SummaryRow& r : SummaryRows(ledger, tracker_)) {
        auto* item = new QTreeWidgetItem(tblOrders);
        for (int c = 0; c < kSummaryColCount; ++c)
            item->setText(c, QString::fromStdString(r.cells[c]));
        item->setData(0, Qt::UserRole, QString::fromStdString(r.clOrdId));
        item->setData(0, Qt::UserRole + 1, r.recId);
        if (item->data(0, Qt::UserRole).toString() == chosen)
            tblOrders->setCurrentItem(item);
    }
    // If the chosen order is gone, or nothing was chosen, the first row is taken.
    if (!tblOrders->currentItem() && tblOrders->topLevelItemCount() > 0)
        tblOrders->setCurrentItem(tblOrders->topLevelItem(0));
}

} // namespace tvl::bundlex
