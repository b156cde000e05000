// How the Level 1 quote bar's cells are drawn: one-line texts from a kept layout, the icons of
// column 12, the tick strips and the frames over a cell.
#include "FrontEnd/Zari/level1/ui/L1QuoteCellPaint.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <algorithm>

#include "gui/controls/TextLines.h"

namespace l1bar {
namespace {
// A tick cell: up green, down red, none dark.
// A tick history entry is a colour (0x00BBGGRR); 0 leaves the segment unmarked.
QColor TickColour(unsigned colour)
{
    if (colour == 0)
        return QColor(60, 60, 60);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The icon of column 12: a small filled square with its letter.
void DrawIcon(QPainter& p, const QRect& r, L1Icon icon)
{
    struct Look {
        QColor back;
        char letter;
    };
    Look look{QColor(128, 128, 128), '?'};
    switch (icon) {
    case L1Icon::News: look = {QColor(255, 255, 255), 'N'}; break;
    case L1Icon::Alert: look = {QColor(255, 104, 32), 'A'}; break;
    case L1Icon::Imbalance1: look = {QColor(0, 128, 255), 'B'}; break;
    case L1Icon::Imbalance2: look = {QColor(255, 0, 0), 'S'}; break;
    case L1Icon::Imbalance3: look = {QColor(160, 160, 160), 'I'}; break;
    case L1Icon::Imbalance7: look = {QColor(96, 96, 96), 'S'}; break;
    case L1Icon::Day1: look = {QColor(0, 0, 255), 'D'}; break;
    case L1Icon::Day2: look = {QColor(255, 0, 255), 'D'}; break;
    case L1Icon::Day3: look = {QColor(160, 160, 160), 'D'}; break;
    case L1Icon::Day7: look = {QColor(96, 96, 96), 'D'}; break;
    case L1Icon::Third1: look = {QColor(0, 160, 160), 'T'}; break;
    case L1Icon::Third3: look = {QColor(160, 160, 0), 'T'}; break;
    case L1Icon::Third7: look = {QColor(96, 96, 96), 'T'}; break;
    case L1Icon::Opening1: look = {QColor(255, 255, 0), 'O'}; break;
    case L1Icon::Opening3: look = {QColor(200, 200, 0), 'O'}; break;
    }
    p.fillRect(r, look.back);
    p.setPen(look.back.lightness() > 140 ? Qt::black : Qt::white);
    QFont f = p.font();
    f.setPixelSize(std::max(8, r.height() - 3));
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QString(QChar(look.letter)));
}

// A cell's text laid out once on one line (SharedTextLine): its width decides where it stands and
// whether it fits, and its glyphs are drawn from it (measuring and then drawing the text shaped it
// twice); none for a text with a space or control character at an end, or a line break or tab
// anywhere, which the painter measures apart.
std::shared_ptr<const CTextLine> LaidOut(const QString& text, const QFont& font, const QPaintDevice* device,
                                         Qt::LayoutDirection direction, int dpi)
{
    if (text.isEmpty() || text.contains(QChar::LineFeed) || text.contains(QChar::Tabulation) ||
        text.contains(QChar::CarriageReturn) || text.contains(QChar::LineSeparator) || text.front().isSpace() ||
        text.back().isSpace() || text.front().category() == QChar::Other_Control ||
        text.back().category() == QChar::Other_Control)
        return nullptr;
    return SharedTextLine(text, font, const_cast<QPaintDevice*>(device), direction, dpi);
}

} // namespace

Qt::Alignment CellAlignment(int column)
{
    switch (L1QuoteCellAlign(column)) {
    case L1CellAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case L1CellAlign::Centre: return Qt::AlignCenter;
    case L1CellAlign::Right: break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

COneLine MeasureOneLine(QPainter& p, const QString& text, const QFont& font, const QFontMetricsF& fm, int room, bool focus,
                        int dpi)
{
    std::shared_ptr<const CTextLine> line = focus ? nullptr : LaidOut(text, font, p.device(), p.layoutDirection(), dpi);
    const qreal width = line != nullptr ? line->width : fm.horizontalAdvance(text);
    if (focus || text.contains(QChar::LineFeed) || text.contains(QChar::Tabulation) || width > room)
        return {};
    return {true, std::move(line), width};
}

// A text cell that fits on one line, as the item view draws it (its background, then its text inside
// the style's text margin), without the style's layout passes that every quote would pay for.
void DrawOneLine(QPainter& p, const QRect& rect, const QRect& textRect, Qt::LayoutDirection direction, Qt::Alignment alignment,
                 const QString& text, const QFont& font, const QFontMetricsF& fm, const QColor& fore, const QColor& back,
                 const COneLine& measured)
{
    p.fillRect(rect, back);
    if (text.isEmpty())
        return;
    // Placed as the style places a one-line layout: the line spans the text rectangle and the text
    // sits at its alignment inside it; the line's rounded height is centred as the cell asks.
    const auto align = QStyle::visualAlignment(direction, alignment);
    qreal x = textRect.left();
    if (align & Qt::AlignRight)
        x += textRect.width() - measured.width;
    else if (align & Qt::AlignHCenter)
        x += (textRect.width() - measured.width) / 2;
    const QSize lineSize(textRect.width(), qRound(fm.ascent() + fm.descent()));
    const QRect at = QStyle::alignedRect(direction, align, lineSize, textRect);
    p.setFont(font);
    p.setPen(fore);
    if (measured.line == nullptr) {
        p.drawText(QPointF(x, at.top() + fm.ascent()), text);
        return;
    }
    // The line's top stands its ascent above the baseline the painter's own text would sit on.
    measured.line->Draw(p, QPointF(x, at.top() + fm.ascent() - measured.line->ascent));
}

// The style's text margin inside a cell.
int TextMargin(const QWidget* w)
{
    const QStyle* style = w ? w->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
}

// A text cell from its item's roles; false where the style must draw it.
bool DrawOneLineCell(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index, const QColor& back)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const int margin = TextMargin(option.widget);
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetricsF fm(option.font);
    const COneLine measured =
        MeasureOneLine(p, text, option.font, fm, textRect.width(), (option.state & QStyle::State_HasFocus) != 0);
    if (!measured.drawn)
        return false;
    DrawOneLine(p, option.rect, textRect, option.direction, Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()), text,
                option.font, fm, index.data(Qt::ForegroundRole).value<QBrush>().color(), back, measured);
    return true;
}

CellKind KindOf(const CL1QuoteBarModel& bar, int column)
{
    if (column == 12 && !bar.Icons.empty())
        return CellKind::Icons;
    if ((column == 14 || column == 15) && bar.HasSymbol)
        return CellKind::Ticks;
    return CellKind::Text;
}

// The icons or tick strips of a cell from the bar's last repaint.
void DrawOwnCell(QPainter& p, const CL1QuoteBarModel& bar, int column, const QRect& r, const QColor& back)
{
    if (column == 12) {
        p.fillRect(r, back);
        int x = r.left() + 1;
        for (L1Icon icon : bar.Icons) {
            if (x + 12 > r.right())
                break;
            DrawIcon(p, QRect(x, r.top() + 2, 12, r.height() - 4), icon);
            x += 14;
        }
        return;
    }
    p.fillRect(r, QColor(24, 24, 24));
    const int rows = column == 14 ? 1 : 2;
    const int h = (r.height() - 2) / rows;
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < 10; ++i) {
            const unsigned code = column == 14 ? bar.Ticks[i] : bar.TickRows[row][i];
            const int x0 = r.left() + i * r.width() / 10, x1 = r.left() + (i + 1) * r.width() / 10;
            p.fillRect(QRect(x0 + 1, r.top() + 1 + row * h, x1 - x0 - 1, h - 1), TickColour(code));
        }
}

// The frames of the bar's last repaint over a drawn cell.
void DrawFrames(QPainter& p, const CL1QuoteBarModel& bar, int column, const QRect& r)
{
    for (const CL1CellFrame& f : bar.Frames) {
        if (f.Column != column && f.Column != -1)
            continue;
        p.setPen(Q(f.Colour));
        if (f.Column == column)
            p.drawRect(r.adjusted(0, 0, -1, -1));
        else // around the whole row: the top and bottom edges of every cell, the ends at the row's ends
            p.drawLine(r.topLeft(), r.topRight()), p.drawLine(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1));
    }
}

} // namespace l1bar
