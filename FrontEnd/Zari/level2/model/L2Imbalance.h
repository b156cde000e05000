// The extra quote bar's figures without widgets: the symbol's imbalance record kept from its market
// alerts, the text and colour of the two imbalance labels, the tooltip of each of its four labels,
// and the indicative prices an alert carries for the book.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class CAlert2Msg;

namespace tvl::level2 {

// The imbalance record of a symbol as the bar reads it.
struct L2ImbalanceFacts {
    std::int32_t current = 0, regulatory = 0;
    double price = 0;
    std::string market;
};

// An alert's imbalance applied to the record. The alert flags' bits 0-1 give the regulatory side and
// bits 14-15 the current (intraday) side: 1 buy (the first quantity), 2 sell (the second quantity,
// negated), 3 none (0); a side of 0 leaves that figure. The record's price is the alert's first price
// when it is marked present. False when the alert carries neither imbalance.
bool ApplyImbalanceAlert(const CAlert2Msg& alert, L2ImbalanceFacts& record);

// The symbol's market record of the cache (its market-status and indication state), looked up
// under "<symbol>_<listing code>": the indicative prices (0 when none) and the market-status code.
struct L2MarketRecord {
    double indicativeBid = 0, indicativeAsk = 0;
    int status = 0;
};
// The record's key: the symbol and the quote's listing code, or its market letter without one.
std::string MarketRecordKey(const std::string& symbol, const std::string& listing, char market);
// Market-status codes 2, 3 and 5 put the symbol under the short-sale restriction.
inline bool IsShortRestricted(int status) { return status == 2 || status == 3 || status == 5; }

// The indicative prices of an indication alert (flag bit 5, no imbalance or halt bits): the low
// indication as the bid, the high one as the ask, each only when marked present and above 0.
struct L2IndicativePrices {
    double bid = 0, ask = 0;
};
std::optional<L2IndicativePrices> IndicativePrices(const CAlert2Msg& alert);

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

// What the bar's four labels show, kept whether or not the bar's labels exist yet: a window builds
// them at the bar's first show, and they start from what was set meanwhile.
struct L2ExQuoteFigure {
    std::string text;
    std::uint32_t back = 0x2D2D2D, fore = kImbalanceNone;
    bool operator==(const L2ExQuoteFigure&) const = default;
};
class CL2ExQuoteFigures {
public:
    static constexpr std::array<int, 4> kIds{1010, 1011, 1012, 1013};  // current, regulatory, price, open

    void Clear();
    void SetCurrentImbalance(const L2ImbalanceFacts* record, bool entitled24);
    void SetRegulatoryImbalance(const L2ImbalanceFacts* record, bool entitled24);
    void SetImbalancePrice(const std::string& text) { figures_[2] = {text}; }
    void SetOpenPrice(const std::string& text) { figures_[3] = {text}; }
    // The figure of label id (one of kIds), or the empty figure for another id.
    const L2ExQuoteFigure& Figure(int id) const;
    // The imbalance colour of 1010, and of 1011 for any other id.
    std::uint32_t Colour(int id) const { return id == 1010 ? figures_[0].fore : figures_[1].fore; }

private:
    std::array<L2ExQuoteFigure, kIds.size()> figures_{};
};

} // namespace tvl::level2
