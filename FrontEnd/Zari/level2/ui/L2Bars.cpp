// The three bars of the Level 2 window around its book.
#include "FrontEnd/Zari/level2/ui/L2Bars.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QMimeData>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <memory>

#include "FrontEnd/Zari/level2/model/L2BarTips.h"
#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "FrontEnd/Zari/level2/model/L2Status.h"
#include "gui/payload/DragAndDropInfo.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleState.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/CtrlId.h"
#include "gui/controls/SteadyBoxLayout.h"
#include "gui/controls/FigureStrip.h"
#include "gui/controls/LabelFields.h"
#include "gui/controls/TypedSymbolEnter.h"

namespace tvl::level2 {
namespace {
// Builds and drives the three bars around the Level 2 book: the symbol box with its Level 1
// figures, the best bid and offer, and the status fields. Callers push quotes, ticks, positions
// and marks in through setters, which turn them into a text and a colour pair per control id. The
// first two bars hand these to a figure strip; the status bar first records them in its field
// store and redraws what the store reports as changed. User input leaves as signals or through
// replaceable callbacks. Tool tips of all three bars run through one helper, which looks the tip
// up by bar and control id.
constexpr std::uint32_t kNeutral = 0x2D2D2D;
constexpr std::uint32_t kLight = 0xE6E6E6;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x008000;   // RGB 0, 128, 0
constexpr std::uint32_t kRed = 0x000080;     // RGB 128, 0, 0
constexpr std::uint32_t kNotOpenBack = 0x00C0C0, kNotOpenText = 0;  // RGB 192, 192, 0 on black
// Shared by the label sheets and the painted status fields, so that both kinds of label are padded
// alike.
constexpr int kPadY = 1, kPadX = 3;          // a label's padding inside its sheet's ground
constexpr int kArrowLeast = 14;              // the tick arrow's place at its narrowest

// Colours here are 0x00BBGGRR, red in the low byte, while a sheet wants red first. So 0xFEB858
// gives 0x58, 0xB8, 0xFE and becomes "#58b8fe".
QString Css(std::uint32_t c) {
    return QString::asprintf("#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The order is the order in which the constructor adds the cells; Reset walks the same list, so an
// id added here is cleared there too.
constexpr int kFigureIds[9] = {CLevelOneDlgBar::kLast,   CLevelOneDlgBar::kArrow, CLevelOneDlgBar::kChange,
                               CLevelOneDlgBar::kPercent, CLevelOneDlgBar::kVolume, CLevelOneDlgBar::kHigh,
                               CLevelOneDlgBar::kLow,    CLevelOneDlgBar::kOpen,  CLevelOneDlgBar::kClose};
constexpr int kBboIds[5] = {CBboDlgBar::kBidPrice, CBboDlgBar::kBidSize, CBboDlgBar::kLastPrice,
                            CBboDlgBar::kAskPrice, CBboDlgBar::kAskSize};
// The colour pair of a tick mark: up green, down red, else the defaults.
std::pair<std::uint32_t, std::uint32_t> TickColors(char tick) {
    // Both spellings of a mark count here, sign or letter. A caller that wants only the letters to
    // colour must filter the mark first, as SetFigures does.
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
    // One cache for the whole process and without a lock, so it belongs to the GUI thread. The
    // returned reference points into the hash and holds only until the next call, which may insert
    // or clear.
    static QHash<quint64, QString> sheets;
    // The ground fills the high 32 bits and the text colour the low ones, so that swapped pairs
    // stay distinct: 0x008000 under 0xFFFFFF gives 0x0000800000FFFFFF.
    const quint64 key = quint64(back) << 32 | textColor;
    if (const auto it = sheets.constFind(key); it != sheets.constEnd())
        return *it;
    // Bounds the cache should many pairs turn up. Dropping everything costs only formatting the
    // sheets in use once more.
    if (sheets.size() >= 256)
        sheets.clear();
    // The first arg call fills %1 and %2 together; each later one fills the lowest place left, so
    // the vertical padding must come before the horizontal.
    return *sheets.insert(key, QStringLiteral("QLabel{background:%1;color:%2;padding:%3px %4px;}")
                                   .arg(Css(back), Css(textColor))
                                   .arg(kPadY)
                                   .arg(kPadX));
}
} // namespace

// A label outside the bars' own rows (the optional bars') takes its colours from a sheet.
void SetLabel(QLabel* label, const std::string& text, std::uint32_t back, std::uint32_t textColor) {
    // Text and sheet are compared before they are set. Setting a style sheet makes Qt polish the
    // label again even when the sheet is the same, which is costly at the rate quotes arrive.
    const QString shown = QString::fromStdString(text);
    if (label->text() != shown)
        label->setText(shown);
    const QString& style = SheetOf(back, textColor);
    if (label->styleSheet() != style)
        label->setStyleSheet(style);
}

namespace {
// Answers a tool-tip request with the tip of the control it names, or with none; the request is
// the bar's either way.
bool AnswerTip(QWidget* bar, QEvent* e, L2Bar which, int id, const std::function<std::string(int)>& text) {
    // A tip's fixed text wins over its resource id. The resource is asked for only when the id is
    // not 0 and a text source was given, since calling an empty std::function throws.
    const L2Tip tip = BarTip(which, id);
    const std::string shown = tip.text != nullptr ? std::string(tip.text)
                              : tip.resourceId != 0 && text ? text(tip.resourceId)
                                                           : std::string();
    if (shown.empty()) {
        QToolTip::hideText();
        e->ignore();
    } else {
        // The cast relies on the caller: each event handler that comes here has already checked
        // for QEvent::ToolTip, whose event is a QHelpEvent.
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), QString::fromStdString(shown), bar);
    }
    return true;
}
} // namespace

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
    // The signal carries the symbol trimmed and in upper case, while the box keeps the text as
    // typed. SymbolText trims too but leaves the case alone.
    connect(symbol_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { emit symbolEntered(symbol_->currentText().trimmed().toUpper()); });
    symbol_->installEventFilter(this);  // the box hands its keys on to its edit directly
    // The edit is watched as well, because the presses and moves that start a drag arrive there.
    symbol_->lineEdit()->installEventFilter(this);
    // Held in a public member so that another drag can take its place. QDrag owns the mime data,
    // and exec returns only when the drag has ended, with events still running meanwhile.
    startDrag = [this](const QString& payload) {
        auto* mime = new QMimeData;
        mime->setText(payload);
        auto* drag = new QDrag(symbol_);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    };
}

bool CLevelOneDlgBar::eventFilter(QObject* watched, QEvent* e) {
    // A left press in the box drags its symbol once the mouse has moved: a plain click still
    // places the cursor.
    if (watched == symbol_->lineEdit()) {
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* m = static_cast<QMouseEvent*>(e);
            // A press arms the drag only with the left button, an enabled box and some text, so an
            // empty symbol is never dragged. Any other press disarms it. The event goes on to the
            // edit either way.
            dragArmed_ = m->button() == Qt::LeftButton && symbol_->isEnabled() && !SymbolText().empty();
            // Kept in global coordinates, as the move below is measured in them too.
            dragFrom_ = m->globalPosition().toPoint();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            dragArmed_ = false;
        } else if (e->type() == QEvent::MouseMove && dragArmed_ &&
                   (static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - dragFrom_).manhattanLength() >=
                       QApplication::startDragDistance()) {
            // Disarmed before the drag starts, because its own loop can bring further mouse moves
            // back here and a second drag would begin. With a start distance of 10, a move of 6
            // across and 4 down starts it, one of 5 and 4 does not.
            dragArmed_ = false;
            CDragAndDropInfo info;
            info.m_lstFirst.push_back(SymbolText());
            if (startDrag)
                startDrag(QString::fromStdString(info.IncodeFixString()));
            // The move is kept from the edit, which would otherwise extend its selection with it.
            return true;
        }
    }
    // The box hands its focus events on to its edit: the box's own is the one told.
    if (watched == symbol_ && e->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        emit symbolLeft();
    // The window has first refusal of a key, ahead of the Alt and Backspace rules below. In quick
    // mode symbolKey is not asked at all, since the test for that mode stands before the call.
    if ((watched == symbol_ || watched == symbol_->lineEdit()) && e->type() == QEvent::KeyPress && !quickMode() &&
        symbolKey(*static_cast<QKeyEvent*>(e)))
        return true;
    // A letter with Alt is a command key (a hotkey, a menu's), never typed into the box.
    if ((watched == symbol_ || watched == symbol_->lineEdit()) && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Ctrl with Alt is let through, because AltGr arrives as that pair on Windows and types
        // real characters. The text is tested for being empty before its first character is read;
        // keys without printable text, such as Alt+F4, pass on.
        if ((k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier && !k->text().isEmpty() &&
            k->text().at(0).isPrint())
            return true;
    }
    // Outside quick mode one Backspace empties the whole box instead of removing a character,
    // unless symbolKey took the key above.
    if ((watched == symbol_ || watched == symbol_->lineEdit()) && e->type() == QEvent::KeyPress && !quickMode() &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace) {
        symbol_->lineEdit()->clear();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void CLevelOneDlgBar::SetTipTexts(std::function<std::string(int)> text) {
    tipText_ = std::move(text);
    // The symbol box is a child widget and gets its own tool-tip requests, so its tip is stored on
    // it here, while the figures' tips are looked up at each request. An empty function leaves the
    // box's tip as it was.
    const L2Tip tip = BarTip(L2Bar::LevelOne, kSymbolBox);
    if (tipText_)
        symbol_->setToolTip(QString::fromStdString(tipText_(tip.resourceId)));
}

bool CLevelOneDlgBar::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    // The position is relative to the bar, but the strip finds its cells in its own coordinates.
    // Without the mapping the strip's offset behind the symbol box would pick a wrong cell.
    const QPoint at = static_cast<QHelpEvent*>(e)->pos();
    return AnswerTip(this, e, L2Bar::LevelOne, figures_->CellAt(figures_->mapFrom(this, at)), tipText_);
}

std::string CLevelOneDlgBar::SymbolText() const { return symbol_->currentText().trimmed().toStdString(); }

// Sets the text without a symbolEntered, which only the Enter key emits. The box's colours follow
// at the next UpdateSymbolColours.
void CLevelOneDlgBar::SetSymbolText(const std::string& text) { symbol_->setEditText(QString::fromStdString(text)); }

QString CLevelOneDlgBar::Text(int id) const { return figures_->Text(id); }
std::uint32_t CLevelOneDlgBar::Back(int id) const { return figures_->Back(id); }
std::uint32_t CLevelOneDlgBar::Fore(int id) const { return figures_->Fore(id); }

void CLevelOneDlgBar::Reset() {
    for (int id : kFigureIds)
        figures_->Set(id, "", kNeutral, kLight);
    // The arrow was blanked above, so the remembered mark must go with it. Otherwise the next 'U'
    // after a 'U' would count as unchanged and the arrow would stay empty.
    tick_ = 0;
}

void CLevelOneDlgBar::SetFigures(double last, double change, double high, double low, double open, long long volume,
                                 char tick, int decimals) {
    // A price of zero or less means there is none and shows as blank, not as 0.
    auto price = [&](double v) { return v > 0 ? DoubleToF(v, decimals) : std::string(); };
    // The change needs a last price to mean anything, so it is blank without one. Zero keeps the
    // default light text; a rise is green and a fall red.
    figures_->Set(kChange, last > 0 ? DoubleToF(change, decimals) : "", kNeutral,
                  change > 0 ? 0x00C000 : (change < 0 ? 0x4848FF : kLight));
    // The percentage is taken of the earlier price, last minus change: at 10.50 with a change of
    // 0.50 that is 50 / 10.00, shown as 5.00%. A difference of zero is left blank, as it would be
    // the divisor.
    figures_->Set(kPercent,
                  last > 0 && last - change != 0 ? DoubleToF(change * 100.0 / (last - change), 2) + "%" : "",
                  kNeutral, kLight);
    // Unlike a price, a volume of 0 is shown; only a negative one is blank.
    figures_->Set(kVolume, volume >= 0 ? std::to_string(volume) : "", kNeutral, kLight);
    figures_->Set(kHigh, price(high), kNeutral, kLight);
    figures_->Set(kLow, price(low), kNeutral, kLight);
    figures_->Set(kOpen, price(open), kNeutral, kLight);
    UpdateTick(tick);
    // Only 'U' and 'D' colour the last price, the same two marks that show an arrow, so the arrow
    // and the colour agree. TickColors alone would also take '+' and '-'.
    const auto [back, text] = TickColors(tick == 'U' || tick == 'D' ? tick : 0);
    figures_->Set(kLast, price(last), back, text);
}

bool CLevelOneDlgBar::UpdateTick(char tick) {
    // The mark is compared, not what it draws: going from 0 to '+' returns true although the arrow
    // is empty both times.
    if (tick == tick_)
        return false;
    tick_ = tick;
    figures_->SetText(kArrow, tick == 'U' ? "\u25B2" : (tick == 'D' ? "\u25BC" : ""));
    return true;
}

void CLevelOneDlgBar::UpdateSymbolColours(const std::string& viewSymbol) {
    // Quick mode outranks the typed look. The comparison is exact in case, so "ibm" over a window
    // on "IBM" still has the editing colours.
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
    // The strip's signal is passed straight on as the bar's own, with the id of the cell pressed.
    connect(figures_, &CFigureStrip::cellPressed, this, &CBboDlgBar::figurePressed);
}

bool CBboDlgBar::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    const QPoint at = static_cast<QHelpEvent*>(e)->pos();
    return AnswerTip(this, e, L2Bar::Bbo, figures_->CellAt(figures_->mapFrom(this, at)), tipText_);
}

QString CBboDlgBar::Text(int id) const { return figures_->Text(id); }
std::uint32_t CBboDlgBar::Back(int id) const { return figures_->Back(id); }
std::uint32_t CBboDlgBar::Fore(int id) const { return figures_->Fore(id); }

void CBboDlgBar::Reset() {
    for (int id : kBboIds)
        figures_->Set(id, "", kNeutral, kLight);
    // The size changes are forgotten with the figures, so BidSizeChange does not answer for the
    // symbol shown before.
    bidChange_ = askChange_ = 0;
}

void CBboDlgBar::SetQuote(const std::string& bid, const std::string& bidSize, const std::string& last,
                          const std::string& ask, const std::string& askSize, char bidTick, char lastTick, char askTick,
                          const std::array<bool, 5>& hilite, bool opened) {
    // A figure whose flag is off takes the default pair whatever its tick. With the flag on, 'U'
    // or '+' gives green, 'D' or '-' red.
    auto colored = [&](int id, const std::string& text, bool on, char tick) {
        const auto [back, fore] = on ? TickColors(tick) : std::pair{kNeutral, kLight};
        figures_->Set(id, text, back, fore);
    };
    colored(kBidPrice, bid, hilite[3], bidTick);
    // Before the open the yellow ground replaces the tick colours, but only while the last price
    // is highlighted; with its flag off it falls to the default pair in the branch below.
    if (hilite[2] && !opened)
        figures_->Set(kLastPrice, last, kNotOpenBack, kNotOpenText);
    else
        colored(kLastPrice, last, hilite[2], lastTick);
    colored(kAskPrice, ask, hilite[1], askTick);
    // The sizes get their text alone. Their colours belong to SetBidSizeChange and
    // SetAskSizeChange, and setting them here would wipe those at each quote.
    figures_->SetText(kBidSize, bidSize);
    figures_->SetText(kAskSize, askSize);
}

void CBboDlgBar::ResetHighlights(const std::array<bool, 5>& hilite) {
    // The flags' order: ask size, ask price, last price, bid price, bid size.
    constexpr int kByFlag[5] = {kAskSize, kAskPrice, kLastPrice, kBidPrice, kBidSize};
    // Figures whose flag is still on are left alone, so they keep the tick colours they have.
    for (std::size_t i = 0; i < 5; ++i)
        if (!hilite[i])
            figures_->SetColours(kByFlag[i], kNeutral, kLight);
}

void CBboDlgBar::SetBidSizeChange(int change, bool hilite) {
    // Stored even when the highlight is off, so BidSizeChange reports the last change whatever the
    // colours.
    bidChange_ = change;
    // Only the sign matters: -300 is passed as 'D' and turns the size red, +100 as 'U' and turns
    // it green. No change, or no highlight, returns it to the default pair.
    const auto [back, fore] = !hilite || change == 0 ? std::pair{kNeutral, kLight} : TickColors(change > 0 ? 'U' : 'D');
    figures_->SetColours(kBidSize, back, fore);
}

void CBboDlgBar::SetAskSizeChange(int change, bool hilite) {
    // Kept apart from the bid's change, so the two sizes are coloured independently.
    askChange_ = change;
    const auto [back, fore] = !hilite || change == 0 ? std::pair{kNeutral, kLight} : TickColors(change > 0 ? 'U' : 'D');
    figures_->SetColours(kAskSize, back, fore);
}

namespace {
// The status bar's fields in their order: their ids, and the padded labels they look as (their
// least widths and alignments).
constexpr int kStatusIds[CL2StatusFields::kCount] = {CL2StatusDlgBar::kPosition, CL2StatusDlgBar::kMessage,
                                                     CL2StatusDlgBar::kListing,  CL2StatusDlgBar::kNewMessage,
                                                     CL2StatusDlgBar::kEtb,      CL2StatusDlgBar::kSsr,
                                                     CL2StatusDlgBar::kTpp};
// Matched with kStatusIds by position: 70 is the position display's, 100 the message's. Reordering
// one list without the other gives fields the wrong width.
constexpr int kStatusLeast[CL2StatusFields::kCount] = {70, 100, 28, 28, 28, 28, 28};
// An index into the lists above, not a control id; it must follow kMessage if that moves.
constexpr int kMessageField = 1;
} // namespace

// The host is kept by reference, so it must outlive the bar, and it is asked for a text before
// this constructor ends.
CL2StatusDlgBar::CL2StatusDlgBar(const IL2BookHost& texts, QWidget* parent)
    : QWidget(parent), texts_(texts), fields_(kNeutral, kLight) {
    lay_ = new QHBoxLayout(this);
    lay_->setContentsMargins(2, 1, 2, 1);
    lay_->setSpacing(2);
    shown_ = std::make_unique<CLabelFields>(*this, *lay_);
    for (std::size_t i = 0; i < CL2StatusFields::kCount; ++i) {
        CLabelFields::Look look;
        look.align = i == kMessageField ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        look.padX = kPadX;
        look.padY = kPadY;
        look.framed = true;
        look.least = kStatusLeast[i];
        // Fields are added in the order of kStatusIds, because SetField uses one index for both
        // the store and the drawn labels. The starting colours equal those given to fields_; if
        // they differed, a later set to the neutral pair could count as no change and never be
        // drawn.
        shown_->Add(look, ColorRefToQColor(kNeutral), ColorRefToQColor(kLight), i == kMessageField ? 1 : 0);
    }
    // Puts the flat position's text in place, so the display is not blank before the first
    // position arrives.
    UpdatePosition(0);
    // icon_ starts at 0 while a look has icon 1 or 2, so this first call is never skipped as
    // unchanged.
    UpdateNewMessage(false);
}

// Defined here because the header only declares CLabelFields, and unique_ptr needs the complete
// type to delete it.
CL2StatusDlgBar::~CL2StatusDlgBar() = default;

int CL2StatusDlgBar::IndexOf(int id) {
    for (std::size_t i = 0; i < CL2StatusFields::kCount; ++i)
        if (kStatusIds[i] == id)
            return static_cast<int>(i);
    // Callers test for this before casting to size_t, where -1 would become a huge index.
    return -1;
}

QString CL2StatusDlgBar::Text(int id) const {
    const int i = IndexOf(id);
    return i < 0 ? QString() : shown_->Text(static_cast<std::size_t>(i));
}

std::uint32_t CL2StatusDlgBar::Back(int id) const {
    const int i = IndexOf(id);
    // An unknown id answers 0, which is also the value of black.
    return i < 0 ? 0 : fields_.At(static_cast<std::size_t>(i)).back;
}

std::uint32_t CL2StatusDlgBar::Fore(int id) const {
    const int i = IndexOf(id);
    return i < 0 ? 0 : fields_.At(static_cast<std::size_t>(i)).fore;
}

QRect CL2StatusDlgBar::FieldRect(int id) const {
    const int i = IndexOf(id);
    return i < 0 ? QRect() : shown_->Rect(static_cast<std::size_t>(i));
}

int CL2StatusDlgBar::FieldAt(const QPoint& pos) const {
    const int i = shown_->At(pos);
    // 0 can stand for no field because none of the bar's ids is 0.
    return i < 0 ? 0 : kStatusIds[i];
}

void CL2StatusDlgBar::SetField(int id, const std::string& text, std::uint32_t back, std::uint32_t fore) {
    const int at = IndexOf(id);
    if (at < 0)
        return;
    const auto i = static_cast<std::size_t>(at);
    // The store both records the new values and says what differs, so a repeated value costs no
    // drawing. A changed text falls through to the colours, since both may change at once: a
    // position going from flat to 300 gets a new text and a blue ground.
    switch (fields_.Set(i, text, back, fore)) {
    case CL2StatusFields::Change::None:
        return;
    case CL2StatusFields::Change::Text:
        shown_->SetText(i, QString::fromStdString(text));
        [[fallthrough]];
    case CL2StatusFields::Change::Colours:
        shown_->SetColours(i, ColorRefToQColor(back), ColorRefToQColor(fore));
        return;
    }
}

bool CL2StatusDlgBar::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    // The fields are painted by the bar and are no child widgets, so the position needs no mapping
    // here.
    return AnswerTip(this, e, L2Bar::Status, FieldAt(static_cast<QHelpEvent*>(e)->pos()),
                     [this](int id) { return texts_.LoadResString(id); });
}

void CL2StatusDlgBar::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Only the exposed region is passed on, so a change in one field need not redraw the others.
    shown_->Paint(p, e->region());
}

void CL2StatusDlgBar::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The fields' sizes depend on the font, so they are measured again, after the base class has
    // handled the change.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        shown_->MeasureAll();
}

// A left press on the position display is the bar's; any other press goes on to the window (a
// right-button drag moves it).
void CL2StatusDlgBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && FieldAt(e->position().toPoint()) == kPosition) {
        emit positionClicked();
        e->accept();
        return;
    }
    // A mouse event arrives marked as accepted; unless it is ignored, the parent window never gets
    // it.
    e->ignore();
}

// A double click of any button on the new-message indicator opens the message; elsewhere it goes on
// to the window, not taken as a press.
void CL2StatusDlgBar::mouseDoubleClickEvent(QMouseEvent* e) {
    if (FieldAt(e->position().toPoint()) == kNewMessage) {
        emit newMessageOpened();
        e->accept();
        return;
    }
    // QWidget's own handler would call mousePressEvent, and a double click on the position display
    // would emit positionClicked a second time.
    e->ignore();
}

void CL2StatusDlgBar::Reset() {
    SetMessage("", GetSkinColor(kColorMenuText));
    SetListing("");
    // Goes through the normal update, so a reset shows the flat text and not a blank.
    // UpdateNewMessage is not called in this method: the mail mark stays through a reset.
    UpdatePosition(0);
    UpdateEtb(false);
    UpdateTickPilot(false);
}

void CL2StatusDlgBar::UpdatePosition(long long q) {
    // The sign picks the look and the quantity is shown without it: -200 fills the short text with
    // 200 on red, 300 the long text on blue. The skin's text colour is used only when flat and is
    // read at each call.
    const L2PositionLook look = PositionLook(q, [this](int id) { return texts_.LoadResString(id); }, kNeutral,
                                             GetSkinColor(kColorMenuText));
    SetField(kPosition, look.text, look.back, look.fore);
}

void CL2StatusDlgBar::UpdateNewMessage(bool newMessage) {
    const L2IndicatorLook look = NewMessageLook(newMessage);
    // The icon stands for the whole look, so comparing it is enough to skip a repeat.
    if (look.icon == icon_)
        return;
    icon_ = look.icon;
    SetField(kNewMessage, look.text, look.back, look.fore);
}

void CL2StatusDlgBar::SetMessage(const std::string& text, std::uint32_t color) {
    // Only the text colour varies, which is how a caller tells kinds of message apart; the ground
    // stays neutral.
    SetField(kMessage, text, kNeutral, color);
}
void CL2StatusDlgBar::SetListing(const std::string& text) { SetField(kListing, text, kNeutral, kLight); }
// A mark that is off is an empty text; its field stays in the row.
void CL2StatusDlgBar::UpdateEtb(bool etb) { SetField(kEtb, etb ? "ETB" : "", kNeutral, kLight); }
void CL2StatusDlgBar::UpdateSsr(bool ssr) { SetField(kSsr, ssr ? "SSR" : "", kNeutral, kLight); }
void CL2StatusDlgBar::UpdateTickPilot(bool tpp) { SetField(kTpp, tpp ? "TPP" : "", kNeutral, kLight); }

} // namespace tvl::level2
