// Theme entries 3488, 3489, 3490, 3491, 3492, 2685, 3493, 3494, 3495, 2689 and 2692 stand for themes
// 1, 4, 2, 3, 6, 10, 5, 8, 7, 9 and 0.
#include "FrontEnd/Zari/optoe/core/OptionsOeSettingsPages.h"

namespace tvl::optoe {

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
    g.ThemeText = EntryOfTheme(s.Theme);
    g.Decimals = DecimalsChoice(s.Decimal, defaultText);
    g.Hilite = s.Hilite;
    g.NoChain = s.NoChain;
    g.DefAcct = s.DefAcct;
    g.DefDest = s.DefDest;
    g.Font = s.Font;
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
    s.ApplyDecimal(globalPrecision);
}

} // namespace tvl::optoe
