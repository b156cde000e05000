// The ladder's position bar: its figures painted as read-only edits, pixel for pixel, from the row's
// layout down to the text's scroll, and the real edits built in their places at the first reach.
#include "FrontEnd/Zari/ladder/ui/DomePositionBar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLine>
#include <QTextOption>

namespace tvl::ladder {
namespace {
// What the edit keeps between its frame and its text (QLineEdit's own margins).
constexpr int kEditMarginX = 2;

QColor Qc(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The ground the view gives the figures' edits (the skin's sheet draws its own over it).
constexpr std::uint32_t kFigureGround = 0x2D2D2D;

// One hidden read-only edit for every bar: the style is asked with it what an edit of the bar would
// be asked (its sizes, its panel, its text's place), so that the rules of a style sheet for edits
// apply to the figures as they apply to edits. It lives under a bar and is made again under another
// once that bar is gone.
QPointer<QLineEdit>& ModelEditSlot() {
    static QPointer<QLineEdit> edit;
    return edit;
}
QLineEdit* ModelEdit(const QWidget* bar) {
    QPointer<QLineEdit>& edit = ModelEditSlot();
    if (edit.isNull()) {
        edit = new QLineEdit(const_cast<QWidget*>(bar));
        edit->hide();
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
    }
    if (edit->font() != bar->font())
        edit->setFont(bar->font());
    edit->ensurePolished();
    return edit;
}

// A widget's sizes as its layout item gives them to a row (a widget of an expanding width and a
// fixed height, no alignment).
QSize SmartMin(const QSize& hint, const QSize& minHint, const QSize& maxSize, const QSizePolicy& policy) {
    QSize s(0, 0);
    if (policy.horizontalPolicy() != QSizePolicy::Ignored)
        s.setWidth(policy.horizontalPolicy() & QSizePolicy::ShrinkFlag ? minHint.width()
                                                                        : std::max(hint.width(), minHint.width()));
    if (policy.verticalPolicy() != QSizePolicy::Ignored)
        s.setHeight(policy.verticalPolicy() & QSizePolicy::ShrinkFlag ? minHint.height()
                                                                      : std::max(hint.height(), minHint.height()));
    return s.boundedTo(maxSize).expandedTo(QSize(0, 0));
}
QSize SmartMax(const QSize& hint, const QSize& maxSize, const QSizePolicy& policy) {
    QSize s = maxSize;  // hint: the size hint grown to the least size hint
    if (s.width() == QWIDGETSIZE_MAX && !(policy.horizontalPolicy() & QSizePolicy::GrowFlag))
        s.setWidth(hint.width());
    if (s.height() == QWIDGETSIZE_MAX && !(policy.verticalPolicy() & QSizePolicy::GrowFlag))
        s.setHeight(hint.height());
    return s;
}
} // namespace

// A figure's place in the bar's row, sized as its edit's item would be.
class CDomePositionBar::CFigureItem : public QLayoutItem {
public:
    explicit CFigureItem(CDomePositionBar* bar) : bar_(bar) {}
    QRect rect;
    QSize sizeHint() const override { return bar_->Sizes().hint; }
    QSize minimumSize() const override { return bar_->Sizes().minimum; }
    QSize maximumSize() const override { return bar_->Sizes().maximum; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    QSizePolicy::ControlTypes controlTypes() const override { return QSizePolicy::LineEdit; }
    bool isEmpty() const override { return false; }
    QRect geometry() const override { return rect; }
    void setGeometry(const QRect& place) override {
        const QRect r(place.topLeft(), place.size().boundedTo(maximumSize()));
        if (r == rect)
            return;
        bar_->update(rect);
        rect = r;
        bar_->update(rect);
    }

private:
    CDomePositionBar* bar_;
};

CDomePositionBar::CDomePositionBar(QWidget* parent) : QWidget(parent) {
    // Reached by Tab where its edits stand in the window's focus chain; a press goes to the figure.
    setFocusPolicy(Qt::TabFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    for (CFigureItem*& item : items_) {
        item = new CFigureItem(this);
        row->addItem(item);
    }
    ModelEdit(this);
}

CDomePositionBar::~CDomePositionBar() = default;

const CDomePositionBar::EditSizes& CDomePositionBar::Sizes() const {
    if (!measured_) {
        QLineEdit* edit = ModelEdit(this);
        const QSize hint = edit->sizeHint().expandedTo(edit->minimumSizeHint()).boundedTo(edit->maximumSize());
        sizes_.hint = hint;
        sizes_.minimum = SmartMin(edit->sizeHint(), edit->minimumSizeHint(), edit->maximumSize(), edit->sizePolicy());
        sizes_.maximum = SmartMax(edit->sizeHint().expandedTo(edit->minimumSizeHint()), edit->maximumSize(),
                                  edit->sizePolicy());
        measured_ = true;
    }
    return sizes_;
}

bool CDomePositionBar::event(QEvent* e) {
    const bool taken = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        // A style sheet draws the ground of a plain container: the bar keeps the ground the plain
        // container it replaces had.
        setAttribute(Qt::WA_StyledBackground, style()->inherits("QStyleSheetStyle"));
        if (e->type() != QEvent::Polish) {
            measured_ = false;
            for (std::size_t i = 0; i < lines_.size(); ++i)
                LayOutText(i);
            if (QLayout* row = layout())
                row->invalidate();
            update();
        }
        break;
    default:
        break;
    }
    return taken;
}

void CDomePositionBar::SetFigures(const std::array<PositionFigure, kPositionFigures>& figures) {
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (figures[i] == figures_[i])
            continue;
        const bool newText = figures[i].text != figures_[i].text;
        figures_[i] = figures[i];
        if (built_)
            continue;
        if (newText)
            LayOutText(i);
        update(items_[i]->rect);
    }
}

// The text laid out as the edit lays out its display text: one line, trailing spaces kept, control
// characters shown as spaces.
void CDomePositionBar::LayOutText(std::size_t i) {
    QString text = QString::fromStdString(figures_[i].text);
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            c == QChar::ObjectReplacementCharacter)
            c = QChar(0x20);
    QTextLayout& line = lines_[i];
    line.setFont(font());
    line.setText(text);
    QTextOption option = line.textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    line.setTextOption(option);
    line.beginLayout();
    const QTextLine l = line.createLine();
    line.endLayout();
    ascents_[i] = qRound(l.ascent());
}

QRect CDomePositionBar::FigureRect(int index) const {
    const auto i = static_cast<std::size_t>(index);
    if (i >= items_.size())
        return {};
    if (built_)
        return edits_[i]->geometry();
    if (QLayout* row = layout())
        row->activate();
    return items_[i]->rect;
}

int CDomePositionBar::FigureAt(const QPoint& pos) const {
    for (int i = 0; i < kPositionFigures; ++i)
        if (FigureRect(i).contains(pos))
            return i;
    return -1;
}

void CDomePositionBar::paintEvent(QPaintEvent* e) {
    if (built_)
        return;
    QPainter p(this);
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (e->region().intersects(items_[i]->rect))
            PaintFigure(p, i);
}

// As the read-only edit paints itself: the style's panel for an edit, then the text in the panel's
// contents, right-aligned and scrolled as the edit scrolls it, in the figure's colour.
void CDomePositionBar::PaintFigure(QPainter& p, std::size_t i) {
    const QRect place = items_[i]->rect;
    if (place.isEmpty())
        return;
    if (lines_[i].lineCount() == 0)
        LayOutText(i);
    QLineEdit* model = ModelEdit(this);
    QStyle* style = model->style();
    p.save();
    p.translate(place.topLeft());
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = QRect(QPoint(0, 0), place.size());
    panel.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    panel.styleObject = model;
    const QColor ground = Qc(kFigureGround), ink = Qc(figures_[i].colour);
    panel.palette.setColor(QPalette::Window, ground);
    panel.palette.setColor(QPalette::Base, ground);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        panel.palette.setColor(role, ink);
    panel.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, model);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, model);
    const QRect r = style->subElementRect(QStyle::SE_LineEditContents, &panel, model);
    p.setClipRect(r);

    const QFontMetrics fm = fontMetrics();
    const int vscroll = r.y() + (r.height() - fm.height() + 1) / 2;
    const QRect lineRect(r.x() + kEditMarginX, vscroll, r.width() - 2 * kEditMarginX, fm.height());
    const QTextLine line = lines_[i].lineAt(0);
    // The cursor stands at the text's end, where setting a text leaves it.
    const int cix = qRound(line.cursorToX(lines_[i].text().size()));
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    int& hscroll = hscroll_[i];
    if (widthUsed <= lineRect.width())
        hscroll = widthUsed - lineRect.width() + 1;
    else if (cix - hscroll >= lineRect.width())
        hscroll = cix - lineRect.width() + 1;
    else if (cix - hscroll < 0 && hscroll < widthUsed)
        hscroll = cix;
    else if (widthUsed - hscroll < lineRect.width())
        hscroll = widthUsed - lineRect.width() + 1;
    else
        hscroll = std::max(0, hscroll);
    const QPoint topLeft = lineRect.topLeft() - QPoint(hscroll, ascents_[i] - fm.ascent());
    p.setPen(ink);
    lines_[i].draw(&p, topLeft, {}, r);
    p.restore();
}

void CDomePositionBar::Build() {
    if (built_ || !makeEdits)
        return;
    built_ = true;
    edits_ = makeEdits();
    // The edits take the figures' places in the row, and the bar's place in the focus chain.
    QLayout* row = layout();
    for (CFigureItem*& item : items_) {
        row->removeItem(item);
        delete item;
        item = nullptr;
    }
    QWidget* before = this;
    for (QLineEdit* e : edits_) {
        row->addWidget(e);
        QWidget::setTabOrder(before, e);
        before = e;
        e->show();
    }
    setFocusPolicy(Qt::NoFocus);
    row->activate();
    update();
}

// A press on a figure is the edit's: it is built, takes the focus as a press gives it, and has the
// press and the moves and release after it until the button is let go.
void CDomePositionBar::mousePressEvent(QMouseEvent* e) {
    const int at = FigureAt(e->position().toPoint());
    if (at < 0) {
        QWidget::mousePressEvent(e);
        return;
    }
    Build();
    if (!built_) {
        QWidget::mousePressEvent(e);
        return;
    }
    QLineEdit* edit = edits_[static_cast<std::size_t>(at)];
    // The edit finds the place pressed in its text from its scroll, which it reckons as it paints.
    (void)edit->grab();
    edit->setFocus(Qt::MouseFocusReason);
    pressed_ = edit;
    Forward(e);
}

void CDomePositionBar::mouseMoveEvent(QMouseEvent* e) {
    if (!Forward(e))
        QWidget::mouseMoveEvent(e);
}

void CDomePositionBar::mouseReleaseEvent(QMouseEvent* e) {
    if (!Forward(e)) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    if (e->buttons() == Qt::NoButton)
        pressed_ = nullptr;
}

bool CDomePositionBar::Forward(QMouseEvent* e) {
    if (pressed_ == nullptr)
        return false;
    QMouseEvent to(e->type(), pressed_->mapFrom(this, e->position()), e->scenePosition(), e->globalPosition(),
                   e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
    to.setTimestamp(e->timestamp());
    QCoreApplication::sendEvent(pressed_, &to);
    e->setAccepted(to.isAccepted());
    return true;
}

// The edit's own menu (copy, select all) for a figure; between figures the window's.
void CDomePositionBar::contextMenuEvent(QContextMenuEvent* e) {
    const int at = FigureAt(e->pos());
    if (at < 0) {
        e->ignore();
        return;
    }
    Build();
    if (!built_) {
        e->ignore();
        return;
    }
    QLineEdit* edit = edits_[static_cast<std::size_t>(at)];
    QContextMenuEvent to(e->reason(), edit->mapFrom(this, e->pos()), e->globalPos(), e->modifiers());
    QCoreApplication::sendEvent(edit, &to);
    e->setAccepted(to.isAccepted());
}

// Tab into the bar goes on to its first figure's edit, back-tab to its last.
void CDomePositionBar::focusInEvent(QFocusEvent* e) {
    Build();
    if (!built_) {
        QWidget::focusInEvent(e);
        return;
    }
    const Qt::FocusReason reason = e->reason();
    edits_[reason == Qt::BacktabFocusReason ? edits_.size() - 1 : 0]->setFocus(reason);
}

} // namespace tvl::ladder
