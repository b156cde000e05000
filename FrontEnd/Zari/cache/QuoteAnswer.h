// Whether a quote record may answer a window's subscription at once, in place of the server: its
// stream flows and it holds a quote worth showing.
#pragma once
#include "FrontEnd/Zari/cache/QuoteInfo.h"

namespace tvl::cache {

// Presence bits of the first price byte that make a record complete: last, bid or ask.
inline constexpr std::uint8_t kAnswerPriceBits = 0x01 | 0x02 | 0x04;

// Usable: the record's stream is subscribed (a lost connection clears the mark, so a stale record
// never answers), it carries a last, bid or ask price unless incomplete records are accepted, it
// names its symbol, and it is not a future, whose quotes are always asked of the server.
inline bool IsUsableForAnswer(const CQuoteInfo& record, bool acceptIncomplete)
{
    const bool complete = (record.PriceFlags[0] & kAnswerPriceBits) != 0;
    return (complete || acceptIncomplete) && !record.Sym.empty() && record.Subscribed && record.Instrument != 'F';
}

} // namespace tvl::cache
