// Texts placed as the painter's own layout places one line, their pixels rendered once at the same
// fraction of a pixel and copied at whole pixels, which is what the painter would have drawn.
#include "gui/controls/TextPixels.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <vector>

#include "gui/grid/GridTextCache.h"

namespace {

constexpr int kMaxEntries = 4096;  // each map starts again from empty past this many
constexpr int kPhases = 128;       // text positions are multiples of 1/128 of a pixel

struct LineKey {
    QString text;
    int font;
    bool operator==(const LineKey&) const = default;
};
size_t qHash(const LineKey& k, size_t seed) noexcept { return qHashMulti(seed, k.text, k.font); }

struct Pixels {
    QImage image;
    QRect box;  // where the image stands from the whole-pixel part of the text's origin
};
struct PixelsKey {
    QString text;
    int font;
    QRgb pen, back;
    int format, hints, phaseX, phaseY;
    bool operator==(const PixelsKey&) const = default;
};
size_t qHash(const PixelsKey& k, size_t seed) noexcept {
    return qHashMulti(seed, k.text, k.font, k.pen, k.back, k.format, k.hints, k.phaseX, k.phaseY);
}

struct Font {
    QFont font;
    int dpiX, dpiY;
};

struct Cache {
    std::vector<Font> fonts;
    int lastFont = -1;
    QHash<LineKey, CTextPixels::Line> lines;
    QHash<PixelsKey, Pixels> pixels;
    int layouts = 0, copies = 0;
    // The painter's target and font of the last LineOf, for the Draw that follows it.
    CGridTextCache::Target target;
    int font = -1;

    int FontId(const QFont& f, const CGridTextCache::Target& t) {
        auto same = [&](const Font& k) { return k.dpiX == t.dpiX && k.dpiY == t.dpiY && k.font == f; };
        if (lastFont >= 0 && same(fonts[size_t(lastFont)]))
            return lastFont;
        for (size_t i = 0; i < fonts.size(); ++i)
            if (same(fonts[i]))
                return lastFont = int(i);
        fonts.push_back(Font{f, t.dpiX, t.dpiY});
        return lastFont = int(fonts.size() - 1);
    }
};

Cache& TheCache() {
    thread_local Cache cache;
    return cache;
}

// The line as the painter lays out a rectangle's text (no wrap, left to right, unbounded width).
CTextPixels::Line LayOut(const QString& text, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(0x01000000);
    const bool more = line.isValid() && layout.createLine().isValid();
    layout.endLayout();
    CTextPixels::Line l;
    if (!line.isValid() || more)
        return l;
    // The painter places by the line's unrounded height (QTextLine::height rounds it up).
    l.ascent = line.ascent();
    l.height = line.ascent() + line.descent();
    l.advance = line.horizontalAdvance();
    l.width = line.naturalTextWidth();
    l.metricsAdvance = QFontMetricsF(font, device).horizontalAdvance(text);
    l.one = true;
    return l;
}

// The text drawn with its origin at a fraction of a pixel, on its ground, cut to the pixels it changes.
Pixels Render(const QString& text, const QFont& font, QRgb pen, QRgb back, const CGridTextCache::Target& t, qreal fx,
              qreal fy) {
    const QFontMetrics fm(font);
    const int pad = 4 + fm.height();
    const QRect ink = fm.boundingRect(text);
    QRect canvas(QPoint(std::min(0, ink.left()) - pad, -fm.ascent() - pad),
                 QPoint(std::max(fm.horizontalAdvance(text), ink.right()) + pad, fm.descent() + pad));
    canvas = canvas.united(ink.adjusted(-pad, -pad, pad, pad));
    QImage img(canvas.size(), t.format);
    img.setDotsPerMeterX(int(std::lround(t.dpiX / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(t.dpiY / 0.0254)));
    img.fill(QColor::fromRgb(back));
    {
        QPainter q(&img);
        q.setRenderHints(t.hints);
        q.setFont(font);
        q.setPen(QColor::fromRgb(pen));
        q.drawText(QPointF(-canvas.left() + fx, -canvas.top() + fy), text);
    }
    const QRgb bg = img.pixel(0, 0);
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (row[x] != bg) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    Pixels px;
    if (x1 >= 0) {
        const QRect used(QPoint(x0, y0), QPoint(x1, y1));
        px.image = img.copy(used);
        px.box = used.translated(canvas.topLeft());
    }
    return px;
}

} // namespace

const CTextPixels::Line* CTextPixels::LineOf(QPainter& p, const QString& text) {
    Cache& c = TheCache();
    if (!CGridTextCache::TargetOf(&p, &c.target))
        return nullptr;
    c.font = c.FontId(p.font(), c.target);
    auto it = c.lines.constFind(LineKey{text, c.font});
    if (it == c.lines.cend()) {
        if (c.lines.size() >= kMaxEntries)
            c.lines.clear();
        ++c.layouts;
        it = c.lines.insert(LineKey{text, c.font}, LayOut(text, p.font(), p.device()));
    }
    return &*it;
}

namespace {
// The copy, once LineOf has read the painter's target and font into the cache.
bool CopyAt(Cache& c, QPainter& p, QPointF origin, const QString& text, QRgb back, const QRect& ground) {
    const qreal wx = std::floor(origin.x()), wy = std::floor(origin.y());
    const qreal fx = (origin.x() - wx) * kPhases, fy = (origin.y() - wy) * kPhases;
    const int phaseX = int(std::lround(fx)), phaseY = int(std::lround(fy));
    if (std::abs(fx - phaseX) > 1e-9 || std::abs(fy - phaseY) > 1e-9)
        return false;  // a place the keys cannot tell apart
    const QRgb pen = p.pen().color().rgb();
    const PixelsKey key{text, c.font, pen, back, int(c.target.format), int(c.target.hints.toInt()), phaseX, phaseY};
    auto it = c.pixels.constFind(key);
    if (it == c.pixels.cend()) {
        if (c.pixels.size() >= kMaxEntries)
            c.pixels.clear();
        it = c.pixels.insert(key, Render(text, p.font(), pen, back, c.target, origin.x() - wx, origin.y() - wy));
    }
    const QRect box = it->box.translated(int(wx), int(wy));
    if (!it->image.isNull() && !ground.contains(box))
        return false;  // its pixels would cover what lies beside the ground
    ++c.copies;
    if (!it->image.isNull())
        p.drawImage(box.topLeft(), it->image);
    return true;
}
} // namespace

bool CTextPixels::Draw(QPainter& p, QPointF origin, const QString& text, QRgb back, const QRect& ground) {
    return LineOf(p, text) != nullptr && CopyAt(TheCache(), p, origin, text, back, ground);
}

bool CTextPixels::DrawInRect(QPainter& p, const QRect& r, int align, const QString& text, QRgb back,
                             const QRect& ground) {
    if (text.isEmpty())
        return false;
    const Line* line = LineOf(p, text);
    if (line == nullptr || !line->one)
        return false;
    // Where the painter puts one line in a rectangle; a line that does not fit is clipped there.
    qreal yoff = 0, xoff = 0;
    if (align & Qt::AlignBottom)
        yoff = r.height() - line->height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - line->height) / 2;
    if (align & Qt::AlignRight)
        xoff = r.width() - line->advance;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - line->advance) / 2;
    if (xoff < 0 || yoff < 0 || line->width > r.width() || line->height > r.height())
        return false;
    return CopyAt(TheCache(), p, QPointF(r.x() + xoff, r.y() + yoff + line->ascent), text, back, ground);
}

int CTextPixels::Layouts() { return TheCache().layouts; }
int CTextPixels::Copies() { return TheCache().copies; }
