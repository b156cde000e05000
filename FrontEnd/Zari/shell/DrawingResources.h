// The drawing resources every window shares: solid brushes, pens, icons and pictures by the
// system's resource ids, and the skin font; one table each, made once with the main window.
#pragma once
#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QPen>
#include <QPixmap>
#include <cstdint>
#include <map>
#include <vector>

class CDrawingResources {
public:
    static constexpr int kBrushCount = 11;
    static constexpr int kPenCount = 3;

    // Makes every resource; `background` is the colour of the shared controls' colour table that
    // the application object took when it was built, `themed` picks picture 425 over 427.
    void Create(std::uint32_t background, bool themed);

    // Brush i (0 to 10) in the order of the table; an index outside gives a black brush.
    QBrush Brush(int i) const;
    QPen Pen(int i) const;
    // By resource id; an id that is not in the table, or whose image is not delivered yet, gives
    // an empty icon or picture.
    QIcon Icon(int id) const;
    QPixmap Picture(int id) const;
    const QFont& SkinFont() const { return m_font; }

    // The ids in the order they are made.
    static const std::vector<int>& IconIds();
    std::vector<int> PictureIds() const;
    bool IsCreated() const { return m_bCreated; }

private:
    std::vector<QBrush> m_brushes;
    std::vector<QPen> m_pens;
    std::map<int, QIcon> m_icons;
    std::vector<std::pair<int, QPixmap>> m_pictures;
    QFont m_font;
    bool m_bCreated = false;
};
