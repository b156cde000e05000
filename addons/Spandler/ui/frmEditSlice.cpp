// The widget holds no rule of its own: each key and button goes to the model, and the fields are
// read into it before a save.
#include "addons/Spandler/ui/frmEditSlice.h"


#include "addons/Spandler/db/SpandleDb.h"
#include "addons/Spandler/ui/TimeFieldKeys.h"
#include "addons/shared/AddonError.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace tvl::spandler {

namespace {
// The NoInsert policy keeps typed text out of the drop-down: Enter on a price the list does not
// hold leaves the list as it was, while currentText still gives the typed text to Read.
QComboBox* EditCombo(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
QLineEdit* EditLine(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}
QStringList Items(const std::vector<std::string>& v) {
    QStringList l;
    for (const auto& s : v)
        l << QString::fromStdString(s);
    return l;
}
std::optional<StepKey> ArrowOf(int key) {
    switch (key) {
    case Qt::Key_Up: return StepKey::Up;
    case Qt::Key_Down: return StepKey::Down;
    case Qt::Key_Left: return StepKey::Left;
    case Qt::Key_Right: return StepKey::Right;
    }
    return std::nullopt;
}
// Seconds since local midnight, 0 to 86399, with the milliseconds cut off: 10:25:00.900 gives
// 37500.
int NowOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }
} // namespace

// The widget keeps a reference to the book, which must outlive it, and uses db just for the lists
// filled here. The changed callback may be empty; it is tested before each call.
frmEditSlice::frmEditSlice(SliceBook& book, SpandleDb& db, std::function<void()> changed, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), book_(book),
      changed_(std::move(changed)) {
    setObjectName(QStringLiteral("frmEditSlice"));
    setWindowTitle(QStringLiteral("Edit Slice"));
    // Closing destroys the widget, but by a deferred delete, so a handler that calls close() may
    // still finish its own lines.
    setAttribute(Qt::WA_DeleteOnClose);
    cboSide = EditCombo("cboSide", this);
    cboSide->setEnabled(false);
    txtQty = EditLine("txtQty", this);
    txtSym = EditLine("txtSym", this);
    txtSym->setEnabled(false);
    cboPrice = EditCombo("cboPrice", this);
    txtMod = EditLine("txtMod", this);
    cboDest = EditCombo("cboDest", this);
    cboAcct = EditCombo("cboAcct", this);
    dtTime = new QTimeEdit(this);
    dtTime->setObjectName(QStringLiteral("dtTime"));
    dtTime->setDisplayFormat(QStringLiteral("h:mm:ss AP"));
    // The typing filter goes in before this widget's own filter below, and Qt runs the filter
    // installed last first. An arrow key that eventFilter takes therefore stops there and the
    // typing rules do not see it.
    TypeTimesWhole(dtTime);
    txtExpTime = EditLine("txtExpTime", this);
    cboExpAct = EditCombo("cboExpAct", this);
    cmdSave = new QPushButton(QStringLiteral("Save Changes"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdDelete = new QPushButton(QStringLiteral("Cancel Slice"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout(this);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Side:", cboSide}, {"Quantity per slice:", txtQty}, {"Symbol:", txtSym}, {"Price:", cboPrice},
        {"Mod:", txtMod}, {"Destination:", cboDest}, {"Account:", cboAcct}, {"Slice Time:", dtTime},
        {"Expiration Time:", txtExpTime}, {"Expiration Action:", cboExpAct}};
    int r = 0;
    for (auto [caption, w] : rows) {
        grid->addWidget(new QLabel(QLatin1String(caption), this), r, 0);
        grid->addWidget(w, r++, 1, 1, 2);
    }
    grid->addWidget(cmdSave, r, 0);
    grid->addWidget(cmdDelete, r, 1);
    grid->addWidget(cmdCancel, r, 2);

    cboSide->addItems(Items(model_.sides));
    cboPrice->addItems(Items(model_.prices));
    cboExpAct->addItems(Items(model_.expActs));
    try {
        // Destinations are asked for only when there is an account, and a closed database gives
        // two empty lists without a query.
        const auto accounts = db.IsOpen() ? db.LoadAccounts() : std::vector<std::string>{};
        cboAcct->addItems(Items(accounts));
        if (!accounts.empty())
            cboDest->addItems(Items(db.LoadDestinations()));
    } catch (const addons::AddonError&) {
        // Lists the database cannot give stay empty; any text may still be typed.
    }
    for (QObject* o : std::initializer_list<QObject*>{txtMod, txtExpTime, dtTime})
        o->installEventFilter(this);

    connect(cmdSave, &QPushButton::clicked, this, [this] {
        Read();
        // The local wall clock as seconds counted as if it were UTC. At an offset of -14400, 14:00
        // UTC becomes the number for 10:00, and the remainder by 86400 is the local time of day.
        const std::int64_t now = QDateTime::currentSecsSinceEpoch() + QDateTime::currentDateTime().offsetFromUtc();
        if (model_.Save(book_, now) && changed_)
            changed_();
        close();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        // A false result has two meanings. If the book still finds the key, the slice is there but
        // may not be removed, and the box says so; if not, it has already gone and there is
        // nothing to tell.
        if (model_.CancelSlice(book_)) {
            if (changed_)
                changed_();
        } else if (book_.FindSlice(model_.Key())) {
            XMessageBox(this, "Only a slice not sent yet can be deleted; cancel the order of a sent one.", "Spandler",
                        MB_OK);
        }
        close();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

bool frmEditSlice::LoadOrder(int intRowNum) {
    // An "ASAP" slice leaves the picker as it is; it starts at now rather than at midnight.
    model_.sendTime = NowOfDay();
    if (!model_.LoadOrder(book_, intRowNum))
        return false;
    Show();
    return true;
}

void frmEditSlice::Show() {
    cboSide->setEditText(QString::fromStdString(model_.side));
    txtQty->setText(QString::fromStdString(model_.qty));
    txtSym->setText(QString::fromStdString(model_.sym));
    cboPrice->setEditText(QString::fromStdString(model_.price));
    txtMod->setText(QString::fromStdString(model_.mod));
    cboAcct->setEditText(QString::fromStdString(model_.acct));
    cboDest->setEditText(QString::fromStdString(model_.dest));
    // sendTime is in seconds of the day and QTime wants milliseconds: 37500 becomes 37500000,
    // shown as 10:25:00 AM.
    dtTime->setTime(QTime::fromMSecsSinceStartOfDay(model_.sendTime * 1000));
    txtExpTime->setText(QString::fromStdString(model_.expTime));
    cboExpAct->setEditText(QString::fromStdString(model_.expAct));
}

void frmEditSlice::Read() {
    model_.side = cboSide->currentText().toStdString();
    model_.qty = txtQty->text().toStdString();
    model_.sym = txtSym->text().toStdString();
    model_.price = cboPrice->currentText().toStdString();
    model_.mod = txtMod->text().toStdString();
    model_.acct = cboAcct->currentText().toStdString();
    model_.dest = cboDest->currentText().toStdString();
    model_.sendTime = dtTime->time().msecsSinceStartOfDay() / 1000;
    model_.expTime = txtExpTime->text().toStdString();
    model_.expAct = cboExpAct->currentText().toStdString();
}

bool frmEditSlice::eventFilter(QObject* o, QEvent* e) {
    // The release is used because the line edit has by then put the typed character in, so the
    // model judges the whole text. Left and Right are passed as no step, since they belong to the
    // caret.
    if (e->type() == QEvent::KeyRelease && o == txtMod) {
        model_.mod = txtMod->text().toStdString();
        const auto key = ArrowOf(static_cast<QKeyEvent*>(e)->key());
        model_.ModifierKeyUp(key == StepKey::Up || key == StepKey::Down ? key : std::nullopt);
        txtMod->setText(QString::fromStdString(model_.mod));
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto key = ArrowOf(static_cast<QKeyEvent*>(e)->key());
    if (o == txtExpTime) {
        // On the press the key has not reached the field yet, so the model works on the text
        // before it. wasEmpty is taken before ExpTimeKeyDown, which may fill the text in.
        model_.expTime = txtExpTime->text().toStdString();
        const bool wasEmpty = model_.expTime.empty();
        model_.ExpTimeKeyDown(key, NowOfDay());
        txtExpTime->setText(QString::fromStdString(model_.expTime));
        return key.has_value() || wasEmpty; // the step, or the time written, is the key's whole effect
    }
    if (o == dtTime && key) {
        // The picker is read first because the trader may have typed a time since the last step.
        // Eating the arrow keeps QTimeEdit from stepping its own section on top of the model's
        // step.
        model_.sendTime = dtTime->time().msecsSinceStartOfDay() / 1000;
        model_.SendTimeKeyDown(*key);
        dtTime->setTime(QTime::fromMSecsSinceStartOfDay(model_.sendTime * 1000));
        return true;
    }
    return false;
}

} // namespace tvl::spandler
