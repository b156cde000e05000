// The quote message's compact form: a presence bitmap of up to six bytes (reserved by the kind of
// update, so bid, ask and trade updates need no move), fields in compact coders, values from the key.
#include <cstring>

#include "msg/marketdata/quote/QuoteMsgTables.h"

namespace {

using namespace tvl::msg;
using namespace tvl::msg::quote;
using C = CQuoteMsg;
using F = BinField<C>;
using T = QuoteMsgTables;

bool Always(const C&) { return true; }
template <auto M> bool NonZero(const C& o) { return o.*M != 0; }
template <auto M> bool NonNeg(const C& o) { return o.*M >= 0; }
template <auto M> bool NonEmpty(const C& o) { return !(o.*M).empty(); }
template <unsigned Mask> bool PFlag(const C& o) { return (o.PriceFlags & Mask) != 0; }
bool NotUS(const C& o) { return o.CountryCode != "US"; }

// AuxChar5 travels as a one-byte block.
void EncAuxChar5(const C& o, ByteWriter& w) {
    w.U8(1);
    w.U8(static_cast<std::uint8_t>(o.AuxChar5));
}
bool DecAuxChar5(C& o, ByteReader& r) {
    std::uint8_t c = static_cast<std::uint8_t>(o.AuxChar5);
    if (!DecodeFlagBlock(r, &c, 1))
        return false;
    o.AuxChar5 = static_cast<char>(c);
    return true;
}
bool DecLastExch(C& o, ByteReader& r) {
    o.LastExch = static_cast<char>(r.U8());
    return r.ok();
}

bool IsOneOf(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }


} // namespace

bool QuoteMsgTables::SendMarket(const C& m) { return m.Market != 0 && m.Market != m.keySource_; }
bool QuoteMsgTables::SendQuoteType(const C& m) {
    return m.QuoteType != 0 && m.QuoteType != 'S' && !IsOneOf(m.keySource_, "2O^");
}
bool QuoteMsgTables::SendLastExch(const C& m) { return m.sendLastExch_ != 0; }
bool QuoteMsgTables::SendSym(const C& m) { return m.Sym != m.keySym_; }
bool QuoteMsgTables::SendLevel(const C& m) { return m.Level != 0 && m.Level != 1 && !IsOneOf(m.keySource_, "&*2O^"); }

namespace {
// Fields 0-41 of the compact bitmap, in field order; the decoder compiles one reader per entry.
constexpr F kCompactTable[] = {
    F::Int(0, Wire::IntByte, &C::QuoteEntitlement0, Always),
    F::Int(1, Wire::IntByte, &C::PriceDisplay, [](const C& o) { return o.PriceDisplay != 14; }),
    F::Char(2, &C::BidExch, NonZero<&C::BidExch>),
    F::Dbl(3, Wire::SbPrice, &C::BidPrice, PFlag<C::kBid>),
    F::Int(4, Wire::SbInt, &C::BidSize, NonNeg<&C::BidSize>),
    F::Char(5, &C::AskExch, NonZero<&C::AskExch>),
    F::Dbl(6, Wire::SbPrice, &C::AskPrice, PFlag<C::kAsk>),
    F::Int(7, Wire::SbInt, &C::AskSize, NonNeg<&C::AskSize>),
    F::Str(8, Wire::SbString, &C::Exch, NonEmpty<&C::Exch>),
    F::Hook(9, T::EncTicks, T::DecTicks, Always),
    F::Hook(10, T::EncPriceFlags, T::DecPriceFlags, Always),
    F::Str(11, Wire::Time3, &C::UpdateTime, NonEmpty<&C::UpdateTime>),
    F::Char(12, &C::Market, T::SendMarket),
    F::Char(13, &C::QuoteType, T::SendQuoteType),
    F::Hook(14, T::EncLastExch, DecLastExch, T::SendLastExch),
    F::Dbl(15, Wire::SbPrice, &C::LastPrice, PFlag<C::kLast | C::kClose>),
    F::Int(16, Wire::SbInt, &C::LastSize, NonNeg<&C::LastSize>),
    F::Int(17, Wire::SbInt, &C::CumVolume, NonNeg<&C::CumVolume>),
    F::Dbl(18, Wire::RawDouble, &C::TradedValue, PFlag<C::kTradedValue>),
    F::Int(19, Wire::SbInt, &C::AuxShort1, NonZero<&C::AuxShort1>),
    F::Str(20, Wire::SbString, &C::Sym, T::SendSym),
    F::Dbl(21, Wire::SbPrice, &C::HighPrice, PFlag<C::kHigh>),
    F::Dbl(22, Wire::SbPrice, &C::LowPrice, PFlag<C::kLow>),
    F::Int(23, Wire::IntByte, &C::Level, T::SendLevel),
    F::Int(24, Wire::SbInt, &C::AuxShort2, NonZero<&C::AuxShort2>),
    F::Dbl(25, Wire::RawDouble, &C::AuxDouble1, PFlag<C::kAuxDouble1>),
    F::Dbl(26, Wire::RawDouble, &C::AuxDouble2, PFlag<C::kAuxDouble2>),
    F::Dbl(27, Wire::RawDouble, &C::AuxDouble3, PFlag<C::kAuxDouble3>),
    F::Int(28, Wire::SbInt, &C::AuxInt10, NonNeg<&C::AuxInt10>),
    F::Dbl(29, Wire::SbPrice, &C::OpenPrice, PFlag<C::kOpen>),
    F::Int(30, Wire::SbInt, &C::AuxInt2, NonZero<&C::AuxInt2>),
    F::Str(31, Wire::SbString, &C::AuxText3, NonEmpty<&C::AuxText3>),
    F::Str(32, Wire::SbString, &C::CountryCode, NotUS),
    F::Int(33, Wire::SbInt, &C::AuxInt11, NonZero<&C::AuxInt11>),
    F::Str(34, Wire::SbString, &C::ListingExch, NonEmpty<&C::ListingExch>),
    F::Str(35, Wire::SbString, &C::ExtraText4, NonEmpty<&C::ExtraText4>),
    F::Str(36, Wire::SbString, &C::ExtraText5, NonEmpty<&C::ExtraText5>),
    F::Str(37, Wire::SbString, &C::ExtraText6, NonEmpty<&C::ExtraText6>),
    F::Str(38, Wire::SbString, &C::ExtraText7, NonEmpty<&C::ExtraText7>),
    F::Int(39, Wire::SbInt, &C::AuxInt6, NonZero<&C::AuxInt6>),
    F::Hook(40, EncAuxChar5, DecAuxChar5, PFlag<C::kAuxChar5>),
    F::Dbl(41, Wire::SbPrice, &C::AuxPrice1, PFlag<C::kAuxPrice1>),
};
} // namespace

std::span<const QuoteMsgTables::F> QuoteMsgTables::Compact() { return kCompactTable; }

int CQuoteMsg::TvlEncode2(std::string& out) {
    FillKey();
    UpdateTickFlags();
    KeyParts key = SplitQuoteKey(Object);
    keySym_.assign(key.sym);
    keySource_ = key.source;
    sendLastExch_ = (PriceFlags & (kLast | kClose)) != 0 ? LastExch : 0;

    // Header and base section, then the class's fields, each built in a buffer on the stack; the
    // bitmap goes between them once the fields are known, and the frame reaches out in one copy.
    constexpr std::size_t kCap = static_cast<std::size_t>(kMaxCompactFrameLen);
    std::uint8_t frame[kCap];
    ByteWriter head(frame, kCap);
    if (CBaseMsg::TvlEncode2(head) == 0) {
        out.clear();
        return 0;
    }
    std::uint8_t fields[kCap];
    std::size_t fieldsLen = 0;
    const std::uint64_t bits = EncodeTableEntries<C, kCompactTable>(*this, fields, kCap, fieldsLen);
    for (std::size_t i = 0; i < kBitmapBytes; ++i)
        FieldBits[i] = CompactBitmapByte(bits, i);
    // The bitmap's bytes: at least those the kind of update reserves, so that bid, ask and trade
    // updates keep one length; more when a later field is present.
    std::size_t used = (PriceFlags & (kBid | kAsk)) != 0 ? 2 : (PriceFlags & (kLast | kClose)) != 0 ? 3 : 6;
    for (std::size_t n = kBitmapBytes; n > used; --n) {
        if (FieldBits[n - 1] != 0) {
            used = n;
            break;
        }
    }
    const std::size_t at = head.size();
    const std::size_t total = at + used + fieldsLen;
    if (total > kCap) {
        out.clear();
        return 0;
    }
    for (std::size_t i = 0; i < used; ++i)
        frame[at + i] = static_cast<std::uint8_t>(FieldBits[i] | (i + 1 == used ? 0x80 : 0));
    std::memcpy(frame + at + used, fields, fieldsLen);
    if (!TvlFinalEncode2(frame, total)) {
        out.clear();
        return 0;
    }
    out.assign(reinterpret_cast<const char*>(frame), total);
    return static_cast<int>(total);
}

int CQuoteMsg::TvlEncode2(std::uint8_t* buf, std::size_t cap) {
    return EncodeCompactInto([this](std::string& frame) { return TvlEncode2(frame); }, buf, cap);
}

bool CQuoteMsg::TvlDecode2() {
    if (!DecodeCompactSection<C, kCompactTable>(*this, FieldBits.data(), kBitmapBytes))
        return false;

    // What the key says and the frame left out.
    std::string_view obj = Object;
    char last = obj.empty() ? 0 : obj.back();
    char c = last;
    if (Sym.empty() || Market == 0) {
        KeyParts key = SplitQuoteKey(obj);
        if (key.hasAt) {
            if (Sym.empty())
                Sym.append(key.sym); // into the emptied text: no general replace
            if (Market == 0)
                Market = key.source;
            c = key.source != 0 ? key.source : last;
        } else if (Sym.empty()) {
            // The encoder left Sym out because it equals a key without '@': take it back.
            Sym.append(obj);
        }
    }
    if (QuoteType == 0)
        QuoteType = c == '2' ? '2' : (c == 'O' || c == '^') ? 'O' : 'S';
    if (Level == 0)
        Level = (c == '2' || c == '^') ? 2 : 1;
    if (ListingExch.empty() && !Exch.empty())
        ListingExch = Exch;
    return true;
}
