// Cell texts rendered once: each text is drawn per font, colours and target format into a small
// image of the pixels it changes, so a repaint copies those pixels instead of shaping and blending.
#pragma once
#include <vector>

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

class CGridTextCache {
public:
    // Integer metrics of one font on one device, as QFontMetrics gives them.
    struct Metrics {
        int ascent = 0;
        int descent = 0;
        int height = 0;
    };
    // A text drawn with its baseline origin at (0, 0): `pixels` holds every pixel the text changes
    // on a background of the entry's colour, placed at `box` (empty when the text draws nothing), and
    // its width.
    struct Entry {
        QImage pixels;
        QRect box;
        int advance = 0; // the text's width, as QFontMetrics::horizontalAdvance gives it
    };
    // What a painter must be like for a cached copy to give the pixels its own drawText would.
    struct Target {
        QImage::Format format = QImage::Format_Invalid;
        int dpiX = 0, dpiY = 0;
        QPainter::RenderHints hints;
        QPoint offset; // the device translation (whole pixels)
    };

    // The cache of the calling (user-interface) thread.
    static CGridTextCache& Instance();

    // True when the painter draws straight into an opaque raster image with no scaling, no
    // opacity and plain source-over blending: the only case in which copies are exact. dpi, when
    // valid, is the painter's device resolution already read for this paint (asking a widget for it
    // looks its screen up).
    static bool TargetOf(QPainter* p, Target* target, QSize dpi = {});

    // The painter's current font: metrics and the id that keys its entries (fonts compare by value).
    int FontId(const QFont& font, const Target& t);
    const Metrics& MetricsOf(int fontId) const { return fonts_[size_t(fontId)].metrics; }
    // The text drawn in the font with the pen colour on the background colour (both opaque).
    const Entry& Get(int fontId, const QString& text, QRgb pen, QRgb back, const Target& t);
    // The text cut to the width in the font with an ellipsis at its end, as QFontMetrics::elidedText
    // gives it, kept by text, font and width: a cell too narrow for its text, repainted unchanged,
    // neither measures nor shapes it again.
    const QString& Elided(int fontId, const QString& text, int width);

    int EntryCount() const { return int(entries_.size() + older_.size()); }
    int ElidedCount() const { return int(elided_.size() + olderElided_.size()); }
    void Clear();

    // Entries kept at most (about 2.5 KB each). They are kept in two generations of half as many:
    // when the newer one is full the older one is dropped and the newer takes its place, and a text
    // found in the older one moves to the newer. So the texts a paint keeps drawing stay, and only
    // those not drawn for a whole generation are drawn again.
    static constexpr int kMaxEntries = 4096;

private:
    struct Font {
        QFont font;
        int dpiX, dpiY;
        Metrics metrics;
    };
    struct Key {
        QString text;
        int fontId;
        QRgb pen, back;
        int format;
        int hints;
        bool operator==(const Key& o) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed) noexcept
    {
        return qHashMulti(seed, k.text, k.fontId, k.pen, k.back, k.format, k.hints);
    }

    struct ElideKey {
        QString text;
        int fontId;
        int width;
        bool operator==(const ElideKey& o) const = default;
    };
    friend size_t qHash(const ElideKey& k, size_t seed) noexcept { return qHashMulti(seed, k.text, k.fontId, k.width); }

    // Into the newer generation, which first becomes the older one when it is full.
    QHash<Key, Entry>::iterator NewerInsert(Key key, Entry e);

    std::vector<Font> fonts_;
    QHash<Key, Entry> entries_; // the newer generation
    QHash<Key, Entry> older_;
    // Cut texts, in two generations as the entries are.
    QHash<ElideKey, QString> elided_;
    QHash<ElideKey, QString> olderElided_;
    int lastFont_ = -1;
    // Draws text on scratch_ over canvas (its origin the pen's place) and finds the pixels it changed
    // (used, in the canvas' own places; empty for none). False when ink reaches the canvas' edge.
    bool DrawOnCanvas(const QString& text, const QFont& font, QRgb pen, QRgb back, const Target& t, const QRect& canvas,
                      QRect& used);
    QImage scratch_; // where a new text is drawn, kept with its raster engine from text to text
    std::vector<QRgb> bgLine_; // a line of the last background, to compare the canvas' lines with
};
