// Reading and writing "Aoe-0", and the general page's checks in their order.
#include "FrontEnd/Zari/aoe/model/AoeSettings.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace tvl::aoe {

namespace {

// Splits on white space only, so text with other separators must be changed before it comes here,
// as ReadAoeSettings does with the commas of "ControlBars". Empty or blank text gives an empty
// list, which callers take as "keep the defaults".
std::vector<int> Ints(const std::string& text)
{
    std::vector<int> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok)
        out.push_back(tvl::Atoi(tok));
    return out;
}

// The cut to max applies to whatever comes back, the default included. The column lists ask for
// 511 because 255 could cut a long layout in the middle of a number.
std::string Read(const std::string& file, const char* key, const char* def, std::size_t max = 255)
{
    std::string v = GetPrivateProfileString(kAoeSection, key, def, file.c_str());
    if (v.size() > max)
        v.resize(max);
    return v;
}

int ReadInt(const std::string& file, const char* key, int def)
{
    return GetPrivateProfileInt(kAoeSection, key, def, file.c_str());
}

void Write(const std::string& file, const char* key, const std::string& v)
{
    WritePrivateProfileString(kAoeSection, key, v.c_str(), file.c_str());
}

void WriteInt(const std::string& file, const char* key, int v) { Write(file, key, std::to_string(v)); }

// The text fields of the defaults by key, in the order they are written.
struct TextKey {
    const char* key;
    std::string CAoeDefaults::*member;
};
// Both ReadAoeSettings and WriteAoeSettings walk this table, so a row added here is loaded and
// saved alike. The reader picks special defaults by key name and the writer picks the translated
// words by member, so a renamed key or member must be followed there.
const TextKey kDefaults[] = {
    {"DefDest", &CAoeDefaults::Dest},          {"DefStrategy", &CAoeDefaults::Strategy},
    {"DefPrice", &CAoeDefaults::Price},        {"DefAcct", &CAoeDefaults::Acct},
    {"DefAgg", &CAoeDefaults::Agg},            {"DefStart", &CAoeDefaults::Start},
    {"DefEnd", &CAoeDefaults::End},            {"DefDisplay", &CAoeDefaults::Display},
    {"DefSlices", &CAoeDefaults::Slices},      {"DefMaxVol", &CAoeDefaults::MaxVol},
    {"DefMinVol", &CAoeDefaults::MinVol},      {"DefDuration", &CAoeDefaults::Duration},
    {"DefTargetPctVol", &CAoeDefaults::TargetPctVol}, {"DefMktStruct", &CAoeDefaults::MktStruct},
    {"DefRatio", &CAoeDefaults::Ratio},        {"DefPairID", &CAoeDefaults::PairID},
    {"DefLocateBroker", &CAoeDefaults::LocateBroker},
};

} // namespace

// The two texts are matched by position, not by id: the nth width belongs to the nth id. With cols
// "5 3" and widths "80 40" the result starts (5,80), (3,40), then the untouched positions follow
// with their own ids and default widths, less 3 and 5, which are already placed. Columns 0 and 1,
// whose positions were overwritten, come last with width 0.
std::vector<std::pair<int, int>> ParseSliceColumns(const std::string& cols, const std::string& widths)
{
    const std::array<int, kAoeColumns> def = DefaultWidths();
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < kAoeColumns; ++i)
        out.emplace_back(i, def[static_cast<std::size_t>(i)]);
    const std::vector<int> w = Ints(widths);
    for (std::size_t i = 0; i < w.size() && i < out.size(); ++i)
        out[i].second = w[i];
    const std::vector<int> ids = Ints(cols);
    for (std::size_t i = 0; i < ids.size() && i < out.size(); ++i)
        out[i].first = ids[i];
    // A layout that names a column twice or one that does not exist keeps the first of each and
    // shows the rest at the end, so every column stays reachable from the display page.
    std::vector<std::pair<int, int>> clean;
    std::array<bool, kAoeColumns> seen{};
    for (const auto& [id, width] : out)
        if (id >= 0 && id < kAoeColumns && !seen[static_cast<std::size_t>(id)]) {
            seen[static_cast<std::size_t>(id)] = true;
            clean.emplace_back(id, width);
        }
    // After this loop each id from 0 to kAoeColumns - 1 stands in the result exactly once,
    // whatever the stored text held.
    for (int i = 0; i < kAoeColumns; ++i)
        if (!seen[static_cast<std::size_t>(i)])
            clean.emplace_back(i, 0);
    return clean;
}

// Each key is read with its own default, so a missing section still gives a complete set of
// values. Nothing is written back here.
CAoeSettings ReadAoeSettings(const std::string& file, bool applyWindowKeys, const std::string& defPrice,
                             const std::string& defAgg, const CAoeWordTranslation& shown)
{
    CAoeSettings s;
    int r[4];
    // All four numbers must parse, or the position built into the struct stays: "50 50 670" gives
    // three and is ignored as a whole.
    if (std::sscanf(Read(file, "WindowPos", "50 50 670 630", 80).c_str(), "%d %d %d %d", &r[0], &r[1], &r[2], &r[3]) == 4)
        s.WindowPos = {r[0], r[1], r[2], r[3]};
    // Only the first two flags are used, caption then menu. With fewer than two numbers both bars
    // stay on.
    const std::vector<int> bars = Ints([&] {
        std::string t = Read(file, "ControlBars", "1,1,0,1");
        std::replace(t.begin(), t.end(), ',', ' ');
        return t;
    }());
    if (bars.size() >= 2) {
        s.Caption = bars[0] != 0;
        s.Menu = bars[1] != 0;
    }
    int w = 0, h = 0;
    if (std::sscanf(Read(file, "SliceSize", "250 300", 80).c_str(), "%d %d", &w, &h) == 2)
        s.SliceWidth = w, s.SliceHeight = h;
    if (std::sscanf(Read(file, "StageSize", "250 200", 80).c_str(), "%d %d", &w, &h) == 2)
        s.StageWidth = w, s.StageHeight = h;
    s.SliceColumns = ParseSliceColumns(Read(file, "SliceCols", "", 511), Read(file, "SliceWidths", "", 511));
    s.StageCols = Read(file, "StageCols", "", 511);
    s.StageWidths = Read(file, "StageWidths", "", 511);
    // Without applyWindowKeys these five keep the zeros of the struct, not the values in the file.
    if (applyWindowKeys) {
        s.Tabstop = ReadInt(file, "Tabstop", 0);
        s.Topmost = ReadInt(file, "Topmost", 0);
        s.SnapParent = ReadInt(file, "SnapParent", 0);
        s.SnapGroup = ReadInt(file, "SnapGroup", 0);
        s.SnapSide = ReadInt(file, "SnapSide", 0);
    }
    s.Slices = ReadInt(file, "Slices", 0);
    s.VerifyQty = ReadInt(file, "VerifyQty", 1);
    s.SaveStage = ReadInt(file, "SaveStage", 0);
    s.Template = Read(file, "Template", "");
    s.SplitType = ReadInt(file, "SplitType", 0);
    s.Open = ReadInt(file, "Open", 1);
    s.Closed = ReadInt(file, "Closed", 1);
    for (const TextKey& k : kDefaults) {
        // The key is wrapped in a std::string because comparing two const char* would compare
        // addresses, not text. The pointer chosen stays valid through the Read, since it refers to
        // a parameter or a literal.
        const char* def = std::string(k.key) == "DefPrice" ? defPrice.c_str()
                          : std::string(k.key) == "DefAgg" ? defAgg.c_str()
                          : std::string(k.key) == "DefStart" || std::string(k.key) == "DefEnd" ? "000000"
                                                                                                 : "";
        s.Defaults.*k.member = Read(file, k.key, def);
    }
    // This runs after the defaults are filled in, so defPrice and defAgg pass through shown too
    // when their keys are missing. Callers must therefore give them in the stored language.
    if (shown) {
        s.Defaults.Price = shown(s.Defaults.Price);
        s.Defaults.Agg = shown(s.Defaults.Agg);
    }
    // The lambda takes unsigned char because toupper is undefined for negative char values.
    std::transform(s.Defaults.Dest.begin(), s.Defaults.Dest.end(), s.Defaults.Dest.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    s.StrUser = ReadInt(file, "StrUser", 0);
    s.ImpFile = Read(file, "ImpFile", "");
    return s;
}

// WriteAoeSettings calls this as well, so the three formats live in one place. Their order, width
// before height, must match the sscanf calls in ReadAoeSettings.
void WriteAoeWindowPos(const std::string& file, const CAoeSettings& s)
{
    Write(file, "WindowPos", Format("%d %d %d %d", s.WindowPos[0], s.WindowPos[1], s.WindowPos[2], s.WindowPos[3]));
    Write(file, "SliceSize", Format("%d %d", s.SliceWidth, s.SliceHeight));
    Write(file, "StageSize", Format("%d %d", s.StageWidth, s.StageHeight));
}

void WriteAoeSettings(const std::string& file, const CAoeSettings& s, const CAoeWordTranslation& stored)
{
    // The last two numbers are fixed at 0; the reader looks only at the first two.
    Write(file, "ControlBars", Format("%d,%d,0,0", s.Caption ? 1 : 0, s.Menu ? 1 : 0));
    WriteAoeWindowPos(file, s);
    const std::pair<const char*, int> ints[] = {
        {"Tabstop", s.Tabstop}, {"Topmost", s.Topmost}, {"Slices", s.Slices}, {"VerifyQty", s.VerifyQty},
        {"SaveStage", s.SaveStage}, {"Open", s.Open}, {"Closed", s.Closed}, {"SnapParent", s.SnapParent},
        {"SnapGroup", s.SnapGroup}, {"SnapSide", s.SnapSide}, {"SplitType", s.SplitType},
    };
    for (const auto& [k, v] : ints)
        WriteInt(file, k, v);
    Write(file, "Template", s.Template);
    for (const TextKey& k : kDefaults) {
        const std::string& v = s.Defaults.*k.member;
        // Only these two members are choice words; the other texts are written untouched. This is
        // the reverse of what shown does on reading.
        const bool word = k.member == &CAoeDefaults::Price || k.member == &CAoeDefaults::Agg;
        Write(file, k.key, word && stored ? stored(v) : v);
    }
    WriteInt(file, "StrUser", s.StrUser);
    Write(file, "ImpFile", s.ImpFile);
    // The two lists are built in step so that ParseSliceColumns can pair them again by position.
    // Hidden columns go in with width 0, which keeps their place in the order. The ids of 58
    // columns take 163 characters with their blanks, within the 511 the reader keeps.
    std::string cols, widths;
    for (const auto& [id, width] : s.SliceColumns) {
        cols += (cols.empty() ? "" : " ") + std::to_string(id);
        widths += (widths.empty() ? "" : " ") + std::to_string(width);
    }
    Write(file, "SliceCols", cols);
    Write(file, "StageCols", s.StageCols);
    Write(file, "SliceWidths", widths);
    Write(file, "StageWidths", s.StageWidths);
}

// The order of the tests decides which message is shown when several values are wrong. The limits
// themselves pass, so 0 and 100 slices are both accepted.
CAoePageFailure CheckGeneralPage(const CAoeGeneralValues& v)
{
    const int display = tvl::Atoi(v.Display), slices = tvl::Atoi(v.Slices), duration = tvl::Atoi(v.Duration);
    const double target = tvl::Atof(v.TargetPctVol), ratio = tvl::Atof(v.Ratio);
    const int minVol = tvl::Atoi(v.MinVol), maxVol = tvl::Atoi(v.MaxVol);
    if (display < 0) return {3538, 1208};
    if (slices < 0 || slices > 100) return {4822, 1114};
    if (duration < 0 || duration > 1000) return {4810, 1112};
    if (target < 0 || target > 100.0) return {4811, 1209};
    if (ratio < 0) return {4821, 1400};
    if (minVol < 0 || minVol > 100) return {4812, 1174};
    if (maxVol < 0 || maxVol > 100) return {4813, 1176};
    // The two volumes are compared only when both are at least 1, so a 0 leaves that side open:
    // minimum 20 with maximum 0 passes, while 20 with 10 fails and puts the focus on the minimum.
    if (minVol >= 1 && maxVol >= 1 && maxVol < minVol) return {4814, 1174};
    return {};
}

// With 3 ticked, 7 unticked and 9 ticked, and present widths of 80 for 3 and 50 for 7, the result
// is (3,80), (7,0), (9,60). An unticked column gives up its width, so ticking it again later
// starts from 60.
std::vector<std::pair<int, int>> ColumnsFromChecks(const std::vector<std::pair<int, bool>>& entries,
                                                   const std::vector<std::pair<int, int>>& present)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& [id, ticked] : entries) {
        int width = 0;
        if (ticked) {
            for (const auto& [cid, w] : present)
                if (cid == id)
                    width = w;
            if (width <= 0)
                width = 60;
        }
        out.emplace_back(id, width);
    }
    return out;
}

} // namespace tvl::aoe
