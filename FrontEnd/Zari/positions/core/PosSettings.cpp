// Reading and writing the position window's section.
#include "FrontEnd/Zari/positions/core/PosSettings.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Profile.h"

namespace tvl::positions {
namespace {

constexpr const char* kTemplate = "PositionSummary-0";
constexpr const char* kColourKeys[9] = {"SkinFirstColor", "SkinSecondColor", "SkinGridColor",
                                        "SkinTextColor",  "SkinPosColor",    "SkinNegColor",
                                        "SkinLongColor",  "SkinShortColor",  "SkinTotalColor"};

struct Io {
    const std::string& section;
    const std::string& file;
    int Int(const char* key, int def) const { return GetPrivateProfileInt(section.c_str(), key, def, file.c_str()); }
    bool Bool(const char* key, bool def) const { return Int(key, def ? 1 : 0) != 0; }
    std::string Text(const char* key, const char* def, std::size_t max = 1023) const {
        std::string v = GetPrivateProfileString(section.c_str(), key, def, file.c_str());
        if (v.size() > max)
            v.resize(max);
        return v;
    }
    bool Has(const char* key) const {
        return !GetPrivateProfileString(section.c_str(), key, "\x01", file.c_str()).starts_with('\x01');
    }
    void Put(const char* key, const std::string& value) const {
        WritePrivateProfileString(section.c_str(), key, value.c_str(), file.c_str());
    }
    void Put(const char* key, int value) const { Put(key, std::to_string(value)); }
    void PutBool(const char* key, bool value) const { Put(key, value ? "1" : "0"); }
    void Remove(const char* key) const { WritePrivateProfileString(section.c_str(), key, nullptr, file.c_str()); }
};

bool ReadPair(const std::string& text, int& x, int& y) {
    int a = 0, b = 0;
    if (text.empty() || std::sscanf(text.c_str(), "%d %d", &a, &b) != 2)
        return false;
    x = a;
    y = b;
    return true;
}

std::string Pair(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// A plain number or switch of the section, read and written by the same walker. Exactly one of
// the two members is set; the order of each table is the order in which the keys are written.
template <class T>
struct Field {
    const char* key;
    int T::*number;
    bool T::*flag;
    int def;
};

using SettingField = Field<PsSettings>;
using FrameField = Field<PsFrameValues>;

constexpr SettingField kPlainSettings[] = {
    {"SkinGridLines", nullptr, &PsSettings::SkinGridLines, 1}, {"ColorRow", nullptr, &PsSettings::ColorRow, 0},
    {"ColorRowBy", &PsSettings::ColorRowBy, nullptr, 0},       {"PosOnly", nullptr, &PsSettings::PosOnly, 0},
    {"IncHidden", nullptr, &PsSettings::IncHidden, 0},         {"DoubleClkAct", &PsSettings::DoubleClkAct, nullptr, 1},
    {"SortInterval", &PsSettings::SortInterval, nullptr, -1},  {"TotalRowPos", &PsSettings::TotalRowPos, nullptr, -1},
    {"RestoreFilter", nullptr, &PsSettings::RestoreFilter, 0}, {"TotalStatus", nullptr, &PsSettings::TotalStatus, 1},
    {"OrderConfirm", nullptr, &PsSettings::OrderConfirm, 1},
};

// Kept by each window only, never by the template section.
constexpr FrameField kFrameFields[] = {
    {"LinkGroup", &PsFrameValues::LinkGroup, nullptr, 0},   {"Tabstop", nullptr, &PsFrameValues::Tabstop, 0},
    {"Topmost", nullptr, &PsFrameValues::Topmost, 0},       {"SnapParent", nullptr, &PsFrameValues::SnapParent, 0},
    {"SnapGroup", &PsFrameValues::SnapGroup, nullptr, 0},   {"SnapSide", &PsFrameValues::SnapSide, nullptr, 0},
};

template <class T, std::size_t N>
void ReadFields(const Io& io, T& target, const Field<T> (&fields)[N])
{
    for (const Field<T>& f : fields) {
        if (f.number)
            target.*f.number = io.Int(f.key, f.def);
        else
            target.*f.flag = io.Bool(f.key, f.def != 0);
    }
}

template <class T, std::size_t N>
void WriteFields(const Io& io, const T& source, const Field<T> (&fields)[N])
{
    for (const Field<T>& f : fields) {
        if (f.number)
            io.Put(f.key, source.*f.number);
        else
            io.PutBool(f.key, source.*f.flag);
    }
}

} // namespace

std::string ColourText(Colour c) {
    return std::to_string(c & 255) + " " + std::to_string((c >> 8) & 255) + " " + std::to_string((c >> 16) & 255);
}

Colour ParseColour(const std::string& text) {
    int r = 0, g = 0, b = 0;
    if (std::sscanf(text.c_str(), "%d %d %d", &r, &g, &b) != 3)
        return 0;
    return MakeColour(r, g, b);
}

PsSettings::PsSettings() {
    Order.fill(-1);
    Widths.fill(-1);
    TotalCols.fill(-1);
    for (int i = 0; i <= 90; ++i)
        Order[static_cast<std::size_t>(i)] = i;
}

std::array<Colour, 9> PsSettings::DefaultColours() {
    return {MakeColour(24, 24, 24),    MakeColour(12, 12, 12),  MakeColour(45, 45, 45),
            MakeColour(230, 230, 230), MakeColour(64, 255, 64), MakeColour(255, 72, 72),
            MakeColour(88, 184, 254),  MakeColour(255, 72, 72), MakeColour(24, 24, 24)};
}

std::string PsSection(int instance) { return "PositionSummary-" + std::to_string(instance); }

const std::array<const char*, 9>& PsColourKeys() {
    static const std::array<const char*, 9> keys{kColourKeys[0], kColourKeys[1], kColourKeys[2], kColourKeys[3],
                                                 kColourKeys[4], kColourKeys[5], kColourKeys[6], kColourKeys[7],
                                                 kColourKeys[8]};
    return keys;
}

const std::array<const char*, 29>& ObsoletePsKeys() {
    static const std::array<const char*, 29> keys = {
        "CommRates", "SecFee",   "SecRate",  "EquityComm", "FutureComm", "OptionsComm", "ShowTitle", "ShowMenu",
        "ShowTool",  "ShowStatus", "QtyToOpen", "QtyToClose", "QtyToInc", "QtyIsClose", "BuyStp",    "SellStp",
        "PriceAsNum", "FlatPrice", "BuyInc",  "SellInc",    "BuyPrice",  "SellPrice",  "ListAcct",  "ListDest",
        "ListTif",   "OtcAcct",  "OtcDest",  "OtcTif",     "Tif"};
    return keys;
}

int ReadIntList(const std::string& text, int* values, int max) {
    const std::string t = text.substr(0, 511);
    const char* p = t.c_str();
    int n = 0;
    while (n < max) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p)
            break;
        values[n++] = static_cast<int>(v);
        p = end;
    }
    return n;
}

std::string WriteIntList(const int* values, int count, bool skipNegative) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (skipNegative && values[i] < 0)
            continue;
        out += std::to_string(values[i]) + " ";
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

void LoadPsSettings(PsSettings& s, PsFrameValues& frame, const std::string& section, const std::string& file) {
    const Io io{section, file};
    s.SkinTheme = io.Int("SkinTheme", 100);
    const auto defaults = PsSettings::DefaultColours();
    for (int i = 0; i < 9; ++i)
        s.Colours[static_cast<std::size_t>(i)] =
            ParseColour(io.Text(kColourKeys[i], ColourText(defaults[static_cast<std::size_t>(i)]).c_str()));
    ReadFields(io, s, kPlainSettings);
    s.ColDblClk = io.Bool("ColDblClk", false);
    const std::string tmpl = kTemplate;
    const bool psDefault = Io{tmpl, file}.Bool("PsSettings", false);
    s.ExpAbs = io.Bool("ExpAbs", psDefault);
    s.SkinFont = io.Text("SkinFont", "");

    ReadIntList(io.Text("TotalCols", ""), s.TotalCols.data(), 92);
    ReadIntList(io.Text("TraderWidths", ""), s.Widths.data(), 92);
    const int n = ReadIntList(io.Text("TraderCols", ""), s.Order.data(), 92);
    for (int i = n; i <= 90; ++i)
        s.Order[static_cast<std::size_t>(i)] = i;
    s.StartupFilter = io.Text("StartupFilter", "", 255);
    s.LastFilter = io.Text("LastFilter", "", 255);

    if (section.find("-0") != std::string::npos)
        return;
    ReadPair(io.Text("RqDlgPos", ""), s.RqDlgX, s.RqDlgY);
    ReadPair(io.Text("OeDlgPos", ""), s.OeDlgX, s.OeDlgY);
    ReadFields(io, frame, kFrameFields);
}

bool SavePsSettings(const PsSettings& s, const PsFrameValues& frame, const std::string& section, bool toTemplate,
                    const std::string& file, const std::string& filterFile, const PsAllocationValues* alloc,
                    const std::string& globalFile) {
    std::string target = section;
    if (toTemplate) {
        if (section != "PositionSummary-1")
            return false;
        target = kTemplate;
    }
    const Io io{target, file};
    if (target.find("-0") == std::string::npos) {
        io.Put("RqDlgPos", Pair(s.RqDlgX, s.RqDlgY));
        io.Put("OeDlgPos", Pair(s.OeDlgX, s.OeDlgY));
        WriteFields(io, frame, kFrameFields);
    }
    io.Put("ControlBars", std::to_string(frame.Title ? 1 : 0) + "," + std::to_string(frame.Menu ? 1 : 0) + ",0," +
                              std::to_string(frame.Status ? 1 : 0));
    io.Put("SkinTheme", s.SkinTheme);
    for (int i = 0; i < 9; ++i)
        io.Put(kColourKeys[i], ColourText(s.Colours[static_cast<std::size_t>(i)]));
    WriteFields(io, s, kPlainSettings);
    io.Put("StartupFilter", s.RestoreFilter ? filterFile : std::string());
    io.Put("ColumnsConverted", "1");
    io.PutBool("ColDblClk", s.ColDblClk);
    io.PutBool("ExpAbs", s.ExpAbs);
    if (alloc != nullptr && !globalFile.empty()) {
        const std::string allocSection = "Allocation";
        const Io g{allocSection, globalFile};
        g.PutBool("AllocOldClear", alloc->OldClear);
        g.PutBool("AllocEnforceTotalQty", alloc->EnforceTotalQty);
        g.PutBool("AllocNewClear", alloc->NewClear);
        g.PutBool("AllocNonClear", alloc->NonClear);
        g.PutBool("AllocAutoBuyToCvr", alloc->AutoBuyToCvr);
        g.Put("Template", alloc->Template);
    }
    if (!frame.Minimised && !frame.Maximised && !frame.WindowPos.empty()) {
        io.Put("WindowPos", frame.WindowPos);
        Io{std::string(kTemplate), file}.Put("WindowPos", frame.WindowPos);
    }
    if (!s.SkinFont.empty())
        io.Put("SkinFont", s.SkinFont);
    // Entry 0 of the stored lists is the first data column: the arrays are kept in column-id terms.
    io.Put("TraderCols", WriteIntList(s.Order.data(), 91, true));
    io.Put("TraderWidths", WriteIntList(s.Widths.data(), 91, false));
    io.Put("TotalCols", WriteIntList(s.TotalCols.data(), 91, true));
    for (const char* key : ObsoletePsKeys())
        io.Remove(key);
    return true;
}

} // namespace tvl::positions
