// The figure cells of the Level 2 window's quote bars, one painter for all of them: a figure's new
// text is measured from its shared layout and repaints its own cell unless its width changed.
#include "FrontEnd/Zari/level2/ui/L2FigureStrip.h"

#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "gui/controls/TextLines.h"
#include "gui/skin/Skin.h"

namespace tvl::level2 {

CFigureStrip::CFigureStrip(bool shared, QWidget* parent) : QWidget(parent), shared_(shared) {
    // Every pixel is the strip's own: its gaps take the window's ground.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setSizePolicy(shared ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void CFigureStrip::AddCell(int id, int leastWidth, std::uint32_t back, std::uint32_t fore) {
    Cell c;
    c.id = id;
    c.least = leastWidth;
    c.back = back;
    c.fore = fore;
    cells_.push_back(std::move(c));
    Measure(cells_.back());
}

CFigureStrip::Cell* CFigureStrip::Find(int id) {
    for (Cell& c : cells_)
        if (c.id == id)
            return &c;
    return nullptr;
}

const CFigureStrip::Cell* CFigureStrip::Find(int id) const { return const_cast<CFigureStrip*>(this)->Find(id); }

void CFigureStrip::Set(int id, const std::string& text, std::uint32_t back, std::uint32_t fore) {
    Cell* c = Find(id);
    if (c == nullptr)
        return;
    const bool newColours = c->back != back || c->fore != fore;
    c->back = back;
    c->fore = fore;
    if (c->given != text) {
        c->given = text;
        QString shown = QString::fromStdString(text);
        if (shown != c->shown) {
            c->shown = std::move(shown);
            Measure(*c);
            return;
        }
    }
    if (newColours)
        update(CellRect(id));
}

void CFigureStrip::SetText(int id, const std::string& text) {
    if (const Cell* c = Find(id))
        Set(id, text, c->back, c->fore);
}

void CFigureStrip::SetColours(int id, std::uint32_t back, std::uint32_t fore) {
    if (const Cell* c = Find(id))
        Set(id, c->given, back, fore);
}

void CFigureStrip::KeepWidthOf(int id, const std::vector<QString>& texts) {
    Cell* c = Find(id);
    if (c == nullptr)
        return;
    c->keptTexts = texts;
    Measure(*c);
}

QString CFigureStrip::Text(int id) const {
    const Cell* c = Find(id);
    return c != nullptr ? c->shown : QString();
}

std::uint32_t CFigureStrip::Back(int id) const {
    const Cell* c = Find(id);
    return c != nullptr ? c->back : 0;
}

std::uint32_t CFigureStrip::Fore(int id) const {
    const Cell* c = Find(id);
    return c != nullptr ? c->fore : 0;
}

QRect CFigureStrip::CellRect(int id) const {
    const_cast<CFigureStrip*>(this)->Place();
    const Cell* c = Find(id);
    return c != nullptr ? c->rect : QRect();
}

int CFigureStrip::CellAt(const QPoint& pos) const {
    const_cast<CFigureStrip*>(this)->Place();
    for (const Cell& c : cells_)
        if (c.rect.contains(pos))
            return c.id;
    return 0;
}

int CFigureStrip::LineHeight() const { return fontMetrics().height(); }

// The width a text asks, padding included: from the line shared with every figure showing it.
int CFigureStrip::WidthOf(const QString& text, std::shared_ptr<const CTextLine>& line) {
    line.reset();
    if (text.isEmpty())
        return 0;
    if (DrawsAsOneSharedLine(text))
        line = SharedTextLine(text, font(), this, layoutDirection());
    const int width = line ? static_cast<int>(std::ceil(line->width)) : fontMetrics().horizontalAdvance(text);
    return width + 2 * kPadX;
}

void CFigureStrip::Measure(Cell& c) {
    if (!c.keptTexts.empty() && c.kept == 0) {
        std::shared_ptr<const CTextLine> line;
        for (const QString& t : c.keptTexts)
            c.kept = std::max(c.kept, WidthOf(t, line));
    }
    const int width = std::max({c.least, c.kept, WidthOf(c.shown, c.line)});
    if (width == c.width && !c.rect.isNull()) {
        update(c.rect);
        return;
    }
    c.width = width;
    for (Cell& other : cells_)
        other.rect = QRect();  // placed again before they are next read
    update();
    int sum = 0;
    for (const Cell& other : cells_)
        sum += other.width;
    const QSize hint(sum + kSpacing * std::max(0, static_cast<int>(cells_.size()) - 1), LineHeight() + 2 * kPadY);
    if (hint != hint_) {
        hint_ = hint;
        updateGeometry();
    }
}

void CFigureStrip::MeasureAll() {
    for (Cell& c : cells_) {
        c.kept = 0;
        c.width = -1;
    }
    hint_ = QSize();
    for (Cell& c : cells_)
        Measure(c);
}

// Each cell at its width from the strip's start (its end, right to left), one gap apart; shared,
// the strip's width beyond theirs is shared out among them, a pixel more to the first ones.
void CFigureStrip::Place() {
    if (cells_.empty() || !cells_.front().rect.isNull())
        return;
    ++placings_;
    const int n = static_cast<int>(cells_.size());
    const int extra = shared_ ? std::max(0, width() - hint_.width()) : 0;
    int x = 0;
    for (int i = 0; i < n; ++i) {
        Cell& c = cells_[static_cast<std::size_t>(i)];
        const int w = c.width + extra / n + (i < extra % n ? 1 : 0);
        c.rect = QRect(layoutDirection() == Qt::RightToLeft ? width() - x - w : x, 0, w, height());
        x += w + kSpacing;
    }
}

QSize CFigureStrip::sizeHint() const { return hint_; }

void CFigureStrip::paintEvent(QPaintEvent* e) {
    Place();
    QPainter p(this);
    // The region, not its bounds: a tick that changes two figures apart draws those two alone.
    const QRegion& region = e->region();
    for (const QRect& r : region)
        p.fillRect(r, palette().color(QPalette::Window));
    const int dpi = logicalDpiY();
    for (Cell& c : cells_) {
        if (!region.intersects(c.rect))
            continue;
        p.fillRect(c.rect, ColorRefToQColor(c.back));
        if (c.shown.isEmpty())
            continue;
        const QRect r = c.rect.adjusted(kPadX, kPadY, -kPadX, -kPadY);
        p.setPen(ColorRefToQColor(c.fore));
        if (c.line && c.line->Fits(c.shown, font(), dpi, layoutDirection()))
            DrawTextLineIn(p, r, Qt::AlignCenter, *c.line);
        else
            p.drawText(r, Qt::AlignCenter, c.shown);
    }
}

void CFigureStrip::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    for (Cell& c : cells_)
        c.rect = QRect();
}

void CFigureStrip::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange ||
        e->type() == QEvent::LayoutDirectionChange)
        MeasureAll();
}

void CFigureStrip::mousePressEvent(QMouseEvent* e) {
    const int id = e->button() == Qt::LeftButton ? CellAt(e->position().toPoint()) : 0;
    if (id != 0 && isSignalConnected(QMetaMethod::fromSignal(&CFigureStrip::cellPressed))) {
        emit cellPressed(id);
        e->accept();
        return;
    }
    e->ignore();  // the bar's own handling (its drag) takes it
}

} // namespace tvl::level2
