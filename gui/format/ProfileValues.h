// Settings values in INI files beyond text and integers: flags, doubles (always with "."), colours
// as "r g b" and colour pairs as "r,g,b,r,g,b". Colours are 0x00BBGGRR values.
#pragma once
#include <cstdint>

bool GetPrivateProfileBool(const char* section, const char* key, int def, const char* file);
bool WritePrivateProfileIntGui(const char* section, const char* key, int value, const char* file);
// The text read (or def) is copied into buffer; the result is that text as a number.
double GetPrivateProfileDouble(const char* section, const char* key, const char* def, char* buffer,
                               std::uint32_t size, const char* file);
double GetPrivateProfileDouble(const char* section, const char* key, double def, char* buffer,
                               std::uint32_t size, const char* file);
bool WritePrivateProfileDouble(const char* section, const char* key, double value, const char* file);
// An empty text gives black; each number's low 8 bits make the component.
std::uint32_t GetPrivateProfileColor(const char* section, const char* key, const char* def, char* buffer,
                                     std::uint32_t size, const char* file);
std::uint32_t GetPrivateProfileColor(const char* section, const char* key, std::uint32_t def, const char* file);
bool WritePrivateProfileColor(const char* section, const char* key, std::uint32_t color, const char* file);
// Missing numbers count as 0.
void GetPrivateProfileColorPair(const char* section, const char* key, const char* def, char* buffer,
                                std::uint32_t size, const char* file, std::uint32_t& first, std::uint32_t& second);
bool WritePrivateProfileColorPair(const char* section, const char* key, std::uint32_t first, std::uint32_t second,
                                  const char* file);
