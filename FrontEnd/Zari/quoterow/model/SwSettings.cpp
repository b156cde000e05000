// Reading and writing the stock watch settings: window section, shared properties, columns, the
// highlight-symbol list and the font text.
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"

#include "platform/core/Format.h"
#include "platform/core/Profile.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace tvl::quotelists {

namespace {

// Splits on white space and stops after max numbers. A token that does not start with a number
// counts as 0 and still takes its place, so later numbers do not shift.
std::vector<int> Ints(const std::string& text, std::size_t max)
{
    std::vector<int> out;
    std::istringstream in(text);
    for (std::string tok; out.size() < max && in >> tok;)
        out.push_back(std::atoi(tok.c_str()));
    return out;
}

// Writes the form Ints reads back: single spaces between numbers and none at the ends.
std::string JoinInts(const int* v, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ' ';
        out += std::to_string(v[i]);
    }
    return out;
}

// Holds bare pointers into the caller's strings, so an Io must not outlive the section and file
// names it was built from.
struct Io {
    const char* sec;
    const char* file;
    int Int(const char* key, int def) const { return GetPrivateProfileInt(sec, key, def, file); }
    bool Flag(const char* key, bool def) const { return Int(key, def ? 1 : 0) != 0; }
    std::string Text(const char* key, const char* def) const { return GetPrivateProfileString(sec, key, def, file); }
    // The default "\x01" stands for a missing key. A missing key and an empty one both give false.
    bool Has(const char* key) const { return !Text(key, "\x01").empty() && Text(key, "\x01") != "\x01"; }
    std::uint32_t Colour(const char* key, std::uint32_t def) const
    {
        // Only a missing key gives def. A key that is present but holds fewer than three numbers
        // gives 0 through SwReadColour.
        const std::string t = Text(key, "\x01");
        return t == "\x01" ? def : SwReadColour(t);
    }
    void Put(const char* key, const std::string& v) const { WritePrivateProfileString(sec, key, v.c_str(), file); }
    void PutInt(const char* key, int v) const { Put(key, std::to_string(v)); }
    void PutColour(const char* key, std::uint32_t c) const { Put(key, SwColourText(c)); }
};

// The keys that name the same member in the window section and in [StockWatch-Prop].
#define SW_COLOURS(X)                                                                                        \
    X("AlertColorBg", AlertColorBg) X("AlertColorTxt", AlertColorTxt) X("BuyColor", BuyColor)                 \
    X("SellColor", SellColor) X("DayBuyColor", DayBuyColor) X("DaySellColor", DaySellColor)                   \
    X("OpenBuyColor", OpenBuyColor) X("OpenSellColor", OpenSellColor) X("OpgIndColor", OpgIndColor)
// Each list is expanded with a different X to load, save, apply and share its members. A new entry
// therefore joins all four paths at once, and its key must suit both the window section and the
// shared one.
#define SW_FLAGS(X)                                                                                          \
    X("HiliteSymbol", HiliteSymbol) X("HiliteLast", HiliteLast) X("HiliteBidAsk", HiliteBidAsk)               \
    X("HiliteHiLow", HiliteHiLow) X("FiniteHilite", FiniteHilite) X("HiliteAll", HiliteAll)                   \
    X("HiliteAlerts", HiliteAlerts) X("HiliteBuy", HiliteBuy) X("HiliteSell", HiliteSell)                     \
    X("HiliteOpgInd", HiliteOpgInd) X("HiliteBuyDay", HiliteBuyDay) X("HiliteSellDay", HiliteSellDay)         \
    X("HiliteOpenBuy", HiliteOpenBuy) X("HiliteOpenSell", HiliteOpenSell) X("OpgBidAsk", OpgBidAsk)           \
    X("ColDblClk", ColDblClk)
#define SW_INTS(X)                                                                                           \
    X("HiliteDuration", HiliteDuration) X("HiliteType", HiliteType) X("Hilite", Hilite) X("BasedOn", BasedOn) \
    X("SortInterval", SortInterval) X("DoubleClkAct", DoubleClkAct) X("AlertDuration", AlertDuration)

// The skin keys: window-section name, shared name.
struct SkinKey {
    const char* window;
    const char* shared;
    std::uint32_t CSwSettings::*member;
};
// The member pointers let one loop serve all eight colours. Load and Save use the window name,
// ApplyShared and WriteShared the shared name.
const SkinKey kSkin[] = {
    {"SkinFirstColor", "FirstColor", &CSwSettings::FirstColor}, {"SkinSecondColor", "SecondColor", &CSwSettings::SecondColor},
    {"SkinGridColor", "GridColor", &CSwSettings::GridColor},     {"SkinTextColor", "TextColor", &CSwSettings::TextColor},
    {"SkinPosColor", "PosColor", &CSwSettings::PosColor},        {"SkinNegColor", "NegColor", &CSwSettings::NegColor},
    {"SkinHighColor", "HighColor", &CSwSettings::HighColor},     {"SkinLowColor", "LowColor", &CSwSettings::LowColor},
};

// Save deletes these from the window section. ShowTitle, ShowMenu and ShowStatus are among them
// because Save stores those values in ControlBars, which LoadControlBars tries first.
const char* const kObsoleteKeys[] = {"ShowTitle", "ShowMenu", "ShowTool", "ShowStatus", "QtyToOpen", "QtyToClose",
                                     "QtyToInc", "QtyIsClose", "BuyStp", "SellStp", "PriceAsNum", "FlatPrice",
                                     "BuyInc", "SellInc", "BuyPrice", "SellPrice", "ListAcct", "ListDest",
                                     "ListTif", "OtcAcct", "OtcDest", "OtcTif", "Tif", "DefQuantities",
                                     "DefPrices", "DefListed", "DefOtc"};

// Matches "-0" anywhere in the section name, not only at its end. Save writes no link, snap or
// position keys for such a section.
bool IsTemplate(const std::string& section) { return section.find("-0") != std::string::npos; }

} // namespace

std::uint32_t SwReadColour(const std::string& text)
{
    // Needs three numbers, otherwise the result is 0. Each is cut to its low byte, so 256 reads as
    // 0.
    const std::vector<int> v = Ints(text, 3);
    if (v.size() < 3)
        return 0;
    return SwRgb(unsigned(v[0]) & 0xFF, unsigned(v[1]) & 0xFF, unsigned(v[2]) & 0xFF);
}

std::string SwColourText(std::uint32_t c)
{
    // Lowest byte first: 0x000080FF becomes "255 128 0".
    return Format("%d %d %d", int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

CSwSettings::CSwSettings()
{
    // The text names eleven ids, and the reader fills the rest. Position 10 gets 14, positions 11
    // to 13 keep their own numbers, and position 14, whose 14 is already used, gets the left-over
    // 10.
    SwReadColumnOrder("0 1 2 3 4 5 6 7 8 9 14", Columns);
    // -1 means no width was set, and ColumnWidth then falls back to DefaultWidth.
    ColWidths.fill(-1);
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14})
        ColWidths[id] = 60;
}

int CSwSettings::DefaultWidth(int id)
{
    if (id == 61)
        return 70;
    return (id <= 9 || id == 14) && id >= 0 ? 60 : 0;
}

int CSwSettings::ColumnWidth(int id) const
{
    if (id < 0 || id >= kSwColumns)
        return 0;
    // Only a negative width falls back to the default; a stored 0 stays 0.
    return ColWidths[id] < 0 ? DefaultWidth(id) : ColWidths[id];
}

void CSwSettings::ComputeDecimals(int appPrecision)
{
    // Empty text reads as 0. Anything below 2 takes the application's precision and anything above
    // 6 becomes 6: "1" gives appPrecision, "4" gives 4, "9" gives 6. The application's own value
    // is not limited here.
    const int n = std::atoi(LocalPrec.c_str());
    PriceDecimals = n < 2 ? appPrecision : n > 6 ? 6 : n;
}

void CSwSettings::Load(const std::string& file, const std::string& section, bool full, bool marketWatch,
                       int appPrecision)
{
    const Io io{section.c_str(), file.c_str()};
    // Without full, nothing is read from the file and only the price decimals are worked out
    // again.
    if (full) {
        Theme = io.Int("SkinTheme", 100);
        // A fresh object supplies the defaults, so a missing key resets its member instead of
        // keeping what this object held before. ApplyShared does the opposite.
        const CSwSettings d;
        for (const SkinKey& k : kSkin)
            this->*k.member = io.Colour(k.window, d.*k.member);
        GridLines = io.Flag("SkinGridLines", true);
#define X(key, m) m = io.Colour(key, d.m);
        SW_COLOURS(X)
#undef X
#define X(key, m) m = io.Flag(key, d.m);
        SW_FLAGS(X)
#undef X
#define X(key, m) m = io.Int(key, d.m);
        SW_INTS(X)
#undef X
        LocalPrec = io.Text("LocalPrec", "");
        StockFile = io.Text("StockFile", "");
        PosValueColor = SwRgb(88, 184, 254);
        HiliteSyms.clear();
        // HiliteAll was read with the flags above, so this must stay below them. A symbol cut in
        // two by the 4095-character limit is dropped, since SwParseHiliteSyms only takes names
        // that end in a comma.
        if (!HiliteAll)
            HiliteSyms = SwParseHiliteSyms(io.Text("HiliteSyms", "").substr(0, 4095));
        SkinFont = io.Text("SkinFont", kSwDefaultFont);
        // The probe only tests whether the text parses; its fields are not used.
        SwFontSpec probe;
        if (!SwParseFont(SkinFont, probe))
            SkinFont = kSwDefaultFont;
        // SwReadWidths overwrites only as many entries as the text has numbers, so the defaults
        // must be in place before it runs.
        ColWidths.fill(-1);
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14})
            ColWidths[id] = 60;
        SwReadWidths(io.Text("ColWidths", ""), ColWidths);
        SwReadColumnOrder(io.Text("Columns", "0 1 2 3 4 5 6 7 8 9 14"), Columns);
        LoadControlBars(file, section);
        // Link, snap, tab stop and position belong to a single window, so a template section
        // leaves them as they are unless marketWatch asks for them.
        if (!IsTemplate(section) || marketWatch) {
            LinkGroup = io.Int("LinkGroup", 0);
            Tabstop = io.Flag("Tabstop", false);
            Topmost = io.Flag("Topmost", false);
            SnapParent = io.Flag("SnapParent", false);
            SnapGroup = io.Int("SnapGroup", 0);
            SnapSide = io.Int("SnapSide", 0);
            const std::vector<int> pos = Ints(io.Text("OeDlgPos", ""), 2);
            // The position is taken only as a pair; with one number or none both coordinates stay
            // as they were.
            if (pos.size() == 2) {
                OeDlgX = pos[0];
                OeDlgY = pos[1];
            }
        }
    }
    // Must follow the reading of LocalPrec, from which the decimals are derived.
    ComputeDecimals(appPrecision);
}

void CSwSettings::LoadControlBars(const std::string& file, const std::string& section)
{
    const Io io{section.c_str(), file.c_str()};
    const std::vector<int> v = Ints([&] {
        // The list is stored with commas, while Ints splits on white space.
        std::string t = io.Text("ControlBars", "");
        for (char& c : t)
            if (c == ',')
                c = ' ';
        return t;
    }(), 5);
    // The third number is skipped: "1,1,0,0,1" shows title, menu and header and hides the status
    // bar. With fewer than five numbers the list is ignored as a whole and the single keys below
    // decide.
    if (v.size() == 5) {
        ShowTitle = v[0] != 0;
        ShowMenu = v[1] != 0;
        ShowStatus = v[3] != 0;
        ShowHeader = v[4] != 0;
        return;
    }
    ShowTitle = io.Flag("ShowTitle", true);
    ShowMenu = io.Flag("ShowMenu", true);
    ShowStatus = io.Flag("ShowStatus", false);
    ShowHeader = io.Flag("ShowHeader", true);
}

void CSwSettings::Save(const std::string& file, const std::string& section) const
{
    const Io io{section.c_str(), file.c_str()};
    if (!IsTemplate(section)) {
        io.PutInt("LinkGroup", LinkGroup);
        io.PutInt("Topmost", Topmost);
        io.PutInt("Tabstop", Tabstop);
        io.PutInt("SnapParent", SnapParent);
        io.PutInt("SnapGroup", SnapGroup);
        io.PutInt("SnapSide", SnapSide);
        io.Put("OeDlgPos", Format("%d %d", OeDlgX, OeDlgY));
    }
    // The constant 0 fills the third place, which LoadControlBars skips; without it the status and
    // header values would shift.
    io.Put("ControlBars", Format("%d,%d,%d,%d,%d", ShowTitle, ShowMenu, 0, ShowStatus, ShowHeader));
    io.PutInt("SkinTheme", Theme);
    for (const SkinKey& k : kSkin)
        io.PutColour(k.window, this->*k.member);
    io.PutInt("SkinGridLines", GridLines);
    io.PutInt("ColumnsConverted", 1);
#define X(key, m) io.PutInt(key, m ? 1 : 0);
    SW_FLAGS(X)
#undef X
#define X(key, m) io.PutInt(key, m);
    SW_INTS(X)
#undef X
    io.Put("StockFile", StockFile);
    io.Put("LocalPrec", LocalPrec);
#define X(key, m) io.PutColour(key, m);
    SW_COLOURS(X)
#undef X
    io.Put("HiliteSyms", HiliteAll ? std::string() : SwHiliteSymsText(HiliteSyms));
    io.Put("SkinFont", SkinFont);
    // Widths are resolved before writing, so the file never holds the -1 mark: an unset column 14
    // is written as 60 and an unset column 20 as 0.
    std::array<int, kSwColumns> widths{};
    for (int id = 0; id < kSwColumns; ++id)
        widths[id] = ColumnWidth(id);
    // Both lists stop at kSwDataColumns, so column 61 is not stored; SwReadColumnOrder puts it
    // back in its fixed place.
    io.Put("Columns", JoinInts(Columns.data(), kSwDataColumns));
    io.Put("ColWidths", JoinInts(widths.data(), kSwDataColumns));
    // A null value deletes the key instead of writing an empty one.
    for (const char* key : kObsoleteKeys)
        WritePrivateProfileString(section.c_str(), key, nullptr, file.c_str());
}

// Lays the shared section over the settings already held. Each read uses the current value as its
// default, so a key absent from the section changes nothing. WriteShared relies on this when it
// stores changed values only.
void CSwSettings::ApplyShared(const std::string& defFile, int appPrecision)
{
    const Io io{kSwPropSection, defFile.c_str()};
    Theme = io.Int("Theme", Theme);
    for (const SkinKey& k : kSkin)
        this->*k.member = io.Colour(k.shared, this->*k.member);
    // Not stored under a key but chosen from the text colour, so it must come after the skin loop:
    // blue for text colour 0, otherwise 0,255,255.
    PosValueColor = TextColor == 0 ? SwRgb(0, 0, 255) : SwRgb(0, 255, 255);
    GridLines = io.Flag("GridLines", GridLines);
#define X(key, m) m = io.Colour(key, m);
    SW_COLOURS(X)
#undef X
#define X(key, m) m = io.Flag(key, m);
    SW_FLAGS(X)
#undef X
#define X(key, m) m = io.Int(key, m);
    SW_INTS(X)
#undef X
    LocalPrec = io.Text("LocalPrec", LocalPrec.c_str());
    // Uses the LocalPrec read just above, which is the window's own when the section names none.
    ComputeDecimals(appPrecision);
    // A font is only taken from the shared section when it names one: sharing other changed
    // values leaves every window's own font alone.
    if (io.Has("SkinFont")) {
        const std::string font = io.Text("SkinFont", kSwDefaultFont);
        SwFontSpec probe;
        // A font that is named but does not parse gives the default font, not the window's current
        // one.
        SkinFont = SwParseFont(font, probe) ? font : kSwDefaultFont;
    }
    // Needs no Has check, because empty text leaves the widths untouched.
    SwReadWidths(io.Text("ColWidths", ""), ColWidths);
    // The check is needed here: SwReadColumnOrder turns empty text into the plain order 0 to 60,
    // which would wipe the window's own order.
    if (io.Has("Columns"))
        SwReadColumnOrder(io.Text("Columns", ""), Columns);
    if (!UsesHiliteSyms())
        HiliteSyms.clear();
}

// This object holds the old settings and next the new ones. With changedOnly, a key is written
// only where the two differ, so ApplyShared leaves the other members of each window alone.
void CSwSettings::WriteShared(const std::string& defFile, const CSwSettings& next, bool changedOnly) const
{
    // A null key removes the whole section, so no value from an earlier call survives. It has to
    // run before the first put.
    WritePrivateProfileString(kSwPropSection, nullptr, nullptr, defFile.c_str());
    const Io io{kSwPropSection, defFile.c_str()};
    auto put = [&](bool differs, const char* key, const std::string& v) {
        if (!changedOnly || differs)
            io.Put(key, v);
    };
    put(next.Theme != Theme, "Theme", std::to_string(next.Theme));
    for (const SkinKey& k : kSkin)
        put(next.*k.member != this->*k.member, k.shared, SwColourText(next.*k.member));
    put(next.GridLines != GridLines, "GridLines", std::to_string(int(next.GridLines)));
    put(next.LocalPrec != LocalPrec, "LocalPrec", next.LocalPrec);
    put(next.SkinFont != SkinFont, "SkinFont", next.SkinFont);
    // Compares the widths in effect, not the raw entries: an unset column 14 and one set to 60
    // count as equal.
    std::array<int, kSwColumns> widths{}, old{};
    bool widthChanged = false;
    for (int id = 0; id < kSwColumns; ++id) {
        widths[id] = next.ColumnWidth(id);
        old[id] = ColumnWidth(id);
        widthChanged = widthChanged || widths[id] != old[id];
    }
    // Order and widths go out together when either changed, so a change of order alone also shares
    // every data column's width.
    if (!changedOnly || widthChanged || next.Columns != Columns) {
        io.Put("Columns", JoinInts(next.Columns.data(), kSwDataColumns));
        io.Put("ColWidths", JoinInts(widths.data(), kSwDataColumns));
    }
#define X(key, m) put(next.m != m, key, std::to_string(next.m));
    SW_INTS(X)
#undef X
#define X(key, m) put(next.m != m, key, std::to_string(int(next.m)));
    SW_FLAGS(X)
#undef X
#define X(key, m) put(next.m != m, key, SwColourText(next.m));
    SW_COLOURS(X)
#undef X
}

// Whatever the text holds, the result has each id from 0 to 60 exactly once and column 61 in its
// own place. Code that indexes by these ids can rely on that.
void SwReadColumnOrder(const std::string& text, std::array<int, kSwColumns>& order)
{
    const std::vector<int> v = Ints(text, kSwColumns);
    // Positions beyond the end of the text start with their own number, which may repeat an id
    // named earlier; the repair below settles that.
    for (int pos = 0; pos < kSwDataColumns; ++pos)
        order[pos] = pos < int(v.size()) ? v[pos] : pos;
    order[61] = 61;
    // Repair to a permutation of 0-60: the first use of an id stands, repeats and out-of-range
    // ids take the ids nobody named, in order.
    std::array<bool, kSwColumns> seen{};
    // Holds positions, not ids. For "3 3 99" these are 1, 2 and 3, the last because its own number
    // 3 is already used.
    std::vector<int> bad;
    for (int pos = 0; pos < kSwDataColumns; ++pos) {
        const int id = order[pos];
        if (id < 0 || id >= kSwDataColumns || seen[id])
            bad.push_back(pos);
        else
            seen[id] = true;
    }
    int next = 0;
    // There are as many bad positions as unused ids, so the search always finds one within the
    // data columns. In the example, positions 1, 2 and 3 get 0, 1 and 2, giving 3 0 1 2 4 5 and so
    // on.
    for (int pos : bad) {
        while (seen[next])
            ++next;
        order[pos] = next;
        seen[next] = true;
    }
}

// The numbers are indexed by column id, not by position on screen. Entries past the end of the
// text keep their values, and a negative number makes the column use its default width. False
// means the text held no numbers.
bool SwReadWidths(const std::string& text, std::array<int, kSwColumns>& widths)
{
    const std::vector<int> v = Ints(text, kSwColumns);
    for (std::size_t i = 0; i < v.size(); ++i)
        widths[i] = v[i];
    return !v.empty();
}

// A name counts only when a comma follows it: "A,,B,C" gives A and B. Empty names are skipped,
// repeats merge in the set, and spaces are kept as part of the name.
std::set<std::string> SwParseHiliteSyms(const std::string& text)
{
    std::set<std::string> out;
    std::size_t from = 0;
    for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
        if (comma > from)
            out.insert(text.substr(from, comma - from));
    return out;
}

std::string SwHiliteSymsText(const std::set<std::string>& syms)
{
    std::string out;
    // The comma after the last name is required, as SwParseHiliteSyms would otherwise drop it. A
    // and B give "A,B,".
    for (const std::string& s : syms)
        out += s + ",";
    return out;
}

// Expects a face name and then at least 13 numbers, of which the first three are used:
// "Arial,10,1,0" followed by ten more gives Arial, 10 points, bold, not italic. On false, out is
// left untouched, so callers can fall back to the default font.
bool SwParseFont(const std::string& text, SwFontSpec& out)
{
    const auto comma = text.find(',');
    if (text.empty() || comma == 0 || comma == std::string::npos)
        return false;
    // Splitting at the first comma first lets the face name contain spaces, which Ints would break
    // apart.
    std::string rest = text.substr(comma + 1);
    for (char& c : rest)
        if (c == ',')
            c = ' ';
    const std::vector<int> v = Ints(rest, 13);
    // The ten unused numbers must still be there. A size of 0 or less is refused, which also
    // catches a size that is not a number.
    if (v.size() < 13 || v[0] <= 0)
        return false;
    out.Face = text.substr(0, comma);
    out.Points = v[0];
    out.Bold = v[1] != 0;
    out.Italic = v[2] != 0;
    return true;
}

} // namespace tvl::quotelists
