// How the Level 1 quote bar's cells are drawn, by the bar itself and by its table: a one-line text as
// the item view draws it, the icons, the tick strips and the frames of the last repaint.
#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QString>
#include <QStyle>

#include <memory>

#include "FrontEnd/Zari/level1/core/L1QuoteBarModel.h"

class CTextLine;
class QPainter;
class QModelIndex;
class QPaintDevice;
class QStyleOptionViewItem;
class QWidget;

namespace l1bar {

inline QColor Q(L1Rgb c) { return QColor(c.r, c.g, c.b); }
inline const QColor kBarGround(24, 24, 24);  // the list's background in its style sheet

// A text cell's alignment as its item holds it.
Qt::Alignment CellAlignment(int column);

// Whether a text cell is drawn as one line here, and with which kept layout: not for a text the view
// would wrap or cut, nor for the focused cell; the style draws those. The layout is held: the kept
// layouts may start again while later cells are measured.
struct COneLine {
    bool drawn = false;
    std::shared_ptr<const CTextLine> line;
    qreal width = 0;
};
// dpi: the painter's device's, when the caller has it at hand (0: asked of the device).
COneLine MeasureOneLine(QPainter& p, const QString& text, const QFont& font, const QFontMetricsF& fm, int room, bool focus,
                        int dpi = 0);
// A text cell that fits on one line, as the item view draws it (its background, then its text inside
// the style's text margin), without the style's layout passes that every quote would pay for.
void DrawOneLine(QPainter& p, const QRect& rect, const QRect& textRect, Qt::LayoutDirection direction, Qt::Alignment alignment,
                 const QString& text, const QFont& font, const QFontMetricsF& fm, const QColor& fore, const QColor& back,
                 const COneLine& measured);
// The style's text margin inside a cell.
int TextMargin(const QWidget* w);
// A text cell from its item's roles; false where the style must draw it.
bool DrawOneLineCell(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index, const QColor& back);

// Whether a cell shows the bar's own drawing (icons, tick strips) rather than its text.
enum class CellKind { Text, Icons, Ticks };
CellKind KindOf(const CL1QuoteBarModel& bar, int column);
// The icons or tick strips of a cell from the bar's last repaint.
void DrawOwnCell(QPainter& p, const CL1QuoteBarModel& bar, int column, const QRect& r, const QColor& back);
// The frames of the bar's last repaint over a drawn cell.
void DrawFrames(QPainter& p, const CL1QuoteBarModel& bar, int column, const QRect& r);

} // namespace l1bar
