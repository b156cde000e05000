// The dark tree's glyphs: a filled corner triangle for an open item, a right-pointing outline for a
// closed one; leaves keep what the view draws for them.
#include "gui/controls/TvlTreeView.h"

#include <QPainter>

void CTvlTreeView::drawBranches(QPainter* p, const QRect& rect, const QModelIndex& index) const
{
    QTreeView::drawBranches(p, rect, index);
    if (!model() || !model()->hasChildren(index))
        return;
    // The glyph box: the last indentation step of the row, full row height.
    const int step = indentation();
    const QRect box(rect.right() - step + 1, rect.top(), step, rect.height());
    const int xc = (box.left() + box.right()) / 2, yc = (box.top() + box.bottom()) / 2;
    p->save();
    p->fillRect(box, QColor(24, 24, 24));
    p->setPen(QPen(QColor(230, 230, 230), 1));
    if (isExpanded(index)) {
        for (int i = 0; i < 6; ++i)
            p->drawLine(xc - 3 + i, yc + 3 - i, xc + 3, yc + 3 - i);
    } else {
        const QPoint pts[] = {{xc - 2, yc - 5}, {xc + 2, yc - 1}, {xc - 2, yc + 3}, {xc - 2, yc - 5}};
        p->drawPolyline(pts, 4);
    }
    p->restore();
}
