// The kept pixels of shared text lines: drawn once on a scratch image of the target's format over
// the ground colour, cut to the pixels the ink changed, and copied at the line's whole-pixel place.
#include "gui/controls/TextLineImages.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "gui/controls/TextLines.h"

namespace {

// What a painter must be like for a copy to give the pixels its own draw would: an opaque raster
// image, no scaling, whole-pixel translation, no opacity, plain source-over blending.
const QImage* ExactTarget(QPainter& p) {
    QPaintEngine* engine = p.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice* dev = engine->paintDevice();
    if (dev == nullptr || dev->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(dev);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    const QTransform& m = p.deviceTransform();
    const bool exact = m.type() <= QTransform::TxTranslate && m.dx() == std::floor(m.dx()) &&
                       m.dy() == std::floor(m.dy()) && p.opacity() == 1.0 &&
                       p.compositionMode() == QPainter::CompositionMode_SourceOver;
    return exact ? image : nullptr;
}

std::uint64_t Bits(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

struct Key {
    const CTextLine* line = nullptr;
    std::uint64_t fx = 0, fy = 0;  // the place's fractions of a pixel, exactly
    QRgb pen = 0, back = 0;
    int format = 0, hints = 0;
    int dpmX = 0, dpmY = 0;  // the target's resolution, which the scratch image takes
    bool operator==(const Key&) const = default;
};
size_t qHash(const Key& k, size_t seed) noexcept {
    return qHashMulti(seed, reinterpret_cast<quintptr>(k.line), k.fx, k.fy, k.pen, k.back, k.format, k.hints, k.dpmX,
                      k.dpmY);
}

struct Entry {
    std::shared_ptr<const CTextLine> line;  // held, so that no other line takes its address while kept
    QImage pixels;                          // the pixels the ink changes (null when it changes none)
    QPoint at;                              // their place from the line's whole-pixel top left
    bool copies = false;                    // false: the ink reached the canvas' edge, so it is drawn
};

class CLineImages {
public:
    // Two generations of half as many: a full newer one becomes the older, and a line found in the
    // older one moves to the newer, so the lines a paint keeps drawing stay.
    static constexpr qsizetype kMaxEntries = 1024;

    const Entry& Get(const Key& key, const std::shared_ptr<const CTextLine>& line, double fx, double fy,
                     QPainter::RenderHints hints, QImage::Format format) {
        if (auto it = newer_.constFind(key); it != newer_.cend())
            return *it;
        if (auto old = older_.find(key); old != older_.end()) {
            Entry kept = std::move(*old);
            older_.erase(old);
            return *Insert(key, std::move(kept));
        }
        ++drawn_;
        Entry e;
        e.line = line;
        // Drawn at the same fractions on a canvas with a line's height of room on every side (ink
        // that reaches the edge may go on past it: such a line is drawn, not copied).
        const int pad = 4 + static_cast<int>(std::ceil(line->height));
        const int w = static_cast<int>(std::ceil(line->width)) + 2 * pad + 1;
        const int h = static_cast<int>(std::ceil(line->height)) + 2 * pad + 1;
        if (scratch_.format() != format || scratch_.width() < w || scratch_.height() < h) {
            scratch_ = QImage(std::max(w, scratch_.format() == format ? scratch_.width() : 0),
                              std::max(h, scratch_.format() == format ? scratch_.height() : 0), format);
        }
        if (scratch_.dotsPerMeterX() != key.dpmX || scratch_.dotsPerMeterY() != key.dpmY) {
            scratch_.setDotsPerMeterX(key.dpmX);
            scratch_.setDotsPerMeterY(key.dpmY);
        }
        {
            QPainter q(&scratch_);
            q.setClipRect(QRect(0, 0, w, h));
            q.setCompositionMode(QPainter::CompositionMode_Source);
            q.fillRect(QRect(0, 0, w, h), QColor::fromRgb(key.back));
            q.setCompositionMode(QPainter::CompositionMode_SourceOver);
            q.setRenderHints(hints);
            q.setPen(QColor::fromRgb(key.pen));
            line->Draw(q, QPointF(pad + fx, pad + fy));
        }
        const QRgb bg = scratch_.pixel(0, 0);
        if (static_cast<int>(bgLine_.size()) < w || bgLine_.front() != bg)
            bgLine_.assign(static_cast<std::size_t>(std::max(w, static_cast<int>(bgLine_.size()))), bg);
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
            if (std::memcmp(row, bgLine_.data(), static_cast<std::size_t>(w) * sizeof(QRgb)) == 0)
                continue;
            int l = 0, r = w - 1;
            while (row[l] == bg)
                ++l;
            while (row[r] == bg)
                --r;
            x0 = std::min(x0, l);
            x1 = std::max(x1, r);
            y0 = std::min(y0, y);
            y1 = y;
        }
        e.copies = x1 < 0 || (x0 > 0 && y0 > 0 && x1 < w - 1 && y1 < h - 1);
        if (x1 >= 0 && e.copies) {
            const QRect used(QPoint(x0, y0), QPoint(x1, y1));
            e.pixels = scratch_.copy(used);
            e.at = used.topLeft() - QPoint(pad, pad);
        }
        return *Insert(key, std::move(e));
    }

    int Count() const { return static_cast<int>(newer_.size() + older_.size()); }
    long Drawn() const { return drawn_; }

private:
    QHash<Key, Entry>::iterator Insert(const Key& key, Entry e) {
        if (newer_.size() >= kMaxEntries / 2) {
            older_ = std::move(newer_);
            newer_ = {};
        }
        return newer_.insert(key, std::move(e));
    }

    QHash<Key, Entry> newer_, older_;
    QImage scratch_;
    std::vector<QRgb> bgLine_;
    long drawn_ = 0;
};

CLineImages& Images() {
    // The user-interface thread's: never destroyed, as the shared lines it holds.
    thread_local auto& images = *new CLineImages;
    return images;
}

}  // namespace

void DrawTextLineOnGround(QPainter& painter, const QPointF& topLeft, const std::shared_ptr<const CTextLine>& line,
                          QRgb pen, QRgb back, const QRect& ground) {
    if (!line)
        return;
    const QImage* target = qAlpha(pen) == 255 && qAlpha(back) == 255 ? ExactTarget(painter) : nullptr;
    if (target == nullptr) {
        line->Draw(painter, topLeft);
        return;
    }
    const QImage::Format format = target->format();
    const double bx = std::floor(topLeft.x()), by = std::floor(topLeft.y());
    const double fx = topLeft.x() - bx, fy = topLeft.y() - by;
    const Key key{line.get(), Bits(fx), Bits(fy), pen, back, static_cast<int>(format),
                  static_cast<int>(painter.renderHints().toInt()), target->dotsPerMeterX(), target->dotsPerMeterY()};
    const Entry& e = Images().Get(key, line, fx, fy, painter.renderHints(), format);
    if (!e.copies) {
        line->Draw(painter, topLeft);
        return;
    }
    if (e.pixels.isNull())
        return;  // the line's ink changes no pixel
    const QRect at(QPoint(static_cast<int>(bx), static_cast<int>(by)) + e.at, e.pixels.size());
    // Outside the ground the copy's own ground would cover what lies there.
    if (!ground.contains(at)) {
        line->Draw(painter, topLeft);
        return;
    }
    painter.drawImage(at.topLeft(), e.pixels);
}

void DrawTextLineInOnGround(QPainter& painter, const QRect& r, int align, const std::shared_ptr<const CTextLine>& line,
                            QRgb pen, QRgb back, const QRect& ground) {
    if (!line)
        return;
    qreal xoff = 0, yoff = 0;
    if (align & Qt::AlignBottom)
        yoff = r.height() - line->height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - line->height) / 2;
    if (align & Qt::AlignRight)
        xoff = r.width() - line->width;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - line->width) / 2;
    if (!QRectF(r).contains(QRectF(r.x() + xoff, r.y() + yoff, line->width, line->height))) {
        DrawTextLineIn(painter, r, align, *line);  // cut to r: drawn as it always was
        return;
    }
    DrawTextLineOnGround(painter, QPointF(r.x() + xoff, r.y() + yoff), line, pen, back, ground);
}

int KeptTextLineImages() { return Images().Count(); }
long TextLineImagesDrawn() { return Images().Drawn(); }
