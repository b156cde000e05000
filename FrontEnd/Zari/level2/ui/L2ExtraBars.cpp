// The Level 2 window's optional bars, thin over their Qt-free rules.
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "FrontEnd/Zari/level2/model/L2DepthHistogram.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/format/CodeText.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"

namespace tvl::level2 {
namespace {
// The packed colour keeps red in its lowest byte, so 0x0000FF gives QColor(255, 0, 0), pure red,
// and the top byte is ignored.
QColor Rgb(std::uint32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
// The same byte order written for a style sheet, where red comes first: 0x00C0FF becomes
// "#ffc000".
QString Css(std::uint32_t c) {
    return QString::asprintf("#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
// Constructing the layout with w installs it as w's layout and gives w its ownership. The later
// casts of layout() to QHBoxLayout rely on each of those bars having been set up here.
QHBoxLayout* BarLayout(QWidget* w) {
    auto* lay = new QHBoxLayout(w);
    lay->setContentsMargins(2, 1, 2, 1);
    lay->setSpacing(4);
    return lay;
}
std::string SideTextOf(char c) {
    return TvlGuiOrderSideCodeToString(c);
}
} // namespace

// ---- Canadian bar --------------------------------------------------------------------------------

CL2CanadianBar::CL2CanadianBar(QWidget* parent) : QWidget(parent) { BarLayout(this); }

// The three fields are made together on the first showing, so user_ alone tells whether all of
// them exist. A second call changes nothing and keeps what was typed.
void CL2CanadianBar::BuildFields() {
    if (user_ != nullptr)
        return;
    auto* lay = static_cast<QHBoxLayout*>(layout());
    user_ = new QLineEdit(this);
    SetCtrlId(user_, kUser);
    user_->setToolTip(QStringLiteral("User"));
    user_->setMaxLength(64);
    flag1_ = new QCheckBox(this);
    SetCtrlId(flag1_, kFlag1);
    flag2_ = new QCheckBox(this);
    SetCtrlId(flag2_, kFlag2);
    lay->addWidget(user_, 1);
    lay->addWidget(flag1_);
    lay->addWidget(flag2_);
}

void CL2CanadianBar::setVisible(bool visible) {
    // The fields are built before the base call so that they are shown together with the bar;
    // children added to a widget already on screen would stay hidden until shown themselves.
    if (visible)
        BuildFields();
    QWidget::setVisible(visible);
}

void CL2CanadianBar::Reset() {
    // Before the first showing there is nothing to clear, and new fields start empty and unchecked
    // anyway.
    if (user_ == nullptr)
        return;
    user_->clear();
    flag1_->setChecked(false);
    flag2_->setChecked(false);
}

// A bar that was never shown answers an empty user and two false flags, so callers need not know
// whether its fields exist.
std::string CL2CanadianBar::UserText() const { return user_ != nullptr ? user_->text().toStdString() : std::string(); }
bool CL2CanadianBar::Flag1() const { return flag1_ != nullptr && flag1_->isChecked(); }
bool CL2CanadianBar::Flag2() const { return flag2_ != nullptr && flag2_->isChecked(); }

// ---- depth bar -----------------------------------------------------------------------------------

CL2DepthBar::CL2DepthBar(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(12);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CL2DepthBar::paintEvent(QPaintEvent*) {
    if (view_ == nullptr)
        return;
    // The sizes are read from the book at each paint and nothing is kept here, so a changed book
    // shows only after the bar is repainted.
    CL2BookSides& book = view_->Book();
    std::array<std::int64_t, 6> bid{}, ask{};
    for (int i = 0; i < 6; ++i) {
        bid[static_cast<std::size_t>(i)] = book.SizeAtLevel(view_->Links(Side::Bid), i, Side::Bid);
        ask[static_cast<std::size_t>(i)] = book.SizeAtLevel(view_->Links(Side::Ask), i, Side::Ask);
    }
    QPainter p(this);
    // The bands' effective colours: the theme already swaps back and text when colours are flipped.
    const auto& bands = book.Bands();
    // A strip's right edge is exclusive: left 10 and right 25 fill 15 pixels, 10 to 24. Strips
    // without width are skipped, and the band number picks the background colour.
    for (const DepthStrip& s : DepthHistogram(width(), bid, ask))
        if (s.right > s.left)
            p.fillRect(QRect(s.left, 0, s.right - s.left, height()), Rgb(bands[static_cast<std::size_t>(s.band)].back));
}

// ---- desk bar ------------------------------------------------------------------------------------

CL2DeskBar::CL2DeskBar(const IL2DeskOrders* orders, QWidget* parent)
    : QWidget(parent), model_(orders, &SideTextOf) {
    BarLayout(this);
}

void CL2DeskBar::setVisible(bool visible) {
    if (visible)
        BuildCombo();
    QWidget::setVisible(visible);
}

void CL2DeskBar::BuildCombo() {
    if (combo_ != nullptr)
        return;
    auto* lay = static_cast<QHBoxLayout*>(layout());
    combo_ = new QComboBox(this);
    SetCtrlId(combo_, kCombo);
    combo_->setToolTip(QStringLiteral("Desk Orders"));
    // A new box normally has an explicit minimum width of 0, so this makes it 1. A non-zero
    // minimum takes the place of the box's own size hint in the layout, which lets the bar become
    // narrower than its longest entry.
    combo_->setMinimumWidth(combo_->minimumWidth() + 1);
    lay->addWidget(combo_, 1);
    // Index -1 means no selection and is not passed on. Without a viewSymbol callback the model
    // gets an empty symbol, and its answer leaves the bar as a plain int.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (filling_ || index < 0)
            return;
        emit outcome(static_cast<int>(model_.OnSelectionChange(index, viewSymbol ? viewSymbol() : std::string())));
    });
    Refresh();
}

void CL2DeskBar::Refresh() {
    if (combo_ == nullptr)
        return;  // the model's entries fill the box when it is built
    // Clearing, adding the first item and setting the index can each emit currentIndexChanged. The
    // flag keeps these from reaching the model as if the user had chosen an entry.
    filling_ = true;
    combo_->clear();
    for (const auto& e : model_.Entries())
        combo_->addItem(QString::fromStdString(e.text), e.recordId);
    // Items were added in the order of the model's entries, so its selection serves directly as
    // the box index.
    combo_->setCurrentIndex(model_.Selection());
    filling_ = false;
}

// ---- hotkey-button bar ---------------------------------------------------------------------------

CL2HkButtonBar::CL2HkButtonBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Only the slots and the row count are read, with one row when the key is absent. The buttons on
// screen stay as they are until BuildButtons runs.
void CL2HkButtonBar::LoadHkButtons(const std::string& section, const std::string& file) {
    ParseHkButtons(GetPrivateProfileString(section.c_str(), "HkButtons", "", file.c_str()).substr(0, 4095), slots_);
    rows_ = GetPrivateProfileInt(section.c_str(), "NumHkButtonRows", 1, file.c_str());
}

void CL2HkButtonBar::SaveHkButtons(const std::string& section, const std::string& file) const {
    WritePrivateProfileString(section.c_str(), "HkButtons", HkButtonsText(slots_).c_str(), file.c_str());
    WritePrivateProfileString(section.c_str(), "NumHkButtonRows", std::to_string(rows_).c_str(), file.c_str());
}

void CL2HkButtonBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Only a changed width rebuilds. At 302 pixels the buttons are laid out for 300; the resize
    // caused by setFixedHeight then finds 300 equal to width_ and stops, where otherwise building
    // and resizing would call each other again.
    if (rowHeight_ > 0 && width() - 2 != width_ && width() > 10)
        BuildButtons(table_, rowHeight_, width() - 2);
}

void CL2HkButtonBar::BuildButtons(const CHotKeyTable* table, int rowHeight, int barWidth) {
    // The table pointer is kept for rebuilding on a later resize, so the table must outlive its
    // use here or be replaced by another call.
    table_ = table;
    rowHeight_ = rowHeight;
    for (auto*& b : buttons_) {
        delete b;
        b = nullptr;
    }
    const HkBarLayout layout = LayoutHkButtons(slots_, rows_, barWidth, rowHeight);
    // Must be stored before setFixedHeight, since resizeEvent compares against it.
    width_ = barWidth;
    height_ = layout.height;
    setFixedHeight(height_);
    for (const HkButtonPlace& place : layout.buttons) {
        const auto& slot = slots_[static_cast<std::size_t>(place.slot)];
        auto* b = new QPushButton(this);
        // The id comes from the slot's position and is what buttonClicked carries; the slot's own
        // command serves only to find the caption, which stays blank when the table is null or has
        // no such row.
        const int id = HkButtonCommandId(place.slot);
        SetCtrlId(b, id);
        const CHotKeyRow* row = table != nullptr ? table->FindByCommand(slot.nCmdId) : nullptr;
        b->setText(row != nullptr ? QString::fromStdString(row->Name) : QString());
        b->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid #202020;}")
                             .arg(Css(slot.crBack), Css(slot.crText)));
        b->setGeometry(place.left, place.top, place.width, place.height);
        // The button can be reached with Tab, but a mouse click does not move the keyboard focus
        // to it.
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, [this, id] { emit buttonClicked(id); });
        // Needed when rebuilding on a visible bar, where new children start hidden.
        b->show();
        buttons_[static_cast<std::size_t>(place.slot)] = b;
    }
    updateGeometry();
}

// ---- extra quote bar -----------------------------------------------------------------------------

CL2ExQuoteBar::CL2ExQuoteBar(const IL2BookHost& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
    BarLayout(this);
}

void CL2ExQuoteBar::BuildLabels() {
    if (LabelsBuilt())
        return;
    auto* lay = static_cast<QHBoxLayout*>(layout());
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const int id = CL2ExQuoteFigures::kIds[i];
        auto* l = new QLabel(this);
        SetCtrlId(l, id);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        const L2ExQuoteTip tip = ExQuoteTooltip(id);
        l->setToolTip(QString::fromStdString(tip.text != nullptr ? std::string(tip.text)
                                                                  : texts_.LoadResString(tip.resourceId)));
        lay->addWidget(l, 1);
        labels_[i] = l;
        // Shows what figures_ already holds, so values set before the labels existed are not lost.
        // It must follow the assignment to labels_[i], which ShowFigure reads.
        ShowFigure(i);
    }
}

void CL2ExQuoteBar::setVisible(bool visible) {
    if (visible)
        BuildLabels();
    QWidget::setVisible(visible);
}

void CL2ExQuoteBar::ShowFigure(std::size_t i) {
    // Without a label the value simply waits in figures_.
    if (labels_[i] == nullptr)
        return;
    const L2ExQuoteFigure& f = figures_.Figure(CL2ExQuoteFigures::kIds[i]);
    SetLabel(labels_[i], f.text, f.back, f.fore);
}

// By the ids the labels were made with, in their order: the open price is set at every tick of
// every window, and reading a label's id back is a look-up of its property by name.
QLabel* CL2ExQuoteBar::Label(int id) {
    // Asking for a label builds them all, even while the bar is hidden; an id outside kIds gives
    // null.
    BuildLabels();
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (CL2ExQuoteFigures::kIds[i] == id)
            return labels_[i];
    return nullptr;
}

void CL2ExQuoteBar::ClearFields() {
    // The figures are cleared even without labels, so labels built later do not bring back old
    // values.
    figures_.Clear();
    if (!LabelsBuilt())
        return;
    for (std::size_t i = 0; i < labels_.size(); ++i)
        ShowFigure(i);
    repaint();
}

void CL2ExQuoteBar::SetCurrentImbalance(const L2ImbalanceFacts* record, bool entitled24) {
    figures_.SetCurrentImbalance(record, entitled24);
    // The number is a position in kIds, not an id. This setter and the three below use 0 to 3, so
    // reordering kIds would refresh the wrong label.
    ShowFigure(0);
}

void CL2ExQuoteBar::SetRegulatoryImbalance(const L2ImbalanceFacts* record, bool entitled24) {
    figures_.SetRegulatoryImbalance(record, entitled24);
    ShowFigure(1);
}

void CL2ExQuoteBar::SetImbalancePrice(const std::string& text) {
    figures_.SetImbalancePrice(text);
    ShowFigure(2);
}

void CL2ExQuoteBar::SetOpenPrice(const std::string& text) {
    figures_.SetOpenPrice(text);
    ShowFigure(3);
}

} // namespace tvl::level2
