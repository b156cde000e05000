// The linking pointer, drawn once per call (windows set it only when linking starts).
#include "FrontEnd/Zari/frames/LinkCursor.h"

#include <QPainter>
#include <QPixmap>

namespace tvl::frames {

QCursor LinkingCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF arrow[] = {{1, 1}, {1, 17}, {5, 13}, {8, 20}, {10, 19}, {7, 12}, {12, 12}};
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow, 7);
    p.setBrush(Qt::NoBrush);
    for (const QColor& c : {QColor(Qt::black), QColor(Qt::white)}) {
        p.setPen(QPen(c, c == Qt::black ? 4 : 2));
        p.drawRoundedRect(QRectF(13, 18, 10, 6), 3, 3);
        p.drawRoundedRect(QRectF(19, 18, 10, 6), 3, 3);
    }
    return QCursor(pm, 1, 1);
}

} // namespace tvl::frames
