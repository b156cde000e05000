// The fields are written as typed; the lists rewrite their files whole. An account added twice
// replaces its earlier line, so the schedule never holds two rates for one account.
#include "addons/Notionix/ui/frmSettings.h"

#include "addons/Notionix/core/NtxSettings.h"
#include "addons/Notionix/ui/frmMain.h"
#include "addons/shared/VbText.h"
#include "addons/shared/ui/frmAddName.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvl::notionix {

namespace {
// Edits the order window's defaults, rounding methods, flags and account lists as copies held in
// the dialog's own widgets. The constructor builds the widgets, fills them from the stored values
// and only then connects the buttons. The small add dialogs put entries straight into the lists
// and Delete takes them out there, but nothing is stored until OnOK. OnOK turns the widgets back
// into text, writes it, and then has the order window reload and recompute.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
std::optional<double> Num(const std::string& s) { return addons::StrictNumber(s); }

// A row is found by the key in column 0's user data, not by its shown text, and the match is
// exact. A known key keeps its row and has all three texts overwritten; a new one goes to the end.
// With rows keyed A1-Key and B2-Key, adding A1-Key at 0.02 changes the first row and the count
// stays 2.
void AddCommEntry(QTreeWidget* list, const QString& key, const QString& acct, const QString& comm, const QString& min) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = list->topLevelItem(i);
        if (it->data(0, Qt::UserRole).toString() == key) {
            it->setText(0, acct);
            it->setText(1, comm);
            it->setText(2, min);
            return;
        }
    }
    auto* it = new QTreeWidgetItem(list, {acct, comm, min});
    it->setData(0, Qt::UserRole, key);
}
} // namespace

// Works directly on the caller's list, which it does not own and which must outlive it. Closing
// deletes the dialog, so its opener needs a guarded pointer, as frmSettings has in commAcct.
frmCommAcct::frmCommAcct(QTreeWidget* list, QWidget* parent) : QDialog(parent), list_(list) {
    setObjectName(QStringLiteral("frmCommAcct"));
    setWindowTitle(QStringLiteral("Add Customer Account"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* form = new QFormLayout(this);
    txtAccount = new QLineEdit(this);
    txtAccount->setObjectName(QStringLiteral("txtAccount"));
    txtComm = new QLineEdit(this);
    txtComm->setObjectName(QStringLiteral("txtComm"));
    txtMin = new QLineEdit(this);
    txtMin->setObjectName(QStringLiteral("txtMin"));
    form->addRow(QStringLiteral("Account:"), txtAccount);
    form->addRow(QStringLiteral("Commission ($ per share):"), txtComm);
    form->addRow(QStringLiteral("Minimum commission:"), txtMin);
    auto* row = new QHBoxLayout;
    cmdAdd = new QPushButton(QStringLiteral("Add"), this);
    cmdAdd->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    row->addWidget(cmdAdd);
    row->addWidget(cmdCancel);
    form->addRow(row);
    connect(cmdAdd, &QPushButton::clicked, this, &frmCommAcct::OnAdd);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
}

void frmCommAcct::OnAdd() {
    // Account and commission are required: with either empty the click does nothing and the dialog
    // stays open. The minimum may be blank, and no field is checked here for being a number.
    if (txtAccount->text().isEmpty() || txtComm->text().isEmpty())
        return;
    if (list_)
        AddCommEntry(list_, txtAccount->text() + QStringLiteral("-Key"), txtAccount->text().toUpper(), txtComm->text(),
                     txtMin->text());
    close();
}

frmSettings::frmSettings(frmMain& owner) : QDialog(&owner), owner_(owner) {
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    setModal(false);
    auto* top = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    auto edit = [&](const char* name, const char* label) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        fields->addRow(QString::fromUtf8(label), e);
        return e;
    };
    txtDefault = edit("txtDefault", "Default Execution Account");
    txtSecFee = edit("txtSecFee", "SEC Fee (per $1,000,000)");
    txtComm = edit("txtComm", "Default Comm");
    txtMinComm = edit("txtMinComm", "Default Min Comm");
    top->addLayout(fields);

    // Radio buttons exclude each other among the children of one parent, so each pair gets its own
    // group box; under a shared parent, picking a sell method would clear the buy method. The new
    // buttons are handed back through the pointer references.
    auto methodFrame = [&](const char* title, QRadioButton*& noMore, const char* noMoreText, QRadioButton*& atLeast,
                           const char* atLeastText) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        auto* v = new QVBoxLayout(box);
        noMore = new QRadioButton(QString::fromLatin1(noMoreText), box);
        atLeast = new QRadioButton(QString::fromLatin1(atLeastText), box);
        v->addWidget(noMore);
        v->addWidget(atLeast);
        top->addWidget(box);
    };
    methodFrame("Buy Quantity Calculation Method", optNoMore, "Buy no more than spedified amount.", optAtLeast,
                "Buy at least specified amount. ");
    methodFrame("Sell Quantity Calculation Method", optSellNoMore, "Sell no more than spedified amount.",
                optSellAtLeast, "Sell at least specified amount.");

    auto* general = new QGroupBox(QStringLiteral("General"), this);
    auto* g = new QVBoxLayout(general);
    chkArcaNow = new QCheckBox(QStringLiteral("Send ARCA orders as NOW"), general);
    chkOddLot = new QCheckBox(QStringLiteral("Convert NY Orders to DAY"), general);
    chkEnableSymbol = new QCheckBox(QStringLiteral("Allow Symbol to be changed"), general);
    chkEnableSide = new QCheckBox(QStringLiteral("Allow Side to be changed"), general);
    for (QCheckBox* c : {chkArcaNow, chkOddLot, chkEnableSymbol, chkEnableSide})
        g->addWidget(c);
    top->addWidget(general);

    auto* lists = new QHBoxLayout;
    auto* comm = new QGroupBox(QStringLiteral("Commission"), this);
    auto* cv = new QGridLayout(comm);
    lvComm = new QTreeWidget(comm);
    lvComm->setObjectName(QStringLiteral("lvComm"));
    lvComm->setHeaderLabels({"Account", "$ / share", "$ Min"});
    lvComm->setRootIsDecorated(false);
    // The three columns share the narrow list: the two amounts as wide as they read, the account the
    // rest, so "$ Min" is never left behind a scroll bar.
    lvComm->header()->setStretchLastSection(false);
    lvComm->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvComm->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lvComm->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    cmdAdd = new QPushButton(QStringLiteral("Add"), comm);
    cmdDelete = new QPushButton(QStringLiteral("Delete"), comm);
    cv->addWidget(lvComm, 0, 0, 1, 2);
    cv->addWidget(cmdAdd, 1, 0);
    cv->addWidget(cmdDelete, 1, 1);
    auto* exec = new QGroupBox(QStringLiteral("Execution Accounts"), this);
    auto* ev = new QGridLayout(exec);
    lstExecAccts = new QListWidget(exec);
    lstExecAccts->setObjectName(QStringLiteral("lstExecAccts"));
    cmdAddExe = new QPushButton(QStringLiteral("Add"), exec);
    cmdDelExeAcct = new QPushButton(QStringLiteral("Delete"), exec);
    ev->addWidget(lstExecAccts, 0, 0, 1, 2);
    ev->addWidget(cmdAddExe, 1, 0);
    ev->addWidget(cmdDelExeAcct, 1, 1);
    lists->addWidget(comm);
    lists->addWidget(exec);
    top->addLayout(lists);

    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);

    const NtxDialogValues v = ReadDialogValues();
    txtDefault->setText(Q(v.defaultExecAcct));
    txtSecFee->setText(Q(v.secFee));
    txtComm->setText(Q(v.defaultComm));
    txtMinComm->setText(Q(v.defaultMinComm));
    // 1 picks no-more and any other number at-least, so "1" checks optNoMore and "0" checks
    // optAtLeast. Text that is no number leaves both buttons of the pair clear.
    if (const auto m = Num(v.calcMethod))
        (*m == 1 ? optNoMore : optAtLeast)->setChecked(true);
    if (const auto m = Num(v.sellCalcMethod))
        (*m == 1 ? optSellNoMore : optSellAtLeast)->setChecked(true);
    const std::pair<QCheckBox*, const std::string*> checks[] = {
        {chkArcaNow, &v.now}, {chkOddLot, &v.convNyOdd}, {chkEnableSymbol, &v.symbol}, {chkEnableSide, &v.side}};
    // Any nonzero number ticks the box; text that is no number leaves it unticked, as it was
    // built. A stored 2 therefore shows as ticked and is written as 1 on OK.
    for (auto [box, text] : checks)
        if (const auto n = Num(*text))
            box->setChecked(*n != 0);
    // Loading uses the same key lookup as adding, so when two stored lines carry the same account,
    // one row is shown with the later line's amounts. The execution accounts below have no key,
    // and repeats are kept.
    for (const CommLine& l : ReadCommList())
        AddCommEntry(lvComm, Q(l.account) + QStringLiteral("-Key"), Q(l.account), Q(l.comm), Q(l.min));
    for (const std::string& a : ReadExecList())
        lstExecAccts->addItem(Q(a));

    connect(cmdOK, &QPushButton::clicked, this, &frmSettings::OnOK);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    // Deleting an item also takes it out of its widget. With no current item the pointer is null
    // and the delete does nothing, so no check is needed; the execution list works the same way.
    connect(cmdDelete, &QPushButton::clicked, this, [this] { delete lvComm->currentItem(); });
    connect(cmdDelExeAcct, &QPushButton::clicked, this, [this] { delete lstExecAccts->currentItem(); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmSettings::ShowAddCustomer);
    connect(cmdAddExe, &QPushButton::clicked, this, &frmSettings::ShowAddExec);
}

void frmSettings::ShowAddCustomer() {
    // commAcct turns null when the dialog deletes itself on closing. One still open is brought
    // forward with its typed text kept, and a closed one is built anew with empty fields.
    if (!commAcct)
        commAcct = new frmCommAcct(lvComm, this);
    commAcct->move(geometry().topLeft() + QPoint(40, 40));
    commAcct->show();
    commAcct->raise();
}

void frmSettings::ShowAddExec() {
    if (!execAcct) {
        auto* d = new addons::frmAddName(
            QStringLiteral("Add Execution Account"), QStringLiteral("Account:"), QStringLiteral("txtAccount"),
            [this](const std::string& a) { lstExecAccts->addItem(Q(a)); }, this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->waitForName = true;
        execAcct = d;
    }
    execAcct->move(geometry().topLeft() + QPoint(40, 40));
    execAcct->show();
    execAcct->raise();
}

void frmSettings::OnOK() {
    NtxDialogValues v;
    v.defaultExecAcct = S(txtDefault->text());
    v.secFee = S(txtSecFee->text());
    v.defaultComm = S(txtComm->text());
    v.defaultMinComm = S(txtMinComm->text());
    // Only the no-more button is asked, so a pair with neither button picked is written as 0, the
    // same as at-least.
    v.calcMethod = optNoMore->isChecked() ? "1" : "0";
    v.sellCalcMethod = optSellNoMore->isChecked() ? "1" : "0";
    auto flag = [](QCheckBox* c) { return std::string(c->isChecked() ? "1" : "0"); };
    v.now = flag(chkArcaNow);
    v.convNyOdd = flag(chkOddLot);
    v.symbol = flag(chkEnableSymbol);
    v.side = flag(chkEnableSide);
    WriteDialogValues(v);
    std::vector<CommLine> comm;
    // Rows are taken in shown order and from their texts, not their keys, so the -Key suffix stays
    // out of what is stored.
    for (int i = 0; i < lvComm->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = lvComm->topLevelItem(i);
        comm.push_back({S(it->text(0)), S(it->text(1)), S(it->text(2))});
    }
    WriteCommList(comm);
    std::vector<std::string> exec;
    for (int i = 0; i < lstExecAccts->count(); ++i)
        exec.push_back(S(lstExecAccts->item(i)->text()));
    WriteExecList(exec);
    // The order window takes its values from storage, so these calls must follow all three writes.
    // CalcQty comes last so that the quantity is worked out from the reloaded settings and
    // commission.
    owner_.ReadComm();
    owner_.ReadExecAccts();
    owner_.LoadIni();
    owner_.FillCommValues();
    owner_.CalcQty();
    CloseWithAddDialogs();
}

// The add dialogs are windows of their own and close first, so none is left open to change lists
// that were already written. A null pointer here means never opened or already closed.
void frmSettings::CloseWithAddDialogs() {
    if (commAcct)
        commAcct->close();
    if (execAcct)
        execAcct->close();
    close();
}

} // namespace tvl::notionix
