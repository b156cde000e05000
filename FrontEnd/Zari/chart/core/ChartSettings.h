// The chart window's display settings in its "StockChart-%d" section: colours as "r g b" texts,
// flags, the font size, the Darvas percentage and the time range, with their defaults.
#pragma once

#include <cstdint>
#include <string>

namespace tvl::chart {

struct ChartViewSettings {
    std::uint32_t SkinBack1Color = 0x0C0C0C;  // colours 0x00BBGGRR
    std::uint32_t SkinBack2Color = 0x0C0C0C;
    std::uint32_t SkinAxisColor = 0xE6E6E6;
    std::uint32_t SkinGridColor = 0x2D2D2D;
    std::uint32_t SkinWatermarkColor = 0x5C5C5C;
    std::uint32_t SkinBarUpColor = 0x40FF40;
    std::uint32_t SkinBarDownColor = 0x4848FF;
    bool ShowLastTickBox = true;
    bool LastTickUpdown = true;
    bool HorzGridVisable = true;  // the key's own spelling
    bool VertGridVisable = true;
    bool LeftAxis = false;
    bool PrevDayCloseLine = true;
    bool InfoPanel = true;
    bool LineUpDown = false;
    bool TimeRange = true;
    bool SectionSep = true;
    bool TabBar = true;
    bool SortTabs = true;
    bool ScrollNewBar = false;
    bool ShowExes = false;
    bool PctChange = false;
    bool Watermark = false;
    bool IntervalBtns = false;
    int FontSize = 24;
    double DarvasPct = 1.0;
    std::string RangeStart = "093000";
    std::string RangeEnd = "160000";

    void Load(const std::string& file, const std::string& section);
    void Save(const std::string& file, const std::string& section) const;
    // Whether an HHMMSS time lies in RangeStart..RangeEnd, both included, compared as text.
    bool InRange(const std::string& hhmmss) const { return RangeStart <= hhmmss && hhmmss <= RangeEnd; }
};

// "r g b" to a colour; `fallback` when the text holds no three numbers.
std::uint32_t ParseColour(const std::string& text, std::uint32_t fallback);
std::string ColourText(std::uint32_t colour);

}  // namespace tvl::chart
