// The ladder's order change dialog: the values of the row's orders in the controls, the
// enabling rules of the price type and second price, and the checks of button 1002.
#include "FrontEnd/Zari/ladder/ui/DomeChangeDlg.h"

#include <QComboBox>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Numbers.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ToolkitTexts.h"

namespace tvl::ladder {

CDomeChangeDlg::CDomeChangeDlg(const ChangeValues& values, int openQuantity, IDomeServices& sv, QWidget* parent)
    : QDialog(parent), services_(sv), initial_(values), now_(values), openQuantity_(openQuantity) {
    SetCtrlId(this, 317);
    auto* g = new QGridLayout(this);
    // The price box: the price keywords in a combo with a spin that steps the price by one tick.
    priceBox_ = new CPriceSpinCombo(this);
    SetCtrlId(priceBox_, 1178);
    price_ = priceBox_->GetCombo();
    price_->setInsertPolicy(QComboBox::NoInsert);
    price_->clear();
    for (int id : {2702, 2703, 2704, 2879, 3065})
        price_->addItem(QString::fromStdString(sv.LoadResString(id)));
    // The box has no size of its own: room for the combo and its spin.
    priceBox_->setMinimumWidth(price_->sizeHint().width() + priceBox_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    type_ = new QComboBox(this);
    SetCtrlId(type_, 1221);
    // A station restricted to limit orders offers no other price type.
    if (sv.RestrictedOrderMode() != 'L')
        for (int id : {2823, 2712, 2701})
            type_->addItem(QString::fromStdString(sv.LoadResString(id)));
    second_ = new CPriceEdit(this);
    SetCtrlId(second_, 1209);
    qty_ = new QLineEdit(this);
    SetCtrlId(qty_, 1154);
    auto* change = new QPushButton(StandardButtonText(IDOK), this);
    auto* cancel = new QPushButton(StandardButtonText(IDCANCEL), this);
    SetCtrlId(change, 1002);
    SetCtrlId(cancel, 2);
    setWindowTitle(QString::fromStdString(sv.LoadResString(3980)));
    // The quantity steps by one, the second price by one tick.
    auto* qtySpin = new tvl::dialogs::CSpinButtons(this, 1155);
    auto* secondSpin = new tvl::dialogs::CSpinButtons(this, 1157);
    connect(qtySpin, &tvl::dialogs::CSpinButtons::deltaPos, this, [this](int delta) {
        if (qty_->isEnabled())
            qty_->setText(QString::number(std::max(0, Atoi(qty_->text().toStdString()) + delta)));
    });
    connect(secondSpin, &tvl::dialogs::CSpinButtons::deltaPos, this, [this](int delta) {
        if (second_->isEnabled() && tick_ > 0)
            second_->setText(QString::fromStdString(DoubleToG(Atof(second_->text().toStdString()) + delta * tick_, 10)));
    });
    // Each box under its heading: price, price type, the stop limit's limit, quantity.
    const int headings[] = {2781, 4637, 2782, 2724};
    QWidget* boxes[] = {priceBox_, type_, second_, qty_};
    QWidget* spins[] = {nullptr, nullptr, secondSpin, qtySpin};
    for (int i = 0; i < 4; ++i) {
        auto* heading = new QLabel(QString::fromStdString(sv.LoadResString(headings[i])), this);
        heading->setBuddy(boxes[i]);
        g->addWidget(heading, 0, i);
        if (spins[i] == nullptr) {
            g->addWidget(boxes[i], 1, i);
            continue;
        }
        auto* cell = new QHBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(boxes[i], 1);
        cell->addWidget(spins[i]);
        g->addLayout(cell, 1, i);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(change);
    buttons->addWidget(cancel);
    g->addLayout(buttons, 2, 0, 1, 4);
    // Load the values; the quantity only for a single order.
    price_->setCurrentIndex(-1);
    price_->setEditText(QString::fromStdString(values.priceText));
    type_->setCurrentIndex(type_->findText(QString::fromStdString(values.priceTypeText)));
    second_->setText(QString::fromStdString(DoubleToG(values.secondPrice, 10)));
    qty_->setText(QString::number(values.quantity));
    qty_->setEnabled(values.quantity > 0);
    auto rules = [this] {
        const std::string p = price_->currentText().toStdString();
        const bool priced = p.find_first_of("(0123456789)") != std::string::npos;
        type_->setEnabled(priced);
        if (!priced && type_->currentIndex() != -1)
            type_->setCurrentIndex(-1);  // runs the rules once more, then stops here
        if (!priced)
            second_->setText(QStringLiteral("0"));
        const std::string t = type_->currentText().toStdString();
        const bool stopLimit = t == services_.LoadResString(2712) || t == services_.LoadResString(2713);
        second_->setEnabled(stopLimit);
        if (!stopLimit)
            second_->setText(QStringLiteral("0"));
    };
    connect(price_, &QComboBox::editTextChanged, this, rules);
    connect(type_, &QComboBox::currentTextChanged, this, rules);
    rules();
    // Enter does nothing; only 1002 changes.
    change->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(change, &QPushButton::clicked, this, [this] { Validate(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CDomeChangeDlg::ReadControls() {
    now_.priceText = price_->currentText().trimmed().toStdString();
    now_.priceTypeText = type_->currentText().toStdString();
    now_.secondPrice = Atof(second_->text().toStdString());
    now_.quantity = qty_->isEnabled() ? Atoi(qty_->text().toStdString()) : initial_.quantity;
}

bool CDomeChangeDlg::Validate() {
    ReadControls();
    const auto stopLimit = [this](const std::string& t) {
        return t == services_.LoadResString(2712) || t == services_.LoadResString(2713);
    };
    const auto failure = ValidateChange(now_, initial_, openQuantity_, stopLimit,
                                        [](const std::string& t, bool zeroOk) { return IsValidPrice(t, zeroOk); });
    if (failure) {
        // Every refusal is an exclamation box captioned with the replace text.
        services_.Exclaim(services_.LoadResString(failure->messageId), services_.LoadResString(3980));
        if (QWidget* w = FindCtrl(this, failure->controlId))
            w->setFocus();
        return false;
    }
    accept();
    return true;
}

void CDomeChangeDlg::SetTick(double tick) {
    tick_ = tick;
    if (tick > 0) {
        price_->GetEdit()->SetIncAmt(tick);
        second_->SetIncAmt(tick);
    }
}

bool CDomeChangeDlg::IsOnlyQtyIncrease() const {
    return tvl::ladder::IsOnlyQtyIncrease(now_, initial_, services_.LoadResString(2701));
}

} // namespace tvl::ladder
