// What the market information windows read and show alike: language texts with a fallback, and
// colours as 0x00BBGGRR values kept in their sections as "r g b".
#pragma once
#include <QColor>
#include <QString>

#include <cstdint>
#include <string>

namespace tvl::marketinfo {

// The language text of an id, or the fallback when the library has none.
QString MarketText(unsigned id, const char* fallback);
QColor MarketColour(std::uint32_t c);
// A colour key of a section; a value without three numbers takes the default.
std::uint32_t ReadMarketColour(const std::string& section, const char* key, const char* def, const std::string& file);
std::string MarketColourText(std::uint32_t c);
std::uint32_t ToMarketColour(const QColor& c);

} // namespace tvl::marketinfo
