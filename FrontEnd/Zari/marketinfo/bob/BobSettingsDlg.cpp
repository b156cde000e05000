// The book of brokers' settings dialog: the mode-dependent columns are ticked and fixed, since
// the window's mode decides whether they show.
#include "FrontEnd/Zari/marketinfo/bob/BobSettingsDlg.h"

#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tvl::marketinfo {

namespace {
// Builds the dialog around its own copy of the settings, m_Data, so the caller's struct stays
// untouched and the result is read through Data(). A chosen font goes into m_Data at once, while
// colours and column ticks stay in their controls until accept() gathers them. The list rows,
// Kinds, Headings and Widths share one index, which ties a tick back to its column.
constexpr std::uint32_t kBobBackDefault = 0x181818, kBobTextDefault = 0xE6E6E6;
}

CBobSettingsDlg::CBobSettingsDlg(const BobSettingsData& data, QWidget* parent) : QDialog(parent), m_Data(data)
{
    setWindowTitle(MarketText(63959, "Book of Brokers Settings"));
    setObjectName("bobSettingsDlg");
    auto* grid = new QGridLayout(this);
    m_pText = new CColourButton(this, 1003);
    SetCtrlId(m_pText, 1003);
    m_pText->SetColour(m_Data.Text);
    m_pText->SetDefaultColour(kBobTextDefault);
    m_pText->SetDefaultText(MarketText(2600, "Default"));
    m_pBack = new CColourButton(this, 1022);
    SetCtrlId(m_pBack, 1022);
    m_pBack->SetColour(m_Data.Back);
    m_pBack->SetDefaultColour(kBobBackDefault);
    m_pBack->SetDefaultText(MarketText(2600, "Default"));
    grid->addWidget(new QLabel(tr("Text"), this), 0, 0);
    grid->addWidget(m_pText, 0, 1);
    grid->addWidget(new QLabel(tr("Background"), this), 1, 0);
    grid->addWidget(m_pBack, 1, 1);
    m_pFontText = new QLabel(m_Data.Font ? DescribeFont(*m_Data.Font) : QString(), this);
    SetCtrlId(m_pFontText, 1048);
    auto* font = new QPushButton(tr("Font..."), this);
    SetCtrlId(font, 1045);
    connect(font, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, m_Data.Font.value_or(this->font()), this, QString(),
                                                  QFontDialog::DontUseNativeDialog);
        if (ok)
            TakeFont(chosen);
    });
    grid->addWidget(m_pFontText, 2, 0);
    grid->addWidget(font, 2, 1);
    auto* defaults = new QPushButton(tr("Defaults"), this);
    SetCtrlId(defaults, 1278);
    connect(defaults, &QPushButton::clicked, this, [this] { BackToDefaults(); });
    grid->addWidget(defaults, 3, 1);

    m_pColumns = new QListWidget(this);
    SetCtrlId(m_pColumns, 1033);
    // Kinds and Widths are indexed without a check, so both need at least as many entries as
    // Headings.
    for (std::size_t i = 0; i < m_Data.Headings.size(); ++i) {
        auto* item = new QListWidgetItem(m_Data.Headings[i], m_pColumns);
        item->setData(Qt::UserRole, m_Data.Kinds[i]);
        const bool fixed = m_Data.Kinds[i] <= 2;
        // Without ItemIsEnabled the user cannot toggle the tick; a kind of 2 or less takes this
        // branch.
        item->setFlags(fixed ? Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(fixed || m_Data.Widths[i] > 0 ? Qt::Checked : Qt::Unchecked);
    }
    grid->addWidget(m_pColumns, 0, 2, 5, 1);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so connecting through QDialog still reaches the override below.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(box, 5, 0, 1, 3);
}

// Keeps the label and m_Data.Font in step for both the font button and the defaults. The font is
// stored before OK, so a cancelled dialog may hold a new one: use Data() only after acceptance.
void CBobSettingsDlg::TakeFont(const QFont& font)
{
    m_pFontText->setText(DescribeFont(font));
    m_Data.Font = font;
}

void CBobSettingsDlg::BackToDefaults()
{
    // With no default font the current one stays, while colours and ticks are still reset.
    if (m_Data.DefaultFont)
        TakeFont(*m_Data.DefaultFont);
    m_pBack->SetColour(kBobBackDefault);
    m_pText->SetColour(kBobTextDefault);
    // Only the ticks change here; a column hidden at width 0 gets its width when OK runs accept().
    for (int i = 0; i < m_pColumns->count(); ++i)
        m_pColumns->item(i)->setCheckState(Qt::Checked);
}

void CBobSettingsDlg::accept()
{
    m_Data.Text = m_pText->GetColour();
    m_Data.Back = m_pBack->GetColour();
    for (int i = 0; i < m_pColumns->count() && static_cast<std::size_t>(i) < m_Data.Widths.size(); ++i) {
        const auto u = static_cast<std::size_t>(i);
        m_Data.Kinds[u] = m_pColumns->item(i)->data(Qt::UserRole).toInt();
        const bool ticked = m_pColumns->item(i)->checkState() == Qt::Checked;
        // A ticked column of width 120 stays 120, a ticked one of 0 becomes 70, and an unticked
        // one of 120 becomes 0.
        m_Data.Widths[u] = !ticked ? 0 : m_Data.Widths[u] > 0 ? m_Data.Widths[u] : 70;
    }
    // Comes last because it closes the dialog as accepted, and m_Data must be complete by then.
    QDialog::accept();
}

} // namespace tvl::marketinfo
