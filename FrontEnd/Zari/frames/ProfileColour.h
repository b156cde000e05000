// A window colour as the settings files keep it: "R G B" texts read with a default and written
// back, held as 0xBBGGRR, and the QColor of one for the style sheets.
#pragma once
#include <QColor>

#include <cstdint>
#include <string>

namespace tvl::frames {

// The colour under key of section; def, "R G B", when the stored text does not read as three numbers.
std::uint32_t ReadProfileColour(const std::string& section, const char* key, const char* def, const std::string& file);
std::string ProfileColourText(std::uint32_t c);
QColor ProfileQColor(std::uint32_t c);

} // namespace tvl::frames
