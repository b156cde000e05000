// One-line text layouts shared by the widgets that draw the same figures: a text shaped once is
// measured and drawn from its layout wherever it shows again in the same font, direction and dpi.
#pragma once
#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPaintDevice;
class QPainter;
class QRect;

struct CTextLine {
    QString text;
    QFont font;
    int dpi = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // One line at (0, 0), trailing spaces included; none for a figure placed by its glyphs' own
    // advances (see glyphs).
    std::unique_ptr<QTextLayout> layout;
    // A figure's glyphs where the font sets each of its characters by its own advance alone: their
    // places on a line at (0, 0), as the layout would have them.
    QGlyphRun glyphs;
    qreal width = 0;   // the line's natural width
    qreal ascent = 0;  // its ascent
    qreal height = 0;  // its ascent and descent

    bool Fits(const QString& t, const QFont& f, int d, Qt::LayoutDirection dir) const {
        return text == t && dpi == d && direction == dir && font == f;
    }
    // Draws the line with its top left at topLeft in the painter's pen.
    void Draw(QPainter& painter, const QPointF& topLeft) const;
};

// The layout of text on one line in font for device (its dpi) and direction: the one kept when the
// same text was laid out lately in the same font, else a new one. Null for an empty text and for a
// text that lays out on more than one line; what else a caller's painter would draw differently
// (a carriage return, a space at one end) the caller leaves out first. dpi is the device's logical
// dpi when the caller has it at hand (asking a widget finds its screen), else 0.
std::shared_ptr<const CTextLine> SharedTextLine(const QString& text, const QFont& font, QPaintDevice* device,
                                                Qt::LayoutDirection direction, int dpi = 0);

// Whether a text can be drawn from a shared line as the painter would draw it: not empty, no
// carriage return or length variant (which the painter changes before laying out) and no space at
// its start (which the painter's right alignment measures apart).
bool DrawsAsOneSharedLine(const QString& text);

// Draws line where the painter puts a one-line text in r at align: at its alignment inside r,
// clipped to r only when it does not fit.
void DrawTextLineIn(QPainter& painter, const QRect& r, int align, const CTextLine& line);
