// The three bars of the Level 2 window around its book.
#include "FrontEnd/Zari/level2/ui/L2Bars.h"

#include <QComboBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <memory>

#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "FrontEnd/Zari/level2/model/L2Status.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleState.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/CtrlId.h"
#include "gui/controls/SteadyBoxLayout.h"
#include "gui/controls/FigureStrip.h"
#include "gui/controls/LineLabel.h"
#include "gui/controls/TypedSymbolEnter.h"

namespace tvl::level2 {
namespace {
constexpr std::uint32_t kNeutral = 0x2D2D2D;
constexpr std::uint32_t kLight = 0xE6E6E6;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x008000;   // RGB 0, 128, 0
constexpr std::uint32_t kRed = 0x000080;     // RGB 128, 0, 0
constexpr int kPadY = 1, kPadX = 3;          // a label's padding inside its sheet's ground
constexpr int kArrowLeast = 14;              // the tick arrow's place at its narrowest

QString Css(std::uint32_t c) {
    return QString::asprintf("#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The padding of a bar's labels, set once on the bar: a label that draws its own colours has no
// sheet of its own (a sheet on each label costs each its own style and parsed rules).
const QString& PaddingSheet() {
    static const QString sheet = QStringLiteral("QLabel{padding:%1px %2px;}").arg(kPadY).arg(kPadX);
    return sheet;
}

// A bar's label that keeps its colours and the style sheet that says them: the windows set their
// figures at every tick, and most ticks change a text but not its colours.
class CBarLabel : public CLineLabel {
public:
    using CLineLabel::CLineLabel;
    std::uint32_t back = 0, fore = 0;
    QString style;  // the sheet of back and fore; empty before the first
    std::string given;  // the text SetLabel last gave and the label's text it became
    QString givenShown;

    // A sheet is parsed and the label polished again each time one is set, which on a tick's colour
    // change of every figure of every window costs more than the drawing: while the label draws its
    // text itself (one plain line, not greyed) it has no sheet of its own, its padding is its bar's
    // and its colours are its own; otherwise the label's own drawing reads them from the sheet of
    // both.
    void ApplySheet() {
        const QString want = OneLinePlainText(text()) && isEnabled() ? QString() : style;
        if (styleSheet() != want)
            setStyleSheet(want);
    }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override {
        CLineLabel::changeEvent(e);
        if (e->type() == QEvent::EnabledChange && !style.isEmpty())
            ApplySheet();
    }
    // The style's polish clears the opaque mark; it is put back after every polish and style change.
    bool event(QEvent* e) override {
        const bool handled = CLineLabel::event(e);
        if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange)
            setAttribute(Qt::WA_OpaquePaintEvent, OwnSheet());
        return handled;
    }

private:
    bool OwnSheet() const {
        return !style.isEmpty() && (styleSheet().isEmpty() || styleSheet() == style);
    }
    bool FrameIsItsPadding() const;
};

// Its own sheet's look drawn straight: the sheet's background over the whole label and the text in
// its colour where the label puts it; the style sheet's drawing of it, on every figure of every
// window at every tick, walks the sheet's rules to arrive at the same two colours. While the sheet
// is its own the label is opaque (nothing is drawn under it); another hand's sheet, rich text, a
// picture or a greyed label are drawn by the label itself.
void CBarLabel::paintEvent(QPaintEvent* e) {
    if (!OwnSheet()) {
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {  // a sheet came without a style change
            setAttribute(Qt::WA_OpaquePaintEvent, false);
            update();
        }
        QLabel::paintEvent(e);
        return;
    }
    const QString shown = text();
    QPainter p(this);
    p.fillRect(rect(), ColorRefToQColor(back));
    if (!OneLinePlainText(shown) || !isEnabled() || !FrameIsItsPadding()) {
        p.end();  // one painter at a time: the label's own comes next
        QLabel::paintEvent(e);
        return;
    }
    if (!shown.isEmpty())
        DrawText(p, shown, ColorRefToQColor(fore));
}

// The sheet's polish makes a padded label a styled panel; on its own sheet, with no border, that
// frame is the padding alone and draws nothing but the ground. Any other frame the label draws.
bool CBarLabel::FrameIsItsPadding() const {
    return frameWidth() == 0 || contentsRect() == rect().adjusted(kPadX, kPadY, -kPadX, -kPadY);
}

// The label of id among a bar's own labels (ids[i] is labels[i]'s id).
template <std::size_t N>
QLabel* LabelOf(const std::array<QLabel*, N>& labels, const int (&ids)[N], int id) {
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id)
            return labels[i];
    return nullptr;
}

constexpr int kFigureIds[9] = {CLevelOneDlgBar::kLast,   CLevelOneDlgBar::kArrow, CLevelOneDlgBar::kChange,
                               CLevelOneDlgBar::kPercent, CLevelOneDlgBar::kVolume, CLevelOneDlgBar::kHigh,
                               CLevelOneDlgBar::kLow,    CLevelOneDlgBar::kOpen,  CLevelOneDlgBar::kClose};
constexpr int kBboIds[5] = {CBboDlgBar::kBidPrice, CBboDlgBar::kBidSize, CBboDlgBar::kLastPrice,
                            CBboDlgBar::kAskPrice, CBboDlgBar::kAskSize};
constexpr int kStatusIds[7] = {CL2StatusDlgBar::kPosition, CL2StatusDlgBar::kMessage,    CL2StatusDlgBar::kListing,
                               CL2StatusDlgBar::kNewMessage, CL2StatusDlgBar::kEtb, CL2StatusDlgBar::kSsr,
                               CL2StatusDlgBar::kTpp};

QLabel* MakeLabel(QWidget* parent, QHBoxLayout* lay, int id, int minWidth, Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new CBarLabel(parent);
    SetCtrlId(l, id);
    l->setMinimumWidth(minWidth);
    l->setAlignment(align);
    l->setAutoFillBackground(true);
    SetLabel(l, "", kNeutral, kLight);
    lay->addWidget(l);
    return l;
}

// The colour pair of a tick mark: up green, down red, else the defaults.
std::pair<std::uint32_t, std::uint32_t> TickColors(char tick) {
    if (tick == '+' || tick == 'U')
        return {kGreen, kWhite};
    if (tick == '-' || tick == 'D')
        return {kRed, kWhite};
    return {kNeutral, kLight};
}
} // namespace

namespace {
// The sheet of a colour pair, formatted once per pair: a tick's colours flip between a few pairs.
const QString& SheetOf(std::uint32_t back, std::uint32_t textColor) {
    static QHash<quint64, QString> sheets;
    const quint64 key = quint64(back) << 32 | textColor;
    if (const auto it = sheets.constFind(key); it != sheets.constEnd())
        return *it;
    if (sheets.size() >= 256)
        sheets.clear();
    return *sheets.insert(key, QStringLiteral("QLabel{background:%1;color:%2;padding:%3px %4px;}")
                                   .arg(Css(back), Css(textColor))
                                   .arg(kPadY)
                                   .arg(kPadX));
}
} // namespace

void SetLabel(QLabel* label, const std::string& text, std::uint32_t back, std::uint32_t textColor) {
    auto* kept = dynamic_cast<CBarLabel*>(label);
    // A bar's label keeps the text it was last given and what it became: a figure given the same
    // text again (most of a tick's) is not converted again while the label still shows it.
    if (kept == nullptr || kept->given != text || label->text() != kept->givenShown) {
        QString shown = QString::fromStdString(text);
        if (label->text() != shown)
            label->setText(shown);
        if (kept != nullptr) {
            kept->given = text;
            kept->givenShown = std::move(shown);
        }
    }
    // A style sheet is parsed and the label polished again each time one is set: on every quote that
    // costs the UI thread time and the style's caches memory. A bar's own label keeps its colours
    // beside its sheet (an unchanged pair is not even formatted again) and sets one only when its
    // rule asks for another.
    if (kept != nullptr && kept->back == back && kept->fore == textColor && !kept->style.isEmpty()) {
        kept->ApplySheet();
        return;
    }
    const QString& style = SheetOf(back, textColor);
    if (kept == nullptr) {
        if (label->styleSheet() != style)
            label->setStyleSheet(style);
        return;
    }
    // Before the sheet: the label's style change reads them.
    kept->back = back;
    kept->fore = textColor;
    kept->style = style;
    kept->update();
    kept->ApplySheet();
    // A sheet set before the label is first shown reaches it without a style change.
    kept->setAttribute(Qt::WA_OpaquePaintEvent, true);
}

std::string LabelLookSheet(const QLabel* label) {
    const auto* kept = dynamic_cast<const CBarLabel*>(label);
    const bool own = kept != nullptr && !kept->style.isEmpty() && label->styleSheet().isEmpty();
    return (own ? kept->style : label->styleSheet()).toStdString();
}

CLevelOneDlgBar::CLevelOneDlgBar(QWidget* parent) : QWidget(parent) {
    auto* lay = new CSteadyHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(2);
    symbol_ = new QComboBox(this);
    tvlgui::SetComboEditable(symbol_, true);
    KeepTypedSymbolOnEnter(symbol_);
    symbol_->setMinimumWidth(90);
    // A typed symbol not shown yet takes the editing colours, quick order-entry mode white on black
    // (the keys are the window's then); the sheet holds every look, set before the box is shown, so
    // that a change between them restyles the box alone.
    symbol_->setProperty("entry", QStringLiteral("shown"));
    symbol_->setStyleSheet(QStringLiteral("QComboBox{background:%1;color:%2;} QComboBox[entry=\"typed\"]{background:%3;color:%4;}"
                                          " QComboBox[entry=\"quick\"]{background:#000000;color:#ffffff;}")
                               .arg(Css(GetSkinColor(kColorWindow)), Css(GetSkinColor(kColorWindowText)), Css(GetSkinColor(13)),
                                    Css(GetSkinColor(14))));
    SetCtrlId(symbol_, kSymbolBox);
    lay->addWidget(symbol_);
    figures_ = new CFigureStrip({}, this);
    for (int id : kFigureIds)
        figures_->AddCell(id, id == kArrow ? kArrowLeast : 48, kNeutral, kLight);
    // The arrow stands in a place of its own that keeps its size whatever mark it shows, as a
    // bitmap's static does: a place that grew and shrank as the arrow came and went would move the
    // figures after it and lay the whole window out again at every such tick.
    figures_->KeepWidthOf(kArrow, {QStringLiteral("\u25B2"), QStringLiteral("\u25BC")});
    lay->addWidget(figures_);
    lay->addStretch(1);
    connect(symbol_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { emit symbolEntered(symbol_->currentText().trimmed().toUpper()); });
    symbol_->installEventFilter(this);  // the box hands its keys on to its edit directly
    symbol_->lineEdit()->installEventFilter(this);
}

bool CLevelOneDlgBar::eventFilter(QObject* watched, QEvent* e) {
    // The box hands its focus events on to its edit: the box's own is the one told.
    if (watched == symbol_ && e->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        emit symbolLeft();
    if ((watched == symbol_ || watched == symbol_->lineEdit()) && e->type() == QEvent::KeyPress && !quickMode() &&
        symbolKey(*static_cast<QKeyEvent*>(e)))
        return true;
    // A letter with Alt is a command key (a hotkey, a menu's), never typed into the box.
    if ((watched == symbol_ || watched == symbol_->lineEdit()) && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier && !k->text().isEmpty() &&
            k->text().at(0).isPrint())
            return true;
    }
    if ((watched == symbol_ || watched == symbol_->lineEdit()) && e->type() == QEvent::KeyPress && !quickMode() &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace) {
        symbol_->lineEdit()->clear();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

std::string CLevelOneDlgBar::SymbolText() const { return symbol_->currentText().trimmed().toStdString(); }

void CLevelOneDlgBar::SetSymbolText(const std::string& text) { symbol_->setEditText(QString::fromStdString(text)); }

QString CLevelOneDlgBar::Text(int id) const { return figures_->Text(id); }
std::uint32_t CLevelOneDlgBar::Back(int id) const { return figures_->Back(id); }
std::uint32_t CLevelOneDlgBar::Fore(int id) const { return figures_->Fore(id); }

void CLevelOneDlgBar::Reset() {
    for (int id : kFigureIds)
        figures_->Set(id, "", kNeutral, kLight);
    tick_ = 0;
}

void CLevelOneDlgBar::SetFigures(double last, double change, double high, double low, double open, long long volume,
                                 char tick, int decimals) {
    auto price = [&](double v) { return v > 0 ? DoubleToF(v, decimals) : std::string(); };
    figures_->Set(kChange, last > 0 ? DoubleToF(change, decimals) : "", kNeutral,
                  change > 0 ? 0x00C000 : (change < 0 ? 0x4848FF : kLight));
    figures_->Set(kPercent,
                  last > 0 && last - change != 0 ? DoubleToF(change * 100.0 / (last - change), 2) + "%" : "",
                  kNeutral, kLight);
    figures_->Set(kVolume, volume >= 0 ? std::to_string(volume) : "", kNeutral, kLight);
    figures_->Set(kHigh, price(high), kNeutral, kLight);
    figures_->Set(kLow, price(low), kNeutral, kLight);
    figures_->Set(kOpen, price(open), kNeutral, kLight);
    UpdateTick(tick);
    const auto [back, text] = TickColors(tick == 'U' || tick == 'D' ? tick : 0);
    figures_->Set(kLast, price(last), back, text);
}

bool CLevelOneDlgBar::UpdateTick(char tick) {
    if (tick == tick_)
        return false;
    tick_ = tick;
    figures_->SetText(kArrow, tick == 'U' ? "\u25B2" : (tick == 'D' ? "\u25BC" : ""));
    return true;
}

void CLevelOneDlgBar::UpdateSymbolColours(const std::string& viewSymbol) {
    tvlgui::SetStyleState(symbol_, "entry", quickMode()                   ? QStringLiteral("quick")
                                            : SymbolText() != viewSymbol ? QStringLiteral("typed")
                                                                         : QStringLiteral("shown"));
}

CBboDlgBar::CBboDlgBar(QWidget* parent) : QWidget(parent) {
    auto* lay = new CSteadyHBoxLayout(this);
    lay->setContentsMargins(2, 0, 2, 2);
    lay->setSpacing(2);
    figures_ = new CFigureStrip({.shared = true}, this);
    for (int id : kBboIds)
        figures_->AddCell(id, 60, kNeutral, kLight, true);
    lay->addWidget(figures_);
    connect(figures_, &CFigureStrip::cellPressed, this, &CBboDlgBar::figurePressed);
}

QString CBboDlgBar::Text(int id) const { return figures_->Text(id); }
std::uint32_t CBboDlgBar::Back(int id) const { return figures_->Back(id); }
std::uint32_t CBboDlgBar::Fore(int id) const { return figures_->Fore(id); }

void CBboDlgBar::Reset() {
    for (int id : kBboIds)
        figures_->Set(id, "", kNeutral, kLight);
    bidChange_ = askChange_ = 0;
}

void CBboDlgBar::SetQuote(const std::string& bid, const std::string& bidSize, const std::string& last,
                          const std::string& ask, const std::string& askSize, char bidTick, char lastTick, char askTick,
                          const std::array<bool, 5>& hilite) {
    auto colored = [&](int id, const std::string& text, bool on, char tick) {
        const auto [back, fore] = on ? TickColors(tick) : std::pair{kNeutral, kLight};
        figures_->Set(id, text, back, fore);
    };
    colored(kBidPrice, bid, hilite[3], bidTick);
    colored(kLastPrice, last, hilite[2], lastTick);
    colored(kAskPrice, ask, hilite[1], askTick);
    figures_->SetText(kBidSize, bidSize);
    figures_->SetText(kAskSize, askSize);
}

void CBboDlgBar::SetBidSizeChange(int change, bool hilite) {
    bidChange_ = change;
    const auto [back, fore] = !hilite || change == 0 ? std::pair{kNeutral, kLight} : TickColors(change > 0 ? 'U' : 'D');
    figures_->SetColours(kBidSize, back, fore);
}

void CBboDlgBar::SetAskSizeChange(int change, bool hilite) {
    askChange_ = change;
    const auto [back, fore] = !hilite || change == 0 ? std::pair{kNeutral, kLight} : TickColors(change > 0 ? 'U' : 'D');
    figures_->SetColours(kAskSize, back, fore);
}

CL2StatusDlgBar::CL2StatusDlgBar(const IL2BookHost& texts, QWidget* parent) : QWidget(parent), texts_(texts) {
    setStyleSheet(PaddingSheet());
    auto* lay = new CSteadyHBoxLayout(this);
    lay->setContentsMargins(2, 1, 2, 1);
    lay->setSpacing(2);
    labels_[0] = MakeLabel(this, lay, kPosition, 70);
    labels_[1] = MakeLabel(this, lay, kMessage, 100, Qt::AlignLeft | Qt::AlignVCenter);
    lay->setStretchFactor(labels_[1], 1);
    const int rest[5] = {kListing, kNewMessage, kEtb, kSsr, kTpp};
    for (int i = 0; i < 5; ++i)
        labels_[static_cast<std::size_t>(i) + 2] = MakeLabel(this, lay, rest[i], 28);
    UpdatePosition(0);
    UpdateNewMessage(false);
    Control(kPosition)->installEventFilter(this);
    Control(kNewMessage)->installEventFilter(this);
}

QLabel* CL2StatusDlgBar::Control(int id) const { return LabelOf(labels_, kStatusIds, id); }

void CL2StatusDlgBar::Reset() {
    SetMessage("", GetSkinColor(kColorMenuText));
    SetListing("");
    UpdatePosition(0);
    UpdateEtb(false);
    UpdateTickPilot(false);
}

void CL2StatusDlgBar::UpdatePosition(long long q) {
    const L2PositionLook look = PositionLook(q, [this](int id) { return texts_.LoadResString(id); }, kNeutral,
                                             GetSkinColor(kColorMenuText));
    SetLabel(Control(kPosition), look.text, look.back, look.fore);
}

void CL2StatusDlgBar::UpdateNewMessage(bool newMessage) {
    const L2IndicatorLook look = NewMessageLook(newMessage);
    if (look.icon == icon_)
        return;
    icon_ = look.icon;
    SetLabel(Control(kNewMessage), look.text, look.back, look.fore);
}

bool CL2StatusDlgBar::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Control(kPosition) && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        emit positionClicked();
        return true;
    }
    if (watched == Control(kNewMessage) && e->type() == QEvent::MouseButtonDblClick) {
        emit newMessageOpened();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void CL2StatusDlgBar::SetMessage(const std::string& text, std::uint32_t color) {
    SetLabel(Control(kMessage), text, kNeutral, color);
}
void CL2StatusDlgBar::SetListing(const std::string& text) { SetLabel(Control(kListing), text, kNeutral, kLight); }
void CL2StatusDlgBar::UpdateEtb(bool etb) { SetLabel(Control(kEtb), etb ? "ETB" : "", kNeutral, kLight); }
void CL2StatusDlgBar::UpdateSsr(bool ssr) { SetLabel(Control(kSsr), ssr ? "SSR" : "", kNeutral, kLight); }
void CL2StatusDlgBar::UpdateTickPilot(bool tpp) { SetLabel(Control(kTpp), tpp ? "TPP" : "", kNeutral, kLight); }

} // namespace tvl::level2
