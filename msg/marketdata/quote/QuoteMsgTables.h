// Internal to the quote message: the field tables of its text body and of its compact class section,
// and the rules of the compact fields that depend on the routing key.
#pragma once
#include <span>

#include "msg/marketdata/quote/BinaryFields.h"
#include "msg/marketdata/quote/QuoteMsg.h"

struct QuoteMsgTables {
    using F = tvl::msg::quote::BinField<CQuoteMsg>;
    // Word 1 bits 0-31, then word 2 bit 0 as index 32.
    static std::span<const F> Text();
    // Fields 0-41 of the compact bitmap, in field order.
    static std::span<const F> Compact();

    // Rules of the compact fields that depend on the key.
    static bool SendMarket(const CQuoteMsg& m);
    static bool SendQuoteType(const CQuoteMsg& m);
    static bool SendLastExch(const CQuoteMsg& m);
    static bool SendSym(const CQuoteMsg& m);
    static bool SendLevel(const CQuoteMsg& m);
    static void EncLastExch(const CQuoteMsg& m, tvl::msg::ByteWriter& w) {
        w.U8(static_cast<std::uint8_t>(m.sendLastExch_));
    }
    // Tick bits and the price flag block, shared by both forms; the writers inline, so that the
    // compact encoder's walk compiles them in place.
    static void EncTicks(const CQuoteMsg& m, tvl::msg::ByteWriter& w) { w.U16(m.TickFlags); }
    static bool DecTicks(CQuoteMsg& m, tvl::msg::ByteReader& r);
    static void EncPriceFlags(const CQuoteMsg& m, tvl::msg::ByteWriter& w) {
        // The flag block: its length 2, then the flags' two bytes.
        w.Word(2u | static_cast<std::uint32_t>(m.PriceFlags) << 8, 3);
    }
    static bool DecPriceFlags(CQuoteMsg& m, tvl::msg::ByteReader& r);
};
