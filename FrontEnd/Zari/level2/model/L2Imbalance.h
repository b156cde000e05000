// The extra quote bar's figures without widgets: the text and colour of the two imbalance labels
// and the tooltip of each of its four labels.
#pragma once
#include <cstdint>
#include <string>

namespace tvl::level2 {

// The imbalance record of a symbol as the bar reads it.
struct L2ImbalanceFacts {
    std::int32_t current = 0, regulatory = 0;
    double price = 0;
    std::string market;
};

inline constexpr std::uint32_t kImbalanceNone = 0xE6E6E6, kImbalanceBuy = 0xFEB858, kImbalanceSell = 0x4848FF;

struct L2ImbalanceLabel {
    std::string text;
    std::uint32_t colour = kImbalanceNone;
    bool operator==(const L2ImbalanceLabel&) const = default;
};

// Label 1010 (current) or 1011 (regulatory); a record of market "Q" needs quote entitlement 24.
L2ImbalanceLabel ImbalanceLabel(const L2ImbalanceFacts* record, bool regulatory, bool entitled24);

// The tooltip of label 1010 .. 1013: a fixed text, or the text of a resource id (text empty).
struct L2ExQuoteTip {
    const char* text = nullptr;
    int resourceId = 0;
};
L2ExQuoteTip ExQuoteTooltip(int labelId);

} // namespace tvl::level2
