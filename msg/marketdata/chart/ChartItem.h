// CChartItem: one bar of a price history (high, low, open, close, volume, start time, extra value
// and text), travelling as a packed record behind the chart reply's count field.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "msg/base/PackedRecord.h"

class CChartItem {
public:
    double High = 0.0;
    double Low = 0.0;
    double Open = 0.0;
    double Close = 0.0;
    int Volume = 0;
    // "%Y%m%d%H%M" (twelve digits), or "%H%M" for a bar on the same day as the bar before it.
    std::string Time;
    int BarValue = 0;
    std::string BarText;

    CChartItem() = default;
    CChartItem(const CChartItem&) = default;
    explicit CChartItem(const CChartItem* other) { *this = *other; }
    CChartItem& operator=(const CChartItem&) = default;
    CChartItem& operator=(const CChartItem* other) { return *this = *other; }
    virtual ~CChartItem() = default;

    // Appends the record with prices coded by priceDisplay; its length, -1 (out unchanged) when it
    // would exceed its length byte (255).
    int TvlEncode(std::string& out, int priceDisplay) const;
    // Reads one record at the start of bytes; its length byte, -1 when short or broken.
    int TvlDecode(std::string_view bytes, int priceDisplay);

    static std::span<const tvl::msg::packed::Field<CChartItem>> Record();
};
