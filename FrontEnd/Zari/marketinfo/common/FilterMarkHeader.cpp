// Drawing the filtered mark of a market window's headings and fitting columns to them.
#include "FrontEnd/Zari/marketinfo/common/FilterMarkHeader.h"

#include <QPainter>

namespace tvl::marketinfo {

CFilterMarkHeader::CFilterMarkHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

int CFilterMarkHeader::HeadingWidth(int logical) const { return sectionSizeFromContents(logical).width(); }

void CFilterMarkHeader::FitHeadings()
{
    for (int i = 0; i < count(); ++i) {
        if (isSectionHidden(i) || sectionSize(i) <= 0)
            continue;
        const int need = HeadingWidth(i);
        if (sectionSize(i) < need)
            resizeSection(i, need);
    }
}

void CFilterMarkHeader::paintSection(QPainter* painter, const QRect& rect, int logical) const
{
    // The base leaves the painter clipped to nothing; the mark draws with its own clip.
    painter->save();
    QHeaderView::paintSection(painter, rect, logical);
    painter->restore();
    if (!Filtered || !Filtered(logical) || rect.width() <= 0)
        return;
    // The station's filtered-heading blue over the heading, and a bar along its foot.
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, QColor(0, 114, 198, 90));
    painter->fillRect(QRect(rect.left(), rect.bottom() - 2, rect.width(), 3), QColor(0, 114, 198));
    painter->restore();
}

} // namespace tvl::marketinfo
