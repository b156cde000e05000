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

namespace {
// One value of a later state taken when the later state carries it.
template <class V> void TakeIf(bool carried, V& into, const V& from) {
    if (carried)
        into = from;
}
} // namespace

void CQuoteMsg::MergeNewer(const CQuoteMsg& newer) {
    // Every plain field the later state carries, by the compact encoder's rule for writing it (its
    // field table, spelled out: a walk through its predicates cost more than the copies).
    using T = QuoteMsgTables;
    const std::uint16_t flags = newer.PriceFlags;
    QuoteEntitlement0 = newer.QuoteEntitlement0;
    TakeIf(newer.PriceDisplay != 14, PriceDisplay, newer.PriceDisplay);
    TakeIf(newer.BidExch != 0, BidExch, newer.BidExch);
    TakeIf((flags & kBid) != 0, BidPrice, newer.BidPrice);
    TakeIf(newer.BidSize >= 0, BidSize, newer.BidSize);
    TakeIf(newer.AskExch != 0, AskExch, newer.AskExch);
    TakeIf((flags & kAsk) != 0, AskPrice, newer.AskPrice);
    TakeIf(newer.AskSize >= 0, AskSize, newer.AskSize);
    TakeIf(!newer.Exch.empty(), Exch, newer.Exch);
    TakeIf(!newer.UpdateTime.empty(), UpdateTime, newer.UpdateTime);
    TakeIf(T::SendMarket(newer), Market, newer.Market);
    TakeIf(T::SendQuoteType(newer), QuoteType, newer.QuoteType);
    TakeIf((flags & (kLast | kClose)) != 0, LastPrice, newer.LastPrice);
    TakeIf(newer.LastSize >= 0, LastSize, newer.LastSize);
    TakeIf(newer.CumVolume >= 0, CumVolume, newer.CumVolume);
    TakeIf((flags & kTradedValue) != 0, TradedValue, newer.TradedValue);
    TakeIf(newer.AuxShort1 != 0, AuxShort1, newer.AuxShort1);
    TakeIf(T::SendSym(newer), Sym, newer.Sym);
    TakeIf((flags & kHigh) != 0, HighPrice, newer.HighPrice);
    TakeIf((flags & kLow) != 0, LowPrice, newer.LowPrice);
    TakeIf(T::SendLevel(newer), Level, newer.Level);
    TakeIf(newer.AuxShort2 != 0, AuxShort2, newer.AuxShort2);
    TakeIf((flags & kAuxDouble1) != 0, AuxDouble1, newer.AuxDouble1);
    TakeIf((flags & kAuxDouble2) != 0, AuxDouble2, newer.AuxDouble2);
    TakeIf((flags & kAuxDouble3) != 0, AuxDouble3, newer.AuxDouble3);
    TakeIf(newer.AuxInt10 >= 0, AuxInt10, newer.AuxInt10);
    TakeIf((flags & kOpen) != 0, OpenPrice, newer.OpenPrice);
    TakeIf(newer.AuxInt2 != 0, AuxInt2, newer.AuxInt2);
    TakeIf(!newer.AuxText3.empty(), AuxText3, newer.AuxText3);
    TakeIf(newer.CountryCode != "US", CountryCode, newer.CountryCode);
    TakeIf(newer.AuxInt11 != 0, AuxInt11, newer.AuxInt11);
    TakeIf(!newer.ListingExch.empty(), ListingExch, newer.ListingExch);
    TakeIf(!newer.ExtraText4.empty(), ExtraText4, newer.ExtraText4);
    TakeIf(!newer.ExtraText5.empty(), ExtraText5, newer.ExtraText5);
    TakeIf(!newer.ExtraText6.empty(), ExtraText6, newer.ExtraText6);
    TakeIf(!newer.ExtraText7.empty(), ExtraText7, newer.ExtraText7);
    TakeIf(newer.AuxInt6 != 0, AuxInt6, newer.AuxInt6);
    TakeIf((flags & kAuxPrice1) != 0, AuxPrice1, newer.AuxPrice1);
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
    frameBehind_ = RawMsg.has_value();
}

void CQuoteMsg::RewriteFrame() {
    // A reader of RawMsg must find what the object now says.
    frameBehind_ = false;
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
