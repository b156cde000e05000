// The value kinds of the settings files over the profile functions: flags, doubles in the "C"
// number format, "r g b" colours and texts that pass through the shell's display translation.
#pragma once
#include "platform/core/ValueText.h"

#include <cstdint>
#include <string>

namespace tvl::settings {

class ISettingsHost;

// Any value other than 0 is true; a missing key gives def.
bool ReadBool(const char* section, const char* key, bool def, const char* file);
// The key's text (or defText) read as a number with '.' as decimal point, whatever the locale.
double ReadDouble(const char* section, const char* key, const std::string& defText, const char* file);
// Three decimal numbers "r g b" (or defText); missing numbers count as 0, so an empty value is black.
std::uint32_t ReadColor(const char* section, const char* key, const std::string& defText, const char* file);
// A text of at most maxLen characters, translated for display when the shell's map holds it.
std::string ReadText(const ISettingsHost& host, const char* section, const char* key, const std::string& def,
                     const char* file, std::size_t maxLen = 511);
// Writes a text, stored in English when the shell's map holds the displayed value. A null value
// deletes the key, a null key the section.
bool WriteText(const ISettingsHost& host, const char* section, const char* key, const char* value, const char* file);

bool WriteBool(const char* section, const char* key, bool value, const char* file);
bool WriteDouble(const char* section, const char* key, double value, const char* file);
bool WriteColor(const char* section, const char* key, std::uint32_t color, const char* file);

// A number as a settings text ("%.15g" in the "C" format): 0.01 is "0.01".
std::string DoubleText(double v);
// "%d %d %d" of red, green and blue of a 0x00BBGGRR colour, and the colour of three components.
using tvl::ColorToString;
using tvl::Rgb;

} // namespace tvl::settings
