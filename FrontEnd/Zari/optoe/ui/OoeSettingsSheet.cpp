// The pages carry copies of the window's settings: nothing changes in the window until OK, and
// Cancel drops the copies.
#include "FrontEnd/Zari/optoe/ui/OoeSettingsSheet.h"

#include "platform/core/Format.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tvl::optoe {

namespace {
// Builds a general and a book page, fills them from value structs through Show, and reads them
// back through General and Book. Font, colours and the special exchange list have no widget that
// holds their value, so members keep them and the buttons and label only display them. m_Shown
// holds the seven colours of the theme on display, and SwitchTheme moves them to and from the
// theme slots in m_Values. The defaults buttons read both pages, reset one and show both again.
QString Res(int id) { return QString::fromStdString(LoadResString(static_cast<unsigned>(id))); }
// Tags a widget with its control id and returns it with its own type, so it can be stored in the
// same expression.
template <class W>
W* WithId(W* w, int id)
{
    w->setProperty("ctrlId", id);
    return w;
}
// This table, the names below, m_Hilite and the Hilite values share one index, so their order must
// change together.
constexpr int kHiliteIds[7] = {1998, 1997, 1996, 1999, 2000, 1752, 1825};
// The quote fields the seven highlights stand for: ask, last, bid, bid size, ask size, change, %.
constexpr int kHiliteNames[7] = {2837, 2834, 2836, 2853, 2854, 2835, 2841};
constexpr int kColourIds[7] = {1980, 1981, 1982, 1983, 1984, 1985, 1003};
constexpr int kColourLabelIds[7] = {1158, 2065, 2066, 2067, 2068, 2069, 1083};
constexpr int kListIds[3] = {2001, 2002, 2095};
constexpr int kListLabelIds[3] = {1024, 1025, 0};
// Runs parallel to kExchangeCodes and the page's Exchanges values. Too many ids would not compile,
// but a missing one would silently become 0.
constexpr int kExchangeIds[kExchangeCount] = {1739, 1740, 1741, 1742, 1743, 1744, 2165, 1836,
                                              1057, 2166, 1058, 1059, 1746, 1060, 1061};
// Red sits in the lowest byte: 0x804020 gives red 0x20, green 0x40 and blue 0x80.
QColor FromRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::uint32_t ToRef(const QColor& c)
{
    // The reverse of FromRef; alpha is dropped.
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}
void Paint(QPushButton* b, std::uint32_t c)
{
    b->setStyleSheet(QString("QPushButton { background: %1; }").arg(FromRef(c).name()));
}
void FillChoices(QComboBox* box, const std::vector<std::string>& names, const std::string& selected)
{
    // The two fixed entries come first, so "*" is index 0 and the blank is index 1.
    box->addItem("*");
    box->addItem("");
    for (const std::string& n : names)
        box->addItem(QString::fromStdString(n));
    const int at = box->findText(QString::fromStdString(selected));
    // A name that is not in the list falls back to "*", while an empty name finds the blank entry.
    box->setCurrentIndex(at < 0 ? 0 : at);
}
} // namespace

COoeSettingsSheet::COoeSettingsSheet(const GeneralPageValues& general, const BookPageValues& book,
                                     const std::vector<std::string>& accounts, const std::vector<std::string>& dests,
                                     const GridFont& appFont, QWidget* parent)
    : QDialog(parent), m_Font(general.Font), m_AppFont(appFont)
{
    setWindowTitle(Res(448));
    auto* tabs = new QTabWidget(this);

    auto* gen = WithId(new QWidget(tabs), 1713);
    auto* gl = new QGridLayout(gen);
    m_pTheme = WithId(new QComboBox(gen), 1062);
    // Each entry carries its text id as data, so the theme is found by id and not by its
    // translated name.
    for (const ThemeEntry& e : kThemeEntries)
        m_pTheme->addItem(Res(e.TextId), e.TextId);
    m_pDecimals = WithId(new QComboBox(gen), 1995);
    for (const char* d : {"2", "3", "4", "5", "6"})
        m_pDecimals->addItem(d);
    m_pDecimals->addItem(Res(3485));
    m_pAcct = WithId(new QComboBox(gen), 1160);
    FillChoices(m_pAcct, accounts, general.DefAcct);
    m_pDest = WithId(new QComboBox(gen), 1162);
    FillChoices(m_pDest, dests, general.DefDest);
    m_pNoChain = WithId(new QCheckBox("NoChain", gen), 1063);
    auto* form = new QFormLayout;
    form->addRow(Res(63607), m_pTheme);
    form->addRow(Res(63608), m_pDecimals);
    form->addRow(Res(3552), m_pAcct);
    form->addRow(Res(2631), m_pDest);
    gl->addLayout(form, 0, 0, 1, 2);
    for (int i = 0; i < 7; ++i) {
        m_Hilite[static_cast<std::size_t>(i)] = WithId(new QCheckBox(Res(kHiliteNames[i]), gen), kHiliteIds[i]);
        // Two to a row: i = 3 lands in row 2, column 1.
        gl->addWidget(m_Hilite[static_cast<std::size_t>(i)], 1 + i / 2, i % 2);
    }
    gl->addWidget(m_pNoChain, 5, 0);
    auto* fontButton = WithId(new QPushButton(Res(63609), gen), 1045);
    m_pFontLabel = WithId(new QLabel(gen), 1048);
    gl->addWidget(fontButton, 6, 0);
    gl->addWidget(m_pFontLabel, 6, 1);
    auto* colours = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The first six labels are numbered 1 to 6 through the format text; the seventh has a text
        // of its own.
        m_ColourLabels[k] = WithId(new QLabel(i < 6 ? QString::fromStdString(Format(LoadResString(64173).c_str(), i + 1))
                                                    : Res(64174), gen), kColourLabelIds[i]);
        m_Colours[k] = WithId(new QPushButton(gen), kColourIds[i]);
        m_Colours[k]->setFixedSize(36, 18);
        // Four label and button pairs to a row: i = 5 goes to row 1, columns 2 and 3.
        colours->addWidget(m_ColourLabels[k], i / 4, (i % 4) * 2);
        colours->addWidget(m_Colours[k], i / 4, (i % 4) * 2 + 1);
        // k is captured by value because the loop is over by the time a button is clicked.
        connect(m_Colours[k], &QPushButton::clicked, this, [this, k] {
            const QColor c = QColorDialog::getColor(FromRef(m_Shown[k]), this, QString(), QColorDialog::DontUseNativeDialog);
            // A cancelled colour dialog returns an invalid colour, which leaves the old one in
            // place. A new one goes only into m_Shown and reaches the theme's slot through
            // SwitchTheme.
            if (c.isValid()) {
                m_Shown[k] = ToRef(c);
                ShowColours();
            }
        });
    }
    gl->addLayout(colours, 8, 0, 1, 2);
    auto* lists = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m_ListLabels[k] = WithId(new QLabel(Res(64175 + i), gen), kListLabelIds[i]);
        m_Lists[k] = WithId(new QListWidget(gen), kListIds[i]);
        // Dragging rows sets the column order, which General reads from top to bottom.
        m_Lists[k]->setDragDropMode(QAbstractItemView::InternalMove);
        m_Lists[k]->setMaximumHeight(120);
        lists->addWidget(m_ListLabels[k], 0, i);
        lists->addWidget(m_Lists[k], 1, i);
        // The price column (the exchange grid's exchange column) cannot be unchecked.
        connect(m_Lists[k], &QListWidget::itemChanged, this, [i](QListWidgetItem* item) {
            // Checking the item again raises itemChanged once more, but that second call finds it
            // checked and ends there.
            if (item->checkState() != Qt::Checked && ColumnLocked(static_cast<GridList>(i), item->data(Qt::UserRole).toInt()))
                item->setCheckState(Qt::Checked);
        });
    }
    gl->addLayout(lists, 9, 0, 1, 2);
    auto* genDefaults = WithId(new QPushButton(Res(1278), gen), 1278);
    gl->addWidget(genDefaults, 7, 1);
    tabs->addTab(gen, Res(2614));

    auto* bookPage = WithId(new QWidget(tabs), 1714);
    auto* bl = new QGridLayout(bookPage);
    m_pSeconds = WithId(new QCheckBox(Res(63610), bookPage), 2053);
    m_pAutosize = WithId(new QCheckBox(Res(106), bookPage), 1007);
    m_pSpecial = WithId(new QCheckBox(Res(63611), bookPage), 2056);
    m_pSpecBack = WithId(new QPushButton(Res(63612), bookPage), 2024);
    m_pSpecText = WithId(new QPushButton(Res(63613), bookPage), 2057);
    bl->addWidget(m_pSeconds, 0, 0, 1, 3);
    bl->addWidget(m_pAutosize, 1, 0, 1, 3);
    bl->addWidget(m_pSpecial, 2, 0, 1, 3);
    bl->addWidget(m_pSpecBack, 3, 0);
    bl->addWidget(m_pSpecText, 3, 1);
    for (int i = 0; i < kExchangeCount; ++i) {
        auto* box = WithId(new QCheckBox(QString(QChar(kExchangeCodes[static_cast<std::size_t>(i)])), bookPage),
                           kExchangeIds[i]);
        m_Exchanges[static_cast<std::size_t>(i)] = box;
        // Five to a row from row 4: i = 7 lands in row 5, column 2.
        bl->addWidget(box, 4 + i / 5, i % 5);
    }
    m_pSpecList = WithId(new QPushButton(Res(64178), bookPage), 1745);
    bl->addWidget(m_pSpecList, 3, 2, 1, 2);
    connect(m_pSpecList, &QPushButton::clicked, this, [this] { EditSpecialList(); });
    auto* bookDefaults = WithId(new QPushButton(Res(1278), bookPage), 1278);
    bl->addWidget(bookDefaults, 8, 4);
    tabs->addTab(bookPage, Res(2975));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(fontButton, &QPushButton::clicked, this, [this] {
        QFont start(QString::fromStdString(m_Font.Face), m_Font.Points);
        start.setBold(m_Font.Bold);
        start.setItalic(m_Font.Italic);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, this, Res(63609), QFontDialog::DontUseNativeDialog);
        if (!ok)
            return;
        m_Font.Face = f.family().toStdString();
        // pointSize() is -1 for a font sized in pixels, so the size is held at 1 or more.
        m_Font.Points = std::max(1, f.pointSize());
        m_Font.Bold = f.bold();
        m_Font.Italic = f.italic();
        ShowFont();
    });
    connect(genDefaults, &QPushButton::clicked, this, [this] {
        // Starts from what the page holds now, so values that GeneralDefaults does not set keep
        // the trader's edits.
        GeneralPageValues g = General();
        GeneralDefaults(g, LoadResString(3485), m_AppFont);
        // Must come before Show, because ShowFont reads m_Font and not the values passed in.
        m_Font = g.Font;
        Show(g, Book());
    });
    connect(bookDefaults, &QPushButton::clicked, this, [this] {
        BookPageValues b = Book();
        BookDefaults(b);
        // Show refills both pages, so the general page is read first to keep its unsaved edits.
        Show(General(), b);
    });
    connect(m_pSpecial, &QCheckBox::toggled, this, [this] { EnableSpecial(); });
    connect(m_pTheme, &QComboBox::currentIndexChanged, this, [this] { OnTheme(); });
    // The pointers lead to members of the sheet, so each handler can write its colour for as long
    // as the sheet lives.
    for (auto [button, colour] : {std::pair{m_pSpecBack, &m_SpecBack}, std::pair{m_pSpecText, &m_SpecText}})
        connect(button, &QPushButton::clicked, this, [this, button, colour] {
            const QColor c = QColorDialog::getColor(FromRef(*colour), this, QString(), QColorDialog::DontUseNativeDialog);
            if (c.isValid()) {
                *colour = ToRef(c);
                Paint(button, *colour);
            }
        });
    // Comes after the connections and the filling of the boxes, since it selects entries and
    // relies on the widgets being there.
    Show(general, book);
}

void COoeSettingsSheet::Show(const GeneralPageValues& g, const BookPageValues& b)
{
    m_Values = g;
    // Stops OnTheme from naming the previously shown theme as the one being left while m_Shown may
    // still hold its colours.
    m_nShownEntry = 0;
    {
        // Setting the index would run OnTheme only if the index changed. The signal is blocked and
        // OnTheme called by hand, so it runs exactly once either way.
        const QSignalBlocker quiet(m_pTheme);
        // findData gives -1 for an unknown theme, which becomes the first entry.
        m_pTheme->setCurrentIndex(std::max(0, m_pTheme->findData(g.ThemeText)));
    }
    OnTheme();
    for (int i = 0; i < 3; ++i)
        FillList(i, g.Columns[static_cast<std::size_t>(i)]);
    // Kept in a member because the page shows only a button for the list.
    m_SpecEcns = b.SpecEcns;
    m_pDecimals->setCurrentIndex(m_pDecimals->findText(QString::fromStdString(DecimalsChoice(g.Decimals, LoadResString(3485)))));
    for (std::size_t i = 0; i < 7; ++i)
        m_Hilite[i]->setChecked(g.Hilite[i]);
    m_pNoChain->setChecked(g.NoChain);
    // An account that is no longer in the box selects index 0, the "*" entry.
    m_pAcct->setCurrentIndex(std::max(0, m_pAcct->findText(QString::fromStdString(g.DefAcct))));
    m_pDest->setCurrentIndex(std::max(0, m_pDest->findText(QString::fromStdString(g.DefDest))));
    ShowFont();
    m_pSeconds->setChecked(b.ShowSeconds);
    m_pAutosize->setChecked(b.Autosize);
    m_pSpecial->setChecked(b.HiliteSpecEcn);
    for (std::size_t i = 0; i < m_Exchanges.size(); ++i)
        m_Exchanges[i]->setChecked(b.Exchanges[i]);
    m_SpecBack = b.SpecBack;
    m_SpecText = b.SpecText;
    Paint(m_pSpecBack, m_SpecBack);
    Paint(m_pSpecText, m_SpecText);
    // toggled is not emitted when the check box already had this state, so the buttons are set
    // here as well.
    EnableSpecial();
}

void COoeSettingsSheet::OnTheme()
{
    const int entry = m_pTheme->currentData().toInt();
    // Takes the entry being left, the entry being entered and the colours on the buttons, and
    // returns the colours to show next. m_nShownEntry may change only after this call, which still
    // needs the old entry.
    m_Shown = SwitchTheme(m_Values, m_nShownEntry, entry, m_Shown);
    m_nShownEntry = entry;
    // The fixed theme's colours can be seen but not edited.
    const bool editable = entry != kFixedThemeText;
    for (std::size_t i = 0; i < 7; ++i) {
        m_Colours[i]->setEnabled(editable);
        m_ColourLabels[i]->setEnabled(editable);
    }
    ShowColours();
}

void COoeSettingsSheet::ShowColours()
{
    for (std::size_t i = 0; i < 7; ++i)
        Paint(m_Colours[i], m_Shown[i]);
}

void COoeSettingsSheet::FillList(int list, const std::vector<ColumnItem>& items)
{
    QListWidget* w = m_Lists[static_cast<std::size_t>(list)];
    // Without the block, the itemChanged handler would run on half-built items and tick locked
    // columns before their stored state is set.
    const QSignalBlocker quiet(w);
    w->clear();
    for (const ColumnItem& c : items) {
        auto* item = new QListWidgetItem(Res(ColumnNameId(static_cast<GridList>(list), c.Id)), w);
        // The column id is what General reads back; the visible text is only its translated name.
        item->setData(Qt::UserRole, c.Id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        item->setCheckState(c.Checked ? Qt::Checked : Qt::Unchecked);
    }
}

void COoeSettingsSheet::SetBookPerExchange(bool perExchange)
{
    // Either the first two lists or the third are visible. Hidden lists keep their items, and
    // General still reads them, so their columns are not lost.
    for (std::size_t i = 0; i < 2; ++i) {
        m_Lists[i]->setVisible(!perExchange);
        m_ListLabels[i]->setVisible(!perExchange);
    }
    m_Lists[2]->setVisible(perExchange);
    m_ListLabels[2]->setVisible(perExchange);
}

void COoeSettingsSheet::EditSpecialList()
{
    // The special exchanges, one a line; OK replaces the page's list, Cancel keeps it.
    QString text;
    for (const std::string& e : m_SpecEcns)
        text += QString::fromStdString(e) + "\n";
    bool ok = false;
    const QString edited = QInputDialog::getMultiLineText(this, Res(64178), Res(64179), text, &ok);
    if (!ok)
        return;
    // Cleared only after OK, so Cancel leaves the list whole.
    m_SpecEcns.clear();
    // Lines are trimmed and blank ones dropped, so "  X " is stored as "X"; order and repeats stay
    // as typed.
    for (const QString& line : edited.split('\n', Qt::SkipEmptyParts))
        if (const QString name = line.trimmed(); !name.isEmpty())
            m_SpecEcns.push_back(name.toStdString());
}

void COoeSettingsSheet::ShowFont()
{
    // The face and size go through format text 2603, and the bold and italic texts are appended in
    // that order, so both can show together.
    std::string text = Format(LoadResString(2603).c_str(), m_Font.Face.c_str(), m_Font.Points);
    if (m_Font.Bold)
        text += LoadResString(2601);
    if (m_Font.Italic)
        text += LoadResString(2602);
    m_pFontLabel->setText(QString::fromStdString(text));
}

void COoeSettingsSheet::EnableSpecial()
{
    // The colours and the list keep their values while disabled; only editing them is held back.
    m_pSpecBack->setEnabled(m_pSpecial->isChecked());
    m_pSpecText->setEnabled(m_pSpecial->isChecked());
    m_pSpecList->setEnabled(m_pSpecial->isChecked());
}

GeneralPageValues COoeSettingsSheet::General() const
{
    // The buttons' colours go into the slot of the theme shown, as leaving the page stores them.
    GeneralPageValues g = m_Values;
    // Naming the same entry as left and entered stores the shown colours in the copy g. The
    // returned colours are not needed, and m_Values stays as it was.
    SwitchTheme(g, m_nShownEntry, m_nShownEntry, m_Shown);
    for (std::size_t i = 0; i < 3; ++i) {
        // g starts as a copy of m_Values, so without clearing, the old columns would stand in
        // front of the ones read here.
        g.Columns[i].clear();
        // Row order is column order, so the trader's drags are picked up here, and unchecked
        // columns are kept with their place.
        for (int r = 0; r < m_Lists[i]->count(); ++r) {
            const QListWidgetItem* item = m_Lists[i]->item(r);
            g.Columns[i].push_back({item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked});
        }
    }
    g.ThemeText = m_pTheme->currentData().toInt();
    g.Decimals = m_pDecimals->currentText().toStdString();
    for (std::size_t i = 0; i < 7; ++i)
        g.Hilite[i] = m_Hilite[i]->isChecked();
    g.NoChain = m_pNoChain->isChecked();
    g.DefAcct = m_pAcct->currentText().toStdString();
    g.DefDest = m_pDest->currentText().toStdString();
    // The label shows only a formatted text, so the font comes from the member.
    g.Font = m_Font;
    return g;
}

BookPageValues COoeSettingsSheet::Book() const
{
    // Built afresh from the widgets and members, unlike General, which starts from the stored
    // values.
    BookPageValues b;
    b.ShowSeconds = m_pSeconds->isChecked();
    b.Autosize = m_pAutosize->isChecked();
    b.HiliteSpecEcn = m_pSpecial->isChecked();
    for (std::size_t i = 0; i < m_Exchanges.size(); ++i)
        b.Exchanges[i] = m_Exchanges[i]->isChecked();
    // The buttons only display these colours, so the values come from the members that the colour
    // dialogs write.
    b.SpecBack = m_SpecBack;
    b.SpecText = m_SpecText;
    b.SpecEcns = m_SpecEcns;
    return b;
}

} // namespace tvl::optoe
