// The lists are the model's; adding and deleting change only them until OK, which writes the file
// and replaces both tables in one transaction, so a failure leaves the stored lists whole.
#include "addons/Spandler/ui/frmSettings.h"

#include "addons/Spandler/db/SpandleDb.h"
#include "addons/Spandler/ui/TimeFieldKeys.h"
#include "addons/shared/AddonError.h"
#include "addons/shared/ui/QtFormGeometry.h"
#include "addons/shared/ui/frmAddName.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace tvl::spandler {

namespace {
// The field is editable, so a stored value that is not among the list entries can still be shown
// and typed. NoInsert keeps Enter from adding the typed text to the list; entries come only from
// the code that fills it. Save reads the text of the field, not a list index.
QComboBox* SettingsCombo(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
QStringList SettingsItems(const std::vector<std::string>& v) {
    QStringList l;
    for (const auto& s : v)
        l << QString::fromStdString(s);
    return l;
}
QPushButton* SettingsButton(const char* text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(QLatin1String(text), parent);
    b->setObjectName(QLatin1String(name));
    // In a dialog a push button is auto-default unless told otherwise, and would then take over
    // Enter when it gets the focus. With this off, only a button marked explicitly as default
    // answers to Enter.
    b->setAutoDefault(false);
    return b;
}
// One more entry in a drop-down's list; the text in the field stays (an empty list would
// otherwise take its first entry as the field's text).
void OfferChoice(QComboBox* box, const std::string& name) {
    const QString kept = box->currentText();
    box->addItem(QString::fromStdString(name));
    box->setEditText(kept);
}
} // namespace

// The widgets are built first, then the model is loaded, then the fields are filled from it, and
// the buttons are connected last. The callback `saved` is kept for Save, which hands it the
// default account once everything is written.
frmSettings::frmSettings(SpandleDb& db, std::function<void(const std::string&)> saved, QWidget* parent)
    : QDialog(parent), db_(db), saved_(std::move(saved)) {
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("General Settings"));
    // Closing by OK or Cancel also deletes the dialog, so it must be created with new, and a
    // pointer kept to it has to notice the deletion, as a QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* defaults = new QGroupBox(QStringLiteral("Defaults"), this);
    cboDefaultAcct = SettingsCombo("cboDefaultAcct", defaults);
    cboListedDest = SettingsCombo("cboListedDest", defaults);
    cboOtcDest = SettingsCombo("cboOtcDest", defaults);
    dtStartTime = new QTimeEdit(defaults);
    dtStartTime->setObjectName(QStringLiteral("dtStartTime"));
    dtEndTime = new QTimeEdit(defaults);
    dtEndTime->setObjectName(QStringLiteral("dtEndTime"));
    for (QTimeEdit* t : {dtStartTime, dtEndTime}) {
        t->setDisplayFormat(QStringLiteral("h:mm:ss AP"));
        TypeTimesWhole(t);
    }
    txtInterval = new QLineEdit(defaults);
    txtInterval->setObjectName(QStringLiteral("txtInterval"));
    cboBuyPrice = SettingsCombo("cboBuyPrice", defaults);
    cboSellPrice = SettingsCombo("cboSellPrice", defaults);
    ckIgnoreTotalQty = new QCheckBox(QStringLiteral("Ignore total qty when slicing Desk orders"), defaults);
    ckIgnoreTotalQty->setObjectName(QStringLiteral("ckIgnoreTotalQty"));
    auto* grid = new QGridLayout(defaults);
    const std::pair<const char*, QWidget*> fields[] = {
        {"Account:", cboDefaultAcct}, {"Listed destination:", cboListedDest}, {"OTC destination:", cboOtcDest},
        {"Start time:", dtStartTime}, {"End time:", dtEndTime},              {"Interval (minutes):", txtInterval},
        {"Price if buying:", cboBuyPrice}, {"Price if selling:", cboSellPrice}};
    // The caption and its field share a row because the counter moves on only in the second
    // addWidget. The eight pairs take rows 0 to 7, which leaves row 8 for the check box, spanning
    // both columns.
    int row = 0;
    for (auto [caption, w] : fields) {
        grid->addWidget(new QLabel(QLatin1String(caption), defaults), row, 0);
        grid->addWidget(w, row++, 1);
    }
    grid->addWidget(ckIgnoreTotalQty, row, 0, 1, 2);

    auto* accounts = new QGroupBox(QStringLiteral("Accounts"), this);
    lvAccounts = new QListWidget(accounts);
    lvAccounts->setObjectName(QStringLiteral("lvAccounts"));
    cmdAdd = SettingsButton("Add Account", "cmdAdd", accounts);
    cmdDelete = SettingsButton("Delete Selected Account", "cmdDelete", accounts);
    auto* al = new QVBoxLayout(accounts);
    al->addWidget(lvAccounts);
    al->addWidget(cmdAdd);
    al->addWidget(cmdDelete);

    auto* dests = new QGroupBox(QStringLiteral("Destinations"), this);
    lvDest = new QListWidget(dests);
    lvDest->setObjectName(QStringLiteral("lvDest"));
    cmdAddDest = SettingsButton("Add Destination", "cmdAddDest", dests);
    // Enter in one of the dialog's fields therefore opens the window for adding a destination; it
    // does not press OK.
    cmdAddDest->setDefault(true);
    cmdDelDest = SettingsButton("Delete Selected Destination", "cmdDelDest", dests);
    auto* dl = new QVBoxLayout(dests);
    dl->addWidget(lvDest);
    dl->addWidget(cmdAddDest);
    dl->addWidget(cmdDelDest);

    cmdOK = SettingsButton("&OK", "cmdOK", this);
    cmdCancel = SettingsButton("&Cancel", "cmdCancel", this);
    auto* frames = new QHBoxLayout;
    frames->addWidget(defaults);
    frames->addWidget(accounts);
    frames->addWidget(dests);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);

    // Opening: the file, then the tables, then the fixed price choices.
    addons::clsIniFile ini;
    model_.Load(ini);
    try {
        model_.SetLists(db_.LoadAccounts(), db_.LoadAllDestinations());
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "", MB_OK | MB_ICONERROR);
    }
    // The choices must go in before the texts are set below. The first entry added to an empty
    // drop-down becomes its text, so the reverse order would overwrite the loaded value.
    cboDefaultAcct->addItems(SettingsItems(model_.accountChoices));
    cboListedDest->addItems(SettingsItems(model_.destinationChoices));
    cboOtcDest->addItems(SettingsItems(model_.destinationChoices));
    cboBuyPrice->addItems(SettingsItems(model_.priceChoices));
    cboSellPrice->addItems(SettingsItems(model_.priceChoices));
    cboDefaultAcct->setEditText(QString::fromStdString(model_.Acct));
    cboListedDest->setEditText(QString::fromStdString(model_.ListedDest));
    cboOtcDest->setEditText(QString::fromStdString(model_.OtcDest));
    // The model counts seconds since midnight and QTime takes milliseconds: 34200 becomes
    // 34,200,000, shown as 9:30:00 AM. Save divides by 1000 to get back.
    dtStartTime->setTime(QTime::fromMSecsSinceStartOfDay(model_.StartTime * 1000));
    dtEndTime->setTime(QTime::fromMSecsSinceStartOfDay(model_.EndTime * 1000));
    txtInterval->setText(QString::fromStdString(model_.Interval));
    cboBuyPrice->setEditText(QString::fromStdString(model_.BuyPrice));
    cboSellPrice->setEditText(QString::fromStdString(model_.SellPrice));
    ckIgnoreTotalQty->setChecked(model_.IgnoreTotalQty);
    ShowLists();

    // Shared by both Add buttons: `make` builds the right window and `account` tells the callback
    // which list gets the name. A new name also goes into the matching drop-downs, so it can be
    // chosen as a default at once; a destination goes into both the listed and the OTC one.
    auto adder = [this](auto make, bool account) {
        addons::frmAddName* add = make(
            [this, account](const std::string& name) {
                if (account) {
                    model_.AddAccount(name);
                    OfferChoice(cboDefaultAcct, name);
                } else {
                    model_.AddDestination(name);
                    OfferChoice(cboListedDest, name);
                    OfferChoice(cboOtcDest, name);
                }
                ShowLists();
            },
            this);
        add->setAttribute(Qt::WA_DeleteOnClose);
        // The position is worked out at each click, so the window opens relative to where the
        // dialog stands now.
        add->move(x() + addons::PixelsX(*this, 500), y() + addons::PixelsY(*this, 500));
        add->show();
        add->activateWindow();
    };
    // The lambda is captured by value because `adder` is a local of the constructor and clicks
    // arrive after it has returned.
    connect(cmdAdd, &QPushButton::clicked, this, [adder] { adder(addons::MakeAddAccount, true); });
    connect(cmdAddDest, &QPushButton::clicked, this, [adder] { adder(addons::MakeAddDest, false); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        // A row can be current without being selected, so both are checked and a click with
        // nothing selected removes nothing. The row number serves directly as the index into the
        // model's list: with A, B, C shown, row 1 removes B.
        if (lvAccounts->currentItem() && lvAccounts->currentItem()->isSelected())
            GeneralSettings::RemoveAt(model_.accounts, lvAccounts->currentRow());
        ShowLists();
    });
    connect(cmdDelDest, &QPushButton::clicked, this, [this] {
        if (lvDest->currentItem() && lvDest->currentItem()->isSelected())
            GeneralSettings::RemoveAt(model_.destinations, lvDest->currentRow());
        ShowLists();
    });
    // The dialog closes only when Save succeeds; otherwise it stays open with the entries intact,
    // and OK can be pressed again.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Both lists are refilled in the model's order, which the Delete buttons rely on when they use a
// row as an index. Refilling drops the selection, so a further delete needs a new one. The
// drop-downs are not touched here.
void frmSettings::ShowLists() {
    lvAccounts->clear();
    lvAccounts->addItems(SettingsItems(model_.accounts));
    lvDest->clear();
    lvDest->addItems(SettingsItems(model_.destinations));
}

// Copies the fields into the model, writes the settings file, then the tables, and last calls the
// callback. A false result means that the table rewrite failed and the user has been told; the
// file has been written by then, and the callback is not run.
bool frmSettings::Save() {
    model_.Acct = cboDefaultAcct->currentText().toStdString();
    model_.ListedDest = cboListedDest->currentText().toStdString();
    model_.OtcDest = cboOtcDest->currentText().toStdString();
    // Whole seconds are stored: 4:00:00 PM is 57,600,000 ms and gives 57600. Any fraction of a
    // second is cut off by the integer division.
    model_.StartTime = dtStartTime->time().msecsSinceStartOfDay() / 1000;
    model_.EndTime = dtEndTime->time().msecsSinceStartOfDay() / 1000;
    model_.Interval = txtInterval->text().toStdString();
    model_.BuyPrice = cboBuyPrice->currentText().toStdString();
    model_.SellPrice = cboSellPrice->currentText().toStdString();
    model_.IgnoreTotalQty = ckIgnoreTotalQty->isChecked();
    addons::clsIniFile ini;
    model_.Save(ini);
    try {
        db_.RewriteAccountsAndDestinations(model_.accounts, model_.destinations);
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "", MB_OK | MB_ICONERROR);
        return false;
    }
    // The callback may be empty, and calling an empty std::function throws. It runs after both
    // writes, so it can read the new values back, and before the dialog closes.
    if (saved_)
        saved_(model_.Acct);
    return true;
}

} // namespace tvl::spandler
