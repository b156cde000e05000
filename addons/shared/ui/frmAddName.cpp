// A blank-only name is not empty, so it is added as an empty entry; a listed name is not checked.
#include "addons/shared/ui/frmAddName.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvl::addons {

// Asks for one name and hands it over through a callback, not a return value. Typing is
// upper-cased in place; the add button runs OnAdd, which calls back and then closes, while
// cancelling closes without a call. The two Make functions differ only in their texts and the
// box's object name, and return a dialog that is not yet shown.
frmAddName::frmAddName(const QString& caption, const QString& label, const QString& boxName,
                       std::function<void(const std::string&)> added, QWidget* parent)
    : QDialog(parent), added_(std::move(added)) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* text = new QLabel(label, this);
    txtName = new QLineEdit(this);
    txtName->setObjectName(boxName);
    // Every character typed becomes its upper-case form.
    connect(txtName, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString up = t.toUpper();
        if (up != t) {
            // setText moves the cursor to the end, so its place is kept and put back; otherwise a
            // letter typed mid-word would send the next one to the end. setText does not emit
            // textEdited, so this handler is not entered again.
            const int at = txtName->cursorPosition();
            txtName->setText(up);
            txtName->setCursorPosition(at);
        }
    });
    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdAdd, &QPushButton::clicked, this, &frmAddName::OnAdd);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(txtName);
    layout->addLayout(buttons);
    // The height of 0 sets no minimum, so only the width is held to at least 260.
    setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
}

void frmAddName::OnAdd() {
    const QString t = txtName->text();
    if (t.isEmpty() && waitForName)
        return;
    // The emptiness test sees the untrimmed text, while the callback gets it trimmed: " AB "
    // arrives as "AB". The callback runs before accept, while the dialog is still open.
    if (!t.isEmpty() && added_)
        added_(t.trimmed().toStdString());
    accept();
}

frmAddName* MakeAddAccount(std::function<void(const std::string&)> added, QWidget* parent) {
    return new frmAddName(QStringLiteral("Add Account"), QStringLiteral("New Account Name"), QStringLiteral("txtAccount"),
                          std::move(added), parent);
}

frmAddName* MakeAddDest(std::function<void(const std::string&)> added, QWidget* parent) {
    return new frmAddName(QStringLiteral("Add Destination"), QStringLiteral("New Destination"), QStringLiteral("txtDest"),
                          std::move(added), parent);
}

} // namespace tvl::addons
