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
    static void EncLastExch(const CQuoteMsg& m, tvl::msg::ByteWriter& w);
    // Tick bits and the price flag block, shared by both forms.
    static void EncTicks(const CQuoteMsg& m, tvl::msg::ByteWriter& w);
    static bool DecTicks(CQuoteMsg& m, tvl::msg::ByteReader& r);
    static void EncPriceFlags(const CQuoteMsg& m, tvl::msg::ByteWriter& w);
    static bool DecPriceFlags(CQuoteMsg& m, tvl::msg::ByteReader& r);
};
