// Loading, deriving and saving the Level 2 window's section, its list keys and its maker filter.
#include "FrontEnd/Zari/level2/model/L2Settings.h"

#include <algorithm>
#include <cctype>

#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "FrontEnd/Zari/settings/SettingsHost.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"

namespace tvl::level2 {

// Paired by index with the rows of kSchemeDefaults and of Schemes, so a scheme moved here must
// move in the table below as well.
const char* const kSchemeKeys[kSchemeCount] = {"ClassicColors", "SoftColors",   "DarkColors", "OceanColors", "StormColors",
                                               "FogColors",     "CopperColors", "GoldColors", "LavaColors"};
// Seven numbers a scheme, matching the seven places of the text that Load builds as the default
// and Save writes.
const std::uint32_t kSchemeDefaults[kSchemeCount][7] = {
    {65535, 65280, 16776960, 255, 16744448, 12583104, 0},
    {6356991, 6356832, 16777088, 6316287, 16744576, 16736511, 0},
    {32896, 32768, 8421376, 128, 8388608, 8388736, 16777215},
    {16777215, 15592924, 14408631, 13224338, 12105840, 10921555, 0},
    {16777215, 15985118, 15192252, 14399641, 13607544, 12749142, 0},
    {16777215, 15461355, 14145495, 12829635, 11513775, 10197915, 0},
    {16777215, 14608363, 12438999, 10335940, 8166575, 6260124, 0},
    {11599871, 65535, 59110, 52685, 46260, 39835, 0},
    {16777215, 14013951, 11250687, 8487423, 5724159, 255, 0},
};

namespace {

using tvl::settings::ISettingsHost;
namespace ts = tvl::settings;

// Entry i is the key of CustomColors[i], in Load and in Save alike.
constexpr const char* kColorKeys[6] = {"FirstColor", "SecondColor", "ThirdColor", "FourthColor", "FifthColor", "SixthColor"};
// Load cuts the SpecEcns and EcnColors texts to this many characters before they are parsed.
constexpr std::size_t kListMax = 4095;
// The longest price text ScanDefPrices keeps; what follows it up to the comma is skipped.
constexpr std::size_t kPriceTextMax = 15;

// Deleted from a window's section at the end of Save. Some of them are still read by Load as the
// older form of a setting: ShowTitle, ShowMenu and ShowStatus stand in for ControlBars, the five
// Hilite keys for BboHilite, and a QtyToOpen key selects the older quantity and price keys. Save
// writes the newer keys first, so the deletion completes the move to them.
const char* const kObsoleteKeys[] = {
    "BatsEurope", "Chix", "DisplayIsld", "DisplayArca", "DisplayRedi", "DisplayInca", "DisplayAttn", "DisplayTrac",
    "HiliteAskSize", "HiliteAskPrice", "HiliteLastPrice", "HiliteBidPrice", "HiliteBidSize", "ShowLevelOne",
    "ShowOrderEntry", "ShowBBO", "ShowTitle", "ShowMenu", "ShowTool", "ShowStatus", "QtyToOpen", "QtyToClose",
    "QtyToInc", "QtyIsClose", "BuyStp", "SellStp", "PriceAsNum", "FlatPrice", "BuyInc", "SellInc", "BuyPrice",
    "SellPrice", "ListAcct", "ListDest", "ListTif", "OtcAcct", "OtcDest", "OtcTif", "Tif", "QtyEbPos", "QtySpinPos",
    "PriceWndPos", "DestCbPos", "MakerEbPos", "AcctCbPos", "CancelBbPos", "BuyBbPos", "SellBbPos", "ShortBbPos",
    "ClearButPos", "PosButPos", "BuyButPos", "SellButPos", "ShortButPos", "OverCkPos", "TifCbPos", "Version-2.0.16",
    "ShowArrows", "BidLcPos", "AskLcPos", "TakeBidAsk"};

// The display flags read and written by name.
struct FlagKey {
    const char* key;
    // A pointer to member lets one loop read or write any of the flags by its key.
    bool CLevelTwoSettings::*member;
};
// Load walks the whole table, but Save picks entries by name or writes the member directly. A flag
// added here is therefore loaded at once and saved only when Save is extended too.
constexpr FlagKey kLoadFlags[] = {
    {"ShowLevel2", &CLevelTwoSettings::ShowLevel2},       {"ShowSeconds", &CLevelTwoSettings::ShowSeconds},
    {"ShowScroll", &CLevelTwoSettings::ShowScroll},       {"ShowHeader", &CLevelTwoSettings::ShowHeader},
    {"HiliteSpecEcn", &CLevelTwoSettings::HiliteSpecEcn}, {"SelectEcns", &CLevelTwoSettings::SelectEcns},
    {"RemoveEcns", &CLevelTwoSettings::RemoveEcns},       {"IncludeOrders", &CLevelTwoSettings::IncludeOrders},
    {"HiliteOrders", &CLevelTwoSettings::HiliteOrders},   {"DisplayOrderAcct", &CLevelTwoSettings::DisplayOrderAcct},
    {"UpdatePrice", &CLevelTwoSettings::UpdatePrice},     {"ToolTips", &CLevelTwoSettings::ToolTips},
    {"FilterOddLot", &CLevelTwoSettings::FilterOddLot},   {"AutosizeCols", &CLevelTwoSettings::AutosizeCols},
    {"GridLines", &CLevelTwoSettings::GridLines},         {"FlipColors", &CLevelTwoSettings::FlipColors},
};

// Text of blanks alone has to return early, since substr throws when its start is npos. The result
// is then empty, which callers use to skip a piece.
std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Removes white space inside the text as well as around it. The lambda takes unsigned char because
// isspace is undefined for negative char values.
std::string NoBlanks(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; }), s.end());
    return s;
}

int ReadInt(const char* section, const char* key, int def, const char* file) {
    return GetPrivateProfileInt(section, key, def, file);
}
void WriteInt(const char* section, const char* key, long long v, const char* file) {
    WritePrivateProfileString(section, key, std::to_string(v).c_str(), file);
}

// Reads one "%d"-style number at pos (leading blanks skipped); false when none.
bool ReadNumber(const std::string& t, std::size_t& pos, long long& out) {
    // The blanks stay skipped even when no number follows, so pos may move on a false return; out
    // does not change then.
    while (pos < t.size() && std::isspace(static_cast<unsigned char>(t[pos])))
        ++pos;
    std::size_t p = pos;
    if (p < t.size() && (t[p] == '-' || t[p] == '+'))
        ++p;
    // A sign alone is no number: p must get past this place for the read to count. "-5,3" yields
    // -5 and leaves pos on the comma, while "-,3" fails.
    const std::size_t digits = p;
    while (p < t.size() && std::isdigit(static_cast<unsigned char>(t[p])))
        ++p;
    if (p == digits)
        return false;
    out = Atoi64(std::string_view(t).substr(pos, p - pos));
    pos = p;
    return true;
}

// Reads one "%lf" number in the "C" format at pos; false when none.
bool ReadDouble(const std::string& t, std::size_t& pos, double& out) {
    while (pos < t.size() && std::isspace(static_cast<unsigned char>(t[pos])))
        ++pos;
    std::size_t p = pos;
    // Collects the run of characters a number may be made of and leaves its conversion to Atof.
    // The run ends at a comma, which is what separates the fields of DefPrices.
    while (p < t.size() && (std::isdigit(static_cast<unsigned char>(t[p])) || t[p] == '.' || t[p] == '-' ||
                            t[p] == '+' || t[p] == 'e' || t[p] == 'E'))
        ++p;
    if (p == pos)
        return false;
    out = Atof(std::string_view(t).substr(pos, p - pos));
    pos = p;
    return true;
}

// Steps over c only when it is the very next character; blanks are not skipped here, and pos stays
// put on a mismatch.
bool Literal(const std::string& t, std::size_t& pos, char c) {
    if (pos < t.size() && t[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Keeps the first occurrence and its place in the order; names are compared exactly, case
// included.
void AddUnique(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
}

} // namespace

// Reads up to count numbers and returns how many it got; entries of out from there on are
// untouched, so callers must preset them or look at the count. "1,0,x" gives 2 and leaves out[2]
// alone. Blanks may follow a separator but not precede a comma: "1 ,2" gives 1.
int ScanIntList(const std::string& text, char sep, long long* out, int count) {
    std::size_t pos = 0;
    int n = 0;
    while (n < count) {
        // No separator is expected before the first number. With a blank as separator, Literal
        // takes one blank and ReadNumber skips any further ones.
        if (n > 0 && !Literal(text, pos, sep))
            break;
        if (!ReadNumber(text, pos, out[n]))
            break;
        ++n;
    }
    return n;
}

// Gives the object usable schemes and column entries before any Load. Load overwrites only the
// scheme numbers it can read, so these values also stand behind a short scheme text.
CLevelTwoSettings::CLevelTwoSettings() {
    for (int s = 0; s < kSchemeCount; ++s)
        std::copy(std::begin(kSchemeDefaults[s]), std::end(kSchemeDefaults[s]), Schemes[s]);
    // Each of the eight entries starts with its own index; the profile calls in Load and Save work
    // on the first seven.
    for (int i = 0; i < 8; ++i) {
        BidCols[static_cast<std::size_t>(i)].Set(i, 0);
        AskCols[static_cast<std::size_t>(i)].Set(i, 0);
    }
}

// The defaults section lives in its own file whatever the current file is; every other section is
// in the current file. Load, Save and SaveWindowPos all go through here, so they agree on the
// place.
std::string CLevelTwoSettings::FileOf(const std::string& section, const std::string& currentFile) {
    return IsDefaultsSection(section) ? std::string(kDefaultsIni) : currentFile;
}

// Each bit of mask lets one setting, or one group, be replaced by the global value; settings whose
// bit is clear keep what they hold.
void CLevelTwoSettings::CopyGlobalDefaults(int mask, const CGlobalSettings& g) {
    if (mask & kMaskQtyToOpen)
        QtyToOpen = g.QtyToOpen;
    if (mask & kMaskFlatPrice)
        FlatPrice = g.FlatPrice;
    if (mask & kMaskQtyToInc)
        QtyToInc = g.QtyToInc;
    if (mask & kMaskQtyToClose)
        QtyToClose = g.QtyToClose;
    if (mask & kMaskQtyIsClose)
        QtyIsClose = g.QtyIsClose;
    // A side's price text, increment and stop choice travel together under one bit, so a side is
    // not left with parts from two sources.
    if (mask & kMaskBuy) {
        BuyPrice = g.BuyPrice;
        BuyInc = g.BuyInc;
        BuyStp = g.BuyStp;
    }
    if (mask & kMaskSell) {
        SellPrice = g.SellPrice;
        SellInc = g.SellInc;
        SellStp = g.SellStp;
    }
    if (mask & kMaskPriceAsNum)
        PriceAsNum = g.PriceAsNum;
    if (mask & kMaskPriceDef)
        PriceDef = g.PriceDef;
}

// Fills the settings in layers: the global values chosen by mask, then the section's keys over
// them, then the values Apply derives. Several reads depend on earlier ones, so the order of the
// steps matters.
void CLevelTwoSettings::Load(const std::string& section, const std::string& currentFile, bool readFile, int mask,
                             const CGlobalSettings& global, const ISettingsHost& host) {
    const std::string fileName = FileOf(section, currentFile);
    const char* sec = section.c_str();
    const char* file = fileName.c_str();
    // Must come before the reads below, which pass the present members as the defaults for missing
    // keys. A section without a PriceDef key thus takes the global value when its bit is set.
    CopyGlobalDefaults(mask, global);
    // Without the file only the masked global values change, but the derived price figures still
    // have to be worked out again.
    if (!readFile) {
        Apply(global);
        return;
    }
    // Not read from the file: every load that reads the section sets this value, and Save writes
    // the member back.
    Mode = 5;
    Theme = ReadInt(sec, "Theme", 4, file);
    EcnHilite = ReadInt(sec, "EcnHilite", 0, file);
    ButtonHilite = ReadInt(sec, "ButtonHilite", 3, file);
    SecondSort = ReadInt(sec, "SecondSort", 0, file) != 0;

    for (int i = 0; i < 6; ++i)
        CustomColors[static_cast<std::size_t>(i)] = ts::ReadColor(sec, kColorKeys[i], "0 0 0", file);
    TextColor = ts::ReadColor(sec, "TextColor", "230 230 230", file);
    GridColor = ts::ReadColor(sec, "GridColor", "64 64 64", file);
    SpecEcnBk = ts::ReadColor(sec, "SpecEcnBk", "0 0 255", file);
    SpecEcnText = ts::ReadColor(sec, "SpecEcnText", "230 230 230", file);
    OrderBack = ts::ReadColor(sec, "OrderBack", "0 128 0", file);
    OrderText = ts::ReadColor(sec, "OrderText", "230 230 230", file);
    // The four stop colours default to the order colours just read, so a section that sets only
    // OrderBack and OrderText shows the stops in the same colours. These reads have to stay after
    // those two.
    SvrStpBack = ts::ReadColor(sec, "SvrStpBack", ColorToString(OrderBack), file);
    StpBack = ts::ReadColor(sec, "StpBack", ColorToString(OrderBack), file);
    SvrStpText = ts::ReadColor(sec, "SvrStpText", ColorToString(OrderText), file);
    StpText = ts::ReadColor(sec, "StpText", ColorToString(OrderText), file);

    for (int s = 0; s < kSchemeCount; ++s) {
        const auto* d = kSchemeDefaults[s];
        // The built-in row is written as text so that a missing key goes through the same scan as
        // a stored one.
        const std::string def = Format("%d,%d,%d,%d,%d,%d,%d", static_cast<int>(d[0]), static_cast<int>(d[1]),
                                       static_cast<int>(d[2]), static_cast<int>(d[3]), static_cast<int>(d[4]),
                                       static_cast<int>(d[5]), static_cast<int>(d[6]));
        long long v[7];
        const int n = ScanIntList(GetPrivateProfileString(sec, kSchemeKeys[s], def.c_str(), file), ',', v, 7);
        // Only the n numbers read are stored; a shorter text leaves the rest of the scheme as it
        // was.
        for (int i = 0; i < n; ++i)
            Schemes[s][i] = static_cast<std::uint32_t>(v[i]);
    }

    // The member's present value is the default, so a missing key leaves the flag unchanged.
    for (const auto& f : kLoadFlags)
        this->*f.member = ts::ReadBool(sec, f.key, this->*f.member, file);

    // Has to precede LoadMakerFilter, which may copy this list into the active filter and also
    // uses the SelectEcns and RemoveEcns flags read just above.
    LoadSelectedEcns(GetPrivateProfileString(sec, "SelectedEcnsList", "", file));
    Filter = ts::ReadText(host, sec, "Filter", host.LoadResString(2694), file);
    LoadMakerFilter(host);
    LocalPrec = ts::ReadText(host, sec, "LocalPrec", "", file);

    long long b[7];
    const std::string books = GetPrivateProfileString(sec, "Books", "1,1,1,1,1,1,1", file);
    if (!books.empty()) {
        const int n = ScanIntList(books, ',', b, 7);
        // The places of the text map to members by position. A null entry is a place that is read
        // but kept nowhere, and Save writes 0 there. A text of "1,0,1" sets BookArca to false and
        // BookNyse to true and leaves the later books as they were.
        bool* flags[7] = {nullptr, &BookArca, &BookNyse, nullptr, &BookAttn, nullptr, &BookAmex};
        for (int i = 0; i < n; ++i)
            if (flags[i] != nullptr)
                *flags[i] = b[i] != 0;
    }
    const std::string booksTwo = GetPrivateProfileString(sec, "BooksTwo", "1,1,1,1,0", file);
    if (!booksTwo.empty()) {
        const int n = ScanIntList(booksTwo, ',', b, 4);  // the fifth place is the literal 0
        // Only the first and fourth places have a member, hence the two separate tests on how many
        // numbers were read.
        if (n >= 1)
            BookNoci = b[0] != 0;
        if (n >= 4)
            BookBats = b[3] != 0;
    }
    BookFilters = ts::ReadBool(sec, "BookFilters", false, file);
    EntireBook = ts::ReadBool(sec, "EntireBook", true, file);
    TotalView = ts::ReadBool(sec, "TotalView", true, file);
    // With the book filters off, the stored choices do not count and every book is switched on.
    // This must follow all the book reads, or they would bring the stored choices back.
    if (!BookFilters)
        EntireBook = TotalView = BookArca = BookNyse = BookAttn = BookAmex = BookNoci = BookBats = true;

    const std::string bbo = GetPrivateProfileString(sec, "BboHilite", "", file);
    // An empty text means the key is missing or blank, and the five separate older keys are read
    // instead. Among those only the fourth, HiliteBidPrice, is on by default.
    if (!bbo.empty()) {
        long long h[5];
        const int n = ScanIntList(bbo, ',', h, 5);
        for (int i = 0; i < n; ++i)
            BboHilite[static_cast<std::size_t>(i)] = h[i] != 0;
    } else {
        const char* old[5] = {"HiliteAskSize", "HiliteAskPrice", "HiliteLastPrice", "HiliteBidPrice", "HiliteBidSize"};
        for (int i = 0; i < 5; ++i)
            BboHilite[static_cast<std::size_t>(i)] = ts::ReadBool(sec, old[i], i == 3, file);
    }

    // LoadSpecificEcns returns false only for non-empty text in the older form. The section is
    // then rewritten at once from the parsed lists, so the next load finds the present form.
    if (!LoadSpecificEcns(GetPrivateProfileString(sec, "SpecEcns", "", file).substr(0, kListMax)))
        WritePrivateProfileString(sec, "SpecEcns", SpecEcnsText().c_str(), file);  // the older form, rewritten
    LoadEcnColors(GetPrivateProfileString(sec, "EcnColors", "", file).substr(0, kListMax));

    // The result is kept because Save writes the font only when this read reported success.
    GridFontRead = const_cast<CGlobalSettings&>(global).GetProfileFont(sec, file, GridFont, 96, "");
    const_cast<CGlobalSettings&>(global).GetProfileColumns(sec, "BidCols", "", file, BidCols.data(), 7);
    const_cast<CGlobalSettings&>(global).GetProfileColumnWidths(sec, "BidWidths", file, BidCols.data(), 7);
    const_cast<CGlobalSettings&>(global).GetProfileColumns(sec, "AskCols", "", file, AskCols.data(), 7);
    const_cast<CGlobalSettings&>(global).GetProfileColumnWidths(sec, "AskWidths", file, AskCols.data(), 7);

    // The value -99999 stands for a missing key. Its absence means the combined keys DefQuantities
    // and DefPrices are in use; any other value selects the older single keys in the else branch.
    const int oldQty = ReadInt(sec, "QtyToOpen", -99999, file);
    if (oldQty == -99999) {
        // The present quantities serve as the default text, so a missing key reads back what is
        // already held.
        const std::string q = GetPrivateProfileString(
            sec, "DefQuantities", Format("%d,%d,%d,%d", QtyToOpen, QtyToClose, QtyToInc, QtyIsClose ? 1 : 0).c_str(),
            file);
        if (!q.empty()) {
            long long v[4];
            const int n = ScanIntList(q, ',', v, 4);
            int* ints[3] = {&QtyToOpen, &QtyToClose, &QtyToInc};
            // Quantities are taken one by one, but the flag needs all four numbers: "100,200,10"
            // changes the three quantities and leaves QtyIsClose alone.
            for (int i = 0; i < n && i < 3; ++i)
                *ints[i] = static_cast<int>(v[i]);
            if (n == 4)
                QtyIsClose = v[3] != 0;
        }
        DefAcct = ts::ReadText(host, sec, "DefAcct", "*", file);
        DefDest = ts::ReadText(host, sec, "DefDest", "*", file);
        PriceDef = ts::ReadBool(sec, "PriceDef", PriceDef, file);
        // The default is the present prices in the same layout, so a missing key goes through
        // ScanDefPrices like a stored one.
        const std::string p = GetPrivateProfileString(sec, "DefPrices", DefPricesText().c_str(), file);
        if (!p.empty())
            ScanDefPrices(p);
    } else {
        QtyToOpen = oldQty;
        QtyToClose = ReadInt(sec, "QtyToClose", QtyToClose, file);
        QtyToInc = ReadInt(sec, "QtyToInc", QtyToInc, file);
        QtyIsClose = ts::ReadBool(sec, "QtyIsClose", QtyIsClose, file);
        BuyStp = ReadInt(sec, "BuyStp", BuyStp, file);
        SellStp = ReadInt(sec, "SellStp", SellStp, file);
        PriceAsNum = ts::ReadBool(sec, "PriceAsNum", PriceAsNum, file);
        // In the older form PriceDef is not read but switched on, replacing whatever the global
        // defaults gave.
        PriceDef = true;
        FlatPrice = ts::ReadText(host, sec, "FlatPrice", FlatPrice, file);
        BuyPrice = ts::ReadText(host, sec, "BuyPrice", BuyPrice, file);
        SellPrice = ts::ReadText(host, sec, "SellPrice", SellPrice, file);
    }

    // Link, focus, snap and dialog placement belong to a single window, so the defaults section
    // has none. Save makes the same distinction.
    if (!IsDefaultsSection(section)) {
        const char* cur = currentFile.c_str();
        LinkGroup = ReadInt(sec, "LinkGroup", 0, cur);
        FocusWnd = ts::ReadBool(sec, "FocusWnd", false, cur);
        QuickOeMode = ts::ReadBool(sec, "QuickOeMode", false, cur);
        Tabstop = ts::ReadBool(sec, "Tabstop", false, cur);
        Topmost = ts::ReadBool(sec, "Topmost", false, cur);
        SnapParent = ts::ReadBool(sec, "SnapParent", false, cur);
        SnapGroup = ReadInt(sec, "SnapGroup", 0, cur);
        SnapSide = ReadInt(sec, "SnapSide", 0, cur);
        LinkTarget = ts::ReadBool(sec, "LinkTarget", false, cur);
        const std::string pos = GetPrivateProfileString(sec, "RqDlgPos", "", cur);
        if (!pos.empty()) {
            long long v[2];
            // Both numbers are needed; a text with only one leaves the earlier position whole.
            if (ScanIntList(pos, ' ', v, 2) == 2) {
                RqDlgX = static_cast<int>(v[0]);
                RqDlgY = static_cast<int>(v[1]);
            }
        }
    }

    // The frame's keys.
    const std::string bars = GetPrivateProfileString(sec, "ControlBars", "", file);
    if (!bars.empty()) {
        // Preset because the scan's count is not checked here: "0" turns the caption off and
        // leaves the menu and status bar on. The third place is read but not used, and Save writes
        // 0 in it.
        long long v[4] = {1, 1, 0, 1};
        ScanIntList(bars, ',', v, 4);
        HasCaption = v[0] != 0;
        HasMenu = v[1] != 0;
        StatusVisible = v[3] != 0;
    } else {
        HasCaption = ReadInt(sec, "ShowTitle", 1, file) != 0;
        HasMenu = ReadInt(sec, "ShowMenu", 1, file) != 0;
        StatusVisible = ReadInt(sec, "ShowStatus", 1, file) != 0;
    }
    ThirdRow = ReadInt(sec, "ThirdRow", 0, file) != 0;
    long long d[9];
    // Only the places found are set, so a short list leaves the later bars as they were.
    const int nBars = ScanIntList(GetPrivateProfileString(sec, "DialogBars", "1,1,1,0,0,0,0,0", file), ',', d, 9);
    for (int i = 0; i < nBars; ++i)
        DialogBars[static_cast<std::size_t>(i)] = d[i] != 0;
    DialogBars[7] = false;  // the desk bar never starts visible
    long long r[4];
    // All four numbers are required, and HasWindowPos records whether they were there.
    // SaveWindowPos writes nothing when it is false.
    HasWindowPos = ScanIntList(GetPrivateProfileString(sec, "WindowPos", "", file), ' ', r, 4) == 4;
    if (HasWindowPos) {
        for (int i = 0; i < 4; ++i)
            WindowPos[i] = static_cast<int>(r[i]);
        // Keeps the third number at least 200 above the first and the fourth at least 140 above
        // the second. A stored "100 100 150 150" becomes "100 100 300 240".
        WindowPos[2] = std::max(WindowPos[2], WindowPos[0] + 200);
        WindowPos[3] = std::max(WindowPos[3], WindowPos[1] + 140);
    }
    // Last, because the price figures depend on LocalPrec, which has been read by now.
    Apply(global);
}

// Derives values that are not stored in the section, so it must run again after LocalPrec or the
// global settings change. With LocalPrec "3" the decimals are 3, the multiplier 1000 and the
// conversion factor 10.
void CLevelTwoSettings::Apply(const CGlobalSettings& global) {
    RouteTypeZero = global.L2RouteType == 0;
    RouteTypeOne = global.L2RouteType == 1;
    int d = Atoi(LocalPrec);
    // A local precision below 2 counts as not set and gives way to the global one. The limits of 0
    // to 6 come afterwards, so they hold for both sources.
    if (d < 2)
        d = global.Precision;
    if (d > 6)
        d = 6;
    if (d < 0)
        d = 0;
    PriceDecimals = d;
    PriceMultiplier = 1;
    for (int i = 0; i < d; ++i)
        PriceMultiplier *= 10;
    // With 2 decimals this is 100 and with 4 it is 1. Beyond 4 the multiplier exceeds 10000 and
    // the factor is 0, so code dividing by it has to test for that first.
    ConversionFactor = d > 4 ? 0 : 10000 / PriceMultiplier;
}

// Can be called without a full Save. Nothing is written when no position is held, which leaves any
// stored one in place.
void CLevelTwoSettings::SaveWindowPos(const std::string& section, const std::string& currentFile) const {
    if (!HasWindowPos)
        return;
    const std::string file = FileOf(section, currentFile);
    WritePrivateProfileString(section.c_str(), "WindowPos",
                              Format("%d %d %d %d", WindowPos[0], WindowPos[1], WindowPos[2], WindowPos[3]).c_str(),
                              file.c_str());
    WriteInt(section.c_str(), "WindowPosSaved", 1, file.c_str());
}

// Writes the section in the form Load reads first, then removes the older keys. Values from Apply
// are not written. An empty Symbol deletes its key, except in a section whose name ends in "-0",
// where the stored symbol stays.
void CLevelTwoSettings::Save(const std::string& section, const std::string& currentFile, CGlobalSettings& global,
                             const ISettingsHost& host, bool writeWindowPos) const {
    const std::string fileName = FileOf(section, currentFile);
    const char* sec = section.c_str();
    const char* file = fileName.c_str();
    // Same order of places as the scan in Load: open, close, increment, then the flag as 1 or 0.
    WritePrivateProfileString(sec, "DefQuantities",
                              Format("%d,%d,%d,%d", QtyToOpen, QtyToClose, QtyToInc, QtyIsClose ? 1 : 0).c_str(), file);
    WritePrivateProfileString(sec, "DefPrices", DefPricesText().c_str(), file);
    ts::WriteBool(sec, "PriceDef", PriceDef, file);
    ts::WriteText(host, sec, "DefAcct", DefAcct.c_str(), file);
    ts::WriteText(host, sec, "DefDest", DefDest.c_str(), file);
    // The keys of one window; Load reads them under the same condition.
    if (!IsDefaultsSection(section)) {
        WriteInt(sec, "LinkGroup", LinkGroup, file);
        ts::WriteBool(sec, "FocusWnd", FocusWnd, file);
        ts::WriteBool(sec, "QuickOeMode", QuickOeMode, file);
        ts::WriteBool(sec, "Tabstop", Tabstop, file);
        ts::WriteBool(sec, "Topmost", Topmost, file);
        ts::WriteBool(sec, "LinkTarget", LinkTarget, file);
        ts::WriteBool(sec, "SnapParent", SnapParent, file);
        WriteInt(sec, "SnapGroup", SnapGroup, file);
        WriteInt(sec, "SnapSide", SnapSide, file);
        WritePrivateProfileString(sec, "RqDlgPos", Format("%d %d", RqDlgX, RqDlgY).c_str(), file);
    }
    WriteInt(sec, "Mode", Mode, file);
    WriteInt(sec, "Theme", Theme, file);
    WriteInt(sec, "EcnHilite", EcnHilite, file);
    WriteInt(sec, "ButtonHilite", ButtonHilite, file);
    WriteInt(sec, "SecondSort", SecondSort ? 1 : 0, file);
    // The table supplies the member for each name. Together with the second such loop and the
    // direct writes between them, all the flags that Load reads from the table are saved.
    for (const char* k : {"ShowLevel2", "ShowSeconds", "ShowScroll", "ShowHeader"})
        for (const auto& f : kLoadFlags)
            if (std::string(f.key) == k)
                ts::WriteBool(sec, k, this->*f.member, file);
    for (int i = 0; i < 6; ++i)
        ts::WriteColor(sec, kColorKeys[i], CustomColors[static_cast<std::size_t>(i)], file);
    ts::WriteColor(sec, "TextColor", TextColor, file);
    ts::WriteColor(sec, "GridColor", GridColor, file);
    // Written as signed numbers; Load turns them back into the same 32-bit values.
    for (int s = 0; s < kSchemeCount; ++s) {
        const auto* c = Schemes[s];
        WritePrivateProfileString(sec, kSchemeKeys[s],
                                  Format("%d,%d,%d,%d,%d,%d,%d", static_cast<int>(c[0]), static_cast<int>(c[1]),
                                         static_cast<int>(c[2]), static_cast<int>(c[3]), static_cast<int>(c[4]),
                                         static_cast<int>(c[5]), static_cast<int>(c[6]))
                                      .c_str(),
                                  file);
    }
    // No symbol removes a window's key: left in place, the section's earlier symbol (another
    // window's, when the numbers moved on) would come back in this window at the next start.
    if (!Symbol.empty())
        ts::WriteText(host, sec, "Symbol", Symbol.c_str(), file);
    else if (section.size() < 2 || section.compare(section.size() - 2, 2, "-0") != 0)
        WritePrivateProfileString(sec, "Symbol", nullptr, file);
    ts::WriteBool(sec, "HiliteSpecEcn", HiliteSpecEcn, file);
    ts::WriteColor(sec, "SpecEcnBk", SpecEcnBk, file);
    ts::WriteColor(sec, "SpecEcnText", SpecEcnText, file);
    ts::WriteText(host, sec, "LocalPrec", LocalPrec.c_str(), file);
    ts::WriteBool(sec, "SelectEcns", SelectEcns, file);
    ts::WriteBool(sec, "RemoveEcns", RemoveEcns, file);
    ts::WriteBool(sec, "IncludeOrders", IncludeOrders, file);
    ts::WriteBool(sec, "HiliteOrders", HiliteOrders, file);
    ts::WriteBool(sec, "DisplayOrderAcct", DisplayOrderAcct, file);
    ts::WriteColor(sec, "OrderBack", OrderBack, file);
    ts::WriteColor(sec, "OrderText", OrderText, file);
    ts::WriteColor(sec, "SvrStpBack", SvrStpBack, file);
    ts::WriteColor(sec, "SvrStpText", SvrStpText, file);
    ts::WriteColor(sec, "StpBack", StpBack, file);
    ts::WriteColor(sec, "StpText", StpText, file);
    // A name here must match a key of kLoadFlags exactly; one that does not is passed over without
    // any sign.
    for (const char* k : {"FilterOddLot", "AutosizeCols", "GridLines", "FlipColors", "UpdatePrice", "ToolTips"})
        for (const auto& f : kLoadFlags)
            if (std::string(f.key) == k)
                ts::WriteBool(sec, k, this->*f.member, file);
    WritePrivateProfileString(sec, "SpecEcns", SpecEcnsText().c_str(), file);
    WritePrivateProfileString(sec, "EcnColors", EcnColorsText().c_str(), file);
    WritePrivateProfileString(sec, "SelectedEcnsList", SelectedEcnsText().c_str(), file);
    ts::WriteText(host, sec, "Filter", Filter.c_str(), file);
    // The third place is fixed at 0, and Load ignores it.
    WritePrivateProfileString(
        sec, "ControlBars", Format("%d,%d,0,%d", HasCaption ? 1 : 0, HasMenu ? 1 : 0, StatusVisible ? 1 : 0).c_str(),
        file);
    // The separator goes before every entry but the first, giving "1,1,1,0" with no trailing
    // comma.
    std::string bars;
    for (std::size_t i = 0; i < DialogBars.size(); ++i)
        bars += (i ? "," : "") + std::string(DialogBars[i] ? "1" : "0");
    WritePrivateProfileString(sec, "DialogBars", bars.c_str(), file);
    WriteInt(sec, "ThirdRow", ThirdRow ? 1 : 0, file);
    WritePrivateProfileString(sec, "BboHilite",
                              Format("%d,%d,%d,%d,%d", BboHilite[0], BboHilite[1], BboHilite[2], BboHilite[3],
                                     BboHilite[4])
                                  .c_str(),
                              file);
    // The fixed zeros hold the places that have no member, so that the others stay where Load
    // looks for them.
    WritePrivateProfileString(sec, "Books",
                              Format("0,%d,%d,0,%d,0,%d", BookArca, BookNyse, BookAttn, BookAmex).c_str(), file);
    WritePrivateProfileString(sec, "BooksTwo", Format("%d,0,0,%d,0", BookNoci, BookBats).c_str(), file);
    ts::WriteBool(sec, "BookFilters", BookFilters, file);
    ts::WriteBool(sec, "EntireBook", EntireBook, file);
    ts::WriteBool(sec, "TotalView", TotalView, file);
    // Lets the caller save the settings and leave the stored window position untouched.
    if (writeWindowPos)
        SaveWindowPos(section, currentFile);
    // If Load could not get a font, no font is written, and the section is not given one it did
    // not have.
    if (GridFontRead)
        global.WriteProfileFont(sec, file, GridFont, 96, "");
    global.WriteProfileColumns(sec, "BidCols", file, BidCols.data(), 7);
    global.WriteProfileColumnWidths(sec, "BidWidths", file, BidCols.data(), 7, true);
    global.WriteProfileColumns(sec, "AskCols", file, AskCols.data(), 7);
    global.WriteProfileColumnWidths(sec, "AskWidths", file, AskCols.data(), 7, true);
    // Comes last, once the newer keys that replace the older ones have been written. As QtyToOpen
    // is among those deleted, the next Load takes the combined quantity and price keys.
    RemoveObsoleteKeys(section, currentFile);
}

// A null key name removes the whole section. The defaults section is kept in its own file, so its
// copy in the current file goes entirely.
void CLevelTwoSettings::RemoveObsoleteKeys(const std::string& section, const std::string& currentFile) {
    if (IsDefaultsSection(section)) {
        WritePrivateProfileString(section.c_str(), nullptr, nullptr, currentFile.c_str());
        return;
    }
    // A null value deletes just the one key; the rest of the window's section remains.
    for (const char* k : kObsoleteKeys)
        WritePrivateProfileString(section.c_str(), k, nullptr, currentFile.c_str());
}

// Parses a flat list in which "~" opens a maker and the numbers after it are its colours:
// "~AAA,255,0," gives AAA the back colour 255 and the text colour 0. The map is rebuilt from
// nothing, and for a maker listed twice the later entry wins.
void CLevelTwoSettings::LoadEcnColors(const std::string& text) {
    EcnColors.clear();
    std::string name;
    ColorPair pair;
    int numbers = 0;
    bool open = false;
    for (const std::string& raw : CommaTextToTokens(text)) {
        const std::string piece = Trim(raw);
        if (!piece.empty() && piece[0] == '~') {
            // A maker is stored only when the next one opens or the text ends, because its numbers
            // come after its name.
            if (open)
                EcnColors[name] = pair;
            name = piece.substr(1);
            pair = {};
            numbers = 0;
            open = true;
        } else if (open && !piece.empty()) {
            // The first number is the back colour and any later one the text colour. Numbers
            // before the first "~" are ignored, as no maker is open yet.
            const auto v = static_cast<std::uint32_t>(Atoi64(piece));
            (numbers++ == 0 ? pair.back : pair.text) = v;
        }
    }
    // The last maker has no successor to close it, so it is stored here.
    if (open)
        EcnColors[name] = pair;
}

// Each entry ends in a comma, the last one too; LoadEcnColors skips the empty piece this can
// leave.
std::string CLevelTwoSettings::EcnColorsText() const {
    std::string out;
    for (const auto& [maker, c] : EcnColors)
        AppendFormat(out, "~%s,%ld,%ld,", maker.c_str(), static_cast<long>(c.back), static_cast<long>(c.text));
    return out;
}

// Returns whether the text was in the present form, where "~" names a key and the pieces up to the
// next "~" are its list. Empty text counts as present, so Load does not rewrite the key for it. In
// the older form, "AAA,BBB" is one plain list: it is filed under "*" and the result is false.
bool CLevelTwoSettings::LoadSpecificEcns(const std::string& raw) {
    SpecEcns.clear();
    const std::string text = NoBlanks(raw);
    if (text.empty())
        return true;
    const bool current = text[0] == '~';
    // In the present form there is no list until the first "~" opens one. The pointer stays valid
    // while keys are added only if SpecEcns is node-based like std::map, so keep that in mind
    // before changing its type.
    std::vector<std::string>* list = current ? nullptr : &SpecEcns["*"];
    for (const std::string& piece : CommaTextToTokens(text)) {
        if (piece.empty())
            continue;
        if (piece[0] == '~')
            list = &SpecEcns[piece.substr(1)];
        else if (list != nullptr)
            list->push_back(piece);
    }
    return current;
}

// Lists "AAA" and "BBB" under "*" come out as "~*,AAA,BBB,". The leading "~" is what
// LoadSpecificEcns takes as the mark of the present form.
std::string CLevelTwoSettings::SpecEcnsText() const {
    std::string out;
    for (const auto& [key, list] : SpecEcns) {
        std::string joined;
        for (std::size_t i = 0; i < list.size(); ++i)
            joined += (i ? "," : "") + list[i];
        AppendFormat(out, "~%s,%s,", key.c_str(), NoBlanks(joined).c_str());
    }
    return out;
}

// Names go in through AddUnique, so a repeated name is held once and the order of the text is
// kept.
void CLevelTwoSettings::LoadSelectedEcns(const std::string& text) {
    for (const std::string& piece : CommaTextToTokens(text)) {
        const std::string name = Trim(piece);
        if (!name.empty())
            AddUnique(SelectedEcnsList, name);
    }
}

// Every name is followed by a comma; the empty piece after the last one is dropped again on
// loading.
std::string CLevelTwoSettings::SelectedEcnsText() const {
    std::string out;
    for (const auto& n : SelectedEcnsList)
        out += n + ",";
    return out;
}

// Builds a filter file's path from the pattern and the user's filter name, or returns an empty
// text when either is unsuitable. With the pattern ".\Filters\%s.ltf" and the name "abc", the
// folder is ".\Filters" and the file "abc.ltf".
std::string CLevelTwoSettings::FilterPath(const std::string& pattern, const std::string& name) {
    // The pattern is a folder and a file-name pattern with one "%s" (".\Filters\%s.ltf"); the name
    // fills the file part only and must stay one plain file name in that folder.
    const auto slot = pattern.find("%s");
    if (slot == std::string::npos)
        return {};
    // Searches backwards from the "%s", so the split is at the last separator before the name's
    // place. A pattern without one means the current folder.
    const auto sep = pattern.find_last_of("\\/", slot);
    const std::string folder = sep == std::string::npos ? std::string(".") : pattern.substr(0, sep);
    std::string file = pattern.substr(sep == std::string::npos ? 0 : sep + 1);
    file.replace(file.find("%s"), 2, name);
    // A "%s" still present came from a second slot in the pattern or from the name. Names with a
    // separator are refused because they would lead to another folder, and an empty name would
    // leave only the pattern's fixed part.
    if (file.find("%s") != std::string::npos || name.find_first_of("/\\") != std::string::npos || name.empty())
        return {};
    std::string out;
    if (!JoinUserName(MapPath(folder), file, out))
        return {};
    return out;
}

// Works out ActiveFilter, FilterMode and FilterOn, which FilterDrops reads, from one of three
// sources: the window's own list, no filter, or a named filter file. SelectedEcnsList, SelectEcns
// and RemoveEcns must be up to date before the call.
void CLevelTwoSettings::LoadMakerFilter(const ISettingsHost& host) {
    ActiveFilter.clear();
    // This particular text stands for the window's own list, so no file is opened; RemoveEcns
    // decides whether its makers are hidden or are the only ones shown.
    if (Filter == host.LoadResString(2694)) {
        ActiveFilter = SelectedEcnsList;
        FilterMode = RemoveEcns ? 1 : 0;
        FilterOn = SelectEcns;
        return;
    }
    if (Filter.empty()) {
        FilterOn = SelectEcns = false;
        return;
    }
    const std::string path = FilterPath(host.LoadResString(3466), Filter);
    std::vector<std::string> lines;
    // A filter that cannot be read is dropped completely: its name is cleared and selection is
    // switched off. The next Save then stores the empty name.
    if (path.empty() || !tvl::cache::ReadTextLines(path, lines)) {
        Filter.clear();
        FilterOn = SelectEcns = false;
        return;
    }
    const std::string show = host.LoadResString(3467), hide = host.LoadResString(3468);
    for (const std::string& raw : lines) {
        const std::string line = Trim(raw);
        if (line.empty())
            continue;
        // Two texts set the mode wherever they stand in the file, the last one deciding; every
        // other line that is not blank is a maker's name.
        if (line == show)
            FilterMode = 0;
        else if (line == hide)
            FilterMode = 1;
        else
            AddUnique(ActiveFilter, line);
    }
    FilterOn = SelectEcns;
}

// A linear search for exactly the same text, case included.
bool CLevelTwoSettings::InFilter(const std::string& maker) const {
    return std::find(ActiveFilter.begin(), ActiveFilter.end(), maker) != ActiveFilter.end();
}

// Tells whether a maker's lines are to be left out. With filtering off nothing is dropped,
// whatever ActiveFilter holds.
bool CLevelTwoSettings::FilterDrops(const std::string& maker) const {
    if (!FilterOn)
        return false;
    // Mode 0 shows only the listed makers, and the other mode hides them. With AAA listed, mode 0
    // drops BBB and mode 1 drops AAA; an empty list in mode 0 drops everyone.
    return FilterMode == 0 ? !InFilter(maker) : InFilter(maker);
}

// The order of the fields must match ScanDefPrices. With the texts "x", "y" and an empty one,
// increments of 0.05, stops 1 and 2 and the flag on, the result is " x, y,
// ,0.050000,0.050000,1,2,1".
std::string CLevelTwoSettings::DefPricesText() const {
    // " %s, %s, %s,%.6lf,%.6lf,%d,%d,%d", numbers always with '.' whatever the user's locale.
    std::string out = " " + FlatPrice + ", " + BuyPrice + ", " + SellPrice + ",";
    out += DoubleToF(BuyInc, 6) + "," + DoubleToF(SellInc, 6) + ",";
    out += std::to_string(BuyStp) + "," + std::to_string(SellStp) + "," + std::to_string(PriceAsNum ? 1 : 0);
    return out;
}

// Fields are stored as they are read, so when the scan stops early the earlier ones have changed
// and the later ones keep their values.
void CLevelTwoSettings::ScanDefPrices(const std::string& t) {
    // " %[^,], %[^,], %[^,],%lf,%lf,%d,%d,%d": a scan that stops at the first field it cannot read,
    // except that an empty price text reads as empty (a window without a sell price text would
    // otherwise lose its increments, stops and price-as-number flag at every load).
    std::size_t pos = 0;
    std::string* texts[3] = {&FlatPrice, &BuyPrice, &SellPrice};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !Literal(t, pos, ','))
            return;
        while (pos < t.size() && std::isspace(static_cast<unsigned char>(t[pos])))
            ++pos;
        // The min covers the last text of a string with no further comma, where find returns npos.
        const auto end = std::min(t.find(',', pos), t.size());
        *texts[i] = t.substr(pos, std::min(end - pos, kPriceTextMax));
        // Goes to the comma rather than to the end of what was kept, so a text cut at 15
        // characters does not upset the fields after it.
        pos = end;
    }
    double* doubles[2] = {&BuyInc, &SellInc};
    for (double* d : doubles)
        if (!Literal(t, pos, ',') || !ReadDouble(t, pos, *d))
            return;
    long long v = 0;
    // Both stops are read through a long long and stored only after a successful read.
    for (int* n : {&BuyStp, &SellStp}) {
        if (!Literal(t, pos, ',') || !ReadNumber(t, pos, v))
            return;
        *n = static_cast<int>(v);
    }
    // The flag comes last and may be absent; PriceAsNum then stays as it was.
    if (Literal(t, pos, ',') && ReadNumber(t, pos, v))
        PriceAsNum = v != 0;
}

} // namespace tvl::level2
