// The order settings dialog's controls with their ids, and the model in and out of them.
#include "FrontEnd/Zari/level1/ui/OeSettingsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "FrontEnd/Zari/level1/ui/L1Ctrls.h"
#include "gui/format/ResText.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/MessageBox.h"

namespace {
using l1ui::Id;
using l1ui::Q;
// Copies the settings model into the controls and back: the constructor builds the form and ends
// with Push, and OK runs TryAccept, which is Pull followed by the model's Validate. The model is
// held by reference, so Pull and the Defaults button write straight into the caller's object.
// UpdatePriceControls hangs on the default-price boxes and the price combos, and fires while Push
// is still loading them, so the order of the lines in Push matters. Controls are also known by
// numeric ids, through which a failed check finds the field to focus.
QString R(int id, const char* english) { return l1ui::Res(id, english); }
QComboBox* Combo(QWidget* p, int id, bool editable)
{
    auto* c = Id(new QComboBox(p), id);
    tvlgui::SetComboEditable(c, editable);
    // Enter in an editable combo then leaves the typed text as edit text and doesn't add it to the
    // list.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
// A combo bound by text: the first entry that begins with it, or else the edit text.
void SetComboText(QComboBox* c, const std::string& text)
{
    const QString t = Q(text);
    // The first match in list order wins. The empty text is ruled out because every entry starts
    // with it, which would pick entry 0.
    for (int i = 0; i < c->count(); ++i)
        if (!t.isEmpty() && c->itemText(i).startsWith(t)) {
            c->setCurrentIndex(i);
            return;
        }
    // With no matching entry an editable combo still shows the saved text, while a fixed list is
    // left with nothing chosen.
    if (c->isEditable())
        c->setEditText(t);
    else
        c->setCurrentIndex(-1);
}
// False for an empty text, for one such as "1.5" and for a number beyond int; out is 0 then.
// Blanks around the number are allowed.
bool ReadInt(QLineEdit* e, int& out)
{
    bool ok = false;
    out = e->text().trimmed().toInt(&ok);
    return ok;
}
} // namespace

COeSettingsDlg::COeSettingsDlg(CL1OeSettingsModel& model, const CL1OrderOptions& global,
                               const std::vector<std::string>& accounts, const std::vector<std::string>& dests,
                               QWidget* owner)
    : QDialog(owner), m_Model(model), m_Global(global)
{
    setWindowTitle(R(2826, "Quantity Rules"));
    m_pOpen = Id(new QLineEdit(this), 1243);
    m_pClose = Id(new QLineEdit(this), 1246);
    m_pCloseKind = Combo(this, 1254, false);
    // The order of the entries is the stored value: Push and Pull use CloseKind as the index, 0
    // for percent and 1 for shares.
    m_pCloseKind->addItems({R(3510, "Percent of Position"), R(2820, "Shares")});
    m_pAdd = Combo(this, 1245, true);
    m_pAdd->addItem(R(2819, "Unlimited"));
    m_pAction = Combo(this, 1247, false);
    m_pAction->addItems({R(5704, "No"), R(5509, "Yes")});
    m_pFlat = Combo(this, 1244, true);
    m_pFlat->addItems({R(2821, "Flat"), R(2822, "Short")});
    m_pBuyPrice = Combo(this, 501, true);
    m_pSellPrice = Combo(this, 502, true);
    // UpdatePriceControls takes a "(" in the price text as the sign that a stop type applies, so
    // these entries need their parentheses.
    for (QComboBox* c : {m_pBuyPrice, m_pSellPrice})
        c->addItems({"(Bid)", "(Ask)", "(Last)", "(Mid)"});
    m_pBuyStop = Combo(this, 1258, false);
    m_pSellStop = Combo(this, 1259, false);
    // The model's StopIndexOf and StopCodeOf translate between index and code, so the entries go
    // in exactly as the model lists them.
    for (QComboBox* c : {m_pBuyStop, m_pSellStop})
        for (const std::string& t : m_Model.StopEntryTexts())
            c->addItem(Q(t));
    m_pPriceAsNum = Id(new QCheckBox(R(1253, "Price as number"), this), 1253);
    m_pPriceDef = Id(new QCheckBox(R(1255, "Default prices"), this), 1255);
    m_pUpdatePrice = Id(new QCheckBox(R(1260, "Update price"), this), 1260);
    m_pListed = Id(new QLineEdit(this), 2260);
    m_pOther = Id(new QLineEdit(this), 2261);
    m_pAcct = Combo(this, 1160, true);
    m_pAcct->addItems({"*", ""});
    for (const std::string& a : accounts)
        if (!a.empty())
            m_pAcct->addItem(Q(a));
    m_pDest = Combo(this, 1162, true);
    m_pDest->addItems({"*", ""});
    // The empty name already stands as the second entry, and findText keeps a repeated destination
    // from being listed twice.
    for (const std::string& d : dests)
        if (!d.empty() && m_pDest->findText(Q(d)) < 0)
            m_pDest->addItem(Q(d));

    auto* form = new QFormLayout;
    // The template's labels, each under the id of the field it names (shared with the mini window's).
    form->addRow(R(1243, "Quantity to open"), m_pOpen);
    form->addRow(R(1246, "Quantity to close"), m_pClose);
    form->addRow(R(1254, "Close by"), m_pCloseKind);
    form->addRow(R(1245, "Quantity to add"), m_pAdd);
    form->addRow(R(1247, "Position closes"), m_pAction);
    form->addRow(R(1244, "When flat"), m_pFlat);
    form->addRow(R(1248, "Buy price"), m_pBuyPrice);
    form->addRow(R(1258, "Buy stop type"), m_pBuyStop);
    form->addRow(R(1250, "Sell price"), m_pSellPrice);
    form->addRow(R(1259, "Sell stop type"), m_pSellStop);
    form->addRow(m_pPriceDef);
    form->addRow(m_pPriceAsNum);
    form->addRow(m_pUpdatePrice);
    form->addRow(R(2260, "Listed broker"), m_pListed);
    form->addRow(R(2261, "Other broker"), m_pOther);
    form->addRow(R(2729, "Account"), m_pAcct);
    form->addRow(R(2728, "Destination"), m_pDest);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The reset role emits neither accepted nor rejected, so this button leaves the dialog open.
    auto* reset = Id(buttons->addButton(R(1278, "Defaults"), QDialogButtonBox::ResetRole), 1278);
    Id(buttons->button(QDialogButtonBox::Ok), 1);
    Id(buttons->button(QDialogButtonBox::Cancel), 2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &COeSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &COeSettingsDlg::OnResetDefaults);
    for (QCheckBox* b : {m_pPriceDef, m_pPriceAsNum})
        connect(b, &QCheckBox::toggled, this, &COeSettingsDlg::UpdatePriceControls);
    for (QComboBox* c : {m_pBuyPrice, m_pSellPrice})
        connect(c, &QComboBox::currentTextChanged, this, &COeSettingsDlg::UpdatePriceControls);
    Push();
}

void COeSettingsDlg::Push()
{
    m_pOpen->setText(QString::number(m_Model.OpenQty));
    m_pClose->setText(QString::number(m_Model.CloseQty));
    m_pCloseKind->setCurrentIndex(m_Model.CloseKind);
    SetComboText(m_pAdd, m_Model.AddText);
    SetComboText(m_pAction, m_Model.ActionText);
    // The flat-side word as the settings keep it, in the language they were saved in.
    const std::string flat = GuiResTextInUserLanguage(2821, m_Model.FlatText, "Flat");
    // The result of the first call is the input of the second, so the saved word is tried both as
    // the flat word and as the short one.
    SetComboText(m_pFlat, GuiResTextInUserLanguage(2822, flat, "Short"));
    // The price texts go in before the stop types: a changed text runs UpdatePriceControls, which
    // clears both stop combos while the default-price box is still off.
    m_pBuyPrice->setEditText(Q(m_Model.BuyPriceText));
    m_pSellPrice->setEditText(Q(m_Model.SellPriceText));
    m_pBuyStop->setCurrentIndex(m_Model.StopIndexOf(m_Model.BuyStopCode));
    m_pSellStop->setCurrentIndex(m_Model.StopIndexOf(m_Model.SellStopCode));
    m_pPriceDef->setChecked(m_Model.PriceDef);
    m_pPriceAsNum->setChecked(m_Model.PriceAsNum);
    m_pUpdatePrice->setChecked(m_Model.UpdatePrice);
    m_pListed->setText(Q(m_Model.ListedBroker));
    m_pOther->setText(Q(m_Model.OtherBroker));
    SetComboText(m_pAcct, m_Model.DefAcct);
    SetComboText(m_pDest, m_Model.DefDest);
    // Needed when no setter changed anything: with PriceDef false on the first load the box is
    // already off and toggled doesn't fire.
    UpdatePriceControls();
}

// Both numbers are read before the first write, so a bad number leaves the model untouched. After
// that the fields are stored unchecked, and TryAccept validates them in the model.
bool COeSettingsDlg::Pull()
{
    int open = 0, close = 0;
    if (!ReadInt(m_pOpen, open) || !ReadInt(m_pClose, close)) {
        // The open quantity is read once more below to learn which field failed; if both did, the
        // focus goes to the open quantity.
        XMessageBox(this, R(65009, "Please enter an integer.").toStdString(), R(2826, "Quantity Rules").toStdString(), MB_OK | 0x30);
        (ReadInt(m_pOpen, open) ? m_pClose : m_pOpen)->setFocus();
        return false;
    }
    m_Model.OpenQty = open;
    m_Model.CloseQty = close;
    m_Model.CloseKind = m_pCloseKind->currentIndex();
    m_Model.AddText = m_pAdd->currentText().toStdString();
    m_Model.ActionText = m_pAction->currentText().toStdString();
    m_Model.FlatText = m_pFlat->currentText().toStdString();
    m_Model.BuyPriceText = m_pBuyPrice->currentText().toStdString();
    m_Model.SellPriceText = m_pSellPrice->currentText().toStdString();
    // A stop combo cleared by UpdatePriceControls has index -1, and that is what StopCodeOf
    // receives.
    m_Model.BuyStopCode = m_Model.StopCodeOf(m_pBuyStop->currentIndex());
    m_Model.SellStopCode = m_Model.StopCodeOf(m_pSellStop->currentIndex());
    m_Model.PriceDef = m_pPriceDef->isChecked();
    m_Model.PriceAsNum = m_pPriceAsNum->isChecked();
    m_Model.UpdatePrice = m_pUpdatePrice->isChecked();
    m_Model.ListedBroker = m_pListed->text().toStdString();
    m_Model.OtherBroker = m_pOther->text().toStdString();
    m_Model.DefAcct = m_pAcct->currentText().toStdString();
    m_Model.DefDest = m_pDest->currentText().toStdString();
    return true;
}

// The default-price box rules the whole group, and the update box also needs the price-as-number
// box. A stop type is open for a price such as "(Bid)"; typing 25.10 disables it and drops the
// choice, which doesn't come back when "(Bid)" is entered again.
void COeSettingsDlg::UpdatePriceControls()
{
    const bool def = m_pPriceDef->isChecked();
    m_pPriceAsNum->setEnabled(def);
    m_pUpdatePrice->setEnabled(def && m_pPriceAsNum->isChecked());
    m_pBuyPrice->setEnabled(def);
    m_pSellPrice->setEnabled(def);
    for (auto [stop, price] : {std::pair{m_pBuyStop, m_pBuyPrice}, std::pair{m_pSellStop, m_pSellPrice}}) {
        const bool on = def && price->currentText().contains('(');
        stop->setEnabled(on);
        if (!on)
            stop->setCurrentIndex(-1);
    }
}

void COeSettingsDlg::OnResetDefaults()
{
    // The defaults enter the model at once, unlike typed edits, which wait for Pull.
    m_Model.ResetTo(m_Global);
    Push();
    // This must follow Push, which sets both indices from the model's codes.
    m_pBuyStop->setCurrentIndex(-1);
    m_pSellStop->setCurrentIndex(-1);
}

bool COeSettingsDlg::TryAccept()
{
    if (!Pull())
        return false;
    // Validate looks at the model, so it has to run after Pull; when it fails, the model already
    // holds the edits.
    const CL1OeSettingsCheck c = m_Model.Validate();
    if (c.Ok())
        return true;
    XMessageBox(this, GuiResText(c.TextId, ""), GuiResText(2826, "Quantity Rules"), MB_OK | 0x30);
    // The failed check names its field by control id. A widget without the property reads as id 0.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("ctrlId").toInt() == c.CtrlId) {
            w->setFocus();
            break;
        }
    return false;
}

void COeSettingsDlg::accept()
{
    if (TryAccept())
        QDialog::accept();
}
