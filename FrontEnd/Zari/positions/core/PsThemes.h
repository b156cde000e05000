// The colour themes of the position settings page: the theme list's texts, the index each stores
// as SkinTheme, the nine-colour preset of each, and the totalled-columns list of its dialog.
#pragma once
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/positions/core/PosSettings.h"

namespace tvl::positions {

// The theme list's text ids in list order.
const std::vector<int>& ThemeListTexts();
// SkinTheme value of a theme text (100 for any text that matches none).
int ThemeIndexOfText(int textId);
// The text id shown for a SkinTheme value (3490 for 100 or any other value).
int ThemeTextOfIndex(int index);
// The preset of a theme text; none for the custom-colours theme (2692), which keeps the colours.
std::optional<std::array<Colour, 9>> ThemeColours(int textId);
// (text id, column id) pairs of the totalled-columns dialog, in its order.
const std::vector<std::pair<int, int>>& TotalColumnChoices();

} // namespace tvl::positions
