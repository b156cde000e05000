// The clock's options dialog, its controls by the ids the window's code finds them by.
#include "FrontEnd/Zari/maintenance/clock/ui/ClockSettingsDlg.h"

#include "gui/controls/ColourButton.h"
#include "gui/controls/FontPick.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tvl::clock {

namespace {
// Builds the clock's options dialog from given values and a font, and hands back the edited result
// on request. The constructor creates the controls, gives them their ids and wires the buttons.
// Check boxes and colours are read from their controls in Values(), while the font is kept in a
// member that the font and defaults buttons replace, with a label describing it. Nothing is
// applied or saved here; the caller collects values and font after acceptance.
QString Res(unsigned id) { return QString::fromStdString(::LoadResString(id)); }
} // namespace

CClockSettings::CClockSettings(const ClockSettings& values, const QFont& font, QWidget* parent)
    : QDialog(parent), m_Values(values), m_Font(font)
{
    SetCtrlId(this, 236);
    auto* grid = new QGridLayout(this);
    // Returns the box so its pointer can be kept for Values(). It spans both columns, as the
    // colour and font rows below use two.
    auto box = [&](int id, const QString& text, bool on, int row) {
        auto* b = new QCheckBox(text, this);
        SetCtrlId(b, id);
        b->setChecked(on);
        grid->addWidget(b, row, 0, 1, 2);
        return b;
    };
    m_pDigital = box(1010, tr("&Digital"), values.digital, 0);
    m_pSecs = box(1004, tr("Show &seconds"), values.showSecs, 1);
    m_p24 = box(1009, tr("&24 hours"), values.hours24, 2);
    m_pServer = box(1146, tr("Se&rver time"), values.serverTime, 3);
    // value is the colour shown at the start and def the one the button offers as its default, so
    // the two differ once the user has chosen a colour.
    auto colour = [&](int id, const QString& text, std::uint32_t value, std::uint32_t def, int row) {
        grid->addWidget(new QLabel(text, this), row, 0);
        auto* b = new CColourButton(this, id);
        b->SetColour(value);
        b->SetDefaultColour(def);
        b->SetDefaultText(Res(2600));
        grid->addWidget(b, row, 1);
        return b;
    };
    m_pBack = colour(1005, tr("Background"), values.backColor, kClockBack, 4);
    m_pFore = colour(1006, tr("Foreground"), values.foreColor, kClockFore, 5);
    m_pFontText = new QLabel(Describe(m_Font), this);
    SetCtrlId(m_pFontText, 1048);
    grid->addWidget(m_pFontText, 6, 0);
    auto* fontButton = new QPushButton(tr("&Font..."), this);
    SetCtrlId(fontButton, 1045);
    grid->addWidget(fontButton, 6, 1);
    auto* defaults = new QPushButton(tr("D&efaults"), this);
    SetCtrlId(defaults, 1278);
    grid->addWidget(defaults, 7, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    grid->addWidget(buttons, 8, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pDigital, &QCheckBox::toggled, this, [this] { Sync(); });
    connect(defaults, &QPushButton::clicked, this, [this] { SetDefaults(); });
    // The picker sits in a member that the click handler looks up each time, so replacing it later
    // takes effect; an empty one makes the button do nothing.
    ChooseFont = [this](QFont& f) { return PickFont(this, f); };
    connect(fontButton, &QPushButton::clicked, this, [this] {
        // The picker works on a copy, so cancelling it leaves both the font and its label as they
        // were.
        QFont f = m_Font;
        if (ChooseFont && ChooseFont(f)) {
            // No effects: colour, underline and strike-out are not the clock's.
            f.setUnderline(false);
            f.setStrikeOut(false);
            m_Font = f;
            m_pFontText->setText(Describe(m_Font));
        }
    });
    // The boxes were set before toggled was connected, so the first state has to be synced by
    // hand.
    Sync();
}

// The 24-hour choice reaches only the digital clock. A disabled box keeps its tick, so Values()
// still returns the choice and it survives a spell in analogue mode.
void CClockSettings::Sync() { m_p24->setEnabled(m_pDigital->isChecked()); }

QString CClockSettings::Describe(const QFont& font)
{
    // An empty resource text falls back to the built-in format. The bold and italic texts are
    // appended after it, in that order, so a bold italic font gets both.
    const std::string format = ::LoadResString(2603).empty() ? std::string("%s, %d pt") : ::LoadResString(2603);
    QString text = QString::fromStdString(
        tvl::FormatResText(format, {font.family().toStdString(), std::to_string(font.pointSize())}));
    if (font.weight() == QFont::Bold)
        text += Res(2601);
    if (font.italic())
        text += Res(2602);
    return text;
}

// Changes only the controls and the font member, so Cancel still discards it. 24 hours is switched
// off here whatever the locale, unlike the load of a file without that key.
void CClockSettings::SetDefaults()
{
    m_pDigital->setChecked(true);
    m_pSecs->setChecked(true);
    m_p24->setChecked(false);
    m_pServer->setChecked(false);
    m_pBack->SetColour(kClockBack);
    m_pFore->SetColour(kClockFore);
    // The button's font is larger than the settings file's default of 24 points.
    m_Font = QFont(QStringLiteral("Microsoft Sans Serif"));
    m_Font.setPointSize(36);
    m_pFontText->setText(Describe(m_Font));
    Sync();
}

ClockSettings CClockSettings::Values() const
{
    // Starts from the values passed in, so whatever has no control here, such as the frame's keys,
    // comes back unchanged. The font fields do too: a newly picked font is not in this result and
    // must be fetched with ChosenFont().
    ClockSettings v = m_Values;
    v.digital = m_pDigital->isChecked();
    v.showSecs = m_pSecs->isChecked();
    v.hours24 = m_p24->isChecked();
    v.serverTime = m_pServer->isChecked();
    v.backColor = m_pBack->GetColour();
    v.foreColor = m_pFore->GetColour();
    return v;
}

} // namespace tvl::clock
