// Controls, Defaults and OK of the mini order entry's two settings dialogs.
#include "FrontEnd/Zari/level1/mini/ui/MoeSettingsDlgs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "gui/controls/ColourButton.h"
#include "FrontEnd/Zari/level1/ui/L1Ctrls.h"
#include "gui/format/ResText.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/Skin.h"
#include "platform/ui/CtrlId.h"

namespace {
using l1ui::Ctrl;
using l1ui::Res;
// findText wants an exact, case-sensitive match. Text not in the list is kept when the combo is
// editable, so a typed quantity survives; a fixed list is left with no selection, and Values then
// reads an empty string from it.
void Pick(QComboBox* c, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    const int i = c->findText(t);
    if (i >= 0)
        c->setCurrentIndex(i);
    else if (c->isEditable())
        c->setEditText(t);
    else
        c->setCurrentIndex(-1);
}
} // namespace

// Swaps the outer two bytes, so 0xFF8000 becomes 0x0080FF. The swap is its own inverse, which is
// why MoeColorRefToRgb can call it for the other direction.
std::uint32_t MoeRgbToColorRef(std::uint32_t rgb)
{
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}
std::uint32_t MoeColorRefToRgb(std::uint32_t cr) { return MoeRgbToColorRef(cr); }

// m_Result starts as the window's options and changes only when OK passes the check. The global
// options serve just the Default button.
CMoeOeSettingsDlg::CMoeOeSettingsDlg(const CL1OrderOptions& window, const CL1OrderOptions& global,
                                     IL1SendHost* warn, QWidget* parent)
    : QDialog(parent), m_Global(global), m_Result(window), m_pWarn(warn)
{
    setWindowTitle(Res(6220, "Order Entry Settings"));
    m_pOpen = Ctrl<QLineEdit>(this, 1243);
    m_pFlat = Ctrl<QComboBox>(this, 1244);
    m_pFlat->addItems({Res(2821, "Flat"), Res(2822, "Short")});
    m_pInc = Ctrl<QComboBox>(this, 1245);
    tvlgui::SetComboEditable(m_pInc, true);
    m_pInc->addItem(Res(2819, "Unlimited"));
    m_pClose = Ctrl<QLineEdit>(this, 1246);
    m_pIsClose = Ctrl<QComboBox>(this, 1247);
    m_pIsClose->addItems({Res(5704, "No"), Res(5509, "Yes")});
    m_pMode = Ctrl<QComboBox>(this, 1254);
    // The list index is itself the stored CloseMode, 0 for percent and 1 for shares, so the order
    // of these two entries must not change.
    m_pMode->addItems({Res(3510, "Percent of position"), Res(2820, "Shares")});
    m_pPriceDef = Ctrl<QCheckBox>(this, 1255);
    m_pPriceDef->setText(Res(1255, "Default prices"));
    m_pBuy = Ctrl<QComboBox>(this, 501);
    m_pSell = Ctrl<QComboBox>(this, 502);
    for (QComboBox* c : {m_pBuy, m_pSell}) {
        tvlgui::SetComboEditable(c, true);
        c->addItems({"(Bid)", "(Ask)", "(Last)", "MKT"});
    }
    auto* defaults = Ctrl<QPushButton>(this, 1278);
    defaults->setText(Res(2600, "Default"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    auto* f = new QFormLayout(this);
    f->addRow(Res(1243, "Quantity to open"), m_pOpen);
    f->addRow(Res(1246, "Quantity to close"), m_pClose);
    f->addRow(Res(1254, "Close by"), m_pMode);
    f->addRow(Res(1245, "Quantity to add"), m_pInc);
    f->addRow(Res(1247, "Position closes"), m_pIsClose);
    f->addRow(Res(1244, "When flat"), m_pFlat);
    f->addRow(m_pPriceDef);
    f->addRow(Res(1248, "Buy price"), m_pBuy);
    f->addRow(Res(1250, "Sell price"), m_pSell);
    f->addRow(defaults, buttons);
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefaults(); });
    // accept is virtual, so this connection runs the dialog's own override with its check, not the
    // plain QDialog one.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pPriceDef, &QCheckBox::toggled, this, [this] { UpdatePriceControls(); });
    // Comes last because Fill writes to the controls created above.
    Fill(CMoeOeSettingsModel::Open(window));
}

// Serves both the opening values and the Default button. It changes only the controls, so Cancel
// still discards whatever was filled in.
void CMoeOeSettingsDlg::Fill(const CMoeOeSettingsValues& v)
{
    m_pOpen->setText(QString::number(v.QtyToOpen));
    m_pClose->setText(QString::number(v.CloseQty));
    m_pMode->setCurrentIndex(v.CloseMode);
    Pick(m_pInc, v.QtyToIncText);
    Pick(m_pIsClose, v.QtyIsCloseText);
    // The flat-side word as the settings keep it, in the language they were saved in.
    const std::string flat = GuiResTextInUserLanguage(2821, v.FlatPrice, "Flat");
    Pick(m_pFlat, GuiResTextInUserLanguage(2822, flat, "Short"));
    m_pPriceDef->setChecked(v.PriceDef);
    // The edit text is set directly, without a search of the list; Values reads the same text back
    // through currentText.
    m_pBuy->setEditText(QString::fromStdString(v.BuyText));
    m_pSell->setEditText(QString::fromStdString(v.SellText));
    // toggled fires only when the tick changes. If the box is already unticked and stays so, as on
    // a first fill without default prices, this call is what disables the two price boxes.
    UpdatePriceControls();
}

void CMoeOeSettingsDlg::UpdatePriceControls()
{
    // Disabling a box keeps its text, and Values reads it whether or not the tick is set.
    m_pBuy->setEnabled(m_pPriceDef->isChecked());
    m_pSell->setEnabled(m_pPriceDef->isChecked());
}

CMoeOeSettingsValues CMoeOeSettingsDlg::Values() const
{
    CMoeOeSettingsValues v;
    // toInt gives 0 for empty, non-numeric or overflowing text, and also for "1,000", since it
    // does not accept group separators.
    v.QtyToOpen = m_pOpen->text().toInt();
    v.CloseQty = m_pClose->text().toInt();
    v.CloseMode = m_pMode->currentIndex();
    v.QtyToIncText = m_pInc->currentText().toStdString();
    v.QtyIsCloseText = m_pIsClose->currentText().toStdString();
    v.FlatPrice = m_pFlat->currentText().toStdString();
    v.PriceDef = m_pPriceDef->isChecked();
    v.BuyText = m_pBuy->currentText().toStdString();
    v.SellText = m_pSell->currentText().toStdString();
    return v;
}

// Shows the global defaults without storing them; they reach m_Result only through accept.
void CMoeOeSettingsDlg::OnDefaults() { Fill(CMoeOeSettingsModel::Defaults(m_Global)); }

void CMoeOeSettingsDlg::accept()
{
    // The check writes into a copy, so a refused entry leaves m_Result as it was.
    CL1OrderOptions out = m_Result;
    const CMoeOeSettingsCheck r = CMoeOeSettingsModel::Accept(Values(), out);
    // A MessageId of 0 means the values were accepted. Otherwise the message is shown if there is
    // a warn host, the focus moves to the control named by FocusId, and the dialog stays open
    // because QDialog::accept is not reached.
    if (r.MessageId) {
        if (m_pWarn)
            m_pWarn->Warn(GuiResText(r.MessageId, ""), 6220);
        if (QWidget* w = FindCtrl(this, r.FocusId))
            w->setFocus();
        return;
    }
    // Stored before the dialog closes, so a caller returning from exec can use TakeInto straight
    // away.
    m_Result = out;
    QDialog::accept();
}

// Copies only the options this dialog edits and leaves the other members of o alone. After Cancel
// it writes back the values the dialog was opened with.
void CMoeOeSettingsDlg::TakeInto(CL1OrderOptions& o) const
{
    o.QtyToOpen = m_Result.QtyToOpen;
    o.QtyToClose = m_Result.QtyToClose;
    o.QtyToInc = m_Result.QtyToInc;
    o.QtyIsClose = m_Result.QtyIsClose;
    o.FlatPrice = m_Result.FlatPrice;
    o.BuyPrice = m_Result.BuyPrice;
    o.SellPrice = m_Result.SellPrice;
    o.BuyInc = m_Result.BuyInc;
    o.SellInc = m_Result.SellInc;
    o.PriceDef = m_Result.PriceDef;
}

namespace {
// This table, kSkinIndex and the arrays in the constructor and TakeInto share one index: symbol,
// account and destination, then quotes, each with background before text. Reordering one of them
// alone would assign colours to the wrong setting.
constexpr int kColourIds[6] = {1022, 1017, 1016, 1020, 1018, 1019};
constexpr int kSkinIndex[6] = {5, 8, 5, 8, 15, 8};
} // namespace

CMoeSettingsDlg::CMoeSettingsDlg(const CMoeWindowSettings& s, bool commas, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Res(155, "Window Settings"));
    const std::uint32_t values[6] = {s.Sym.Window, s.Sym.Text, s.AcctDest.Window, s.AcctDest.Text, s.Quotes.Window,
                                     s.Quotes.Text};
    const char* labels[6] = {"Symbol background", "Symbol text", "Account and destination background",
                             "Account and destination text", "Quotes background", "Quotes text"};
    auto* f = new QFormLayout(this);
    for (int i = 0; i < 6; ++i) {
        m_pButtons[i] = new CColourButton(this, kColourIds[i]);
        SetCtrlId(m_pButtons[i], kColourIds[i]);
        // The button works in 0x00BBGGRR, so the 0xRRGGBB settings are converted here, while the
        // skin colour below is already in that form and goes in as it is.
        m_pButtons[i]->SetColour(MoeRgbToColorRef(values[i]));
        m_pButtons[i]->SetDefaultColour(GetSkinColor(kSkinIndex[i]));
        m_pButtons[i]->SetDefaultText(Res(2600, "Default"));
        f->addRow(Res(kColourIds[i], labels[i]), m_pButtons[i]);
    }
    m_pCommas = Ctrl<QCheckBox>(this, 1009);
    m_pCommas->setText(Res(1009, "Thousands separators"));
    m_pCommas->setChecked(commas);
    f->addRow(m_pCommas);
    auto* defaults = Ctrl<QPushButton>(this, 1278);
    defaults->setText(Res(2600, "Default"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    f->addRow(defaults, buttons);
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefaults(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Finds a button by its control id and returns null when none of the six carries it.
CColourButton* CMoeSettingsDlg::Button(int id) const
{
    for (CColourButton* b : m_pButtons)
        if (GetCtrlId(b) == id)
            return b;
    return nullptr;
}

// Resets the controls only: separators off and each colour from the skin. The window's settings
// stay as they are until TakeInto.
void CMoeSettingsDlg::OnDefaults()
{
    m_pCommas->setChecked(false);
    for (int i = 0; i < 6; ++i)
        m_pButtons[i]->SetColour(GetSkinColor(kSkinIndex[i]));
}

// Reads the controls as they stand rather than a result kept at OK, so calling it after Cancel
// would take over the discarded choices. The separator choice goes both to the caller's flag and
// into s.
void CMoeSettingsDlg::TakeInto(CMoeWindowSettings& s, bool& commas) const
{
    commas = m_pCommas->isChecked();
    std::uint32_t* targets[6] = {&s.Sym.Window, &s.Sym.Text, &s.AcctDest.Window, &s.AcctDest.Text, &s.Quotes.Window,
                                 &s.Quotes.Text};
    // Converts back from the button's byte order, so an untouched colour returns the value it was
    // opened with.
    for (int i = 0; i < 6; ++i)
        *targets[i] = MoeColorRefToRgb(m_pButtons[i]->GetColour());
    s.Commas = commas;
}
