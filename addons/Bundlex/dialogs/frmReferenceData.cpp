// The account lists change only in the window until "OK"; a sequence number takes effect at once.
#include "addons/Bundlex/dialogs/frmReferenceData.h"

#include "addons/Bundlex/dialogs/DialogSupport.h"
#include "addons/Bundlex/dialogs/DialogTexts.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvl::bundlex {

namespace {
// Builds three small dialogs and connects them to their models. The account window loads its lists
// from the database when it is constructed, edits the model and its own widgets side by side, and
// writes to the database only on OK, after which the host reads the accounts again. Its add window
// passes one typed name back through frmSetup::AddAccount and closes. The sequence window works on
// the host's live settings: each Set button hands its text to the model, and the result decides
// between an error and refreshed numbers.
QPushButton* Button(const char* text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

frmSetup::frmSetup(BundlexHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral(" Account Setup"));
    lvAccounts = new QListWidget(this);
    lvAccounts->setObjectName(QStringLiteral("lvAccounts"));
    cboDefault = new QComboBox(this);
    cboDefault->setObjectName(QStringLiteral("cboDefault"));
    // Editable, so the default account can be text that is not in the list. NoInsert stops Enter
    // from adding that text as an entry, which would put the drop-down out of step with
    // model.cboDefault.
    cboDefault->setEditable(true);
    cboDefault->setInsertPolicy(QComboBox::NoInsert);
    cmdAdd = Button("Add Account", "cmdAdd", this);
    cmdAdd->setDefault(true);
    cmdDelete = Button("Delete Selected Account", "cmdDelete", this);
    cmdOK = Button("OK", "cmdOK", this);
    cmdCancel = Button("&Cancel", "cmdCancel", this);
    auto* frame = new QGroupBox(QStringLiteral("Default Account"), this);
    (new QVBoxLayout(frame))->addWidget(cboDefault);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Available Accounts"), this));
    left->addWidget(lvAccounts);
    auto* right = new QVBoxLayout;
    right->addWidget(cmdAdd);
    right->addWidget(cmdDelete);
    right->addWidget(frame);
    right->addStretch();
    right->addWidget(cmdOK);
    right->addWidget(cmdCancel);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left, 1);
    all->addLayout(right);
    resize(440, 300);

    // The add window is modeless, frees itself on closing, and is a child of this one, so it
    // cannot outlive the setup window it reports to.
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        auto* add = new frmAddAccount(this);
        add->show();
        add->activateWindow();
        add->txtAccount->setFocus();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        QListWidgetItem* it = lvAccounts->currentItem();
        // A list's current item need not be selected, for instance after the selection is cleared,
        // so both are tested before deleting.
        if (!it || !it->isSelected())
            return;
        // The row is looked up while the item is still in the list. Deleting the item then removes
        // it from the widget, so later rows move up by one and must do so in the model as well.
        // The default drop-down is not changed here.
        model.DeleteAt(lvAccounts->row(it));
        delete it;
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmSetup::OnOK);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    std::string why;
    const bool read = model.Load(host_.Core().m_DB, &why);
    // Shown even after a failed load, with whatever the model then holds; the reason follows in a
    // message box while the window is still being constructed.
    ShowLists();
    if (!read)
        XMessageBox(this, why, "Error loading file.", MB_OK);
}

// The default text is set last because clearing the drop-down wipes it, and the first entry added
// to an empty one becomes the current text.
void frmSetup::ShowLists() {
    lvAccounts->clear();
    cboDefault->clear();
    for (const auto& a : model.lvAccounts)
        lvAccounts->addItem(Q(a));
    for (const auto& a : model.cboDefault)
        cboDefault->addItem(Q(a));
    cboDefault->setEditText(Q(model.defaultText));
}

// The default text is saved first and put back at the end, since adding to an empty drop-down
// would overwrite what the user had there. An empty name returns before back() is read, which
// would otherwise repeat the last account or read an empty vector. The names shown come from the
// model, so they carry its upper-casing.
void frmSetup::AddAccount(const std::string& typed) {
    const std::string text = S(cboDefault->currentText());
    model.AddAccount(typed);
    if (typed.empty())
        return;
    lvAccounts->addItem(Q(model.lvAccounts.back()));
    cboDefault->addItem(Q(model.cboDefault.back()));
    cboDefault->setEditText(Q(text));
}

// Only the default text needs collecting; additions and deletions are already in the model. A
// failed save keeps the window open with the edits intact, and the host rereads the accounts only
// after a successful one.
void frmSetup::OnOK() {
    model.defaultText = S(cboDefault->currentText());
    std::string why;
    if (!model.Save(host_.Core().m_DB, &why)) {
        XMessageBox(this, kTextAccountsNotSaved + why, "Database Error.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    host_.ReadAccounts();
    accept();
}

// The setup window is both parent and receiver, so the captured pointer stays valid as long as
// this dialog exists. Add closes the window even when the name is empty.
frmAddAccount::frmAddAccount(frmSetup* setup) : QDialog(setup) {
    setObjectName(QStringLiteral("frmAddAccount"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Add Account"));
    txtAccount = new QLineEdit(this);
    txtAccount->setObjectName(QStringLiteral("txtAccount"));
    cmdAdd = Button("&Add", "cmdAdd", this);
    cmdAdd->setDefault(true);
    cmdCancel = Button("&Cancel", "cmdCancel", this);
    auto* all = new QVBoxLayout(this);
    all->addWidget(new QLabel(QStringLiteral("New Account Name"), this));
    all->addWidget(txtAccount);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdAdd);
    row->addWidget(cmdCancel);
    all->addLayout(row);
    MakeToolWindow(this);
    connect(cmdAdd, &QPushButton::clicked, this, [this, setup] {
        setup->AddAccount(S(txtAccount->text()));
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmResetSeq::frmResetSeq(BundlexHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmResetSeq"));
    setWindowTitle(QStringLiteral("Reset Basket/Trade Sequence Number"));
    // The disabled boxes only display the next numbers held by the model; the enabled ones take
    // the new number and start at 1.
    const auto box = [this](const char* name, const std::string& text, bool enabled) {
        auto* e = new QLineEdit(Q(text), this);
        e->setObjectName(QString::fromLatin1(name));
        e->setEnabled(enabled);
        return e;
    };
    txtNextBasketNo = box("txtNextBasketNo", model.txtNextBasketNo, false);
    txtSetBasketNo = box("txtSetBasketNo", "1", true);
    txtNextTradeNum = box("txtNextTradeNum", model.txtNextTradeNo, false);
    txtSetTradeNum = box("txtSetTradeNum", "1", true);
    cmdSetBasNum = Button("Set Basket No", "cmdSetBasNum", this);
    cmdSetTradeNum = Button("Set Trade No", "cmdSetTradeNum", this);
    cmdClose = Button("Close", "cmdClose", this);
    const auto frame = [this](const char* title, const char* l1, QLineEdit* e1, const char* l2, QLineEdit* e2,
                              QPushButton* b) {
        auto* g = new QGroupBox(QString::fromUtf8(title), this);
        auto* grid = new QGridLayout(g);
        grid->addWidget(new QLabel(QString::fromUtf8(l1), g), 0, 0);
        grid->addWidget(e1, 0, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(l2), g), 1, 0);
        grid->addWidget(e2, 1, 1);
        grid->addWidget(b, 2, 1);
        return g;
    };
    auto* all = new QVBoxLayout(this);
    all->addWidget(frame("Set Basket Sequence Number", "Next Basket Seq No is:", txtNextBasketNo,
                         "Set Basket Seq No to:", txtSetBasketNo, cmdSetBasNum));
    all->addWidget(frame("Set Trade Sequence Number", "Next Trade Seq No is:", txtNextTradeNum,
                         "Set Trade Seq No to:", txtSetTradeNum, cmdSetTradeNum));
    all->addWidget(cmdClose, 0, Qt::AlignRight);
    connect(cmdSetBasNum, &QPushButton::clicked, this, [this] { Set(true); });
    connect(cmdSetTradeNum, &QPushButton::clicked, this, [this] { Set(false); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

// s is a reference to the host's settings, not a copy, so the model works on the values in use. A
// refusal shows the model's text, returns focus to the box concerned and leaves the displayed
// numbers alone. On success both displays are refreshed from the model, whichever number was set.
void frmResetSeq::Set(bool basket) {
    BasketSettings& s = host_.Settings().Settings;
    const SeqResult r = basket ? model.SetBasketNo(S(txtSetBasketNo->text()), s)
                               : model.SetTradeNo(S(txtSetTradeNum->text()), s);
    if (!r.ok) {
        XMessageBox(this, r.text, r.title, MB_OK | MB_ICONEXCLAMATION);
        (basket ? txtSetBasketNo : txtSetTradeNum)->setFocus();
        return;
    }
    txtNextBasketNo->setText(Q(model.txtNextBasketNo));
    txtNextTradeNum->setText(Q(model.txtNextTradeNo));
    XMessageBox(this, r.text, r.title, MB_OK);
}

} // namespace tvl::bundlex
