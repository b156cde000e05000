// The Level 2 settings sheet's two pages and the sheet, thin over the page models.
#include "FrontEnd/Zari/level2/ui/L2SettingsSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "gui/controls/ColourButton.h"
#include "gui/controls/ListControls.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

namespace tvl::level2 {
namespace {
// Builds the two tab pages of a settings dialog and moves values between their controls and the
// page models. The sheet's constructor calls Refresh on both pages, which copies model to
// controls; accept calls Leave on them, which copies controls back and can refuse, keeping the
// sheet open. Colours chosen on the general page go straight into its model. The book page copies
// its controls over at each check box toggle, since its model works out what is enabled. The
// filling_ flag keeps signals raised during Refresh from writing half-filled controls back. The
// pages hold references, so the models must outlive the sheet.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QCheckBox* Check(QWidget* parent, int id, const QString& text) {
    auto* c = new QCheckBox(text, parent);
    SetCtrlId(c, id);
    return c;
}
QComboBox* Combo(QWidget* parent, int id) {
    auto* c = new QComboBox(parent);
    SetCtrlId(c, id);
    return c;
}
QPushButton* Button(QWidget* parent, int id, const QString& text) {
    auto* b = new QPushButton(text, parent);
    SetCtrlId(b, id);
    return b;
}
// Fills the first "%s" and then the first "%d" of a resource text (a file's text, not a format).
std::string Fill(std::string text, const std::string& s, int d) {
    // A text without the placeholder is left as it is, so a translation may drop either one. "%s,
    // %d pt" with "Arial" and 9 gives "Arial, 9 pt".
    if (auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, s);
    if (auto at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(d));
    return text;
}
// The position in this table is also the index into bboHilite in Refresh and Leave, so the order
// cannot change without changing what a stored flag means.
constexpr int kBboIds[5] = {1999, 1998, 1997, 1996, 2000};  // ask size, ask price, last, bid price, bid size
// The position is the colour index handed to SetColour and used for ShownColours and
// DefaultColours.
constexpr int kColourIds[7] = {1980, 1981, 1982, 1983, 1984, 1985, 1003};
// The position is the index into the model's colours. UpdateEnables treats 0 and 1 as one group
// and 2 to 7 as another.
constexpr int kBookColourIds[8] = {2024, 2057, 2014, 2015, 2016, 2017, 2018, 2019};
} // namespace

// ---- general page --------------------------------------------------------------------------------

CL2GeneralPg::CL2GeneralPg(QWidget* parent, L2Texts texts, CL2GeneralModel& model)
    : QWidget(parent), texts_(std::move(texts)), model_(model) {
    auto* g = new QGridLayout(this);
    theme_ = Combo(this, 1062);
    // Each entry carries its text id as item data. Refresh and OnThemeChanged convert between that
    // id and the stored theme number, so the list order is free to change.
    for (int id : kThemeListIds)
        theme_->addItem(Q(texts_(id)), id);
    g->addWidget(theme_, 0, 0, 1, 4);
    for (int i = 0; i < 7; ++i) {
        colours_[static_cast<std::size_t>(i)] = new CColourButton(this, kColourIds[i]);
        colours_[static_cast<std::size_t>(i)]->SetDefaultText(Q(texts_(2600)));
        // Four buttons to a row: index 3 lands in row 1, column 3, and index 6 in row 2, column 2,
        // which leaves row 2, column 3 for the grid colour button.
        g->addWidget(colours_[static_cast<std::size_t>(i)], 1 + i / 4, i % 4);
        // The choice is written to the model at once, so Leave has no colours to collect.
        connect(colours_[static_cast<std::size_t>(i)], &CColourButton::colourChosen, this,
                [this, i](std::uint32_t cr, int) { model_.SetColour(i, cr); });
    }
    grid_ = new CColourButton(this, 1060);
    grid_->SetDefaultColour(0x404040);
    grid_->SetDefaultText(Q(texts_(2600)));
    connect(grid_, &CColourButton::colourChosen, this, [this](std::uint32_t cr, int) { model_.Values().gridColor = cr; });
    g->addWidget(grid_, 2, 3);
    decimals_ = Combo(this, 1995);
    // The entries are matched by their text in Refresh and stored by their text in Leave, so the
    // wording is the stored value.
    for (const char* d : {"2", "3", "4", "5", "6"})
        decimals_->addItem(QString::fromLatin1(d));
    decimals_->addItem(Q(texts_(3485)));
    sideMode_ = Combo(this, 1994);
    // The entry order matters: the stored value is the index plus one, so the first entry is 1 and
    // the third is 3.
    for (int id : {3486, 2681, 3487})
        sideMode_->addItem(Q(texts_(id)));
    g->addWidget(decimals_, 3, 0, 1, 2);
    g->addWidget(sideMode_, 3, 2, 1, 2);
    const char* bboNames[5] = {"Ask size", "Ask", "Last", "Bid", "Bid size"};
    for (int i = 0; i < 5; ++i) {
        bbo_[static_cast<std::size_t>(i)] = Check(this, kBboIds[i], QString::fromLatin1(bboNames[i]));
        g->addWidget(bbo_[static_cast<std::size_t>(i)], 4 + i / 3, i % 3);
    }
    gridLines_ = Check(this, 1061, QStringLiteral("Grid lines"));
    flip_ = Check(this, 1063, QStringLiteral("Flip colours"));
    g->addWidget(gridLines_, 6, 0);
    g->addWidget(flip_, 6, 1);
    fontText_ = new QLabel(this);
    SetCtrlId(fontText_, 1048);
    auto* fontButton = Button(this, 1045, QStringLiteral("Font..."));
    g->addWidget(fontText_, 7, 0, 1, 3);
    g->addWidget(fontButton, 7, 3);
    bidCols_ = new CDragCheckListBox(this);
    SetCtrlId(bidCols_, 2001);
    askCols_ = new CDragCheckListBox(this);
    SetCtrlId(askCols_, 2002);
    g->addWidget(bidCols_, 8, 0, 1, 2);
    g->addWidget(askCols_, 8, 2, 1, 2);
    auto* defaults = Button(this, 1278, QStringLiteral("Defaults"));
    g->addWidget(defaults, 9, 3);
    // Refresh selects a theme while filling_ is set and calls OnThemeChanged itself afterwards;
    // without the test the handler would run in the middle of the fill.
    connect(theme_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            OnThemeChanged();
    });
    for (CDragCheckListBox* list : {bidCols_, askCols_})
        connect(list, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
            // The handler also runs while FillColumns sets up its items. Checking the box again
            // raises itemChanged once more, but that ends there, because setting an unchanged
            // state raises nothing.
            L2ColumnItem item{it->data(Qt::UserRole).toInt(), it->checkState() == Qt::Checked};
            if (CL2GeneralModel::KeepPriceChecked(item))
                it->setCheckState(Qt::Checked);  // the price column cannot be hidden
        });
    connect(defaults, &QPushButton::clicked, this, &CL2GeneralPg::OnDefaults);
    connect(fontButton, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The dialog opens on the page's font: face, size, weight and slant.
        QFont start(Q(font.lfFaceName));
        // The stored height is in pixels and the dialog wants points: a height of -12 at 96 dpi
        // gives 72 * 12 / 96 = 9 points. Without a stored height the face's default size stays.
        if (hasFont && font.lfHeight != 0)
            start.setPointSize(std::max(1, static_cast<int>(std::lround(std::abs(72.0 * font.lfHeight) /
                                                                         std::max(1, logicalDpiY())))));
        start.setBold(font.lfWeight >= 700);
        start.setItalic(font.lfItalic != 0);
        // The font is taken over on OK alone; a cancelled dialog leaves the page's font and label
        // untouched.
        const QFont chosen = QFontDialog::getFont(&ok, start, this, {}, QFontDialog::DontUseNativeDialog);
        if (ok)
            SetFont(chosen);
    });
}

// Copies the model into the controls. The theme handler is held back until all of them are set,
// then runs once to bring the colour buttons into line with the theme.
void CL2GeneralPg::Refresh() {
    filling_ = true;
    const auto& v = model_.Values();
    theme_->setCurrentIndex(theme_->findData(ThemeIdOfNumber(v.theme)));
    // A stored precision that is not in the list selects the first entry, "2", instead of leaving
    // the box empty.
    decimals_->setCurrentIndex(std::max(0, decimals_->findText(Q(v.localPrec))));
    // A stored 0 gives index -1, which is no selection; Leave then refuses until the user picks an
    // entry.
    sideMode_->setCurrentIndex(v.buttonHilite - 1);
    for (std::size_t i = 0; i < 5; ++i)
        bbo_[i]->setChecked(v.bboHilite[i]);
    gridLines_->setChecked(v.gridLines);
    flip_->setChecked(v.flipColors);
    FillColumns(bidCols_, v.bidItems);
    FillColumns(askCols_, v.askItems);
    filling_ = false;
    OnThemeChanged();
    UpdateFontText();
}

void CL2GeneralPg::OnThemeChanged() {
    // The theme goes into the model before the questions below are asked, so they are answered
    // with the new choice in place.
    model_.Values().theme = ThemeNumberOfId(theme_->currentData().toInt());
    grid_->SetColour(model_.Values().gridColor);
    // With a theme whose colours cannot be edited the buttons are disabled and keep the colours
    // they showed last; the grid colour above is set either way.
    const bool editable = model_.ColoursEditable();
    if (editable) {
        const auto shown = model_.ShownColours(), defaults = model_.DefaultColours();
        for (std::size_t i = 0; i < 7; ++i) {
            colours_[i]->SetColour(shown[i]);
            colours_[i]->SetDefaultColour(defaults[i]);
        }
    }
    for (CColourButton* b : colours_)
        b->setEnabled(editable);
}

void CL2GeneralPg::FillColumns(CDragCheckListBox* list, const std::vector<L2ColumnItem>& items) {
    list->clear();
    for (const auto& item : items) {
        // The range test guards the index into the caption table. A kind outside 1 to 6, or one
        // without a caption, gets no row and is therefore absent from what ColumnsOf returns.
        const int caption = item.kind >= 1 && item.kind <= 6 ? kColumnCaptionIds[item.kind] : 0;
        if (caption == 0)
            continue;
        auto* it = new QListWidgetItem(Q(texts_(caption)), list);
        // The kind travels with the row, so a row dragged elsewhere still says which column it is.
        it->setData(Qt::UserRole, item.kind);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(item.checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Reads the rows from top to bottom, so the order the user dragged them into becomes the stored
// column order.
std::vector<L2ColumnItem> CL2GeneralPg::ColumnsOf(CDragCheckListBox* list) const {
    std::vector<L2ColumnItem> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back({list->item(i)->data(Qt::UserRole).toInt(), list->item(i)->checkState() == Qt::Checked});
    return out;
}

// Copies the controls into the model. The theme and the precision are written before the check
// that can refuse, so a refusal leaves those two already changed. The font is not part of this: it
// stays in the page's public members.
bool CL2GeneralPg::Leave() {
    auto& v = model_.Values();
    v.theme = ThemeNumberOfId(theme_->currentData().toInt());
    v.localPrec = S(decimals_->currentText());
    if (sideMode_->currentIndex() < 0) {
        XMessageBox(this, texts_(3498), texts_(3499), MB_OK | MB_ICONWARNING);
        sideMode_->setFocus();
        return false;
    }
    v.buttonHilite = sideMode_->currentIndex() + 1;
    for (std::size_t i = 0; i < 5; ++i)
        v.bboHilite[i] = bbo_[i]->isChecked();
    v.gridLines = gridLines_->isChecked();
    v.flipColors = flip_->isChecked();
    v.bidItems = ColumnsOf(bidCols_);
    v.askItems = ColumnsOf(askCols_);
    return true;
}

void CL2GeneralPg::OnDefaults() {
    // The model receives the same text that forms the last entry of the decimals box, in the
    // user's language.
    model_.Defaults(texts_(3485));
    // The font lives on the page and not in the model, so it is reset here; Refresh then renews
    // the label along with the controls.
    font = defaultFont;
    hasFont = true;
    Refresh();
}

void CL2GeneralPg::SetFont(const QFont& f) {
    font.lfFaceName = S(f.family());
    // A negative height means character height in pixels, the LOGFONT convention: 9 points at 96
    // dpi is 9 * 96 / 72 = 12, stored as -12. UpdateFontText does the reverse.
    font.lfHeight = -static_cast<int>(std::lround(f.pointSizeF() * logicalDpiY() / 72.0));
    font.lfWeight = f.bold() ? 700 : 400;
    font.lfItalic = f.italic() ? 1 : 0;
    hasFont = true;
    UpdateFontText();
}

void CL2GeneralPg::UpdateFontText() {
    if (!hasFont) {
        fontText_->clear();
        return;
    }
    const int points = static_cast<int>(std::lround(-72.0 * font.lfHeight / std::max(1, logicalDpiY())));
    std::string text = Fill(texts_(2603), font.lfFaceName, points);
    if (font.lfWeight == 700)
        text += texts_(2601);
    if (font.lfItalic)
        text += texts_(2602);
    fontText_->setText(Q(text));
}

// ---- book page -----------------------------------------------------------------------------------

CL2LevelTwoPg::CL2LevelTwoPg(QWidget* parent, L2Texts texts, CL2BookPageModel& model, L2FilterTarget filterTarget)
    : QWidget(parent), texts_(std::move(texts)), model_(model), filterTarget_(filterTarget) {
    auto* g = new QGridLayout(this);
    struct CheckDef {
        int id;
        const char* text;
    };
    // The ids listed here are the keys of checks_. Refresh, Take and UpdateEnables look boxes up
    // with operator[], which yields a null pointer for an unknown key, so an id must be added or
    // removed in all of them together.
    const CheckDef defs[] = {{2022, "Highlight specific ECNs"}, {2055, "Show book"}, {2056, "Highlight ECNs"},
                             {2053, "Show seconds"}, {2032, "Maker filter"}, {2034, "Include orders"},
                             {2008, "Highlight orders"}, {1003, "Order account"}, {2035, "Filter odd lots"},
                             {1007, "Autosize columns"}, {1014, "Book filters"}, {2047, "ARCA"}, {2046, "ATTN"},
                             {2048, "NYSE"}, {2049, "AMEX"}, {2020, "NOCI"}, {1836, "BATS"}, {2050, "Total view"}};
    int row = 0, col = 0;
    for (const auto& d : defs) {
        auto* c = Check(this, d.id, QString::fromLatin1(d.text));
        checks_[d.id] = c;
        g->addWidget(c, row, col);
        // Eighteen boxes at three to a row fill rows 0 to 5 and leave col at 0, so the combo boxes
        // below begin on a row of their own.
        if (++col == 3) {
            col = 0;
            ++row;
        }
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!filling_)
                UpdateEnables();
        });
    }
    ++row;
    sort_ = Combo(this, 2030);
    sort_->addItem(Q(texts_(2679)));
    sort_->addItem(Q(texts_(2609)));
    ecnMode_ = Combo(this, 2031);
    ecnMode_->addItem(Q(texts_(3502)));
    ecnMode_->addItem(Q(texts_(3501)));
    entire_ = Combo(this, 2033);
    entire_->addItem(Q(texts_(3500)));
    entire_->addItem(Q(texts_(3486)));
    g->addWidget(sort_, row, 0);
    g->addWidget(ecnMode_, row, 1);
    g->addWidget(entire_, row, 2);
    ++row;
    filter_ = new QLabel(this);
    SetCtrlId(filter_, 2036);
    g->addWidget(filter_, row, 0);
    auto* colours = Button(this, 1168, QStringLiteral("Maker colours..."));
    auto* makers = Button(this, 2023, QStringLiteral("Symbol makers..."));
    auto* filters = Button(this, 2058, QStringLiteral("Filters..."));
    g->addWidget(colours, row, 1);
    g->addWidget(makers, row, 2);
    ++row;
    g->addWidget(filters, row, 0);
    for (int i = 0; i < 8; ++i) {
        colours_[static_cast<std::size_t>(i)] = new CColourButton(this, kBookColourIds[i]);
        colours_[static_cast<std::size_t>(i)]->SetDefaultText(Q(texts_(2600)));
        colours_[static_cast<std::size_t>(i)]->SetDefaultColour(i == 0 ? 0xFF0000 : (i % 2 == 1 ? 0xFFFFFF : 0x008000));
        g->addWidget(colours_[static_cast<std::size_t>(i)], row + 1 + i / 4, i % 4 == 3 ? 2 : i % 4);
    }
    auto* defaults = Button(this, 1278, QStringLiteral("Defaults"));
    g->addWidget(defaults, row + 3, 2);
    // By default the dialogs run modally; a caller can replace the hook before a button is
    // pressed.
    runDialog = [](QDialog& d) { return d.exec(); };
    connect(colours, &QPushButton::clicked, this, &CL2LevelTwoPg::OnMakerColours);
    connect(makers, &QPushButton::clicked, this, &CL2LevelTwoPg::OnSymbolMakers);
    connect(filters, &QPushButton::clicked, this, &CL2LevelTwoPg::OnFilterList);
    connect(defaults, &QPushButton::clicked, this, &CL2LevelTwoPg::OnDefaults);
}

void CL2LevelTwoPg::Refresh() {
    // Without the flag the first box that changes would run Take, and the old state of the
    // controls not yet filled would overwrite the model being read here.
    filling_ = true;
    const auto& v = model_.Values();
    const std::pair<int, bool> flags[] = {
        {2022, v.hiliteSpecEcn}, {2055, v.showLevel2}, {2056, v.ecnHiliteOn},  {2053, v.showSeconds},
        {2032, v.selectEcns},    {2034, v.includeOrders}, {2008, v.hiliteOrders}, {1003, v.displayOrderAcct},
        {2035, v.filterOddLot},  {1007, v.autosizeCols},  {1014, v.bookFilters},  {2047, v.books[0]},
        {2046, v.books[1]},      {2048, v.books[2]},      {2049, v.books[3]},     {2020, v.books[4]},
        {1836, v.books[5]},      {2050, v.totalView}};
    for (auto [id, on] : flags)
        checks_[id]->setChecked(on);
    sort_->setCurrentIndex(v.sortIndex);
    ecnMode_->setCurrentIndex(v.ecnHiliteIndex);
    entire_->setCurrentIndex(v.entireBookIndex);
    filter_->setText(Q(v.filter));
    for (std::size_t i = 0; i < 8; ++i)
        colours_[i]->SetColour(v.colours[i]);
    filling_ = false;
    // Runs once by hand, since the toggles above were ignored.
    UpdateEnables();
}

void CL2LevelTwoPg::Take() {
    auto& v = model_.Values();
    auto on = [this](int id) { return checks_[id]->isChecked(); };
    v.hiliteSpecEcn = on(2022);
    v.showLevel2 = on(2055);
    v.ecnHiliteOn = on(2056);
    v.showSeconds = on(2053);
    v.selectEcns = on(2032);
    v.includeOrders = on(2034);
    v.hiliteOrders = on(2008);
    v.displayOrderAcct = on(1003);
    v.filterOddLot = on(2035);
    v.autosizeCols = on(1007);
    v.bookFilters = on(1014);
    // The order must match books[0] to books[5] in Refresh: ids 2047, 2046, 2048, 2049, 2020,
    // 1836.
    v.books = {on(2047), on(2046), on(2048), on(2049), on(2020), on(1836)};
    v.totalView = on(2050);
    v.sortIndex = sort_->currentIndex();
    v.ecnHiliteIndex = ecnMode_->currentIndex();
    v.entireBookIndex = entire_->currentIndex();
    // The label is the source here, so anything that changes the model's filter must also set the
    // label, or the next Take puts the old text back.
    v.filter = S(filter_->text());
    for (std::size_t i = 0; i < 8; ++i)
        v.colours[i] = colours_[i]->GetColour();
}

void CL2LevelTwoPg::UpdateEnables() {
    // The model works out the enable flags from its own values, so the controls are copied in
    // first.
    Take();
    const L2BookEnables e = model_.Enables();
    // These buttons are kept in no member and are found by id below this page. The search starts
    // at the page because ids such as 1003 and 1278 occur on both pages.
    for (int id : {2023, 1168})
        FindCtrl(this, id)->setEnabled(e.symbolMakers);
    colours_[0]->setEnabled(e.symbolMakers);
    colours_[1]->setEnabled(e.symbolMakers);
    FindCtrl(this, 2058)->setEnabled(e.filterList);
    ecnMode_->setEnabled(e.ecnMode);
    checks_[2034]->setEnabled(e.includeOrders);
    checks_[2008]->setEnabled(e.ownOrderFlags);
    checks_[1003]->setEnabled(e.ownOrderFlags);
    for (std::size_t i = 2; i < 8; ++i)
        colours_[i]->setEnabled(e.orderColours);
    for (int id : {2047, 1836, 2046, 2020, 2050, 2048, 2049})
        checks_[id]->setEnabled(e.bookChecks);
    entire_->setEnabled(e.entireBook);
}

bool CL2LevelTwoPg::Leave() {
    Take();
    // The model checks the values just taken and returns the text id of its objection, or 0 to
    // agree. Focus then goes to the filter list button.
    if (const int message = model_.Leave(); message != 0) {
        XMessageBox(this, texts_(message), texts_(3504), MB_OK | MB_ICONWARNING);
        FindCtrl(this, 2058)->setFocus();
        return false;
    }
    return true;
}

void CL2LevelTwoPg::OnDefaults() {
    // The combo boxes and colour buttons raise nothing this page listens to, so their latest state
    // is fetched before Refresh would overwrite it. What Defaults leaves alone survives that way.
    Take();
    model_.Defaults(texts_(2694));
    Refresh();
}

void CL2LevelTwoPg::OnMakerColours() {
    CL2MakerColorsDlg d(this, texts_, model_.Values().ecnColors);
    runDialog(d);
}

void CL2LevelTwoPg::OnSymbolMakers() {
    CL2SymMakersDlg d(this, texts_, model_.Values().specEcns);
    runDialog(d);
}

void CL2LevelTwoPg::OnFilterList() {
    Take();
    L2FilterTarget target = filterTarget_;
    // The dialog works on the shared target, with a pointer to this page's filter added to a local
    // copy for the length of the call.
    target.pageFilter = &model_.Values().filter;
    CMakerFiltersDlg d(this, texts_, target);
    if (runDialog(d) == QDialog::Accepted)
        model_.Values().filter = d.m_strChosen;
    // Set after a cancel too, because the dialog held a pointer to the filter, and the label must
    // agree with the model for the next Take.
    filter_->setText(Q(model_.Values().filter));
}

// ---- the sheet -----------------------------------------------------------------------------------

CL2SettingsSheet::CL2SettingsSheet(QWidget* parent, L2Texts texts, CL2GeneralModel& general, CL2BookPageModel& book,
                                   L2FilterTarget filterTarget)
    : QDialog(parent) {
    setWindowTitle(Q(texts(3504)));
    auto* lay = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    general_ = new CL2GeneralPg(tabs_, texts, general);
    book_ = new CL2LevelTwoPg(tabs_, texts, book, filterTarget);
    tabs_->addTab(general_, QStringLiteral("General"));
    tabs_->addTab(book_, Q(texts(3504)));
    lay->addWidget(tabs_);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), 2);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(box);
    // Both models must be filled by now. The general page has no font yet, so its font label
    // starts empty; after setting the font members through General(), call Refresh to show them.
    general_->Refresh();
    book_->Refresh();
}

// The general page is asked first, whichever tab is showing. A page that refuses is brought to the
// front and the sheet stays open; pressing OK again takes both pages from the start.
void CL2SettingsSheet::accept() {
    if (!general_->Leave()) {
        tabs_->setCurrentWidget(general_);
        return;
    }
    if (!book_->Leave()) {
        tabs_->setCurrentWidget(book_);
        return;
    }
    QDialog::accept();
}

} // namespace tvl::level2
