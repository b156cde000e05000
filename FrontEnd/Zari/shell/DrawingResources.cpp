// The shared drawing resources as tables: brush and pen colours (0x00BBGGRR), icon and picture ids
// (images come from the program's resource folder ":/images/<id>.png" once they are delivered).
#include "FrontEnd/Zari/shell/DrawingResources.h"

#include "gui/skin/Skin.h"

#include <QFile>

namespace {

// Brush colours; the negative entries stand for the background and entries 5 and 13 of the shared
// controls' colour table.
constexpr std::int64_t kBackground = -1, kTable5 = -5, kTable13 = -13;
// The position is the index passed to Brush, so entries must keep their order. The signed 64-bit
// type keeps the negative markers apart from real colours. With blue in the high byte, 0x0000FF is
// red and 0xFF0000 is blue.
constexpr std::int64_t kBrushColours[CDrawingResources::kBrushCount] = {
    kBackground, kTable5, 0x00FF00, 0x0000FF, 0x00FFFF, 0x000000, kTable13, 0xFF0000, 0x800000, 0xC000C0, 0xFFFFFF};
constexpr std::uint32_t kPenColours[CDrawingResources::kPenCount] = {0x000000, 0xFFFFFF, 0x0000FF};

struct IconId {
    int id;
    int size; // 0: the image's own size
};
constexpr IconId kIcons[] = {{702, 0}, {701, 0}, {703, 32}, {704, 32}, {350, 0}, {580, 0}, {581, 0}, {582, 0},
                             {305, 0}, {306, 0}, {609, 0},  {611, 0},  {610, 0}, {612, 0}, {613, 0}, {614, 0},
                             {691, 0}, {692, 0}, {689, 0},  {694, 0},  {693, 0}, {690, 0}};
constexpr int kThemedPicture = 425, kClassicPicture = 427;
constexpr int kPicturesBefore[] = {421, 420, 706, 705};
constexpr int kPicturesAfter[] = {264, 265, 275, 276, 277, 278, 279, 268, 266, 280, 270, 269,
                                  263, 293, 593, 271, 274, 291, 292, 591, 592, 272, 273};

QString ImagePath(int id) { return QStringLiteral(":/images/%1.png").arg(id); }

QPixmap LoadPicture(int id)
{
    const QString path = ImagePath(id);
    // A missing file and one that cannot be decoded both end as a null pixmap, which callers test
    // with isNull.
    return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

QIcon LoadIcon(const IconId& i)
{
    QPixmap p = LoadPicture(i.id);
    if (p.isNull())
        return {};
    // Only 703 and 704 are forced to 32 by 32, and a source that is not square is stretched to
    // fit.
    if (i.size > 0)
        p = p.scaled(i.size, i.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QIcon(p);
}

} // namespace

void CDrawingResources::Create(std::uint32_t background, bool themed)
{
    // Each table is emptied before it is filled, so a second call replaces the entries instead of
    // appending them and shifting the brush and pen indexes.
    m_brushes.clear();
    for (std::int64_t c : kBrushColours) {
        std::uint32_t colour = static_cast<std::uint32_t>(c);
        // The background marker is negative too, so it must be tested before the general case, or
        // -1 would fetch skin colour 1. By that case -5 becomes GetSkinColor(5).
        if (c == kBackground)
            colour = background;
        else if (c < 0)
            colour = GetSkinColor(static_cast<int>(-c));
        m_brushes.emplace_back(ColorRefToQColor(colour));
    }
    m_pens.clear();
    for (std::uint32_t c : kPenColours)
        m_pens.emplace_back(ColorRefToQColor(c), 1);
    m_icons.clear();
    // An id without an image still gets an entry, holding an empty icon.
    for (const IconId& i : kIcons)
        m_icons[i.id] = LoadIcon(i);
    m_pictures.clear();
    for (int id : kPicturesBefore)
        m_pictures.emplace_back(id, LoadPicture(id));
    // Just one of the two ids enters the table, so Picture gives an empty pixmap for the other.
    const int choice = themed ? kThemedPicture : kClassicPicture;
    m_pictures.emplace_back(choice, LoadPicture(choice));
    for (int id : kPicturesAfter)
        m_pictures.emplace_back(id, LoadPicture(id));

    // The skin font: a variable-pitch sans-serif face 11 pixels high, normal weight, antialiased.
    m_font = QFont(QStringLiteral("Microsoft Sans Serif"));
    m_font.setPixelSize(11);
    m_font.setWeight(QFont::Normal);
    m_font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    m_font.setFixedPitch(false);
    m_bCreated = true;
}

QBrush CDrawingResources::Brush(int i) const
{
    // Before Create the table is empty, so every index falls back to black.
    return i >= 0 && i < static_cast<int>(m_brushes.size()) ? m_brushes[i] : QBrush(Qt::black);
}

QPen CDrawingResources::Pen(int i) const
{
    return i >= 0 && i < static_cast<int>(m_pens.size()) ? m_pens[i] : QPen(Qt::black);
}

QIcon CDrawingResources::Icon(int id) const
{
    const auto it = m_icons.find(id);
    return it != m_icons.end() ? it->second : QIcon();
}

QPixmap CDrawingResources::Picture(int id) const
{
    for (const auto& p : m_pictures)
        if (p.first == id)
            return p.second;
    return {};
}

const std::vector<int>& CDrawingResources::IconIds()
{
    // Built on the first call from the constant table, so it works before Create and keeps the
    // table's order, whereas m_icons is sorted by id.
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        for (const IconId& i : kIcons)
            v.push_back(i.id);
        return v;
    }();
    return ids;
}

// Empty until Create has run; afterwards the chosen picture, 425 or 427, stands fifth.
std::vector<int> CDrawingResources::PictureIds() const
{
    std::vector<int> ids;
    for (const auto& p : m_pictures)
        ids.push_back(p.first);
    return ids;
}
