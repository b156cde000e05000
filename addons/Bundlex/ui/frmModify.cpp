// The modifier keeps its value while "Market" disables its box, and the steps read back the text
// they wrote, so no rounding residue adds up.
#include "addons/Bundlex/ui/frmModify.h"

#include "addons/Bundlex/ui/SymbolBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tvl::bundlex {

// Lets the trader pick a price basis and a modifier and passes both to the callback of whoever
// opened the dialog. box_ holds the values: the combo box feeds it through Chosen, typing through
// textChanged, and the arrows step it and write its text back into the edit. SendNow reads box_,
// closes the dialog and then calls back.
frmModify::frmModify(const QString& caption, bool withLast, Send send, QWidget* owner)
    : QDialog(owner), send_(std::move(send)) {
    setWindowTitle(caption);
    setWindowFlag(Qt::Tool);
    auto* form = new QFormLayout(this);
    cboChangeTo = new QComboBox(this);
    for (const char* t : {"Market", "Bid", "Ask"})
        cboChangeTo->addItem(QString::fromLatin1(t));
    if (withLast)
        cboChangeTo->addItem(QStringLiteral("Last"));
    txtModifier = new QLineEdit(QStringLiteral("0"), this);
    auto* modRow = new QHBoxLayout;
    modRow->addWidget(txtModifier);
    for (int i = 0; i < 2; ++i) {
        UpDownMod[i] = new QToolButton(this);
        UpDownMod[i]->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        modRow->addWidget(UpDownMod[i]);
        connect(UpDownMod[i], &QToolButton::clicked, this, [this, i] {
            box_.Step(i == 0 ? 1 : -1);
            txtModifier->setText(QString::fromStdString(box_.text));
        });
    }
    form->addRow(QStringLiteral("Change to:"), cboChangeTo);
    form->addRow(QStringLiteral("Modifier:"), modRow);
    auto* buttons = new QHBoxLayout;
    btnSend = new QPushButton(QStringLiteral("Send"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* b : {btnSend, btnCancel}) {
        // Otherwise Enter could press a button by itself; the event filter gives Enter its meaning
        // in the two inputs.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    form->addRow(buttons);
    connect(btnSend, &QPushButton::clicked, this, &frmModify::SendNow);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtModifier, &QLineEdit::textChanged, this, [this](const QString& t) { box_.Typed(t.toStdString()); });
    connect(cboChangeTo, &QComboBox::currentIndexChanged, this, &frmModify::Chosen);
    cboChangeTo->installEventFilter(this);
    txtModifier->installEventFilter(this);
    cboChangeTo->setCurrentIndex(0);
    // Called by hand because index 0 is already current after the first addItem, so
    // setCurrentIndex emits no signal and box_.type and the enabled state would not be set.
    Chosen();
    setFixedSize(sizeHint());
    PlaceBesideOwner(this, owner);
}

void frmModify::Chosen() {
    box_.type = cboChangeTo->currentText().toStdString();
    const bool on = box_.Enabled();
    txtModifier->setEnabled(on);
    for (QToolButton* b : UpDownMod)
        b->setEnabled(on);
}

// Installed on the combo box and the modifier. Returning true ends the key there, so neither the
// widget nor the dialog handles the same Enter again.
bool frmModify::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SendNow();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// QDialog would close on Esc; accepting the event here keeps the dialog open.
void frmModify::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmModify::SendNow() {
    // Both values are copied before the dialog closes. The callback comes after accept, so boxes
    // it opens do not appear over this dialog, yet it still finishes before exec returns to the
    // opener.
    const double mod = box_.modifier;
    const std::string type = box_.type;
    accept();
    // Calling an empty std::function would throw, so a missing callback just closes the dialog.
    if (send_)
        send_(mod, type);
}

} // namespace tvl::bundlex
