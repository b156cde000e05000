// What the market information windows read and show alike: language texts with a fallback,
// colours as 0x00BBGGRR values kept in their sections as "r g b", and fonts as the settings keep them.
#pragma once
#include "FrontEnd/Zari/marketinfo/core/FontText.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include <QColor>
#include <QFont>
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

// Fonts as the settings keep them, for a screen of 96 pixels per inch.
QFont FontOfLog(const tvl::settings::LogFont& f);
tvl::settings::LogFont LogOfFont(const QFont& f);
FontFace FaceOfFont(const QFont& f);
// The settings dialogs' description of a font (texts 2603, 2601, 2602).
QString DescribeFont(const QFont& f);

} // namespace tvl::marketinfo
