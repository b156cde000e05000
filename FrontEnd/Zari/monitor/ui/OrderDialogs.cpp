// The monitor's order dialogs over the Qt-free order change and dialog rules.
#include "FrontEnd/Zari/monitor/ui/OrderDialogs.h"
#include "gui/format/DateFormat.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QStyle>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimeZone>
#include <QVBoxLayout>

#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "gui/controls/DoubleEdit.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/controls/QtyEdit.h"
#include "gui/format/Separators.h"
#include "gui/skin/ComboPopups.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ToolkitTexts.h"

namespace tvl::monitor {

namespace {
// Builds the dialogs and leaves the judging of answers to Qt-free functions: a dialog reads its
// widgets into a plain struct, a rule function such as ValidateChange checks it, and a passed
// check lets the base class accept. A failed check goes to Refuse, which warns through the
// replaceable Refused callback and moves the focus. Widgets carry numeric ids, so a control id in
// a check result can be turned back into a widget by FindCtrl. The texts object is held by
// reference in the dialogs that can refuse and must outlive them. Hotkeys, window switching and
// corner storage come in as optional callbacks.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Tags the widget and hands the same pointer back, so that creating, tagging and storing fit in
// one expression.
template <class W>
W* Ctrl(W* w, int id) {
    SetCtrlId(w, id);
    return w;
}

// Uses the first eight characters and ignores a time after them: "20240315093000" gives 15 March
// 2024. Text that does not parse gives an invalid QDate.
QDate DateOf(const std::string& ymd) { return QDate::fromString(Q(ymd.substr(0, 8)), QStringLiteral("yyyyMMdd")); }

// The keypad's digit for a key, the navigation keys counting as the digits they share.
int KeypadDigit(const QKeyEvent* e) {
    // The main keyboard's digits and arrows share these key codes, and the modifier alone tells
    // them apart. The result -1 means the key is no keypad digit.
    if ((e->modifiers() & Qt::KeypadModifier) == 0)
        return -1;
    switch (e->key()) {
    case Qt::Key_0: case Qt::Key_Insert: return 0;
    case Qt::Key_1: case Qt::Key_End: return 1;
    case Qt::Key_2: case Qt::Key_Down: return 2;
    case Qt::Key_3: case Qt::Key_PageDown: return 3;
    case Qt::Key_4: case Qt::Key_Left: return 4;
    case Qt::Key_5: case Qt::Key_Clear: return 5;
    case Qt::Key_6: case Qt::Key_Right: return 6;
    case Qt::Key_7: case Qt::Key_Home: return 7;
    case Qt::Key_8: case Qt::Key_Up: return 8;
    case Qt::Key_9: case Qt::Key_PageUp: return 9;
    default: return -1;
    }
}

// OK (id 1) and Cancel wired to the dialog; Cancel carries id 2 where the dialog names it.
QDialogButtonBox* OkCancel(QDialog* dialog, bool cancelId) {
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    SetCtrlId(box->button(QDialogButtonBox::Ok), 1);
    if (cancelId)
        SetCtrlId(box->button(QDialogButtonBox::Cancel), 2);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

// A refused answer: the warning, then the focus on the control at fault; the dialog stays open.
void Refuse(QDialog* dialog, const RefusalFn& refused, int textId, int captionId, QWidget* focus) {
    // An empty callback skips the warning, but the focus still moves.
    if (refused)
        refused(dialog, textId, captionId);
    if (focus)
        focus->setFocus();
}

// What a dialog shows a refusal with unless a test puts its own in.
RefusalFn RefusalBox(const IMonitorTexts& texts) {
    // The lambda keeps a reference to the texts, not a copy, so they must live as long as the
    // dialog that stores it.
    return [&texts](QWidget* d, int text, int caption) { ShowRefusal(d, texts, text, caption); };
}
} // namespace

// Blocks until the user dismisses the box. Mind the order: the text id comes before the caption id
// here, while QMessageBox takes the title first.
void ShowRefusal(QWidget* dialog, const IMonitorTexts& texts, int textId, int captionId) {
    QMessageBox::warning(dialog, Q(texts.ResString(captionId)), Q(texts.ResString(textId)));
}

// ---- order change ----

CTmOrderChangeDlg::CTmOrderChangeDlg(const ChangeValues& start, bool focusPrice, const IMonitorTexts& texts,
                                     QWidget* owner)
    : QDialog(owner), start_(start), values_(start), texts_(texts) {
    // start_ stays as the order was when the dialog opened, while values_ is the working copy that
    // Read overwrites; ValidateChange is given both.
    SetCtrlId(this, 217);
    auto* form = new QFormLayout(this);
    auto* side = Ctrl(new QLineEdit(Q(start.sideText), this), ctl::Side);
    side->setReadOnly(true);
    // The side is recognised by finding the language's words inside the shown text. Buy is tested
    // first and paints blue, sell red, and a side with neither word purple.
    const bool buy = start.sideText.find(texts.ResString(2709)) != std::string::npos;
    const bool sell = start.sideText.find(texts.ResString(2710)) != std::string::npos;
    side->setStyleSheet(QStringLiteral("background: %1; color: white").arg(buy ? "rgb(0,0,255)" : sell ? "rgb(255,0,0)" : "rgb(192,0,192)"));
    auto shown = [&](int id, const std::string& text) {
        auto* e = Ctrl(new QLineEdit(Q(text), this), id);
        e->setReadOnly(true);
        return e;
    };
    form->addRow(side, shown(ctl::Symbol, start.symbol));
    form->addRow(QStringLiteral("Acct"), shown(ctl::Account, start.account));
    form->addRow(QStringLiteral("Dest"), shown(ctl::Destination, start.destination));
    leaves_ = shown(ctl::Leaves, std::to_string(start.leavesQty));
    form->addRow(QStringLiteral("Lvs"), leaves_);
    qty_ = Ctrl(new QLineEdit(QString::number(start.qty), this), ctl::Qty);
    auto* qtySpin = new tvl::dialogs::CSpinButtons(this, ctl::QtySpin);
    auto* qtyRow = new QHBoxLayout;
    qtyRow->addWidget(qty_, 1), qtyRow->addWidget(qtySpin);
    form->addRow(QStringLiteral("Qty"), qtyRow);
    // steps_ is read at each click, so a later SetSteps takes effect without reconnecting. Text
    // that is not a whole number counts as 0 before the step.
    connect(qtySpin, &tvl::dialogs::CSpinButtons::deltaPos, this, [this](int d) {
        qty_->setText(QString::number(
            StepChangeQty(qty_->text().toInt(), d, steps_.qty, steps_.minQty, 0, steps_.position, steps_.qtyToOpen)));
    });
    // The price box: the price choices in a combo with a spin stepping the price.
    auto* priceBox = Ctrl(new CPriceSpinCombo(this), ctl::Price);
    price_ = priceBox->GetCombo();
    price_->clear();
    // The same bit is tested again in StepEdit, SetGoodTillDates and OnTifChosen, so a change to
    // its meaning has to reach all of them.
    const bool anyPrice = (start.orderFlags2 & 0x8) != 0;
    if (anyPrice)
        price_->addItems({Q(texts.ResString(2879)), Q(texts.ResString(3063))});
    else
        // The quote references (last, bid, ask, yesterday's close, opening bid and ask) in the
        // language's words, among the price labels.
        price_->addItems({Q(texts.ResString(2702)), Q(texts.ResString(2703)), Q(texts.ResString(2704)), Q(texts.ResString(2879)),
                          Q(texts.ResString(3063)), Q(texts.ResString(2880)), Q(texts.ResString(2705)), Q(texts.ResString(2706)),
                          Q(texts.ResString(2707))});
    // The text need not be among the items: a numeric price goes into the edit part as it is.
    price_->setCurrentText(Q(start.priceText));
    // An order of any price (a complex order's net price) may go below zero.
    if (anyPrice)
        static_cast<CPriceCombo*>(price_)->GetEdit()->SetNegative(true);
    priceBox->setMinimumWidth(price_->sizeHint().width() + 20);
    // The price box holds the limit price, or under a stop type the stop price (the trail amount
    // of a trailing stop): plain label 1227 names it, label 1224 in its place under a stop type.
    auto* priceCaption = new QWidget(this);
    auto* captions = new QHBoxLayout(priceCaption);
    captions->setContentsMargins(0, 0, 0, 0);
    plainPriceLabel_ = Ctrl(new QLabel(QStringLiteral("Price"), priceCaption), 1227);
    priceLabel_ = Ctrl(new QLabel(priceCaption), 1224);
    captions->addWidget(plainPriceLabel_), captions->addWidget(priceLabel_);
    form->addRow(priceCaption, priceBox);
    type_ = Ctrl(new QComboBox(this), ctl::Type);
    // Made editable before the text is set, because a fixed list would ignore a type that is not
    // among its labels, and the order's own type may not be.
    tvlgui::SetComboEditable(type_, true);
    type_->addItems({Q(texts.ResString(2823)), Q(texts.ResString(2712)), Q(texts.ResString(3064)), Q(texts.ResString(2681))});
    type_->setCurrentText(Q(start.typeText));
    form->addRow(QStringLiteral("Type"), type_);
    second_ = Ctrl(new QLineEdit(Q(start.secondPrice), this), ctl::SecondPrice);
    auto* secondSpin = new tvl::dialogs::CSpinButtons(this, ctl::SecondSpin);
    secondSpin_ = secondSpin;
    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(second_, 1), secondRow->addWidget(secondSpin);
    secondLabel_ = Ctrl(new QLabel(this), 1228);
    form->addRow(secondLabel_, secondRow);
    // The last argument permits a negative second price, but StepEdit grants it just for an order
    // of any price.
    connect(secondSpin, &tvl::dialogs::CSpinButtons::deltaPos, this, [this](int d) { StepEdit(second_, d, true); });
    display_ = Ctrl(new QComboBox(this), ctl::Display);
    tvlgui::SetComboEditable(display_, true);
    display_->addItem(Q(texts.ResString(3537)));
    display_->setCurrentText(Q(start.displayText));
    form->addRow(QStringLiteral("Display"), display_);
    tif_ = Ctrl(new QComboBox(this), ctl::Tif);
    tvlgui::SetComboEditable(tif_, true);
    tif_->addItems({"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"});
    tif_->setCurrentText(Q(start.tifText));
    form->addRow(QStringLiteral("TIF"), tif_);
    // The good-till date, hidden unless the station's region uses it.
    dateLabel_ = Ctrl(new QLabel(Q(texts.ResString(5720)), this), ctl::DateLabel);
    goodTill_ = Ctrl(new QDateEdit(this), ctl::GoodTill);
    goodTill_->setCalendarPopup(true);
    goodTill_->setDisplayFormat(QString::fromStdString(DatePickerFormat()));
    form->addRow(dateLabel_, goodTill_);
    // The fields are built in either case and hidden here; SetGoodTillDates(true) brings them
    // back.
    dateLabel_->hide(), goodTill_->hide();
    // The activated signal fires on the user's choice and not when code sets the text, which is
    // why SetGoodTillDates calls OnTifChosen itself.
    connect(tif_, &QComboBox::activated, this, [this] { OnTifChosen(); });
    aon_ = Ctrl(new QCheckBox(QStringLiteral("AON"), this), ctl::AllOrNone);
    dni_ = Ctrl(new QCheckBox(QStringLiteral("DNI"), this), ctl::DoNotIncrease);
    dnr_ = Ctrl(new QCheckBox(QStringLiteral("DNR"), this), ctl::DoNotReduce);
    aon_->setChecked(start.allOrNone), dni_->setChecked(start.doNotIncrease), dnr_->setChecked(start.doNotReduce);
    aon_->setToolTip(Q(texts.ResString(2913))), dni_->setToolTip(Q(texts.ResString(2914)));
    dnr_->setToolTip(Q(texts.ResString(2915)));
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(aon_), boxes->addWidget(dni_), boxes->addWidget(dnr_);
    form->addRow(boxes);
    trailing_ = Ctrl(new QCheckBox(QStringLiteral("Trail"), this), ctl::Trailing);
    trailing_->setChecked(start.trailing);
    trailAmt_ = Ctrl(new QLineEdit(QString::number(start.trailAmt), this), ctl::TrailAmt);
    trailInc_ = Ctrl(new QLineEdit(QString::number(start.trailInc), this), ctl::TrailInc);
    auto* trail = new QHBoxLayout;
    auto* amtSpin = new tvl::dialogs::CSpinButtons(this, ctl::TrailAmtSpin);
    auto* incSpin = new tvl::dialogs::CSpinButtons(this, ctl::TrailIncSpin);
    trailAmtSpin_ = amtSpin, trailIncSpin_ = incSpin;
    // Unlike the second price, the two trailing values stop at zero whatever the order, hence the
    // false.
    connect(amtSpin, &tvl::dialogs::CSpinButtons::deltaPos, this, [this](int d) { StepEdit(trailAmt_, d, false); });
    connect(incSpin, &tvl::dialogs::CSpinButtons::deltaPos, this, [this](int d) { StepEdit(trailInc_, d, false); });
    trail->addWidget(trailing_), trail->addWidget(trailAmt_), trail->addWidget(amtSpin), trail->addWidget(trailInc_),
        trail->addWidget(incSpin);
    form->addRow(trail);
    auto* change = Ctrl(new QPushButton(QStringLiteral("Change"), this), ctl::Change);
    auto* cancel = Ctrl(new QPushButton(StandardButtonText(IDCANCEL), this), 2);
    // Qt would otherwise let a push button of a dialog answer Enter by itself. Here keyPressEvent
    // decides whether Enter sends the change.
    change->setAutoDefault(false), cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(change), buttons->addWidget(cancel);
    form->addRow(buttons);
    connect(change, &QPushButton::clicked, this, [this] { OnChange(); });
    // Connected after the controls exist, because UpdateControls touches the spins, labels and
    // edits together. Text set earlier in the constructor therefore triggers nothing, and one
    // explicit call below sets the first state.
    connect(trailing_, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    connect(type_, &QComboBox::currentTextChanged, this, [this] { UpdateControls(); });
    connect(price_, &QComboBox::currentTextChanged, this, [this] { UpdateControls(); });
    // A price label without digits takes no stop type, and a type without a second price drops it.
    connect(price_, &QComboBox::activated, this, [this] {
        // A price such as 181.25 contains digits and leaves the type alone; a bare label such as
        // the one for the last price goes on to clear it.
        if (price_->currentText().contains(QRegularExpression(QStringLiteral("[0-9]"))))
            return;
        type_->setCurrentIndex(-1), type_->setCurrentText(QString());
        second_->clear();
    });
    connect(type_, &QComboBox::activated, this, [this] {
        const std::string t = S(type_->currentText());
        // These are the three types for which UpdateControls enables the second price. Keep both
        // lists the same, or a value could stay behind in a disabled field.
        if (t != texts_.ResString(2712) && t != texts_.ResString(2713) && t != texts_.ResString(2714))
            second_->clear();
    });
    // An order of any price keeps its time in force and execution instructions.
    if (anyPrice)
        for (QWidget* w : std::initializer_list<QWidget*>{tif_, aon_, dni_, dnr_})
            w->setEnabled(false);
    // Sets the first enabled states and captions, now that the controls are filled.
    UpdateControls();
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Refused = RefusalBox(texts_);
    // The filter lets hotkeys and window keys work whichever child has the focus. It covers the
    // children that exist at this point, so a widget added to the dialog must be created above
    // this loop.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    (focusPrice ? static_cast<QWidget*>(price_) : static_cast<QWidget*>(qty_))->setFocus();
}

// May be called at any time after construction; the trailing controls are worked out afresh.
void CTmOrderChangeDlg::SetTrailingAllowed(bool allowed) {
    trailingAllowed_ = allowed;
    UpdateControls();
}

void CTmOrderChangeDlg::SetSteps(const ChangeSteps& steps) {
    // The quantity spin and StepEdit read steps_ when clicked, so storing it is enough for them.
    // The price edit steps by itself and has to be handed its amounts.
    steps_ = steps;
    CPriceEdit* e = static_cast<CPriceCombo*>(price_)->GetEdit();
    e->SetIncAmt(steps.price), e->SetIncAmtLR(steps.priceLR);
    e->SetShiftIncAmt(steps.priceShift), e->SetShiftIncAmtLR(steps.priceShiftLR);
}

void CTmOrderChangeDlg::StepEdit(QLineEdit* edit, int delta, bool negativeOk) {
    // A disabled edit or a price step of zero or less makes the spin do nothing.
    if (!edit->isEnabled() || steps_.price <= 0)
        return;
    double v = edit->text().toDouble() + delta * steps_.price;
    const bool anyPrice = (start_.orderFlags2 & 0x8) != 0;
    // From 0.02 with a step of 0.01, a delta of -3 gives -0.01, which becomes 0 unless both the
    // field and the order allow negative prices.
    if (v < 0 && !(negativeOk && anyPrice))
        v = 0;
    // Rounding to six decimals removes binary residue: 0.1 stepped by 0.2 shows 0.3 and not
    // 0.30000000000000004.
    edit->setText(QString::number(std::round(v * 1e6) / 1e6, 'g', 12));
}

void CTmOrderChangeDlg::SetListRights(const ChangeListRights& rights) {
    // Clearing a combo also empties its edit, so both texts are saved first. They are put back
    // even if the new lists no longer contain them, which keeps the order's present type and time
    // in force on show.
    const QString type = type_->currentText(), tif = tif_->currentText();
    type_->clear();
    for (const std::string& label : ChangeTypeLabels(rights, start_.orderFlags, texts_))
        type_->addItem(Q(label));
    type_->setCurrentText(type);
    // The list is refilled from ChangeTifLabels alone, so an entry that SetGoodTillDates added is
    // lost unless those labels include it. Call SetGoodTillDates after this method.
    tif_->clear();
    for (const std::string& label : ChangeTifLabels(rights, texts_))
        tif_->addItem(Q(label));
    tif_->setCurrentText(tif);
    // The clears and restores above already ran UpdateControls through the text signals, partly on
    // empty texts; this call settles the state on the final ones.
    UpdateControls();
}

void CTmOrderChangeDlg::PlaceAt(QPoint corner) {
    // A negative coordinate counts as no stored corner, and the dialog is centred on the owner's
    // window instead. The size is adjusted first because centring uses rect(). Without an owner
    // the position is left alone.
    if (corner.x() < 0 || corner.y() < 0) {
        adjustSize();
        if (QWidget* owner = parentWidget())
            move(owner->window()->geometry().center() - rect().center());
        return;
    }
    move(corner);
}

void CTmOrderChangeDlg::reject() {
    // The corner is stored before the base class closes the dialog. Cancel and Escape both come
    // through here.
    if (StoreCorner)
        StoreCorner(pos());
    QDialog::reject();
}

void CTmOrderChangeDlg::SetGoodTillDates(bool on) {
    goodTillDates_ = on;
    dateLabel_->setVisible(on), goodTill_->setVisible(on);
    const QString gtd = Q(texts_.ResString(5720));
    // The search keeps a second call from adding the entry twice; the extra price choices below
    // are guarded in the same way.
    if (on && tif_->findText(gtd) < 0)
        tif_->addItem(gtd);
    if (!on)
        return;
    // The region's extra price choices, unless the order takes any price.
    if ((start_.orderFlags2 & 0x8) == 0)
        for (const QString& extra : {Q(texts_.ResString(3065)), Q(texts_.ResString(3064))})
            if (price_->findText(extra) < 0)
                price_->addItem(extra);
    // The stamp is seconds since the epoch read as a UTC day: 1710460800 gives 15 March 2024. Read
    // converts back in UTC too, so the day does not shift with the local zone.
    const QDate start = QDateTime::fromSecsSinceEpoch(start_.goodTill, QTimeZone::utc()).date();
    // QDateEdit ignores an invalid date, so an order without a good-till time leaves the picker as
    // it was, and the next call decides what it shows.
    goodTill_->setDate(start_.goodTill > 0 ? start : QDate());
    // Has to follow the date set above, because it keeps or replaces that date according to the
    // time in force.
    OnTifChosen();
    // An order of any price (OrderFlags2 bit 3) keeps its time in force and date.
    if ((start_.orderFlags2 & 0x8) != 0)
        goodTill_->setEnabled(false);
}

void CTmOrderChangeDlg::OnTifChosen() {
    if (!goodTillDates_)
        return;
    // Clock, when set, replaces the system time. Today is the UTC day, matching how the good-till
    // stamp is read.
    const std::time_t now = Clock ? Clock() : std::time(nullptr);
    const QDate today = QDateTime::fromSecsSinceEpoch(now, QTimeZone::utc()).date();
    const bool gtd = tif_->currentText() == Q(texts_.ResString(5720));
    // Setting the minimum also pushes an earlier date up to today. It is lifted for other times in
    // force, where the picker is just a disabled display.
    if (gtd)
        goodTill_->setMinimumDate(today);
    else
        goodTill_->clearMinimumDate();
    // With today at 15 March, a good-till order dated 20 March keeps its date, while one dated 10
    // March, or any other time in force, shows 15 March.
    if (!gtd || !goodTill_->date().isValid() || goodTill_->date() < today)
        goodTill_->setDate(today);
    goodTill_->setEnabled(gtd && (start_.orderFlags2 & 0x8) == 0);
}

// Works out the enabled states and captions from the present contents of the widgets, not from the
// previous state, so slots and setters can call it in any order and as often as they like.
void CTmOrderChangeDlg::UpdateControls() {
    // Trailing settings only for equities, not on a trailing stop, and only with the permission.
    const std::string type = S(type_->currentText());
    const bool trailType = type == texts_.ResString(2714);
    // Under a trailing stop the price box and the second box hold different things than under
    // other types, so both captions change with it.
    priceLabel_->setText(Q(texts_.ResString(trailType ? 2909 : 2898)));
    secondLabel_->setText(Q(texts_.ResString(trailType ? 3981 : 3982)));
    // Types are recognised by comparing with the language's labels, so typed text counts as a stop
    // type just when it matches one exactly.
    bool stopType = trailType;
    for (int id : {2823, 2712, 2824, 2713})
        stopType = stopType || type == texts_.ResString(id);
    plainPriceLabel_->setVisible(!stopType), priceLabel_->setVisible(stopType);
    // The user's decimal separator is passed along because the price text is in the user's own
    // number form.
    type_->setEnabled(PriceTakesStopType(S(price_->currentText().trimmed()), tvlgui::GetUserSeparators().Decimal));
    const bool equity = start_.instrument == 'E';
    trailing_->setEnabled(equity && !trailType && trailingAllowed_);
    // The checkbox may be available but unticked; the amounts and their spins also need the tick.
    const bool edits = equity && !trailType && trailing_->isChecked() && trailingAllowed_;
    trailAmt_->setEnabled(edits), trailInc_->setEnabled(edits);
    trailAmtSpin_->setEnabled(edits), trailIncSpin_->setEnabled(edits);
    second_->setEnabled(type == texts_.ResString(2712) || type == texts_.ResString(2713) || trailType);
    secondSpin_->setEnabled(second_->isEnabled());
    secondLabel_->setEnabled(second_->isEnabled());
    // ValidateChange has no access to the widgets, so Context tells it whether the trailing
    // amounts could be edited.
    Context.trailEditsEnabled = edits;
}

void CTmOrderChangeDlg::Read() {
    // Empty or unreadable text becomes 0 here and is left for ValidateChange to judge.
    values_.qty = qty_->text().toInt();
    values_.priceText = S(price_->currentText());
    values_.typeText = S(type_->currentText());
    values_.secondPrice = S(second_->text());
    values_.displayText = S(display_->currentText());
    values_.tifText = S(tif_->currentText());
    // The picker's date counts only while it can be edited; otherwise the order keeps its own.
    values_.goodTill = goodTillDates_ && goodTill_->isEnabled()
                           ? goodTill_->date().startOfDay(QTimeZone::utc()).toSecsSinceEpoch()
                           : start_.goodTill;
    values_.allOrNone = aon_->isChecked(), values_.doNotIncrease = dni_->isChecked();
    values_.doNotReduce = dnr_->isChecked(), values_.trailing = trailing_->isChecked();
    values_.trailAmt = trailAmt_->text().toDouble(), values_.trailInc = trailInc_->text().toDouble();
}

void CTmOrderChangeDlg::OnChange() {
    // Reading comes first, since the check works on values_ and not on the widgets. After an
    // accept, values_ holds what was checked.
    Read();
    const ChangeCheck c = ValidateChange(values_, start_, Context, texts_);
    if (!c.ok) {
        Refuse(this, Refused, c.textId, 3980, FindCtrl(this, c.control));
        return;
    }
    // Reached after a passed check alone, so a refused change leaves the stored corner untouched.
    if (StoreCorner)
        StoreCorner(pos());
    accept();
}

void CTmOrderChangeDlg::CloseIfRecord(int recordId) {
    // Ended from outside: the corner stays where the trader last left the dialog.
    if (recordId == start_.recordId)
        QDialog::reject();
}

bool CTmOrderChangeDlg::SwitchKey(const QKeyEvent* e) {
    // Keypad arrows are left out because KeypadDigit counts them as digits: Ctrl with keypad Left
    // is a 4 for the exact quantity, not a window switch.
    if ((e->modifiers() & Qt::ControlModifier) == 0 || (e->modifiers() & Qt::KeypadModifier) != 0)
        return false;
    const int key = e->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
    // True is passed for Ctrl+Right and Ctrl+Tab, false for Ctrl+Left and for Tab with Shift,
    // which Qt reports as Backtab. The key counts as handled even when no callback is set.
    if (SwitchWindow)
        SwitchWindow(key == Qt::Key_Right || (key == Qt::Key_Tab && !shift));
    return true;
}

bool CTmOrderChangeDlg::eventFilter(QObject* watched, QEvent* e) {
    // The station's hotkeys come first, then the window keys, before the focused edit's own keys.
    if (e->type() == QEvent::KeyPress && HotKeyAction) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A held key repeats, so repeats count as no hotkey and the action runs once per press.
        // They then go on to the checks below.
        const int action = k->isAutoRepeat() ? -1 : HotKeyAction(k);
        if (action >= 0) {
            // Action 17 is the one this dialog carries out itself, by moving to the quantity.
            if (action == 17)
                qty_->setFocus();
            // Returning true keeps the key from the focused edit, so a hotkey does not also type
            // its character.
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && SwitchKey(static_cast<QKeyEvent*>(e)))
        return true;
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Accepting the override tells Qt to deliver these arrows as an ordinary key press instead
        // of matching them to a shortcut. That press then comes back to this filter and reaches
        // SwitchKey.
        if ((k->modifiers() & Qt::ControlModifier) != 0 && (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right)) {
            e->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void CTmOrderChangeDlg::keyPressEvent(QKeyEvent* e) {
    // In an editable combo the focus may sit on an inner widget, so both the combo and its
    // descendants are tested. Keypad digits typed there belong to the display size, not the
    // quantity.
    const bool inDisplay = display_->isAncestorOf(focusWidget()) || focusWidget() == display_;
    const int digit = KeypadDigit(e);
    if (e->key() == Qt::Key_Enter || e->key() == Qt::Key_Return) {
        // A held Enter sends the change once at most.
        if (e->isAutoRepeat())
            return;
        const bool keypad = (e->modifiers() & Qt::KeypadModifier) != 0;
        const bool ctrl = (e->modifiers() & Qt::ControlModifier) != 0;
        // Keypad Enter follows transmitKey alone. The main Enter sends with Ctrl held, or without
        // it when enterXmit is set.
        if ((keypad && Keys.transmitKey) || (!keypad && (ctrl || Keys.enterXmit)))
            OnChange();
        return;  // Enter never closes the dialog by itself
    }
    if (SwitchKey(e))
        return;
    if (e->key() == Qt::Key_Control && Keys.numPadQty && !inDisplay && Keys.quickOeQty && Keys.exactQty) {
        qty_->clear();  // Ctrl then keypad digits types the exact quantity
        return;
    }
    if (digit >= 0 && Keys.numPadQty && !inDisplay) {
        // Keypad digits set the quantity; NumLock is not read, so the keypad's navigation keys
        // count as their digits.
        const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
        // In this mode one keypad key sets a whole quantity through KeypadQuantity. The 0 key is
        // passed as 10, so the ten keys run from 1 to 10.
        if (Keys.quickOeQty) {
            // With Ctrl held, digits are appended to the field that the Ctrl press emptied: 1, 5
            // and 0 give 150.
            if (Keys.exactQty && (e->modifiers() & Qt::ControlModifier) != 0)
                qty_->setText(qty_->text() + QString::number(digit));
            else
                qty_->setText(QString::number(
                    KeypadQuantity(Keys.qtyUnits, Keys.shiftThousands && shift, digit == 0 ? 10 : digit)));
        } else if (focusWidget() != qty_) {
            // The first digit replaces the old quantity, then the focus moves with the cursor at
            // the end, so later digits are typed by the edit itself: 2 and then 5 gives 25.
            qty_->setText(QString::number(digit));
            qty_->setFocus();
            qty_->setCursorPosition(qty_->text().size());
        } else {
            QDialog::keyPressEvent(e);
        }
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Goes through this class's own reject, so the corner is stored.
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---- change selected orders ----

CTmChangeSelectedDlg::CTmChangeSelectedDlg(const IMonitorTexts& texts, double priceInc, QWidget* parent)
    : QDialog(parent), texts_(texts) {
    SetCtrlId(this, 359);
    // The amount is added to the base: 180.50 typed over an order of 181 meant 361.50 to a trader
    // who read the unlabelled field as the new price. The caption, labels and tips say so.
    setWindowTitle(Q(texts.ResString(3958)));
    auto* form = new QFormLayout(this);
    base_ = Ctrl(new QComboBox(this), 1384);
    // The position of each entry is its meaning: the index goes out as the answer's base, and
    // index 4 switches the amount off. Reordering the list changes what an answer says.
    base_->addItems({Q(texts.ResString(3956)), Q(texts.ResString(2702)), Q(texts.ResString(2703)), Q(texts.ResString(2704)),
                     Q(texts.ResString(2879))});
    base_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    base_->setToolTip(QStringLiteral("The price the amount is added to: the order's own price, the last, the bid or the ask"));
    auto* amount = new CDoubleEdit(this);
    // The amount is an offset, so lowering a price needs a minus: -0.05 on an order at 20.00 means
    // 19.95.
    amount->SetNegative(true);
    amount->SetPrecision(6);
    // An increment of zero or less falls back to 0.01, so the spin still moves.
    amount->SetIncAmt(priceInc > 0 ? priceInc : 0.01);
    amount->setText(QStringLiteral("0"));
    amount_ = Ctrl(amount, 1094);
    amount_->setToolTip(QStringLiteral("Added to the chosen price (negative to lower it); not the new price itself"));
    form->addRow(Q(texts.ResString(2624)), base_);
    // The spin beside the amount steps it by the price increment.
    form->addRow(Q(texts.ResString(3751)) + QStringLiteral(" (+/-)"),
                 tvl::dialogs::FieldWithSpin(this, amount_, 1095, [this](int d) { amount_->IncrementAmt(d); }));
    // The market choice (index 4) takes no amount.
    connect(base_, &QComboBox::currentIndexChanged, this, [this] { amount_->setEnabled(base_->currentIndex() != 4); });
    form->addRow(OkCancel(this, true));
    Refused = RefusalBox(texts_);
}

// The amount is read even while its edit is disabled, so a base of 4 may come with a number left
// from an earlier choice.
ChangeSelectedAnswer CTmChangeSelectedDlg::Answer() const { return {base_->currentIndex(), amount_->GetValue()}; }

void CTmChangeSelectedDlg::accept() {
    // The answer is taken once and checked before the base class closes the dialog; on a refusal
    // the widgets keep what was entered.
    const ChangeSelectedAnswer a = Answer();
    const DialogCheck c = ValidateChangeSelected(a.base, a.amount);
    if (!c.ok()) {
        Refuse(this, Refused, c.textId, 3958, base_);
        return;
    }
    QDialog::accept();
}

// ---- change selected trades ----

CTmChgSelectedTradesDlg::CTmChgSelectedTradesDlg(const std::vector<std::string>& accounts,
                                                 const std::vector<std::string>& commissions,
                                                 const ContraList& contras, const IMonitorTexts& texts, QWidget* owner)
    : QDialog(owner), texts_(texts), contras_(contras) {
    SetCtrlId(this, 363);
    auto* form = new QFormLayout(this);
    // Makes one row of a tick box and its combo, filling the member pointers through references.
    // The combo starts disabled and then follows the tick.
    auto pair = [&](QCheckBox*& box, int boxId, const char* label, QComboBox*& combo, int comboId, bool editable) {
        box = Ctrl(new QCheckBox(QString::fromLatin1(label), this), boxId);
        combo = Ctrl(new QComboBox(this), comboId);
        tvlgui::SetComboEditable(combo, editable);
        combo->setEnabled(false);
        connect(box, &QCheckBox::toggled, combo, &QWidget::setEnabled);
        form->addRow(box, combo);
    };
    pair(acctOn_, 1947, "Account", acct_, 1160, true);
    pair(clearOn_, 2098, "Clear", clear_, 1261, false);
    pair(flagOn_, 1013, "Flag", flag_, 1262, false);
    pair(commOn_, 2099, "Commission", comm_, 1600, false);
    pair(contraOn_, 1015, "Contra", contra_, 1610, true);
    for (const auto& a : accounts)
        acct_->addItem(Q(a));
    // The inner line edit exists because this combo was made editable above; a fixed list would
    // return null here.
    acct_->lineEdit()->setMaxLength(50);
    // Adding the first item to an empty combo selects it, so the index is reset after the fill. A
    // ticked box then still needs a choice, and no entry is taken by default. The other combos do
    // the same.
    acct_->setCurrentIndex(-1);
    clear_->addItems({Q(texts.ResString(3960)), Q(texts.ResString(3961))});
    clear_->setCurrentIndex(-1);
    flag_->addItems({Q(texts.ResString(7460)), Q(texts.ResString(7461))});
    flag_->setCurrentIndex(-1);
    // The fixed entry comes before the commission names, so it has index 0.
    comm_->addItem(Q(texts.ResString(2861)));
    for (const auto& c : commissions)
        comm_->addItem(Q(c));
    comm_->setCurrentIndex(-1);
    for (const auto& c : contras.names)
        contra_->addItem(Q(c));
    contra_->setCurrentIndex(-1);
    // A long account, commission or contra name shows whole in its drop-down list.
    for (QComboBox* combo : {acct_, comm_, contra_}) {
        // The room for the scroll bar, both frame edges and 8 spare pixels comes on top of the
        // longest text: 180 wide with a 16 pixel bar and a 1 pixel frame gives 206.
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        combo->view()->setMinimumWidth(widest + combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                       2 * combo->view()->frameWidth() + 8);
    }
    form->addRow(OkCancel(this, false));
    Refused = RefusalBox(texts_);
}

// Values are collected whether or not their box is ticked; the flags tell which of them apply. An
// untouched list gives -1. The contra list goes along so that the check has the known names beside
// the typed one.
TradeChangeAnswer CTmChgSelectedTradesDlg::Answer() const {
    TradeChangeAnswer a;
    a.acctOn = acctOn_->isChecked(), a.clearOn = clearOn_->isChecked(), a.flagOn = flagOn_->isChecked();
    a.commOn = commOn_->isChecked(), a.contraOn = contraOn_->isChecked();
    a.acct = S(acct_->currentText().trimmed());
    a.clearChoice = clear_->currentIndex();
    a.flagChoice = flag_->currentIndex();
    a.commName = S(comm_->currentText());
    a.contra = S(contra_->currentText().trimmed());
    a.contras = contras_;
    return a;
}

void CTmChgSelectedTradesDlg::accept() {
    const DialogCheck c = ValidateTradeChange(Answer());
    if (!c.ok()) {
        // The check names the control at fault by id, and the focus goes to that control.
        Refuse(this, Refused, c.textId, 3963, FindCtrl(this, c.control));
        return;
    }
    QDialog::accept();
}

// ---- quick change ----

CTmQuickChangeDlg::CTmQuickChangeDlg(int qty, double price, int qtyStep, double priceStep, bool complexOption,
                                     const IMonitorTexts& texts, QWidget* owner)
    : QDialog(owner, Qt::Popup | Qt::FramelessWindowHint), qty_(qty), price_(price), qtyStep_(qtyStep),
      priceStep_(priceStep), complex_(complexOption), texts_(texts) {
    // As a Qt popup, the box also closes when the user clicks outside it, which does not count as
    // an accept.
    SetCtrlId(this, 662);
    setStyleSheet(QStringLiteral("QDialog { background: palette(tooltip-base); } QLabel { color: palette(tooltip-text); }"));
    text_ = Ctrl(new QLabel(this), 1083);
    Redraw();
}

void CTmQuickChangeDlg::Redraw() {
    // The box is measured on its text: text width + 10 by text height + 8, the text at (3, 3).
    const QString text = Q(FormatResText(texts_.ResString(3985), {std::to_string(qty_), texts_.DoubleText(price_)}));
    text_->setText(text);
    const QSize t = text_->fontMetrics().size(Qt::TextSingleLine, text);
    // The size is fixed before the label is placed because width() is read next. A text of 120 by
    // 14 gives a box of 130 by 22 and a label of 123 by 16.
    setFixedSize(t.width() + 10, t.height() + 8);
    text_->setGeometry(3, 3, width() - 7, t.height() + 2);
}

// The box keeps no record id of its own, so the caller passes in the one it was opened for.
void CTmQuickChangeDlg::CloseIfRecord(int recordId, int ownRecord) {
    if (recordId == ownRecord)
        reject();
}

void CTmQuickChangeDlg::keyPressEvent(QKeyEvent* e) {
    // Tested before the hotkeys, so Escape closes the box even if a hotkey uses that key.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // A station hotkey is consumed here; pressing the quick-change hotkey again closes the box.
    const int action = HotKeyAction && !e->isAutoRepeat() ? HotKeyAction(e) : -1;
    // An action of zero or more ends the handling, so a hotkey placed on an arrow or Enter wins
    // over the meaning it has below.
    if (action >= 0) {
        if (action == 34)
            reject();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: {
        if (e->isAutoRepeat())
            return;
        const bool keypad = (e->modifiers() & Qt::KeypadModifier) != 0;
        // Follows the same rule as the order change dialog: one setting for keypad Enter, another
        // for the main Enter, which Ctrl can stand in for.
        if ((keypad && TransmitKey) || (!keypad && ((e->modifiers() & Qt::ControlModifier) != 0 || EnterXmit)))
            accept();
        return;
    }
    // The arrows change just the members and the shown text; the new values count once Enter
    // accepts the box.
    case Qt::Key_Left: qty_ = QuickChangeQty(qty_, qtyStep_, false); break;
    case Qt::Key_Right: qty_ = QuickChangeQty(qty_, qtyStep_, true); break;
    case Qt::Key_Up: price_ = QuickChangePrice(price_, priceStep_, true, complex_); break;
    case Qt::Key_Down: price_ = QuickChangePrice(price_, priceStep_, false, complex_); break;
    // Returns instead of breaking, as an unhandled key has changed nothing to redraw.
    default: QDialog::keyPressEvent(e); return;
    }
    Redraw();
}

// ---- quick fill ----

CTmQuickFillDlg::CTmQuickFillDlg(const COrderUpdateItem& o, std::time_t serverNow, const IMonitorTexts& texts,
                                 QWidget* owner, const QuickFillSteps& steps)
    : QDialog(owner), texts_(texts), leaves_(o.LvsQty), orderTime_(o.OrderTime), now_(serverNow) {
    // The leaves, order time and server time are copied at construction, so the order object is
    // not needed once the dialog is built.
    SetCtrlId(this, 259);
    setWindowTitle(Q("[" + o.Sym + texts.ResString(3986)));
    auto* form = new QFormLayout(this);
    // The quantity steps within 1 and the order's leaves; the price by its steps.
    qty_ = Ctrl(new CQtyEdit(this), 1584);
    // A step or minimum below 1 is raised to 1, so missing steps still leave a usable spin.
    qty_->SetIncAmt(std::max(1, steps.qty));
    qty_->SetMinAmt(std::max(1, steps.minQty));
    qty_->SetMaxAmt(o.LvsQty);
    // Opens on a complete fill: the whole leaves quantity at the order's limit price, to be
    // lowered for a partial one.
    qty_->setText(QString::number(o.LvsQty));
    price_ = Ctrl(new CPriceEdit(this), 1586);
    price_->SetDecimal(true);
    price_->SetIncAmt(steps.price);
    price_->SetIncAmtLR(steps.priceLR);
    price_->SetShiftIncAmt(steps.priceShift);
    price_->SetShiftIncAmtLR(steps.priceShiftLR);
    price_->setText(Q(texts.DoubleText(o.LmtPrice)));
    contra_ = Ctrl(new QLineEdit(this), 1027);
    time_ = Ctrl(new QTimeEdit(QDateTime::fromSecsSinceEpoch(serverNow, QTimeZone::utc()).time(), this), 1590);
    time_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    clear_ = Ctrl(new QCheckBox(QStringLiteral("Clear"), this), 1827);
    clear_->setChecked(true);
    form->addRow(QStringLiteral("Qty"), tvl::dialogs::FieldWithSpin(this, qty_, 1155, [this](int d) {
                     qty_->IncrementQty(d, 100, 100);
                 }));
    form->addRow(QStringLiteral("Price"), tvl::dialogs::FieldWithSpin(this, price_, 1597, [this](int d) {
                     price_->IncrementPrice(d, true, false, true);
                 }));
    form->addRow(QStringLiteral("Contra"), contra_);
    form->addRow(QStringLiteral("Time"), time_);
    form->addRow(clear_);
    form->addRow(OkCancel(this, false));
    Refused = RefusalBox(texts_);
}

QuickFillAnswer CTmQuickFillDlg::Answer() const {
    QuickFillAnswer a;
    // The edit's own conversion is used so that the number is read in the form the edit writes.
    a.qty = qty_->QtyToNum(qty_->text().trimmed());
    a.price = S(price_->text().trimmed());
    a.contra = S(contra_->text().trimmed());
    // Six digits without separators, ready to be put after an eight-digit date.
    a.time = S(time_->time().toString(QStringLiteral("HHmmss")));
    a.clear = clear_->isChecked();
    return a;
}

void CTmQuickFillDlg::accept() {
    const QuickFillAnswer a = Answer();
    // The server's date and clock, read as UTC like every server stamp of the monitor.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(now_, QTimeZone::utc());
    const std::string nowStamp = S(now.toString(QStringLiteral("yyyyMMddHHmmss")));
    // The fill takes the server's UTC date and the entered time: with a server stamp of
    // 20240315143000 and a time of 142500 it becomes 20240315142500. Both stamps have the same
    // fixed width, so their text order is their time order.
    const std::string fillStamp = nowStamp.substr(0, 8) + a.time;
    const DialogCheck c = ValidateQuickFill(a, leaves_, fillStamp, nowStamp, orderTime_);
    if (!c.ok()) {
        Refuse(this, Refused, c.textId, 3987, FindCtrl(this, c.control));
        return;
    }
    QDialog::accept();
}

// ---- stagecoach ----

CTmStagecoachDlg::CTmStagecoachDlg(const COrderUpdateItem& order, const IMonitorTexts& texts, QWidget* parent)
    : QDialog(parent) {
    // The line is built once from the order and no member is filled here, so the dialog's result
    // is the whole answer.
    SetCtrlId(this, 260);
    auto* layout = new QVBoxLayout(this);
    auto* line = Ctrl(new QLabel(Q(StagecoachLine(order, texts)), this), 1051);
    QFont bold = line->font();
    bold.setWeight(QFont::Bold);
    line->setFont(bold);
    layout->addWidget(line);
    layout->addWidget(OkCancel(this, true));
}

// ---- prior date ----

CTmPriorDateDlg::CTmPriorDateDlg(const std::string& date, const std::string& priorTradingDate,
                                 const std::string& today, const IMonitorTexts& texts, QWidget* owner)
    : QDialog(owner), texts_(texts), prior_(priorTradingDate), today_(today) {
    SetCtrlId(this, 495);
    auto* layout = new QVBoxLayout(this);
    priorRadio_ = Ctrl(new QRadioButton(QStringLiteral("Prior trading date"), this), 1073);
    otherRadio_ = Ctrl(new QRadioButton(QStringLiteral("Other date"), this), 1074);
    date_ = Ctrl(new QDateEdit(this), 1063);
    date_->setDisplayFormat(QString::fromStdString(DatePickerFormat()));
    date_->setCalendarPopup(true);
    // Later days cannot be picked. A prior date shorter than eight characters sets no limit.
    if (prior_.size() >= 8)
        date_->setMaximumDate(DateOf(prior_));
    // Without a usable date the picker starts on the prior trading date. With a prior date of
    // 20240314 and a date of 20240312, it shows 12 March and the other-date button is ticked.
    date_->setDate(date.size() >= 8 ? DateOf(date) : DateOf(prior_));
    (date.substr(0, 8) == prior_.substr(0, 8) ? priorRadio_ : otherRadio_)->setChecked(true);
    // Set by hand because the button was ticked before the connection below existed, so that first
    // change reached no one.
    date_->setEnabled(otherRadio_->isChecked());
    connect(otherRadio_, &QRadioButton::toggled, date_, &QWidget::setEnabled);
    layout->addWidget(priorRadio_), layout->addWidget(otherRadio_), layout->addWidget(date_);
    layout->addWidget(OkCancel(this, false));
    Refused = RefusalBox(texts_);
}

// Reads the picker whichever button is ticked; accept first copies the prior trading date into it
// when that button is chosen.
std::string CTmPriorDateDlg::Date() const { return S(date_->date().toString(QStringLiteral("yyyyMMdd"))); }

void CTmPriorDateDlg::accept() {
    // The picker may still show a day chosen under the other button, so it is overwritten before
    // the check reads it through Date().
    if (priorRadio_->isChecked() && prior_.size() >= 8)
        date_->setDate(DateOf(prior_));
    if (!PriorDateAccepted(Date(), today_)) {
        Refuse(this, Refused, 4401, 4402, date_);
        return;
    }
    QDialog::accept();
}

// ---- attribute legend ----

CTmAttribLegendDlg::CTmAttribLegendDlg(bool trades, const IMonitorTexts& texts, QWidget* frame) : QDialog(frame) {
    SetCtrlId(this, 215);
    // The dialog deletes itself when closed, so it must be created with new, and a pointer to it
    // is dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Stays open beside the frame without blocking it, so the list can be read while working.
    setModal(false);
    setWindowTitle(Q(texts.ResString(trades ? 3915 : 3916)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto rows = AttributeLegend(trades, texts);
    // The table is created at its full size, since setItem below does not add rows.
    auto* list = Ctrl(new QTableWidget(static_cast<int>(rows.size()), 2, this), 1222);
    list->setHorizontalHeaderLabels({Q(texts.ResString(3917)), Q(texts.ResString(3918))});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* letter = new QTableWidgetItem(Q(rows[static_cast<std::size_t>(i)].first));
        letter->setTextAlignment(Qt::AlignCenter);
        // The table takes ownership of the items, so they are not deleted here.
        list->setItem(i, 0, letter);
        list->setItem(i, 1, new QTableWidgetItem(Q(rows[static_cast<std::size_t>(i)].second)));
    }
    // The letter column stays narrow, and the stretched last section gives the rest of the width
    // to the description.
    list->setColumnWidth(0, 40);
    layout->addWidget(list);
    resize(320, 400);
}

} // namespace tvl::monitor
