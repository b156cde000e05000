// The hotkey editors' windows: lists filled for the station, values moved between the row and the
// controls, enabling kept current on every change, and OK through the editors' rules.
#include "FrontEnd/Zari/oesettings/ui/HotkeyDialogs.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyCodes.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotkeyEditRules.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/PageLabels.h"
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/HotKeyCtrl.h"
#include "gui/controls/KeyTables.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/format/NumberFormat.h"
#include "gui/skin/ComboPopups.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/VirtualKeys.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Runs the editors for order hotkeys and for action hotkeys, the latter also in a form with a
// choice of cancel order. Each constructor fills the controls from the row; the order editor
// connects its handlers last, so that filling does not set them off. Much of the order editor's
// state is read from the texts shown: lists, enabling and captions follow from comparing them with
// resource strings, so the same strings must be used to fill and to compare. On OK the hk checks
// judge the input, and a row is changed only when they pass.
QComboBox* Combo(int id, bool editable)
{
    auto* c = WithId(new QComboBox, id);
    tvlgui::SetComboEditable(c, editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

void SetText(QComboBox* c, const QString& t)
{
    // An editable combo can show a text it does not list; a fixed one then shows nothing. The
    // index is set before the text because setting it to -1 clears the edit line: for an unlisted
    // 250 the index becomes -1 and then 250 is written.
    const int i = c->findText(t);
    if (c->isEditable()) {
        c->setCurrentIndex(i);
        c->setEditText(t);
    } else {
        c->setCurrentIndex(i);
    }
}

QString KeyNameOrNone(int key, unsigned mods)
{
    const std::string n = HotKeyName(key, mods);
    return n.empty() ? Res(2681) : Q(n);
}

bool HasPriceCharacter(const QString& t)
{
    // One such character is enough for the text to count as a price. "(Current)" passes by its
    // brackets, while an empty text or a plain word does not.
    for (QChar c : t)
        if (c.isDigit() || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('[') ||
            c == QLatin1Char(']') || c == QLatin1Char('.'))
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- add/edit hotkey

CAddEditHotkeyDlg::CAddEditHotkeyDlg(CHotKeyRow* row, CHotkeysPage& page, const HkStation& station, QWidget* parent)
    : QDialog(parent), m_row(row), m_page(page), m_station(station)
{
    // The edit branch further down dereferences the row, so this must be true whenever there is
    // none.
    const bool add = IsAdd();
    setWindowTitle(Res(add ? 4650 : 4447));
    m_side = Combo(1306, false);
    m_symbol = Combo(1008, true);
    m_qty = Combo(1529, true);
    m_secondQty = Combo(1530, true);
    m_limit = WithId(new CPriceSpinCombo, 1178);
    m_stop = WithId(new CPriceSpinCombo, 502);
    m_orderType = Combo(1282, false);
    m_account = Combo(1160, true);
    m_dest = Combo(1162, true);
    m_tif = Combo(1217, true);
    m_currency = Combo(1161, true);
    m_strategy = Combo(1524, true);
    m_route = Combo(1418, false);
    m_priceStep = WithId(new QLineEdit, 1449);
    m_name = WithId(new QLineEdit, 1670);
    m_count = WithId(new QLineEdit, 2164);
    m_key = WithId(new CHotKeyCtrl, 1377);
    m_strategyLabel = WithId(new QLabel, 1028);
    m_l1224 = WithId(new QLabel, 1224);
    m_l1227 = WithId(new QLabel, 1227);
    m_l1228 = WithId(new QLabel, 1228);

    auto* grid = new QGridLayout;
    int r = 0;
    // Each logical column takes two grid columns, label and control: column 1 lands in grid
    // columns 2 and 3. The row counter is captured by reference, so raising it between calls moves
    // the next pair down.
    auto pair = [&](const QString& label, QWidget* w, int col) {
        grid->addWidget(new QLabel(label), r, col * 2);
        grid->addWidget(w, r, col * 2 + 1);
    };
    // Takes a label made beforehand, for captions that are changed later.
    auto pairL = [&](QLabel* label, QWidget* w, int col) {
        grid->addWidget(label, r, col * 2);
        grid->addWidget(w, r, col * 2 + 1);
    };
    pair(Res(4540), m_key, 0);
    pair(Res(2792), m_name, 1);
    ++r;
    pair(Res(2621), m_side, 0);
    pair(Res(2619), m_symbol, 1);
    ++r;
    pair(Res(2724), m_qty, 0);
    pair(Res(4543), m_secondQty, 1);
    ++r;
    pairL(m_l1227, m_limit, 0);
    pair(Res(4637), m_orderType, 1);
    ++r;
    // The stop price box takes the stop price, a trailing stop's amount or a peg's offset: its
    // caption is label 1224 ("Stop Price", "Trail Amount", "Swipe Price"), or label 1228 ("Peg
    // Offset") while the limit price is pegged (UpdateControls shows the one that applies).
    auto* stopCaption = new QWidget;
    auto* captions = new QHBoxLayout(stopCaption);
    captions->setContentsMargins(0, 0, 0, 0);
    captions->addWidget(m_l1224);
    captions->addWidget(m_l1228);
    grid->addWidget(stopCaption, r, 0);
    grid->addWidget(m_stop, r, 1);
    pair(Res(2729), m_account, 1);
    ++r;
    pair(Res(2728), m_dest, 0);
    pairL(m_strategyLabel, m_strategy, 1);
    ++r;
    pair(Res(2739), m_tif, 0);
    pair(Res(6074), m_currency, 1);
    ++r;
    pair(Res(4545), m_route, 0);
    pair(Res(4544), m_priceStep, 1);
    ++r;
    pair(Res(4546), m_count, 0);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(Res(add ? 2648 : 2650), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(Res(add ? 2612 : 2651), QDialogButtonBox::RejectRole);
    SetCtrlId(ok, IDOK);
    SetCtrlId(cancel, IDCANCEL);
    ok->setDefault(true);
    // The button goes to OnOK and the box's accepted signal is left unconnected, so the dialog
    // closes only once the input has passed.
    connect(ok, &QPushButton::clicked, this, &CAddEditHotkeyDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* v = new QVBoxLayout(this);
    v->addLayout(grid);
    v->addWidget(buttons);

    // 2. price step and count
    m_count->setEnabled(m_station.repeatCount);
    // 3. accounts
    m_account->addItems({QString(), Res(2600), Res(6101)});
    // Empty names are skipped because the list already begins with a blank entry.
    for (const std::string& a : m_station.accounts)
        if (!a.empty())
            m_account->addItem(Q(a));
    // 4. destinations, each once
    m_dest->addItems({QString(), Res(2600), Res(6101)});
    for (const HkStation::Dest& d : m_station.destinations) {
        if (d.name.empty() || d.name == "*")
            continue;
        QString shown;
        // Algorithmic destinations are listed only if the station allows them and the name is a
        // known one. They are shown with a star, so a kind 'A' destination X appears as "X*", and
        // FillStrategies later recognises them by that star.
        if (d.kind == 'A') {
            if (!m_station.algo || !hk::IsAlgoDestinationName(d.name))
                continue;
            shown = Q(d.name + "*");
        } else {
            shown = Q(d.name);
        }
        // Duplicates are judged by the shown text, so "X" and "X*" can both be listed.
        if (m_dest->findText(shown) < 0)
            m_dest->addItem(shown, shown.endsWith(QLatin1Char('*')) ? 1 : 0);
    }
    if (m_station.swipe)
        m_dest->addItem(QString::fromLatin1(hk::kSwipe));
    m_dest->addItem(Res(3543));
    // 5. routes
    m_route->addItems({Res(2600), Res(6105), Res(6106)});
    // 6. time in force
    if (m_station.marketCode == 'L') {
        m_tif->addItem(QStringLiteral("DAY"));
    } else {
        m_tif->addItem(QString());
        for (const TvlItemText& t : TvlKeys::Tif)
            m_tif->addItem(TvlItemString(t));
        // Inserted after the loop to stand right behind the blank entry: blank, 2600, 6101, then
        // the time-in-force texts. The currency list below is put in order the same way.
        m_tif->insertItem(1, Res(2600));
        m_tif->insertItem(2, Res(6101));
    }
    // 7. currency
    for (const char* c : {"", "USD", "CAD", "GBP", "GBX", "EUR", "CHF", "SEK", "DKK", "BRL", "JPY", "HKD", "CNY"})
        m_currency->addItem(QString::fromLatin1(c));
    m_currency->insertItem(1, Res(2600));
    m_currency->insertItem(2, Res(6101));
    m_currency->setEnabled(m_station.currency);
    // 8. sides
    m_side->addItem(Res(6101));
    for (const TvlItemText& t : TvlKeys::BuySell)
        m_side->addItem(TvlItemString(t));
    m_side->addItems({Res(3230), Res(6103), QString::fromLatin1(hk::kCloseQuarter)});
    // 9. quantities
    m_qty->addItems({Res(2600), Res(6101), Res(4448), Res(6102), QString::fromLatin1(hk::kQuarterPos)});
    m_secondQty->addItems({Res(2600), Res(6101), Res(4449)});
    // 10. symbol
    m_symbol->addItem(Res(6101));
    // 11. limit prices
    CPriceCombo* lc = m_limit->GetCombo();
    lc->Fill(true, true);
    // The three entries go in behind the first one that Fill made, each at its final position, so
    // they must be inserted in this order.
    lc->insertItem(1, Res(2600));
    lc->insertItem(2, Res(6101));
    lc->insertItem(3, QStringLiteral("(Current)"));
    if (m_station.swipe)
        lc->addItem(Res(2817));
    if (m_station.closeTexts)
        lc->addItems({Res(3065), Res(3064)});
    lc->addItem(Res(3543));
    // 12. stop prices
    CPriceCombo* sc = m_stop->GetCombo();
    sc->clear();
    for (int id : {6101, 2702, 2703, 2704, 2705, 2706, 2707})
        sc->addItem(Res(id));

    // 13. values
    if (add) {
        SetText(m_side, Res(2709));
        SetText(m_symbol, Res(6101));
        lc->setEditText(Res(2600));
        sc->setEditText(QString());
        for (QComboBox* c : {m_account, m_dest, m_tif, m_currency, m_qty, m_secondQty})
            SetText(c, Res(2600));
        // The fixed list starts with text 2600, so index 0 gives the route the same default as the
        // combos above.
        m_route->setCurrentIndex(0);
        m_count->setText(QStringLiteral("1"));
        m_priceStep->setText(QStringLiteral("0.0000"));
        m_key->SetHotKey(0, 0);
    } else {
        const CHotKeyRow& w = *m_row;
        SetText(m_side, Q(hk::ActionText(w.Action)));
        SetText(m_symbol, Q(w.Symbol));
        SetText(m_account, Q(w.Account));
        // The row keeps the plain name and a flag apart; the star is put back so that the text
        // matches the list entry and is again recognised as algorithmic.
        SetText(m_dest, Q(w.Destination + (w.IsAlgo ? "*" : "")));
        SetText(m_tif, Q(w.Tif));
        SetText(m_currency, Q(w.Currency));
        // Route 3 is not offered here: no choice shown, and the row keeps it unless one is made.
        m_route->setCurrentIndex(w.Route >= 0 && w.Route <= 2 ? w.Route : -1);
        m_name->setText(Q(w.Name));
        m_count->setText(QString::number(w.RepeatCount));
        lc->setEditText(Q(PriceAndIncToStr(w.LimitBase, w.LimitOffset)));
        sc->setEditText(Q(PriceAndIncToStr(w.StopBase, w.StopOffset)));
        // Set before the strategy list is filled; FillStrategies(true) below carries this text
        // over.
        m_strategy->setEditText(Q(w.Strategy));
        // Zero is written out here, and any other quantity gets its text from hk::QuantityText.
        SetText(m_qty, Q(w.Quantity == 0 ? std::string("0") : hk::QuantityText(w.Quantity)));
        // Zero and above is a plain number, so 300 shows as "300"; negative values stand for named
        // choices and get their text from hk::SecondQtyText.
        SetText(m_secondQty, Q(w.SecondQty >= 0 ? std::to_string(w.SecondQty) : hk::SecondQtyText(w.SecondQty)));
        // Four decimals, like the default for a new hotkey: a step of 0.05 shows as 0.0500.
        m_priceStep->setText(Q(Format("%.4f", w.PriceStep)));
        m_key->SetHotKey(w.VirtualKey, w.Modifiers);
    }
    // The limit price decides which order types are offered, so it has to be set by now, and the
    // row's type can be selected only after the list exists.
    FillOrderTypes();
    if (!add)
        SetText(m_orderType, Q(CHotKeyRow::OrderTypeText(m_row->OrderType)));
    else
        m_orderType->setCurrentIndex(-1);
    // Needs the destination set above. UpdateControls comes last because it reads the limit, the
    // destination and the order type.
    FillStrategies(true);
    ColourSide();
    UpdateControls();

    // Runs at every keystroke in the limit price, which is why FillOrderTypes returns early when
    // the right list is already in place.
    connect(lc, &QComboBox::editTextChanged, this, [this] {
        FillOrderTypes();
        UpdateControls();
    });
    // activated reports a choice by the user and not a change made by code, so the strategy is not
    // cleared when the dialog sets the destination itself.
    connect(m_dest, &QComboBox::activated, this, &CAddEditHotkeyDlg::OnDestinationChosen);
    connect(m_side, &QComboBox::currentIndexChanged, this, [this] {
        ColourSide();
        UpdateControls();
    });
    connect(m_orderType, &QComboBox::activated, this, [this] {
        const QString t = m_orderType->currentText();
        // Only these three types use a stop price, so choosing another one empties the box, and a
        // price left from before does not go into the hotkey.
        if (t != Res(2712) && t != Res(2713) && t != Res(2714))
            m_stop->GetCombo()->setEditText(QString());
        UpdateControls();
    });
}

void CAddEditHotkeyDlg::FillOrderTypes()
{
    const QString limit = m_limit->GetCombo()->currentText();
    const QString keep = m_orderType->currentText();
    // A pegged limit price has a list of types of its own. Finding text 6538 means that list is
    // already in place, and returning then keeps the user's choice; otherwise it is built with its
    // first entry selected.
    if (limit == Res(2880)) {
        if (m_orderType->findText(Res(6538)) >= 0)
            return;
        m_orderType->clear();
        m_orderType->addItems({Res(2600), Res(6538), Res(6539), Res(6540), Res(6541)});
        m_orderType->setCurrentIndex(0);
        return;
    }
    // Text 2823 marks the ordinary list in the same way. In market 'L' that entry is not offered,
    // so there the list is rebuilt on each call and the selection is brought back by its text
    // below.
    if (m_orderType->findText(Res(2823)) >= 0)
        return;
    // Both station flags are needed before the additional stop types are offered.
    const bool serverStops = m_station.extraStopBit8 && m_station.extraStops;
    m_orderType->clear();
    m_orderType->addItem(QString());
    if (m_station.marketCode == 'L') {
        if (serverStops)
            m_orderType->addItem(Res(2824));
    } else {
        m_orderType->addItems({Res(2823), Res(2712), Res(3064)});
        if (serverStops)
            m_orderType->addItems({Res(2824), Res(2713)});
        if (m_station.trailingStop)
            m_orderType->addItem(Res(2714));
    }
    // Restores the former choice if the new list has it. A pegged type is not found in the
    // ordinary list, which leaves nothing selected.
    m_orderType->setCurrentIndex(m_orderType->findText(keep));
}

void CAddEditHotkeyDlg::FillStrategies(bool keepText)
{
    const QString dest = m_dest->currentText();
    // Read before clear(), which also empties the edit line.
    const QString current = m_strategy->currentText();
    m_strategy->clear();
    // The star added when the destinations were listed is the mark: "X*" gets the strategies of
    // that destination, "X" the two general entries and the other caption.
    const bool algo = dest.contains(QLatin1Char('*'));
    if (!algo) {
        m_strategy->addItems({QString(), Res(6101)});
        m_strategyLabel->setText(PageLabel("Preference"));
    } else {
        for (const std::string& s : hk::AlgoStrategies(S(dest)))
            m_strategy->addItem(Q(s));
        m_strategyLabel->setText(PageLabel("Strategy"));
    }
    // Adding to an empty combo makes Qt select the first entry, so the selection is removed before
    // the wanted text is written.
    m_strategy->setCurrentIndex(-1);
    m_strategy->setEditText(keepText ? current : QString());
    // The second quantity and the price step are off for algorithmic destinations, and the
    // currency is on only if the station allows it as well. Leaving such a destination switches
    // them back on.
    for (QWidget* w : std::initializer_list<QWidget*>{m_secondQty, m_priceStep})
        w->setEnabled(!algo);
    m_currency->setEnabled(!algo && m_station.currency);
}

void CAddEditHotkeyDlg::OnDestinationChosen()
{
    // A swipe destination takes neither an order type nor a stop price, so both are emptied here
    // and UpdateControls then disables them.
    if (m_dest->currentText() == QLatin1String(hk::kSwipe)) {
        m_orderType->setCurrentIndex(-1);
        m_stop->GetCombo()->setEditText(QString());
    }
    // The old strategy belonged to the former destination, so its text is dropped.
    FillStrategies(false);
    UpdateControls();
}

void CAddEditHotkeyDlg::ColourSide()
{
    const QString side = m_side->currentText();
    QString css;
    // A side counts if it contains the word, so longer texts built on it are coloured too; the
    // first match decides. With no match the empty style sheet gives back the normal look.
    if (side.contains(Res(2709)))
        css = QStringLiteral("QComboBox { color: white; background: rgb(0,0,255); }");
    else if (side.contains(Res(2710)))
        css = QStringLiteral("QComboBox { color: white; background: rgb(255,0,0); }");
    else if (side.contains(Res(2711)))
        css = QStringLiteral("QComboBox { color: white; background: rgb(192,0,192); }");
    m_side->setStyleSheet(css);
}

void CAddEditHotkeyDlg::UpdateControls()
{
    const QString side = m_side->currentText();
    // A closing side does not use the quantity box.
    m_qty->setEnabled(!hk::IsCloseSide(S(side)));
    const bool swipe = m_dest->currentText() == QLatin1String(hk::kSwipe);
    const QString limit = m_limit->GetCombo()->currentText();
    const bool pegged = limit == Res(2880);
    // An order type can be chosen when the limit is a price, the text 6101 or pegged, and the
    // destination is not swipe. A limit of "(Current)" turns it on by its brackets; an empty limit
    // turns it off.
    const bool typeOn = !swipe && (HasPriceCharacter(limit) || limit == Res(6101) || pegged);
    // The values are emptied only at the change from enabled to disabled, before the new state is
    // set two steps below.
    if (!typeOn && m_orderType->isEnabled()) {
        m_orderType->setCurrentIndex(-1);
        m_stop->GetCombo()->setEditText(QString());
    }
    m_orderType->setEnabled(typeOn);
    // Read after the possible clearing above, so that a type just removed no longer keeps the stop
    // price enabled.
    const QString type = m_orderType->currentText();
    const bool stopType = type == Res(2712) || type == Res(2713) || type == Res(2714);
    // Pegged prices use the box for their offset, so it is on for them whatever the order type.
    m_stop->setEnabled(!swipe && (stopType || pegged));
    m_l1224->setText(Res(swipe ? 2897 : type == Res(2714) ? 2909 : 2898));
    m_l1228->setText(Res(pegged ? 6627 : type == Res(2714) ? 2910 : 2911));
    m_l1227->setText(Res(pegged ? 4450 : 2782));
    m_l1224->setVisible(!pegged);
    m_l1228->setVisible(pegged);
}

void CAddEditHotkeyDlg::OnOK()
{
    // A blank step becomes 0 in the box itself, so the user sees the value that is checked.
    if (m_priceStep->text().trimmed().isEmpty())
        m_priceStep->setText(QStringLiteral("0"));
    HkOrderEdit in;
    in.side = S(m_side->currentText());
    in.symbol = S(m_symbol->currentText());
    in.quantity = S(m_qty->currentText());
    in.secondQty = S(m_secondQty->currentText());
    in.limitPrice = S(m_limit->GetCombo()->currentText());
    in.stopPrice = S(m_stop->GetCombo()->currentText());
    in.orderType = S(m_orderType->currentText());
    in.account = S(m_account->currentText());
    in.destination = S(m_dest->currentText());
    in.tif = S(m_tif->currentText());
    in.currency = S(m_currency->currentText());
    in.strategy = S(m_strategy->currentText());
    in.name = S(m_name->text());
    // No route selected means the row holds one that is not offered: a row with route 3 keeps 3. A
    // new hotkey falls back to 0.
    in.route = m_route->currentIndex() >= 0 ? m_route->currentIndex() : (m_row ? m_row->Route : 0);
    in.priceStep = S(m_priceStep->text());
    in.countEnabled = m_count->isEnabled();
    // Text that is not a number gives 0. The enabled state goes along so that the check can tell
    // whether the count applies.
    in.count = m_count->text().toInt();
    in.key = m_key->GetKey();
    in.modifiers = m_key->GetModifiers();
    // The check works on a copy. It starts from the existing row so that fields without a control
    // here keep their values, and the row itself stays untouched if the check fails.
    CHotKeyRow out = m_row ? *m_row : CHotKeyRow();
    if (!m_row) {
        out.Kind = hk::kKindOrder;
        out.CommandId = 0;
    }
    const HkEditFailure f = hk::CheckOrderEdit(in, m_page.List(), m_row, out);
    if (f) {
        // A failure carries either a resource id or, with id 0, its own text. The dialog stays
        // open with the focus on the control concerned.
        WarnAndFocus(this, f.textId ? LoadResString(static_cast<unsigned>(f.textId)) : f.fixedText, 4452,
                     f.focusCtrl);
        return;
    }
    if (m_row) {
        *m_row = out;
        accept();
        return;
    }
    // Only a new hotkey needs a free command id; an edited row returned above and keeps its own.
    if (!m_page.List().HasFreeCommandId()) {
        XMessageBox(this, LoadResString(65010), LoadResString(4452), MB_OK | MB_ICONWARNING);
        return;
    }
    m_page.AddRow(out);
    m_page.SortList();
    // After adding, the dialog stays open with its values, ready for the next hotkey.
    m_side->setFocus();
}

// ---------------------------------------------------------------- action hotkeys

CEditSpecialHotkeyDlg::CEditSpecialHotkeyDlg(CHotKeyRow& row, CHotkeysPage& page, QWidget* parent)
    : CEditSpecialHotkeyDlg(row, page, false, parent)
{
}

CEditSpecialHotkeyDlg::CEditSpecialHotkeyDlg(CHotKeyRow& row, CHotkeysPage& page, bool cancelDialog, QWidget* parent)
    : QDialog(parent), m_row(row), m_page(page)
{
    Build(cancelDialog);
}

void CEditSpecialHotkeyDlg::Build(bool cancelDialog)
{
    setWindowTitle(Res(4524));
    m_key = WithId(new CHotKeyCtrl, 1377);
    // The form with the cancel-order choice turns the capture of Tab off; the plain one turns it
    // on.
    m_key->SetCaptureTab(!cancelDialog);
    m_name = WithId(new QLineEdit, 1670);
    auto framed = [](int id, const QString& text) {
        auto* l = WithId(new QLabel(text), id);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setWordWrap(true);
        return l;
    };
    const int action = m_row.Action;
    auto* form = new QFormLayout;
    form->addRow(Res(2621), framed(1382, Q(hk::ActionText(action))));
    form->addRow(PageLabel("Description"), framed(1527, Q(hk::ActionDescription(action))));
    form->addRow(PageLabel("Note"), framed(1528, Q(hk::ActionNote(action))));
    // Shows the key stored in the row, while the box below starts with the same key and may be
    // changed, so old and new can be compared until OK.
    form->addRow(PageLabel("Current key"), framed(1383, KeyNameOrNone(m_row.VirtualKey, m_row.Modifiers)));
    form->addRow(PageLabel("New key"), m_key);
    form->addRow(Res(2792), m_name);
    if (cancelDialog) {
        // Made only in this form, so a null pointer tells Check that there is no such choice. The
        // order of the two entries matters: index 0 stands for CxlSeqLifo true, index 1 for false.
        m_cancelOrder = WithId(new QComboBox, 1351);
        m_cancelOrder->addItems({Res(4525), Res(4526)});
        form->addRow(WithId(new QLabel(PageLabel("Cancel order")), 1535), m_cancelOrder);
    }
    m_name->setText(Q(m_row.Name));
    m_key->SetHotKey(m_row.VirtualKey, m_row.Modifiers);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(buttons);
    setMinimumWidth(420);
}

bool CEditSpecialHotkeyDlg::Check(int cancelChoice)
{
    // The row is written only after the check has passed, so a refused or cancelled edit leaves it
    // as it was. Closing the dialog is left to the callers.
    const HkEditFailure f = hk::CheckActionEdit(m_key->GetKey(), m_key->GetModifiers(), S(m_name->text()), m_row,
                                                m_page.List(), m_cancelOrder != nullptr, cancelChoice);
    if (f) {
        WarnAndFocus(this, LoadResString(static_cast<unsigned>(f.textId)), 4524, f.focusCtrl);
        return false;
    }
    m_row.VirtualKey = static_cast<std::uint16_t>(m_key->GetKey());
    m_row.Modifiers = static_cast<std::uint16_t>(m_key->GetModifiers());
    m_row.Name = S(m_name->text());
    return true;
}

void CEditSpecialHotkeyDlg::OnOK()
{
    // -1 stands for no cancel-order choice, as this form has none.
    if (Check(-1))
        accept();
}

CEditSpecialHotkeyExDlg::CEditSpecialHotkeyExDlg(CHotKeyRow& row, CHotkeysPage& page, QWidget* parent)
    : CEditSpecialHotkeyDlg(row, page, true, parent)
{
    // Adding the entries made Qt select the first one. Going back to -1 lets showEvent see that no
    // value has been set yet.
    m_cancelOrder->setCurrentIndex(-1);
}

void CEditSpecialHotkeyExDlg::SetCxlSeqLifo(bool on)
{
    CxlSeqLifo = on;
    m_cancelOrder->setCurrentIndex(on ? 0 : 1);
}

void CEditSpecialHotkeyExDlg::showEvent(QShowEvent* e)
{
    // A show event can come more than once, for instance when the window is restored. Only an
    // unset choice is filled from CxlSeqLifo, so a selection made by the user is kept.
    if (m_cancelOrder->currentIndex() < 0)
        m_cancelOrder->setCurrentIndex(CxlSeqLifo ? 0 : 1);
    CEditSpecialHotkeyDlg::showEvent(e);
}

void CEditSpecialHotkeyExDlg::OnOK()
{
    const int choice = m_cancelOrder->currentIndex();
    if (!Check(choice))
        return;
    // Updated only after the check has passed, so the member keeps its former value if the edit is
    // refused or the dialog cancelled.
    CxlSeqLifo = choice == 0;
    accept();
}
