// The market status window's settings dialog.
#include "FrontEnd/Zari/marketinfo/status/MdxSettingsDlg.h"

#include "FrontEnd/Zari/marketinfo/common/ColumnChecks.h"
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tvl::marketinfo {

// Builds the settings dialog around m_Data, a private copy of the caller's settings, and writes
// the edits back to it. Colours, the live sort tick and the column ticks stay in their controls
// until accept() reads them, while a font goes into m_Data as soon as TakeFont gets it. Data()
// therefore holds a full result only after OK; after Cancel it may carry a new font beside the old
// colours. One index, 0 to 3, ties together the defaults, the buttons and m_Data.Colours.
const std::uint32_t CMdxSettingsDlg::kDefaults[4] = {0x181818, 0xE6E6E6, 0xFEB858, 0x4848FF};

CMdxSettingsDlg::CMdxSettingsDlg(const MdxSettingsData& data, QWidget* parent) : QDialog(parent), m_Data(data)
{
    setWindowTitle(MarketText(64765, "Market Status Settings"));
    setObjectName("mdxSettingsDlg");
    auto* grid = new QGridLayout(this);
    m_pFontText = new QLabel(DescribeFont(m_Data.Font), this);
    SetCtrlId(m_pFontText, 1048);
    auto* font = new QPushButton(MarketText(64766, "Font..."), this);
    SetCtrlId(font, 1045);
    connect(font, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The chooser starts from the font now in m_Data, so a second visit continues from the
        // last pick; on Cancel ok stays false and nothing changes.
        const QFont chosen = QFontDialog::getFont(&ok, m_Data.Font, this, QString(), QFontDialog::DontUseNativeDialog);
        if (ok)
            TakeFont(chosen);
    });
    grid->addWidget(m_pFontText, 0, 0);
    grid->addWidget(font, 0, 1);
    // The slots must stay in the order of MdxSettingsData::Colours, since i picks the control id,
    // the label, the current colour and the default alike.
    const std::pair<int, const char*> colourSlots[4] = {{1638, "Background"}, {1640, "Text"}, {1642, "Buy"}, {1643, "Sell"}};
    for (int i = 0; i < 4; ++i) {
        m_pColours[i] = new CColourButton(this, colourSlots[i].first);
        SetCtrlId(m_pColours[i], colourSlots[i].first);
        m_pColours[i]->SetColour(m_Data.Colours[i]);
        m_pColours[i]->SetDefaultColour(kDefaults[i]);
        m_pColours[i]->SetDefaultText(MarketText(2600, "Default"));
        grid->addWidget(new QLabel(tr(colourSlots[i].second), this), 1 + i, 0);
        grid->addWidget(m_pColours[i], 1 + i, 1);
    }
    m_pLiveSort = new QCheckBox(MarketText(64767, "Live sort"), this);
    SetCtrlId(m_pLiveSort, 1098);
    m_pLiveSort->setChecked(m_Data.LiveSort);
    grid->addWidget(m_pLiveSort, 5, 0, 1, 2);
    auto* defaults = new QPushButton(MarketText(64768, "Defaults"), this);
    SetCtrlId(defaults, 1278);
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefaults(); });
    grid->addWidget(defaults, 6, 0, 1, 2);
    m_pColumns = NewColumnChecks(this, m_Data.Headings, m_Data.Ticks);
    grid->addWidget(m_pColumns, 0, 2, 7, 1);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this connection reaches the override below, which collects the
    // controls; reject copies nothing.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(box, 7, 0, 1, 3);
}

void CMdxSettingsDlg::TakeFont(const QFont& font)
{
    m_Data.Font = font;
    // The font chooser offers underline and strikeout, so both are cleared here whatever was
    // picked.
    m_Data.Font.setUnderline(false);
    m_Data.Font.setStrikeOut(false);
    m_pFontText->setText(DescribeFont(m_Data.Font));
}

void CMdxSettingsDlg::OnDefaults()
{
    m_pLiveSort->setChecked(false);
    for (int i = 0; i < 4; ++i)
        m_pColours[i]->SetColour(kDefaults[i]);
    TakeFont(m_Data.DefaultFont);
    for (int c = 0; c < m_pColumns->count(); ++c)
        m_pColumns->item(c)->setCheckState(Qt::Checked);
}

void CMdxSettingsDlg::accept()
{
    m_Data.LiveSort = m_pLiveSort->isChecked();
    for (int i = 0; i < 4; ++i)
        m_Data.Colours[i] = m_pColours[i]->GetColour();
    // The window keeps ten ticks whatever the list holds.
    m_Data.Ticks = CheckedColumns(*m_pColumns);
    // A shorter list is padded with hidden columns: 8 ticks leave columns 8 and 9 false. All of
    // this must precede QDialog::accept(), which ends the dialog and lets the caller read Data().
    m_Data.Ticks.resize(10, false);
    QDialog::accept();
}

} // namespace tvl::marketinfo
