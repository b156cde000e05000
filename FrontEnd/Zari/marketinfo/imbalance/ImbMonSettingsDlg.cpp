// The imbalance monitor's settings dialog.
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonSettingsDlg.h"

#include "FrontEnd/Zari/marketinfo/common/ColumnChecks.h"
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tvl::marketinfo {

// Entry i is the default that the button for kColourSlots[i] offers and belongs to Colours[i], so
// the three arrays share one order. Index 3, for example, is the buy background in all of them.
const std::uint32_t CImbMonSettingsDlg::kDefaults[8] = {0x0C0C0C, 0x181818, 0xE6E6E6, 0x800000,
                                                       0xE6E6E6, 0x000080, 0xE6E6E6, 0x2D2D2D};

namespace {

struct ColourSlot {
    int id;
    const char* label;
};
// The constructor loads Colours[i] into the button of slot i and accept() reads it back by the
// same index. Reordering this table alone would store colours under the wrong setting.
const ColourSlot kColourSlots[8] = {{1014, "Background 1"}, {1013, "Background 2"}, {1003, "Text"},
                                    {1008, "Buy background"}, {1642, "Buy text"}, {1010, "Sell background"},
                                    {1643, "Sell text"}, {1060, "Grid lines"}};
// The position in this table, not the text id, is the stored DoubleClkAct. The ids are therefore
// out of numeric order: 7388 "Chart" is action 7 and 6494 "Market status" is action 8.
const std::pair<unsigned, const char*> kActions[9] = {
    {2681, "Nothing"},      {6253, "Send symbol to link group"}, {6254, "Link group notice"},
    {6490, "Level 1"},      {6491, "Level 2"},                   {6492, "Compact order entry"},
    {6493, "Outside chart"}, {7388, "Chart"},                    {6494, "Market status"}};

} // namespace

// Every control is filled from the copy in m_Data, so the caller's settings stay as they were. The
// controls are children of the dialog, and Qt deletes them with it.
CImbMonSettingsDlg::CImbMonSettingsDlg(const ImbMonSettingsData& data, QWidget* parent) : QDialog(parent), m_Data(data)
{
    setWindowTitle(QStringLiteral("Imbalance Monitor Settings"));
    setObjectName("imbMonSettingsDlg");
    auto* grid = new QGridLayout(this);
    m_pMinQty = new QLineEdit(QString::number(m_Data.MinQty), this);
    SetCtrlId(m_pMinQty, 1002);
    grid->addWidget(new QLabel(tr("Minimum quantity"), this), 0, 0);
    grid->addWidget(m_pMinQty, 0, 1);

    m_pFontText = new QLabel(m_Data.Font ? DescribeFont(*m_Data.Font) : QString(), this);
    SetCtrlId(m_pFontText, 1048);
    auto* font = new QPushButton(tr("Font..."), this);
    SetCtrlId(font, 1045);
    connect(font, &QPushButton::clicked, this, [this] { ChooseFont(); });
    grid->addWidget(m_pFontText, 1, 0, 1, 2);
    grid->addWidget(font, 2, 1);

    // The eight buttons take grid rows 3 to 10, which is why the grid lines box follows in row 11.
    for (int i = 0; i < 8; ++i) {
        m_pColours[i] = new CColourButton(this, kColourSlots[i].id);
        SetCtrlId(m_pColours[i], kColourSlots[i].id);
        m_pColours[i]->SetColour(m_Data.Colours[i]);
        m_pColours[i]->SetDefaultColour(kDefaults[i]);
        m_pColours[i]->SetDefaultText(MarketText(2600, "Default"));
        grid->addWidget(new QLabel(tr(kColourSlots[i].label), this), 3 + i, 0);
        grid->addWidget(m_pColours[i], 3 + i, 1);
    }
    m_pGridLines = new QCheckBox(tr("Grid lines"), this);
    SetCtrlId(m_pGridLines, 1061);
    m_pGridLines->setChecked(m_Data.GridLines);
    grid->addWidget(m_pGridLines, 11, 0, 1, 2);

    m_pAction = new QComboBox(this);
    SetCtrlId(m_pAction, 1779);
    for (const auto& [id, fallback] : kActions)
        m_pAction->addItem(MarketText(id, fallback));
    // A stored action outside 0 to 8 selects nothing, and accept() then passes -1 to the check.
    m_pAction->setCurrentIndex(m_Data.DoubleClkAct >= 0 && m_Data.DoubleClkAct <= 8 ? m_Data.DoubleClkAct : -1);
    grid->addWidget(new QLabel(tr("Double-click"), this), 12, 0);
    grid->addWidget(m_pAction, 12, 1);

    m_pColumns = NewColumnChecks(this, m_Data.Headings, m_Data.Shown);
    grid->addWidget(m_pColumns, 0, 2, 13, 1);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept() is virtual, so OK runs the override below, and its early return keeps the dialog
    // open.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(box, 13, 0, 1, 3);
}

void CImbMonSettingsDlg::TakeFont(const QFont& font)
{
    // Underline and strike-out are dropped from the choice before it is described or stored.
    QFont chosen = font;
    chosen.setUnderline(false);
    chosen.setStrikeOut(false);
    m_pFontText->setText(DescribeFont(chosen));
    if (m_Data.Font)
        m_Data.Font = chosen;
}

void CImbMonSettingsDlg::ChooseFont()
{
    bool ok = false;
    // Without a stored font the chooser starts from the dialog's own. After a cancel getFont still
    // returns a font, so only ok tells whether one was chosen.
    const QFont chosen = QFontDialog::getFont(&ok, m_Data.Font.value_or(font()), this, QString(),
                                              QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts |
                                                  QFontDialog::NonScalableFonts);
    if (ok)
        TakeFont(chosen);
}

// The inputs are checked before any control is read into m_Data, so a refused OK changes none of
// those values. A chosen font is not part of this step, since TakeFont() handles it at once.
void CImbMonSettingsDlg::accept()
{
    int minQty = 0;
    const unsigned warning = CheckImbMonSettings(m_pMinQty->text().toStdString(), m_pAction->currentIndex(), minQty);
    if (warning != 0) {
        XMessageBox(this, MarketText(warning, warning == 2893 ? "The quantity must be greater than 0."
                                                              : "Please choose a double-click action.")
                              .toStdString(),
                    "Imbalance Monitor Settings", MB_OK | MB_ICONWARNING);
        // The focus goes to the field that the warning is about: 2893 means the quantity, and any
        // other warning is treated as the action.
        if (warning == 2893)
            m_pMinQty->setFocus();
        else
            m_pAction->setFocus();
        return;
    }
    m_Data.MinQty = minQty;
    m_Data.DoubleClkAct = m_pAction->currentIndex();
    m_Data.GridLines = m_pGridLines->isChecked();
    for (int i = 0; i < 8; ++i)
        m_Data.Colours[i] = m_pColours[i]->GetColour();
    m_Data.Shown = CheckedColumns(*m_pColumns);
    QDialog::accept();
}

} // namespace tvl::marketinfo
