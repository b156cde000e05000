// The options risk settings widgets: the theme and its nine colours, the list font, the column check list with clear and tick-all, the totals
// row switch and position, the totalled-columns dialog, grid lines and the filter reload.
#include "FrontEnd/Zari/positions/optionsrisk/RiskSettingsDlgs.h"

#include "FrontEnd/Zari/positions/dialogparts/PosDialogParts.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/positions/core/PsThemes.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

using tvl::dialogs::ResText;
using tvl::dialogs::ResTextStd;

namespace tvl::positions {

namespace {

QListWidget* CheckList(QWidget* parent, int id)
{
    auto* l = new QListWidget(parent);
    SetCtrlId(l, id);
    return l;
}

// Rows keep the order of the calls, because the list given to the item's constructor takes it at
// the end. Both dialogs later read ticks back by row number, so nothing may sort the list or add
// other rows to it. A text over 79 characters is cut.
void AddCheck(QListWidget* l, const QString& text, bool ticked)
{
    auto* item = new QListWidgetItem(text.left(79), l);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TickAll(QListWidget* l, bool on)
{
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// The buttons take the cells col and col + 1 of the row, and change nothing but the list's check
// marks. The dialog reads those marks when it is accepted, so a Clear All followed by Cancel has
// no effect.
void ClearTickButtons(QDialog* dlg, QListWidget* l, QGridLayout* grid, int row, int col)
{
    QPushButton* clear = tvl::dialogs::Button(dlg, 1119, QStringLiteral("Clear All"));
    QPushButton* tick = tvl::dialogs::Button(dlg, 1120, QStringLiteral("Check All"));
    QObject::connect(clear, &QPushButton::clicked, dlg, [l] { TickAll(l, false); });
    QObject::connect(tick, &QPushButton::clicked, dlg, [l] { TickAll(l, true); });
    grid->addWidget(clear, row, col);
    grid->addWidget(tick, row, col + 1);
}

// These two arrays and OrSettingsFields::colours share one index. Index 3, for example, is control
// 1003, the label "Text" and colours[3], which RiskColours::FromSettings also reads as the text
// colour. A change of order must be made in all of them.
constexpr int kColourIds[9] = {1024, 1025, 1060, 1003, 1004, 1005, 1657, 1331, 1658};
const char* const kColourNames[9] = {"Background 1", "Background 2", "Grid", "Text", "Positive",
                                     "Negative", "Long", "Short", "Totals"};

} // namespace

// The choices come from kTotalChoices, and TotalTicks must give at least one tick for each of
// them, in the same order.
COrTotalColsDlg::COrTotalColsDlg(QWidget* parent, const RiskColumnSlots& columnSlots) : QDialog(parent), m_slots(columnSlots)
{
    SetCtrlId(this, 389);
    auto* grid = new QGridLayout(this);
    m_list = CheckList(this, 1342);
    const std::vector<bool> ticks = TotalTicks(columnSlots);
    for (std::size_t i = 0; i < kTotalChoices.size(); ++i)
        AddCheck(m_list, ResText(static_cast<unsigned>(kTotalChoices[i].textId)), ticks[i]);
    grid->addWidget(m_list, 0, 0, 1, 2);
    ClearTickButtons(this, m_list, grid, 1, 0);
    grid->addWidget(OkCancelBox(this), 2, 0, 1, 2);
}

// Turns the ticks back into slots, the reverse of what the constructor did with TotalTicks. Until
// this runs m_slots holds the slots passed in.
void COrTotalColsDlg::accept()
{
    std::vector<bool> ticks;
    for (int i = 0; i < m_list->count(); ++i)
        ticks.push_back(m_list->item(i)->checkState() == Qt::Checked);
    m_slots = TotalSlots(ticks);
    QDialog::accept();
}

// Works on its own copy of the settings. Most controls are read back in accept(), but the font and
// the totalled columns go into m_fields as soon as their own dialogs are confirmed. A caller
// should therefore use m_fields only when the dialog ends as accepted.
COrSettingsDlg::COrSettingsDlg(QWidget* parent, const OrSettingsFields& start, const QStringList& titles,
                               const std::array<bool, 13>& shown)
    : QDialog(parent), m_fields(start)
{
    SetCtrlId(this, 520);
    auto* grid = new QGridLayout(this);
    // Theme, colours and font in the first two columns; the column list beside them.
    auto* look = new QGridLayout;
    m_theme = new QComboBox(this);
    SetCtrlId(m_theme, 1062);
    // Each entry carries its text id as item data, so themes are found by id and not by their
    // place in the list.
    for (int text : ThemeListTexts())
        m_theme->addItem(ResText(static_cast<unsigned>(text)), text);
    // Must come before the connect below: a change signalled now would reach ApplyTheme while
    // m_colours still holds null pointers.
    m_theme->setCurrentIndex(m_theme->findData(ThemeTextOfIndex(start.theme)));
    connect(m_theme, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_settingTheme)
            ApplyTheme(m_theme->itemData(i).toInt());
    });
    look->addWidget(m_theme, 0, 0, 1, 2);
    for (int i = 0; i < 9; ++i) {
        auto* b = new CColourButton(this, kColourIds[i]);
        SetCtrlId(b, kColourIds[i]);
        b->SetColour(start.colours[static_cast<std::size_t>(i)]);
        b->SetDefaultColour(start.colours[static_cast<std::size_t>(i)]);
        // A colour of the trader's own makes the theme the custom one.
        connect(b, &CColourButton::colourChosen, this, [this] {
            // The flag keeps the combo box's handler from calling ApplyTheme for a change made
            // here, so picking one colour only moves the theme entry to 2692.
            m_settingTheme = true;
            m_theme->setCurrentIndex(m_theme->findData(2692));
            m_settingTheme = false;
        });
        m_colours[static_cast<std::size_t>(i)] = b;
        look->addWidget(new QLabel(QString::fromLatin1(kColourNames[i]), this), 1 + i, 0);
        look->addWidget(b, 1 + i, 1);
    }
    QPushButton* fontButton = tvl::dialogs::Button(this, 1045, QStringLiteral("Font..."));
    m_font = new QLabel(this);
    SetCtrlId(m_font, 1048);
    // Shows family and size, such as "Arial 10", and an empty label when no font is stored or the
    // stored text can't be read.
    auto showFont = [this] {
        QFont f;
        m_font->setText(!m_fields.font.empty() && f.fromString(QString::fromStdString(m_fields.font))
                            ? f.family() + " " + QString::number(f.pointSize())
                            : QString());
    };
    showFont();
    connect(fontButton, &QPushButton::clicked, this, [this, showFont] {
        QFont now;
        if (!m_fields.font.empty())
            now.fromString(QString::fromStdString(m_fields.font));
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, now, this);
        if (ok) {
            // QFont's own text form, which fromString reads back here and in
            // COptionsRiskWnd::ApplyLook.
            m_fields.font = chosen.toString().toStdString();
            showFont();
        }
    });
    look->addWidget(fontButton, 10, 0);
    look->addWidget(m_font, 10, 1);
    grid->addLayout(look, 0, 3, 7, 1);
    m_columns = CheckList(this, 1329);
    // Row i stands for column i, which accept() relies on. If there are fewer titles than columns,
    // value() gives an empty text for the rest.
    for (int i = 0; i < 13; ++i)
        AddCheck(m_columns, titles.value(i), shown[i]);
    grid->addWidget(m_columns, 0, 0, 5, 2);
    ClearTickButtons(this, m_columns, grid, 5, 0);
    m_grid = new QCheckBox(QStringLiteral("Grid lines"), this);
    SetCtrlId(m_grid, 1061);
    m_grid->setChecked(start.gridLines);
    m_totals = new QCheckBox(QStringLiteral("Show totals row"), this);
    SetCtrlId(m_totals, 1791);
    m_totals->setChecked(start.totalsShown);
    m_pos = new QComboBox(this);
    SetCtrlId(m_pos, 1780);
    m_pos->addItems({ResText(6349), ResText(6350)});
    // A stored position other than 0 or 1 selects nothing. With the totals row shown,
    // ApplyTotalsRule at the end then picks 0, so a stored 5 becomes -1 and then 0.
    m_pos->setCurrentIndex(start.totalsPos == 0 || start.totalsPos == 1 ? start.totalsPos : -1);
    QPushButton* cols = tvl::dialogs::Button(this, 1777, QStringLiteral("Totaled Columns..."));
    m_reload = new QCheckBox(QStringLiteral("Reload last filter"), this);
    SetCtrlId(m_reload, 1789);
    m_reload->setChecked(start.reloadFilter);
    grid->addWidget(m_grid, 0, 2);
    grid->addWidget(m_totals, 1, 2);
    grid->addWidget(m_pos, 2, 2);
    grid->addWidget(cols, 3, 2);
    grid->addWidget(m_reload, 4, 2);
    grid->addWidget(OkCancelBox(this), 6, 0, 1, 3);
    connect(m_totals, &QCheckBox::toggled, this, &COrSettingsDlg::ApplyTotalsRule);
    connect(cols, &QPushButton::clicked, this, [this] {
        COrTotalColsDlg dlg(this, m_fields.totalCols);
        if (dlg.exec() == QDialog::Accepted)
            m_fields.totalCols = dlg.m_slots;
    });
    // The toggled signal was connected after the box got its first state, so the rule has to be
    // applied once by hand.
    ApplyTotalsRule();
}

void COrSettingsDlg::ApplyTheme(int textId)
{
    // A theme without preset colours leaves the buttons as they are.
    const auto preset = ThemeColours(textId);
    if (!preset)
        return;
    for (std::size_t i = 0; i < 9; ++i) {
        m_colours[i]->SetColour((*preset)[i]);
        m_colours[i]->SetDefaultColour((*preset)[i]);
    }
}

// Switching the totals row off disables the position and the columns button but keeps the chosen
// position for when it is switched on again.
void COrSettingsDlg::ApplyTotalsRule()
{
    const bool on = m_totals->isChecked();
    m_pos->setEnabled(on);
    FindCtrl(this, 1777)->setEnabled(on);
    if (on && m_pos->currentIndex() < 0)
        m_pos->setCurrentIndex(0);
}

void COrSettingsDlg::accept()
{
    m_fields.theme = ThemeIndexOfText(m_theme->currentData().toInt());
    for (std::size_t i = 0; i < 9; ++i)
        m_fields.colours[i] = m_colours[i]->GetColour();
    m_fields.gridLines = m_grid->isChecked();
    m_fields.reloadFilter = m_reload->isChecked();
    m_fields.totalsShown = m_totals->isChecked();
    m_fields.totalsPos = m_pos->currentIndex();
    // The result is 0 when the settings pass, otherwise the text id of the message to show.
    // Returning without QDialog::accept() keeps the dialog open for a correction.
    if (const int text = CheckOrSettings(m_fields)) {
        XMessageBox(this, ResTextStd(text), ResTextStd(6352), MB_OK | MB_ICONWARNING);
        m_pos->setFocus();
        return;
    }
    // Columns without a list row stay 0, since the loop stops at the shorter of the two.
    m_fields.visible.fill(0);
    for (int i = 0; i < m_columns->count() && i < 13; ++i)
        m_fields.visible[i] = m_columns->item(i)->checkState() == Qt::Checked ? 1 : 0;
    QDialog::accept();
}

} // namespace tvl::positions
