// How the add-ons read and write the numbers kept as texts in their fields and settings: the
// leading-number value, the strict number of the user's locale, half-even rounding, Format patterns.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvl::addons {

// The user's decimal and thousands separators.
struct NumberLocale {
    char decimal = '.';
    char thousands = ',';
};
// The separators of the user's locale (LC_NUMERIC of the environment), read without changing the
// process locale; "." and "," when the locale gives none.
NumberLocale UserNumberLocale();

// The decimal number the text begins with (after blanks): sign, digits, '.', digits, exponent;
// 0 when it begins with none. "12abc" is 12, "abc" 0. Never depends on the locale.
double Val(std::string_view text);

// The whole text (blanks around it allowed) as a number of the locale: sign, digits with thousands
// separators, the decimal separator, digits, exponent. Anything else, or an empty text, is none.
std::optional<double> StrictNumber(std::string_view text, const NumberLocale& locale = UserNumberLocale());

// Rounds to the nearest whole number, a half to the even neighbour (2.5 is 2, 3.5 is 4).
double RoundHalfEven(double v);
// The value rounded half-even as a 32-bit or 16-bit integer; none when it lies outside the range
// (or is not a number).
std::optional<std::int32_t> ToLong(double v);
std::optional<std::int16_t> ToInt(double v);
// StrictNumber then ToLong / ToInt: none when either fails.
std::optional<std::int32_t> StrictLong(std::string_view text, const NumberLocale& locale = UserNumberLocale());
std::optional<std::int16_t> StrictInt(std::string_view text, const NumberLocale& locale = UserNumberLocale());

// The value written with a numeric pattern of '#' and '0' digits and one '.' ("#.00", "0.00",
// "#0.000", "0"): '0' places are always written, '#' places only when they hold a digit, and the
// last place is rounded half away from zero on the value's 15 significant digits. "#.00" of 0.5 is
// ".50", of -0.25 "-.25". A result that rounds to zero carries no sign.
std::string FormatNumber(double v, std::string_view pattern, const NumberLocale& locale = {});

// The shortest plain decimal text of the value ("1100", "7.5", "-1"), at most 15 significant digits.
std::string ShortestDecimal(double v);

// The add-ons' window unit: 1/1440 inch.
inline constexpr double kTwipsPerInch = 1440.0;
inline double PixelsToTwips(double px, double dpi) { return dpi > 0 ? px * kTwipsPerInch / dpi : px * 15.0; }
inline double TwipsToPixels(double twips, double dpi) { return dpi > 0 ? twips * dpi / kTwipsPerInch : twips / 15.0; }

// An OLE colour 0x00BBGGRR as red, green and blue; none for a system colour (high bit set) or a
// value with a non-zero top byte, which the caller takes from the window system's palette.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
std::optional<Rgb> OleColorToRgb(std::uint32_t ole);
inline std::uint32_t RgbToOleColor(Rgb c) { return c.r | (std::uint32_t(c.g) << 8) | (std::uint32_t(c.b) << 16); }

} // namespace tvl::addons
