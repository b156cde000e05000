// The options chain window's settings keys: defaults, limits and the text forms of colours,
// column lists, the font and the symbol tabs.
#include "FrontEnd/Zari/optchain/OcSettings.h"

#include "platform/core/Format.h"
#include "platform/core/Profile.h"

#include <cstdlib>
#include <sstream>

namespace tvl::optchain {

namespace {

// Splits at white space only. A word that is no number still adds a 0, so later numbers keep their
// positions: "50 x 60" gives 50, 0, 60.
std::vector<int> Ints(const std::string& text)
{
    std::vector<int> out;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        out.push_back(std::atoi(w.c_str()));
    return out;
}

std::string JoinInts(const std::vector<int>& v)
{
    std::string out;
    for (int i : v) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(i);
    }
    return out;
}

// Binds one file and section for a run of reads or writes. It holds references, not copies, so
// both strings must outlive it; Load and Save build it on the stack from their own parameters.
struct Section {
    const std::string& file;
    const std::string& name;
    std::string Text(const char* key, const char* def = "") const
    {
        return GetPrivateProfileString(name.c_str(), key, def, file.c_str());
    }
    int Int(const char* key, int def) const { return GetPrivateProfileInt(name.c_str(), key, def, file.c_str()); }
    bool Bool(const char* key, bool def) const { return Int(key, def ? 1 : 0) != 0; }
    // A missing key reads as an empty text, which ParseColour answers with the default.
    Colour Col(const char* key, Colour def) const { return ParseColour(Text(key), def); }
    void Write(const char* key, const std::string& v) const
    {
        WritePrivateProfileString(name.c_str(), key, v.c_str(), file.c_str());
    }
    void Write(const char* key, int v) const { Write(key, std::to_string(v)); }
    // The explicit std::string matters: a plain character pointer converts to bool in preference
    // to std::string, so the call would pick this same overload and recurse without end.
    void Write(const char* key, bool v) const { Write(key, std::string(v ? "1" : "0")); }
    void WriteCol(const char* key, Colour v) const { Write(key, ColourText(v)); }
    // A null value removes the key, unlike an empty text, which keeps it with nothing in it.
    void Delete(const char* key) const { WritePrivateProfileString(name.c_str(), key, nullptr, file.c_str()); }
};

// Lays the saved ids and widths over the array by position. The array never changes size: a short
// list leaves the remaining entries as they were, and surplus numbers are dropped. Widths "70 0"
// over 50 50 50 give 70 0 50. The caller must therefore pass an array already filled with its
// defaults.
void ReadColumns(const Section& s, const char* idsKey, const char* widthsKey, std::vector<OcColumn>& cols)
{
    const std::vector<int> ids = Ints(s.Text(idsKey));
    const std::vector<int> widths = Ints(s.Text(widthsKey));
    for (std::size_t i = 0; i < cols.size() && i < ids.size(); ++i)
        cols[i].Id = ids[i];
    for (std::size_t i = 0; i < cols.size() && i < widths.size(); ++i)
        cols[i].Width = widths[i];
}

// Both lists come from one pass, so the number at a given position in each belongs to the same
// column, which is what ReadColumns relies on.
void WriteColumns(const Section& s, const char* idsKey, const char* widthsKey, const std::vector<OcColumn>& cols)
{
    std::vector<int> ids, widths;
    for (const OcColumn& c : cols) {
        ids.push_back(c.Id);
        widths.push_back(c.Width);
    }
    s.Write(idsKey, JoinInts(ids));
    s.Write(widthsKey, JoinInts(widths));
}

// Follows the same overlay rule as ReadColumns: the vector's present size decides how many numbers
// are taken.
void ReadWidths(const Section& s, const char* key, std::vector<int>& widths)
{
    const std::vector<int> v = Ints(s.Text(key));
    for (std::size_t i = 0; i < widths.size() && i < v.size(); ++i)
        widths[i] = v[i];
}

} // namespace

std::string OcFont::ToText() const
{
    std::string t = Format("%s,%d,%d,%d", Face.c_str(), Points, Bold, Italic);
    for (int v : Rest)
        t += Format(",%d", v);
    return t;
}

bool OcFont::FromText(const std::string& text)
{
    const auto comma = text.find(',');
    // A comma in first place means an empty face name, and no comma means there are no numbers at
    // all; both are refused.
    if (comma == 0 || comma == std::string::npos)
        return false;
    std::vector<int> f;
    std::string rest = text.substr(comma + 1);
    std::istringstream in(rest);
    for (std::string w; std::getline(in, w, ',');)
        f.push_back(std::atoi(w.c_str()));
    // Thirteen numbers must follow the face: points, bold, italic and the ten of Rest. All tests
    // come before the first assignment, so a refused text leaves the font as it was. Further
    // fields are ignored.
    if (f.size() < 13 || f[0] <= 0)
        return false;
    Face = text.substr(0, comma);
    Points = f[0];
    Bold = f[1];
    Italic = f[2];
    for (int i = 0; i < 10; ++i)
        Rest[i] = f[static_cast<std::size_t>(3 + i)];
    return true;
}

std::string ColourText(Colour c) { return Format("%d %d %d", RedOf(c), GreenOf(c), BlueOf(c)); }

Colour ParseColour(const std::string& text, Colour def)
{
    std::vector<int> v = Ints(text);
    if (v.empty())
        return def;
    // The resize both pads and cuts: "255 128" becomes 255 128 0, and a fourth number is dropped.
    // Rgb then keeps the low eight bits of each, so 256 counts as 0.
    v.resize(3, 0);
    return Rgb(v[0], v[1], v[2]);
}

COcSettings::COcSettings()
    : L1Cols(DefaultL1Columns()), CallCols(DefaultCallColumns()), PutCols(DefaultPutColumns())
{
}

std::vector<OcColumn> COcSettings::DefaultL1Columns()
{
    std::vector<OcColumn> out;
    // Ids 0 to 10 are 50 wide and 11 to 13 are 60; 14 to 21 start hidden at width 0 but are
    // present, so a saved list has an entry to land on.
    for (int id = 0; id < kL1Columns; ++id)
        out.push_back({id, id <= 10 ? 50 : id <= 13 ? 60 : 0});
    return out;
}

std::vector<OcColumn> COcSettings::DefaultCallColumns()
{
    std::vector<OcColumn> out;
    // The list sets the display order, with ids 9, 10 and 11 placed among the others at the
    // narrower width of 32. The loop after it adds 12 to 29 as hidden, which brings the array to
    // kSideColumns entries.
    for (int id : {0, 1, 2, 9, 3, 4, 5, 6, 10, 7, 8, 11})
        out.push_back({id, id <= 8 ? 50 : 32});
    for (int id = 12; id < kSideColumns; ++id)
        out.push_back({id, 0});
    return out;
}

// Puts start in the same order and widths as the calls, with ids shifted to 100 to 129 so that no
// put shares an id with a call or with kDescColumnId.
std::vector<OcColumn> COcSettings::DefaultPutColumns()
{
    std::vector<OcColumn> out = DefaultCallColumns();
    for (OcColumn& c : out)
        c.Id += kPutIdBase;
    return out;
}

std::string COcSettings::SymbolListText() const
{
    std::string out;
    // The last symbol needs its comma too, because ParseSymbolList ignores whatever follows the
    // final one.
    for (const std::string& s : SymbolTabs)
        out += s + ",";
    return out;
}

std::vector<std::string> COcSettings::ParseSymbolList(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
        // Empty entries are skipped, so "AB,,CD," gives AB and CD, while "AB,CD" gives only AB.
        if (comma > from)
            out.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return out;
}

// The scalar settings pass their present value as the default, so a missing key changes nothing
// and one section can be loaded over another. The column arrays, DescWidth and the control bars
// instead fall back to fixed defaults, whatever the object held before.
void COcSettings::Load(const std::string& file, const std::string& section)
{
    const Section s{file, section};
    SkinFirstColor = s.Col("SkinFirstColor", SkinFirstColor);
    SkinSecondColor = s.Col("SkinSecondColor", SkinSecondColor);
    SkinGridColor = s.Col("SkinGridColor", SkinGridColor);
    SkinTextColor = s.Col("SkinTextColor", SkinTextColor);
    SkinDescBack = s.Col("SkinDescBack", SkinDescBack);
    SkinDescText = s.Col("SkinDescText", SkinDescText);
    SkinPosColor = s.Col("SkinPosColor", SkinPosColor);
    SkinNegColor = s.Col("SkinNegColor", SkinNegColor);
    SkinInTheMoneyColor = s.Col("SkinInTheMoneyColor", SkinInTheMoneyColor);
    SkinMonthlyColor = s.Col("SkinMonthlyColor", SkinMonthlyColor);
    SkinGridLines = s.Bool("SkinGridLines", SkinGridLines);
    ShowInTheMoney = s.Bool("ShowInTheMoney", ShowInTheMoney);
    ShowMonthly = s.Bool("ShowMonthly", ShowMonthly);
    HiliteLast = s.Bool("HiliteLast", HiliteLast);
    HiliteBidAsk = s.Bool("HiliteBidAsk", HiliteBidAsk);
    Hilite = s.Int("Hilite", Hilite);
    HiliteDuration = s.Int("HiliteDuration", HiliteDuration);
    FiniteHilite = s.Bool("FiniteHilite", FiniteHilite);
    DoubleClkAct = s.Int("DoubleClkAct", DoubleClkAct);
    Expanded = s.Int("Expanded", Expanded);
    Strikes = s.Int("Strikes", Strikes);
    ShowZeroBids = s.Bool("ShowZeroBids", ShowZeroBids);
    SortTabs = s.Bool("SortTabs", SortTabs);
    SymRoot = s.Bool("SymRoot", SymRoot);
    MiniOptions = s.Bool("MiniOptions", MiniOptions);
    JumboOptions = s.Bool("JumboOptions", JumboOptions);
    KeepOC = s.Bool("KeepOC", KeepOC);
    FilterBySym = s.Bool("FilterBySym", FilterBySym);
    PnlGraph = s.Bool("PnlGraph", PnlGraph);
    // Parsed into a local first, so a missing or refused text leaves SkinFont with its earlier
    // value.
    OcFont font;
    if (font.FromText(s.Text("SkinFont")))
        SkinFont = font;
    // The reset gives ReadColumns arrays of full length and removes what an earlier Load put
    // there.
    L1Cols = DefaultL1Columns();
    CallCols = DefaultCallColumns();
    PutCols = DefaultPutColumns();
    ReadColumns(s, "L1Cols", "L1Widths", L1Cols);
    ReadColumns(s, "CallCols", "CallWidths", CallCols);
    ReadColumns(s, "PutCols", "PutWidths", PutCols);
    DescWidth = s.Int("DescWidth", 80);
    // Zero or less falls back to 80, so this column cannot be hidden through its width as the
    // others can.
    if (DescWidth < 1)
        DescWidth = 80;
    ReadWidths(s, "SpreadWidths", SpreadWidths);
    ReadWidths(s, "LegWidths", LegWidths);
    // Ints does not split at commas and would read "1,0,0,0" as the single number 1, so they
    // become blanks first. That text then shows the caption and hides the menu; a missing field
    // counts as off.
    const std::vector<int> bars = Ints([&] {
        std::string t = s.Text("ControlBars", "1,1,0,0");
        for (char& c : t)
            if (c == ',')
                c = ' ';
        return t;
    }());
    ShowCaption = bars.size() > 0 && bars[0] != 0;
    ShowMenu = bars.size() > 1 && bars[1] != 0;
    // For the defaults section the load ends here, and the link, snap, symbol, tab and spread
    // members keep what they held.
    if (IsDefaultsSection(section))
        return;
    LinkGroup = s.Int("LinkGroup", 0);
    Topmost = s.Int("Topmost", 0);
    Tabstop = s.Int("Tabstop", 0);
    SnapParent = s.Int("SnapParent", 0);
    SnapGroup = s.Int("SnapGroup", 0);
    SnapSide = s.Int("SnapSide", 0);
    std::string list = s.Text("SymbolList");
    // The cut may fall inside a symbol. The piece left at the end has no comma after it, so
    // ParseSymbolList drops it instead of making a tab of half a name.
    if (list.size() > kSymbolListReadLimit)
        list.resize(kSymbolListReadLimit);
    SymbolTabs = ParseSymbolList(list);
    Symbol = s.Text("Symbol");
    if (Symbol.size() > 255)
        Symbol.resize(255);
    SpreadList = s.Text("SpreadList");
}

// The result tells only whether the tabs fitted; the outcome of the individual writes is not
// reported. The length is handed out in either case, so a caller can name it when the tabs are
// refused.
bool COcSettings::Save(const std::string& file, const std::string& section, std::size_t* tabsLength) const
{
    const std::string tabs = SymbolListText();
    if (tabsLength)
        *tabsLength = tabs.size();
    // Tabs over the key's limit are not written (the saved ones stand); every other key still is,
    // so the symbol and the spreads are not lost with them.
    const bool tabsFit = tabs.size() <= kSymbolListWriteLimit;
    const Section s{file, section};
    // These keys belong to a single window, and Load does not read them from a defaults section
    // either.
    if (!IsDefaultsSection(section)) {
        s.Write("LinkGroup", LinkGroup);
        s.Write("Tabstop", Tabstop);
        s.Write("Topmost", Topmost);
        s.Write("SnapParent", SnapParent);
        s.Write("SnapGroup", SnapGroup);
        s.Write("SnapSide", SnapSide);
        s.Write("SpreadList", SpreadList); // an empty list clears the spreads saved before
    }
    // The last two fields are written as 0, and Load looks only at the first two.
    s.Write("ControlBars", Format("%d,%d,0,0", ShowCaption ? 1 : 0, ShowMenu ? 1 : 0));
    s.WriteCol("SkinFirstColor", SkinFirstColor);
    s.WriteCol("SkinSecondColor", SkinSecondColor);
    s.WriteCol("SkinGridColor", SkinGridColor);
    s.WriteCol("SkinTextColor", SkinTextColor);
    s.WriteCol("SkinDescBack", SkinDescBack);
    s.WriteCol("SkinDescText", SkinDescText);
    s.WriteCol("SkinPosColor", SkinPosColor);
    s.WriteCol("SkinNegColor", SkinNegColor);
    s.WriteCol("SkinInTheMoneyColor", SkinInTheMoneyColor);
    s.WriteCol("SkinMonthlyColor", SkinMonthlyColor);
    s.Write("SkinGridLines", SkinGridLines);
    s.Write("ShowInTheMoney", ShowInTheMoney);
    s.Write("ShowMonthly", ShowMonthly);
    s.Write("HiliteLast", HiliteLast);
    s.Write("HiliteBidAsk", HiliteBidAsk);
    s.Write("Hilite", Hilite);
    s.Write("HiliteDuration", HiliteDuration);
    s.Write("FiniteHilite", FiniteHilite);
    s.Write("DoubleClkAct", DoubleClkAct);
    s.Write("Expanded", Expanded);
    s.Write("Strikes", Strikes);
    s.Write("ShowZeroBids", ShowZeroBids);
    s.Write("SortTabs", SortTabs);
    s.Write("SymRoot", SymRoot);
    s.Write("MiniOptions", MiniOptions);
    s.Write("JumboOptions", JumboOptions);
    s.Write("KeepOC", KeepOC);
    s.Write("FilterBySym", FilterBySym);
    s.Write("PnlGraph", PnlGraph);
    // No symbol removes a window's key: the section's earlier symbol would come back in it.
    if (!Symbol.empty())
        s.Write("Symbol", Symbol);
    else if (!IsDefaultsSection(section))
        WritePrivateProfileString(section.c_str(), "Symbol", nullptr, file.c_str());
    if (tabsFit)
        s.Write("SymbolList", tabs);
    // An invalid font stands for the global default and is not written, so a SkinFont key already
    // in the section stays.
    if (SkinFont.Valid())
        s.Write("SkinFont", SkinFont.ToText());
    // Hidden columns are written too, with width 0. Since ReadColumns works by position, leaving
    // them out would shift the later entries onto the wrong places.
    WriteColumns(s, "L1Cols", "L1Widths", L1Cols);
    WriteColumns(s, "CallCols", "CallWidths", CallCols);
    WriteColumns(s, "PutCols", "PutWidths", PutCols);
    s.Write("DescWidth", DescWidth);
    s.Write("SpreadWidths", JoinInts(SpreadWidths));
    s.Write("LegWidths", JoinInts(LegWidths));
    // Load reads the columns from the three pairs of keys written above and never from these two,
    // so they are removed from the section on each save.
    s.Delete("ChainCols");
    s.Delete("ChainWidths");
    return tabsFit;
}

} // namespace tvl::optchain
