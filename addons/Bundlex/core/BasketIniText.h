// The texts basket.ini keeps its layout in: positional flag texts, the comma lists of column
// positions, and the name_value lists of divisors and index types.
#pragma once
#include "addons/shared/VbText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::bundlex {

// Numbers in basket.ini are written and read with "." whatever the user's locale.
inline constexpr addons::NumberLocale kFileNumbers{'.', '\0'};

inline constexpr int kStockColumns = 20;
inline constexpr int kBasketColumns = 13;
inline constexpr int kOrderButtons = 21;

// The n-th character (from 1); empty when n is below 1 or beyond the text.
std::string GetCharAt(std::string_view text, std::int16_t n);
// The first n - 1 characters, the replacement, then the characters after position n.
std::string SetCharAt(std::string_view text, std::int16_t n, std::string_view replacement);
// Padded on the right with "0" to length; a longer text stays as it is.
std::string PadFlags(std::string text, std::size_t length);
// The default of [ButtonsDisplay] "Buttons" for the [OptionalButtons] pair.
std::string DefaultButtons(std::int16_t moo, std::int16_t moc);

// A position list split at commas into at most maxPieces pieces (0: all), the last keeping the rest.
std::vector<std::string> SplitPositions(std::string_view text, std::size_t maxPieces);
// The display position of each of count columns: entry n when a piece follows it and it is a whole
// number, else n.
std::vector<int> ColumnPositions(const std::vector<std::string>& pieces, int count);
// Whether the positions are 1 to their count, each once.
bool IsColumnOrder(const std::vector<int>& positions);
// Every position followed by ",".
std::string FormatPositions(const std::vector<int>& positions);

// One "name_value" entry of [Divisors] or [IndexTypes] "List".
struct NamedEntry {
    std::string name;
    std::string value;
};
// The entries before the last comma; an entry without "_" is put in faults.
std::vector<NamedEntry> SplitNamedList(std::string_view text, std::vector<std::string>& faults);

// A width or divisor as decimal text: up to seven significant digits for a single, fifteen for a
// double, "." as the decimal mark, no exponent for ordinary sizes.
std::string SingleText(float v);
std::string DoubleText(double v);

// VB's Left and Right: at most n characters from the start or the end.
std::string LeftText(std::string_view s, std::size_t n);
std::string RightText(std::string_view s, std::size_t n);
// Every occurrence of from replaced by to, left to right.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to);

} // namespace tvl::bundlex
