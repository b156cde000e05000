// Renders cell texts once into images of the pixels they change, keyed by text, font, colours and the
// target's format, resolution and render hints; fonts are measured once per device resolution.
#include "gui/grid/GridTextCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QFontMetrics>
#include <QPaintEngine>

CGridTextCache& CGridTextCache::Instance()
{
    thread_local CGridTextCache cache;
    return cache;
}

bool CGridTextCache::TargetOf(QPainter* p, Target* t, QSize dpi)
{
    QPaintEngine* engine = p ? p->paintEngine() : nullptr;
    if (!engine || engine->type() != QPaintEngine::Raster || !p->device())
        return false;
    QPaintDevice* dev = engine->paintDevice();
    if (!dev || dev->devType() != QInternal::Image)
        return false;
    const QImage::Format format = static_cast<QImage*>(dev)->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QTransform& m = p->deviceTransform();
    if (m.type() > QTransform::TxTranslate || m.dx() != std::floor(m.dx()) || m.dy() != std::floor(m.dy()))
        return false;
    if (p->opacity() != 1.0 || p->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QPen& pen = p->pen();
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255)
        return false;
    t->format = format;
    t->dpiX = dpi.width() > 0 ? dpi.width() : p->device()->logicalDpiX();
    t->dpiY = dpi.height() > 0 ? dpi.height() : p->device()->logicalDpiY();
    t->hints = p->renderHints();
    t->offset = QPoint(int(m.dx()), int(m.dy()));
    return true;
}

int CGridTextCache::FontId(const QFont& font, const Target& t)
{
    auto same = [&](const Font& f) { return f.dpiX == t.dpiX && f.dpiY == t.dpiY && f.font == font; };
    if (lastFont_ >= 0 && same(fonts_[size_t(lastFont_)]))
        return lastFont_;
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (same(fonts_[i]))
            return lastFont_ = int(i);
    const QFontMetrics fm(font);
    fonts_.push_back(Font{font, t.dpiX, t.dpiY, Metrics{fm.ascent(), fm.descent(), fm.height()}});
    return lastFont_ = int(fonts_.size() - 1);
}

const CGridTextCache::Entry& CGridTextCache::Get(int fontId, const QString& text, QRgb pen, QRgb back, const Target& t)
{
    Key key{text, fontId, pen, back, int(t.format), int(t.hints.toInt())};
    auto it = entries_.constFind(key);
    if (it != entries_.cend())
        return *it;
    auto old = older_.find(key);
    if (old != older_.end()) {
        Entry kept = std::move(*old);
        older_.erase(old);
        return *NewerInsert(std::move(key), std::move(kept));
    }

    // Drawn as the cell would draw it, on a canvas with room round the pen's path, then cut to the
    // pixels that differ from the background. The room is a line's height on every side, which
    // holds the ink of almost any text without measuring it (that would shape the text once more);
    // ink that reaches the canvas' edge may go on past it (marks stacked far above a letter, which
    // the font's measure of the ink leaves out too), so it is drawn again with twice the room, up
    // to eight times. Every canvas puts the text at the same whole-pixel place from its origin, so
    // the pixels kept are the same.
    const Font& f = fonts_[size_t(fontId)];
    const QFontMetrics fm(f.font);
    const int advance = fm.horizontalAdvance(text);
    QRect canvas, used;
    for (int pad = 4 + fm.height(), round = 0;; pad *= 2, ++round) {
        canvas = QRect(QPoint(-pad, -f.metrics.ascent - pad), QPoint(std::max(advance, 0) + pad, f.metrics.descent + pad));
        if (DrawOnCanvas(text, f.font, pen, back, t, canvas, used) || round == 3)
            break;
    }
    Entry e;
    e.advance = advance;
    if (used.isValid()) {
        e.pixels = scratch_.copy(used);
        e.box = used.translated(canvas.topLeft());
    }
    return *NewerInsert(std::move(key), std::move(e));
}

const QString& CGridTextCache::Elided(int fontId, const QString& text, int width)
{
    ElideKey key{text, fontId, width};
    auto it = elided_.constFind(key);
    if (it != elided_.cend())
        return *it;
    QString cut;
    auto old = olderElided_.find(key);
    if (old != olderElided_.end()) {
        cut = std::move(*old);
        olderElided_.erase(old);
    } else {
        cut = QFontMetrics(fonts_[size_t(fontId)].font).elidedText(text, Qt::ElideRight, width);
    }
    if (elided_.size() >= kMaxEntries / 2) {
        olderElided_ = std::move(elided_);
        elided_ = {};
    }
    return *elided_.insert(std::move(key), std::move(cut));
}

bool CGridTextCache::DrawOnCanvas(const QString& text, const QFont& font, QRgb pen, QRgb back, const Target& t,
                                  const QRect& canvas, QRect& used)
{
    const int w = canvas.width(), h = canvas.height();
    // The canvas is the top left of one kept image: a new image for every text made a raster engine
    // for it as well. Only the canvas' pixels are filled and read, and drawing at the same place
    // with the same clip to it gives them as an image of the canvas' own size does.
    const int dpmX = int(std::lround(t.dpiX / 0.0254)), dpmY = int(std::lround(t.dpiY / 0.0254));
    if (scratch_.format() != t.format || scratch_.width() < w || scratch_.height() < h || scratch_.dotsPerMeterX() != dpmX
        || scratch_.dotsPerMeterY() != dpmY) {
        scratch_ = QImage(std::max(w, scratch_.format() == t.format ? scratch_.width() : 0),
                          std::max(h, scratch_.format() == t.format ? scratch_.height() : 0), t.format);
        scratch_.setDotsPerMeterX(dpmX);
        scratch_.setDotsPerMeterY(dpmY);
    }
    QImage& img = scratch_;
    {
        QPainter q(&img);
        q.setClipRect(QRect(0, 0, w, h));
        q.setCompositionMode(QPainter::CompositionMode_Source);
        q.fillRect(QRect(0, 0, w, h), QColor::fromRgb(back));
        q.setCompositionMode(QPainter::CompositionMode_SourceOver);
        q.setRenderHints(t.hints);
        q.setFont(font);
        q.setPen(QColor::fromRgb(pen));
        q.drawText(QPoint(-canvas.left(), -canvas.top()), text);
    }
    // Most of the canvas is its padding: a line of background alone is told by one block compare,
    // and a line with ink is read from each end to its first and last changed pixel.
    const QRgb bg = img.pixel(0, 0);
    if (int(bgLine_.size()) < w || bgLine_.front() != bg)
        bgLine_.assign(size_t(std::max(w, int(bgLine_.size()))), bg);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        if (std::memcmp(line, bgLine_.data(), size_t(w) * sizeof(QRgb)) == 0)
            continue;
        int l = 0, r = w - 1;
        while (line[l] == bg)
            ++l;
        while (line[r] == bg)
            --r;
        x0 = std::min(x0, l);
        x1 = std::max(x1, r);
        y0 = std::min(y0, y);
        y1 = y;
    }
    used = x1 >= 0 ? QRect(QPoint(x0, y0), QPoint(x1, y1)) : QRect();
    // The first pixel's colour is taken for the background: ink there, or at any edge, may go on
    // past the canvas.
    return x1 < 0 || (x0 > 0 && y0 > 0 && x1 < w - 1 && y1 < h - 1);
}

QHash<CGridTextCache::Key, CGridTextCache::Entry>::iterator CGridTextCache::NewerInsert(Key key, Entry e)
{
    if (entries_.size() >= kMaxEntries / 2) {
        older_ = std::move(entries_);
        entries_ = {};
    }
    return entries_.insert(std::move(key), std::move(e));
}

void CGridTextCache::Clear()
{
    scratch_ = QImage();
    entries_.clear();
    older_.clear();
    elided_.clear();
    olderElided_.clear();
    fonts_.clear();
    lastFont_ = -1;
}
