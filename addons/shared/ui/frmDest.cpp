// Loaded when it opens, saved by "OK" alone; "&Cancel" and Esc drop every change.
#include "addons/shared/ui/frmDest.h"

#include "addons/shared/ui/frmAddName.h"
#include "platform/ui/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace tvl::addons {

// Edits a working copy of tblDest that lives only in the list widget. The constructor fills it
// from the table, the add and delete buttons change the widget alone, and Save replaces the
// table's rows with what Entries reads back. OnOK closes the dialog only once Save has succeeded.
frmDest::frmDest(const QString& connectionName, QWidget* parent) : QDialog(parent), connection_(connectionName) {
    setObjectName(QStringLiteral("frmDest"));
    setWindowTitle(QStringLiteral("Destination Setup"));
    auto* label = new QLabel(QStringLiteral("Available Destinations"), this);
    lvDest = new QListWidget(this);
    lvDest->setObjectName(QStringLiteral("lvDest"));
    cmdAdd = new QPushButton(QStringLiteral("Add Destination"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setDefault(true);
    cmdDelete = new QPushButton(QStringLiteral("Delete Selected Destination"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdOK, cmdCancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* list = new QVBoxLayout;
    list->addWidget(label);
    list->addWidget(lvDest);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addLayout(buttons);
    resize(420, 300);

    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        // The callback captures this dialog, which is also the parent of the new one, so the child
        // cannot outlive what it appends to.
        auto* add = MakeAddDest([this](const std::string& d) { Append(d); }, this);
        // show returns at once and nothing keeps the pointer, so the small dialog deletes itself
        // when it closes; each click makes a fresh one.
        add->setAttribute(Qt::WA_DeleteOnClose);
        add->show();
        add->activateWindow();
        add->txtName->setFocus();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        // The current item can be unselected, and then nothing is removed. Deleting the item also
        // takes it out of the list widget.
        if (QListWidgetItem* it = lvDest->currentItem(); it && it->isSelected())
            delete it;
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmDest::OnOK);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The false means that a closed connection is not opened here; the dialog relies on the add-on
    // having opened it.
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT strDest FROM tblDest ORDER BY strDest")))
        while (q.next())
            Append(q.value(0).toString().trimmed().toStdString());
}

// Gives the rows in the order shown, duplicates included, since neither Append nor this method
// filters them.
std::vector<std::string> frmDest::Entries() const {
    std::vector<std::string> out;
    for (int i = 0; i < lvDest->count(); ++i)
        out.push_back(lvDest->item(i)->text().toStdString());
    return out;
}

void frmDest::Append(const std::string& dest) { lvDest->addItem(QString::fromStdString(dest)); }

bool frmDest::Save(QString* error) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // Every failing step ends here: the error text is taken first, then the transaction is rolled
    // back. The error pointer may be null when the caller wants only the result.
    auto fail = [&](const QSqlError& e) {
        if (error)
            *error = e.nativeErrorCode() + QStringLiteral(" ") + e.text();
        db.rollback();
        return false;
    };
    if (!db.transaction())
        return fail(db.lastError());
    QSqlQuery q(db);
    // The old rows go first, so entries that were kept are not stored twice; until the commit this
    // can still be undone.
    if (!q.exec(QStringLiteral("DELETE FROM tblDest")))
        return fail(q.lastError());
    for (const std::string& d : Entries()) {
        QSqlQuery ins(db);
        // The name is bound as a value, so an apostrophe in it needs no escaping.
        ins.prepare(QStringLiteral("INSERT INTO tblDest (strDest, intEnabled) VALUES (?, 1)"));
        ins.addBindValue(QString::fromStdString(d));
        if (!ins.exec())
            return fail(ins.lastError());
    }
    if (!db.commit())
        return fail(db.lastError());
    return true;
}

void frmDest::OnOK() {
    QString why;
    // On failure the box stays open with its list untouched, so the user can press OK again or
    // cancel.
    if (!Save(&why)) {
        XMessageBox(this, why.toStdString(), "", MB_OK | MB_ICONERROR);
        return;
    }
    accept();
}

} // namespace tvl::addons
