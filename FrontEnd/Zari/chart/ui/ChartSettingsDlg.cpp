// The chart settings and colours dialogs: check boxes per flag, the time range pickers, the font
// size list, and the seven colours; OK is refused for a reversed range or a watermark with no size.
#include "FrontEnd/Zari/chart/ui/ChartSettingsDlg.h"
#include "gui/format/ResText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "FrontEnd/Zari/chart/core/ChartSettingsRules.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

namespace tvl::chart {

namespace {
// Runs the settings dialog and the colours dialog it opens, both working on copies until the
// caller takes the result. The settings check boxes live in m_Checks under their control ids, and
// the constructor, UpdateEnabling and accept must agree on those ids. The seven colours travel as
// an array in one fixed order, out through ColoursOf and back in the handler in OpenColours.
// Values() is meant to be read after accept has passed its check, because accepted colours enter
// m_Values earlier.
constexpr std::uint32_t kDefaultColours[7] = {0x0C0C0C, 0x0C0C0C, 0xE6E6E6, 0x2D2D2D, 0x5C5C5C, 0x40FF40, 0x4848FF};
const char* const kColourLabels[7] = {"Background (top)", "Background (bottom)", "Axis", "Grid", "Watermark",
                                      "Up bars", "Down bars"};

// Ids 1 and 2 are the Windows values of IDOK and IDCANCEL. QDialog::accept is virtual, so the
// connection to it reaches the accept overrides of the two dialogs.
QDialogButtonBox* OkCancel(QDialog* d) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return buttons;
}

// The order is shared with kButtons, kColourLabels, kDefaultColours and the write-back in
// OpenColours; a colour moved in one of them must move in all.
std::array<std::uint32_t, 7> ColoursOf(const ChartViewSettings& s) {
    return {s.SkinBack1Color, s.SkinBack2Color, s.SkinAxisColor, s.SkinGridColor,
            s.SkinWatermarkColor, s.SkinBarUpColor, s.SkinBarDownColor};
}

// Text that does not read as six digits of time gives midnight, so a stored "9:30" shows as 12:00
// AM and not as the market's opening.
QTime TimeOf(const std::string& hhmmss) {
    const QTime t = QTime::fromString(QString::fromStdString(hhmmss), QStringLiteral("HHmmss"));
    return t.isValid() ? t : QTime(0, 0);
}
}  // namespace

CChartColorsDlg::CChartColorsDlg(QWidget* parent, const std::array<std::uint32_t, 7>& colours, const QString& defaultText)
    : QDialog(parent), m_Colours(colours) {
    SetCtrlId(this, 1720);
    setWindowTitle(QString::fromStdString(GuiResText(64781, "Chart Colors")));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        auto* b = new CColourButton(this, kButtons[i]);
        SetCtrlId(b, kButtons[i]);
        b->SetColour(m_Colours[static_cast<std::size_t>(i)]);
        b->SetDefaultColour(kDefaultColours[i]);
        b->SetDefaultText(defaultText);
        m_pButtons[static_cast<std::size_t>(i)] = b;
        grid->addWidget(new QLabel(tr(kColourLabels[i]), this), i, 0);
        grid->addWidget(b, i, 1);
    }
    layout->addLayout(grid);
    layout->addWidget(OkCancel(this));
}

// The buttons are read before the base call because that call emits accepted, and the handler in
// OpenColours then fetches Colours(). After Cancel the array still holds the colours passed in.
void CChartColorsDlg::accept() {
    for (std::size_t i = 0; i < 7; ++i)
        m_Colours[i] = m_pButtons[i]->GetColour();
    QDialog::accept();
}

CChartSettingsDlg::CChartSettingsDlg(QWidget* parent, const ChartViewSettings& values, const QString& defaultColourText)
    : QDialog(parent), m_Values(values), m_DefaultText(defaultColourText) {
    SetCtrlId(this, 564);
    setWindowTitle(QStringLiteral("Chart Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Each row ties a control id to a settings member through a member pointer, so one loop can
    // build every box. The list in accept repeats the same pairs for the way back.
    const struct {
        int id;
        const char* label;
        bool ChartViewSettings::*flag;
    } checks[] = {
        {2200, "Show last tick box", &ChartViewSettings::ShowLastTickBox},
        {1011, "Last tick up/down colour", &ChartViewSettings::LastTickUpdown},
        {2165, "Horizontal grid", &ChartViewSettings::HorzGridVisable},
        {1752, "Vertical grid", &ChartViewSettings::VertGridVisable},
        {2220, "Axis on the left", &ChartViewSettings::LeftAxis},
        {2207, "Previous close line", &ChartViewSettings::PrevDayCloseLine},
        {1009, "Line up/down colours", &ChartViewSettings::LineUpDown},
        {2221, "Panel separators", &ChartViewSettings::SectionSep},
        {2163, "Symbol tabs", &ChartViewSettings::TabBar},
        {2162, "Sort tabs", &ChartViewSettings::SortTabs},
        {1010, "Scroll with a new bar", &ChartViewSettings::ScrollNewBar},
        {1015, "Show executions", &ChartViewSettings::ShowExes},
        {2224, "Interval buttons", &ChartViewSettings::IntervalBtns},
        {2223, "Watermark", &ChartViewSettings::Watermark},
        {1216, "Time range", &ChartViewSettings::TimeRange},
    };
    int row = 0;
    for (const auto& c : checks) {
        auto* box = new QCheckBox(tr(c.label), this);
        SetCtrlId(box, c.id);
        box->setChecked(m_Values.*(c.flag));
        m_Checks[c.id] = box;
        // Boxes fill two columns: number 0 goes to row 0 left, 1 to row 0 right, 2 to row 1 left,
        // and the fifteenth ends alone in row 7.
        grid->addWidget(box, row / 2, row % 2);
        ++row;
        // Connected after setChecked, which would otherwise emit toggled and run UpdateEnabling
        // while m_Checks is half filled and the pickers do not exist.
        connect(box, &QCheckBox::toggled, this, &CChartSettingsDlg::UpdateEnabling);
    }
    layout->addLayout(grid);

    auto* form = new QFormLayout;
    // An empty time is the market's day.
    m_pStart = new QTimeEdit(TimeOf(m_Values.RangeStart.empty() ? "093000" : m_Values.RangeStart), this);
    m_pEnd = new QTimeEdit(TimeOf(m_Values.RangeEnd.empty() ? "160000" : m_Values.RangeEnd), this);
    for (QTimeEdit* t : {m_pStart, m_pEnd})
        t->setDisplayFormat(QStringLiteral("h:mm AP"));
    SetCtrlId(m_pStart, 1166);
    SetCtrlId(m_pEnd, 1167);
    form->addRow(QString::fromStdString(GuiResText(64782, "From")), m_pStart);
    form->addRow(QString::fromStdString(GuiResText(64783, "To")), m_pEnd);
    m_pFont = new QComboBox(this);
    SetCtrlId(m_pFont, 1019);
    for (const std::string& s : FontSizeChoices())
        m_pFont->addItem(QString::fromStdString(s));
    m_pFont->setCurrentIndex(FontSizeIndex(m_Values.FontSize));
    form->addRow(QString::fromStdString(GuiResText(64784, "Watermark font size")), m_pFont);
    layout->addLayout(form);
    auto* colours = new QPushButton(QString::fromStdString(GuiResText(64785, "Colors...")), this);
    SetCtrlId(colours, 2222);
    connect(colours, &QPushButton::clicked, this, &CChartSettingsDlg::OpenColours);
    layout->addWidget(colours);
    layout->addWidget(OkCancel(this));
    // No toggled signal has reached UpdateEnabling so far, so the first enabled states are set by
    // hand, now that every control it touches exists.
    UpdateEnabling();
}

// Disabling a control leaves its value alone: "Sort tabs" keeps its tick while "Symbol tabs" is
// off, and accept still stores it.
void CChartSettingsDlg::UpdateEnabling() {
    m_Checks[1011]->setEnabled(m_Checks[2200]->isChecked());
    m_Checks[2162]->setEnabled(m_Checks[2163]->isChecked());
    m_pStart->setEnabled(m_Checks[1216]->isChecked());
    m_pEnd->setEnabled(m_Checks[1216]->isChecked());
    m_pFont->setEnabled(m_Checks[2223]->isChecked());
}

// open() returns at once, so the result arrives through the accepted signal. Deletion on close is
// deferred to the event loop, which keeps `dialog` alive while the handler reads from it.
void CChartSettingsDlg::OpenColours() {
    auto* dialog = new CChartColorsDlg(this, ColoursOf(m_Values), m_DefaultText);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const auto& c = dialog->Colours();
        m_Values.SkinBack1Color = c[0];
        m_Values.SkinBack2Color = c[1];
        m_Values.SkinAxisColor = c[2];
        m_Values.SkinGridColor = c[3];
        m_Values.SkinWatermarkColor = c[4];
        m_Values.SkinBarUpColor = c[5];
        m_Values.SkinBarDownColor = c[6];
    });
    dialog->open();
}

// Everything the check needs is read into locals first; a refused OK therefore leaves m_Values as
// it was and the dialog open, with the focus on the control at fault.
void CChartSettingsDlg::accept() {
    const bool range = m_Checks[1216]->isChecked();
    // Times are handed on as six digits, so 9:30 AM becomes "093000" and 4:00 PM "160000", the
    // same form TimeOf reads.
    const std::string start = m_pStart->time().toString(QStringLiteral("HHmmss")).toStdString();
    const std::string end = m_pEnd->time().toString(QStringLiteral("HHmmss")).toStdString();
    const std::string font = m_pFont->currentIndex() >= 0 ? m_pFont->currentText().toStdString() : std::string();
    if (auto problem = CheckChartSettings(range, start, end, m_Checks[2223]->isChecked(), font)) {
        XMessageBox(this, problem->text, "Chart Settings", MB_OK | MB_ICONWARNING);
        (problem->focus == 1166 ? static_cast<QWidget*>(m_pStart) : static_cast<QWidget*>(m_pFont))->setFocus();
        return;
    }
    ChartViewSettings& v = m_Values;
    // An id listed here without a box from the constructor would make operator[] insert a null
    // pointer, which is then dereferenced.
    const std::pair<int, bool ChartViewSettings::*> flags[] = {
        {2200, &ChartViewSettings::ShowLastTickBox}, {1011, &ChartViewSettings::LastTickUpdown},
        {2165, &ChartViewSettings::HorzGridVisable}, {1752, &ChartViewSettings::VertGridVisable},
        {2220, &ChartViewSettings::LeftAxis},        {2207, &ChartViewSettings::PrevDayCloseLine},
        {1009, &ChartViewSettings::LineUpDown},      {2221, &ChartViewSettings::SectionSep},
        {2163, &ChartViewSettings::TabBar},          {2162, &ChartViewSettings::SortTabs},
        {1010, &ChartViewSettings::ScrollNewBar},    {1015, &ChartViewSettings::ShowExes},
        {2224, &ChartViewSettings::IntervalBtns},    {2223, &ChartViewSettings::Watermark},
        {1216, &ChartViewSettings::TimeRange},
    };
    for (const auto& [id, flag] : flags)
        v.*flag = m_Checks[id]->isChecked();
    // The pickers are read back only while the range is on.
    if (range) {
        v.RangeStart = start;
        v.RangeEnd = end;
    }
    // With nothing selected the text is empty and the old size stays. std::stoi throws on text
    // that does not start with a number, so each choice in the list has to start with one.
    if (!font.empty())
        v.FontSize = std::stoi(font);
    TakeBackColours(v);
    QDialog::accept();
}

}  // namespace tvl::chart
