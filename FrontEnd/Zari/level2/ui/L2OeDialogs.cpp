// The order-entry settings and reserve-quantity dialogs: controls by id, the live enable rules,
// and OK or a send button running the checks (the first fault warns and keeps the dialog).
#include "FrontEnd/Zari/level2/ui/L2OeDialogs.h"

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "gui/controls/DoubleEdit.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/QtyEdit.h"
#include "gui/format/NumberFormat.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"

namespace tvl::level2 {
namespace {
// Qt's std::string conversions read and write UTF-8, so text outside ASCII survives the trip from
// the model to a control and back.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// A combo filled here opens on its first entry, because Qt selects the first item added to an
// empty list. Callers that need a blank start must set the index to -1 themselves.
QComboBox* Combo(QWidget* parent, int id, const std::vector<std::string>& items, bool editable) {
    auto* c = new QComboBox(parent);
    SetCtrlId(c, id);
    tvlgui::SetComboEditable(c, editable);
    for (const std::string& i : items)
        c->addItem(Q(i));
    return c;
}
QLineEdit* Edit(QWidget* parent, int id) {
    auto* e = new QLineEdit(parent);
    SetCtrlId(e, id);
    return e;
}
// The index is set first because changing it also rewrites the edit line. An unlisted text gives
// -1: an editable combo still shows it, while a fixed one goes blank and later reads back as an
// empty string.
void SetComboText(QComboBox* c, const std::string& text) {
    const int at = c->findText(Q(text), Qt::MatchExactly);
    c->setCurrentIndex(at);
    if (c->isEditable())
        c->setEditText(Q(text));
}
} // namespace

// host and defaults are kept as references and must outlive the dialog, while values is only read
// here to fill the controls.
CL2OeSettingsDlg::CL2OeSettingsDlg(const L2OeSettingsValues& values, const CLevelTwoSettings& defaults,
                                   IL2OrderHost& host, const std::vector<std::string>& accounts,
                                   const std::vector<std::string>& dests, QWidget* parent,
                                   const std::vector<int>& stopChoices)
    : QDialog(parent), host_(host), defaults_(defaults) {
    auto* grid = new QGridLayout(this);
    open_ = Edit(this, 1243);
    close_ = Edit(this, 1246);
    // The order of these two entries matters: closeUnit is stored as the index in this list, not
    // as text.
    unit_ = Combo(this, 1254, {host.Text(3510), host.Text(2820)}, false);
    inc_ = Combo(this, 1245, {host.Text(2819)}, true);
    // This combo and flat_ are stored by their text, so a stored value selects an entry only if it
    // equals the host's text exactly.
    isClose_ = Combo(this, 1247, {host.Text(5704), host.Text(5509)}, false);
    flat_ = Combo(this, 1244, {host.Text(2821), host.Text(2822)}, false);
    buy_ = Combo(this, 501, {}, true);
    sell_ = Combo(this, 502, {}, true);
    // Each entry carries its stop choice: the list offers only what the station has.
    buyStp_ = Combo(this, 1258, {}, false);
    sellStp_ = Combo(this, 1259, {}, false);
    // The code travels as item data because its place in the list depends on stopChoices. With {0,
    // 2}, code 2 sits at index 1. Code 0 is a blank entry, 1 shows text 2823 and any other code
    // shows 2824.
    for (QComboBox* c : {buyStp_, sellStp_})
        for (int code : stopChoices)
            c->addItem(code == 0 ? QString() : Q(host.Text(code == 1 ? 2823 : 2824)), code);
    // Captions of the dialog template, each under the id of the field it names (the Level 1 and
    // mini settings dialogs share them).
    const auto label = [&host](int id, const char* english) {
        // The host's text wins; the English caption is used only when the host returns an empty
        // one.
        const std::string t = host.Text(id);
        return Q(t.empty() ? std::string(english) : t);
    };
    priceDef_ = new QCheckBox(label(1255, "Default prices"), this);
    SetCtrlId(priceDef_, 2041);
    asNum_ = new QCheckBox(label(1253, "Price as number"), this);
    SetCtrlId(asNum_, 1253);
    update_ = new QCheckBox(label(1260, "Update price"), this);
    SetCtrlId(update_, 1260);
    // Both lists open with "*" and an empty entry ahead of the caller's names. The combos are
    // editable, so a name outside the list can also be typed.
    std::vector<std::string> acctList{"*", ""};
    acctList.insert(acctList.end(), accounts.begin(), accounts.end());
    std::vector<std::string> destList{"*", ""};
    destList.insert(destList.end(), dests.begin(), dests.end());
    acct_ = Combo(this, 1160, acctList, true);
    dest_ = Combo(this, 1162, destList, true);
    auto* reset = new QPushButton(label(1278, "Defaults"), this);
    SetCtrlId(reset, 1278);
    int row = 0;
    // row is captured by reference, so this helper and the direct addWidget calls below share one
    // counter. Where a row is built by hand, only its last widget may advance it.
    auto add = [&](const QString& text, QWidget* a, QWidget* b = nullptr) {
        grid->addWidget(new QLabel(text, this), row, 0);
        grid->addWidget(a, row, 1);
        if (b != nullptr)
            grid->addWidget(b, row, 2);
        ++row;
    };
    add(label(1243, "Quantity to open"), open_);
    add(label(1246, "Quantity to close"), close_, unit_);
    add(label(1245, "Quantity to add"), inc_);
    add(label(1247, "Position closes"), isClose_);
    add(label(1244, "When flat"), flat_);
    grid->addWidget(priceDef_, row++, 0, 1, 3);
    grid->addWidget(new QLabel(Q(host.Text(2709)), this), row, 0);
    grid->addWidget(buy_, row, 1);
    grid->addWidget(buyStp_, row++, 2);
    grid->addWidget(new QLabel(Q(host.Text(2710)), this), row, 0);
    grid->addWidget(sell_, row, 1);
    grid->addWidget(sellStp_, row++, 2);
    grid->addWidget(asNum_, row++, 0, 1, 3);
    grid->addWidget(update_, row++, 0, 1, 3);
    add(label(2729, "Account"), acct_);
    add(label(2728, "Destination"), dest_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    // A button with the reset role raises neither accepted nor rejected, so pressing it leaves the
    // dialog open.
    buttons->addButton(reset, QDialogButtonBox::ResetRole);
    grid->addWidget(buttons, row, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &CL2OeSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The defaults are worked out afresh at each click and change only the controls; the caller
    // sees them only if it reads Values() afterwards.
    connect(reset, &QPushButton::clicked, this, [this] { SetValues(OeSettingsDefaults(defaults_, host_)); });
    for (QCheckBox* c : {priceDef_, asNum_})
        connect(c, &QCheckBox::toggled, this, [this] { UpdateEnables(); });
    // The rule texts are watched on every edit because a "(" typed or deleted switches the stop
    // choice beside the rule.
    for (QComboBox* c : {buy_, sell_})
        connect(c, &QComboBox::editTextChanged, this, [this] { UpdateEnables(); });
    // This comes last because it needs all controls in place. It also sets the first enabled
    // states, which signals alone would miss when a box keeps its initial state.
    SetValues(values);
}

// Some of these setters fire UpdateEnables() midway, while other controls still hold their old
// values. The closing call settles the states once everything is in.
void CL2OeSettingsDlg::SetValues(const L2OeSettingsValues& v) {
    open_->setText(Q(v.qtyToOpen));
    close_->setText(Q(v.qtyToClose));
    unit_->setCurrentIndex(v.closeUnit);
    SetComboText(inc_, v.qtyToInc);
    SetComboText(isClose_, v.qtyIsClose);
    SetComboText(flat_, v.flatPrice);
    buy_->setEditText(Q(v.buyRule));
    sell_->setEditText(Q(v.sellRule));
    // The stops must follow the rule texts: changing a rule while priceDef_ is still unchecked
    // runs UpdateEnables(), which clears both stops. A code the list does not offer gives index
    // -1, so with choices {0, 1} a stored 2 shows nothing and reads back as 0.
    buyStp_->setCurrentIndex(buyStp_->findData(v.buyStp));
    sellStp_->setCurrentIndex(sellStp_->findData(v.sellStp));
    priceDef_->setChecked(v.priceDef);
    asNum_->setChecked(v.priceAsNum);
    update_->setChecked(v.updatePrice);
    SetComboText(acct_, v.defAcct);
    SetComboText(dest_, v.defDest);
    UpdateEnables();
}

// The rules nest: priceDef_ opens the price group, and update_ also needs asNum_. Disabled check
// boxes keep their ticks, and Values() still reports them.
void CL2OeSettingsDlg::UpdateEnables() {
    const bool def = priceDef_->isChecked();
    asNum_->setEnabled(def);
    update_->setEnabled(def && asNum_->isChecked());
    buy_->setEnabled(def);
    sell_->setEnabled(def);
    for (auto [stop, rule] : {std::pair{buyStp_, buy_}, std::pair{sellStp_, sell_}}) {
        // A stop choice applies only to a rule text containing "(". Losing that condition drops
        // the selection for good: enabling the combo again does not bring the old choice back.
        const bool on = def && rule->currentText().contains('(');
        stop->setEnabled(on);
        if (!on)
            stop->setCurrentIndex(-1);
    }
}

L2OeSettingsValues CL2OeSettingsDlg::Values() const {
    L2OeSettingsValues v;
    v.qtyToOpen = S(open_->text());
    v.qtyToClose = S(close_->text());
    v.closeUnit = unit_->currentIndex();
    v.qtyToInc = S(inc_->currentText());
    v.qtyIsClose = S(isClose_->currentText());
    v.flatPrice = S(flat_->currentText());
    v.buyRule = S(buy_->currentText());
    v.sellRule = S(sell_->currentText());
    // No selection reads as 0, the same code as the blank entry, so a stop cleared by
    // UpdateEnables() is stored as 0.
    v.buyStp = buyStp_->currentIndex() >= 0 ? buyStp_->currentData().toInt() : 0;
    v.sellStp = sellStp_->currentIndex() >= 0 ? sellStp_->currentData().toInt() : 0;
    v.priceDef = priceDef_->isChecked();
    v.priceAsNum = asNum_->isChecked();
    v.updatePrice = update_->isChecked();
    v.defAcct = S(acct_->currentText());
    v.defDest = S(dest_->currentText());
    return v;
}

// The check works on values read from the controls at this moment. Only the base call closes the
// dialog, so returning early keeps the user's input. Focus moves only if the reported control id
// is found.
void CL2OeSettingsDlg::accept() {
    const L2DialogCheck c = CheckOeSettings(Values(), host_);
    if (!c.ok) {
        host_.Warn(host_.Text(c.messageId), host_.Text(3511));
        if (QWidget* w = FindCtrl(this, c.ctrlId))
            w->setFocus();
        return;
    }
    QDialog::accept();
}

// values is copied into base_, which later supplies the permission flags to the live rules and the
// fields without a control to Values(). host is held by reference and must outlive the dialog.
CL2ReserveQtyDlg::CL2ReserveQtyDlg(const L2ReserveValues& values, int initialSide, IL2OrderHost& host, QWidget* parent)
    : QDialog(parent), host_(host), base_(values) {
    auto* grid = new QGridLayout(this);
    // Every number field has its up-down buttons (range 0 to 32767 from the middle); a field and
    // its buttons are enabled together.
    const auto qtyEdit = [this](int id) {
        auto* e = new CQtyEdit(this);
        SetCtrlId(e, id);
        e->SetMinAmt(0);
        return e;
    };
    const auto amountEdit = [this](int id) {
        auto* e = new CDoubleEdit(this);
        SetCtrlId(e, id);
        e->SetPrecision(6);
        return e;
    };
    // Only the sign of delta counts, here and in amountStep: a delta of 5 is one step up, and zero
    // or less is one step down.
    const auto qtyStep = [](CQtyEdit* e) { return [e](int delta) { e->IncrementQty(delta > 0 ? 1 : -1, 100, 100); }; };
    const auto amountStep = [](CDoubleEdit* e) { return [e](int delta) { e->IncrementAmt(delta > 0 ? 1 : -1); }; };
    // Each field with buttons must pass through here before Row() is asked for it. Otherwise Row()
    // returns the bare field, and enabling or placing it would leave its buttons out.
    const auto spun = [this](QWidget* field, int spinId, std::function<void(int)> step) {
        QWidget* box = tvl::dialogs::FieldWithSpin(this, field, spinId, std::move(step));
        rowOf_[field] = box;
        return box;
    };
    auto* display = qtyEdit(1307);
    display_ = display;
    display_->setText(QString::number(values.display));
    display->SetIncAmt(values.qtyStep);
    spun(display, 1155, qtyStep(display));
    reserve_ = Combo(this, 1387, {host.Text(2913)}, true);
    // An empty reserve is shown as text 2913, which is also the list's only entry.
    SetComboText(reserve_, values.reserve.empty() ? host.Text(2913) : values.reserve);
    peg_ = Combo(this, 1457, {}, false);
    // The list stays empty when pegging is not allowed. The index is then cleared because Qt would
    // preselect the first entry, so pegType reads as empty until the user picks one.
    if (values.pegAllowed)
        for (int id : {6538, 6539, 6540, 6541})
            peg_->addItem(Q(host.Text(id)));
    peg_->setCurrentIndex(-1);
    auto* price = amountEdit(1355);
    price_ = price;
    price_->setText(Q(DoubleToString(values.price, false)));
    spun(price, 1362, amountStep(price));
    auto* pegPrice = new CPriceEdit(this);
    SetCtrlId(pegPrice, 1357);
    pegPrice->SetPrecision(6);
    // A step of zero or less is not passed on, and the control keeps the step it already has.
    if (values.priceStep > 0)
        pegPrice->SetIncAmt(values.priceStep);
    pegPrice_ = pegPrice;
    spun(pegPrice, 1363, [pegPrice](int delta) { pegPrice->IncrementPrice(delta > 0 ? 1 : -1, true, false, true); });
    auto* pegOffset = amountEdit(1366);
    // The offset is the one amount here explicitly allowed to go below zero.
    pegOffset->SetNegative(true);
    pegOffset_ = pegOffset;
    spun(pegOffset, 1367, amountStep(pegOffset));
    extended_ = new QCheckBox(this);
    SetCtrlId(extended_, 1842);
    auto* ext1 = amountEdit(1359);
    auto* ext2 = amountEdit(1360);
    ext1_ = ext1;
    ext2_ = ext2;
    spun(ext1, 1364, amountStep(ext1));
    spun(ext2, 1365, amountStep(ext2));
    // Disabling the box blocks both typing and the up-down buttons. The price stays in the field,
    // and Values() still returns it.
    Row(price_)->setEnabled(!values.marketPrice);
    for (QWidget* w : std::initializer_list<QWidget*>{peg_, pegPrice_, pegOffset_})
        Row(w)->setEnabled(values.pegAllowed);
    // The short-sale locate and the received time; the locate only with the station's locate bit.
    locateBroker_ = Combo(this, 1458, {values.locateBroker}, true);
    auto* locateQty = qtyEdit(1608);
    locateQty_ = locateQty;
    locateQty_->setText(QString::number(values.locateQty));
    locateQty->SetIncAmt(values.qtyStep);
    spun(locateQty, 1256, qtyStep(locateQty));
    const auto timeEdit = [this](int id, std::int64_t t) {
        // A time of 0 opens the field at the current moment, and Values() then returns that
        // moment, not 0. The format shows only the time of day, but the date given here stays part
        // of the value.
        auto* e = new QDateTimeEdit(t != 0 ? QDateTime::fromSecsSinceEpoch(t) : QDateTime::currentDateTime(), this);
        SetCtrlId(e, id);
        e->setDisplayFormat("HH:mm:ss");
        return e;
    };
    locateTime_ = timeEdit(2094, values.locateTime);
    rcvd_ = new QCheckBox(this);
    SetCtrlId(rcvd_, 1752);
    rcvd_->setChecked(values.rcvdOn);
    rcvdTime_ = timeEdit(2093, values.rcvdTime);
    for (QWidget* w : std::initializer_list<QWidget*>{locateBroker_, locateQty_, locateTime_})
        Row(w)->setEnabled(values.locateAllowed);
    // The extended fields need both the permission and the tick; the received time needs only its
    // own tick. The handler is also called once by hand, since connecting a signal does not report
    // the state a box already has.
    auto live = [this] {
        extended_->setEnabled(base_.extendedAllowed);
        Row(ext1_)->setEnabled(base_.extendedAllowed && extended_->isChecked());
        Row(ext2_)->setEnabled(base_.extendedAllowed && extended_->isChecked());
        rcvdTime_->setEnabled(rcvd_->isChecked());
    };
    connect(extended_, &QCheckBox::toggled, this, live);
    connect(rcvd_, &QCheckBox::toggled, this, live);
    live();
    // activated fires only on a user's choice, so setting the index in code never overwrites the
    // offset. Entries carry no code and are compared by text: the entry with text 6539 presets
    // 0.01, the others 0.
    connect(peg_, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (base_.pegAllowed && base_.destMarket == "NASDAQ")
            pegOffset_->setText(peg_->currentText() == Q(host_.Text(6539)) ? "0.01" : "0");
    });
    int row = 0;
    // Labels with an id take their texts from the language tables; the others are the template's.
    struct Field {
        int labelId;
        QString label;
        QWidget* w;
    } const fields[] = {{0, "Display", display_},
                        {0, "Reserve", reserve_},
                        {0, "Peg", peg_},
                        {0, Q(host.Text(2781)), price_},
                        {0, "Peg Price", pegPrice_},
                        {0, "Offset", pegOffset_},
                        {0, "Extended", extended_},
                        {0, "Amount", ext1_},
                        {0, "Increment", ext2_},
                        {1687, Q(host.Text(6100)), locateBroker_},
                        {2239, Q(host.Text(6095)), locateQty_},
                        {2240, Q(host.Text(6097)), locateTime_},
                        {0, "Received", rcvd_}};
    for (const Field& f : fields) {
        auto* label = new QLabel(f.label, this);
        if (f.labelId != 0)
            SetCtrlId(label, f.labelId);
        grid->addWidget(label, row, 0);
        // The received row is the only one with two separate controls: the check box takes column
        // 1 and its time field columns 2 and 3.
        if (f.w == rcvd_) {
            grid->addWidget(rcvd_, row, 1);
            grid->addWidget(rcvdTime_, row++, 2, 1, 2);
        } else {
            // The grid takes the whole box, so the up-down buttons are laid out together with
            // their field.
            grid->addWidget(Row(f.w), row++, 1, 1, 3);
        }
    }
    struct Btn {
        // code is the side the button sends and also the dialog's result. None of the codes is 0,
        // which stays free to mean Cancel.
        int id, code, text;
    } const buttons[] = {{1439, 101, 2710}, {1440, 100, 2711}, {1441, 102, 2709}, {1442, 104, 3232}};
    const int defaultId = ReserveDefaultButton(initialSide);
    int col = 0;
    for (const Btn& b : buttons) {
        auto* button = new QPushButton(Q(host.Text(b.text)), this);
        SetCtrlId(button, b.id);
        // With auto-default off, a focused button does not take over the Enter key. Enter goes to
        // the button chosen from the initial side, or to Cancel when ReserveDefaultButton()
        // returns 0.
        button->setAutoDefault(false);
        button->setDefault(b.id == defaultId);
        // The lambda takes its own copy of the code, because the click comes long after this loop
        // and its array are gone.
        const int code = b.code;
        connect(button, &QPushButton::clicked, this, [this, code] { Send(code); });
        grid->addWidget(button, row, col++);
    }
    auto* cancel = new QPushButton("Cancel", this);
    SetCtrlId(cancel, 2);
    cancel->setAutoDefault(false);
    cancel->setDefault(defaultId == 0);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(cancel, row + 1, 3);
}

QWidget* CL2ReserveQtyDlg::Row(QWidget* field) const {
    // A plain find leaves the map unchanged for fields such as peg_ or reserve_, which have no box
    // and stand for themselves.
    const auto it = rowOf_.find(field);
    return it != rowOf_.end() ? it->second : field;
}

L2ReserveValues CL2ReserveQtyDlg::Values() const {
    // Starting from the copy carries over whatever has no control here, such as the permission
    // flags. Disabled fields are read like the others.
    L2ReserveValues v = base_;
    // Text that is not a whole number, an empty field included, reads as 0, here and for the
    // locate quantity.
    v.display = display_->text().toInt();
    v.reserve = S(reserve_->currentText());
    v.pegType = S(peg_->currentText());
    v.price = StringToDouble(S(price_->text()));
    v.pegPrice = StringToDouble(S(pegPrice_->text()));
    v.extendedOn = extended_->isChecked();
    v.extended1 = StringToDouble(S(ext1_->text()));
    v.extended2 = StringToDouble(S(ext2_->text()));
    v.pegOffset = StringToDouble(S(pegOffset_->text()));
    v.locateBroker = S(locateBroker_->currentText());
    v.locateQty = locateQty_->text().toInt();
    v.locateTime = locateTime_->dateTime().toSecsSinceEpoch();
    v.rcvdOn = rcvd_->isChecked();
    v.rcvdTime = rcvdTime_->dateTime().toSecsSinceEpoch();
    return v;
}

// All four send buttons end here and share one check; the side itself is not passed to it. On a
// fault side_ keeps its value and the dialog stays open.
void CL2ReserveQtyDlg::Send(int sideCode) {
    const L2DialogCheck c = CheckReserve(Values(), host_);
    if (!c.ok) {
        host_.Warn(host_.Text(c.messageId), host_.Text(3513));
        if (QWidget* w = FindCtrl(this, c.ctrlId))
            w->setFocus();
        return;
    }
    // side_ is set before done(), which raises the finished signal, so a handler of that signal
    // can already read SideCode(). exec() returns the same code, for example 101, and not the
    // usual accepted value of 1.
    side_ = sideCode;
    done(sideCode);
}

} // namespace tvl::level2
