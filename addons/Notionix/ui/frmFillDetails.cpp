// A quantity or price that is not a number is said so and the dialog stays, so nothing wrong is
// reported and the offer is not lost.
#include "addons/Notionix/ui/frmFillDetails.h"

#include "addons/Notionix/core/DollarProgress.h"
#include "addons/Notionix/ui/frmMain.h"
#include "addons/shared/VbText.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tvl::notionix {

// Shows the offered fill as editable texts; nothing is parsed until OnReport reads the fields
// back. Only cmdReport leads to the owner's ReportFill: cmdDoNotReport just closes the dialog, and
// so declines the offer. The destination box is editable so that a preset missing from its list
// still shows, for example CTDL, which frmMain offers but this list does not have.
frmFillDetails::frmFillDetails(int qty, double price, const QString& dest, frmMain* owner)
    : QDialog(owner), owner_(owner) {
    setObjectName(QStringLiteral("frmFillDetails"));
    setWindowTitle(QStringLiteral("Fill Details"));
    // Closing destroys the dialog, so nobody has to delete it after show(); a pointer kept to it
    // must not be used past that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Not modal, so quotes and fills go on reaching the main window while the offer waits.
    setModal(false);
    auto* form = new QFormLayout(this);
    txtQty = new QLineEdit(QString::number(qty), this);
    txtQty->setObjectName(QStringLiteral("txtQty"));
    txtPrice = new QLineEdit(QString::fromStdString(addons::ShortestDecimal(price)), this);
    txtPrice->setObjectName(QStringLiteral("txtPrice"));
    cboFillDest = new QComboBox(this);
    cboFillDest->setObjectName(QStringLiteral("cboFillDest"));
    cboFillDest->setEditable(true);
    cboFillDest->addItems({"AMEX", "ARCA", "INET", "NITE", "NY/AM", "NYSE", "NYSE+"});
    cboFillDest->setCurrentText(dest);
    form->addRow(QStringLiteral("Qty:"), txtQty);
    form->addRow(QStringLiteral("Price:"), txtPrice);
    form->addRow(QStringLiteral("Dest:"), cboFillDest);
    auto* buttons = new QHBoxLayout;
    cmdReport = new QPushButton(QStringLiteral("Report Fill"), this);
    cmdReport->setObjectName(QStringLiteral("cmdReport"));
    cmdReport->setDefault(true);
    cmdDoNotReport = new QPushButton(QStringLiteral("Do Not Report Fill"), this);
    cmdDoNotReport->setObjectName(QStringLiteral("cmdDoNotReport"));
    buttons->addWidget(cmdReport);
    buttons->addWidget(cmdDoNotReport);
    form->addRow(buttons);
    connect(cmdReport, &QPushButton::clicked, this, &frmFillDetails::OnReport);
    connect(cmdDoNotReport, &QPushButton::clicked, this, &QDialog::close);
}

void frmFillDetails::OnReport() {
    const auto qty = addons::StrictLong(txtQty->text().toStdString());
    const auto price = addons::StrictNumber(txtPrice->text().toStdString());
    // The test is for a missing value, not for zero: a typed 0 parses and is reported as 0.
    if (!qty || !price) {
        XMessageBox(this, "Qty and Price must be numbers.", "", MB_OK);
        return;
    }
    if (owner_)
        owner_->ReportFill(*qty, *price, cboFillDest->currentText().trimmed().toStdString());
    close();
}

} // namespace tvl::notionix
