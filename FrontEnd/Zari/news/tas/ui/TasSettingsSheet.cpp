// The two settings pages and their sheet: enabling rules, mode presets of the column lines,
// validation of the size filter, the defaults buttons, and the market and exception dialogs.
#include "FrontEnd/Zari/news/tas/ui/TasSettingsSheet.h"

#include "FrontEnd/Zari/news/tas/ui/TasDialogs.h"
#include "FrontEnd/Zari/news/tas/ui/TasTexts.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tvl::tas {

namespace {
// Sets the control id and hands back the same pointer with its own type, so a widget can be
// created, numbered and stored in one expression. It takes no ownership; the Qt parent passed at
// creation has that.
template <class W>
W* WithId(W* w, int id)
{
    SetCtrlId(w, id);
    return w;
}
} // namespace

// ---- general page ----

CTasGeneralPage::CTasGeneralPage(TasSheetValues& values, QWidget* parent) : QWidget(parent), m_Values(values)
{
    // The controls are loaded from the settings here, and most are read back only in KillActive.
    // The font and the market and exception lists have no control holding their value, so their
    // handlers write them to m_Values at once.
    const TasSettings& s = values.Settings;
    auto* grid = new QGridLayout(this);
    auto* modes = new QGroupBox(TasRes(64616, "Show"), this);
    auto* modeRows = new QVBoxLayout(modes);
    const int modeTexts[3] = {64633, 64634, 64635};
    for (int i = 0; i < 3; ++i) {
        m_pMode[i] = WithId(new QRadioButton(TasRes(modeTexts[i]), modes), 1010 + i);
        modeRows->addWidget(m_pMode[i]);
        // Connected to clicked, which setChecked does not emit. Selecting the saved mode below
        // therefore leaves the user's own column checks alone; only a real click applies the
        // preset. The index is 0 to 2 and the mode 1 to 3, hence i + 1.
        connect(m_pMode[i], &QRadioButton::clicked, this, [this, i] { ApplyModeColumns(i + 1); });
    }
    // Any mode other than 1 or 3 selects the middle button, so an unknown saved value is shown,
    // and later stored, as mode 2.
    m_pMode[s.Mode == 1 ? 0 : s.Mode == 3 ? 2 : 1]->setChecked(true);
    auto* markets = new QGroupBox(TasRes(64617, "Market centers"), this);
    auto* marketRows = new QVBoxLayout(markets);
    const int marketTexts[3] = {64636, 64637, 64638};
    for (int i = 0; i < 3; ++i) {
        m_pMarket[i] = WithId(new QRadioButton(TasRes(marketTexts[i]), markets), 1035 + i);
        marketRows->addWidget(m_pMarket[i]);
        connect(m_pMarket[i], &QRadioButton::clicked, this, [this] { UpdateEnabling(); });
    }
    // A value outside 0 to 2 would index past the array, so it leaves all three buttons unchecked;
    // KillActive then reads that state as market 0.
    if (s.Market >= 0 && s.Market <= 2)
        m_pMarket[s.Market]->setChecked(true);
    auto* marketsButton = WithId(new QPushButton(TasRes(64618, "Markets..."), markets), 1029);
    m_pMarketsButton = marketsButton;
    marketRows->addWidget(marketsButton);
    // Unlike the exception list further down, the market list is taken over only when its dialog
    // is accepted.
    connect(marketsButton, &QPushButton::clicked, this, [this] {
        CTasMarketsDlg dlg(m_Values.Settings.MarketList, this);
        if (dlg.exec() == QDialog::Accepted)
            m_Values.Settings.MarketList = dlg.MarketList();
    });

    m_pSizeFilter = WithId(new QCheckBox(TasRes(64619, "Hide trades smaller than"), this), 1024);
    m_pSize = WithId(new QLineEdit(QString::number(s.FilterSize), this), 1025);
    m_pMixed = WithId(new QCheckBox(TasRes(64620, "Hide mixed lots"), this), 1026);
    m_pIrregular = WithId(new QCheckBox(TasRes(64621, "Hide irregular trades"), this), 1038);
    m_pExceptions = WithId(new QCheckBox(TasRes(64622, "Except the conditions of the list"), this), 1838);
    auto* exceptionButton = WithId(new QPushButton(TasRes(64623, "Exception List..."), this), 1168);
    m_pExceptionButton = exceptionButton;
    m_pMulti = WithId(new QCheckBox(TasRes(64624, "Symbol list"), this), 1648);
    m_pBottom = WithId(new QCheckBox(TasRes(64625, "Newest at the bottom"), this), 1752);
    m_pSizeFilter->setChecked(s.SizeFilter);
    m_pMixed->setChecked(s.HideMixedLots);
    m_pIrregular->setChecked(s.HideIrregular);
    m_pExceptions->setChecked(s.UseExceptions);
    m_pMulti->setChecked(s.MultiSymbol);
    m_pBottom->setChecked(s.NewestAtBottom);
    connect(exceptionButton, &QPushButton::clicked, this, [this] {
        CTasExceptionListDlg dlg(m_Values.Settings.ExceptionList, this);
        dlg.exec();
        m_Values.Settings.ExceptionList = dlg.Conditions(); // kept whatever closed the dialog
    });
    // These three boxes, together with the market buttons, are what UpdateEnabling reads. They are
    // connected after their initial state is set, so the first enabling comes from the call at the
    // end of the constructor.
    for (QCheckBox* c : {m_pSizeFilter, m_pIrregular, m_pExceptions})
        connect(c, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });

    // List rows follow the order of values.Columns, and KillActive reports the checks by row
    // number. Sorting or filtering this list would attach the checks to the wrong columns.
    m_pColumns = WithId(new CCheckListBox(this), 1033);
    for (const TasColumn& c : values.Columns) {
        const int i = m_pColumns->AddString(TasRes(ColumnType(c.Type).HeadingId));
        m_pColumns->item(i)->setData(Qt::UserRole, c.Type);
        // A width of 0 marks a hidden column, so it starts unchecked.
        m_pColumns->SetCheck(i, c.Width > 0);
    }
    m_pFont = WithId(new QLabel(this), 1048);
    auto* fontButton = WithId(new QPushButton(TasRes(64626, "Font..."), this), 1045);
    auto* defaults = WithId(new QPushButton(TasRes(2600, "Default"), this), 1278);
    connect(fontButton, &QPushButton::clicked, this, [this] {
        bool ok = false;
        QFont start;
        // Only the family, the part before the first comma, seeds the font dialog. Without a
        // comma, find gives npos and substr takes the whole text.
        if (!m_Values.Settings.Font.empty())
            start = QFont(QString::fromStdString(m_Values.Settings.Font.substr(0, m_Values.Settings.Font.find(','))));
        const QFont chosen = QFontDialog::getFont(&ok, start, this);
        if (!ok)
            return;
        // The text is family, point size and bold flag, followed by a fixed tail. Arial at 9
        // points in bold begins "Arial,9,1,0,0". ShowFont parses the first three fields, so their
        // order must stay the same in both places.
        m_Values.Settings.Font = chosen.family().toStdString() + "," + std::to_string(chosen.pointSize()) + "," +
                                 (chosen.bold() ? "1" : "0") + ",0,0,0,0,0,0,1,3,2,1,34";
        ShowFont();
    });
    connect(defaults, &QPushButton::clicked, this, [this] { Defaults(); });

    grid->addWidget(modes, 0, 0);
    grid->addWidget(markets, 0, 1);
    grid->addWidget(m_pSizeFilter, 1, 0);
    grid->addWidget(m_pSize, 1, 1);
    grid->addWidget(m_pMixed, 2, 0);
    grid->addWidget(m_pIrregular, 3, 0);
    grid->addWidget(m_pExceptions, 4, 0);
    grid->addWidget(exceptionButton, 4, 1);
    grid->addWidget(m_pMulti, 5, 0);
    grid->addWidget(m_pBottom, 6, 0);
    auto* columnBox = new QGroupBox(TasRes(64627, "Columns"), this);
    auto* columnRows = new QVBoxLayout(columnBox);
    columnRows->addWidget(m_pColumns);
    // Spans rows 0 to 6 so that the list stands beside all the options; row 7 is left for the font
    // and defaults controls.
    grid->addWidget(columnBox, 0, 2, 7, 1);
    grid->addWidget(m_pFont, 7, 0);
    grid->addWidget(fontButton, 7, 1);
    grid->addWidget(defaults, 7, 2);
    m_pColumns->setMinimumWidth(150);
    grid->setColumnStretch(2, 1);
    ShowFont();
    UpdateEnabling();
}

// Rebuilds the label from the stored font text, so it must be called after each change to
// Settings.Font. An empty font text gives an empty label.
void CTasGeneralPage::ShowFont()
{
    const std::string& f = m_Values.Settings.Font;
    if (f.empty()) {
        m_pFont->clear();
        return;
    }
    const auto comma = f.find(',');
    // Both start at 0 because sscanf leaves them untouched when a field is missing. "Arial,9,1,0"
    // gives 9 points and bold; "Arial" alone gives 0 points and not bold.
    int points = 0, bold = 0;
    if (comma != std::string::npos)
        std::sscanf(f.c_str() + comma + 1, "%d,%d", &points, &bold);
    QString text = TasRes(2603, "%s, %d pt");
    // The placeholders are filled by text replacement, not by a printf call, so a resource text
    // that lacks one merely omits that part.
    text.replace("%s", QString::fromStdString(f.substr(0, comma))).replace("%d", QString::number(points));
    if (bold)
        text += TasRes(2601, " Bold");
    m_pFont->setText(text);
}

// Works out the enabled states from the current checks alone and changes no check, so it can be
// called at any time and repeatedly. The markets button belongs to the third market choice.
void CTasGeneralPage::UpdateEnabling()
{
    m_pSize->setEnabled(m_pSizeFilter->isChecked());
    m_pExceptions->setEnabled(m_pIrregular->isChecked());
    m_pExceptionButton->setEnabled(m_pExceptions->isChecked());
    m_pMarketsButton->setEnabled(m_pMarket[2]->isChecked());
}

// Mode must be 1 to 3, since mode - 1 indexes the table. Mode 3, for example, clears 2781 and 2843
// and checks the other five lines. Columns not in the table keep their checks.
void CTasGeneralPage::ApplyModeColumns(int mode)
{
    struct Line {
        int id;
        bool on[3];
    };
    // The bid and ask headings read as the mode's texts 2836 and 2837.
    const Line lines[] = {{2679, {true, true, true}},  {6025, {true, true, true}},  {2781, {true, true, false}},
                          {2843, {true, true, false}}, {2836, {true, false, true}}, {2837, {true, false, true}},
                          {2609, {true, false, true}}};
    for (const Line& l : lines) {
        // Rows are found by their heading text, not by column type, so these ids must yield the
        // same text as the headings put in the list. A heading that is not found is skipped.
        const int at = m_pColumns->FindStringExact(-1, TasRes(l.id));
        if (at >= 0)
            m_pColumns->SetCheck(at, l.on[mode - 1]);
    }
}

// Apart from the font, this changes only the controls; the settings follow at the next KillActive.
// The market and exception lists are not touched.
void CTasGeneralPage::Defaults()
{
    // The window takes a copy of the application's default font (none given: the font stays).
    if (!m_Values.DefaultFont.empty())
        m_Values.Settings.Font = m_Values.DefaultFont;
    ShowFont();
    m_pMode[1]->setChecked(true);
    // Needed because setChecked does not emit clicked, so checking the mode button does not apply
    // its column preset.
    ApplyModeColumns(2);
    m_pMarket[0]->setChecked(true);
    for (QCheckBox* c : {m_pMulti, m_pSizeFilter, m_pMixed, m_pIrregular, m_pBottom})
        c->setChecked(false);
    m_pSize->setText("0");
    // The market button was also set without a click, so the markets button would otherwise keep
    // its old state.
    UpdateEnabling();
}

// Copies the controls to the settings and returns false if the size filter is invalid. It runs on
// leaving the page and again on OK, so it must stay repeatable. On failure the two size fields
// have already been written, but nothing after them.
bool CTasGeneralPage::KillActive()
{
    TasSettings& s = m_Values.Settings;
    s.SizeFilter = m_pSizeFilter->isChecked();
    // toInt yields 0 for blank or non-numeric text, so with the filter on "abc" fails the same
    // test as "0". With the filter off, the number is stored unchecked.
    s.FilterSize = m_pSize->text().toInt();
    if (s.SizeFilter && s.FilterSize < 1) {
        XMessageBox(this, TasRes(6026).toStdString(), TasRes(6027).toStdString(), MB_OK | MB_ICONWARNING);
        m_pSize->setFocus();
        return false;
    }
    s.HideMixedLots = m_pMixed->isChecked();
    s.HideIrregular = m_pIrregular->isChecked();
    s.UseExceptions = m_pExceptions->isChecked();
    s.MultiSymbol = m_pMulti->isChecked();
    s.NewestAtBottom = m_pBottom->isChecked();
    s.Market = m_pMarket[2]->isChecked() ? 2 : m_pMarket[1]->isChecked() ? 1 : 0;
    s.Mode = m_pMode[0]->isChecked() ? 1 : m_pMode[2]->isChecked() ? 3 : 2;
    // Entries are indexed by list row, not by column type: 1 is checked, 0 unchecked, and -1
    // remains where the list has no such row.
    m_Values.ColumnChecks.assign(kColumnCount, -1);
    for (int i = 0; i < m_pColumns->GetCount() && i < kColumnCount; ++i)
        m_Values.ColumnChecks[static_cast<std::size_t>(i)] = m_pColumns->GetCheck(i) ? 1 : 0;
    return true;
}

// ---- colour page ----

namespace {
// One row per colour button. The member pointer lets a single loop load every colour and another
// store it, so a new colour needs only a new table row here.
struct ColourButtonDef {
    int Id;
    int Label; // text id
    std::uint32_t TasSettings::*Field;
    std::uint32_t Default;
    int Enabled; // 0 always, 1 with the price-position mode, 2 with tick colours
};
// The order is also the order on the page and in m_Buttons, which is matched to this table by
// index. Some ids, such as 1035 and 1038, also occur on the general page, so a control must be
// looked up within its own page.
const ColourButtonDef kColourButtons[] = {
    {1022, 64639, &TasSettings::BackColor, Rgb(24, 24, 24), 0},
    {1016, 64640, &TasSettings::AtBidColor, Rgb(255, 72, 72), 1},
    {1017, 64641, &TasSettings::BelowBidColor, Rgb(255, 72, 72), 1},
    {1018, 64642, &TasSettings::AtAskColor, Rgb(64, 255, 64), 1},
    {1019, 64643, &TasSettings::OverAskColor, Rgb(64, 255, 64), 1},
    {1020, 64644, &TasSettings::MidMktColor, Rgb(230, 230, 230), 1},
    {1021, 64645, &TasSettings::BBOColor, Rgb(88, 184, 254), 0},
    {1023, 64646, &TasSettings::OtherColor, Rgb(230, 230, 230), 0},
    {1035, 64647, &TasSettings::UpTickColor, Rgb(64, 255, 64), 2},
    {1036, 64648, &TasSettings::DownTickColor, Rgb(255, 72, 72), 2},
    {1031, 64649, &TasSettings::IrregTradeColor, Rgb(255, 169, 83), 0},
    {1060, 64630, &TasSettings::GridColor, Rgb(45, 45, 45), 0},
    {1037, 64650, &TasSettings::ZeroPlusTickColor, Rgb(64, 255, 64), 2},
    {1038, 64651, &TasSettings::ZeroMinusTickColor, Rgb(255, 72, 72), 2},
};
} // namespace

CTasColorPage::CTasColorPage(TasSheetValues& values, QWidget* parent) : QWidget(parent), m_Values(values)
{
    const TasSettings& s = values.Settings;
    auto* grid = new QGridLayout(this);
    m_pPosition = WithId(new QRadioButton(TasRes(64628, "Colour by print position"), this), 1032);
    m_pTicks = WithId(new QRadioButton(TasRes(64629, "Colour by tick"), this), 1034);
    (s.TickColors ? m_pTicks : m_pPosition)->setChecked(true);
    m_pGridLines = WithId(new QCheckBox(TasRes(64630, "Grid lines"), this), 1061);
    m_pGridLines->setChecked(s.GridLines);
    grid->addWidget(m_pPosition, 0, 0);
    grid->addWidget(m_pTicks, 0, 1);
    int row = 1;
    for (const ColourButtonDef& d : kColourButtons) {
        auto* b = new CColourButton(this, d.Id);
        SetCtrlId(b, d.Id);
        b->SetColour(s.*d.Field);
        b->SetDefaultColour(d.Default);
        b->SetDefaultText(TasRes(2600, "Default"));
        grid->addWidget(new QLabel(TasRes(d.Label), this), row, 0);
        grid->addWidget(b, row, 1);
        // Must run once for each table row, in order; Button, ApplyColorMode, Defaults and
        // KillActive all pair m_Buttons[i] with kColourButtons[i].
        m_Buttons.push_back(b);
        ++row;
    }
    grid->addWidget(m_pGridLines, row, 0);
    auto* defaults = WithId(new QPushButton(TasRes(2600, "Default"), this), 1278);
    grid->addWidget(defaults, row, 1);
    connect(defaults, &QPushButton::clicked, this, [this] { Defaults(); });
    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // choosing either one toggles this one.
    connect(m_pPosition, &QRadioButton::toggled, this, [this] { ApplyColorMode(); });
    ApplyColorMode();
}

// Returns null when no colour button has this id.
CColourButton* CTasColorPage::Button(int id) const
{
    for (std::size_t i = 0; i < m_Buttons.size(); ++i)
        if (kColourButtons[i].Id == id)
            return m_Buttons[i];
    return nullptr;
}

void CTasColorPage::ApplyColorMode()
{
    const bool position = m_pPosition->isChecked();
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        const int rule = kColourButtons[i].Enabled;
        // Rule 0 is always enabled. Otherwise rule 1 needs position mode and rule 2 needs tick
        // mode: with ticks chosen, position is false, so rule 2 gives false == false and is
        // enabled, while rule 1 is disabled.
        m_Buttons[i]->setEnabled(rule == 0 || (rule == 1) == position);
    }
}

void CTasColorPage::Defaults()
{
    m_pPosition->setChecked(true);
    m_pGridLines->setChecked(false);
    for (std::size_t i = 0; i < m_Buttons.size(); ++i)
        m_Buttons[i]->SetColour(kColourButtons[i].Default);
    ApplyColorMode();
}

// Stores disabled buttons as well, so the colours of the mode not in use are kept. There is
// nothing to validate, hence no result.
void CTasColorPage::KillActive()
{
    TasSettings& s = m_Values.Settings;
    s.TickColors = m_pTicks->isChecked();
    s.GridLines = m_pGridLines->isChecked();
    for (std::size_t i = 0; i < m_Buttons.size(); ++i)
        s.*kColourButtons[i].Field = m_Buttons[i]->GetColour();
}

// ---- sheet ----

CTasSettingsSheet::CTasSettingsSheet(const TasSheetValues& values, QWidget* parent) : QDialog(parent), m_Values(values)
{
    setWindowTitle(TasRes(6027, "Time and Sales Settings"));
    setObjectName("tasSettingsSheet");
    auto* layout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    // Both pages receive the sheet's own copy of the values, not the caller's, so Cancel leaves
    // the caller's values as they were.
    m_pGeneral = new CTasGeneralPage(m_Values, m_pTabs);
    m_pColors = new CTasColorPage(m_Values, m_pTabs);
    m_pTabs->addTab(m_pGeneral, TasRes(64631, "General"));
    m_pTabs->addTab(m_pColors, TasRes(64632, "Colors"));
    layout->addWidget(m_pTabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    // accept is virtual, so this connection reaches the override below with its checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Leaving the general page checks it: a failed check keeps the sheet there.
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int index) {
        // The signal arrives after the tab has changed, so a failed check has to switch back. The
        // blocker stops that switch from emitting the signal again.
        if (index != 0 && !m_pGeneral->KillActive()) {
            const QSignalBlocker block(m_pTabs);
            m_pTabs->setCurrentIndex(0);
        }
    });
}

void CTasSettingsSheet::accept()
{
    // Checked here too, because OK can be pressed without ever leaving the general page. Returning
    // before QDialog::accept keeps the sheet open.
    if (!m_pGeneral->KillActive()) {
        m_pTabs->setCurrentIndex(0);
        return;
    }
    // The colour page is stored only here; changing tabs does not save it.
    m_pColors->KillActive();
    QDialog::accept();
}

} // namespace tvl::tas
