// Icon loading by resource id, with generated stand-ins.
#include "FrontEnd/Zari/frames/FrameIcons.h"

#include "FrontEnd/Zari/frames/FrameKinds.h"

#include <QPainter>
#include <QPixmap>

namespace tvl::frames {

namespace {
// Building the loader on first use lets another static initialiser install one without depending
// on initialisation order.
IconLoader& Loader()
{
    static IconLoader loader;
    return loader;
}

QIcon Generated(int id)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (id == kFocusIconId) {
        p.setBrush(QColor(255, 200, 0));
        p.setPen(QColor(120, 80, 0));
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    } else {
        // A tile whose hue follows the id, so kinds tell apart.
        p.setBrush(QColor::fromHsv((id * 47) % 360, 160, 200));
        p.setPen(QColor(40, 40, 40));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    }
    return QIcon(pm);
}
} // namespace

QIcon LoadResIcon(int id)
{
    // Tested ahead of the loader, so an installed loader is not asked for id 0, the answer of
    // IconIdForKind for a kind without an icon.
    if (id == 0)
        return {};
    if (Loader())
        return Loader()(id);
    // Only generated pictures are cached. An installed loader is called each time, and its icons
    // never mix with these.
    static std::map<int, QIcon> cache;
    auto it = cache.find(id);
    if (it == cache.end())
        it = cache.emplace(id, Generated(id)).first;
    return it->second;
}

IconLoader SetIconLoader(IconLoader loader)
{
    IconLoader before = std::move(Loader());
    Loader() = std::move(loader);
    return before;
}

} // namespace tvl::frames
