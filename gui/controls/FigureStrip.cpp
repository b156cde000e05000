// Figure cells under one painter: a figure's new text is measured from its shared layout and
// repaints its own cell unless its width changed.
#include "gui/controls/FigureStrip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "gui/controls/TextLines.h"
#include "gui/skin/Skin.h"

CFigureStrip::CFigureStrip(const Look& look, QWidget* parent) : QWidget(parent), look_(look) {
    // Every pixel is the strip's own: its gaps take the window's ground.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setSizePolicy(look.shared ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void CFigureStrip::AddCell(int id, int leastWidth, std::uint32_t back, std::uint32_t fore, bool pressable) {
    Cell c;
    c.id = id;
    c.pressable = pressable;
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

// The height of the row's texts: a laid out line's own, else the font's.
int CFigureStrip::LineHeight() const {
    int height = fontMetrics().height();
    for (const Cell& c : cells_)
        if (c.line)
            height = std::max(height, static_cast<int>(std::ceil(c.line->height)));
    return height;
}

// The strip's dpi as its last paint found it: asking the widget finds its screen, at every text of
// every tick. A line laid out for another dpi is drawn by the painter until its text changes.
int CFigureStrip::Dpi() {
    if (dpi_ == 0)
        dpi_ = logicalDpiY();
    return dpi_;
}

// The width a text asks, padding included: from the line shared with every figure showing it.
int CFigureStrip::WidthOf(const QString& text, std::shared_ptr<const CTextLine>& line) {
    line.reset();
    if (text.isEmpty())
        return 0;
    if (DrawsAsOneSharedLine(text))
        line = SharedTextLine(text, font(), this, layoutDirection(), Dpi());
    const int width = line ? static_cast<int>(std::ceil(line->width)) : fontMetrics().horizontalAdvance(text);
    return width + 2 * look_.padX;
}

void CFigureStrip::Measure(Cell& c) {
    if (!c.keptTexts.empty() && c.kept == 0) {
        std::shared_ptr<const CTextLine> line;
        for (const QString& t : c.keptTexts)
            c.kept = std::max(c.kept, WidthOf(t, line));
    }
    const int width = std::max({c.least, c.kept, WidthOf(c.shown, c.line)});
    if (width == c.width && !placeDue_) {
        update(c.rect);
    } else {
        c.width = width;
        placeDue_ = true;  // placed again before they are next read
        update();
    }
    int sum = 0;
    for (const Cell& other : cells_)
        sum += other.width;
    const QSize hint(sum + look_.spacing * std::max(0, static_cast<int>(cells_.size()) - 1),
                     LineHeight() + 2 * look_.padY);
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

// Each cell at its width from the strip's start (its end, right to left), one gap apart. Shared,
// the strip's width is shared out as a row layout shares it among items of no stretch: equal
// shares, each at least its own width (a cell whose share is too narrow takes its width and the
// others share the rest), the shares' fractions carried on to the next cell in 64ths.
void CFigureStrip::Place() {
    if (!placeDue_)
        return;
    placeDue_ = false;
    ++placings_;
    const int n = static_cast<int>(cells_.size());
    std::vector<int> widths(cells_.size());
    for (std::size_t i = 0; i < cells_.size(); ++i)
        widths[i] = cells_[i].width;
    int spaceLeft = width() - look_.spacing * (n - 1);
    const int asked = hint_.width() - look_.spacing * (n - 1);
    if (look_.shared && spaceLeft < asked) {
        // Too narrow for every cell's own width: the widest give way first, down to one width
        // that all cells above it share (the spare pixels to the first ones), and their texts are cut.
        std::vector<int> sorted = widths;
        std::sort(sorted.begin(), sorted.end());
        int sum = 0, used = 0, current = 0, idx = 0;
        while (idx < n && used < std::max(0, spaceLeft)) {
            current = sorted[static_cast<std::size_t>(idx)];
            used = sum + current * (n - idx);
            sum += current;
            ++idx;
        }
        --idx;
        const int items = n - std::max(0, idx);
        const int deficit = used - std::max(0, spaceLeft);
        const int most = current - deficit / items;
        for (int i = 0, rest = 0; i < n; ++i) {
            int cap = most;
            rest += deficit % items;
            if (rest >= items) {
                --cap;
                rest -= items;
            }
            widths[static_cast<std::size_t>(i)] = std::max(0, std::min(widths[static_cast<std::size_t>(i)], cap));
        }
    } else if (look_.shared) {
        std::vector<bool> done(cells_.size(), false);
        for (int open = n; open > 0;) {
            long long share = 0;
            bool short_ = false;
            for (std::size_t i = 0; i < cells_.size(); ++i) {
                if (done[i])
                    continue;
                share += static_cast<long long>(spaceLeft) * 64 / open;
                const int w = static_cast<int>(share % 64 < 32 ? share / 64 : share / 64 + 1);
                share -= static_cast<long long>(w) * 64;
                widths[i] = w;
                short_ = short_ || w < cells_[i].width;
            }
            if (!short_)
                break;
            for (std::size_t i = 0; i < cells_.size(); ++i)
                if (!done[i] && widths[i] < cells_[i].width) {
                    widths[i] = cells_[i].width;
                    done[i] = true;
                    spaceLeft -= widths[i];
                    --open;
                }
        }
    }
    int x = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        Cell& c = cells_[i];
        const int w = widths[i];
        c.rect = QRect(layoutDirection() == Qt::RightToLeft ? width() - x - w : x, 0, w, height());
        x += w + look_.spacing;
    }
}

QSize CFigureStrip::sizeHint() const { return hint_; }

namespace {

// The one-pixel box qDrawPlainRect draws round a rectangle, as four fills: the same pixels without
// the line rasteriser.
void FillFrame(QPainter& p, const QRect& r, const QColor& colour) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    if (r.height() > 1)
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    if (r.height() > 2) {
        p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
        if (r.width() > 1)
            p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
    }
}

} // namespace

void CFigureStrip::paintEvent(QPaintEvent* e) {
    Place();
    QPainter p(this);
    // The region, not its bounds: a tick that changes two figures apart draws those two alone. The
    // window's ground goes only where no cell lies: a cell's opaque ground covers its own part.
    const QRegion& region = e->region();
    for (const QRect& r : region)
        if (std::none_of(cells_.begin(), cells_.end(), [&r](const Cell& c) { return c.rect.contains(r); }))
            p.fillRect(r, palette().color(QPalette::Window));
    const int dpi = logicalDpiY();
    dpi_ = dpi;
    for (Cell& c : cells_) {
        if (!region.intersects(c.rect))
            continue;
        const QColor fore = ColorRefToQColor(c.fore);
        p.fillRect(c.rect, ColorRefToQColor(c.back));
        if (look_.boxed)
            FillFrame(p, c.rect, fore);
        if (c.shown.isEmpty())
            continue;
        const QRect r = c.rect.adjusted(look_.padX, look_.padY, -look_.padX, -look_.padY);
        p.setPen(fore);
        if (c.line && c.line->Fits(c.shown, font(), dpi, layoutDirection()))
            DrawTextLineIn(p, r, Qt::AlignCenter, *c.line);
        else
            p.drawText(r, Qt::AlignCenter, c.shown);
    }
}

void CFigureStrip::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeDue_ = true;
}

void CFigureStrip::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange ||
        e->type() == QEvent::LayoutDirectionChange)
        MeasureAll();
}

void CFigureStrip::mousePressEvent(QMouseEvent* e) {
    const int id = e->button() == Qt::LeftButton ? CellAt(e->position().toPoint()) : 0;
    if (const Cell* c = id != 0 ? Find(id) : nullptr; c != nullptr && c->pressable) {
        emit cellPressed(id);
        e->accept();
        return;
    }
    e->ignore();  // the widget under the strip takes it (a bar's drag)
}
