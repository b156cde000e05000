// The Level 2 order-entry bar's controls, side highlight and layout, prefill and reset, the fills
// of its lists and the keys it turns into sends; the rules come from CL2EntryRules.
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/level2/model/L2BarTips.h"
#include "FrontEnd/Zari/level2/model/L2EnterKeys.h"
#include "FrontEnd/Zari/level2/model/L2PriceRule.h"
#include "gui/format/DateFormat.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/controls/ComboFit.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/controls/QtyEdit.h"
#include "gui/format/NumberFormat.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/StyleState.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/CtrlId.h"

namespace tvl::level2 {
namespace {
// A combo that tells its owner before its list drops down (the trader list fills then).
class CDropCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onDrop;
    void showPopup() override {
        // Calling an empty std::function throws, hence the test. The hook runs before the base
        // call because the popup is sized and filled from the entries present at that moment.
        if (onDrop)
            onDrop();
        QComboBox::showPopup();
    }
};

// Highlighted faces as COLORREF (red in the low byte), in the button order Buy .. Exempt.
constexpr std::uint32_t kHiliteFaces[5] = {0xFF0000, 0x0000FF, 0x800080, 0xFF0000, 0x800080};
constexpr std::uint32_t kPlainFace = 0x2D2D2D, kPlainText = 0xE6E6E6, kHiliteText = 0xFFFFFF;

// Turns a COLORREF into the form style sheets read, with red first: 0xFF0000 becomes "#0000FF", a
// blue.
QString Css(std::uint32_t colorref) {
    return QString::asprintf("#%02X%02X%02X", colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
}

// A side button's face names its colours ("plain" or the highlighted face's colour).
QString FaceName(std::uint32_t face) { return face == kPlainFace ? QStringLiteral("plain") : Css(face).mid(1); }

// The side buttons' faces, one sheet on the buttons' anchor that each button's "face" selects from:
// a sheet of its own on every button costs each its own style and parsed rules.
QString SideFacesSheet() {
    QString sheet;
    auto face = [&sheet](std::uint32_t back, std::uint32_t text) {
        sheet += QStringLiteral("QPushButton[face=\"%1\"]{background:%2;color:%3;border:1px solid #555;padding:0px}")
                     .arg(FaceName(back), Css(back), Css(text));
    };
    face(kPlainFace, kPlainText);
    // Two colours occur twice among the five faces, so the test leaves three highlighted rules
    // beside the plain one.
    for (std::uint32_t f : kHiliteFaces)
        if (!sheet.contains(FaceName(f)))
            face(f, kHiliteText);
    return sheet;
}
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The least width of a box of the first row that a short row may narrow it to.
constexpr int kNarrowBox = 48;

// Refills a box without its owner noticing. Signals are blocked because clear and addItem would
// otherwise fire the text-changed handlers in passing; a caller that needs such a handler has to
// call it itself, as InitControls does with OnTifChanged. An editable box keeps its text even if
// the new list lacks it, while a fixed one falls back to no selection (-1).
void SetList(QComboBox* box, const std::vector<std::string>& items) {
    const QString shown = box->currentText();
    box->blockSignals(true);
    box->clear();
    for (const std::string& i : items)
        box->addItem(Q(i));
    const int at = box->findText(shown, Qt::MatchExactly);
    if (box->isEditable())
        box->setEditText(shown);
    else
        box->setCurrentIndex(at);
    box->blockSignals(false);
}
} // namespace

// Builds the first row and leaves the second to BuildSecondRow. The handlers are connected before
// InitControls runs, and the side buttons are placed before ApplyTips, which reaches only controls
// that exist by then. The default expiry starts as the day the bar is made.
COrderEntryDlgBar::COrderEntryDlgBar(CL2EntryRules& rules, QWidget* parent)
    : QWidget(parent), rules_(rules), host_(rules.Host()), defaultExpiry_(QDateTime::currentDateTime()) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(2, 1, 2, 1);
    rows->setSpacing(1);
    // The bar is never narrower than its rows: in a window narrower than that (the frame may be
    // 200 pixels wide) each box keeps the width its text needs and the window cuts the row's end,
    // instead of the row squeezing its boxes over one another ("DEMO-CASH" had read "DEMO-C").
    rows->setSizeConstraint(QLayout::SetMinimumSize);
    auto* first = new QHBoxLayout;
    first->setSpacing(2);
    rows->addLayout(first);

    auto button = [this](int id, const std::string& text, QWidget* parent) {
        auto* b = new QPushButton(Q(text), parent);
        SetCtrlId(b, id);
        // In a dialog a push button would otherwise become the default for Enter; here TakeEnter
        // decides what Enter does.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };
    posBtn_ = button(kPositionBtn, "", this);  // its rectangle anchors the side buttons
    posBtn_->setFixedSize(175, 22);
    posBtn_->setFlat(true);
    posBtn_->setFocusPolicy(Qt::NoFocus);
    posBtn_->setStyleSheet(SideFacesSheet());
    // Cover and Exempt stand only with "ExemptBtn": without it they are built when first placed.
    MakeSideButtons(rules_.Globals().exemptBtn ? kSideButtons.size() : 3);
    first->addWidget(posBtn_);

    qty_ = new CQtyEdit(this);
    SetCtrlId(qty_, static_cast<int>(L2Ctl::Qty));
    qty_->setFixedWidth(56);
    first->addWidget(qty_);
    // The quantity's spin: each arrow steps the quantity once (auto-repeated while held).
    qtySpin_ = new QWidget(this);
    SetCtrlId(qtySpin_, 1320);
    auto* spinColumn = new QVBoxLayout(qtySpin_);
    spinColumn->setContentsMargins(0, 0, 0, 0);
    spinColumn->setSpacing(0);
    for (auto [arrow, delta] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(qtySpin_);
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(14, 11);
        spinColumn->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, d = delta] { OnQtySpin(d); });
    }
    qtySpin_->setFixedWidth(14); // the arrows' width: a wider window gives it no room of its own
    first->addWidget(qtySpin_);
    // The price control: the combo of price types carries the field's id, its spin steps the price.
    priceSpin_ = new CPriceSpinCombo(this);
    price_ = priceSpin_->GetCombo();
    SetCtrlId(price_, static_cast<int>(L2Ctl::Price));
    priceSpin_->setMinimumWidth(96);
    first->addWidget(priceSpin_);
    acct_ = new QComboBox(this);
    // Must come before the connection to the box's line edit further down: a combo that is not
    // editable has none.
    tvlgui::SetComboEditable(acct_, true);
    SetCtrlId(acct_, static_cast<int>(L2Ctl::Acct));
    first->addWidget(acct_);
    dest_ = new QComboBox(this);
    SetCtrlId(dest_, static_cast<int>(L2Ctl::Dest));
    first->addWidget(dest_);
    tif_ = new QComboBox(this);
    SetCtrlId(tif_, static_cast<int>(L2Ctl::Tif));
    first->addWidget(tif_);
    // A short row narrows these boxes first: the layout would otherwise shrink the widest item, the
    // side buttons' anchor, and lay the quantity field over the right-hand side button. Each box
    // still shows its widest entry whole (FillAccounts, FillDestinations, FillTifs).
    for (QComboBox* box : {acct_, dest_, tif_})
        box->setMinimumWidth(kNarrowBox);
    clear_ = button(kClearBtn, "C", this);
    clear_->setFixedWidth(std::max(22, clear_->fontMetrics().horizontalAdvance(clear_->text()) + 16));
    first->addWidget(clear_);
    icon_ = button(kIconBtn, "x", this);
    icon_->setFixedWidth(22);
    first->addWidget(icon_);
    // The room a wider window gives goes past the last button: the fields stay side by side.
    first->addStretch(1);
    for (QPushButton* b : {clear_, icon_}) {
        const int id = GetCtrlId(b);
        connect(b, &QPushButton::clicked, this, [this, id] { emit commandClicked(id); });
    }
    connect(posBtn_, &QPushButton::clicked, this, [this] { emit commandClicked(kPositionBtn); });

    // The second row's controls are built at its first show (BuildSecondRow); row_ keeps its fields.
    connect(tif_, &QComboBox::currentTextChanged, this, [this] { OnTifChanged(); });
    // activated fires for a choice made by the user and not for one made by code, so
    // ResetForSymbol can select a destination and set the currency in its own order.
    connect(dest_, QOverload<int>::of(&QComboBox::activated), this, [this] {
        SelectDestinationCurrency(S(dest_->currentText()));
    });
    connect(acct_, QOverload<int>::of(&QComboBox::activated), this, [this] {
        SelectAccountCommission(S(acct_->currentText()));
        emit accountChanged();
    });
    // Fires for typed text and for text set by code, so the commission follows the account
    // whichever way it changes. The textEdited signal below comes only from typing; code that sets
    // the account, such as ResetForSymbol, emits accountChanged itself.
    connect(acct_, &QComboBox::editTextChanged, this, [this] { SelectAccountCommission({}); });
    // An account typed in the box is the order's account: the window takes its position.
    connect(acct_->lineEdit(), &QLineEdit::textEdited, this, [this] { emit accountChanged(); });
    for (QComboBox* box : {acct_, dest_})
        connect(box, &QComboBox::currentTextChanged, this, [this, box] { ShowBoxTip(box); });
    InitControls();
    ArrangeSideButtons();
    ApplyTips();
}

// Visits the controls that exist now, so it is called again once later ones are built. The account
// and destination come last because the loop has just given them their general tips.
void COrderEntryDlgBar::ApplyTips() {
    for (QWidget* w : findChildren<QWidget*>()) {
        const L2Tip tip = BarTip(L2Bar::Entry, GetCtrlId(w));
        if (!tip.Empty())
            w->setToolTip(Q(tip.text != nullptr ? std::string(tip.text) : host_.Text(tip.resourceId)));
    }
    ShowBoxTip(acct_);
    ShowBoxTip(dest_);
}

// These boxes may be narrower than their text, so the tip repeats the text in full; an empty box
// falls back to the general tip.
void COrderEntryDlgBar::ShowBoxTip(QComboBox* box) {
    const QString text = box->currentText().trimmed();
    box->setToolTip(!text.isEmpty() ? text : Q(host_.Text(BarTip(L2Bar::Entry, GetCtrlId(box)).resourceId)));
}

COrderEntryDlgBar::~COrderEntryDlgBar() = default;

// Builds the row on demand: when it is first shown, when one of its fields takes the focus, or
// when EntryControl is asked for one. Until then row_ holds the fields' values, and the code below
// moves them into the real controls. Once second_ is set, the other methods read and write the
// controls instead, so a field added to the row needs both a place in row_ and a transfer here.
void COrderEntryDlgBar::BuildSecondRow() {
    if (second_ != nullptr)
        return;
    // Made beside the bar and moved into it, as the bar itself was moved into the window when the
    // row was built with it: the move styles the row's controls again, which sets where a box's
    // text too long for it stands (a pixel apart otherwise).
    QWidget* beside = parentWidget() != nullptr ? parentWidget() : this;
    second_ = new QWidget(beside);
    auto* row2 = new QHBoxLayout(second_);
    row2->setContentsMargins(0, 0, 0, 0);
    row2->setSpacing(2);
    displayQty_ = new CQtyCombo(second_);
    display_ = displayQty_;
    SetCtrlId(display_, static_cast<int>(L2Ctl::Display));
    // The display quantity steps by its arrows down to 0.
    displayQty_->GetEdit()->SetArrows(true);
    displayQty_->GetEdit()->SetMinAmt(0);
    commission_ = new QComboBox(second_);
    SetCtrlId(commission_, static_cast<int>(L2Ctl::Commission));
    auto* trader = new CDropCombo(second_);
    trader->onDrop = [this] { OnTraderDropDown(); };
    trader_ = trader;
    SetCtrlId(trader_, static_cast<int>(L2Ctl::Trader));
    currency_ = new QComboBox(second_);
    SetCtrlId(currency_, static_cast<int>(L2Ctl::Currency));
    date_ = new QDateEdit(second_);
    SetCtrlId(date_, static_cast<int>(L2Ctl::Date));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QString::fromStdString(DatePickerFormat()));
    broker_ = new QLineEdit(second_);
    SetCtrlId(broker_, static_cast<int>(L2Ctl::Broker));
    broker_->setFixedWidth(60);
    tabOnly_ = new QPushButton(QStringLiteral("..."), second_);
    SetCtrlId(tabOnly_, kTabOnlyBtn);
    tabOnly_->setAutoDefault(false);
    tabOnly_->installEventFilter(this);
    tabOnly_->setFixedWidth(22);
    for (QWidget* w : std::initializer_list<QWidget*>{display_, commission_, trader_, currency_, date_, broker_, tabOnly_})
        row2->addWidget(w);
    row2->addStretch(1);
    if (beside != this)
        second_->setParent(this);
    // The cast holds because the constructor gives the bar a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(second_);
    second_->setVisible(false);
    ApplyTips();

    // What the window's rules gave the row meanwhile.
    for (auto [box, state] : {std::pair{display_, &row_.display}, std::pair{commission_, &row_.commission},
                              std::pair{trader_, &row_.trader}, std::pair{currency_, &row_.currency}}) {
        for (const std::string& item : state->Items())
            box->addItem(Q(item));
        // An empty combo selects its first entry as soon as one is added, so the kept index is set
        // after the items, even when it is -1.
        box->setCurrentIndex(state->Index());
        if (box->isEditable())
            box->setEditText(Q(state->Text()));
    }
    currency_->setEnabled(row_.currencyEnabled);
    date_->setDate(QDate::fromString(Q(row_.date), QStringLiteral("yyyyMMdd")));
    date_->setEnabled(row_.dateEnabled);
    broker_->setText(Q(row_.broker));
    // Steps given before the row existed reached only the price and quantity; the display quantity
    // takes its step now.
    if (stepsGiven_)
        displayQty_->GetEdit()->SetIncAmt(steps_.qtyStep);
    // Its place in the focus chain is the one it had when the bar built it with the first row, then
    // the tab order the bar was given, with the row's fields now.
    QWidget::setTabOrder(icon_, second_);
    if (tabGiven_)
        ApplyTabPairs();
    ApplyTips();
    emit controlsBuilt();
}

// Without the permission the box is disabled and also emptied, so no currency chosen earlier goes
// out with an order. The state in row_ is updated in either case, the control only if it is built.
void COrderEntryDlgBar::ApplyCurrencyPermission() {
    const bool permitted = (rules_.Globals().features2 & 0x8000) != 0;
    row_.currencyEnabled = permitted;
    if (!permitted)
        row_.currency.SetIndex(-1);
    if (second_ != nullptr) {
        currency_->setEnabled(permitted);
        if (!permitted)
            currency_->setCurrentIndex(-1);
    }
}

// Fills whichever form the second row has at the moment, the state in row_ or the controls.
// OnTifChanged closes the work because FillTifs blocks the signal that would have called it, and
// the expiry date's enabled state depends on the selected entry.
void COrderEntryDlgBar::InitControls() {
    FillTifs();
    const L2OeGlobals& g = rules_.Globals();
    if (second_ == nullptr) {
        row_.display.Clear();
        row_.display.Add(host_.Text(3537));
        row_.currency.Clear();
        for (const std::string& c : host_.Currencies())
            row_.currency.Add(c);
        row_.currencyEnabled = (g.features2 & 0x8000) != 0;
        row_.date = S(defaultExpiry_.date().toString(QStringLiteral("yyyyMMdd")));
    } else {
        display_->clear();
        display_->addItem(Q(host_.Text(3537)));
        currency_->clear();
        for (const std::string& c : host_.Currencies())
            currency_->addItem(Q(c));
        currency_->setEnabled((g.features2 & 0x8000) != 0);
        date_->setDate(defaultExpiry_.date());
    }
    OnTifChanged();
}

// Makes the buttons among the first count that do not exist yet, so it can be called with 3 at
// first and with the full number later. A call that makes nothing new returns without touching the
// tab order or emitting controlsBuilt; neither does the constructor's own call, since its buttons
// are not late.
void COrderEntryDlgBar::MakeSideButtons(std::size_t count) {
    // Read before the loop, which fills sides_[0] on the first call. On a late call slot 0 is
    // already taken, so the index i - 1 used below is at least 0.
    const bool late = sides_[0] != nullptr;  // after the bar's own build
    bool made = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (sides_[i] != nullptr)
            continue;
        const L2SideButton& sb = kSideButtons[i];
        // A child of the position button, whose style sheet therefore reaches it and whose
        // rectangle its geometry is measured in.
        auto* b = new QPushButton(Q(host_.Text(sb.textId)), posBtn_);
        SetCtrlId(b, sb.ctrlId);
        b->setAutoDefault(false);
        b->installEventFilter(this);
        const int id = sb.ctrlId;
        connect(b, &QPushButton::clicked, this, [this, id] { emit sideClicked(id); });
        sides_[i] = b;
        if (late) {
            // Its place in the focus chain is after the button before it, as when built with the
            // bar; its face the plain one until the buttons are placed again.
            QWidget::setTabOrder(sides_[i - 1], b);
            SetHilite(static_cast<int>(i), false);
            made = true;
        }
    }
    if (!made)
        return;
    if (tabGiven_)
        ApplyTabPairs();
    emit controlsBuilt();
}

// Null means either an id that is no side button or a button not built yet; SideButtonWidget tells
// the two apart and builds the latter.
QPushButton* COrderEntryDlgBar::BuiltSide(int ctrlId) const {
    for (std::size_t i = 0; i < kSideButtons.size(); ++i)
        if (kSideButtons[i].ctrlId == ctrlId)
            return sides_[i];
    return nullptr;
}

QPushButton* COrderEntryDlgBar::SideButtonWidget(int ctrlId) {
    if (BuiltSide(ctrlId) == nullptr && SideButton(ctrlId) != nullptr)
        MakeSideButtons(kSideButtons.size());
    return BuiltSide(ctrlId);
}

// The null test matters: side buttons not yet built are null entries in sides_, and a null widget
// would match one of them.
bool COrderEntryDlgBar::IsSideButton(const QWidget* w) const {
    return w != nullptr && std::find(sides_.begin(), sides_.end(), w) != sides_.end();
}

// Second-row boxes are null until BuildSecondRow has run, and the quantity, broker and date are
// not combos and give null too. Callers look in row_ first or test the result.
QComboBox* COrderEntryDlgBar::Combo(L2Ctl ctl) const {
    switch (ctl) {
    case L2Ctl::Symbol: return symbol_;
    case L2Ctl::Price: return price_;
    case L2Ctl::Acct: return acct_;
    case L2Ctl::Dest: return dest_;
    case L2Ctl::Tif: return tif_;
    case L2Ctl::Display: return display_;
    case L2Ctl::Commission: return commission_;
    case L2Ctl::Currency: return currency_;
    case L2Ctl::Trader: return trader_;
    default: return nullptr;
    }
}

// A snapshot of the fields that works whether or not the second row is built. The quantity goes
// through atoi, so an empty field reads as 0, and the date has the same yyyyMMdd form from both
// sources.
L2EntryValues COrderEntryDlgBar::Values() const {
    L2EntryValues v;
    v.symbol = Text(L2Ctl::Symbol);
    v.qty = std::atoi(S(qty_->text()).c_str());
    v.acct = Text(L2Ctl::Acct);
    v.dest = Text(L2Ctl::Dest);
    v.broker = Text(L2Ctl::Broker);
    v.tif = Text(L2Ctl::Tif);
    v.commission = Text(L2Ctl::Commission);
    v.currency = Text(L2Ctl::Currency);
    v.trader = Text(L2Ctl::Trader);
    v.display = Text(L2Ctl::Display);
    v.price = Text(L2Ctl::Price);
    v.dateEnabled = second_ != nullptr ? date_->isEnabled() : row_.dateEnabled;
    v.date = second_ != nullptr ? S(date_->date().toString("yyyyMMdd")) : row_.date;
    return v;
}

// The order of the tests matters. Quantity and broker are line edits and have their own branches;
// a second-row box is read from row_ while the row is not built, and only then is a combo asked. A
// control without a text gives an empty string.
std::string COrderEntryDlgBar::Text(L2Ctl ctl) const {
    if (ctl == L2Ctl::Qty)
        return S(qty_->text());
    if (second_ == nullptr && ctl == L2Ctl::Broker)
        return row_.broker;
    if (const CL2BoxState* box = second_ == nullptr ? row_.Box(ctl) : nullptr)
        return box->Text();
    if (ctl == L2Ctl::Broker)
        return S(broker_->text());
    if (QComboBox* c = Combo(ctl))
        return S(c->currentText());
    return {};
}

// Puts the text into an editable box as it stands, without choosing an entry. A fixed box can show
// only its entries, so the text is looked up by Select, and one that is not listed clears the
// selection.
void COrderEntryDlgBar::SetText(L2Ctl ctl, const std::string& text) {
    if (ctl == L2Ctl::Qty) {
        qty_->setText(Q(text));
        return;
    }
    if (second_ == nullptr && ctl == L2Ctl::Broker) {
        row_.broker = text;
        return;
    }
    if (CL2BoxState* box = second_ == nullptr ? row_.Box(ctl) : nullptr) {
        if (box->Editable())
            box->SetEditText(text);
        else
            Select(ctl, text);
        return;
    }
    if (ctl == L2Ctl::Broker) {
        broker_->setText(Q(text));
        return;
    }
    QComboBox* c = Combo(ctl);
    if (c == nullptr)
        return;
    if (c->isEditable())
        c->setEditText(Q(text));
    else
        Select(ctl, text);
}

// Chooses the entry that matches exactly. On a miss an editable box still shows the text, and a
// fixed one ends with no selection. A control with no combo goes on to SetText, which returns for
// a null combo, so the two calls cannot circle.
void COrderEntryDlgBar::Select(L2Ctl ctl, const std::string& text) {
    if (CL2BoxState* box = second_ == nullptr ? row_.Box(ctl) : nullptr) {
        const int at = box->Find(text);
        box->SetIndex(at);
        if (box->Editable() && at < 0)
            box->SetEditText(text);
        return;
    }
    QComboBox* c = Combo(ctl);
    if (c == nullptr)
        return SetText(ctl, text);
    const int at = c->findText(Q(text), Qt::MatchExactly);
    c->setCurrentIndex(at);
    if (c->isEditable() && at < 0)
        c->setEditText(Q(text));
    // Called directly because currentTextChanged stays silent when the text is the same as before,
    // and the date's state must be right in that case too.
    if (ctl == L2Ctl::Tif)
        OnTifChanged();
}

void COrderEntryDlgBar::Focus(L2Ctl ctl) {
    // A control of the second row takes the focus when it shows, as a hidden control does.
    if (ctl == L2Ctl::Broker || row_.Box(ctl) != nullptr)
        BuildSecondRow();
    // Read after the build above; before it the pointers of the second row would still be null.
    QWidget* w = ctl == L2Ctl::Qty ? static_cast<QWidget*>(qty_)
                 : ctl == L2Ctl::Broker ? static_cast<QWidget*>(broker_)
                                        : static_cast<QWidget*>(Combo(ctl));
    if (w != nullptr)
        w->setFocus();
}

// Answers 0 outside mode 3. In mode 1 ArrangeSideButtons lights all the buttons, so a lit one says
// nothing about the chosen side; IsHighlighted reports the bare flag in every mode.
int COrderEntryDlgBar::Highlighted() const {
    for (std::size_t i = 0; i < kSideButtons.size(); ++i)
        if (hilite_[i] && rules_.Settings().ButtonHilite == 3)
            return kSideButtons[i].ctrlId;
    return 0;
}

bool COrderEntryDlgBar::IsHighlighted(int ctrlId) const {
    for (std::size_t i = 0; i < kSideButtons.size(); ++i)
        if (kSideButtons[i].ctrlId == ctrlId)
            return hilite_[i];
    return false;
}

// index runs from 0 to 4 in the order of kSideButtons. The flag is stored before the button is
// looked for, so it stays right for a button not built yet. Text and font come from the fit
// ArrangeSideButtons measured, and until there is one the bar's own font is used. The colours
// change through the "face" property, which the shared style sheet selects on.
void COrderEntryDlgBar::SetHilite(int index, bool on) {
    // Cover and Exempt are not there without "ExemptBtn".
    if (index >= 3 && !rules_.Globals().exemptBtn)
        on = false;
    hilite_[static_cast<std::size_t>(index)] = on;
    QPushButton* b = sides_[static_cast<std::size_t>(index)];
    if (b == nullptr)
        return;  // not built: it is plain when it is
    const std::uint32_t face = on ? kHiliteFaces[index] : kPlainFace;
    // The face's font is the fitted one (bold when highlighted); the style sheet leaves it alone.
    const L2ButtonFit& fit = (on ? boldFit_ : plainFit_)[static_cast<std::size_t>(index)];
    if (fit.valid) {
        b->setText(fit.text);
        b->setFont(fit.font);
    } else {
        QFont f = font();
        f.setBold(on);
        b->setFont(f);
    }
    tvlgui::SetStyleState(b, "face", FaceName(face));
}

// Lights one side and darkens the rest. HighlightTarget works out the button from the id and the
// current position, so the lit button need not be the one whose id was passed. Other highlight
// modes are left as ArrangeSideButtons set them.
void COrderEntryDlgBar::HighlightSide(int id) {
    if (rules_.Settings().ButtonHilite != 3)
        return;
    const int target = CL2EntryRules::HighlightTarget(id, position());
    for (std::size_t i = 0; i < kSideButtons.size(); ++i)
        SetHilite(static_cast<int>(i), kSideButtons[i].ctrlId == target);
}

// Lays the side buttons out inside the 175-pixel anchor and measures their texts for both faces.
// Five buttons run from 2 to 171 (24, 39, 39, 39 and 24 wide with a pixel between them), three run
// from 2 to 171 as well (55 each with two pixels between). buyOnLeft mirrors the order but not the
// positions.
void COrderEntryDlgBar::ArrangeSideButtons() {
    struct Place {
        int btn, x, w;
    };
    const L2OeGlobals& g = rules_.Globals();
    std::vector<Place> places;
    if (g.exemptBtn)
        places = g.buyOnLeft ? std::vector<Place>{{kCoverBtn, 2, 24}, {kBuyBtn, 27, 39}, {kSellBtn, 67, 39},
                                                  {kShortBtn, 107, 39}, {kExemptBtn, 147, 24}}
                             : std::vector<Place>{{kExemptBtn, 2, 24}, {kShortBtn, 27, 39}, {kSellBtn, 67, 39},
                                                  {kBuyBtn, 107, 39}, {kCoverBtn, 147, 24}};
    else
        places = g.buyOnLeft ? std::vector<Place>{{kBuyBtn, 2, 55}, {kSellBtn, 59, 55}, {kShortBtn, 116, 55}}
                             : std::vector<Place>{{kShortBtn, 2, 55}, {kSellBtn, 59, 55}, {kBuyBtn, 116, 55}};
    if (g.exemptBtn)
        MakeSideButtons(kSideButtons.size());
    // All are hidden first and only the placed ones shown again, so Cover and Exempt vanish when a
    // new layout leaves them out.
    for (QPushButton* b : sides_)
        if (b != nullptr)
            b->hide();
    for (const Place& p : places) {
        // Not null here: the ids in the table are side buttons, and SideButtonWidget builds one
        // that is missing.
        QPushButton* b = SideButtonWidget(p.btn);
        b->setGeometry(p.x, 0, p.w, posBtn_->height());
        b->show();
        // The narrow Cover and Exempt buttons take their text on two lines in a smaller size.
        for (std::size_t i = 0; i < kSideButtons.size(); ++i)
            if (kSideButtons[i].ctrlId == p.btn) {
                const QString text = Q(host_.Text(kSideButtons[i].textId));
                plainFit_[i] = FitButtonText(text, font(), b->size(), false);
                boldFit_[i] = FitButtonText(text, font(), b->size(), true);
            }
    }
    // Comes after the fits are measured, since SetHilite takes its text and font from them. Mode 1
    // lights every button; any other mode starts with all of them plain.
    const bool all = rules_.Settings().ButtonHilite == 1;
    for (int i = 0; i < 5; ++i)
        SetHilite(i, all);
}

// Turning the row off hides it and keeps its controls and their values; turning it off before it
// was ever built needs nothing.
void COrderEntryDlgBar::SetExtendedRow(bool on) {
    extended_ = on;
    if (on)
        BuildSecondRow();
    if (second_ != nullptr)
        second_->setVisible(on);
}

// Empties the entry: no account, destination or time in force, quantity 0, the standard commission
// and display texts, no lit side. The price stays unless the caller asks or the default-price
// setting is on, in which case the next prefill proposes one anyway.
void COrderEntryDlgBar::ClearEntry(bool clearPrice) {
    for (QComboBox* c : {acct_, dest_, tif_, trader_, currency_}) {
        // The trader and currency boxes are null before the second row is built; their state in
        // row_ is cleared below instead.
        if (c == nullptr)
            continue;
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText({});
    }
    if (second_ == nullptr) {
        row_.trader.SetIndex(-1);
        row_.currency.SetIndex(-1);
    }
    qty_->setText("0");
    SetText(L2Ctl::Broker, {});
    Select(L2Ctl::Commission, host_.Text(2861));
    SetDisplayQuantity(host_.Text(3537));
    if (clearPrice || rules_.Settings().PriceDef)
        price_->setEditText({});
    for (int i = 0; i < 5; ++i)
        SetHilite(i, false);
}

// Sets the order's fields for a new symbol, each step resting on the one before. The destination
// comes first because the account is resolved from it, the commission from the account, and the
// time in force, currency and display quantity from the destination. A destination passed in is
// used for these lookups but not selected in the box.
void COrderEntryDlgBar::ResetForSymbol(const std::string& destIn) {
    if (!orderEntryShown)
        return;
    const std::string symbol = tvlgui::Trim(Text(L2Ctl::Symbol));
    std::string dest = destIn;
    if (dest.empty()) {
        dest = rules_.ResolveDestination(symbol);
        Select(L2Ctl::Dest, dest);
    }
    SetText(L2Ctl::Acct, rules_.ResolveOrderAccount(dest, symbol));
    SetText(L2Ctl::Broker, {});
    if (trader_ != nullptr)
        trader_->setCurrentIndex(-1);
    else
        row_.trader.SetIndex(-1);
    // An empty argument means the account now in the box, so this must follow the line that sets
    // it.
    SelectAccountCommission({});
    SelectDestinationTif(dest);
    OnTifChanged();
    SelectDestinationCurrency(dest);
    // The window takes the account's position first: the side and quantity follow it.
    emit accountChanged();
    Prefill();
}

// Proposes the price for a side. The rules give a price text and may ask for a stop order, which
// is expressed by choosing one of two time-in-force entries; with stop at 0 the time in force
// stays as it is.
void COrderEntryDlgBar::ApplyPriceRule(int sideBtn) {
    int stop = 0;
    std::string rule = rules_.DefaultPriceRule(sideBtn, quote(), stop);
    // Drops the entry chosen before, so the text set below is not taken for that entry's.
    price_->setCurrentIndex(-1);
    if (stop == 1)
        Select(L2Ctl::Tif, host_.Text(2823));
    else if (stop == 2)
        Select(L2Ctl::Tif, host_.Text(2824));
    // With this setting the rule's text is replaced by the price it stands for at present. If no
    // price above 0 can be worked out, the text itself stays.
    if (rules_.Settings().PriceAsNum) {
        const double p = RulePrice(host_, rule);
        if (p > 0)
            rule = DoubleToString(p, false);
    }
    price_->setEditText(Q(rule));
    if (QLineEdit* edit = price_->lineEdit(); edit != nullptr && edit->hasFocus())
        edit->selectAll();  // typing replaces the proposed price
}

// Takes quantity and side together from the rules, using the position at this moment, which is why
// ResetForSymbol emits accountChanged before calling it. A negative quantity means none to propose
// and empties the field, while 0 is shown as 0.
void COrderEntryDlgBar::Prefill() {
    if (!orderEntryShown)
        return;
    const L2SideQty r = rules_.PrefillSideQty(position(), tvlgui::Trim(Text(L2Ctl::Symbol)));
    qty_->setText(r.qty >= 0 ? Q(Format("%d", r.qty)) : QString());
    if (qty_->hasFocus())
        qty_->selectAll();
    HighlightSide(r.side);
    if (rules_.Settings().PriceDef)
        ApplyPriceRule(r.side);
}

// Only with a default price and in mode 3, the one mode in which Highlighted can name a side. With
// no side lit there is nothing to price, so the field is emptied.
void COrderEntryDlgBar::RepriceForSide() {
    if (!rules_.Settings().PriceDef || rules_.Settings().ButtonHilite != 3)
        return;
    const int side = Highlighted();
    if (side == 0)
        price_->setEditText({});
    else
        ApplyPriceRule(side);
}

// Accounts with empty names are left out. SetList keeps the text in the box, so a typed account
// survives a refill.
void COrderEntryDlgBar::FillAccounts() {
    std::vector<std::string> accts;
    for (const std::string& a : host_.Accounts())
        if (!a.empty())
            accts.push_back(a);
    SetList(acct_, accts);
    tvlgui::FitComboToEntries(acct_, kNarrowBox);
}

void COrderEntryDlgBar::FillCommissions() {
    if (commission_ != nullptr)
        SetList(commission_, rules_.FillCommissions());
    else
        row_.commission.SetList(rules_.FillCommissions());
    // The standard entry is chosen first because SelectAccountCommission returns at once while
    // order entry is not shown; the box then still has a selection.
    Select(L2Ctl::Commission, host_.Text(2861));
    SelectAccountCommission({});
}

void COrderEntryDlgBar::FillDestinations(int symbolMarket) {
    SetList(dest_, rules_.FillDestinations(symbolMarket));
    tvlgui::FitComboToEntries(dest_, kNarrowBox);
}

void COrderEntryDlgBar::FillPriceTypes() { SetList(price_, rules_.FillPriceTypes()); }

void COrderEntryDlgBar::FillTifs() {
    const std::string sym = symbol_ != nullptr ? S(symbol_->currentText()) : std::string();
    SetList(tif_, rules_.FillTifs(sym));
    tvlgui::FitComboToEntries(tif_, kNarrowBox);
}

// An empty argument stands for the account in the box. An unknown account, or one with no
// commission of its own, gets the standard entry, so the previous account's commission does not
// linger.
void COrderEntryDlgBar::SelectAccountCommission(const std::string& acctIn) {
    if (!orderEntryShown)
        return;
    const std::string acct = acctIn.empty() ? Text(L2Ctl::Acct) : acctIn;
    const std::string name = host_.AccountKnown(acct) ? host_.AccountCommission(acct) : std::string();
    Select(L2Ctl::Commission, name.empty() ? host_.Text(2861) : name);
}

void COrderEntryDlgBar::SelectDestinationTif(const std::string& dest) {
    Select(L2Ctl::Tif, host_.DestTif(dest));
    ApplyDestinationDisplay(dest);
}

void COrderEntryDlgBar::SelectDestinationCurrency(const std::string& dest) {
    Select(L2Ctl::Currency, host_.DestCurrency(dest));
    ApplyDestinationDisplay(dest);
}

// Called on a change of time in force and again on a change of currency, both of which come from
// the destination; the repeated call sets the same text.
void COrderEntryDlgBar::ApplyDestinationDisplay(const std::string& dest) {
    SetDisplayQuantity(rules_.DestinationDisplay(dest));
}

void COrderEntryDlgBar::SetDisplayQuantity(const std::string& text) {
    if (display_ != nullptr)
        display_->setEditText(Q(text));
    else
        row_.display.SetEditText(text);
}

// The steps are kept as well as applied, because the display quantity may not exist yet and takes
// its step from steps_ when BuildSecondRow makes it.
void COrderEntryDlgBar::SetFieldSteps(const L2FieldSteps& steps) {
    steps_ = steps;
    stepsGiven_ = true;
    CPriceEdit* edit = priceSpin_->GetCombo()->GetEdit();
    // A step of 0 or less would leave the arrows without effect or reversed, so a cent is used
    // instead.
    edit->SetIncAmt(steps.price[0] > 0 ? steps.price[0] : 0.01);
    edit->SetIncAmtLR(steps.price[1]);
    edit->SetShiftIncAmt(steps.price[2]);
    edit->SetShiftIncAmtLR(steps.price[3]);
    qty_->SetIncAmt(steps.qtyStep);
    qty_->SetMinAmt(steps.qtyMin);
    if (displayQty_ != nullptr)
        displayQty_->GetEdit()->SetIncAmt(steps.qtyStep);
}

// The edit itself works out the new quantity; it is given the position and the QtyToOpen setting
// because the step can depend on them.
void COrderEntryDlgBar::OnQtySpin(int delta) {
    qty_->IncrementQty(delta, static_cast<int>(position()), rules_.Settings().QtyToOpen);
}

// Copies size, price and side from the bid, each part only if its own setting does not disable it.
// The price is written with the quote's number of decimals. FillFromAsk is its mirror: takeJoin
// exchanges the ids the two pass on, so a change to one side choice belongs in both.
void COrderEntryDlgBar::FillFromBid() {
    if (!orderEntryShown)
        return;
    const L2QuoteFacts q = quote();
    if (!rules_.Globals().disableQty)
        qty_->setText(QString::number(q.bidSize));
    if (!rules_.Globals().disablePrices)
        price_->setEditText(Q(DoubleToF(q.bid, q.decimals)));
    if (!rules_.Globals().disableSides)
        HighlightSide(rules_.Globals().takeJoin ? 1 : kBuyBtn);
    // Focus goes to the price even if nothing was copied, ready for a correction.
    price_->setFocus();
}

void COrderEntryDlgBar::FillFromAsk() {
    if (!orderEntryShown)
        return;
    const L2QuoteFacts q = quote();
    if (!rules_.Globals().disableQty)
        qty_->setText(QString::number(q.askSize));
    if (!rules_.Globals().disablePrices)
        price_->setEditText(Q(DoubleToF(q.ask, q.decimals)));
    if (!rules_.Globals().disableSides)
        HighlightSide(rules_.Globals().takeJoin ? kBuyBtn : 1);
    price_->setFocus();
}

// A last trade belongs to neither side of the book, so the lit side stays as it is.
void COrderEntryDlgBar::FillFromLast() {
    if (!orderEntryShown)
        return;
    const L2QuoteFacts q = quote();
    if (!rules_.Globals().disableQty)
        qty_->setText(QString::number(q.lastSize));
    if (!rules_.Globals().disablePrices)
        price_->setEditText(Q(DoubleToF(q.last, q.decimals)));
    price_->setFocus();
}

// Only the dated entry opens the expiry date for editing. Any other choice puts the default date
// back, so a date picked earlier does not stay behind with an order that is not dated. Works on
// row_ until the date field exists.
void COrderEntryDlgBar::OnTifChanged() {
    const bool dated = tif_->currentText() == Q(host_.Text(5720));
    if (second_ == nullptr) {
        if (!dated)
            row_.date = S(defaultExpiry_.date().toString(QStringLiteral("yyyyMMdd")));
        row_.dateEnabled = dated;
        return;
    }
    if (!dated)
        date_->setDate(defaultExpiry_.date());
    date_->setEnabled(dated);
}

// Runs just before the list drops down. It shows the stations already cached for the account; for
// a known account without them it asks and lets the list open empty, and SetTraderList fills it
// when the reply comes.
void COrderEntryDlgBar::OnTraderDropDown() {
    // Taken before clear: SetTraderList would find the box already empty, so the choice is
    // restored by the last line here. A trader not in the new list leaves no selection.
    const QString shown = trader_->currentText();
    const std::string acct = tvlgui::Trim(Text(L2Ctl::Acct));
    trader_->clear();
    if (!acct.empty()) {
        if (const auto stations = host_.CachedStations(acct)) {
            SetTraderList(acct, *stations);
        } else if (host_.AccountKnown(acct)) {
            // The reply fills the list when it comes; nothing waits for it.
            emit stationsWanted(Q(acct));
        }
    }
    trader_->setCurrentIndex(trader_->findText(shown, Qt::MatchExactly));
}

void COrderEntryDlgBar::SetTraderList(const std::string& acct, const std::vector<std::string>& stations) {
    if (acct != tvlgui::Trim(Text(L2Ctl::Acct)))
        return;  // a late reply for another account
    if (second_ == nullptr) {
        CL2BoxState& box = row_.trader;
        const std::string shown = box.Text();
        box.Clear();
        // An empty entry comes first, so the trader can be taken back; empty names among the
        // stations are skipped so that there is just one.
        box.Add({});
        for (const std::string& s : stations)
            if (!s.empty())
                box.Add(s);
        box.SetIndex(box.Find(shown));
        return;
    }
    const QString shown = trader_->currentText();
    trader_->clear();
    trader_->addItem(QString());
    for (const std::string& s : stations)
        if (!s.empty())
            trader_->addItem(Q(s));
    trader_->setCurrentIndex(trader_->findText(shown, Qt::MatchExactly));
}

// Gives the control for a field number and builds it if it comes late: 10, 15, 19 to 22 and 24 are
// in the second row, 23 is Cover. BuiltControl answers from what exists and builds nothing, which
// ApplyTabPairs needs, as it is itself called from the builders.
QWidget* COrderEntryDlgBar::EntryControl(int field) {
    if (BuiltControl(field) == nullptr && (field == 10 || field == 15 || (field >= 19 && field <= 22) || field == 24))
        BuildSecondRow();
    if (field == 23)
        return SideButtonWidget(kCoverBtn);
    return BuiltControl(field);
}

QWidget* COrderEntryDlgBar::BuiltControl(int field) const {
    switch (field) {
    case 1: return qty_;
    case 2: return symbol_;
    case 3: return price_;
    case 4: return acct_;
    case 5: return dest_;
    case 9: return tif_;
    case 10: return broker_;
    case 12: return clear_;
    case 13: return icon_;
    case 14: return posBtn_;
    case 15: return tabOnly_;
    case 16: return BuiltSide(kBuyBtn);
    case 17: return BuiltSide(kSellBtn);
    case 18: return BuiltSide(kShortBtn);
    case 19: return commission_;
    case 20: return trader_;
    case 21: return display_;
    case 22: return date_;
    case 23: return BuiltSide(kCoverBtn);
    case 24: return currency_;
    default: return nullptr;
    }
}

// The pairs of field number and flag are copied, because ApplyTabPairs runs again whenever
// BuildSecondRow or MakeSideButtons adds controls.
void COrderEntryDlgBar::ApplyTabOrder(const int (*pairs)[2], int count) {
    tabPairs_.clear();
    for (int i = 0; i < count; ++i)
        tabPairs_.push_back({pairs[i][0], pairs[i][1]});
    tabGiven_ = true;
    ApplyTabPairs();
}

// Rebuilds the tab order and the cycle from the kept pairs. Take quantity 1, symbol 1, price 1,
// account 0, destination 1: Qt's chain runs quantity, price, account, destination, while the cycle
// is price, destination, quantity, beginning after the symbol. The account takes the focus by
// click only. Here tabFirst_ is the price and tabLast_ the quantity.
void COrderEntryDlgBar::ApplyTabPairs() {
    tabFirst_ = tabLast_ = nullptr;
    tabCycle_.clear();
    std::vector<QWidget*> before;  // flagged controls ahead of the symbol box
    QWidget *first = nullptr, *last = nullptr, *lastBefore = nullptr, *firstAfter = nullptr, *previous = nullptr;
    bool symbolFlagged = false, symbolSeen = false;
    // The second row's fields not built yet are hidden, which the cycle passes over: they take
    // their place when the row is built.
    for (const auto& [field, flag] : tabPairs_) {
        if (field < 0 || flag < 0)
            continue;
        QWidget* w = BuiltControl(field);
        if (w == nullptr)
            continue;
        // The symbol box is not chained or filtered here; its place in the list only divides the
        // fields before it from those after it.
        if (field == 2) {
            symbolFlagged = flag != 0;
            symbolSeen = true;
            continue;
        }
        if (previous != nullptr)
            QWidget::setTabOrder(previous, w);
        previous = w;
        w->setFocusPolicy(flag != 0 ? Qt::StrongFocus : Qt::ClickFocus);
        // Runs again on each rebuild without harm: Qt moves a filter already installed to the
        // front instead of calling it twice.
        w->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->lineEdit() != nullptr)
            combo->lineEdit()->installEventFilter(this);
        if (flag == 0)
            continue;
        if (first == nullptr)
            first = w;
        last = w;
        (symbolSeen ? tabCycle_ : before).push_back(w);
        if (!symbolSeen)
            lastBefore = w;
        else if (firstAfter == nullptr)
            firstAfter = w;
    }
    // The fields ahead of the symbol go to the end, so stepping forward from the symbol meets its
    // followers first and stepping back meets its predecessors.
    tabCycle_.insert(tabCycle_.end(), before.begin(), before.end());
    symbolInCycle_ = symbolFlagged;
    if (symbolFlagged) {
        // With no flagged field on one side of the symbol, the far end of the other side is taken.
        // Without a flagged symbol both pointers stay null.
        tabLast_ = lastBefore != nullptr ? lastBefore : last;
        tabFirst_ = firstAfter != nullptr ? firstAfter : first;
    }
}

// Searches from the place next to at and skips hidden and disabled controls. It stops at the end
// without wrapping, and a null tells the caller to choose between the symbol and a further round.
// Passing -1 forwards, or the size backwards, starts at the matching end.
QWidget* COrderEntryDlgBar::NextInCycle(int at, bool back) const {
    const int n = static_cast<int>(tabCycle_.size());
    for (int i = back ? at - 1 : at + 1; i >= 0 && i < n; i += back ? -1 : 1) {
        QWidget* w = tabCycle_[static_cast<std::size_t>(i)];
        if (w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

// Moves the focus for a Tab pressed in one of the bar's controls. False, for a control outside the
// cycle or a bar without a symbol box, leaves the key to Qt.
bool COrderEntryDlgBar::TakeTab(QObject* control, bool back) {
    const auto it = std::find(tabCycle_.begin(), tabCycle_.end(), control);
    if (it == tabCycle_.end() || symbol_ == nullptr)
        return false;
    QWidget* next = NextInCycle(static_cast<int>(it - tabCycle_.begin()), back);
    // When the symbol is not a stop, the end of the cycle joins its beginning; when it is, the
    // focus goes to it below.
    if (next == nullptr && !symbolInCycle_)
        next = NextInCycle(back ? static_cast<int>(tabCycle_.size()) : -1, back);  // round the bar
    if (next == nullptr) {
        symbol_->setFocus(Qt::TabFocusReason);
        return true;
    }
    next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

// The way from the symbol box into the bar: Tab enters at the start of the cycle, Shift+Tab at its
// end. The quantity stands in when the cycle offers nothing, and false tells the caller that the
// focus did not move.
bool COrderEntryDlgBar::TabFromSymbol(bool back) {
    if (!isVisible())
        return false;
    QWidget* next = NextInCycle(back ? static_cast<int>(tabCycle_.size()) : -1, back);
    if (next == nullptr && qty_->isVisible() && qty_->isEnabled())
        next = qty_;
    if (next == nullptr)
        return false;
    next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

// Collects the facts of the key press and lets L2EnterKey choose. The two acts on a side button
// use side without a test, so they rely on being chosen only when onSideButton was set.
bool COrderEntryDlgBar::TakeEnter(QObject* watched, const QKeyEvent& key) {
    auto* button = qobject_cast<QPushButton*>(watched);
    const L2SideButton* side = button != nullptr ? SideButton(GetCtrlId(button)) : nullptr;
    L2EnterPress press;
    press.keypad = key.modifiers().testFlag(Qt::KeypadModifier);
    press.ctrl = key.modifiers().testFlag(Qt::ControlModifier);
    press.autoRepeat = key.isAutoRepeat();
    press.onSideButton = side != nullptr;
    switch (L2EnterKey(press, rules_.Settings().ButtonHilite, rules_.Globals())) {
    case L2EnterAct::None: return false;
    // Lights the side and then falls through on purpose, so the same press also sends it.
    case L2EnterAct::HighlightAndSend: HighlightSide(side->ctrlId); [[fallthrough]];
    case L2EnterAct::PressSideButton: emit sideClicked(side->ctrlId); return true;
    case L2EnterAct::ConfirmSymbol: emit transmitPressed(); return true;
    }
    return false;
}

// Receives events of the buttons and of the controls in the tab order. Tab is tried first, then
// Enter, and a key that neither takes goes on to its control.
bool COrderEntryDlgBar::eventFilter(QObject* watched, QEvent* event) {
    // In quick order-entry mode the window has the keys.
    if (event->type() == QEvent::KeyPress && !rules_.Settings().QuickOeMode) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A combo's own edit counts as the combo.
        QObject* control = qobject_cast<QLineEdit*>(watched) != nullptr && qobject_cast<QComboBox*>(watched->parent())
                               ? watched->parent()
                               : watched;
        const bool tab = key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier);
        // Shift+Tab may come as Key_Backtab or as Key_Tab with Shift, so both are accepted. With
        // Ctrl held, neither moves the focus here.
        const bool backTab = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
        if ((tab || backTab) && !key->modifiers().testFlag(Qt::ControlModifier) && TakeTab(control, backTab))
            return true;
        // Gets the watched object and not the combo found above, as only push buttons matter to
        // it.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && TakeEnter(watched, *key))
            return true;
    }
    // Qt sends the second press of a quick pair as a double click. It counts as a click of its own
    // here, and the event is swallowed so that the button, never having gone down, does not report
    // the same press again on release.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto* button = qobject_cast<QPushButton*>(watched); button != nullptr && SideButton(GetCtrlId(button))) {
            emit sideClicked(GetCtrlId(button));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void COrderEntryDlgBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton)
        emit rightButton(QEvent::MouseButtonPress, e->globalPosition().toPoint());
    QWidget::mousePressEvent(e);
}

void COrderEntryDlgBar::mouseMoveEvent(QMouseEvent* e) {
    // A move event has no button of its own, so button() would be none; buttons() tells what is
    // held down. With the press and release handlers this lets the owner follow a right-button
    // drag in screen coordinates.
    if (e->buttons() & Qt::RightButton)
        emit rightButton(QEvent::MouseMove, e->globalPosition().toPoint());
    QWidget::mouseMoveEvent(e);
}

void COrderEntryDlgBar::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton)
        emit rightButton(QEvent::MouseButtonRelease, e->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(e);
}

} // namespace tvl::level2
