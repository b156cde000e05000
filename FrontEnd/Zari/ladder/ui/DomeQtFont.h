// The ladder's stored grid font as a Qt font and back; the stored numbers Qt has no use for are
// carried over unchanged.
#pragma once
#include <QFont>

#include "FrontEnd/Zari/ladder/model/DomeFont.h"

namespace tvl::ladder {

inline QFont ToQFont(const DomeFont& f) {
    QFont q(QString::fromStdString(f.face), f.points);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

inline DomeFont FromQFont(const QFont& q, DomeFont keep = {}) {
    keep.face = q.family().toStdString();
    keep.points = q.pointSize() > 0 ? q.pointSize() : 9;
    keep.bold = q.bold();
    keep.italic = q.italic();
    return keep;
}

} // namespace tvl::ladder
