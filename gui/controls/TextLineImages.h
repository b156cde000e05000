// Shared text lines drawn once on a ground of one colour: each line's pixels are kept per pen,
// ground, fraction of a pixel and target, so that a repaint copies them instead of blending glyphs.
#pragma once
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <memory>

class QPainter;
struct CTextLine;

// Draws line with its top left at topLeft in pen over ground, a rectangle the caller has just filled
// with back (both colours opaque): from the line's kept pixels wherever a copy gives exactly what
// drawing it gives (an opaque raster image, a whole-pixel translation, plain blending, the line's
// ink inside ground), else by drawing it. The painter's pen is the caller's to set as for a draw.
void DrawTextLineOnGround(QPainter& painter, const QPointF& topLeft, const std::shared_ptr<const CTextLine>& line,
                          QRgb pen, QRgb back, const QRect& ground);

// DrawTextLineIn for a line over a cell just filled with back: where it needs no clip, its pixels
// are copied as DrawTextLineOnGround copies them.
void DrawTextLineInOnGround(QPainter& painter, const QRect& r, int align, const std::shared_ptr<const CTextLine>& line,
                            QRgb pen, QRgb back, const QRect& ground);

// How many lines' pixels are kept, and how many times a line was drawn rather than copied (tests).
int KeptTextLineImages();
long TextLineImagesDrawn();
