// Cell painting of the position list and the totals bar.
#include "FrontEnd/Zari/positions/ui/PsDelegate.h"

#include <QPainter>

#include "FrontEnd/Zari/positions/ui/PsTableModel.h"

namespace tvl::positions {

// Paints a cell in layers from back to front: background, text, expander box, grid lines, drop
// mark, so a later layer covers the earlier ones. Colours come from the model's settings and the
// row from the index's row role; a null row still gets its background and grid lines. ToColor
// reads a Colour with red in the lowest byte, so 0x0000FF is pure red.
QColor CPsDelegate::ToColor(Colour c) { return QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)); }

void CPsDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* row = static_cast<const CPosRow*>(index.data(CPsTableModel::kRowRole).value<void*>());
    const PsSettings& s = model_.Settings();
    const QRect r = option.rect;
    const bool selected = !totals_ && active && (option.state & QStyle::State_Selected);
    QColor back = totals_ ? ToColor(s.Get(PsSettings::Total))
                          : ToColor(index.row() % 2 ? s.Get(PsSettings::Second) : s.Get(PsSettings::First));
    if (selected)
        back = option.palette.highlight().color();
    p->save();
    p->fillRect(r, back);
    // Table column 0 holds the expander, so a list column's id is the table column less one: table
    // column 43 is id 42.
    const int id = index.column() - 1;
    // The two 6-pixel insets use up 12 pixels, so a narrower cell has no room for text.
    if (row != nullptr && id >= 0 && id < kColumnCount && r.width() > 12) {
        QColor fore = ToColor(s.Get(PsSettings::Text));
        switch (CellColour(*row, id, model_.Options())) {
        case PosColour::Long: fore = ToColor(s.Get(PsSettings::Long)); break;
        case PosColour::Short: fore = ToColor(s.Get(PsSettings::Short)); break;
        case PosColour::Positive: fore = ToColor(s.Get(PsSettings::Positive)); break;
        case PosColour::Negative: fore = ToColor(s.Get(PsSettings::Negative)); break;
        case PosColour::Text: break;
        }
        if (selected)
            fore = option.palette.highlightedText().color();
        p->setPen(fore);
        p->setFont(option.font);
        const QRect cell = r.adjusted(6, 0, -6, 0);
        const QString text = index.data(Qt::DisplayRole).toString();
        const int align = ColumnAlign(id);
        int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        const int width = option.fontMetrics.horizontalAdvance(text);
        // An align 2 text wider than the cell starts at the left edge, so its leading digits stay
        // in view and the end is elided.
        if (align == 0 || (align == 2 && width > cell.width()))
            flags |= Qt::AlignLeft;
        else if (align == 1)
            flags |= Qt::AlignHCenter;
        else
            flags |= Qt::AlignRight;
        p->drawText(cell, flags, option.fontMetrics.elidedText(text, Qt::ElideRight, cell.width()));
        if (id == 42 && !totals_) {
            const std::string bid = CompositeBidText(*row, model_.Texts());
            const std::string all = CompositeSizeText(*row, model_.Texts());
            if (!all.empty()) {
                // Places the x that follows the bid on the cell's centre: with the centre at 140,
                // a bid 20 wide and an x 6 wide, the text starts at 140 - 20 - 3 = 117. A long bid
                // is held at the cell's left edge.
                const int left = std::max(r.left(), r.center().x() -
                                                         option.fontMetrics.horizontalAdvance(QString::fromStdString(bid)) -
                                                         option.fontMetrics.horizontalAdvance("x") / 2);
                p->setPen(ToColor(s.Get(PsSettings::Text)));
                p->drawText(QRect(left, r.top(), r.right() - left, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                            QString::fromStdString(all));
            }
        }
    }
    if (row != nullptr && row->SpreadRow && index.column() == 0 && r.width() > 4) {
        // The side is rounded down to an even number: height 21 gives 17, then 16. A cell 14
        // pixels wide then limits it to 12.
        int side = (r.height() - 4) & ~1;
        side = std::min(side, r.width() - 2);
        const QRect box(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
        p->fillRect(box, QColor(60, 60, 60));
        p->setPen(QColor(92, 92, 92));
        p->drawRect(box);
        p->setPen(QColor(230, 230, 230));
        const QPoint c = box.center();
        p->drawLine(box.left() + 2, c.y(), box.right() - 2, c.y());
        // The upright stroke turns the minus of an open spread into the plus of a closed one.
        if (!row->Open)
            p->drawLine(c.x(), box.top() + 2, c.x(), box.bottom() - 2);
    }
    if (s.SkinGridLines) {
        p->setPen(ToColor(s.Get(PsSettings::Grid)));
        p->drawLine(r.topLeft(), r.bottomLeft());
        p->drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (row != nullptr && row->DropMark) {
        const Colour t = s.Get(PsSettings::Text);
        // Keeps red and green and inverts only blue, so black text gives a blue mark and white
        // text a yellow one.
        const Colour inverted = (t & 0x00FFFF) | ((255 - ((t >> 16) & 255)) << 16);
        p->setPen(ToColor(inverted));
        const int y = row->DropAfter ? r.bottom() : r.top();
        p->drawLine(r.left(), y, r.right(), y);
    }
    p->restore();
}

} // namespace tvl::positions
