// The general page's controls: each carries its control id; values move between the controls and
// the model on showing and leaving, and the enabling rules run at the sheet's idle update.
#include "FrontEnd/Zari/oesettings/ui/GenOesPage.h"

#include "FrontEnd/Zari/oesettings/ui/PageLabels.h"
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "gui/controls/DoubleEdit.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/format/NumberFormat.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/Skin.h"
#include "platform/core/Numbers.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Moves the general order-entry settings between a model and the controls that show them. The
// constructor only builds and lays out the controls; OnInitDialog then fills the combo lists and
// copies the model in, and leaving the page copies the controls back and validates them. The model
// therefore lags behind the controls while the trader edits, so the enabling rules read the
// controls themselves. One index runs through the stop and price arrays: 0 buy, 1 sell, 2
// pre-market buy, 3 pre-market sell.
constexpr int kStopIds[4] = {1258, 1259, 1268, 1271};
constexpr int kPriceIds[4] = {501, 502, 503, 504};

QComboBox* Combo(int id, bool editable = false)
{
    auto* c = WithId(new QComboBox, id);
    tvlgui::SetComboEditable(c, editable);
    return c;
}

// Selects the entry with this text if there is one. A fixed list ends up with no selection for an
// unknown text, while an editable combo shows the text anyway.
void SetComboText(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    if (c->isEditable())
        c->setEditText(text);
    c->setCurrentIndex(i);
    // Repeated because setCurrentIndex replaces the edit text, and index -1 clears it; without
    // this line an amount that is not in the list would show as blank.
    if (c->isEditable())
        c->setEditText(text);
}
} // namespace

// Leaves the combos empty and sets no values, since the model is filled by the caller only after
// construction.
CGenOesPage::CGenOesPage(QWidget* parent) : CTreePropPage(QStringLiteral("Order Entry::General"), parent)
{
    m_open = WithId(new QLineEdit, 1243);
    m_close = WithId(new QLineEdit, 1246);
    m_unit = Combo(1254);
    m_inc = Combo(1245, true);
    m_closeOrder = Combo(1247);
    m_priceAsNum = WithId(new QCheckBox(PageLabel("Price as number")), 1253);
    m_propagate = WithId(new QCheckBox(PageLabel("Apply changed defaults to open windows")), 1454);
    m_priceDef = WithId(new QCheckBox(PageLabel("Price defaults")), 1255);
    m_acctOn = WithId(new QCheckBox(PageLabel("Account by position")), 1276);
    m_acct = Combo(1277);
    m_takeJoin = Combo(1628);
    m_qtyPerSym = WithId(new QCheckBox(PageLabel("Quantity per symbol")), 1832);
    m_flat = Combo(1244);
    m_autoTstp = WithId(new QCheckBox(PageLabel("Automatic trailing stop")), 1842);
    m_trailAmt = WithId(new CDoubleEdit, 1359);
    m_trailInc = WithId(new CDoubleEdit, 1360);
    m_locate = WithId(new QLineEdit, 1308);
    for (int i = 0; i < 4; ++i) {
        m_stop[i] = Combo(kStopIds[i]);
        m_price[i] = WithId(new CPriceSpinCombo, kPriceIds[i]);
        m_price[i]->setMinimumWidth(150);
    }
    auto* defaults = WithId(new QPushButton(PageLabel("Defaults")), 1278);
    connect(defaults, &QPushButton::clicked, this, &CGenOesPage::OnDefaults);
    // ToControls leaves the account combo without a selection while the box is off, so ticking the
    // box picks the first entry rather than leaving an enabled but blank combo.
    connect(m_acctOn, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_acct->currentIndex() < 0)
            m_acct->setCurrentIndex(0);
        OnUpdateControls();
    });
    connect(m_priceDef, &QCheckBox::toggled, this, [this] { OnUpdateControls(); });

    auto* qty = new QGroupBox(PageLabel("Quantities"));
    auto* qf = new QFormLayout(qty);
    qf->addRow(PageLabel("Quantity to open"), m_open);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(m_close);
    closeRow->addWidget(m_unit);
    qf->addRow(PageLabel("Quantity to close"), closeRow);
    qf->addRow(PageLabel("Quantity to add"), m_inc);
    qf->addRow(PageLabel("Close order quantity"), m_closeOrder);
    qf->addRow(m_qtyPerSym);

    auto* prices = new QGroupBox(PageLabel("Price defaults"));
    auto* pg = new QGridLayout(prices);
    pg->addWidget(m_priceDef, 0, 0);
    pg->addWidget(m_priceAsNum, 0, 1);
    auto* l1248 = WithId(new QLabel(PageLabel("Price")), 1248);
    auto* l1250 = WithId(new QLabel(PageLabel("Stop type")), 1250);
    // Both headings in colour 8 of the current colour scheme.
    const std::uint32_t skin = GetSkinColor(8);
    // The colour value holds red in its lowest byte, then green, then blue: 0x00102030 gives
    // rgb(48,32,16).
    const QString css = QStringLiteral("color: rgb(%1,%2,%3);").arg(skin & 0xFF).arg((skin >> 8) & 0xFF).arg((skin >> 16) & 0xFF);
    l1248->setStyleSheet(css);
    l1250->setStyleSheet(css);
    pg->addWidget(l1248, 1, 1);
    pg->addWidget(l1250, 1, 2);
    const char* rows[4] = {"Buy", "Sell", "Pre-market buy", "Pre-market sell"};
    for (int i = 0; i < 4; ++i) {
        pg->addWidget(new QLabel(PageLabel(rows[i])), i + 2, 0);
        pg->addWidget(m_price[i], i + 2, 1);
        pg->addWidget(m_stop[i], i + 2, 2);
    }
    pg->addWidget(new QLabel(PageLabel("Flat price")), 6, 0);
    pg->addWidget(m_flat, 6, 1);
    pg->addWidget(new QLabel(PageLabel("Take or join")), 7, 0);
    pg->addWidget(m_takeJoin, 7, 1);
    pg->setRowStretch(8, 1);

    auto* misc = new QGroupBox;
    auto* mf = new QFormLayout(misc);
    auto* acctRow = new QHBoxLayout;
    acctRow->addWidget(m_acctOn);
    acctRow->addWidget(m_acct);
    // The label is created without text and found again by its id in FillLists, which sets it.
    mf->addRow(WithId(new QLabel, 1687), acctRow);
    mf->addRow(m_autoTstp);
    mf->addRow(PageLabel("Trailing amount"), m_trailAmt);
    mf->addRow(PageLabel("Trailing increment"), m_trailInc);
    mf->addRow(PageLabel("Default locate broker"), m_locate);
    mf->addRow(m_propagate);
    qf->setRowWrapPolicy(QFormLayout::DontWrapRows);

    auto* grid = new QGridLayout(this);
    grid->addWidget(qty, 0, 0);
    grid->addWidget(misc, 1, 0);
    grid->addWidget(prices, 0, 1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(defaults);
    grid->addLayout(buttons, 2, 0, 1, 2);
}

// Entries are appended, mostly without clearing first, so this is meant to run once per page; a
// second run would double them. The order of entries matters where the model keeps an index: Unit
// 0 is text 3510 and Unit 1 is text 2820.
void CGenOesPage::FillLists()
{
    m_inc->addItem(Res(2819));
    m_unit->addItems({Res(3510), Res(2820)});
    m_closeOrder->addItems({Res(5704), Res(5509)});
    m_flat->addItems({Res(2821), Res(2822)});
    m_acct->addItems({Res(4530), Res(4531)});
    // The four stop combos share one list from the model, so an index means the same stop type in
    // each. UpdatePriceControls relies on entry 0 being the empty one.
    for (QComboBox* c : m_stop)
        for (const std::string& t : m_model.StopEntryTexts())
            c->addItem(Q(t));
    m_takeJoin->addItems({Res(6295), Res(4606)});
    if (auto* label = FindCtrlAs<QLabel>(this, 1687))
        label->setText(Res(6100));
    // The same four price steps from the model go to each price edit: two plain ones and two for
    // use with Shift.
    for (CPriceSpinCombo* spin : m_price) {
        CPriceEdit* e = spin->GetCombo()->GetEdit();
        e->SetIncAmt(m_model.PriceSteps[0]);
        e->SetIncAmtLR(m_model.PriceSteps[1]);
        e->SetShiftIncAmt(m_model.PriceSteps[2]);
        e->SetShiftIncAmtLR(m_model.PriceSteps[3]);
    }
    for (int i = 0; i < 2; ++i)
        m_price[i]->GetCombo()->Fill(true, true);
    // The pre-market combos do not use Fill but offer an empty entry and five fixed texts.
    // ToControls checks a stored base against exactly this list.
    for (int i = 2; i < 4; ++i) {
        CPriceCombo* c = m_price[i]->GetCombo();
        c->clear();
        c->addItem(QString());
        for (int id : {2703, 2704, 2705, 2706, 2707})
            c->addItem(Res(id));
    }
    m_trailAmt->SetPrecision(6);
    m_trailInc->SetPrecision(6);
}

void CGenOesPage::OnInitDialog()
{
    // The lists must be filled first, because ToControls selects by index and by findText, and
    // both find nothing in an empty combo.
    FillLists();
    ToControls();
}

// Overwrites whatever the controls show. Setting a check box to a new state fires its toggled
// handler at once, so the enabling rules may run here before the later controls have their values.
void CGenOesPage::ToControls()
{
    const CGenOesModel& m = m_model;
    m_open->setText(QString::number(m.QtyToOpen));
    m_close->setText(QString::number(m.QtyToClose));
    m_unit->setCurrentIndex(m.Unit);
    SetComboText(m_inc, Q(m.IncText));
    m_closeOrder->setCurrentIndex(m_closeOrder->findText(Q(m.CloseText)));
    m_priceAsNum->setChecked(m.PriceAsNum);
    m_propagate->setChecked(m.Propagate);
    m_priceDef->setChecked(m.PriceDef);
    m_acctOn->setChecked(m.AcctByPosOn);
    // Set after the check box, whose handler may just have picked entry 0; this line puts the
    // stored choice in its place, or clears the combo when the box is off.
    m_acct->setCurrentIndex(m.AcctByPosOn ? m.AcctChoice : -1);
    for (int i = 0; i < 4; ++i) {
        m_stop[i]->setCurrentIndex(m.StopIndexOf(m.StopCode[i]));
        CPriceCombo* c = m_price[i]->GetCombo();
        const QString text = Q(m.Price[i].text);
        // The pre-market combos show a stored base only when it is one of their entries.
        if (i >= 2 && c->findText(Q(m.Price[i].base)) < 0)
            c->setEditText(QString());
        else
            c->setEditText(text);
    }
    m_takeJoin->setCurrentIndex(m.TakeJoin);
    m_qtyPerSym->setChecked(m.QtyPerSym);
    m_flat->setCurrentIndex(m_flat->findText(Q(m.FlatPrice)));
    // A stored flat price outside the two standard entries is added as an extra one, so it is
    // shown and read back unchanged. A later call finds that entry and does not add it again.
    if (m_flat->currentIndex() < 0) {
        m_flat->addItem(Q(m.FlatPrice));
        m_flat->setCurrentIndex(m_flat->count() - 1);
    }
    m_autoTstp->setChecked(m.AutoTstp);
    m_trailAmt->SetValue(m.TrailAmt);
    m_trailInc->SetValue(m.TrailInc);
    m_locate->setText(Q(m.DefLocateBroker));
}

// Copies without checking; Validate does that afterwards. An index may come back as -1 from a
// combo with no selection, for example AcctChoice while the account box has stayed off.
void CGenOesPage::FromControls()
{
    CGenOesModel& m = m_model;
    m.QtyToOpen = tvl::Atoi(S(m_open->text()));
    m.QtyToClose = tvl::Atoi(S(m_close->text()));
    m.Unit = m_unit->currentIndex();
    m.IncText = S(m_inc->currentText());
    m.CloseText = S(m_closeOrder->currentText());
    m.PriceAsNum = m_priceAsNum->isChecked();
    m.Propagate = m_propagate->isChecked();
    m.PriceDef = m_priceDef->isChecked();
    m.AcctByPosOn = m_acctOn->isChecked();
    m.AcctChoice = m_acct->currentIndex();
    for (int i = 0; i < 4; ++i) {
        // The index is translated through the model, since the code for an entry is not its
        // position. The present code is handed in as well, because the combo may have no
        // selection.
        m.StopCode[i] = m.StopCodeOf(m_stop[i]->currentIndex(), m.StopCode[i]);
        m.Price[i].text = S(m_price[i]->GetCombo()->currentText());
    }
    m.TakeJoin = m_takeJoin->currentIndex();
    m.QtyPerSym = m_qtyPerSym->isChecked();
    m.FlatPrice = S(m_flat->currentText());
    m.AutoTstp = m_autoTstp->isChecked();
    m.TrailAmt = m_trailAmt->GetValue();
    m.TrailInc = m_trailInc->GetValue();
    m.DefLocateBroker = S(m_locate->text());
}

// The model takes the typed values before they are checked, so after a failure it holds the
// rejected input until the page is read again or reset. The trader is told what is wrong, the
// focus goes to the control named by the failure, and false is returned.
bool CGenOesPage::OnKillActive()
{
    FromControls();
    const OesCheckFailure f = m_model.Validate();
    if (f) {
        WarnAndFocus(this, LoadResString(static_cast<unsigned>(f.textId)), f.captionId, f.focusCtrl);
        return false;
    }
    ToControls(); // the pre-market copies show what will be saved
    return true;
}

// Resets the model and the display only; the settings store is not touched here.
void CGenOesPage::OnDefaults()
{
    for (QComboBox* c : m_stop)
        c->setCurrentIndex(-1);
    m_model.SetDefaults();
    ToControls();
    // Called explicitly because a check box emits toggled only when its state changes. If "Price
    // defaults" already had its default state, the stop combos would otherwise keep the enabling
    // that suited the old price texts.
    UpdatePriceControls();
}

// Runs at idle and from both check box handlers, so it must stay cheap and give the same result
// when repeated. The trailing flag is the one input taken from the model, as no control on the
// page changes it.
void CGenOesPage::OnUpdateControls()
{
    m_acct->setEnabled(m_acctOn->isChecked());
    m_priceAsNum->setEnabled(m_priceDef->isChecked());
    const bool trailing = m_model.TrailingAllowed;
    m_autoTstp->setEnabled(trailing);
    m_trailAmt->setEnabled(trailing);
    m_trailInc->setEnabled(trailing);
    UpdatePriceControls();
}

void CGenOesPage::UpdatePriceControls()
{
    const bool on = m_priceDef->isChecked();
    for (int i = 0; i < 4; ++i) {
        m_price[i]->setEnabled(on);
        // An opening bracket in the price text marks a relative price, the only kind that takes a
        // stop type. With the box ticked, a text such as "Bid (0.05)" enables the stop combo,
        // while "12.50" disables it and resets it.
        const bool relative = on && m_price[i]->GetCombo()->currentText().contains(QLatin1Char('('));
        m_stop[i]->setEnabled(relative);
        // The reset discards the chosen stop type for good: unticking "Price defaults" and ticking
        // it again leaves the empty entry selected. The index test spares a needless change on
        // each idle pass, and also turns a combo with no selection (-1) to entry 0.
        if (!relative && m_stop[i]->currentIndex() != 0)
            m_stop[i]->setCurrentIndex(0); // the empty entry: no stop type
    }
}
