// One line of text copied from pixels rendered once per text, font, colours and the line's sub-pixel
// place: labels and list cells place their texts at fractions of a pixel, which whole-pixel copies miss.
#pragma once
#include <QPointF>
#include <QRect>
#include <QRgb>

class QPainter;
class QString;

class CTextPixels {
public:
    // A text's measures as one line in the painter's font, laid out once per text and font.
    struct Line {
        qreal ascent = 0, height = 0;  // height: ascent and descent, unrounded, as the painter places by
        qreal advance = 0;             // the line's advance (a rectangle's text is aligned by it)
        qreal width = 0;               // its natural width
        qreal metricsAdvance = 0;      // QFontMetricsF::horizontalAdvance of the text
        bool one = false;              // one line; otherwise the painter lays it out
    };
    // The text's line for the painter, or null where copies would not be exact (a target the
    // grids' text cache refuses: not an opaque raster image at whole-pixel offsets, or a pen that is
    // not solid and opaque).
    static const Line* LineOf(QPainter& p, const QString& text);
    // Draws text as p.drawText(origin, text) draws it (origin its baseline's start), on a ground of
    // colour back over ground. False, drawing nothing, where LineOf is null, the text's pixels would
    // reach past ground, or origin is not on a 1/128 pixel: the caller draws the text itself.
    static bool Draw(QPainter& p, QPointF origin, const QString& text, QRgb back, const QRect& ground);
    // Draws text as p.drawText(r, align | Qt::TextForceLeftToRight, text) draws one line that fits
    // r, on a ground of colour back over ground; false (nothing drawn) otherwise.
    static bool DrawInRect(QPainter& p, const QRect& r, int align, const QString& text, QRgb back,
                           const QRect& ground);

    // Lines laid out and texts copied since the start (for tests: a drawing path that is taken).
    static int Layouts();
    static int Copies();
};
