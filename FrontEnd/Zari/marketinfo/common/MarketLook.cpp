// Texts and colours of the market information windows.
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"

#include "FrontEnd/Zari/frames/ProfileColour.h"

#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tvl::marketinfo {

// Stateless conversions between stored settings and Qt types: resource texts with a fallback,
// packed colours, and fonts to and from LogFont. Heights are converted at a fixed 96 dots per inch
// both ways, so stored sizes do not depend on the screen.
QString MarketText(unsigned id, const char* fallback)
{
    const std::string t = LoadResString(id);
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

QColor MarketColour(std::uint32_t c) { return tvl::frames::ProfileQColor(c); }

std::uint32_t ReadMarketColour(const std::string& section, const char* key, const char* def, const std::string& file)
{
    return tvl::frames::ReadProfileColour(section, key, def, file);
}

std::string MarketColourText(std::uint32_t c) { return tvl::frames::ProfileColourText(c); }

// Red goes in the lowest byte: (0, 114, 198) becomes 0xC67200. Alpha is dropped.
std::uint32_t ToMarketColour(const QColor& c)
{
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

QFont FontOfLog(const tvl::settings::LogFont& f)
{
    QFont font(QString::fromStdString(f.lfFaceName));
    // A height of 0 leaves Qt's default size in place.
    if (f.lfHeight != 0)
        font.setPointSize(std::abs(PointsOfHeight(f.lfHeight, 96)));
    // Brings a stored weight into the range used here; 0 becomes 100.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(f.lfWeight, 100, 900)));
    font.setItalic(f.lfItalic != 0);
    return font;
}

tvl::settings::LogFont LogOfFont(const QFont& f)
{
    tvl::settings::LogFont out;
    out.lfFaceName = QFontInfo(f).family().toStdString();
    // pointSize is -1 for a font set in pixels, so the resolved font supplies the size.
    const int points = f.pointSize() > 0 ? f.pointSize() : QFontInfo(f).pointSize();
    // 9 points give 9 * 96 / 72 = 12, stored as -12; 10 points round from 13.33 to -13.
    out.lfHeight = -static_cast<int>(std::lround(points * 96 / 72.0));
    out.lfWeight = f.weight();
    out.lfItalic = f.italic() ? 1 : 0;
    return out;
}

FontFace FaceOfFont(const QFont& f)
{
    const QFontInfo info(f);
    return {info.family().toStdString(), f.pointSize() > 0 ? f.pointSize() : info.pointSize(), f.weight(), f.italic()};
}

QString DescribeFont(const QFont& f)
{
    return QString::fromStdString(FontDescription(FaceOfFont(f), [](unsigned id) { return LoadResString(id); }));
}

} // namespace tvl::marketinfo
