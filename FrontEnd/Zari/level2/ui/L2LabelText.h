// A bar label's one line of text copied from pixels rendered once per text, font, colours and the
// text's sub-pixel place: labels centre their texts at fractions of a pixel, which whole-pixel copies miss.
#pragma once
#include <QRgb>

class QPainter;
class QRect;
class QString;

namespace tvl::level2 {

// Draws text as p.drawText(r, align | Qt::TextForceLeftToRight, text) draws it, in the painter's
// font and (solid, opaque) pen, on a ground of colour back that covers the whole paint device area
// the text may reach. False, drawing nothing, where a copy would not be exact (a target the text
// cache refuses, a text that does not fit r or lays out as more than one line): the caller draws it.
bool DrawLabelText(QPainter& p, const QRect& r, int align, const QString& text, QRgb back);

// Texts laid out and images rendered since the start (for tests: a drawing path that is taken).
int LabelTextLayouts();
int LabelTextCopies();

} // namespace tvl::level2
