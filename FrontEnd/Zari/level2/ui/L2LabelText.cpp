// Bar label texts placed as the painter's own text layout places one line, their pixels rendered once
// at the same fraction of a pixel and copied at whole pixels, which is what the painter would draw.
#include "FrontEnd/Zari/level2/ui/L2LabelText.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <vector>

#include "gui/grid/GridTextCache.h"

namespace tvl::level2 {
namespace {

constexpr int kMaxEntries = 4096;  // each map starts again from empty past this many
constexpr int kPhases = 128;       // the positions below are multiples of 1/128 of a pixel

// One line's measures as the painter's layout of a rectangle's text reads them.
struct Line {
    qreal ascent = 0, height = 0, advance = 0, width = 0;
    bool one = false;  // one line; otherwise the painter draws it
};
struct LineKey {
    QString text;
    int font;
    bool operator==(const LineKey&) const = default;
};
size_t qHash(const LineKey& k, size_t seed) noexcept { return qHashMulti(seed, k.text, k.font); }

struct Pixels {
    QImage image;
    QPoint at;  // the image's top left from the whole-pixel part of the text's origin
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
    QHash<LineKey, Line> lines;
    QHash<PixelsKey, Pixels> pixels;
    int layouts = 0, copies = 0;

    int FontId(const QFont& font, const CGridTextCache::Target& t) {
        auto same = [&](const Font& f) { return f.dpiX == t.dpiX && f.dpiY == t.dpiY && f.font == font; };
        if (lastFont >= 0 && same(fonts[size_t(lastFont)]))
            return lastFont;
        for (size_t i = 0; i < fonts.size(); ++i)
            if (same(fonts[i]))
                return lastFont = int(i);
        fonts.push_back(Font{font, t.dpiX, t.dpiY});
        return lastFont = int(fonts.size() - 1);
    }
};

Cache& TheCache() {
    thread_local Cache cache;
    return cache;
}

// The line as the painter's rectangle text lays it out (no wrap, left to right, unbounded width).
Line LayOut(const QString& text, const QFont& font, QPaintDevice* device) {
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
    Line l;
    if (!line.isValid() || more)
        return l;
    // The painter places by the line's unrounded height (QTextLine::height rounds it up).
    l.ascent = line.ascent();
    l.height = line.ascent() + line.descent();
    l.advance = line.horizontalAdvance();
    l.width = line.naturalTextWidth();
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
        px.at = used.topLeft() + canvas.topLeft();
    }
    return px;
}

} // namespace

bool DrawLabelText(QPainter& p, const QRect& r, int align, const QString& text, QRgb back) {
    CGridTextCache::Target t;
    if (text.isEmpty() || !CGridTextCache::TargetOf(&p, &t))
        return false;
    Cache& c = TheCache();
    const QFont& font = p.font();
    const int fontId = c.FontId(font, t);
    auto lit = c.lines.constFind(LineKey{text, fontId});
    if (lit == c.lines.cend()) {
        if (c.lines.size() >= kMaxEntries)
            c.lines.clear();
        ++c.layouts;
        lit = c.lines.insert(LineKey{text, fontId}, LayOut(text, font, p.device()));
    }
    const Line& line = *lit;
    // Where the painter puts one line in a rectangle; a line that does not fit is clipped there.
    qreal yoff = 0, xoff = 0;
    if (align & Qt::AlignBottom)
        yoff = r.height() - line.height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - line.height) / 2;
    if (align & Qt::AlignRight)
        xoff = r.width() - line.advance;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - line.advance) / 2;
    if (!line.one || xoff < 0 || yoff < 0 || line.width > r.width() || line.height > r.height())
        return false;
    const qreal x = r.x() + xoff, y = r.y() + yoff + line.ascent;
    const qreal wx = std::floor(x), wy = std::floor(y);
    const int phaseX = int(std::lround((x - wx) * kPhases)), phaseY = int(std::lround((y - wy) * kPhases));
    if (std::abs((x - wx) * kPhases - phaseX) > 1e-9 || std::abs((y - wy) * kPhases - phaseY) > 1e-9)
        return false;  // a place the keys cannot tell apart
    const QRgb pen = p.pen().color().rgb();
    const PixelsKey key{text, fontId, pen, back, int(t.format), int(t.hints.toInt()), phaseX, phaseY};
    auto pit = c.pixels.constFind(key);
    if (pit == c.pixels.cend()) {
        if (c.pixels.size() >= kMaxEntries)
            c.pixels.clear();
        pit = c.pixels.insert(key, Render(text, font, pen, back, t, x - wx, y - wy));
    }
    ++c.copies;
    if (!pit->image.isNull())
        p.drawImage(QPoint(int(wx), int(wy)) + pit->at, pit->image);
    return true;
}

int LabelTextLayouts() { return TheCache().layouts; }
int LabelTextCopies() { return TheCache().copies; }

} // namespace tvl::level2
