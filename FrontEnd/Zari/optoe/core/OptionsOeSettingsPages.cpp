// Theme entries 3488, 3489, 3490, 3491, 3492, 2685, 3493, 3494, 3495, 2689 and 2692 stand for themes
// 1, 4, 2, 3, 6, 10, 5, 8, 7, 9 and 0.
#include "FrontEnd/Zari/optoe/core/OptionsOeSettingsPages.h"

namespace tvl::optoe {

// Carries values between COptionsOeSettings and the two settings pages, and holds the mappings
// behind the theme box and the column lists. GeneralFrom and BookFrom copy the settings into page
// values, SwitchTheme and the defaults functions change only those copies, and ApplyPages writes
// them back. In the colour store slot 0 is the custom set and slot k + 1 is scheme k, an offset
// that SlotOfEntry, BuiltInSlot, GeneralFrom and ApplyPages share. ApplyPages takes colours from
// that store alone, so colours still only on the buttons must be put there first.
const std::array<ThemeEntry, 11> kThemeEntries{{{3488, 1}, {3489, 4}, {3490, 2}, {3491, 3}, {3492, 6}, {2685, 10},
                                                 {3493, 5}, {3494, 8}, {3495, 7}, {2689, 9}, {2692, 0}}};

int ThemeOfEntry(int textId)
{
    for (const ThemeEntry& e : kThemeEntries)
        if (e.TextId == textId)
            return e.Theme;
    return 4;
}

int EntryOfTheme(int theme)
{
    for (const ThemeEntry& e : kThemeEntries)
        if (e.Theme == theme)
            return e.TextId;
    return 3489;
}

int SlotOfEntry(int textId)
{
    // The fixed entry has to be caught before the final return, where ThemeScheme(3) would lead to
    // Soft's slot. Entry 2685 is theme 10, which is scheme 4 and so slot 5.
    const int theme = ThemeOfEntry(textId);
    if (textId == kFixedThemeText)
        return -1;
    return theme == 0 ? 0 : 1 + ThemeScheme(theme);
}

ColourSlot BuiltInSlot(int slot)
{
    const auto& schemes = BuiltInSchemes();
    return slot <= 0 || slot > kSchemeCount ? schemes[static_cast<std::size_t>(ThemeScheme(4))]
                                            : schemes[static_cast<std::size_t>(slot - 1)];
}

ColourSlot SwitchTheme(GeneralPageValues& g, int previous, int next, const ColourSlot& shown)
{
    // ThemeOfEntry(0) is 4, so without this test a first selection would overwrite Soft's slot.
    // Storing comes before reading, so choosing the same entry again returns the shown colours.
    // Going from 3489 to 3490 puts them into slot 2 and returns slot 3.
    if (previous != 0)
        if (const int from = SlotOfEntry(previous); from >= 0)
            g.Colours[static_cast<std::size_t>(from)] = shown;
    const int to = SlotOfEntry(next);
    return to >= 0 ? g.Colours[static_cast<std::size_t>(to)] : shown;
}

namespace {
// The order here is the order of the default lists and of the columns that ColumnItems appends.
// Side id 4 has no entry, so ColumnNameId gives 0 for it and ColumnItems leaves it out.
constexpr std::array<std::pair<int, int>, 6> kSideNames{{{0, 3505}, {1, 2781}, {2, 2609}, {3, 2679}, {5, 2840}, {6, 5721}}};
constexpr std::array<std::pair<int, int>, 6> kExchNames{{{0, 6204}, {1, 2836}, {2, 2837}, {3, 2853}, {4, 2854}, {5, 5721}}};
const std::array<std::pair<int, int>, 6>& NamesOf(GridList list) { return list == kExchangeList ? kExchNames : kSideNames; }
} // namespace

int ColumnNameId(GridList list, int id)
{
    for (const auto& [col, name] : NamesOf(list))
        if (col == id)
            return name;
    return 0;
}

bool ColumnLocked(GridList list, int id) { return id == (list == kExchangeList ? 0 : 1); }

std::vector<ColumnItem> ColumnItems(GridList list, const std::vector<ColumnEntry>& set)
{
    std::vector<ColumnItem> items;
    // Searches the items gathered so far, so a repeated id keeps its first place and the second
    // loop adds just the columns still missing.
    auto listed = [&](int id) {
        for (const ColumnItem& i : items)
            if (i.Id == id)
                return true;
        return false;
    };
    // A locked column counts as checked even at width 0, and the loop below adds it checked when
    // the set lacks it.
    for (const ColumnEntry& c : set)
        if (ColumnNameId(list, c.Id) != 0 && !listed(c.Id))
            items.push_back({c.Id, c.Width > 0 || ColumnLocked(list, c.Id)});
    for (const auto& [col, name] : NamesOf(list))
        if (!listed(col))
            items.push_back({col, ColumnLocked(list, col)});
    return items;
}

std::vector<ColumnItem> DefaultColumnItems(GridList list)
{
    std::vector<ColumnItem> items;
    for (const auto& [col, name] : NamesOf(list))
        items.push_back({col, list == kExchangeList || col <= 2});
    return items;
}

std::vector<ColumnEntry> ColumnsFromItems(const std::vector<ColumnItem>& items, const std::vector<ColumnEntry>& current)
{
    std::vector<ColumnEntry> out;
    for (const ColumnItem& i : items) {
        int width = 0;
        for (const ColumnEntry& c : current)
            if (c.Id == i.Id)
                width = c.Width;
        // A checked column of width 72 keeps 72 and an unchecked one gets 0. The old width is then
        // gone, so checking that column again after it was applied gives 50.
        out.push_back({i.Id, i.Checked ? (width > 0 ? width : 50) : 0});
    }
    return out;
}

std::string DecimalsChoice(const std::string& text, const std::string& defaultText)
{
    for (const char* d : {"2", "3", "4", "5", "6"})
        if (text == d)
            return text;
    return defaultText;
}

GeneralPageValues GeneralFrom(const COptionsOeSettings& s, const std::string& defaultText)
{
    GeneralPageValues g;
    // A theme number without an entry, such as 12, appears as 3489 and becomes theme 4 once
    // ApplyPages runs.
    g.ThemeText = EntryOfTheme(s.Theme);
    g.Decimals = DecimalsChoice(s.Decimal, defaultText);
    g.Hilite = s.Hilite;
    g.NoChain = s.NoChain;
    g.DefAcct = s.DefAcct;
    g.DefDest = s.DefDest;
    g.Font = s.Font;
    for (std::size_t i = 0; i < 6; ++i)
        g.Colours[0][i] = s.Custom[i];
    g.Colours[0][6] = s.CustomText;
    for (std::size_t k = 0; k < kSchemeCount; ++k)
        g.Colours[k + 1] = s.Schemes[k];
    g.Columns = {ColumnItems(kBidList, s.BidCols), ColumnItems(kAskList, s.AskCols),
                 ColumnItems(kExchangeList, s.ExchCols)};
    return g;
}

BookPageValues BookFrom(const COptionsOeSettings& s)
{
    BookPageValues b;
    b.ShowSeconds = s.ShowSeconds;
    b.Autosize = s.AutosizeCols != 0;
    b.HiliteSpecEcn = s.HiliteSpecEcn;
    b.Exchanges = s.Exchanges;
    b.SpecBack = s.SpecEcnBk;
    b.SpecText = s.SpecEcnText;
    b.SpecEcns = s.SpecEcns;
    return b;
}

void GeneralDefaults(GeneralPageValues& g, const std::string& defaultText, const GridFont& appFont)
{
    g.ThemeText = 3489;
    g.Decimals = defaultText;
    g.DefAcct = g.DefDest = "*";
    g.Hilite = {true, true, true, false, false, true, false};
    g.NoChain = false;
    g.Font = appFont;
    // Resets the ten slots together, so edits to themes other than the shown one are dropped too.
    for (int k = 0; k < kColourSlots; ++k)
        g.Colours[static_cast<std::size_t>(k)] = BuiltInSlot(k);
    g.Columns = {DefaultColumnItems(kBidList), DefaultColumnItems(kAskList), DefaultColumnItems(kExchangeList)};
}

void BookDefaults(BookPageValues& b)
{
    b.ShowSeconds = false;
    b.Autosize = true;
    b.HiliteSpecEcn = false;
    b.Exchanges.fill(true);
    b.SpecBack = 0xFF0000;  // blue (0x00BBGGRR)
    b.SpecText = 0xFFFFFF;
}

void ApplyPages(const GeneralPageValues& g, const BookPageValues& b, const std::string& defaultText,
                int globalPrecision, COptionsOeSettings& s)
{
    s.Theme = ThemeOfEntry(g.ThemeText);
    // The default's text is stored as an empty string, so the window goes on following the
    // application's precision if that changes before a later Load.
    s.Decimal = g.Decimals == defaultText ? std::string() : g.Decimals;
    s.Hilite = g.Hilite;
    s.NoChain = g.NoChain;
    s.DefAcct = g.DefAcct;
    s.DefDest = g.DefDest;
    s.Font = g.Font;
    s.ShowSeconds = b.ShowSeconds;
    s.AutosizeCols = b.Autosize ? 1 : 0;
    s.HiliteSpecEcn = b.HiliteSpecEcn;
    s.Exchanges = b.Exchanges;
    s.SpecEcnBk = b.SpecBack;
    s.SpecEcnText = b.SpecText;
    s.SpecEcns = b.SpecEcns;
    for (std::size_t i = 0; i < 6; ++i)
        s.Custom[i] = g.Colours[0][i];
    s.CustomText = g.Colours[0][6];
    for (std::size_t k = 0; k < kSchemeCount; ++k)
        s.Schemes[k] = g.Colours[k + 1];
    // An empty list leaves the column set as it is. The old set is passed in because the widths of
    // checked columns come from it.
    if (!g.Columns[kBidList].empty())
        s.BidCols = ColumnsFromItems(g.Columns[kBidList], s.BidCols);
    if (!g.Columns[kAskList].empty())
        s.AskCols = ColumnsFromItems(g.Columns[kAskList], s.AskCols);
    if (!g.Columns[kExchangeList].empty())
        s.ExchCols = ColumnsFromItems(g.Columns[kExchangeList], s.ExchCols);
    // Must follow the assignment of Decimal, from which it derives Decimals and PriceFactor anew.
    s.ApplyDecimal(globalPrecision);
}

} // namespace tvl::optoe
