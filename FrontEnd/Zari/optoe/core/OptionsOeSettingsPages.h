// The rules of the window's two settings pages: the theme box's entries and their theme numbers,
// the decimals choice, the pages' values with their Defaults, and their copy into the settings.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeSettings.h"

#include <array>
#include <string>

namespace tvl::optoe {

struct ThemeEntry {
    int TextId = 0;
    int Theme = 0;
};
// The theme box's entries in their order.
extern const std::array<ThemeEntry, 11> kThemeEntries;
constexpr int kFixedThemeText = 3491;  // the fixed colours: the colour buttons are disabled
int ThemeOfEntry(int textId);          // an unknown entry gives 4
int EntryOfTheme(int theme);           // a theme outside 0-10 gives entry 3489

// The general page (1713) and the book page (1714) as the view fills them.
struct GeneralPageValues {
    int ThemeText = 3489;
    std::string Decimals;  // "2" to "6", or the application default's text
    std::array<bool, 7> Hilite{};
    bool NoChain = false;
    std::string DefAcct = "*", DefDest = "*";
    GridFont Font;
};
struct BookPageValues {
    bool ShowSeconds = false, Autosize = true, HiliteSpecEcn = false;
    ExchangeFlags Exchanges{};
    std::uint32_t SpecBack = 0xFF0000, SpecText = 0xFFFFFF;
};

// The decimals box's choice: a listed "2"-"6" stays, anything else becomes the default's text.
std::string DecimalsChoice(const std::string& text, const std::string& defaultText);

GeneralPageValues GeneralFrom(const COptionsOeSettings& s, const std::string& defaultText);
BookPageValues BookFrom(const COptionsOeSettings& s);
// Defaults: Soft, the application's decimals, "*" account and destination, highlights 1, 2, 3 and
// 6 on, NoChain off, the application's font; book: seconds off, autosize on, special off, every
// exchange on, blue and white.
void GeneralDefaults(GeneralPageValues& g, const std::string& defaultText, const GridFont& appFont);
void BookDefaults(BookPageValues& b);
// OK: the pages' values into the settings; the decimals applied (below 2 the application's, above 6
// six).
void ApplyPages(const GeneralPageValues& g, const BookPageValues& b, const std::string& defaultText,
                int globalPrecision, COptionsOeSettings& s);

} // namespace tvl::optoe
