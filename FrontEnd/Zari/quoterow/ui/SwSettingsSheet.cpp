// The settings sheet and the stock watch's general and highlight pages: controls by id, theme
// schemes, enable rules, restore defaults and the checks on leaving a page.
#include "FrontEnd/Zari/quoterow/ui/SwSettingsSheet.h"

#include "FrontEnd/Zari/quoterow/ui/SwFontChoice.h"

#include "FrontEnd/Zari/quoterow/model/SwSheetRules.h"
#include "gui/controls/ColourButton.h"
#include "gui/format/ResText.h"
#include "gui/skin/ComboPopups.h"
#include "platform/core/Format.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tvl::quotelists {

namespace {

// Builds the tabbed settings dialog and its general and highlight pages. Each page fills its
// widgets from a CSwSettings, and from then on the widgets hold most of the edits, while the font
// text lives in a member. OK runs KillActive on the pages in tab order and closes the dialog once
// none refuses. Store, which the sheet does not call itself, copies a page into a settings record.
// It must follow a successful KillActive, because the highlight page's alert duration comes from
// that check and not from the widget.
QString T(int id, const char* english) { return QString::fromStdString(GuiResText(id, english)); }

// Gives a widget its control id and returns it with its own type, so the call can wrap a new
// expression inside an assignment.
template <class W>
W* Id(W* w, int id)
{
    SetCtrlId(w, id);
    return w;
}

// Focus moves after the message call has returned; a null focus shows the message alone.
void Warn(QWidget* page, int id, const char* english, QWidget* focus)
{
    XMessageBox(page, GuiResText(id, english), GuiResText(6014, "Settings"), MB_ICONWARNING);
    if (focus)
        focus->setFocus();
}

// Entries keep the order given. Store and the position functions work on the index, so reordering
// a list changes what a choice means.
QComboBox* List(int id, std::initializer_list<std::pair<int, const char*>> entries)
{
    auto* c = Id(new QComboBox, id);
    for (const auto& [tid, english] : entries)
        c->addItem(T(tid, english));
    return c;
}

} // namespace

// ---- sheet ----

CSwSettingsSheet::CSwSettingsSheet(const std::string& caption, QWidget* parent, int selected)
    : QDialog(parent), m_nSelected(selected)
{
    setWindowTitle(QString::fromStdString(caption));
    setObjectName("SwSettingsSheet");
    auto* lay = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    lay->addWidget(m_pTabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    // QDialog::accept is virtual, so this connection arrives at the override below and the pages
    // are checked before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(buttons);
    // Leaving a page runs its checks; a failed check keeps it.
    connect(m_pTabs, &QTabWidget::tabBarClicked, this, [this](int) {});
}

// The tab widget takes ownership of the page. The starting tab can be chosen only once its page
// exists, so each call compares the new page's index with the wanted one: with 1 wanted, the
// second call selects it. A number no page reaches leaves the first tab showing.
void CSwSettingsSheet::AddPage(CSwPage* page)
{
    m_pTabs->addTab(page, QString::fromStdString(page->Caption()));
    if (m_pTabs->count() - 1 == m_nSelected)
        m_pTabs->setCurrentIndex(m_nSelected);
}

// Asks every page, not just the visible one, in tab order. The first refusal brings that page
// forward and returns without calling the base class, so the dialog stays open and later pages are
// not asked. Tabs that are not a CSwPage are passed over.
void CSwSettingsSheet::accept()
{
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (auto* p = qobject_cast<CSwPage*>(m_pTabs->widget(i)); p && !p->KillActive()) {
            m_pTabs->setCurrentIndex(i);
            return;
        }
    QDialog::accept();
}

// ---- general page ----

CSwGeneralPg::CSwGeneralPg(const CSwSettings& s, const std::vector<std::string>& titles, bool)
    : m_Font(s.SkinFont), m_nTheme(s.Theme)
{
    setObjectName("SwGeneralPg");
    auto* grid = new QGridLayout(this);
    m_pTheme = Id(new QComboBox, 1062);
    for (int tid : kSwThemeTextIds)
        m_pTheme->addItem(T(tid, tid == 3490 ? "Default" : tid == 2692 ? "Custom" : "Theme"));
    m_pTheme->setCurrentIndex(SwThemeIndex(s.Theme));
    grid->addWidget(new QLabel(QStringLiteral("Theme")), 0, 0);
    grid->addWidget(m_pTheme, 0, 1);
    // These three arrays share one order: first row, second row, grid, text, positive, negative.
    // ApplyTheme and Store walk m_pColours in the same order, so a change here has to be made
    // there too.
    const int ids[6] = {1024, 1025, 1060, 1003, 1004, 1005};
    const char* names[6] = {"First row", "Second row", "Grid", "Text", "Positive", "Negative"};
    const std::uint32_t colours[6] = {s.FirstColor, s.SecondColor, s.GridColor, s.TextColor, s.PosColor, s.NegColor};
    for (int i = 0; i < 6; ++i) {
        m_pColours[i] = new CColourButton(this, ids[i]);
        m_pColours[i]->SetColour(colours[i]);
        // The default given to a button is the colour the page opened with, not the one belonging
        // to the theme.
        m_pColours[i]->SetDefaultColour(colours[i]);
        m_pColours[i]->SetDefaultText(T(2600, "Default"));
        grid->addWidget(new QLabel(names[i]), 1 + i, 0);
        grid->addWidget(m_pColours[i], 1 + i, 1);
        // Choosing a single colour moves the theme list to position 11, theme 10. That theme has
        // no scheme of its own, so the other five buttons keep their colours.
        connect(m_pColours[i], &CColourButton::colourChosen, this, [this] { m_pTheme->setCurrentIndex(11); });
    }
    // The activated signal is sent for a user's pick and not for setCurrentIndex, so moving the
    // list from code does not overwrite the buttons. Code that wants the colours as well must call
    // ApplyTheme itself.
    connect(m_pTheme, &QComboBox::activated, this, [this](int index) { ApplyTheme(SwThemeOfIndex(index)); });
    m_pGrid = Id(new QCheckBox(QStringLiteral("Grid lines")), 1061);
    m_pGrid->setChecked(s.GridLines);
    grid->addWidget(m_pGrid, 7, 0, 1, 2);
    m_pDecimals = Id(new QComboBox, 1125);
    for (const char* d : {"2", "3", "4", "5", "6"})
        m_pDecimals->addItem(d);
    m_pDecimals->addItem(T(3485, "Default"));
    const int di = m_pDecimals->findText(QString::fromStdString(s.LocalPrec));
    // Positions 0 to 4 are the texts "2" to "6", and position 5 stands for no local precision. A
    // stored "3" selects position 1; an empty or unlisted text selects 5, which Store writes back
    // as empty.
    m_pDecimals->setCurrentIndex(s.LocalPrec.empty() || di < 0 ? 5 : di);
    grid->addWidget(new QLabel(QStringLiteral("Price decimals")), 8, 0);
    grid->addWidget(m_pDecimals, 8, 1);
    m_pFontText = Id(new QLabel, 1048);
    auto* fontButton = Id(new QPushButton(QStringLiteral("Font...")), 1045);
    grid->addWidget(m_pFontText, 9, 0);
    grid->addWidget(fontButton, 9, 1);
    connect(fontButton, &QPushButton::clicked, this, [this] {
        if (ChooseSwFont(this, m_Font))
            UpdateFontText();
    });
    UpdateFontText();
    m_pColumns = Id(new QListWidget, 1033);
    // The row number is the column id, and RestoreDefaults, KillActive and Store rely on that, so
    // the list must stay unsorted. The filler, id 61, gets no row. If there are fewer titles than
    // columns, the remaining rows have an empty caption.
    for (int id = 0; id < kSwDataColumns; ++id) {
        auto* item = new QListWidgetItem(QString::fromStdString(id < int(titles.size()) ? titles[id] : std::string()));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s.ColumnWidth(id) > 0 ? Qt::Checked : Qt::Unchecked);
        m_pColumns->addItem(item);
    }
    grid->addWidget(m_pColumns, 0, 2, 9, 2);
    auto* none = Id(new QPushButton(QStringLiteral("Clear all")), 1119);
    auto* all = Id(new QPushButton(QStringLiteral("Check all")), 1120);
    grid->addWidget(none, 9, 2);
    grid->addWidget(all, 9, 3);
    // The lambda is copied into both connections, because this local ends with the constructor
    // while the buttons live on.
    auto setAll = [this](bool on) {
        for (int i = 0; i < m_pColumns->count(); ++i)
            m_pColumns->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    connect(none, &QPushButton::clicked, this, [setAll] { setAll(false); });
    connect(all, &QPushButton::clicked, this, [setAll] { setAll(true); });
    auto* defaults = Id(new QPushButton(QStringLiteral("Defaults")), 1046);
    grid->addWidget(defaults, 10, 0);
    connect(defaults, &QPushButton::clicked, this, [this] { RestoreDefaults(); });
    m_pShare = Id(new QCheckBox(QStringLiteral("Apply to all stock watch windows")), 1621);
    m_pShareMode = List(1262, {{5706, "All settings"}, {5707, "Changed settings only"}});
    grid->addWidget(m_pShare, 11, 0, 1, 2);
    grid->addWidget(m_pShareMode, 11, 2, 1, 2);
    // The box starts unticked and sends no toggled signal for that state, so the list is disabled
    // by hand to match.
    m_pShareMode->setEnabled(false);
    connect(m_pShare, &QCheckBox::toggled, m_pShareMode, &QWidget::setEnabled);
}

std::string CSwGeneralPg::Caption() const { return std::string("General"); }

// Shows m_Font in readable form and has to be called after each change of it. With English texts,
// "Arial,10,1,0,..." becomes "Arial, 10 Bold".
void CSwGeneralPg::UpdateFontText()
{
    SwFontSpec fs;
    SwParseFont(m_Font, fs);
    std::string text = fs.Face + ", " + std::to_string(fs.Points);
    if (fs.Bold)
        text += " " + GuiResText(2601, "Bold");
    if (fs.Italic)
        text += " " + GuiResText(2602, "Italic");
    m_pFontText->setText(QString::fromStdString(text));
}

// Paints the six buttons from a theme's scheme without touching the theme list. For theme 10 it
// returns early, leaving the colours as they are.
void CSwGeneralPg::ApplyTheme(int theme)
{
    SwScheme sc;
    if (!SwThemeScheme(theme, sc))
        return;
    const std::uint32_t c[6] = {sc.First, sc.Second, sc.Grid, sc.Text, sc.Pos, sc.Neg};
    for (int i = 0; i < 6; ++i)
        m_pColours[i]->SetColour(c[i]);
}

// Resets the widgets and m_Font; no settings record changes until Store runs. The box and list for
// sharing with other windows keep their state.
void CSwGeneralPg::RestoreDefaults()
{
    // Position 1 is theme 100. Selecting it from code does not repaint the buttons, so the next
    // line does.
    m_pTheme->setCurrentIndex(1);
    ApplyTheme(100);
    m_pDecimals->setCurrentIndex(5);
    m_pGrid->setChecked(false);
    for (int i = 0; i < m_pColumns->count(); ++i) {
        // Ticks ten columns, 0 to 2, 4 to 9 and 14, and clears the other 51.
        const bool on = i == 0 || i == 1 || i == 2 || i == 4 || i == 5 || i == 6 || i == 7 || i == 8 || i == 9 || i == 14;
        m_pColumns->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    m_Font = kSwDefaultFont;
    UpdateFontText();
}

// Takes a snapshot of the theme number and the ticked columns. Nothing on this page can be
// invalid, so it never holds the sheet open.
bool CSwGeneralPg::KillActive()
{
    m_nTheme = SwThemeOfIndex(m_pTheme->currentIndex());
    for (int i = 0; i < kSwDataColumns && i < m_pColumns->count(); ++i)
        m_Shown[i] = m_pColumns->item(i)->checkState() == Qt::Checked;
    return true;
}

// Writes this page's fields into the record and leaves the others alone, so several pages can
// store into the same one. It reads the widgets directly, not the snapshot made by KillActive.
void CSwGeneralPg::Store(CSwSettings& s) const
{
    s.Theme = SwThemeOfIndex(m_pTheme->currentIndex());
    std::uint32_t* c[6] = {&s.FirstColor, &s.SecondColor, &s.GridColor, &s.TextColor, &s.PosColor, &s.NegColor};
    for (int i = 0; i < 6; ++i)
        *c[i] = m_pColours[i]->GetColour();
    s.GridLines = m_pGrid->isChecked();
    s.LocalPrec = m_pDecimals->currentIndex() == 5 ? std::string() : m_pDecimals->currentText().toStdString();
    s.SkinFont = m_Font;
    // Visibility is kept as a width. An unticked column gets 0, which loses its former width; a
    // ticked one that was hidden gets 70; a ticked one that already shows keeps its value, so a
    // width of 120 survives. The filler's width is not touched.
    for (int id = 0; id < kSwDataColumns && id < m_pColumns->count(); ++id) {
        const bool shown = m_pColumns->item(id)->checkState() == Qt::Checked;
        if (!shown)
            s.ColWidths[id] = 0;
        else if (s.ColumnWidth(id) == 0)
            s.ColWidths[id] = 70;
    }
}

bool CSwGeneralPg::ShareWithAll() const { return m_pShare->isChecked(); }
// Position 1 is "Changed settings only". The list keeps its selection while disabled, so the
// answer has a meaning only when ShareWithAll is true.
bool CSwGeneralPg::ChangedOnly() const { return m_pShareMode->currentIndex() == 1; }

// ---- highlight page ----

CSwMiscPg::CSwMiscPg(const CSwSettings& s, bool eleventhAction)
{
    setObjectName("SwMiscPg");
    auto* grid = new QGridLayout(this);
    // The three lists below follow the positions in SwSheetRules: types 1, 2, 3, then styles 3, 2,
    // 1, then based on 2, 3, 22.
    m_pType = List(1069, {{2681, "None"}, {6010, "Whole row"}, {6011, "Single cells"}});
    m_pStyle = List(1066, {{6251, "Coloured text"}, {3502, "Bright background"}, {6250, "Dark background"}});
    m_pBasedOn = List(1065, {{2834, "Last"}, {3524, "Change"}, {6012, "Change from open"}});
    m_pFinite = List(1070, {{6252, "Always"}, {6213, "For a while"}});
    m_pDuration = Id(new QLineEdit, 1112);
    m_pDuration->setValidator(new QIntValidator(0, 32767, m_pDuration));
    auto* up = Id(new QPushButton("+"), 1113);
    auto* down = new QPushButton("-");
    m_pSymbols = List(1073, {{3486, "Every symbol"}, {6213, "Selected symbols"}});
    int row = 0;
    // Each call fills one grid row and moves the shared counter on. Capturing by reference is
    // sound because put is used only inside this constructor.
    auto put = [&](const char* label, QWidget* w) {
        grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(w, row++, 1);
    };
    put("Highlight", m_pType);
    put("Style", m_pStyle);
    put("Based on", m_pBasedOn);
    put("Marks", m_pFinite);
    auto* durRow = new QWidget;
    auto* durLay = new QHBoxLayout(durRow);
    durLay->setContentsMargins(0, 0, 0, 0);
    durLay->addWidget(m_pDuration);
    durLay->addWidget(up);
    durLay->addWidget(down);
    put("Seconds", durRow);
    put("Symbols", m_pSymbols);
    // An empty field converts to 0, so "+" then gives 1, and "-" at 0 stays at 0.
    auto step = [this](int by) {
        const int n = std::max(0, m_pDuration->text().trimmed().toInt() + by);
        m_pDuration->setText(QString::number(n));
        m_pDuration->selectAll();
    };
    connect(up, &QPushButton::clicked, this, [step] { step(1); });
    connect(down, &QPushButton::clicked, this, [step] { step(-1); });
    m_pHiSymbol = Id(new QCheckBox(QStringLiteral("Symbol")), 1059);
    m_pHiLast = Id(new QCheckBox(T(2834, "Last")), 1052);
    m_pHiBidAsk = Id(new QCheckBox(QStringLiteral("Bid and ask")), 1053);
    m_pHiHiLow = Id(new QCheckBox(QStringLiteral("New highs and lows")), 1057);
    grid->addWidget(m_pHiSymbol, row, 0);
    grid->addWidget(m_pHiLast, row++, 1);
    grid->addWidget(m_pHiBidAsk, row, 0);
    grid->addWidget(m_pHiHiLow, row++, 1);
    m_pHigh = new CColourButton(this, 1006);
    m_pHigh->SetDefaultColour(SwRgb(255, 255, 64));
    m_pLow = new CColourButton(this, 1007);
    m_pLow->SetDefaultColour(SwRgb(88, 184, 254));
    grid->addWidget(m_pHigh, row, 0);
    grid->addWidget(m_pLow, row++, 1);
    m_pHiAlerts = Id(new QCheckBox(QStringLiteral("Price alerts")), 1223);
    m_pAlertBg = new CColourButton(this, 1009);
    m_pAlertBg->SetDefaultColour(SwRgb(255, 104, 32));
    m_pAlertTxt = new CColourButton(this, 1008);
    m_pAlertTxt->SetDefaultColour(SwRgb(255, 255, 255));
    m_pAlertDuration = Id(new QComboBox, 2276);
    tvlgui::SetComboEditable(m_pAlertDuration, true);
    m_pAlertDuration->addItem(T(6252, "Until cleared"));
    // Accepts digits or the exact text of the list entry. That text comes from the resources and
    // may hold pattern characters, so it is escaped. An empty field passes here as well and is
    // caught by KillActive.
    m_pAlertDuration->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*|" + QRegularExpression::escape(T(6252, "Until cleared"))),
                                        m_pAlertDuration));
    grid->addWidget(m_pHiAlerts, row, 0);
    grid->addWidget(m_pAlertDuration, row++, 1);
    grid->addWidget(m_pAlertBg, row, 0);
    grid->addWidget(m_pAlertTxt, row++, 1);
    // Order of the seven indicators in all four arrays: buy, sell, opening indication, day buy,
    // day sell, open buy, open sell. Fill and Store list their fields in this order, and a
    // mismatch would pair a box with another one's flag or colour.
    const int boxIds[7] = {1224, 1226, 1225, 1228, 1227, 1229, 1230};
    const int colourIds[7] = {1010, 1011, 1012, 1013, 1014, 1015, 1016};
    const char* names[7] = {"Buy", "Sell", "Opening indication", "Day buy", "Day sell", "Open buy", "Open sell"};
    const std::uint32_t defaults[7] = {SwRgb(0, 128, 255), SwRgb(255, 0, 0), SwRgb(255, 255, 0), SwRgb(0, 0, 255),
                                       SwRgb(255, 0, 255), SwRgb(0, 128, 255), SwRgb(255, 0, 0)};
    for (int i = 0; i < 7; ++i) {
        m_pInd[i] = Id(new QCheckBox(names[i]), boxIds[i]);
        m_pIndColour[i] = new CColourButton(this, colourIds[i]);
        m_pIndColour[i]->SetDefaultColour(defaults[i]);
        m_pIndColour[i]->SetDefaultText(T(2600, "Default"));
        grid->addWidget(m_pInd[i], row, 0);
        grid->addWidget(m_pIndColour[i], row++, 1);
        connect(m_pInd[i], &QCheckBox::toggled, this, [this] { UpdateEnables(); });
    }
    m_pOpgBidAsk = Id(new QCheckBox(QStringLiteral("Indicative bid and ask before the open")), 1830);
    grid->addWidget(m_pOpgBidAsk, row++, 0, 1, 2);
    m_pSortBox = Id(new QCheckBox(QStringLiteral("Sort every")), 1096);
    m_pSort = List(1097, {{6007, "2 seconds"}, {6483, "5 seconds"}, {6484, "10 seconds"}, {6485, "15 seconds"},
                          {6486, "30 seconds"}, {6487, "60 seconds"}});
    grid->addWidget(m_pSortBox, row, 0);
    grid->addWidget(m_pSort, row++, 1);
    m_pDblClk = List(1130, {{2681, "Nothing"}, {6013, "Level 1"}, {6253, "Level 2"}, {6254, "Time and sales"},
                            {6490, "By column"}, {6491, "Chart"}, {6492, "News"}, {6493, "Options"}, {7388, "Ladder"},
                            {6494, "Fundamentals"}});
    // The extra action lands at position 10, which UpdateEnables tests for; without it the list
    // ends at 9.
    if (eleventhAction)
        m_pDblClk->addItem(T(6495, "By column (more)"));
    m_pColDblClk = Id(new QCheckBox(QStringLiteral("By the clicked column")), 1627);
    grid->addWidget(m_pDblClk, row, 0);
    grid->addWidget(m_pColDblClk, row++, 1);
    auto* defaultsButton = Id(new QPushButton(QStringLiteral("Defaults")), 1046);
    grid->addWidget(defaultsButton, row++, 0);
    connect(defaultsButton, &QPushButton::clicked, this, [this] { RestoreDefaults(); });
    // currentIndexChanged is sent for changes made by code too, so UpdateEnables runs several
    // times during Fill. It only derives states from the widgets, so repeats do no harm.
    for (QComboBox* c : {m_pType, m_pFinite, m_pDblClk})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { UpdateEnables(); });
    for (QCheckBox* c : {m_pHiHiLow, m_pHiAlerts})
        connect(c, &QCheckBox::toggled, this, [this] { UpdateEnables(); });
    // Ticking the box with no period selected picks position 2, "10 seconds", so the user does not
    // meet the missing-period message at once.
    connect(m_pSortBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_pSort->currentIndex() < 0)
            m_pSort->setCurrentIndex(2);
        UpdateEnables();
    });
    // Has to come last: filling sends signals that end in UpdateEnables, and that reads widgets
    // from the whole page.
    Fill(s);
}

// Loads the page from a record, both when it is built and when defaults are restored. Numbers
// outside a list's range fall back to an entry or to no selection.
void CSwMiscPg::Fill(const CSwSettings& s)
{
    m_pType->setCurrentIndex(SwTypeIndex(s.HiliteType));
    m_pStyle->setCurrentIndex(SwStyleIndex(s.Hilite));
    m_pBasedOn->setCurrentIndex(SwBasedOnIndex(s.BasedOn));
    m_pFinite->setCurrentIndex(s.FiniteHilite ? 1 : 0);
    // The stored duration is one more than the number shown: 5 shows as 4, while 0 and 1 both show
    // as 0. Store adds the one back.
    m_pDuration->setText(QString::number(s.HiliteDuration < 2 ? 0 : s.HiliteDuration - 1));
    m_pSymbols->setCurrentIndex(s.HiliteAll ? 0 : 1);
    m_pHiSymbol->setChecked(s.HiliteSymbol);
    m_pHiLast->setChecked(s.HiliteLast);
    m_pHiBidAsk->setChecked(s.HiliteBidAsk);
    m_pHiHiLow->setChecked(s.HiliteHiLow);
    m_pHigh->SetColour(s.HighColor);
    m_pLow->SetColour(s.LowColor);
    m_pHiAlerts->setChecked(s.HiliteAlerts);
    m_pAlertBg->SetColour(s.AlertColorBg);
    m_pAlertTxt->SetColour(s.AlertColorTxt);
    // Zero is the list entry, and any other duration is shown as typed text.
    if (s.AlertDuration == 0)
        m_pAlertDuration->setCurrentIndex(0);
    else
        m_pAlertDuration->setEditText(QString::number(s.AlertDuration));
    const bool flags[7] = {s.HiliteBuy, s.HiliteSell, s.HiliteOpgInd, s.HiliteBuyDay, s.HiliteSellDay, s.HiliteOpenBuy,
                           s.HiliteOpenSell};
    const std::uint32_t colours[7] = {s.BuyColor, s.SellColor, s.OpgIndColor, s.DayBuyColor, s.DaySellColor,
                                      s.OpenBuyColor, s.OpenSellColor};
    for (int i = 0; i < 7; ++i) {
        m_pInd[i]->setChecked(flags[i]);
        m_pIndColour[i]->SetColour(colours[i]);
    }
    m_pOpgBidAsk->setChecked(s.OpgBidAsk);
    // The period is set before its box. In the other order, ticking the box with nothing selected
    // would first put in position 2.
    m_pSort->setCurrentIndex(s.SortInterval >= 0 && s.SortInterval <= 5 ? s.SortInterval : -1);
    m_pSortBox->setChecked(m_pSort->currentIndex() >= 0);
    // A saved action the list does not offer selects nothing; leaving the page then asks for one.
    m_pDblClk->setCurrentIndex(s.DoubleClkAct >= 0 && s.DoubleClkAct < m_pDblClk->count() ? s.DoubleClkAct : -1);
    m_pColDblClk->setChecked(s.ColDblClk);
    UpdateEnables();
}

std::string CSwMiscPg::Caption() const { return std::string("Highlights"); }

// Sets every dependent control from the current type, boxes and lists, keeping no memory of
// earlier states. Disabling does not clear a control, and Store still reads it, so a choice that
// does not apply now is kept for later.
void CSwMiscPg::UpdateEnables()
{
    const int type = SwTypeOfIndex(m_pType->currentIndex());
    const bool marks = type == 2 || type == 3;
    m_pSort->setEnabled(m_pSortBox->isChecked());
    m_pAlertBg->setEnabled(m_pHiAlerts->isChecked());
    m_pAlertTxt->setEnabled(m_pHiAlerts->isChecked());
    m_pAlertDuration->setEnabled(m_pHiAlerts->isChecked());
    for (int i = 0; i < 7; ++i)
        m_pIndColour[i]->setEnabled(m_pInd[i]->isChecked());
    // Symbol, last, and bid and ask are disabled for type 3 and stay open for types 1 and 2.
    for (QWidget* w : {static_cast<QWidget*>(m_pHiSymbol), static_cast<QWidget*>(m_pHiLast),
                       static_cast<QWidget*>(m_pHiBidAsk)})
        w->setEnabled(type != 3);
    m_pStyle->setEnabled(marks);
    m_pHiHiLow->setEnabled(marks);
    m_pFinite->setEnabled(marks);
    // Seconds and symbols matter only for marks that expire, so they need type 2 or 3 and position
    // 1 of the marks list.
    m_pDuration->setEnabled(marks && m_pFinite->currentIndex() == 1);
    m_pSymbols->setEnabled(marks && m_pFinite->currentIndex() == 1);
    m_pHigh->setEnabled(type == 2 && m_pHiHiLow->isChecked());
    m_pLow->setEnabled(type == 2 && m_pHiHiLow->isChecked());
    m_pBasedOn->setEnabled(type == 2);
    // Positions 4 and 10 are the two by-column actions.
    m_pColDblClk->setEnabled(m_pDblClk->currentIndex() == 4 || m_pDblClk->currentIndex() == 10);
}

// Starts from a default-constructed record, changes a few values for this page and shows it
// through Fill. The alert duration of 0 selects "Until cleared" in place of the record's usual 5
// seconds. Only widgets change.
void CSwMiscPg::RestoreDefaults()
{
    CSwSettings d;
    d.HiliteDuration = 0;
    d.AlertDuration = 0;
    d.HighColor = SwRgb(255, 255, 0);
    d.LowColor = SwRgb(0, 128, 255);
    Fill(d);
}

// Copies the widgets into a plain state for SwCheckMiscPage, then turns its message id into a
// warning with focus on the control concerned. A page that passes keeps the parsed alert duration
// in m_nAlertDuration for Store; a refusal leaves the earlier value there.
bool CSwMiscPg::KillActive()
{
    SwMiscPageState st;
    st.sortBox = m_pSortBox->isChecked();
    st.sortIndex = m_pSort->currentIndex();
    st.dblClkIndex = m_pDblClk->currentIndex();
    st.type = SwTypeOfIndex(m_pType->currentIndex());
    st.finiteIndex = m_pFinite->currentIndex();
    // An empty field reads as 0, which is refused only when marks are set to expire.
    st.shownDuration = m_pDuration->text().trimmed().toInt();
    st.symbolsIndex = m_pSymbols->currentIndex();
    st.alertText = m_pAlertDuration->currentText().toStdString();
    // Compares the text because typing into an editable combo box need not move its current index:
    // with the entry selected and "30" typed, the index can still be 0.
    st.alertEntry = m_pAlertDuration->currentText() == m_pAlertDuration->itemText(0);
    int duration = 0;
    switch (SwCheckMiscPage(st, duration)) {
    case 0: m_nAlertDuration = duration; return true;
    case 6496: Warn(this, 6496, "Please choose a re-sort period.", m_pSort); return false;
    case 6259: Warn(this, 6259, "Please choose a double-click action.", m_pDblClk); return false;
    case 6256: Warn(this, 6256, "Please choose how long marks show.", m_pFinite); return false;
    case 6258: Warn(this, 6258, "Please enter the seconds a mark shows.", m_pDuration); return false;
    case 6015: Warn(this, 6015, "Please choose the symbols to mark.", m_pSymbols); return false;
    case 6016: Warn(this, 6016, "Please enter the alert duration.", m_pAlertDuration); return false;
    default: Warn(this, 6017, "The alert duration must lie from 1 to 5000 seconds.", m_pAlertDuration); return false;
    }
}

// Writes this page's fields, including those of disabled controls. The lists are taken as they
// stand, so an empty double-click selection would be stored as -1; KillActive refuses that state
// beforehand.
void CSwMiscPg::Store(CSwSettings& s) const
{
    s.HiliteType = SwTypeOfIndex(m_pType->currentIndex());
    s.Hilite = SwStyleOfIndex(m_pStyle->currentIndex());
    s.BasedOn = SwBasedOnOfIndex(m_pBasedOn->currentIndex());
    s.FiniteHilite = m_pFinite->currentIndex() == 1;
    // The counterpart of Fill's subtraction: 4 on screen is stored as 5. A record that held 0
    // comes back as 1, and both show as 0.
    s.HiliteDuration = m_pDuration->text().trimmed().toInt() + 1;
    s.HiliteAll = m_pSymbols->currentIndex() != 1;
    s.HiliteSymbol = m_pHiSymbol->isChecked();
    s.HiliteLast = m_pHiLast->isChecked();
    s.HiliteBidAsk = m_pHiBidAsk->isChecked();
    s.HiliteHiLow = m_pHiHiLow->isChecked();
    s.HighColor = m_pHigh->GetColour();
    s.LowColor = m_pLow->GetColour();
    s.HiliteAlerts = m_pHiAlerts->isChecked();
    s.AlertColorBg = m_pAlertBg->GetColour();
    s.AlertColorTxt = m_pAlertTxt->GetColour();
    // Taken from the last successful KillActive, since the combo box may hold the entry's words
    // instead of a number.
    s.AlertDuration = m_nAlertDuration;
    bool* flags[7] = {&s.HiliteBuy, &s.HiliteSell, &s.HiliteOpgInd, &s.HiliteBuyDay, &s.HiliteSellDay, &s.HiliteOpenBuy,
                      &s.HiliteOpenSell};
    std::uint32_t* colours[7] = {&s.BuyColor, &s.SellColor, &s.OpgIndColor, &s.DayBuyColor, &s.DaySellColor,
                                 &s.OpenBuyColor, &s.OpenSellColor};
    for (int i = 0; i < 7; ++i) {
        *flags[i] = m_pInd[i]->isChecked();
        *colours[i] = m_pIndColour[i]->GetColour();
    }
    s.OpgBidAsk = m_pOpgBidAsk->isChecked();
    // An unticked box stores -1 whatever period is still selected, and Fill reads that back as no
    // sorting.
    s.SortInterval = m_pSortBox->isChecked() ? m_pSort->currentIndex() : -1;
    s.DoubleClkAct = m_pDblClk->currentIndex();
    s.ColDblClk = m_pColDblClk->isChecked();
}

} // namespace tvl::quotelists
