// The quote item's binary block: its field table (three presence words), the price-code adjustment
// and tick packing before writing, and the bounded reader of both block forms.
#include "msg/marketdata/quote/QuoteItem.h"

#include <span>

#include "msg/marketdata/quote/BinaryFields.h"
#include "msg/base/BaseMsg.h"

#include <cstdlib>

namespace {

using namespace tvl::msg;
using namespace tvl::msg::quote;
using C = CQuoteItem;
using F = BinField<C>;

// Writes a quote item as a self-delimiting binary block and reads it back, in a narrow and a wide
// form that share one field table. Encoding first settles the price code and packs the tick bits,
// then appends a blank header, the present fields and an optional tagged text part, and finally
// fills in the length and presence words. Decoding checks the header against the input, reads the
// fields named by the presence words and takes leftover bytes as the text part. Prices depend on
// PriceDisplay, so it must be settled before the first one is written or read.
constexpr int W1 = 0, W2 = 32, W3 = 64;
// Three presence words of four bytes each; the number is also written into the header as the count
// of presence bytes.
constexpr int kPresenceBytes = 12;

bool Always(const C&) { return true; }
template <auto M> bool NonZero(const C& o) { return o.*M != 0; }
template <auto M> bool NonNeg(const C& o) { return o.*M >= 0; }
template <auto M> bool NonEmpty(const C& o) { return !(o.*M).empty(); }
// Sends a price by its flag, not its value: a price of 0 travels when the bit is set, and a
// non-zero one stays out when it is not.
template <int Bit> bool PFlag(const C& o) { return o.HasPriceFlag(Bit); }

void EncTicks(const C& o, ByteWriter& w) { w.U16(o.TickFlags); }
// Bits 0-1 hold the last tick, 2-3 the bid tick, 4-5 the ask tick, 6-7 the side and 8-10 the
// state. For example 0x0246 gives last 'U', bid '*', ask '?', side 'B' and state '2'. TickChar and
// SideChar mask to two bits themselves, so a shift is enough. A tick packed from '+' or '-' comes
// back as 'U' or 'D'.
bool DecTicks(C& o, ByteReader& r) {
    o.TickFlags = r.U16();
    o.LastTick = TickChar(o.TickFlags);
    o.BidTick = TickChar(o.TickFlags >> 2);
    o.AskTick = TickChar(o.TickFlags >> 4);
    // Code 0 means no known side was packed, so the item keeps the side it had.
    if (char side = SideChar(o.TickFlags >> 6))
        o.LastTradeSide = side;
    o.StateDigit = static_cast<char>('0' + ((o.TickFlags >> 8) & 7));
    return r.ok();
}
void EncQuoteFlags(const C& o, ByteWriter& w) { EncodeFlagBlock(w, o.QuoteFlags.data(), 3); }
bool DecQuoteFlags(C& o, ByteReader& r) { return DecodeFlagBlock(r, o.QuoteFlags.data(), 3); }
void EncPriceFlags(const C& o, ByteWriter& w) { EncodeFlagBlock(w, o.PriceFlags.data(), 3); }
bool DecPriceFlags(C& o, ByteReader& r) { return DecodeFlagBlock(r, o.PriceFlags.data(), 3); }

// One presence bit covers both prices, so if either is non-zero both are written, the other as 0.
bool Has52Week(const C& o) { return o._52WeekHigh != 0 || o._52WeekLow != 0; }
void Enc52Week(const C& o, ByteWriter& w) {
    w.I32(EncodePrice(o._52WeekHigh, o.PriceDisplay));
    w.I32(EncodePrice(o._52WeekLow, o.PriceDisplay));
}
// Reads high then low, the order Enc52Week writes. PriceDisplay must already hold the block's
// code, which is why the table lists it ahead of the prices.
bool Dec52Week(C& o, ByteReader& r) {
    o._52WeekHigh = DecodePrice(r.I32(), o.PriceDisplay);
    o._52WeekLow = DecodePrice(r.I32(), o.PriceDisplay);
    return r.ok();
}
// Beta travels with its own price code in front of it.
void EncBeta(const C& o, ByteWriter& w) {
    // Only the low eight bits of the code travel. Because Beta has a code of its own, lowering
    // PriceDisplay in AdjustCode does not change how it is written.
    w.U8(static_cast<std::uint8_t>(o.BetaPriceDisplay));
    w.I32(EncodePrice(o.Beta, o.BetaPriceDisplay));
}
bool DecBeta(C& o, ByteReader& r) {
    // The code has to be read before the price, since DecodePrice needs it to scale the number.
    o.BetaPriceDisplay = r.U8();
    o.Beta = DecodePrice(r.I32(), o.BetaPriceDisplay);
    return r.ok();
}
// Only "US" is left out; an empty CountryCode also differs from it and is written as an empty
// text.
bool NotUS(const C& o) { return o.CountryCode != "US"; }

// A hook receives just the item and the reader or writer, so the slot number has to be a template
// argument, giving each slot its own functions.
template <int N> bool HasExtraDate(const C& o) { return !o.ExtraDate[N].empty(); }
template <int N> void EncExtraDate(const C& o, ByteWriter& w) { EncodeDate4(w, o.ExtraDate[N]); }
// Four bytes become digit pairs: 20, 24, 1, 5 reads back as "20240105".
template <int N> bool DecExtraDate(C& o, ByteReader& r) { return DecodeDigitPairs(r, 4, o.ExtraDate[N]); }
template <int N> bool HasExtraText(const C& o) { return !o.ExtraText[N].empty(); }
template <int N> void EncExtraText(const C& o, ByteWriter& w) { EncodeLenString(w, o.ExtraText[N]); }
template <int N> bool DecExtraText(C& o, ByteReader& r) { return DecodeLenString(r, o.ExtraText[N]); }

// The dates take bits 58 to 61 and the texts bits 71 to 78. An added slot would run into the entry
// that follows each group, W2 + 30 or W3 + 15.
#define TVL_EXTRA_DATE(n) F::Hook(W2 + 26 + n, EncExtraDate<n>, DecExtraDate<n>, HasExtraDate<n>)
#define TVL_EXTRA_TEXT(n) F::Hook(W3 + 7 + n, EncExtraText<n>, DecExtraText<n>, HasExtraText<n>)

// An entry's number is its word base plus its bit in that word: W2 + 6 is 38, bit 6 of the second
// word. Readers find fields by these numbers, so a new field needs an unused one below 96. Both
// flag blocks, the ticks and QuoteEntitlement0 are sent in every block.
const F kFields[] = {
    // Word 1
    F::Int(W1 + 0, Wire::IntByte, &C::QuoteEntitlement0, Always),
    F::Int(W1 + 1, Wire::IntByte, &C::PriceDisplay, [](const C& o) { return o.PriceDisplay != 14; }),
    F::Char(W1 + 2, &C::QuoteType, NonZero<&C::QuoteType>),
    F::Str(W1 + 3, Wire::LenString, &C::Sym, NonEmpty<&C::Sym>),
    F::Char(W1 + 4, &C::AuxChar1, NonZero<&C::AuxChar1>),
    F::Char(W1 + 5, &C::Market, NonZero<&C::Market>),
    F::Char(W1 + 6, &C::LastExch, NonZero<&C::LastExch>),
    F::Dbl(W1 + 7, Wire::Price, &C::LastPrice, PFlag<0>),
    F::Int(W1 + 8, Wire::I32, &C::LastSize, NonNeg<&C::LastSize>),
    F::Str(W1 + 9, Wire::Time3, &C::UpdateTime, NonEmpty<&C::UpdateTime>),
    F::Char(W1 + 10, &C::BidExch, NonZero<&C::BidExch>),
    F::Dbl(W1 + 11, Wire::Price, &C::BidPrice, PFlag<1>),
    F::Int(W1 + 12, Wire::I32, &C::BidSize, NonNeg<&C::BidSize>),
    F::Str(W1 + 13, Wire::Time3, &C::BidTime, NonEmpty<&C::BidTime>),
    F::Char(W1 + 14, &C::AskExch, NonZero<&C::AskExch>),
    F::Dbl(W1 + 15, Wire::Price, &C::AskPrice, PFlag<2>),
    F::Int(W1 + 16, Wire::I32, &C::AskSize, NonNeg<&C::AskSize>),
    F::Str(W1 + 17, Wire::Time3, &C::AskTime, NonEmpty<&C::AskTime>),
    F::Str(W1 + 18, Wire::LenString, &C::Exch, NonEmpty<&C::Exch>),
    F::Dbl(W1 + 19, Wire::Price, &C::HighPrice, PFlag<4>),
    F::Dbl(W1 + 20, Wire::Price, &C::LowPrice, PFlag<5>),
    F::Dbl(W1 + 21, Wire::Price, &C::OpenPrice, PFlag<3>),
    F::Dbl(W1 + 22, Wire::Price, &C::ClosePrice, PFlag<6>),
    F::Int(W1 + 23, Wire::I32, &C::CumVolume, NonNeg<&C::CumVolume>),
    F::Int(W1 + 24, Wire::I16, &C::AuxShort1, NonZero<&C::AuxShort1>),
    F::Hook(W1 + 25, EncTicks, DecTicks, Always),
    F::Hook(W1 + 26, EncQuoteFlags, DecQuoteFlags, Always),
    F::Str(W1 + 27, Wire::LenString, &C::CompanyName, NonEmpty<&C::CompanyName>),
    F::Hook(W1 + 28, Enc52Week, Dec52Week, Has52Week),
    F::Dbl(W1 + 29, Wire::Price, &C::Eps, NonZero<&C::Eps>),
    F::Int(W1 + 30, Wire::I32, &C::SharesOutstanding, NonZero<&C::SharesOutstanding>),
    F::Int(W1 + 31, Wire::U16, &C::SpCode, NonZero<&C::SpCode>),
    // Word 2
    F::Hook(W2 + 0, EncBeta, DecBeta, NonZero<&C::Beta>),
    F::Str(W2 + 1, Wire::Date4, &C::ExDivDate, NonEmpty<&C::ExDivDate>),
    F::Int(W2 + 2, Wire::IntByte, &C::DivFreq, NonZero<&C::DivFreq>),
    F::Dbl(W2 + 3, Wire::Price, &C::DivAmt, NonZero<&C::DivAmt>),
    F::Int(W2 + 4, Wire::I32, &C::AvgVolume, NonZero<&C::AvgVolume>),
    F::Str(W2 + 5, Wire::LenString, &C::AuxText1, NonEmpty<&C::AuxText1>),
    F::Hook(W2 + 6, EncPriceFlags, DecPriceFlags, Always),
    F::Str(W2 + 7, Wire::LenString, &C::CountryCode, NotUS),
    F::Int(W2 + 8, Wire::U16, &C::AuxShort2, NonZero<&C::AuxShort2>),
    F::Int(W2 + 9, Wire::I32, &C::AuxInt1, NonZero<&C::AuxInt1>),
    F::Dbl(W2 + 10, Wire::RawDouble, &C::TradedValue, NonZero<&C::TradedValue>),
    F::Char(W2 + 11, &C::AuxChar2, NonZero<&C::AuxChar2>),
    F::Dbl(W2 + 12, Wire::RawDouble, &C::AuxDouble1, PFlag<11>),
    F::Dbl(W2 + 13, Wire::RawDouble, &C::AuxDouble2, PFlag<12>),
    F::Dbl(W2 + 14, Wire::RawDouble, &C::AuxDouble3, PFlag<13>),
    F::Str(W2 + 15, Wire::LenString, &C::AuxText2, NonEmpty<&C::AuxText2>),
    F::Str(W2 + 16, Wire::Date4, &C::Maturity, NonEmpty<&C::Maturity>),
    F::Dbl(W2 + 17, Wire::RawDouble, &C::StrikePrice, NonZero<&C::StrikePrice>),
    F::Int(W2 + 18, Wire::I32, &C::AuxInt2, NonZero<&C::AuxInt2>),
    F::Char(W2 + 19, &C::Instrument, [](const C& o) { return o.Instrument != 'E'; }),
    F::Str(W2 + 20, Wire::LenString, &C::AuxText3, NonEmpty<&C::AuxText3>),
    F::Int(W2 + 21, Wire::SbInt, &C::AuxInt3, NonZero<&C::AuxInt3>),
    F::Dbl(W2 + 22, Wire::RawDouble, &C::AuxDouble4, NonZero<&C::AuxDouble4>),
    F::Dbl(W2 + 23, Wire::RawDouble, &C::AuxDouble5, NonZero<&C::AuxDouble5>),
    F::Dbl(W2 + 24, Wire::RawDouble, &C::AuxDouble6, NonZero<&C::AuxDouble6>),
    F::Dbl(W2 + 25, Wire::RawDouble, &C::AuxDouble7, NonZero<&C::AuxDouble7>),
    TVL_EXTRA_DATE(0), TVL_EXTRA_DATE(1), TVL_EXTRA_DATE(2), TVL_EXTRA_DATE(3),
    F::Dbl(W2 + 30, Wire::RawDouble, &C::AuxDouble8, NonZero<&C::AuxDouble8>),
    F::Char(W2 + 31, &C::AuxChar3, NonZero<&C::AuxChar3>),
    // Word 3
    F::Dbl(W3 + 0, Wire::Price, &C::AltLastPrice, PFlag<15>),
    F::Int(W3 + 1, Wire::I32, &C::AuxInt4, NonNeg<&C::AuxInt4>),
    F::Char(W3 + 2, &C::AuxChar4, NonZero<&C::AuxChar4>),
    F::Int(W3 + 3, Wire::IntByte, &C::AuxByte1, NonZero<&C::AuxByte1>),
    F::Str(W3 + 4, Wire::LenString, &C::ListingExch, NonEmpty<&C::ListingExch>),
    F::Char(W3 + 5, &C::PutCall, NonZero<&C::PutCall>),
    F::Int(W3 + 6, Wire::I32, &C::AuxInt5, NonZero<&C::AuxInt5>),
    TVL_EXTRA_TEXT(0), TVL_EXTRA_TEXT(1), TVL_EXTRA_TEXT(2), TVL_EXTRA_TEXT(3),
    TVL_EXTRA_TEXT(4), TVL_EXTRA_TEXT(5), TVL_EXTRA_TEXT(6), TVL_EXTRA_TEXT(7),
    F::Int(W3 + 15, Wire::I32, &C::AuxInt6, NonZero<&C::AuxInt6>),
    F::Int(W3 + 16, Wire::I32, &C::AuxInt7, NonZero<&C::AuxInt7>),
    F::Int(W3 + 17, Wire::I32, &C::AuxInt8, NonZero<&C::AuxInt8>),
    F::Dbl(W3 + 18, Wire::Price, &C::AuxPrice1, PFlag<16>),
    F::Str(W3 + 19, Wire::LenString, &C::AuxText4, NonEmpty<&C::AuxText4>).WideOnly(),
    F::Int(W3 + 20, Wire::I32, &C::AuxInt9, NonZero<&C::AuxInt9>).WideOnly(),
};

#undef TVL_EXTRA_DATE
#undef TVL_EXTRA_TEXT

// Lowers PriceDisplay while a price that will be written with it would not fit in 32 bits.
void AdjustCode(C& o) {
    struct P {
        double C::*price;
        int bit;  // PriceFlags bit, or -1: written when non-zero
    };
    // The bit numbers here repeat those in the PFlag tests of kFields and must change together
    // with them.
    static constexpr P kPrices[] = {
        {&C::LastPrice, 0}, {&C::BidPrice, 1}, {&C::AskPrice, 2}, {&C::HighPrice, 4},
        {&C::LowPrice, 5},  {&C::OpenPrice, 3}, {&C::ClosePrice, 6}, {&C::_52WeekHigh, -1},
        {&C::_52WeekLow, -1}, {&C::AltLastPrice, 15}, {&C::AuxPrice1, 16},
    };
    for (const auto& p : kPrices) {
        // The two 52-week prices have no flag, so they count when non-zero. Skipping prices that
        // will not be sent keeps a stale large value from lowering the code for the others.
        bool set = p.bit < 0 ? o.*p.price != 0 : o.HasPriceFlag(p.bit);
        if (set)
            AdjustPriceDisplay(o.*p.price, o.PriceDisplay);
    }
}

} // namespace

// Appends one block to out and returns its length, or returns 0 with out cut back to its former
// length. The item itself changes: PriceDisplay may be lowered and TickFlags is repacked, and both
// keep their new values even when the block is refused.
int CQuoteItem::Encode(std::string& out, bool wide) {
    // Has to come before any field is written, because PriceDisplay is itself a field and the
    // prices after it are scaled by it.
    AdjustCode(*this);
    // A character that is no tick leaves its two bits as they were, so bits from an earlier decode
    // survive. The side differs: an unknown one sets its bits to 0.
    SetTickBits(TickFlags, 0, LastTick);
    SetSideBits(TickFlags, LastTradeSide);
    SetTickBits(TickFlags, 2, BidTick);
    SetTickBits(TickFlags, 4, AskTick);
    SetStateBits(TickFlags, StateDigit);

    // Earlier blocks may already be in out, so the header positions below count from here, not
    // from 0.
    const std::size_t start = out.size();
    const std::size_t lenBytes = wide ? 2 : 1;
    // 15 bytes in the wide form (2 + 1 + 12) and 14 in the narrow one.
    const std::size_t header = lenBytes + 1 + kPresenceBytes;
    out.append(header, '\0');
    ByteWriter w(out);
    std::uint32_t words[3] = {0, 0, 0};
    // Each field written sets its presence bit: number 38 sets bit 6 of words[1].
    EncodeBinFields<C>(*this, kFields, w, wide, [&](int i) { words[i / 32] |= 1u << (i % 32); });
    // This part has no presence bit. The reader recognises it as whatever is left after the last
    // field, so it must stay at the end of the block.
    if (HasBrokerPart())
        EncodeBrokerPart(out);

    // The length counts the header too, so a reader can step by it from one block to the next.
    const std::size_t total = out.size() - start;
    if (total > static_cast<std::size_t>(wide ? kMaxLongBlock : kMaxShortBlock)) {
        // The length would not say where the next block starts: refuse rather than corrupt the list.
        out.resize(start);
        return 0;
    }
    if (wide)
        w.PutU16At(start, static_cast<std::uint16_t>(total));
    else
        w.PutU8At(start, static_cast<std::uint8_t>(total));
    w.PutU8At(start + lenBytes, kPresenceBytes);
    // The words start right after the count byte: at offsets 3, 7 and 11 in the wide form, 2, 6
    // and 10 in the narrow one.
    for (int k = 0; k < 3; ++k)
        w.PutU32At(start + lenBytes + 1 + 4 * static_cast<std::size_t>(k), words[k]);
    return static_cast<int>(total);
}

// Reads the block at the front of bytes, which may have more data behind it, and returns its whole
// length for stepping on, or -1. After a failure in the fields the item may be partly filled.
int CQuoteItem::Decode(std::string_view bytes, bool wide) {
    ByteReader head(bytes);
    std::size_t len = wide ? head.U16() : head.U8();
    std::size_t n = head.U8();
    // Uses the count from the block rather than kPresenceBytes, so blocks with fewer or more
    // presence bytes still have their fields found.
    std::size_t headerLen = (wide ? 2 : 1) + 1 + n;
    // Word 1 must be there; the block must hold its own header and lie inside the input.
    if (!head.ok() || n < 4 || len < headerLen || len > bytes.size())
        return -1;
    std::uint32_t words[3] = {0, 0, 0};
    // Takes only whole words: with n = 8 two are read and words[2] stays 0, so the third word's
    // fields count as absent. Presence bytes past 12 are skipped through headerLen. The check
    // above has already shown that these bytes exist.
    for (std::size_t k = 0; k < 3 && 4 * (k + 1) <= n; ++k)
        words[k] = head.U32();
    // Limited to this block, so a damaged field cannot read on into the next one.
    ByteReader r(bytes.data() + headerLen, len - headerLen);
    bool ok = DecodeBinFields<C>(*this, kFields, r, wide, [&](int i) { return (words[i / 32] >> (i % 32)) & 1u; });
    // Leftover bytes do not affect the result: the text part is read as far as it parses, and the
    // block still counts as decoded.
    if (ok && r.remaining() > 0)
        DecodeBrokerPart(std::string_view(reinterpret_cast<const char*>(r.pos()), r.remaining()));
    // When the item still has no listing exchange after the fields are read, Exch stands in for
    // it.
    if (ListingExch.empty())
        ListingExch = Exch;
    return ok ? static_cast<int>(len) : -1;
}

namespace {
// Refuses '~', which ends a field, and control characters below 0x20. The loop uses unsigned char
// so that bytes from 0x80 up are not taken as negative and refused.
bool BrokerTextCanTravel(const std::string& v) {
    for (unsigned char ch : v)
        if (ch == '~' || ch < 0x20)
            return false;
    return true;
}
} // namespace

// Tests the same seven members that EncodeBrokerPart writes and DecodeBrokerPart reads; a new
// member has to be added to all three.
bool CQuoteItem::HasBrokerPart() const {
    return !BidBrokerCode.empty() || !BidBrokerName.empty() || !AskBrokerCode.empty() || TicketsBot != 0 ||
           TicketsSld != 0 || Flags != 0 || !Cusip.empty();
}

void CQuoteItem::EncodeBrokerPart(std::string& out) const {
    const auto text = [&](MsgTags tag, const std::string& v) {
        // A value with the field end could not be read back: it stays home.
        if (!v.empty() && BrokerTextCanTravel(v))
            out += std::to_string(static_cast<int>(tag)) + '=' + v + '~';
    };
    // Zero is left out, as it means nothing to report; 12 is written as the tag number, then
    // "=12~".
    const auto num = [&](MsgTags tag, int v) {
        if (v != 0)
            out += std::to_string(static_cast<int>(tag)) + '=' + std::to_string(v) + '~';
    };
    text(MsgTags::BidBrokerCode, BidBrokerCode);
    text(MsgTags::BidBrokerName, BidBrokerName);
    text(MsgTags::AskBrokerCode, AskBrokerCode);
    num(MsgTags::TicketsBot, TicketsBot);
    num(MsgTags::TicketsSld, TicketsSld);
    num(MsgTags::Flags, Flags);
    text(MsgTags::Cusip, Cusip);
}

// Fields are matched by tag, so their order does not matter, and a member whose tag is missing
// keeps its value.
void CQuoteItem::DecodeBrokerPart(std::string_view text) {
    while (!text.empty()) {
        int tag = 0;
        std::string_view value;
        const int n = CBaseMsg::TvlFieldParse(text, tag, value, CBaseMsg::kMaxValueLen);
        // Stops at the first piece that does not parse and keeps what was read before it.
        if (n <= 0)
            return;
        // The value is a view without a terminating zero, so it is copied before atoi. The number
        // is worked out for text tags too but used only by the three numeric ones; text that is no
        // number gives 0.
        const int number = std::atoi(std::string(value).c_str());
        switch (static_cast<MsgTags>(tag)) {
        case MsgTags::BidBrokerCode: BidBrokerCode.assign(value); break;
        case MsgTags::BidBrokerName: BidBrokerName.assign(value); break;
        case MsgTags::AskBrokerCode: AskBrokerCode.assign(value); break;
        case MsgTags::TicketsBot: TicketsBot = number; break;
        case MsgTags::TicketsSld: TicketsSld = number; break;
        case MsgTags::Flags: Flags = number; break;
        case MsgTags::Cusip: Cusip.assign(value); break;
        // Unknown tags are passed over, so a block carrying additional fields still yields the
        // known ones.
        default: break;
        }
        // n is above 0 here, so the text shrinks on every pass and the loop ends.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The narrow form has a one-byte length and the wide form two bytes, with different size limits.
// Nothing in a block says which form it is, so the reader has to call the counterpart of the
// method that wrote it.
int CQuoteItem::TvlEncode(std::string& out) { return Encode(out, false); }
int CQuoteItem::TvlEncode2(std::string& out) { return Encode(out, true); }
int CQuoteItem::TvlDecode(std::string_view bytes) { return Decode(bytes, false); }
int CQuoteItem::TvlDecode2(std::string_view bytes) { return Decode(bytes, true); }
