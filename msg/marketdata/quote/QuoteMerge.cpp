// Folding a later level 1 state of one key into an earlier one still waiting to be read: what the
// later one carries wins, what only the earlier one carried is kept, so nothing the reader would
// have seen from the two in turn is lost.
#include "msg/marketdata/quote/QuoteMsgTables.h"

bool CQuoteMsg::IsMergeableLevel1() const {
    if (QuoteType == '2' || QuoteType == 'B' || Level >= 2)
        return false;
    // The time-and-sales keys ('&' quotes and trades, 't' trades) carry prints: each one counts.
    const std::size_t at = Object.rfind('@');
    const char source = at == std::string::npos || at + 1 >= Object.size() ? 0 : Object[at + 1];
    return source != '&' && source != 't' && source != '2';
}

void CQuoteMsg::MergeNewer(const CQuoteMsg& newer) {
    // Every plain field the later state carries, by the rule that decides whether it is written.
    for (const QuoteMsgTables::F& f : QuoteMsgTables::Compact()) {
        if (f.wire == tvl::msg::quote::Wire::Hook || f.when == nullptr || !f.when(newer))
            continue;
        if (f.ch != nullptr)
            this->*f.ch = newer.*f.ch;
        else if (f.i32 != nullptr)
            this->*f.i32 = newer.*f.i32;
        else if (f.dbl != nullptr)
            this->*f.dbl = newer.*f.dbl;
        else if (f.text != nullptr)
            this->*f.text = newer.*f.text;
    }
    const std::uint16_t flags = newer.PriceFlags;
    if ((flags & kBid) != 0)
        BidTick = newer.BidTick;
    if ((flags & kAsk) != 0)
        AskTick = newer.AskTick;
    if ((flags & (kLast | kClose)) != 0) {
        LastExch = newer.LastExch;
        LastTick = newer.LastTick;
        if (newer.LastTradeSide != 0)
            LastTradeSide = newer.LastTradeSide;
    }
    if ((flags & kAuxChar5) != 0)
        AuxChar5 = newer.AuxChar5;
    StateDigit = newer.StateDigit;
    PriceFlags = static_cast<std::uint16_t>(PriceFlags | flags);
    for (std::size_t i = 0; i < FieldBits.size(); ++i)
        FieldBits[i] = static_cast<std::uint8_t>(FieldBits[i] | newer.FieldBits[i]);
    UpdateTickFlags();
}

void CQuoteMsg::RewriteFrame() {
    // Relays to satellites send RawMsg, so it must say what the object now says.
    if (!RawMsg)
        return;
    const bool compact = !RawMsg->empty() && (*RawMsg)[0] == '2';
    const std::array<std::uint8_t, kBitmapBytes> bits = FieldBits;
    std::string frame;
    const bool written = compact ? TvlEncode2(frame) > 0 : TvlEncode(frame);
    FieldBits = bits;  // the encoder recomputes them from the values; keep the combined ones
    if (written)
        RawMsg = std::move(frame);
}
