// The monitor settings sheet's pages.
#include "FrontEnd/Zari/monitor/ui/MonitorSettingsSheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "gui/controls/CheckListBox.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>

namespace tvl::monitor {
namespace {

// Edits a private copy of the monitor settings and of the model's four column layouts in a
// two-page dialog. Most general-page controls write into the copy as soon as they change, while
// the theme and the startup list are read from their controls only in Result. Column ticks stay in
// the check lists until TakeColumns turns them into layouts. RunMonitorSettingsSheet hands the
// edits to the caller after OK, and the layouts only if the column page was shown.
struct ThemeRadio {
    int ctrl, theme, evenCtrl, oddCtrl;
};
// Each row holds the radio's control id, the theme number and the ids of the even and odd row
// swatches. Theme 100 must stay in the table, because an unknown theme falls back to its radio.
const ThemeRadio kThemes[] = {{1043, 0, 1008, 1009}, {1039, 5, 1017, 1026}, {1040, 6, 1027, 1031},
                              {1037, 7, 1022, 1023}, {1038, 8, 1028, 1029}, {1041, 9, 1034, 1035},
                              {1036, 11, 1024, 1025}, {1042, 100, 1010, 1011}};

// The member pointer ties a check box to its settings field, so one loop can build the boxes and
// one handler can store them.
struct FlagBox {
    int ctrl;
    const char* text;
    bool MonitorSettings::*flag;
};
using S = MonitorSettings;
// The order here sets the place on the page, ten boxes to a grid column.
const FlagBox kFlags[] = {
    {1061, "Grid lines", &S::SkinGridLines},       {1076, "Save sort", &S::SaveSort},
    {1077, "Abbreviate sides", &S::AbbrevSide},    {1789, "Restore filter", &S::RestoreFilter},
    {1328, "Same export file", &S::SameExpFile},   {1080, "Colour by side", &S::ColorBySide},
    {1081, "Colour partial fills", &S::ColorPartial}, {1067, "Trade sound", &S::TradeSound},
    {1114, "Trade beep", &S::TradeBeep},           {1066, "Trade popup", &S::TradePopup},
    {1098, "Live sort", &S::LiveSort},             {1083, "Orange cancel", &S::OrangeCxl},
    {1005, "Action popup", &S::ActionPopup},       {1015, "Always highlight", &S::AlwaysHilite},
};

// A label doesn't fill its own background by default, so without the auto fill the palette colour
// would not show.
void Swatch(QLabel* l, Rgb c) {
    l->setAutoFillBackground(true);
    l->setFixedSize(18, 14);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    l->setPalette(p);
}

QString FileName(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

// A font as the settings store writes it: "face,points,bold,italic,..."
std::string FontText(const QFont& f) {
    // Arial at 9 points in bold becomes "Arial,9,1,0" followed by ten zeros. FontOf reads back
    // only the face and the first three numbers.
    return f.family().toStdString() + "," + std::to_string(f.pointSize()) + "," + (f.bold() ? "1" : "0") + "," +
           (f.italic() ? "1" : "0") + ",0,0,0,0,0,0,0,0,0,0";
}
// Only the face and a positive size are required; a missing bold or italic stays 0, so "Arial,9"
// gives a plain 9 point font. Text without a comma, with an empty face or without a usable size
// gives the fallback.
QFont FontOf(const std::string& text, const QFont& fallback) {
    int points = 0, bold = 0, italic = 0;
    const auto comma = text.find(',');
    if (comma == std::string::npos || comma == 0 ||
        std::sscanf(text.c_str() + comma + 1, "%d,%d,%d", &points, &bold, &italic) < 1 || points <= 0)
        return fallback;
    QFont f(QString::fromStdString(text.substr(0, comma)), points);
    f.setBold(bold != 0);
    f.setItalic(italic != 0);
    return f;
}

} // namespace

// The settings are copied, so Cancel simply drops the edits. The texts are kept by reference and
// must outlive the sheet.
CMonitorSettingsSheet::CMonitorSettingsSheet(const MonitorSettings& settings, const CSingleMonitorModel& model,
                                             const IMonitorTexts& texts, QWidget* parent)
    : QDialog(parent), settings_(settings), texts_(texts), gates_(const_cast<CSingleMonitorModel&>(model).Options().Gates) {
    // This order is the index used throughout: 0 all orders, 1 open orders, 2 trades, 3 prior
    // orders. The titles, check lists and Layout calls depend on it.
    layouts_ = {model.AllOrderCols, model.OpenOrderCols, model.TradeCols, model.PriorCols};
    // Titled after the window it sets.
    const std::string title = texts_.ResString(3427);
    setWindowTitle(title.empty() || parent == nullptr
                       ? QStringLiteral("Order/Trade Monitor Settings")
                       : QString::fromStdString(FormatResText(title, {parent->windowTitle().toStdString()})));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->addTab(BuildGeneral(), QStringLiteral("General"));
    pages_->addTab(BuildColumns(), QStringLiteral("Columns"));
    // Must follow addTab: the pages are created without a parent, and the controls are looked up
    // by id from the sheet.
    SyncCompanions();
    // Connected after the tabs are added, so adding the first one doesn't run this handler. The
    // signal comes after the switch, so a refused leave can only be undone by switching back. That
    // call enters the handler again with shownPage_ already at the new page, so the general page
    // isn't checked twice.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        const int left = shownPage_;
        shownPage_ = index;
        if (left == 0 && index != 0 && !GeneralMayLeave()) {
            pages_->setCurrentIndex(0);
            return;
        }
        // The lists are filled on the first visit only; later visits find the ticks as they were
        // left.
        if (index == 1 && !columnsShown_) {
            columnsShown_ = true;
            for (int i = 0; i < 4; ++i)
                FillBox(i);
        } else if (index != 1 && columnsShown_) {
            TakeColumns();
        }
    });
    layout->addWidget(pages_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QWidget* CMonitorSettingsSheet::BuildGeneral() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    themes_ = new QButtonGroup(page);
    int row = 0;
    bool matched = false;
    for (const ThemeRadio& t : kThemes) {
        auto* radio = new QRadioButton(QStringLiteral("Theme %1").arg(t.theme), page);
        SetCtrlId(radio, t.ctrl);
        // The theme number serves as the button id, so checkedId gives the theme directly.
        themes_->addButton(radio, t.theme);
        auto* even = new QLabel(page);
        auto* odd = new QLabel(page);
        SetCtrlId(even, t.evenCtrl);
        SetCtrlId(odd, t.oddCtrl);
        Swatch(even, ThemeFor(t.theme).even);
        Swatch(odd, ThemeFor(t.theme).odd);
        grid->addWidget(radio, row, 0);
        grid->addWidget(even, row, 1);
        grid->addWidget(odd, row, 2);
        if (t.theme == settings_.SkinTheme) {
            radio->setChecked(true);
            matched = true;
        }
        ++row;
    }
    // Unless another radio is picked, OK then stores 100 in place of the unknown number.
    if (!matched)
        themes_->button(100)->setChecked(true);  // an unknown theme shows on the default's radio

    startup_ = new QComboBox(page);
    SetCtrlId(startup_, 1075);
    // The position in this list is the StartupTab value, 0 to 4, with the fixed text below as 4.
    // Reordering the items would change the meaning of stored settings.
    for (int id : {2715, 2716, 3974, 3975})
        startup_->addItem(QString::fromStdString(texts_.ResString(id)));
    startup_->addItem(QStringLiteral("Prior Date Orders"));
    startup_->setCurrentIndex(settings_.StartupTab >= 0 && settings_.StartupTab <= 4 ? settings_.StartupTab : 0);
    grid->addWidget(startup_, row++, 0, 1, 3);

    int flagRow = 0;
    for (const FlagBox& f : kFlags) {
        auto* box = new QCheckBox(QString::fromLatin1(f.text), page);
        SetCtrlId(box, f.ctrl);
        box->setChecked(settings_.*f.flag);
        // Connected after the initial setChecked, so building the page doesn't trigger the
        // handler.
        connect(box, &QCheckBox::toggled, this, [this, flag = f.flag](bool on) {
            settings_.*flag = on;
            SyncCompanions();
        });
        flagBoxes_.emplace_back(box, f.flag);
        // The fourteenth box, flagRow 13, lands in grid row 3 of column 4.
        grid->addWidget(box, flagRow % 10, 3 + flagRow / 10);
        ++flagRow;
    }

    auto colour = [&](int ctrl, Rgb MonitorSettings::*member, const char* text, int at) {
        auto* button = new QPushButton(QString::fromLatin1(text), page);
        SetCtrlId(button, ctrl);
        // Captures by value because the copies kept in paintColours_ and in the click handler
        // outlive this call. ShowGeneral runs the stored ones to repaint the buttons after a
        // restore.
        auto paint = [this, button, member] {
            const Rgb c = settings_.*member;
            button->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b));
        };
        paint();
        paintColours_.push_back(paint);
        connect(button, &QPushButton::clicked, this, [this, member, paint] {
            const Rgb c = settings_.*member;
            const QColor chosen = QColorDialog::getColor(QColor(c.r, c.g, c.b), this);
            // A cancelled colour dialog returns an invalid colour, and the old one stays.
            if (chosen.isValid()) {
                settings_.*member = {chosen.red(), chosen.green(), chosen.blue()};
                paint();
            }
        });
        grid->addWidget(button, at, 5);
    };
    colour(1082, &S::PartialColor, "Partial colour", 0);
    colour(1084, &S::CxlColor, "Cancel colour", 1);

    auto sound = [&](int buttonId, int staticId, std::string MonitorSettings::*member, QLabel*& label, int at,
                     const char* text) {
        auto* button = new QPushButton(QString::fromLatin1(text), page);
        SetCtrlId(button, buttonId);
        // The label parameter refers to the sheet's own pointer and must be set before the handler
        // below is made, since the handler copies the pointer's value at that moment.
        label = new QLabel(FileName(settings_.*member), page);
        SetCtrlId(label, staticId);
        connect(button, &QPushButton::clicked, this, [this, member, label] {
            const QString file = QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(settings_.*member),
                                                              QStringLiteral("Sound files (*.wav)"));
            // The name is empty when the file dialog is cancelled, so the earlier sound is kept.
            if (!file.isEmpty()) {
                settings_.*member = file.toStdString();
                label->setText(FileName(settings_.*member));
            }
        });
        grid->addWidget(button, at, 5);
        grid->addWidget(label, at, 6);
    };
    sound(1068, 1069, &S::TradeWav, tradeWav_, 2, "Trade sound...");
    sound(1090, 1092, &S::PartialTradeWav, partialWav_, 3, "Partial fill sound...");

    auto* font = new QPushButton(QStringLiteral("Font..."), page);
    SetCtrlId(font, 1045);
    fontText_ = new QLabel(QString::fromStdString(SkinFontDescription(settings_.SkinFont, texts_)), page);
    SetCtrlId(fontText_, 1048);
    connect(font, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The dialog opens on the stored font, or on the sheet's own font if the stored text can't
        // be read.
        const QFont chosen = QFontDialog::getFont(&ok, FontOf(settings_.SkinFont, this->font()), this);
        if (!ok)
            return;
        settings_.SkinFont = FontText(chosen);
        fontText_->setText(QString::fromStdString(SkinFontDescription(settings_.SkinFont, texts_)));
    });
    grid->addWidget(font, 4, 5);
    // The description has a row of its own under the page, so no length of it squeezes the boxes.
    grid->addWidget(fontText_, 10, 0, 1, 7);
    auto* defaults = new QPushButton(QStringLiteral("Restore defaults"), page);
    SetCtrlId(defaults, 1046);
    connect(defaults, &QPushButton::clicked, this, [this] { RestoreGeneral(); });
    grid->addWidget(defaults, 5, 5);
    return page;
}

// Lets the colour buttons and the sound controls follow their check boxes. It runs after
// construction, on each flag change and at the end of ShowGeneral.
void CMonitorSettingsSheet::SyncCompanions() {
    const auto enable = [this](int id, bool on) {
        if (QWidget* w = FindCtrl(this, id))
            w->setEnabled(on);
    };
    enable(1082, settings_.ColorPartial);
    enable(1084, settings_.OrangeCxl);
    for (int id : {1068, 1090, 1069, 1092})
        enable(id, settings_.TradeSound);
}

// Brings the controls in line with settings_ after its values were replaced as a whole. The theme
// and startup controls matter most, as Result reads those two from the controls and would
// otherwise return the earlier choice.
void CMonitorSettingsSheet::ShowGeneral() {
    for (const auto& [box, flag] : flagBoxes_) {
        // Blocked so that each box doesn't run its toggled handler; one SyncCompanions at the end
        // does for all.
        const QSignalBlocker quiet(box);
        box->setChecked(settings_.*flag);
    }
    for (const auto& paint : paintColours_)
        paint();
    tradeWav_->setText(FileName(settings_.TradeWav));
    partialWav_->setText(FileName(settings_.PartialTradeWav));
    fontText_->setText(QString::fromStdString(SkinFontDescription(settings_.SkinFont, texts_)));
    startup_->setCurrentIndex(settings_.StartupTab >= 0 && settings_.StartupTab <= 4 ? settings_.StartupTab : 0);
    // The lookup gives null for a theme without a radio, and the current choice then stays.
    if (QAbstractButton* radio = themes_->button(settings_.SkinTheme))
        radio->setChecked(true);
    SyncCompanions();
}

void CMonitorSettingsSheet::RestoreGeneral() {
    // Only the sheet's copy is reset, so Cancel still undoes a restore. The application font is
    // passed in the stored text form.
    RestoreGeneralDefaults(settings_, FontText(QApplication::font()));
    ShowGeneral();
}

// The check returns both the warning's text id and the control to blame, which gets the focus once
// the message box closes.
bool CMonitorSettingsSheet::GeneralMayLeave() {
    const GeneralPageCheck c = CheckGeneralPage(settings_);
    if (c.ok())
        return true;
    XMessageBox(this, texts_.ResString(c.textId), texts_.ResString(3623), MB_OK | MB_ICONEXCLAMATION);
    if (QWidget* w = FindCtrl(this, c.control))
        w->setFocus();
    return false;
}

void CMonitorSettingsSheet::accept() {
    // Checked only while the general page is in front, because switching away from it has already
    // made the same check.
    if (pages_->currentIndex() == 0 && !GeneralMayLeave())
        return;
    QDialog::accept();
}

// Builds four empty check lists side by side, each two grid columns wide so its None and All
// buttons fit beneath; list 2 takes columns 4 and 5. FillBox adds the rows later.
QWidget* CMonitorSettingsSheet::BuildColumns() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const int boxIds[4] = {1013, 1012, 1014, 1015};
    const int untick[4] = {1119, 1071, 1075, 1073};
    const int tick[4] = {1120, 1070, 1074, 1072};
    // The four layouts are titled as the lists they belong to.
    const int titles[4] = {2715, 2716, 3974, 3975};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromStdString(texts_.ResString(titles[i])), page), 0, i * 2, 1, 2);
        boxes_[i] = new CCheckListBox(page);
        SetCtrlId(boxes_[i], boxIds[i]);
        grid->addWidget(boxes_[i], 1, i * 2, 1, 2);
        auto* none = new QPushButton(QStringLiteral("None"), page);
        auto* all = new QPushButton(QStringLiteral("All"), page);
        SetCtrlId(none, untick[i]);
        SetCtrlId(all, tick[i]);
        // None and All change the ticks alone; the layouts follow when TakeColumns runs.
        connect(none, &QPushButton::clicked, this, [this, i] { boxes_[i]->CheckAll(false); });
        connect(all, &QPushButton::clicked, this, [this, i] { boxes_[i]->CheckAll(true); });
        grid->addWidget(none, 2, i * 2);
        grid->addWidget(all, 2, i * 2 + 1);
    }
    auto* defaults = new QPushButton(QStringLiteral("Restore defaults"), page);
    SetCtrlId(defaults, 1046);
    connect(defaults, &QPushButton::clicked, this, [this] { RestoreDefaults(); });
    grid->addWidget(defaults, 3, 0, 1, 2);
    return page;
}

void CMonitorSettingsSheet::FillBox(int which) {
    // Layouts 0 and 1 are the order lists, which the second argument tells ColumnPageItems. Row k
    // of the box stands for item k, and TakeColumns relies on that match.
    items_[which] = ColumnPageItems(layouts_[static_cast<std::size_t>(which)], which < 2, gates_, texts_);
    CCheckListBox* box = boxes_[which];
    box->ResetContent();
    for (const ColumnPageItem& it : items_[which]) {
        const int at = box->AddString(QString::fromStdString(it.header));
        box->SetCheck(at, it.ticked);
    }
}

// Call this only once the lists were filled. Before that items_ is empty, and the layouts would be
// rebuilt from nothing; both the tab handler and RunMonitorSettingsSheet test for it first.
void CMonitorSettingsSheet::TakeColumns() {
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < static_cast<int>(items_[i].size()) && k < boxes_[i]->GetCount(); ++k)
            items_[i][static_cast<std::size_t>(k)].ticked = boxes_[i]->GetCheck(k);
        LayoutFromItems(items_[i], layouts_[static_cast<std::size_t>(i)]);
    }
}

// Each list is refilled from its default layout at once, so ticks not yet taken are dropped.
void CMonitorSettingsSheet::RestoreDefaults() {
    for (int i = 0; i < 4; ++i) {
        DefaultPageLayout(i, layouts_[static_cast<std::size_t>(i)]);
        FillBox(i);
    }
}

MonitorSettings CMonitorSettingsSheet::Result() const {
    MonitorSettings s = settings_;
    // With no radio checked the group reports -1, which becomes theme 100.
    s.SkinTheme = themes_->checkedId() >= 0 ? themes_->checkedId() : 100;
    s.StartupTab = startup_->currentIndex();
    return s;
}

// Runs the sheet modally. On Cancel it returns false with the settings and the model untouched.
bool RunMonitorSettingsSheet(MonitorSettings& settings, CSingleMonitorModel& model, const IMonitorTexts& texts,
                             QWidget* parent) {
    CMonitorSettingsSheet sheet(settings, model, texts, parent);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    if (sheet.ColumnPageShown()) {
        // OK pressed on the column page changes no tab, so the latest ticks are collected here.
        sheet.TakeColumns();
        model.AllOrderCols = sheet.Layout(0);
        model.OpenOrderCols = sheet.Layout(1);
        model.TradeCols = sheet.Layout(2);
        model.PriorCols = sheet.Layout(3);
    }
    settings = sheet.Result();
    return true;
}

} // namespace tvl::monitor
