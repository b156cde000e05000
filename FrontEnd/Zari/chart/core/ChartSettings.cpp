// Reading and writing the chart window's display settings.
#include "FrontEnd/Zari/chart/core/ChartSettings.h"

#include <charconv>
#include <sstream>

#include "platform/core/Profile.h"

namespace tvl::chart {

// Moves a ChartViewSettings to and from one section of a profile file. Load hands each member's
// present value to the read as the default, so a missing key leaves that member as it was, and
// Save writes under the same key names. ParseColour and ColourText are the two directions of the
// colour text form. Io binds the section and file names, so the long lists in Load and Save name
// only a key and a member.
std::uint32_t ParseColour(const std::string& text, std::uint32_t fallback) {
    std::istringstream in(text);
    int r = 0, g = 0, b = 0;
    // The reads stop at the first piece that is no number, and the range tests run only once all
    // three were read. "255 0 256" gives the fallback, and whatever follows the third number is
    // ignored.
    if (!(in >> r >> g >> b) || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
        return fallback;
    // Red goes in the lowest byte: "64 255 64" becomes 64 + (255 << 8) + (64 << 16), which is
    // 0x40FF40.
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}

// Takes the bytes apart again from the lowest up, so 0x4848FF gives "255 72 72"; bits above the
// third byte are dropped.
std::string ColourText(std::uint32_t c) {
    return std::to_string(c & 255) + " " + std::to_string((c >> 8) & 255) + " " + std::to_string((c >> 16) & 255);
}

namespace {

// Borrows both pointers without copying: the strings behind them must outlive the Io, as the
// parameters of Load and Save do.
struct Io {
    const char* s;
    const char* f;
    // The default travels as text too, so a missing key parses back to `def`, and a stored text
    // that does not parse ends at `def` through the fallback.
    std::uint32_t Colour(const char* key, std::uint32_t def) const {
        return ParseColour(GetPrivateProfileString(s, key, ColourText(def).c_str(), f), def);
    }
    // Any number other than 0 counts as set, though PutFlag writes only "1" and "0".
    bool Flag(const char* key, bool def) const { return GetPrivateProfileInt(s, key, def ? 1 : 0, f) != 0; }
    void PutColour(const char* key, std::uint32_t c) const { WritePrivateProfileString(s, key, ColourText(c).c_str(), f); }
    void PutFlag(const char* key, bool v) const { WritePrivateProfileString(s, key, v ? "1" : "0", f); }
};

}  // namespace

void ChartViewSettings::Load(const std::string& file, const std::string& section) {
    const Io io{section.c_str(), file.c_str()};
    SkinBack1Color = io.Colour("SkinBack1Color", SkinBack1Color);
    SkinBack2Color = io.Colour("SkinBack2Color", SkinBack2Color);
    // Black backgrounds are stored as 0, which the chart reads as "no colour": they are 1 here.
    if (SkinBack1Color == 0)
        SkinBack1Color = 1;
    // A stored "0 0 0" thus ends as 1, which Save writes as "1 0 0"; the other colours may stay 0.
    if (SkinBack2Color == 0)
        SkinBack2Color = 1;
    SkinAxisColor = io.Colour("SkinAxisColor", SkinAxisColor);
    SkinGridColor = io.Colour("SkinGridColor", SkinGridColor);
    SkinWatermarkColor = io.Colour("SkinWatermarkColor", SkinWatermarkColor);
    SkinBarUpColor = io.Colour("SkinBarUpColor", SkinBarUpColor);
    SkinBarDownColor = io.Colour("SkinBarDownColor", SkinBarDownColor);
    ShowLastTickBox = io.Flag("ShowLastTickBox", ShowLastTickBox);
    LastTickUpdown = io.Flag("LastTickUpdown", LastTickUpdown);
    HorzGridVisable = io.Flag("HorzGridVisable", HorzGridVisable);
    VertGridVisable = io.Flag("VertGridVisable", VertGridVisable);
    LeftAxis = io.Flag("LeftAxis", LeftAxis);
    PrevDayCloseLine = io.Flag("PrevDayCloseLine", PrevDayCloseLine);
    InfoPanel = io.Flag("InfoPanel", InfoPanel);
    LineUpDown = io.Flag("LineUpDown", LineUpDown);
    TimeRange = io.Flag("TimeRange", TimeRange);
    SectionSep = io.Flag("SectionSep", SectionSep);
    TabBar = io.Flag("TabBar", TabBar);
    SortTabs = io.Flag("SortTabs", SortTabs);
    ScrollNewBar = io.Flag("ScrollNewBar", ScrollNewBar);
    ShowExes = io.Flag("ShowExes", ShowExes);
    PctChange = io.Flag("PctChange", PctChange);
    Watermark = io.Flag("Watermark", Watermark);
    IntervalBtns = io.Flag("IntervalBtns", IntervalBtns);
    FontSize = GetPrivateProfileInt(io.s, "FontSize", FontSize, io.f);
    // A size outside 4..200 is neither clamped nor replaced by the earlier value: 3 and 201 both
    // give 24.
    if (FontSize < 4 || FontSize > 200)
        FontSize = 24;
    const std::string pct = GetPrivateProfileString(io.s, "DarvasPct", "", io.f);
    double d = 0.0;
    // The number is read with a decimal point whatever the locale, matching Save. Both limits are
    // excluded, and a missing, unreadable or refused value keeps the present DarvasPct.
    if (!pct.empty() && std::from_chars(pct.data(), pct.data() + pct.size(), d).ec == std::errc() && d > 0.0 && d < 100.0)
        DarvasPct = d;
    const std::string start = GetPrivateProfileString(io.s, "RangeStart", RangeStart.c_str(), io.f);
    const std::string end = GetPrivateProfileString(io.s, "RangeEnd", RangeEnd.c_str(), io.f);
    // Both ends are taken or neither. The equal length is what lets InRange compare times as text:
    // "93000" would sort after "160000".
    if (start.size() == 6 && end.size() == 6) {
        RangeStart = start;
        RangeEnd = end;
    }
}

// A key spelled differently here than in Load would never be read back, so a new setting needs its
// line in both.
void ChartViewSettings::Save(const std::string& file, const std::string& section) const {
    const Io io{section.c_str(), file.c_str()};
    io.PutColour("SkinBack1Color", SkinBack1Color);
    io.PutColour("SkinBack2Color", SkinBack2Color);
    io.PutColour("SkinAxisColor", SkinAxisColor);
    io.PutColour("SkinGridColor", SkinGridColor);
    io.PutColour("SkinWatermarkColor", SkinWatermarkColor);
    io.PutColour("SkinBarUpColor", SkinBarUpColor);
    io.PutColour("SkinBarDownColor", SkinBarDownColor);
    io.PutFlag("ShowLastTickBox", ShowLastTickBox);
    io.PutFlag("LastTickUpdown", LastTickUpdown);
    io.PutFlag("HorzGridVisable", HorzGridVisable);
    io.PutFlag("VertGridVisable", VertGridVisable);
    io.PutFlag("LeftAxis", LeftAxis);
    io.PutFlag("PrevDayCloseLine", PrevDayCloseLine);
    io.PutFlag("InfoPanel", InfoPanel);
    io.PutFlag("LineUpDown", LineUpDown);
    io.PutFlag("TimeRange", TimeRange);
    io.PutFlag("SectionSep", SectionSep);
    io.PutFlag("TabBar", TabBar);
    io.PutFlag("SortTabs", SortTabs);
    io.PutFlag("ScrollNewBar", ScrollNewBar);
    io.PutFlag("ShowExes", ShowExes);
    io.PutFlag("PctChange", PctChange);
    io.PutFlag("Watermark", Watermark);
    io.PutFlag("IntervalBtns", IntervalBtns);
    WritePrivateProfileString(io.s, "FontSize", std::to_string(FontSize).c_str(), io.f);
    char pct[32];
    // The end handed over is one byte short of the buffer because to_chars writes no terminator,
    // and the next statement adds it. The text is the shortest that reads back as the same double,
    // so 1.0 becomes "1".
    const auto written = std::to_chars(pct, pct + sizeof pct - 1, DarvasPct);  // never the user's locale
    *written.ptr = '\0';
    WritePrivateProfileString(io.s, "DarvasPct", pct, io.f);
    WritePrivateProfileString(io.s, "RangeStart", RangeStart.c_str(), io.f);
    WritePrivateProfileString(io.s, "RangeEnd", RangeEnd.c_str(), io.f);
}

}  // namespace tvl::chart
