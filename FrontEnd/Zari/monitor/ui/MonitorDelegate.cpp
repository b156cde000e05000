// Cell painting of the monitor list.
#include "FrontEnd/Zari/monitor/ui/MonitorDelegate.h"

#include <QPainter>

#include "FrontEnd/Zari/monitor/CellColors.h"
#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/MonitorSettings.h"

namespace tvl::monitor {
namespace {
// Draws the monitor list one cell at a time. For each cell, paint gathers the row, the column, the
// settings and the view's state into one input, lets OrderCellPaint or TradeCellPaint choose
// colours, font and cell kind, and then draws what came back. The model and the settings are held
// by reference and read afresh on each paint, so both must outlive the delegate. SetListFont
// prepares the three fonts that paint chooses from.
QColor Q(Rgb c) { return QColor(c.r, c.g, c.b); }

// The bottom and right lines are drawn second, so their colour takes the two corners they share
// with the left and top lines.
void Frame3d(QPainter* p, const QRect& r, Rgb topLeft, Rgb bottomRight) {
    p->setPen(Q(topLeft));
    p->drawLine(r.topLeft(), r.topRight());
    p->drawLine(r.topLeft(), r.bottomLeft());
    p->setPen(Q(bottomRight));
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
}
} // namespace

CMonitorDelegate::CMonitorDelegate(CSingleMonitorModel& model, const MonitorSettings& settings, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), settings_(settings) {}

void CMonitorDelegate::SetListFont(const QFont& font) {
    font_ = font;
    italic_ = font;
    // The italic is flipped rather than set, so these cells still stand out when the list font is
    // itself italic.
    italic_.setItalic(!font.italic());
    bold_ = font;
    bold_.setItalic(false);
    bold_.setWeight(QFont::Bold);
}

void CMonitorDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto& items = model_.Items();
    const int row = index.row(), col = index.column();
    // An invalid index has row -1 and ends here; the bounds matter because the rows and columns
    // are read straight from the model's containers below.
    if (row < 0 || row >= static_cast<int>(items.size()) || col >= static_cast<int>(model_.Columns().size()))
        return;
    CellPaintInput in;
    in.theme = settings_.SkinTheme;
    in.list = model_.CurrentList;
    in.columnId = model_.Columns()[static_cast<std::size_t>(col)].id;
    in.firstColumn = col == 0;
    in.selected = (option.state & QStyle::State_Selected) != 0;
    // Without a FrameActive callback the frame counts as active.
    in.frameActive = FrameActive ? FrameActive() : true;
    in.alwaysHilite = settings_.AlwaysHilite;
    in.colorPartial = settings_.ColorPartial;
    in.colorBySide = settings_.ColorBySide;
    in.oddRow = row % 2 == 1;
    in.stationType = StationType;
    in.today = Today;
    in.partialColor = settings_.PartialColor;
    const bool orders = IsOrderList(model_.CurrentList);
    // The row pointer carries no type. The current list alone decides which cast is used, so list
    // and items must change together.
    const void* item = items[static_cast<std::size_t>(row)];
    const CellPaint cp = orders ? OrderCellPaint(*static_cast<const CTmOrderRow*>(item), in)
                                : TradeCellPaint(*static_cast<const CTmTradeRow*>(item), in);
    const QRect r = option.rect;
    p->save();
    const QPalette& pal = option.palette;
    const QColor back = cp.highlight ? pal.color(QPalette::Highlight) : Q(cp.background);
    const QColor text = cp.highlight ? pal.color(QPalette::HighlightedText) : Q(cp.text);
    p->fillRect(r, back);
    p->setFont(cp.font == CellFont::ItalicInverted ? italic_ : cp.font == CellFont::Bold ? bold_ : font_);
    const ThemeColors theme = ThemeFor(settings_.SkinTheme);
    switch (cp.owner) {
    case CellOwnerPaint::CancelButton: {
        // With grid lines on, the button gives up its left column and bottom row of pixels, where
        // the grid is drawn at the end.
        QRect cell = r.adjusted(settings_.SkinGridLines ? 1 : 0, 0, 0, settings_.SkinGridLines ? -1 : 0);
        const auto* order = static_cast<const CTmOrderRow*>(item);
        const bool hover = HoverRow == row && HoverColumn == col;
        const std::time_t now = ServerNow ? ServerNow() : std::time(nullptr);
        const CancelCellLook look = CancelLook(CancelState(*order, hover, settings_.OrangeCxl, now), settings_.CxlColor);
        p->fillRect(cell, Q(look.fill));
        Frame3d(p, cell.adjusted(0, 0, -1, -1), look.borderTopLeft, look.borderBottomRight);
        p->setPen(Q(look.cross));
        p->drawText(cell, Qt::AlignCenter, QStringLiteral("x"));
        break;
    }
    case CellOwnerPaint::ExpandBox: {
        const auto* order = static_cast<const CTmOrderRow*>(item);
        int side = r.height() - 4;
        // The side is made even: a cell 19 high gives 15, then 14.
        side -= side % 2;
        const QRect box(r.left() + (r.width() - side) / 2, r.top() + 2, side, side);
        p->fillRect(box, QColor(60, 60, 60));
        Frame3d(p, box, {92, 92, 92}, {92, 92, 92});
        p->setPen(QColor(230, 230, 230));
        const QPoint c = box.center();
        p->drawLine(box.left() + 2, c.y(), box.right() - 2, c.y());
        // A collapsed order gets the upright stroke too, making a plus; an expanded one keeps the
        // minus.
        if (!order->Expanded)
            p->drawLine(c.x(), box.top() + 2, c.x(), box.bottom() - 2);
        break;
    }
    case CellOwnerPaint::LegConnector: {
        const auto* order = static_cast<const CTmOrderRow*>(item);
        p->setPen(text);
        const int x = r.center().x(), y = r.center().y();
        // The last leg's line stops at mid-height; other legs run to the bottom edge to meet the
        // row below.
        p->drawLine(x, r.top(), x, order->LastLeg ? y : r.bottom());
        p->drawLine(x, y, r.right() - 3, y);
        break;
    }
    default: {
        p->setPen(text);
        const QVariant align = index.data(Qt::TextAlignmentRole);
        const Qt::Alignment a = align.isValid() ? Qt::Alignment(align.toInt()) : (Qt::AlignLeft | Qt::AlignVCenter);
        p->drawText(r.adjusted(3, 0, -3, 0), static_cast<int>(a), index.data(Qt::DisplayRole).toString());
        break;
    }
    }
    // Drawn last so the cell's fill can't cover it.
    if (settings_.SkinGridLines) {
        p->setPen(Q(theme.grid));
        p->drawLine(r.topLeft(), r.bottomLeft());
        p->drawLine(r.bottomLeft(), r.bottomRight());
    }
    p->restore();
}

} // namespace tvl::monitor
