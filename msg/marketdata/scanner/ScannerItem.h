// CScannerItem: one scanner hit (a symbol reaching a new high, low, 52-week high or 52-week low) as
// a packed record of the scanner reply.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "msg/base/PackedRecord.h"

// Bits of HighLowFlags; each set bit makes its price present.
inline constexpr std::uint8_t kNewHigh = 0x01;
inline constexpr std::uint8_t kNewLow = 0x02;
inline constexpr std::uint8_t kNew52WeekHigh = 0x04;
inline constexpr std::uint8_t kNew52WeekLow = 0x08;
// The price code of every scanner price (ten-thousandths).
inline constexpr int kScannerPriceCode = 14;

class CScannerItem {
public:
    std::string Sym;
    int QuoteEntitlement0 = 127;
    char Instrument = 'E';
    std::uint8_t HighLowFlags = 0;
    double HighPrice = 0.0;
    double LowPrice = 0.0;
    double High52Week = 0.0;
    double Low52Week = 0.0;
    std::string Time;
    // Negative: not set (not sent).
    int LastSize = 0;

    CScannerItem() = default;
    CScannerItem(const CScannerItem&) = default;
    CScannerItem& operator=(const CScannerItem&) = default;
    virtual ~CScannerItem() = default;

    void Clear() { *this = CScannerItem(); }
    // Appends the record; its length, -1 (out unchanged) when it would exceed 255 bytes (Sym and
    // Time together over 223 characters).
    int TvlEncode(std::string& out) const;
    // Reads one record at the start of bytes; its length byte, -1 when short or broken.
    int TvlDecode(std::string_view bytes);

    static std::span<const tvl::msg::packed::Field<CScannerItem>> Record();
};
