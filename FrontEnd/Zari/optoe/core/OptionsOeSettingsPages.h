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

// The colour store of the general page: slot 0 the custom colours, slots 1 to 9 the schemes in
// the order of kSchemeKeys; each six level backgrounds and the text colour.
constexpr int kColourSlots = 10;
using ColourSlot = std::array<std::uint32_t, 7>;
// The slot a theme entry shows; -1 for the fixed colours (3491).
int SlotOfEntry(int textId);
// A slot's built-in colours (the custom slot's are Soft's).
ColourSlot BuiltInSlot(int slot);

// One entry of a page's column list: a column id, checked while the column shows.
struct ColumnItem {
    int Id = 0;
    bool Checked = false;
    bool operator==(const ColumnItem&) const = default;
};
enum GridList { kBidList = 0, kAskList = 1, kExchangeList = 2 };
// The name (text id) of a listed column; 0 for one that is never listed (the side grids' button).
int ColumnNameId(GridList list, int id);
// The column that stays checked: the side grids' price, the exchange grid's exchange.
bool ColumnLocked(GridList list, int id);
// The list of a column set: its listed columns in the set's order, checked while wider than 0,
// then the listed columns the set lacks, unchecked.
std::vector<ColumnItem> ColumnItems(GridList list, const std::vector<ColumnEntry>& set);
// Defaults: exchange, price and size checked, then time, volume and broker unchecked; the
// exchange grid's six all checked.
std::vector<ColumnItem> DefaultColumnItems(GridList list);
// OK: one column per item in list order; a checked column keeps its width (50 when it had none),
// an unchecked one gets 0.
std::vector<ColumnEntry> ColumnsFromItems(const std::vector<ColumnItem>& items, const std::vector<ColumnEntry>& current);

// The general page (1713) and the book page (1714) as the view fills them.
struct GeneralPageValues {
    int ThemeText = 3489;
    std::string Decimals;  // "2" to "6", or the application default's text
    std::array<bool, 7> Hilite{};
    bool NoChain = false;
    std::string DefAcct = "*", DefDest = "*";
    GridFont Font;
    std::array<ColourSlot, kColourSlots> Colours{};
    std::array<std::vector<ColumnItem>, 3> Columns;
};
// The theme box's selection changed from `previous` to `next` (text ids; 0 for none): the shown
// buttons' colours go into the previous entry's slot (none for the fixed entry), and the colours
// the buttons show next are returned (the shown ones again for the fixed entry).
ColourSlot SwitchTheme(GeneralPageValues& g, int previous, int next, const ColourSlot& shown);
struct BookPageValues {
    bool ShowSeconds = false, Autosize = true, HiliteSpecEcn = false;
    ExchangeFlags Exchanges{};
    std::uint32_t SpecBack = 0xFF0000, SpecText = 0xFFFFFF;
    std::vector<std::string> SpecEcns;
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
// OK: the pages' values into the settings (the colour store, the column sets rebuilt from the lists,
// the special exchanges); the decimals applied (below 2 the application's, above 6 six).
void ApplyPages(const GeneralPageValues& g, const BookPageValues& b, const std::string& defaultText,
                int globalPrecision, COptionsOeSettings& s);

} // namespace tvl::optoe
