// The ladder settings dialog: controls under the system's ids, filled from a copy of the
// window's settings and read back on OK after the checks of the settings rules.
#include "FrontEnd/Zari/ladder/ui/DomeSettingsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "FrontEnd/Zari/ladder/ui/DomeQtFont.h"
#include "gui/controls/ColourButton.h"
#include "gui/controls/ListControls.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"

namespace tvl::ladder {

namespace {

// Builds the settings dialog on a private copy of the window's settings and writes the edits back
// into that copy. The constructor creates the controls and fills them from values_; most of them
// are read again only in accept(), once the checks pass. Scheme colours, the sound file and the
// font go into values_ while the dialog is still open, so a caller must take Values() only after
// an accepted close. OnThemeChanged() swaps the scheme the buttons show and relies on shownTheme_
// to know whose colours they hold, while IdleUpdate() copies scheme edits back and reapplies the
// enabling rules.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Turns an index from 0 to 8 into the address of one colour field, so one loop can load, default
// or store all nine. Index 2 is lastBack and so belongs to button 1005. The pointer is good only
// while c lives.
std::uint32_t* SkinSlot(DomeColours& c, int i) {
    std::uint32_t* slot[] = {&c.gridBack1, &c.gridText, &c.lastBack, &c.lastText, &c.bidBack,
                              &c.bidText,   &c.askBack,  &c.askText,  &c.gridLines};
    return slot[i];
}
// Control ids of the skin colour buttons in the order of SkinSlot, and their defaults.
constexpr int kSkinIds[9] = {1022, 1023, 1005, 2215, 1006, 2216, 1008, 2217, 1060};
// Button i edits entry i of a ColourScheme, so this order decides which scheme colour each button
// changes.
constexpr int kSchemeIds[7] = {1980, 1981, 1982, 1983, 1984, 1985, 1003};
// BboHilite items 1-5 and their checks.
constexpr int kBboIds[5] = {1999, 1998, 1997, 1996, 2000};
// Check-box labels: the language table's text where it has one (id above 0), else the dialog's
// own English label.
struct Label {
    int id;
    const char* english;
};
// Runs parallel to kBboIds and values_.bboHilite: entry 0 is Ask Size under id 1999, entry 4 is
// Bid Size under id 2000. Reordering one of the three alone would tie a label to another item's
// flag.
constexpr Label kBboLabels[5] = {{2854, "Ask Size"}, {2837, "Ask"}, {2834, "Last"}, {2836, "Bid"}, {2853, "Bid Size"}};
constexpr Label kSoundLabel{0, "Trade sound"};

} // namespace

// The settings are copied but services is kept by reference, so it must outlive the dialog. The
// theme, sound and column signals are connected last because their handlers reach controls that
// are created late, such as columns_.
CDomeSettingsDlg::CDomeSettingsDlg(const CDomeSettings& values, IDomeServices& services, bool ladderLayout,
                                   QWidget* parent)
    : QDialog(parent), services_(services), values_(values), templateId_(ladderLayout ? 309 : 525) {
    auto load = [this](int id) { return Q(services_.LoadResString(id)); };
    setWindowTitle(load(templateId_));
    auto* g = new QGridLayout(this);
    // Quantities.
    defQty_ = new QComboBox(this);
    tvlgui::SetComboEditable(defQty_, true);
    SetCtrlId(defQty_, 2262);
    defQty_->addItem(load(4602));
    // A stored quantity below 1 is shown as text 4602 instead of a number, while 100 shows as
    // "100". accept() turns the text back with DefaultQuantityFromText().
    defQty_->setEditText(values_.defQty < 1 ? load(4602) : QString::number(values_.defQty));
    g->addWidget(defQty_, 0, 0);
    auto* presetRow = new QWidget(this);
    auto* pl = new QHBoxLayout(presetRow);
    pl->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        presets_[i] = new QLineEdit(QString::number(values_.presets[i]), presetRow);
        SetCtrlId(presets_[i], kPresetEditIds[i]);
        pl->addWidget(presets_[i]);
    }
    g->addWidget(presetRow, 0, 1, 1, 3);
    // Trade sound.
    auto label = [&load](const Label& l) { return l.id > 0 ? load(l.id) : QString::fromLatin1(l.english); };
    sound_ = new QCheckBox(label(kSoundLabel), this);
    SetCtrlId(sound_, 1067);
    sound_->setChecked(values_.tradeSound);
    soundName_ = new QLabel(Q(SoundFileName(values_.tradeWavFile)), this);
    SetCtrlId(soundName_, 1069);
    browse_ = new QPushButton(QStringLiteral("..."), this);
    SetCtrlId(browse_, 1068);
    g->addWidget(sound_, 1, 0);
    g->addWidget(soundName_, 1, 1, 1, 2);
    g->addWidget(browse_, 1, 3);
    connect(browse_, &QPushButton::clicked, this, &CDomeSettingsDlg::OnBrowse);
    // Book options and the quote-strip colouring.
    const struct { QCheckBox** box; int id; Label text; bool on; } checks[] = {
        {&brokerCode_, 1002, {5745, "Broker Codes"}, values_.brokerCode},
        {&brokerName_, 1004, {0, "Broker names"}, values_.brokerName},
        {&autosize_, 1007, {106, "Autosize Columns"}, values_.autosizeCols != 0},
        {&grid_, 1061, {0, "Grid lines"}, values_.showGrid}};
    int col = 0;
    for (const auto& c : checks) {
        *c.box = new QCheckBox(label(c.text), this);
        SetCtrlId(*c.box, c.id);
        (*c.box)->setChecked(c.on);
        g->addWidget(*c.box, 2, col++);
    }
    for (std::size_t i = 0; i < bbo_.size(); ++i) {
        bbo_[i] = new QCheckBox(label(kBboLabels[i]), this);
        SetCtrlId(bbo_[i], kBboIds[i]);
        bbo_[i]->setChecked(values_.bboHilite[i]);
        // Four boxes to a row: items 0-3 fill row 3, and item 4 goes to row 3 + 4/4 = 4, column 0.
        // The font controls share that row and therefore start at column 1.
        g->addWidget(bbo_[i], 3 + static_cast<int>(i) / 4, static_cast<int>(i) % 4);
    }
    // The grids' font: its description and the button that opens the font dialog.
    fontText_ = new QLabel(this);
    SetCtrlId(fontText_, 1048);
    auto* fontButton = new QPushButton(QStringLiteral("..."), this);
    SetCtrlId(fontButton, 1045);
    g->addWidget(fontText_, 4, 1, 1, 2);
    g->addWidget(fontButton, 4, 3);
    connect(fontButton, &QPushButton::clicked, this, &CDomeSettingsDlg::OnFont);
    ShowFont();
    // Skin colours, each with its default.
    DomeColours defaults;
    // Five buttons to a row, so i = 7 lands in row 5 + 7/5 = 6, column 2. The defaults come from a
    // freshly built DomeColours, not from the window's present colours.
    for (int i = 0; i < 9; ++i) {
        auto* b = new CColourButton(this, kSkinIds[i]);
        SetCtrlId(b, kSkinIds[i]);
        b->SetColour(*SkinSlot(values_.colours, i));
        b->SetDefaultColour(*SkinSlot(defaults, i));
        b->SetDefaultText(load(2600));
        skin_[static_cast<std::size_t>(i)] = b;
        g->addWidget(b, 5 + i / 5, i % 5);
    }
    // Theme list and the scheme buttons.
    themes_ = new QComboBox(this);
    SetCtrlId(themes_, 1062);
    for (const ThemeEntry& e : kThemeList)
        themes_->addItem(load(e.textId));
    g->addWidget(themes_, 7, 0);
    for (int i = 0; i < 7; ++i) {
        auto* b = new CColourButton(this, kSchemeIds[i]);
        SetCtrlId(b, kSchemeIds[i]);
        // No colour is set here; the OnThemeChanged() call at the end of the constructor loads the
        // colours and defaults of the selected scheme.
        b->SetDefaultText(load(2600));
        scheme_[static_cast<std::size_t>(i)] = b;
        g->addWidget(b, 8 + i / 4, i % 4);
        connect(b, &CColourButton::colourChosen, this, [this] { IdleUpdate(); });
    }
    // Columns in the grid's order, checked while shown.
    columns_ = new CDragCheckListBox(this);
    SetCtrlId(columns_, 1033);
    // Hidden columns, those of width 0, are listed unchecked instead of left out, so they can be
    // switched on again.
    for (const DomeColumn& c : values_.columns) {
        auto* item = new QListWidgetItem(load(kLadderHeadingIds[static_cast<std::size_t>(c.kind)]), columns_);
        // The kind travels with the item, because accept() must know each column after the rows
        // have been dragged into another order.
        item->setData(Qt::UserRole, c.kind);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(c.width > 0 ? Qt::Checked : Qt::Unchecked);
    }
    g->addWidget(columns_, 10, 0, 1, 4);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDomeSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDomeSettingsDlg::reject);
    g->addWidget(buttons, 11, 0, 1, 4);

    // Selected before the change signal is connected, so the handler is called once by hand.
    // shownTheme_ is still -1 then, which keeps the unfilled buttons from being copied over a
    // stored scheme.
    themes_->setCurrentIndex(ThemeListIndex(values_.theme));
    OnThemeChanged();
    connect(themes_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { OnThemeChanged(); });
    connect(sound_, &QCheckBox::toggled, this, [this] { IdleUpdate(); });
    // Put off to the next turn of the event loop, since IdleUpdate() may check a forced item again
    // and would change it inside its own signal. That change only schedules one more pass, which
    // finds the box checked and ends the chain.
    connect(columns_, &QListWidget::itemChanged, this, [this] { QTimer::singleShot(0, this, [this] { IdleUpdate(); }); });
    IdleUpdate();
}

// Works from the shown text and not from the list index, so the position in the list and the theme
// number may differ.
int CDomeSettingsDlg::SelectedTheme() const {
    return ThemeOfListText(themes_->currentText().toStdString(), [this](int id) { return services_.LoadResString(id); });
}

void CDomeSettingsDlg::OnThemeChanged() {
    // The scheme shown so far keeps its edits before the buttons show the next one.
    if (shownTheme_ >= 0)
        if (ColourScheme* was = SchemeOfTheme(values_.schemes, shownTheme_))
            for (std::size_t i = 0; i < 7; ++i)
                (*was)[i] = scheme_[i]->GetColour();
    const int theme = SelectedTheme();
    // Must be set before IdleUpdate() runs below: that pass writes the button colours into the
    // slot shownTheme_ names, and the old value would put the new scheme's colours into the
    // previous scheme.
    shownTheme_ = theme;
    if (ColourScheme* s = SchemeOfTheme(values_.schemes, theme)) {
        const ColourScheme d = SchemeDefaults(theme);
        for (std::size_t i = 0; i < 7; ++i) {
            scheme_[i]->SetColour((*s)[i]);
            scheme_[i]->SetDefaultColour(d[i]);
        }
    }
    IdleUpdate();
}

void CDomeSettingsDlg::IdleUpdate() {
    const bool fixed = shownTheme_ == kFixedTheme;
    for (CColourButton* b : scheme_)
        b->setEnabled(!fixed);
    if (ColourScheme* s = SchemeOfTheme(values_.schemes, shownTheme_))
        for (std::size_t i = 0; i < 7; ++i)
            (*s)[i] = scheme_[i]->GetColour();
    browse_->setEnabled(sound_->isChecked());
    auto load = [this](int id) { return services_.LoadResString(id); };
    for (int i = 0; i < columns_->count(); ++i) {
        QListWidgetItem* item = columns_->item(i);
        // Forced columns are recognised by their heading text, which comes from the same string
        // table the list was filled from. Unchecking one lasts only until this pass.
        if (IsForcedColumnText(item->text().toStdString(), load) && item->checkState() != Qt::Checked)
            item->setCheckState(Qt::Checked);
    }
}

void CDomeSettingsDlg::OnBrowse() {
    const std::string start = SoundStartFolder(qEnvironmentVariable("XDG_DATA_DIRS").toStdString(),
                                               QDir::homePath().toStdString(),
                                               [](const std::string& d) { return QFileInfo(Q(d)).isDir(); });
    QFileDialog dlg(this, QString(), Q(start), Q(services_.LoadResString(3634)));
    dlg.setDefaultSuffix(Q(services_.LoadResString(3635)));
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (!services_.RunDialog(dlg) || dlg.selectedFiles().isEmpty())
        return;
    // The full path is kept for the check in accept(), while the label shows only what
    // SoundFileName() makes of it. A cancelled dialog returns earlier and leaves both as they
    // were.
    values_.tradeWavFile = dlg.selectedFiles().front().toStdString();
    soundName_->setText(Q(SoundFileName(values_.tradeWavFile)));
}

void CDomeSettingsDlg::ShowFont() {
    fontText_->setText(values_.font ? Q(FontDescription(*values_.font, services_.LoadResString(2603),
                                                          services_.LoadResString(2601), services_.LoadResString(2602)))
                                    : QString());
}

void CDomeSettingsDlg::OnFont() {
    QFontDialog dlg(values_.font ? ToQFont(*values_.font) : font(), this);
    dlg.setOption(QFontDialog::DontUseNativeDialog);
    dlg.setOption(QFontDialog::ScalableFonts);
    if (!services_.RunDialog(dlg))
        return;
    // FromQFont() also gets the previous font, or a default DomeFont when none was set.
    values_.font = FromQFont(dlg.currentFont(), values_.font.value_or(DomeFont{}));
    ShowFont();
}

bool IDomeServices::RunDialog(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

// Checks first and stores afterwards: when a check fails, the dialog stays open and the plain
// controls have not touched values_. IdleUpdate() runs first so that scheme colours and forced
// columns are up to date.
void CDomeSettingsDlg::accept() {
    IdleUpdate();
    std::array<int, 6> presets{};
    // toInt() yields 0 for text that is no whole number or does not fit an int, so both "" and
    // "abc" reach the checks as 0.
    for (std::size_t i = 0; i < presets.size(); ++i)
        presets[i] = presets_[i]->text().trimmed().toInt();
    if (const auto f = CheckLadderSettings(presets, sound_->isChecked(), values_.tradeWavFile)) {
        services_.Exclaim(services_.LoadResString(f->textId), services_.LoadResString(f->captionId));
        if (QWidget* w = FindCtrl(this, f->controlId))
            w->setFocus();
        return;
    }
    values_.defQty = DefaultQuantityFromText(defQty_->currentText().toStdString());
    values_.presets = presets;
    values_.tradeSound = sound_->isChecked();
    values_.brokerCode = brokerCode_->isChecked();
    values_.brokerName = brokerName_->isChecked();
    values_.autosizeCols = autosize_->isChecked() ? 1 : 0;
    values_.showGrid = grid_->isChecked();
    for (std::size_t i = 0; i < bbo_.size(); ++i)
        values_.bboHilite[i] = bbo_[i]->isChecked();
    values_.theme = SelectedTheme();
    std::vector<ColumnEntry> entries;
    // The row order of the list becomes the column order. The old columns go into
    // ColumnsFromList() as well, because the list itself holds only kinds and check marks, no
    // widths.
    for (int i = 0; i < columns_->count(); ++i)
        entries.push_back({columns_->item(i)->data(Qt::UserRole).toInt(), columns_->item(i)->checkState() == Qt::Checked});
    values_.columns = ColumnsFromList(entries, values_.columns);
    for (int i = 0; i < 9; ++i)
        *SkinSlot(values_.colours, i) = skin_[static_cast<std::size_t>(i)]->GetColour();
    QDialog::accept();
}

} // namespace tvl::ladder
