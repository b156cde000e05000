// The quantity box never keeps a text that is no number: it puts back the last one that was.
#include "addons/Bundlex/ui/frmAddStockMain.h"

#include "addons/Bundlex/core/LineEdits.h"
#include "addons/Bundlex/ui/SymbolBox.h"
#include "addons/shared/AddonError.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace tvl::bundlex {

// The destinations are read once, here. A failed read shows a box, and the dialog still opens with
// whatever was added before the failure.
frmAddStockMain::frmAddStockMain(LineDialogHost& host, QWidget* owner) : QDialog(owner), host_(host) {
    setWindowTitle(QStringLiteral("Add Stock"));
    auto* form = new QFormLayout(this);
    txtSymbol = new SymbolBox(this);
    txtQuantity = new QLineEdit(QStringLiteral("0"), this);
    txtQuantity->setAlignment(Qt::AlignRight);
    cboDest = new QComboBox(this);
    form->addRow(QStringLiteral("Symbol:"), txtSymbol);
    form->addRow(QStringLiteral("Quantity:"), txtQuantity);
    form->addRow(QStringLiteral("Destination:"), cboDest);
    auto* buttons = new QHBoxLayout;
    buttonAddStock = new QPushButton(QStringLiteral("Add"), this);
    buttonCancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* b : {buttonAddStock, buttonCancel}) {
        // Without this a focused push button of a dialog becomes its default and takes Enter; here
        // the event filter handles that key.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    form->addRow(buttons);
    connect(buttonAddStock, &QPushButton::clicked, this, &frmAddStockMain::Add);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Putting a text back fires textChanged again, so this handler runs once more on the restored
    // text, which has to be accepted as a number for the calls to end.
    connect(txtQuantity, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QuantityBox box = AddStockQuantity(t.toStdString(), lastValid_);
        lastValid_ = box.lastValid;
        if (box.putBack) {
            txtQuantity->setText(QString::fromStdString(box.text));
            txtQuantity->setCursorPosition(txtQuantity->text().size());
        }
    });
    try {
        // As the table keeps them: its first is the destination a new line gets unless changed.
        for (const std::string& d : host_.Database().EnabledDestinations(false))
            cboDest->addItem(QString::fromStdString(d));
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "Database Error.", MB_OK);
    }
    // With no destination the index is -1, and Add passes an empty text on.
    cboDest->setCurrentIndex(cboDest->count() > 0 ? 0 : -1);
    for (QWidget* w : std::initializer_list<QWidget*>{txtSymbol, txtQuantity, cboDest})
        w->installEventFilter(this);
    PlaceBesideOwner(this, owner);
}

bool frmAddStockMain::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Add();
            // The key ends here; passed on, it would reach QDialog's own Enter handling as well.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmAddStockMain::Add() {
    // Setting the text runs the textChanged handler at once, so lastValid_ is brought up to date
    // before it is passed below.
    if (txtQuantity->text().isEmpty())
        txtQuantity->setText(QStringLiteral("0"));
    const AddStockOutcome out =
        ApplyAddStock(txtSymbol->text().toStdString(), txtQuantity->text().toStdString(), lastValid_,
                      cboDest->currentText().toStdString(), host_.CurrentBasketNum(), host_.Stocks(),
                      host_.Database(), host_.Quotes());
    // A refusal leaves the fields as typed, ready to be corrected.
    if (out.refused) {
        XMessageBox(this, out.refused->text, out.refused->title, MB_OK | MB_ICONWARNING);
        return;
    }
    if (out.reloadStored)
        host_.RefreshStockList();
    // This comes after the reload, since it has to recompute the new rows and not the ones just
    // replaced.
    host_.StocksChanged();
    // Quantity and destination stay for the next line; only the symbol is emptied.
    txtSymbol->clear();
    txtSymbol->setFocus();
}

} // namespace tvl::bundlex
