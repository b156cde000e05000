// The ladder grids' font text of the settings and its description.
#include "FrontEnd/Zari/ladder/model/DomeFont.h"

#include <cstdlib>
#include <vector>

#include "platform/core/Format.h"

namespace tvl::ladder {

// Converts the font between its comma-separated settings text and DomeFont, and words it for
// display. ParseSkinFont and SkinFontText use the same field order, so the two must change
// together.
std::optional<DomeFont> ParseSkinFont(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    for (;;) {
        const auto comma = text.find(',', pos);
        parts.push_back(text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    // Four named fields and the ten of rest. Empty fields count too, and this check keeps parts[4
    // + i] in range below.
    if (parts.size() != 14 || parts[0].empty())
        return std::nullopt;
    DomeFont f;
    f.face = parts[0];
    f.points = std::atoi(parts[1].c_str());
    // atoi gives 0 for a text that is no number, so that is refused here as well.
    if (f.points <= 0)
        return std::nullopt;
    f.bold = std::atoi(parts[2].c_str()) != 0;
    f.italic = std::atoi(parts[3].c_str()) != 0;
    for (std::size_t i = 0; i < f.rest.size(); ++i)
        f.rest[i] = std::atoi(parts[4 + i].c_str());
    return f;
}

std::string SkinFontText(const DomeFont& f) {
    std::string out = Format("%s,%d,%d,%d", f.face.c_str(), f.points, f.bold ? 1 : 0, f.italic ? 1 : 0);
    for (int v : f.rest)
        AppendFormat(out, ",%d", v);
    return out;
}

std::string FontDescription(const DomeFont& f, const std::string& format, const std::string& bold,
                            const std::string& italic) {
    // The caller's format is used as it is, so it must take a string and then an int. The bold and
    // italic words are appended without a separator.
    std::string out = Format(format.c_str(), f.face.c_str(), f.points);
    if (f.bold)
        out += bold;
    if (f.italic)
        out += italic;
    return out;
}

} // namespace tvl::ladder
