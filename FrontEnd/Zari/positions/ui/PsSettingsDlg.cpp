// The position settings sheet and the totalled-columns dialog.
#include "FrontEnd/Zari/positions/ui/PsSettingsDlg.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "FrontEnd/Zari/positions/core/PosColumns.h"
#include "FrontEnd/Zari/positions/core/PsThemes.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"

namespace tvl::positions {
namespace {
// Builds the settings sheet and its totalled-columns dialog, and turns their controls back into
// settings values. The sheet edits its own result_: the font and the totalled columns are written
// there as soon as they are chosen, while the other controls are read only by Collect, after
// Validate has passed on OK. UpdateEnables runs after each change on the second page and keeps
// dependent controls in step. The settingTheme_ flag lets code move the theme box without loading
// that theme's colours.
QString Res(const IPosTexts& t, int id) { return QString::fromStdString(t.ResString(id)); }
// Stores the control id as a property and hands the widget back, so creating and tagging fit in
// one expression.
template <class W>
W* Tagged(W* w, int id) {
    w->setProperty("ctrlId", id);
    return w;
}
// Ids, names and the Colours array share one index, so entries must be added or moved in all of
// them together.
constexpr int kColourIds[9] = {1024, 1025, 1060, 1003, 1004, 1005, 1657, 1331, 1658};
const char* const kColourNames[9] = {"Background 1", "Background 2", "Grid", "Text", "Positive", "Negative", "Long", "Short", "Totals"};
} // namespace

CPsTotalColsDlg::CPsTotalColsDlg(std::array<int, 92>& cols, const IPosTexts& texts, QWidget* parent)
    : QDialog(parent), cols_(cols) {
    setProperty("ctrlId", 389);
    auto* layout = new QVBoxLayout(this);
    list_ = Tagged(new CCheckListBox(this), 1342);
    // Rows are added in the order of TotalColumnChoices; accept relies on this to turn a row
    // number back into a column id.
    for (auto [text, id] : TotalColumnChoices()) {
        const int row = list_->AddString(Res(texts, text));
        bool ticked = false;
        // The list of ids ends at the first negative entry or after 91 entries, whichever comes
        // first.
        for (int i = 0; i < 91 && cols_[static_cast<std::size_t>(i)] >= 0; ++i)
            ticked |= cols_[static_cast<std::size_t>(i)] == id;
        list_->SetCheck(row, ticked);
    }
    layout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    auto* clear = Tagged(new QPushButton(QStringLiteral("Clear All"), this), 1119);
    auto* all = Tagged(new QPushButton(QStringLiteral("Select All"), this), 1120);
    connect(clear, &QPushButton::clicked, this, [this] { list_->CheckAll(false); });
    connect(all, &QPushButton::clicked, this, [this] { list_->CheckAll(true); });
    buttons->addWidget(clear);
    buttons->addWidget(all);
    layout->addLayout(buttons);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

// Rewrites cols_ only on OK, so Cancel leaves the former choice alone. The ticked ids are packed
// to the front in list order.
void CPsTotalColsDlg::accept() {
    std::size_t n = 0;
    const auto& choices = TotalColumnChoices();
    for (int i = 0; i < list_->GetCount(); ++i)
        if (list_->GetCheck(i))
            cols_[n++] = choices[static_cast<std::size_t>(i)].second;
    // Fills the rest with the end mark: three ticked columns give ids in slots 0 to 2 and -1 in
    // slots 3 to 90.
    while (n < 91)
        cols_[n++] = -1;
    QDialog::accept();
}

CPsSettingsDlg::CPsSettingsDlg(const PsSettings& current, const IPosTexts& texts, bool listOE, QWidget* parent)
    : QDialog(parent), texts_(texts), result_(current), listOE_(listOE) {
    setWindowTitle(Res(texts, 6464));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->addTab(BuildGeneral(), QStringLiteral("General"));
    tabs_->addTab(BuildMisc(), QStringLiteral("Miscellaneous"));
    layout->addWidget(tabs_);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    // Runs once both pages exist, because the calls made while they were being built return early.
    UpdateEnables();
}

QWidget* CPsSettingsDlg::BuildGeneral() {
    auto* page = Tagged(new QWidget, 235);
    auto* grid = new QGridLayout(page);
    theme_ = Tagged(new QComboBox(page), 1062);
    for (int text : ThemeListTexts())
        theme_->addItem(Res(texts_, text), text);
    // Selected before the signal is connected; otherwise opening the sheet would load the theme's
    // colours over the trader's own.
    theme_->setCurrentIndex(theme_->findData(ThemeTextOfIndex(result_.SkinTheme)));
    connect(theme_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!settingTheme_)
            ApplyTheme(theme_->itemData(i).toInt());
    });
    grid->addWidget(theme_, 0, 0, 1, 2);
    for (int i = 0; i < 9; ++i) {
        auto* b = Tagged(new CColourButton(page, kColourIds[i]), kColourIds[i]);
        b->SetColour(result_.Colours[static_cast<std::size_t>(i)]);
        b->SetDefaultColour(result_.Colours[static_cast<std::size_t>(i)]);
        b->SetDefaultText(Res(texts_, 2600));
        // A colour picked by hand moves the theme box to the entry of text 2692. The flag stops
        // that move from applying a theme over the colour just picked.
        connect(b, &CColourButton::colourChosen, this, [this] {
            settingTheme_ = true;
            theme_->setCurrentIndex(theme_->findData(2692));
            settingTheme_ = false;
        });
        colours_[static_cast<std::size_t>(i)] = b;
        grid->addWidget(new QLabel(QString::fromLatin1(kColourNames[i]), page), 1 + i, 0);
        grid->addWidget(b, 1 + i, 1);
    }
    grid_ = Tagged(new QCheckBox(QStringLiteral("Grid lines"), page), 1061);
    grid_->setChecked(result_.SkinGridLines);
    grid->addWidget(grid_, 10, 0, 1, 2);
    auto* fontButton = Tagged(new QPushButton(QStringLiteral("Font..."), page), 1045);
    font_ = Tagged(new QLabel(page), 1048);
    ShowFont();
    connect(fontButton, &QPushButton::clicked, this, [this] {
        // The font dialog starts from the list's own font, or from the sheet's font when none is
        // stored.
        QFont now = font();
        if (!result_.SkinFont.empty())
            now.fromString(QString::fromStdString(result_.SkinFont));
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, now, this);
        if (ok) {
            result_.SkinFont = chosen.toString().toStdString();
            ShowFont();
        }
    });
    grid->addWidget(fontButton, 11, 0);
    grid->addWidget(font_, 11, 1);
    columns_ = Tagged(new CCheckListBox(page), 1329);
    // One row is added for each column id in ascending order, so row and id are the same number;
    // Collect reads the ticks by id.
    for (int id = 0; id < kColumnCount; ++id) {
        const int row = columns_->AddString(QString::fromStdString(ColumnTitle(id, texts_)).left(79));
        const int w = result_.Widths[static_cast<std::size_t>(id)];
        // A negative width means none was set and the column's default decides; a width of 0 means
        // hidden. A stored -1 with a default of 0 is therefore unticked, and a stored 120 is
        // ticked.
        columns_->SetCheck(row, (w < 0 ? DefaultColumnWidth(id) : w) > 0);
    }
    grid->addWidget(columns_, 0, 2, 12, 1);
    auto* clear = Tagged(new QPushButton(QStringLiteral("Clear All"), page), 1119);
    auto* all = Tagged(new QPushButton(QStringLiteral("Select All"), page), 1120);
    auto* defaults = Tagged(new QPushButton(QStringLiteral("Defaults"), page), 1278);
    connect(clear, &QPushButton::clicked, this, [this] { columns_->CheckAll(false); });
    connect(all, &QPushButton::clicked, this, [this] { columns_->CheckAll(true); });
    connect(defaults, &QPushButton::clicked, this, [this] { GeneralDefaults(); });
    grid->addWidget(clear, 12, 0);
    grid->addWidget(all, 12, 1);
    grid->addWidget(defaults, 12, 2);
    return page;
}

QWidget* CPsSettingsDlg::BuildMisc() {
    auto* page = Tagged(new QWidget, 231);
    auto* grid = new QGridLayout(page);
    int row = 0;
    // Sets the state before connecting, so the initial value raises no UpdateEnables call. The
    // current value of row decides the grid line, so row must be advanced after each line.
    auto check = [&](int id, const QString& text, bool on) {
        auto* c = Tagged(new QCheckBox(text, page), id);
        c->setChecked(on);
        connect(c, &QCheckBox::toggled, this, [this] { UpdateEnables(); });
        grid->addWidget(c, row, 0);
        return c;
    };
    auto combo = [&](int id, std::initializer_list<int> texts, int index) {
        auto* c = Tagged(new QComboBox(page), id);
        for (int t : texts)
            c->addItem(Res(texts_, t));
        c->setCurrentIndex(index);
        connect(c, &QComboBox::currentIndexChanged, this, [this] { UpdateEnables(); });
        grid->addWidget(c, row, 1);
        return c;
    };
    autoSort_ = check(1096, QStringLiteral("Re-sort automatically"), result_.SortInterval >= 0);
    // An interval outside 0 to 5 leaves the box blank rather than on a wrong entry. With 7 stored,
    // the check box is ticked and UpdateEnables then picks entry 4.
    period_ = combo(1097, {6483, 6484, 6485, 6486, 6487, 6488}, result_.SortInterval >= 0 && result_.SortInterval <= 5 ? result_.SortInterval : -1);
    ++row;
    colorRow_ = check(1784, QStringLiteral("Color whole rows"), result_.ColorRow);
    colorBy_ = combo(1098, {3576, 6482}, result_.ColorRowBy >= 0 && result_.ColorRowBy <= 1 ? result_.ColorRowBy : -1);
    ++row;
    posOnly_ = check(1786, QStringLiteral("Open positions only"), result_.PosOnly);
    ++row;
    incHidden_ = check(1783, QStringLiteral("Totals include hidden positions"), result_.IncHidden);
    ++row;
    restore_ = check(1789, QStringLiteral("Reload last filter at start"), result_.RestoreFilter);
    ++row;
    totalsRow_ = check(1791, QStringLiteral("Show totals row"), result_.TotalRowPos >= 0);
    // Only 0 and 1 name a position; a negative TotalRowPos means no totals row and leaves the box
    // blank.
    totalPos_ = combo(1780, {6349, 6350}, result_.TotalRowPos == 0 || result_.TotalRowPos == 1 ? result_.TotalRowPos : -1);
    ++row;
    auto* cols = Tagged(new QPushButton(QStringLiteral("Totaled columns..."), page), 1777);
    totalColsButton_ = cols;
    connect(cols, &QPushButton::clicked, this, [this] {
        // Works directly on result_.TotalCols, which Collect does not touch, so this dialog's own
        // OK is what stores the choice.
        CPsTotalColsDlg dlg(result_.TotalCols, texts_, this);
        dlg.exec();
    });
    grid->addWidget(cols, row++, 1);
    totalStatus_ = check(1792, QStringLiteral("Totals in status bar"), result_.TotalStatus);
    ++row;
    confirm_ = check(1300, QStringLiteral("Confirm orders"), result_.OrderConfirm);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("Double-click action"), page), row, 0);
    dblClick_ = combo(1779, {2681, 6489, 6253, 6254, 6490, 6491, 6492, 6493, 7388, 6494}, -1);
    // The extra entry becomes index 10 and exists only with listOE_; UpdateEnables tests for that
    // index.
    if (listOE_)
        dblClick_->addItem(Res(texts_, 6495));
    // Must follow the optional entry, because the range check uses the item count: a stored 10 is
    // kept with listOE_ and left blank without it, and Validate then asks for a choice.
    dblClick_->setCurrentIndex(result_.DoubleClkAct >= 0 && result_.DoubleClkAct < dblClick_->count() ? result_.DoubleClkAct : -1);
    ++row;
    colDbl_ = check(1627, QStringLiteral("Side from price column"), result_.ColDblClk);
    ++row;
    expAbs_ = check(1785, QStringLiteral("Absolute exposure"), result_.ExpAbs);
    ++row;
    auto* defaults = Tagged(new QPushButton(QStringLiteral("Defaults"), page), 1278);
    connect(defaults, &QPushButton::clicked, this, [this] { MiscDefaults(); });
    grid->addWidget(defaults, row, 1);
    return page;
}

void CPsSettingsDlg::UpdateEnables() {
    // expAbs_ is the last control created that this method uses, so once it is set the others
    // exist too.
    if (expAbs_ == nullptr)
        return;  // still being built
    // A ticked box gets a choice at once instead of a blank list. Setting the index calls this
    // method again through the signal; the nested call finds an index of 0 or more and goes no
    // deeper.
    if (autoSort_->isChecked() && period_->currentIndex() < 0)
        period_->setCurrentIndex(4);
    if (totalsRow_->isChecked() && totalPos_->currentIndex() < 0)
        totalPos_->setCurrentIndex(0);
    period_->setEnabled(autoSort_->isChecked());
    colorBy_->setEnabled(colorRow_->isChecked());
    // Disabling a control does not clear it: its tick stays and Collect still stores it.
    incHidden_->setEnabled(posOnly_->isChecked());
    totalPos_->setEnabled(totalsRow_->isChecked());
    totalColsButton_->setEnabled(totalsRow_->isChecked());
    const int act = dblClick_->currentIndex();
    // The price column option applies to two double-click actions only: index 4 (text 6490) and
    // index 10, the entry added with listOE_.
    colDbl_->setEnabled(act == 4 || act == 10);
}

// Loads a theme's nine colours into the buttons, both as current and as default colour. A text id
// without a preset leaves the buttons as they are.
void CPsSettingsDlg::ApplyTheme(int textId) {
    const auto preset = ThemeColours(textId);
    if (!preset)
        return;
    for (int i = 0; i < 9; ++i) {
        colours_[static_cast<std::size_t>(i)]->SetColour((*preset)[static_cast<std::size_t>(i)]);
        colours_[static_cast<std::size_t>(i)]->SetDefaultColour((*preset)[static_cast<std::size_t>(i)]);
    }
}

// The label names the list font by face and size in points, then bold and italic; without a font of
// its own the list uses the application's, and the label names that one.
void CPsSettingsDlg::ShowFont() {
    QFont f = font();
    if (!result_.SkinFont.empty())
        f.fromString(QString::fromStdString(result_.SkinFont));
    // A font sized in pixels reports no point size, so it is converted: 16 pixels at 96 dpi give
    // 72 * 16 / 96 = 12 points. The lower limit of 1 prevents a division by zero.
    const int points = f.pointSize() > 0 ? f.pointSize()
                                         : static_cast<int>(std::lround(72.0 * f.pixelSize() / std::max(1, logicalDpiY())));
    QString text = Res(texts_, 2603);
    // The resource text carries printf-style marks that are replaced by hand; a text without a
    // mark is left as it is.
    if (const qsizetype at = text.indexOf(QLatin1String("%s")); at >= 0)
        text.replace(at, 2, f.family());
    if (const qsizetype at = text.indexOf(QLatin1String("%d")); at >= 0)
        text.replace(at, 2, QString::number(points));
    // Weights heavier than bold are labelled bold as well.
    if (f.weight() >= QFont::Bold)
        text += Res(texts_, 2601);
    if (f.italic())
        text += Res(texts_, 2602);
    font_->setText(text);
}

void CPsSettingsDlg::GeneralDefaults() {
    // The signal is held back and the theme applied by a direct call, because the box sends no
    // change signal when this theme is already selected and hand-picked colours would then remain.
    settingTheme_ = true;
    theme_->setCurrentIndex(theme_->findData(3490));
    settingTheme_ = false;
    ApplyTheme(3490);
    grid_->setChecked(false);
    result_.SkinFont.clear();
    ShowFont();
    columns_->CheckAll(false);
    // Only the columns with ids 0 to 7 are shown by default. Stored widths are not reset here;
    // Collect works them out from the ticks.
    for (int i = 0; i < 8; ++i)
        columns_->SetCheck(i, true);
}

void CPsSettingsDlg::MiscDefaults() {
    // The lists beside these boxes and the totalled columns keep their choices; only the ticks are
    // cleared.
    for (QCheckBox* c : {autoSort_, colorRow_, posOnly_, incHidden_, totalsRow_, totalStatus_, restore_, colDbl_, expAbs_})
        c->setChecked(false);
    confirm_->setChecked(true);
    dblClick_->setCurrentIndex(1);
    // Called directly because boxes that already had their default state send no signal.
    UpdateEnables();
}

// Stops at the first ticked option whose list has no choice, or at a missing double-click action,
// and reports that one alone.
bool CPsSettingsDlg::Validate() {
    auto fail = [this](int text, QWidget* focus) {
        QMessageBox::warning(this, Res(texts_, 6464), Res(texts_, text));
        // The fields checked here are all on the second page, which must be in front before one of
        // them can show the focus.
        tabs_->setCurrentIndex(1);
        focus->setFocus();
        return false;
    };
    if (autoSort_->isChecked() && period_->currentIndex() < 0)
        return fail(6496, period_);
    if (colorRow_->isChecked() && colorBy_->currentIndex() < 0)
        return fail(6497, colorBy_);
    if (totalsRow_->isChecked() && totalPos_->currentIndex() < 0)
        return fail(6351, totalPos_);
    if (dblClick_->currentIndex() < 0)
        return fail(6259, dblClick_);
    return true;
}

// Expects Validate to have passed: the sort period, totals position and double-click action are
// stored as the raw list index, which is -1 for a blank list.
void CPsSettingsDlg::Collect() {
    PsSettings& r = result_;
    r.SkinTheme = ThemeIndexOfText(theme_->currentData().toInt());
    for (int i = 0; i < 9; ++i)
        r.Colours[static_cast<std::size_t>(i)] = colours_[static_cast<std::size_t>(i)]->GetColour();
    r.SkinGridLines = grid_->isChecked();
    for (int id = 0; id < kColumnCount; ++id) {
        int& w = r.Widths[static_cast<std::size_t>(id)];
        // Works out the width shown so far, then applies the tick. Unticked stores 0; ticked with
        // a width of 0 stores 70, so the column becomes visible; ticked with 120 keeps 120; ticked
        // with -1 and a default of 50 stores 50.
        const int current = w < 0 ? DefaultColumnWidth(id) : w;
        if (!columns_->GetCheck(id))
            w = 0;
        else if (current <= 0)
            w = 70;
        else
            w = current;
    }
    // -1 stands for no automatic sorting, so the period's choice is dropped when the box is
    // unticked.
    r.SortInterval = autoSort_->isChecked() ? period_->currentIndex() : -1;
    r.ColorRow = colorRow_->isChecked();
    // A blank list is possible while row colouring is off, and is stored as 0 to stay a valid
    // index.
    r.ColorRowBy = colorBy_->currentIndex() < 0 ? 0 : colorBy_->currentIndex();
    r.PosOnly = posOnly_->isChecked();
    r.IncHidden = incHidden_->isChecked();
    r.RestoreFilter = restore_->isChecked();
    r.TotalRowPos = totalsRow_->isChecked() ? totalPos_->currentIndex() : -1;
    r.TotalStatus = totalStatus_->isChecked();
    r.OrderConfirm = confirm_->isChecked();
    r.DoubleClkAct = dblClick_->currentIndex();
    r.ColDblClk = colDbl_->isChecked();
    r.ExpAbs = expAbs_->isChecked();
}

// On a failed check the base accept is not called, so the sheet stays open with the entries as
// typed and Collect has not run.
void CPsSettingsDlg::accept() {
    if (!Validate())
        return;
    Collect();
    QDialog::accept();
}

} // namespace tvl::positions
