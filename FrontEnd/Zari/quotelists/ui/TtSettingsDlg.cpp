// The top-ten settings dialog: its lists filled by the window's values, the theme colours, the
// enabling of the highlight controls, the duration spin, font, defaults and the checks of OK.
#include "FrontEnd/Zari/quotelists/ui/TtSettingsDlg.h"

#include "FrontEnd/Zari/quoterow/model/SwSheetRules.h"
#include "FrontEnd/Zari/quotelists/TopTen.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchServices.h"
#include "FrontEnd/Zari/quoterow/ui/SwFontChoice.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"
#include "platform/core/Format.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace tvl::quotelists {

namespace {
// Returns the widget with its own type, so a new control can be created, given its id and assigned
// to a typed member in one expression.
template <class W>
W* Id(W* w, int id)
{
    SetCtrlId(w, id);
    return w;
}
// The index in this array is shared by the names below, Colour(), m_pColours and the array in
// ApplyTheme. A change of order has to be made in all of them, and in UpdateEnabling, which
// addresses entries 6 and 7 by number.
constexpr int kColourIds[8] = {1024, 1025, 1060, 1003, 1004, 1005, 1006, 1007};
constexpr const char* kColourNames[8] = {"First row", "Second row", "Grid", "Text", "Positive", "Negative", "High", "Low"};
// Returns a pointer into the given settings, so the constructor reads and accept writes through
// the same mapping. The index is not checked and must be 0 to 7.
std::uint32_t* Colour(CSwSettings& s, int i)
{
    std::uint32_t* c[8] = {&s.FirstColor, &s.SecondColor, &s.GridColor, &s.TextColor,
                           &s.PosColor,   &s.NegColor,    &s.HighColor, &s.LowColor};
    return c[i];
}
} // namespace

// The values are moved into m_V, so the font is read from m_V and not from the emptied parameter.
// Members are initialised in their order of declaration, which means m_V has to be declared before
// m_Font.
CTtSettingsDlg::CTtSettingsDlg(QWidget* parent, IStockWatchServices& services, Values values)
    : QDialog(parent), m_Services(services), m_V(std::move(values)), m_Font(m_V.Settings.SkinFont)
{
    SetCtrlId(this, 251);
    setWindowTitle(QString::fromStdString(services.ResText(327, "Top Ten")));
    const auto T = [&](int id, const char* english) { return QString::fromStdString(m_Services.ResText(id, english)); };
    auto* grid = new QGridLayout(this);
    CSwSettings& s = m_V.Settings;

    m_pTheme = Id(new QComboBox(this), 1062);
    for (int id : kSwThemeTextIds)
        m_pTheme->addItem(T(id, id == 3490 ? "Default" : id == 2692 ? "Custom" : "Theme"));
    m_pTheme->setCurrentIndex(SwThemeIndex(s.Theme));
    grid->addWidget(new QLabel("Theme", this), 0, 0);
    grid->addWidget(m_pTheme, 0, 1);
    for (int i = 0; i < 8; ++i) {
        auto* b = new CColourButton(this, kColourIds[i]);
        b->SetColour(*Colour(s, i));
        // The default colour starts equal to the stored one. Choosing a theme later replaces both
        // through ApplyTheme.
        b->SetDefaultColour(*Colour(s, i));
        b->SetDefaultText(T(2600, "Default"));
        grid->addWidget(new QLabel(kColourNames[i], this), 1 + i, 0);
        grid->addWidget(b, 1 + i, 1);
        // A colour chosen by hand makes the theme the trader's own.
        connect(b, &CColourButton::colourChosen, this, [this] { m_pTheme->setCurrentIndex(11); });
        m_pColours[static_cast<std::size_t>(i)] = b;
    }
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex. Switching to
    // entry 11 after a hand-picked colour therefore does not run ApplyTheme and overwrite that
    // colour, and Defaults has to call ApplyTheme itself.
    connect(m_pTheme, &QComboBox::activated, this, [this] { ApplyTheme(); });
    m_pGrid = Id(new QCheckBox("Grid lines", this), 1061);
    m_pGrid->setChecked(s.GridLines);
    grid->addWidget(m_pGrid, 9, 0, 1, 2);

    const auto combo = [&](int id, std::initializer_list<std::pair<int, const char*>> items, int row, const char* label) {
        auto* c = Id(new QComboBox(this), id);
        for (const auto& [text, english] : items)
            c->addItem(T(text, english));
        grid->addWidget(new QLabel(label, this), row, 2);
        grid->addWidget(c, row, 3);
        return c;
    };
    m_pType = combo(1069, {{2681, "None"}, {6010, "Row"}, {6011, "Cells"}}, 0, "Highlight");
    m_pStyle = combo(1066, {{6251, "Text"}, {3502, "Background"}, {6250, "Frames"}}, 1, "Style");
    m_pBasedOn = combo(1065, {{2834, "Last"}, {3524, "Change"}, {6012, "Change from open"}}, 2, "Based on");
    m_pFinite = combo(1070, {{6252, "Always"}, {6213, "For a time"}}, 3, "Duration");
    // The settings hold their own codes, not list positions. The Index functions convert them here
    // and the OfIndex functions convert back in accept, so the order of the items above must agree
    // with both.
    m_pType->setCurrentIndex(SwTypeIndex(s.HiliteType));
    m_pStyle->setCurrentIndex(SwStyleIndex(s.Hilite));
    m_pBasedOn->setCurrentIndex(SwBasedOnIndex(s.BasedOn));
    m_pFinite->setCurrentIndex(s.FiniteHilite ? 1 : 0);
    auto* durRow = new QHBoxLayout;
    m_pDuration = Id(new QLineEdit(this), 1525);
    // The field shows the result of TopTenShownDuration rather than the raw setting, because
    // accept stores the typed number plus one.
    m_pDuration->setText(QString::number(TopTenShownDuration(s.HiliteDuration)));
    auto* up = Id(new QToolButton(this), 1113);
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    const auto step = [this](int delta) {
        // Text that is not a number counts as 0, so a step up from an empty field gives 1. A step
        // down from 0 stays at 0.
        const int v = std::max(0, m_pDuration->text().trimmed().toInt() + delta);
        m_pDuration->setText(QString::number(v));
        m_pDuration->selectAll();
    };
    connect(up, &QToolButton::clicked, this, [step] { step(1); });
    connect(down, &QToolButton::clicked, this, [step] { step(-1); });
    durRow->addWidget(m_pDuration);
    durRow->addWidget(up);
    durRow->addWidget(down);
    grid->addWidget(new QLabel("Seconds", this), 4, 2);
    grid->addLayout(durRow, 4, 3);
    // The positions are used by number elsewhere: 0 symbol, 1 last, 2 bid and ask, 3 high and low.
    // The ids, names and states must stay in the same order.
    const int hiliteIds[4] = {1059, 1052, 1053, 1057};
    const char* hiliteNames[4] = {"Highlight symbol", "Highlight last", "Highlight bid and ask", "Highlight high and low"};
    const bool hiliteOn[4] = {s.HiliteSymbol, s.HiliteLast, s.HiliteBidAsk, s.HiliteHiLow};
    for (int i = 0; i < 4; ++i) {
        auto* c = Id(new QCheckBox(hiliteNames[i], this), hiliteIds[i]);
        c->setChecked(hiliteOn[i]);
        grid->addWidget(c, 5 + i, 2, 1, 2);
        m_pHilite[static_cast<std::size_t>(i)] = c;
    }
    m_pPrec = Id(new QComboBox(this), 1125);
    for (const char* d : {"2", "3", "4", "5", "6"})
        m_pPrec->addItem(d);
    m_pPrec->addItem(T(3485, "Default"));
    // LocalPrec is a list position, not a number of decimals: 2 selects "4", and 5 selects the
    // default entry. A value outside 0 to 5 also falls back to the default.
    m_pPrec->setCurrentIndex(m_V.LocalPrec >= 0 && m_V.LocalPrec <= 5 ? m_V.LocalPrec : 5);
    grid->addWidget(new QLabel("Price decimals", this), 9, 2);
    grid->addWidget(m_pPrec, 9, 3);
    m_pDblClk = Id(new QComboBox(this), 1130);
    for (int id : {2681, 6253, 6254, 6490, 6491, 6492, 6493, 7388, 6494})
        m_pDblClk->addItem(T(id, "Action"));
    // The nine entries above take positions 0 to 8, so this one is always position 9, the number
    // UpdateEnabling tests for.
    if (m_V.ListOe)
        m_pDblClk->addItem(T(6495, "Order window"));
    // A stored action that the list does not offer selects nothing. With 9 stored and no order
    // window entry, the count is 9 and the index becomes -1, which accept then hands to the check.
    m_pDblClk->setCurrentIndex(s.DoubleClkAct < m_pDblClk->count() ? s.DoubleClkAct : -1);
    grid->addWidget(new QLabel("Double click", this), 10, 0);
    grid->addWidget(m_pDblClk, 10, 1);
    m_pColDblClk = Id(new QCheckBox("By the bid or ask column", this), 1627);
    m_pColDblClk->setChecked(s.ColDblClk);
    grid->addWidget(m_pColDblClk, 10, 2, 1, 2);

    m_pColumns = Id(new CCheckListBox(this), 1033);
    for (std::size_t i = 0; i < m_V.Titles.size(); ++i) {
        m_pColumns->AddString(QString::fromStdString(m_V.Titles[i]));
        // Titles and flags are matched by position. When there are fewer flags than titles, the
        // size test comes first and the remaining columns start unchecked.
        m_pColumns->SetCheck(static_cast<int>(i), i < m_V.Shown.size() && m_V.Shown[i]);
    }
    grid->addWidget(m_pColumns, 0, 4, 10, 2);
    auto* none = Id(new QPushButton("Clear all", this), 1119);
    auto* all = Id(new QPushButton("Check all", this), 1120);
    grid->addWidget(none, 10, 4);
    grid->addWidget(all, 10, 5);
    connect(none, &QPushButton::clicked, m_pColumns, [this] { m_pColumns->CheckAll(false); });
    connect(all, &QPushButton::clicked, m_pColumns, [this] { m_pColumns->CheckAll(true); });
    m_pFontText = Id(new QLabel(this), 1048);
    auto* fontButton = Id(new QPushButton("Font...", this), 1045);
    auto* defaults = Id(new QPushButton("Defaults", this), 1046);
    grid->addWidget(m_pFontText, 11, 0, 1, 2);
    grid->addWidget(fontButton, 11, 2);
    grid->addWidget(defaults, 11, 3);
    connect(fontButton, &QPushButton::clicked, this, [this] {
        if (ChooseSwFont(this, m_Font))
            ShowFontText();
    });
    connect(defaults, &QPushButton::clicked, this, &CTtSettingsDlg::Defaults);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &CTtSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CTtSettingsDlg::reject);
    grid->addWidget(buttons, 12, 0, 1, 6);
    // These three lists are the ones UpdateEnabling reads. They are connected after their first
    // values are set, so the call below is needed to bring the controls into their starting state.
    for (QComboBox* c : {m_pType, m_pFinite, m_pDblClk})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
    UpdateEnabling();
    ShowFontText();
}

void CTtSettingsDlg::ShowFontText()
{
    SwFontSpec fs;
    SwParseFont(m_Font, fs);
    // The resource text serves as the format, so any wording of it must take a string first and
    // then an integer.
    std::string text = Format(m_Services.ResText(2603, "%s, %d pt").c_str(), fs.Face.c_str(), fs.Points);
    if (fs.Bold)
        text += m_Services.ResText(2601, " Bold");
    if (fs.Italic)
        text += m_Services.ResText(2602, " Italic");
    m_pFontText->setText(QString::fromStdString(text));
}

// Derives every enabled state from three list positions, so it can be called at any time and in
// any order. Disabling a control keeps its value, and accept still stores it.
void CTtSettingsDlg::UpdateEnabling()
{
    const int type = m_pType->currentIndex(); // 0 none, 1 row, 2 cells
    for (int i : {0, 1, 2})
        m_pHilite[static_cast<std::size_t>(i)]->setEnabled(type == 2);
    m_pStyle->setEnabled(type >= 1);
    m_pHilite[3]->setEnabled(type >= 1);
    m_pFinite->setEnabled(type >= 1);
    // The seconds matter only when a highlight is on and the second duration entry, "For a time",
    // is chosen.
    m_pDuration->setEnabled(type >= 1 && m_pFinite->currentIndex() == 1);
    m_pBasedOn->setEnabled(type == 1);
    m_pColours[6]->setEnabled(type == 1);
    m_pColours[7]->setEnabled(type == 1);
    // Without the order window entry, position 9 does not exist and this box stays disabled.
    m_pColDblClk->setEnabled(m_pDblClk->currentIndex() == 9);
}

void CTtSettingsDlg::ApplyTheme()
{
    SwScheme sc;
    if (!SwThemeScheme(SwThemeOfIndex(m_pTheme->currentIndex()), sc))
        return; // the trader's own colours stay
    // The last two entries, High and Low, do not come from the scheme: they get the same fixed
    // colours under every theme that has one.
    const std::uint32_t c[8] = {sc.First, sc.Second, sc.Grid, sc.Text, sc.Pos, sc.Neg, SwRgb(255, 255, 0), SwRgb(0, 128, 255)};
    for (int i = 0; i < 8; ++i) {
        m_pColours[static_cast<std::size_t>(i)]->SetColour(c[i]);
        m_pColours[static_cast<std::size_t>(i)]->SetDefaultColour(c[i]);
    }
}

// Changes only the controls and m_Font. The settings in m_V keep their values until accept copies
// the controls back, so Cancel discards the defaults as well.
void CTtSettingsDlg::Defaults()
{
    m_Font = kSwDefaultFont;
    ShowFontText();
    m_pTheme->setCurrentIndex(SwThemeIndex(100));
    m_pGrid->setChecked(false);
    m_pColDblClk->setChecked(false);
    m_pDblClk->setCurrentIndex(0);
    m_pType->setCurrentIndex(SwTypeIndex(3));
    m_pStyle->setCurrentIndex(SwStyleIndex(3));
    m_pBasedOn->setCurrentIndex(SwBasedOnIndex(3));
    m_pFinite->setCurrentIndex(0);
    m_pDuration->setText("0");
    m_pHilite[0]->setChecked(false);
    m_pHilite[1]->setChecked(false);
    m_pHilite[3]->setChecked(false);
    m_pHilite[2]->setChecked(true);
    m_pPrec->setCurrentIndex(5);
    // Has to follow the change of theme above, since it reads the selected entry to find the
    // colours.
    ApplyTheme();
    m_pColumns->CheckAll(false);
    // These are positions in the column list, so the default set depends on the order of the
    // titles. The list is cleared first so that no other column stays checked.
    for (int id : {0, 1, 2, 7, 8, 9, 10})
        m_pColumns->SetCheck(id, true);
    UpdateEnabling();
}

// Checks come before the first write to m_V, so a refused OK leaves the values as they were and
// the dialog open.
void CTtSettingsDlg::accept()
{
    const int type = SwTypeOfIndex(m_pType->currentIndex());
    const std::string caption = m_Services.ResText(6088, "Settings");
    // The result is 0 when the settings pass. Otherwise it is the id of the message text, which
    // also decides the control that gets the focus. The type is passed as a settings code, the two
    // lists as positions.
    const int failed = TopTenCheckSettings(type, m_pFinite->currentIndex(), m_pDuration->text().trimmed().toInt(),
                                           m_pDblClk->currentIndex());
    if (failed != 0) {
        m_Services.MessageBox(this, m_Services.ResText(failed, "Please complete the settings."), caption,
                              MB_OK | MB_ICONEXCLAMATION);
        (failed == 6256 ? static_cast<QWidget*>(m_pFinite)
                        : failed == 6258 ? static_cast<QWidget*>(m_pDuration) : static_cast<QWidget*>(m_pDblClk))
            ->setFocus();
        return;
    }
    CSwSettings& s = m_V.Settings;
    s.HiliteType = type;
    s.Hilite = SwStyleOfIndex(m_pStyle->currentIndex());
    s.BasedOn = SwBasedOnOfIndex(m_pBasedOn->currentIndex());
    for (int i = 0; i < 8; ++i)
        *Colour(s, i) = m_pColours[static_cast<std::size_t>(i)]->GetColour();
    s.Theme = SwThemeOfIndex(m_pTheme->currentIndex());
    // Resized to the list, so there is one flag for each title even if fewer were given at the
    // start.
    m_V.Shown.assign(static_cast<std::size_t>(m_pColumns->GetCount()), false);
    for (int i = 0; i < m_pColumns->GetCount(); ++i)
        m_V.Shown[static_cast<std::size_t>(i)] = m_pColumns->GetCheck(i);
    s.FiniteHilite = m_pFinite->currentIndex() == 1;
    // One more than the typed number is stored: 5 becomes 6, and 0 becomes 1.
    s.HiliteDuration = m_pDuration->text().trimmed().toInt() + 1;
    s.GridLines = m_pGrid->isChecked();
    s.HiliteSymbol = m_pHilite[0]->isChecked();
    s.HiliteLast = m_pHilite[1]->isChecked();
    s.HiliteBidAsk = m_pHilite[2]->isChecked();
    s.HiliteHiLow = m_pHilite[3]->isChecked();
    m_V.LocalPrec = m_pPrec->currentIndex();
    s.DoubleClkAct = m_pDblClk->currentIndex();
    s.ColDblClk = m_pColDblClk->isChecked();
    s.SkinFont = m_Font;
    // Closes the dialog with the accepted result, so m_V must be complete before this call.
    QDialog::accept();
}

} // namespace tvl::quotelists
