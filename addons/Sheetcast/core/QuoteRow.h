// One row of the spreadsheet's quote block as last seen or sent: the nine columns A to I, symbol,
// sizes, prices and the defaults that travel with the quote.
#pragma once
#include <cstdint>
#include <string>

namespace tvl::sheetcast {

struct QuoteRow {
    std::string symbol;              // A
    std::int32_t bidSize = 0;        // B
    double bidPrice = 0;             // C
    double askPrice = 0;             // D
    std::int32_t askSize = 0;        // E
    double lastPrice = 0;            // F
    std::int32_t defaultQty = 0;     // G
    std::string defaultAcct;         // H
    std::string defaultDest;         // I
    bool operator==(const QuoteRow&) const = default;
};

// The block's nine columns.
inline constexpr int kBlockColumns = 9;
// The row table's size, and so the most rows one block may have.
inline constexpr int kMaxBlockRows = 1001;

} // namespace tvl::sheetcast
