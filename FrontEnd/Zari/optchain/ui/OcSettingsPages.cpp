// The chain settings pages' controls, filled from the settings and read back on OK, with the checks
// that keep a page open until the trader corrects it.
#include "FrontEnd/Zari/optchain/ui/OcSettingsPages.h"

#include "FrontEnd/Zari/optchain/ui/OcGrid.h"
#include "FrontEnd/Zari/optchain/ui/OcServices.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainView.h"
#include "FrontEnd/Zari/quoterow/ui/SwFontChoice.h"
#include "gui/controls/ColourButton.h"
#include "gui/skin/ComboPopups.h"
#include "platform/core/Format.h"
#include "platform/ui/CtrlId.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace tvl::optchain {

namespace {
// ResText() gives a std::string, which fromStdString() reads as UTF-8; the English text goes along
// with the number.
QString T(IOcServices& s, int id, const char* english) { return QString::fromStdString(s.ResText(id, english)); }
} // namespace

// ---------------------------------------------------------------- general page

COcGeneralPg::COcGeneralPg(const COcSettings& s, const COptionsChainView& view, IOcServices& services)
    : m_Services(services), m_Font(s.SkinFont)
{
    // Without a saved font the page starts from the one the chain draws with, so it is described.
    if (!m_Font.Valid()) {
        const QFont& f = view.ChainFont();
        // QFont::pointSize() is -1 for a font sized in pixels, so the size is held at 1 or more. A
        // bold upright face of 9 points gives "Face,9,1,0," and then the fixed tail.
        m_Font.FromText(Format("%s,%d,%d,%d,0,0,0,0,0,1,3,2,1,34", f.family().toStdString().c_str(),
                               std::max(1, f.pointSize()), f.bold() ? 1 : 0, f.italic() ? 1 : 0));
    }
    setObjectName("OcGeneralPg");
    SetCtrlId(this, 1715);
    auto* lay = new QGridLayout(this);
    struct ColourDef {
        int id;
        const char* english;
        Colour value, def;
    };
    // The order is shared with Store(), which writes button i to its own targets[i]. Moving,
    // adding or dropping an entry here needs the same change there, and the count of 8 also sizes
    // m_pColours.
    const ColourDef colours[8] = {
        {1024, "First colour", s.SkinFirstColor, Rgb(12, 12, 12)},
        {1025, "Second colour", s.SkinSecondColor, Rgb(24, 24, 24)},
        {1003, "Text", s.SkinTextColor, Rgb(230, 230, 230)},
        {1060, "Grid", s.SkinGridColor, Rgb(45, 45, 45)},
        {1026, "Strike background", s.SkinDescBack, Rgb(64, 64, 64)},
        {1235, "Strike text", s.SkinDescText, Rgb(230, 230, 230)},
        {1004, "Rising", s.SkinPosColor, Rgb(64, 255, 64)},
        {1005, "Falling", s.SkinNegColor, Rgb(255, 72, 72)},
    };
    for (int i = 0; i < 8; ++i) {
        auto* b = new CColourButton(this, colours[i].id);
        b->SetColour(colours[i].value);
        b->SetDefaultColour(colours[i].def);
        b->SetDefaultText(T(services, 2600, "Default"));
        m_pColours[i] = b;
        // Two colours share a layout row, each a label and a button: entry 5 goes to row 2, with
        // its label in column 2 and its button in column 3.
        lay->addWidget(new QLabel(QString::fromLatin1(colours[i].english), this), i / 2, (i % 2) * 2);
        lay->addWidget(b, i / 2, (i % 2) * 2 + 1);
    }
    m_pGrid = new QCheckBox(T(services, 62952, "Grid lines"), this);
    SetCtrlId(m_pGrid, 1061);
    m_pGrid->setChecked(s.SkinGridLines);
    lay->addWidget(m_pGrid, 4, 0, 1, 2);
    m_pFontText = new QLabel(this);
    SetCtrlId(m_pFontText, 1048);
    auto* fontButton = new QPushButton(T(services, 62953, "Font..."), this);
    SetCtrlId(fontButton, 1045);
    lay->addWidget(m_pFontText, 5, 0, 1, 3);
    lay->addWidget(fontButton, 5, 3);
    connect(fontButton, &QPushButton::clicked, this, [this] {
        // The chooser works on a text form of the font. m_Font is replaced only when the chooser
        // returns true and the text then parses, so a cancelled choice or an unreadable text keeps
        // the font the page had.
        std::string text = m_Font.Valid() ? m_Font.ToText() : std::string();
        if (tvl::quotelists::ChooseSwFont(this, text)) {
            OcFont f;
            if (f.FromText(text))
                m_Font = f;
            UpdateFontText();
        }
    });
    // Called once here because the label is otherwise refreshed only from the font button.
    UpdateFontText();

    // The three column lists in the grids' current order, hidden columns unchecked.
    m_Current[0] = view.GetL1Columns();
    m_Current[1] = view.GetCallColumns();
    m_Current[2] = view.GetPutColumns();
    // Index 0 is the L1 grid, 1 the calls and 2 the puts, the same order as m_Current, m_Result
    // and the arrays in Store(). The button ids follow no fixed step (1119 clears and 1120 checks
    // the first list, but 1122 clears and 1121 checks the second), hence the tables.
    const int listIds[3] = {1709, 1710, 1711};
    const int clearIds[3] = {1119, 1122, 1124}, checkIds[3] = {1120, 1121, 1123};
    for (int l = 0; l < 3; ++l) {
        auto* list = new QListWidget(this);
        SetCtrlId(list, listIds[l]);
        for (const OcColumn& c : m_Current[l]) {
            QString heading;
            if (l == 0) {
                // The L1 grid has its own headings, found by the column's position there.
                // ColumnIndex() gives -1 for a column the grid does not have; the entry then shows
                // the bare id instead of indexing out of range.
                const int i = view.L1Grid()->ColumnIndex(c.Id);
                heading = i >= 0 ? view.L1Grid()->Headings()[static_cast<std::size_t>(i)] : QString::number(c.Id);
            } else {
                heading = view.ColumnHeading(c.Id);
            }
            auto* item = new QListWidgetItem(heading, list);
            // The id travels with the item, so KillActive() can tell the columns apart without
            // relying on the heading text.
            item->setData(Qt::UserRole, c.Id);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // A width of 0 is how a hidden column is stored, so the check mark comes straight from
            // the width.
            item->setCheckState(c.Width > 0 ? Qt::Checked : Qt::Unchecked);
        }
        auto* clear = new QPushButton(T(services, 62954, "Clear all"), this);
        auto* check = new QPushButton(T(services, 62955, "Check all"), this);
        SetCtrlId(clear, clearIds[l]);
        SetCtrlId(check, checkIds[l]);
        // The list pointer is captured by value because this lambda outlives the loop pass. The
        // list is also the context object of both connections, so they end with it.
        auto setAll = [list](Qt::CheckState st) {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setCheckState(st);
        };
        connect(clear, &QPushButton::clicked, list, [setAll] { setAll(Qt::Unchecked); });
        connect(check, &QPushButton::clicked, list, [setAll] { setAll(Qt::Checked); });
        m_pLists[l] = list;
        // Lists take two layout columns each: list 2 starts at column 4, to the right of the four
        // columns the colours use.
        lay->addWidget(list, 6, l * 2, 1, 2);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(clear);
        buttons->addWidget(check);
        lay->addLayout(buttons, 7, l * 2, 1, 2);
    }
}

std::string COcGeneralPg::Caption() const { return m_Services.ResText(62956, "General"); }

void COcGeneralPg::UpdateFontText()
{
    if (!m_Font.Valid()) {
        m_pFontText->clear();
        return;
    }
    // The pattern comes from the text table, so a translation must keep %s for the face before %d
    // for the size. With the English texts a bold 9 point Arial reads "Arial, 9 pt Bold".
    std::string t = Format(m_Services.ResText(2603, "%s, %d pt").c_str(), m_Font.Face.c_str(), m_Font.Points);
    if (m_Font.Bold)
        t += m_Services.ResText(2601, " Bold");
    if (m_Font.Italic)
        t += m_Services.ResText(2602, " Italic");
    m_pFontText->setText(QString::fromStdString(t));
}

// Turns the lists into column arrays when the page is left. It has nothing to refuse, so it
// returns true in all cases.
bool COcGeneralPg::KillActive()
{
    for (int l = 0; l < 3; ++l) {
        std::vector<OcListEntry> entries;
        for (int i = 0; i < m_pLists[l]->count(); ++i)
            entries.push_back({m_pLists[l]->item(i)->data(Qt::UserRole).toInt(),
                               m_pLists[l]->item(i)->checkState() == Qt::Checked});
        // The base is m_Current, the columns as they were when the page was built, not the last
        // m_Result. Leaving the page several times therefore gives the same result for the same
        // check marks.
        m_Result[l] = ColumnsFromList(entries, m_Current[l]);
    }
    // Tells Store() that m_Result has been filled.
    m_bLeft = true;
    return true;
}

// Colours, grid lines and font are read from the page now, but the columns come from the last
// KillActive(), so that has to run first for column changes to be stored.
void COcGeneralPg::Store(COcSettings& s) const
{
    Colour* targets[8] = {&s.SkinFirstColor, &s.SkinSecondColor, &s.SkinTextColor, &s.SkinGridColor,
                          &s.SkinDescBack,   &s.SkinDescText,    &s.SkinPosColor,  &s.SkinNegColor};
    for (int i = 0; i < 8; ++i)
        *targets[i] = m_pColours[i]->GetColour();
    s.SkinGridLines = m_pGrid->isChecked();
    // A font that did not parse leaves the saved one as it was.
    if (m_Font.Valid())
        s.SkinFont = m_Font;
    // Until KillActive() has run, the m_Result arrays are empty, and copying them would wipe the
    // columns in the settings.
    if (!m_bLeft)
        return;
    // By position: the n-th entry of a list is the n-th column of its side.
    std::vector<OcColumn>* arrays[3] = {&s.L1Cols, &s.CallCols, &s.PutCols};
    for (int l = 0; l < 3; ++l)
        *arrays[l] = m_Result[l];
}

// ---------------------------------------------------------------- miscellaneous page

COcMiscPg::COcMiscPg(const COcSettings& s, IOcServices& services)
    : m_Services(services), m_strAll(services.ResText(3486, "All"))
{
    setObjectName("OcMiscPg");
    SetCtrlId(this, 1716);
    // m_strAll must be set by now, since the strikes and expiries are turned into text with it.
    // The same word goes back into CheckMiscPage() and StoreMiscValues(), so all three agree on
    // what it looks like.
    const OcMiscValues v = MiscValuesOf(s, m_strAll);
    auto* lay = new QGridLayout(this);
    auto check = [&](int id, const char* english, int value, int row, int col) {
        auto* b = new QCheckBox(QString::fromLatin1(english), this);
        SetCtrlId(b, id);
        b->setChecked(value != 0);
        lay->addWidget(b, row, col);
        return b;
    };
    // A control with its caption before it in one cell of the grid.
    auto place = [&](QWidget* w, int res, const char* english, int row, int col) {
        auto* cell = new QWidget(this);
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        // Adding w to the cell's layout makes it the cell's child, although it was created as a
        // child of the page.
        h->addWidget(new QLabel(T(services, res, english), cell));
        h->addWidget(w, 1);
        lay->addWidget(cell, row, col);
    };
    const std::pair<int, const char*> captions[] = {
        {62961, "Highlight style"}, {62962, "Highlight ends"}, {62963, "Seconds"}, {62964, "Strikes"},
        {62965, "Expanded expiries"}, {62966, "Double click"}};
    // A combo with an id not listed gets the double-click caption, which is how 1130 finds its
    // own. A further combo needs a case here. Entry 2, "Seconds", is skipped because the duration
    // cell uses it directly.
    auto captionOf = [&](int id) -> std::pair<int, const char*> {
        switch (id) {
        case 1066: return captions[0];
        case 1070: return captions[1];
        case 1263: return captions[3];
        case 1262: return captions[4];
        default: return captions[5];
        }
    };
    auto combo = [&](int id, std::vector<QString> entries, int row, int col) {
        auto* c = new QComboBox(this);
        SetCtrlId(c, id);
        for (const QString& e : entries)
            c->addItem(e);
        place(c, captionOf(id).first, captionOf(id).second, row, col);
        return c;
    };
    m_pHiLast = check(1052, "Highlight last", v.HiliteLast, 0, 0);
    m_pHiBidAsk = check(1053, "Highlight bid and ask", v.HiliteBidAsk, 0, 1);
    // The order of the entries is the meaning of HiliteIndex: Values() hands back the bare index.
    // The other fixed combos work the same way, so entries must not be reordered or inserted
    // without changing how the settings are read.
    m_pStyle = combo(1066, {T(services, 6250, "Frame"), T(services, 3502, "Background"), T(services, 6251, "Text")}, 1, 0);
    m_pStyle->setCurrentIndex(v.HiliteIndex);
    m_pFinite = combo(1070, {T(services, 6252, "Until next change"), T(services, 6213, "For a time")}, 1, 1);
    m_pFinite->setCurrentIndex(v.FiniteIndex);
    m_pDuration = new QLineEdit(QString::number(v.Duration), this);
    SetCtrlId(m_pDuration, 1112);
    // The validator lets an empty field stand while typing, and Values() reads that as 0.
    m_pDuration->setValidator(new QIntValidator(0, 32767, m_pDuration));
    // The spin box serves as a pair of arrows beside the edit; its own number means nothing. It
    // starts in the middle of 0 to 32767 so that it can go far in both directions.
    auto* stepper = new QSpinBox(this);
    SetCtrlId(stepper, 1113);
    stepper->setRange(0, 32767);
    // Set before the connect below, so the starting value does not count as a step.
    stepper->setValue(16383);
    stepper->setFixedWidth(20);
    // The direction comes from comparing with the last value: 16383 to 16384 is a step up, back to
    // 16383 a step down. The last value sits behind a shared pointer because a lambda that is not
    // mutable cannot change its own captures.
    connect(stepper, &QSpinBox::valueChanged, this, [this, last = std::make_shared<int>(16383)](int value) {
        // The step starts from what the edit holds now, so a number typed by hand is the one that
        // is stepped.
        const int n = StepDuration(m_pDuration->text().toStdString(), value > *last);
        *last = value;
        m_pDuration->setText(QString::number(n));
        m_pDuration->selectAll();
    });
    auto* durationCell = new QWidget(this);
    auto* dl = new QHBoxLayout(durationCell);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(m_pDuration, 1);
    dl->addWidget(stepper);
    place(durationCell, captions[2].first, captions[2].second, 2, 0);
    m_pZeroBids = check(1752, "Show zero bids", v.ShowZeroBids, 3, 0);
    auto digitsCombo = [&](int id, const std::string& text, int row, int col) {
        QComboBox* c = combo(id, {QString::fromStdString(m_strAll)}, row, col);
        tvlgui::SetComboEditable(c, true);
        // Accepts digits, nothing at all, or the "All" word. The word is escaped because a
        // translation may hold characters that mean something in a pattern.
        c->lineEdit()->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]*|") + QRegularExpression::escape(QString::fromStdString(m_strAll))), c));
        // The saved number is normally not among the entries, so it is put in as edit text rather
        // than selected.
        c->setEditText(QString::fromStdString(text));
        return c;
    };
    m_pStrikes = digitsCombo(1263, v.Strikes, 4, 0);
    m_pExpanded = digitsCombo(1262, v.Expanded, 4, 1);
    m_pDblClk = combo(1130, {T(services, 2681, "Nothing"), T(services, 6253, "Link with price"),
                             T(services, 6254, "Link symbol"), T(services, 6255, "Option order entry")}, 5, 0);
    m_pDblClk->setCurrentIndex(v.DoubleClickIndex);
    m_pSortTabs = check(2162, "Sort tabs", v.SortTabs, 5, 1);
    m_pItm = check(2263, "Show in the money", v.ShowInTheMoney, 6, 0);
    m_pItmColour = new CColourButton(this, 2264);
    m_pItmColour->SetColour(v.InTheMoney);
    m_pItmColour->SetDefaultColour(Rgb(0, 64, 0));
    m_pItmColour->SetDefaultText(T(services, 2600, "Default"));
    lay->addWidget(m_pItmColour, 6, 1);
    m_pMonthly = check(2265, "Show monthly", v.ShowMonthly, 7, 0);
    m_pMonthlyColour = new CColourButton(this, 2266);
    m_pMonthlyColour->SetColour(v.Monthly);
    m_pMonthlyColour->SetDefaultColour(Rgb(32, 32, 255));
    m_pMonthlyColour->SetDefaultText(T(services, 2600, "Default"));
    lay->addWidget(m_pMonthlyColour, 7, 1);
    m_pRoot = check(2165, "Symbol root", v.SymRoot, 8, 0);
    m_pMini = check(1027, "Mini options", v.MiniOptions, 8, 1);
    m_pJumbo = check(1028, "Jumbo options", v.JumboOptions, 9, 0);
    m_pKeepOC = check(2166, "Keep open/close", v.KeepOC, 9, 1);
    // Connected last on purpose: setCurrentIndex() on this combo ran above before m_pDuration
    // existed, and UpdateEnables() uses that pointer. The direct call that follows sets the first
    // state.
    connect(m_pFinite, &QComboBox::currentIndexChanged, this, [this] { UpdateEnables(); });
    UpdateEnables();
}

std::string COcMiscPg::Caption() const { return m_Services.ResText(62957, "Miscellaneous"); }

// Index 1 is "For a time", the one choice that needs seconds. A disabled edit keeps its text, and
// Values() still reads it.
void COcMiscPg::UpdateEnables() { m_pDuration->setEnabled(m_pFinite->currentIndex() == 1); }

// KillActive() and Store() both read the controls through this method, so what is checked and what
// is stored are formed the same way.
OcMiscValues COcMiscPg::Values() const
{
    OcMiscValues v;
    v.HiliteLast = m_pHiLast->isChecked();
    v.HiliteBidAsk = m_pHiBidAsk->isChecked();
    v.HiliteIndex = m_pStyle->currentIndex();
    v.FiniteIndex = m_pFinite->currentIndex();
    // Text that is not a number becomes 0, since toInt() gives 0 on failure.
    v.Duration = m_pDuration->text().trimmed().toInt();
    v.ShowZeroBids = m_pZeroBids->isChecked();
    // For an editable combo this is the text in the edit, typed or chosen, not just a list entry.
    v.Strikes = m_pStrikes->currentText().toStdString();
    v.Expanded = m_pExpanded->currentText().toStdString();
    v.DoubleClickIndex = m_pDblClk->currentIndex();
    v.SortTabs = m_pSortTabs->isChecked();
    v.ShowInTheMoney = m_pItm->isChecked();
    v.ShowMonthly = m_pMonthly->isChecked();
    v.SymRoot = m_pRoot->isChecked();
    v.MiniOptions = m_pMini->isChecked();
    v.JumboOptions = m_pJumbo->isChecked();
    v.KeepOC = m_pKeepOC->isChecked();
    v.InTheMoney = m_pItmColour->GetColour();
    v.Monthly = m_pMonthlyColour->GetColour();
    return v;
}

// Returning false keeps the page open. CheckMiscPage() names the message and the control at fault;
// a message number of 0 means the values passed.
bool COcMiscPg::KillActive()
{
    const OcPageRefusal r = CheckMiscPage(Values(), m_strAll);
    if (r.Text == 0)
        return true;
    // The last text is the fallback for any number not tested here, so a new refusal needs its own
    // branch.
    const char* english = r.Text == 6256 ? "Please choose a value." : r.Text == 6258 ? "Please enter how many seconds a mark shows."
                          : r.Text == 6259 ? "Please choose a double-click action."
                                           : "Please enter a number of strikes above 0.";
    m_Services.Warn(m_Services.ResText(6257, "Options Chain Settings"), m_Services.ResText(r.Text, english));
    // The focus moves after the message box has gone, as the box would otherwise take it away
    // again.
    if (QWidget* w = FindCtrl(this, r.Control))
        w->setFocus();
    return false;
}

// Reads the controls anew and does no checking of its own, so KillActive() must have returned true
// before this is called.
void COcMiscPg::Store(COcSettings& s) const { StoreMiscValues(Values(), m_strAll, s); }

} // namespace tvl::optchain
