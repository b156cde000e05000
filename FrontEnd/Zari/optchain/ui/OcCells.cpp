// Drawing the chain cells: their looks come from the Qt-free cell rules; here they become fills,
// texts, highlight frames and the expiry headings' expand marks.
#include "FrontEnd/Zari/optchain/ui/OcCells.h"

#include "FrontEnd/Zari/optchain/ui/OcGrid.h"

#include <QPainter>

namespace tvl::optchain {

// Paints the cells of the chain window from the model at the moment of drawing, so the cells
// themselves hold no more than a column id. The call/put and level-1 cells fetch a look from the
// cell rules, choose an alignment by column id and hand both to PaintLook. The strike or expiry
// cell paints itself, since it needs the expand mark and its own indent. PaintLook fills first,
// then writes the text, and adds the frame last and only for highlight style 1.
void PaintLook(QPainter& p, const QRect& r, const OcCellLook& look, int align, const OcDrawContext& c, int style)
{
    if (look.DrawNothing || r.isEmpty())
        return;
    p.fillRect(r, ToQColor(look.Back == kDefaultColour ? c.Back : look.Back));
    p.setFont(c.Font);
    p.setPen(ToQColor(look.Fore == kDefaultColour ? c.Text : look.Fore));
    const QString text = QString::fromStdString(look.Text);
    const QRect inner = r.adjusted(3, 0, -3, 0);
    p.drawText(inner, align | Qt::AlignVCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
    if (look.Frame && style == 1) {
        p.setPen(ToQColor(look.FrameColour));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void COcCpCell::Draw(QPainter& p, const QRect& r, int row, const OcDrawContext& c) const
{
    // Put columns carry the call column's id plus kPutIdBase; the remainder gives both the same
    // alignment.
    const int id = m_nColumnId % kPutIdBase;
    const int align = id == 0 ? int(Qt::AlignLeft) : id == 9 || id == 10 ? int(Qt::AlignHCenter) : int(Qt::AlignRight);
    PaintLook(p, r, CpCellLook(*c.Model, row, m_nColumnId, c.Format), align, c, c.Model->Settings().Hilite);
}

// Draw isn't virtual, so calling it through a COcCpCell reference would paint a plain column cell
// instead.
void COcCpDescCell::Draw(QPainter& p, const QRect& r, int row, const OcDrawContext& c) const
{
    OcCellLook look = DescCellLook(*c.Model, row, c.InvalidDate);
    if (c.Selected) {
        look.Back = Rgb(51, 153, 255);
        look.Fore = Rgb(255, 255, 255);
    }
    const QRect fill = r.adjusted(0, 0, 1, 1);
    // Tests r and not fill, because an empty rectangle widened by a pixel would no longer be
    // empty.
    if (r.isEmpty())
        return;
    p.fillRect(fill, ToQColor(look.Back));
    const COcChainRow& rowData = c.Model->Rows()[static_cast<std::size_t>(row)];
    const int m = (r.top() + r.bottom()) / 2 - 1;
    p.setPen(QPen(ToQColor(look.Fore), 1));
    if (rowData.Header) {
        if (rowData.Expanded) {
            // Six lines stacked upwards, each a pixel shorter on the left, make a solid triangle
            // with its right angle at the bottom right.
            for (int i = 0; i <= 5; ++i)
                p.drawLine(r.left() + 3 + i, m + 4 - i, r.left() + 9, m + 4 - i);
        } else {
            // The first point is repeated because a polyline doesn't close itself.
            const QPoint pts[] = {{r.left() + 4, m - 4}, {r.left() + 8, m}, {r.left() + 4, m + 4}, {r.left() + 4, m - 4}};
            p.drawPolyline(pts, 4);
        }
    }
    p.setFont(c.Font);
    const QRect text = r.adjusted(rowData.Header ? 14 : 22, 0, 0, 0);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(look.Text));
}

void COcL1Cell::Draw(QPainter& p, const QRect& r, const OcDrawContext& c) const
{
    const int align = m_nColumnId >= 14 && m_nColumnId <= 17 ? int(Qt::AlignLeft) : int(Qt::AlignRight);
    PaintLook(p, r, L1CellLook(*c.Model, m_nColumnId, c.Format, c.NoDividend), align, c, c.Model->Settings().Hilite);
}

} // namespace tvl::optchain
