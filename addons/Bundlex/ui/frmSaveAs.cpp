// Enter in either name box saves; Esc does nothing (the dialog has no cancel key).
#include "addons/Bundlex/ui/frmSaveAs.h"

#include "addons/Bundlex/core/LineEdits.h"
#include "addons/Bundlex/ui/SymbolBox.h"
#include "platform/ui/MessageBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tvl::bundlex {

// Asks for a basket name and a button name and has ApplySaveAs store the host's rows under them. A
// refusal is shown and leaves the dialog open; a success tells the host its new current basket and
// then closes. The main window reads the result from its basket number, not from exec.
frmSaveAs::frmSaveAs(LineDialogHost& host, QWidget* owner) : QDialog(owner), host_(host) {
    setWindowTitle(QStringLiteral("Save As"));
    setWindowFlag(Qt::Tool);
    auto* form = new QFormLayout(this);
    txtBasketName = new QLineEdit(this);
    txtButtonName = new QLineEdit(this);
    form->addRow(QStringLiteral("Basket Name:"), txtBasketName);
    form->addRow(QStringLiteral("Button Name:"), txtButtonName);
    auto* buttons = new QHBoxLayout;
    buttonSave = new QPushButton(QStringLiteral("Save"), this);
    buttonCancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* b : {buttonSave, buttonCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    form->addRow(buttons);
    connect(buttonSave, &QPushButton::clicked, this, &frmSaveAs::Save);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtBasketName, &QLineEdit::returnPressed, this, &frmSaveAs::Save);
    connect(txtButtonName, &QLineEdit::returnPressed, this, &frmSaveAs::Save);
    setFixedSize(sizeHint());
    PlaceBesideOwner(this, owner);
}

// A line edit passes Enter on to the dialog after emitting returnPressed. Swallowing it here keeps
// QDialog from also acting on it, so one Enter leads to one Save.
void frmSaveAs::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmSaveAs::Save() {
    const std::string name = txtBasketName->text().toStdString();
    const SaveAsOutcome out = ApplySaveAs(name, txtButtonName->text().toStdString(), host_.Stocks().rows, host_.Database());
    // Returning without accept keeps both names in their boxes, so the trader can correct them and
    // try again.
    if (out.refused) {
        XMessageBox(this, out.refused->text, out.refused->title, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Set before accept, because FileSaveAs compares the basket number as soon as exec returns.
    host_.SetCurrentBasket(out.basketNum, name);
    accept();
}

} // namespace tvl::bundlex
