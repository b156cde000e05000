// The compact-only quote: its field table behind a fixed five-byte bitmap, the bounded decoder and
// the construction from a quote item.
#include "msg/marketdata/quote/Quote2Msg.h"

#include <cstring>

#include "msg/marketdata/quote/BinaryFields.h"
#include "msg/marketdata/quote/QuoteItem.h"

namespace {

using namespace tvl::msg;
using namespace tvl::msg::quote;
using C = CQuote2Msg;
using F = BinField<C>;

// Turns a second quote update into a compact frame and back through one field table, kFields,
// whose entries tie a bit number to a wire form, a member and a test for sending it. Encoding
// reserves room for the bitmap, writes the present fields while marking FieldBits, then patches
// the bitmap in before the frame is finished. Decoding hands the same table to the section reader.
// UpdateFlags must be set before encoding, because its bits, not the values, decide whether some
// prices are sent.
bool Always(const C&) { return true; }
template <auto M> bool NonZero(const C& o) { return o.*M != 0; }
template <auto M> bool NonNeg(const C& o) { return o.*M >= 0; }
template <auto M> bool NonEmpty(const C& o) { return !(o.*M).empty(); }
template <int... Bits> bool UFlag(const C& o) { return (o.HasUpdateFlag(Bits) || ...); }
// A last price of 0 goes out only when one of these update bits is set; any other value, the
// default -1 included, needs no bit.
bool SendLast(const C& o) { return o.LastPrice != 0 || UFlag<0, 8, 9, 17>(o); }

void EncUpdateFlags(const C& o, ByteWriter& w) { EncodeFlagBlock(w, o.UpdateFlags.data(), 3); }
bool DecUpdateFlags(C& o, ByteReader& r) { return DecodeFlagBlock(r, o.UpdateFlags.data(), 3); }

bool HasAuxCode(const C& o) { return o.AuxCode[0] != 0; }
void EncAuxCode(const C& o, ByteWriter& w) {
    std::string_view code = o.AuxCodeText();
    w.U8(static_cast<std::uint8_t>(code.size()));
    w.Bytes(code);
}
// Characters past the fourth are skipped. A shorter code leaves the tail of AuxCode as it was, so
// the array must be zero beforehand, as Clear() leaves it.
bool DecAuxCode(C& o, ByteReader& r) {
    auto* p = reinterpret_cast<std::uint8_t*>(o.AuxCode.data());
    return DecodeFlagBlock(r, p, o.AuxCode.size());
}

// The first number is the field's bit in the bitmap, so renumbering an entry changes the wire
// format. Tests such as != 'E' and != 14 leave out a member that still has its default.
const F kFields[] = {
    F::Int(0, Wire::IntByte, &C::QuoteEntitlement0, Always),
    F::Str(1, Wire::SbString, &C::Sym, NonEmpty<&C::Sym>),
    F::Char(2, &C::QuoteInstrument, [](const C& o) { return o.QuoteInstrument != 'E'; }),
    F::Hook(3, EncUpdateFlags, DecUpdateFlags, Always),
    F::Str(4, Wire::Time3, &C::UpdateTime, NonEmpty<&C::UpdateTime>),
    F::Int(5, Wire::IntByte, &C::PriceDisplay, [](const C& o) { return o.PriceDisplay != 14; }),
    F::Str(6, Wire::SbString, &C::Exch, NonEmpty<&C::Exch>),
    F::Str(7, Wire::SbString, &C::BidExch, NonEmpty<&C::BidExch>),
    F::Dbl(8, Wire::SbPrice, &C::BidPrice, UFlag<14, 5>),
    F::Int(9, Wire::SbInt, &C::BidSize, NonNeg<&C::BidSize>),
    F::Str(10, Wire::SbString, &C::AskExch, NonEmpty<&C::AskExch>),
    F::Dbl(11, Wire::SbPrice, &C::AskPrice, UFlag<15, 6>),
    F::Int(12, Wire::SbInt, &C::AskSize, NonNeg<&C::AskSize>),
    F::Hook(13, EncAuxCode, DecAuxCode, HasAuxCode),
    F::Str(14, Wire::SbString, &C::LastExch, NonEmpty<&C::LastExch>),
    F::Dbl(15, Wire::SbPrice, &C::LastPrice, SendLast),
    F::Int(16, Wire::SbInt, &C::LastSize, NonNeg<&C::LastSize>),
    F::Int(17, Wire::SbInt, &C::CumVolume, NonNeg<&C::CumVolume>),
    F::Int(18, Wire::SbInt, &C::MarketCumVolume, NonNeg<&C::MarketCumVolume>),
    F::Dbl(19, Wire::RawDouble, &C::TradedValue, [](const C& o) { return o.TradedValue > 0; }),
    F::Int(20, Wire::SbInt, &C::AuxShort2, NonZero<&C::AuxShort2>),
    F::Str(21, Wire::SbString, &C::ListingExch, NonEmpty<&C::ListingExch>),
    F::Int(22, Wire::SbInt, &C::AuxInt2, NonZero<&C::AuxInt2>),
    F::Str(23, Wire::SbString, &C::AuxText3, NonEmpty<&C::AuxText3>),
    F::Int(24, Wire::SbInt, &C::AuxInt12, NonZero<&C::AuxInt12>),
    F::Int(25, Wire::SbInt, &C::AuxInt6, NonZero<&C::AuxInt6>),
    F::Str(26, Wire::SbString, &C::ExtraText4, NonEmpty<&C::ExtraText4>),
    F::Str(27, Wire::SbString, &C::ExtraText6, NonEmpty<&C::ExtraText6>),
    F::Dbl(28, Wire::SbPrice, &C::AuxPrice1, UFlag<19>),
};


// Zero has to become an empty text: a string holding one zero byte would pass NonEmpty and be
// sent.
std::string OneChar(char c) { return c == 0 ? std::string() : std::string(1, c); }

} // namespace

CQuote2Msg::CQuote2Msg() : CBaseMsg(MsgTypes::Quote2Msg) { Binary = true; }

// Clear() resets only the CQuote2MsgFields part, so what TransferData() put into the base stays.
// Nothing is decoded yet.
CQuote2Msg::CQuote2Msg(CBaseMsg* received) : CBaseMsg(MsgTypes::Quote2Msg) {
    TransferData(received);
    Clear();
}

// A null item leaves all defaults. UpdateFlags stays zero in either case, so BidPrice, AskPrice
// and AuxPrice1 are held but not sent until the caller sets one of their bits.
CQuote2Msg::CQuote2Msg(const CQuoteItem* item) : CBaseMsg(MsgTypes::Quote2Msg) {
    if (item == nullptr)
        return;
    const CQuoteItem& i = *item;
    QuoteEntitlement0 = i.QuoteEntitlement0;
    PriceDisplay = i.PriceDisplay;
    Sym = i.Sym;
    LastExch = OneChar(i.LastExch);
    BidExch = OneChar(i.BidExch);
    AskExch = OneChar(i.AskExch);
    LastPrice = i.LastPrice;
    LastSize = i.LastSize;
    LastTradeSide = i.LastTradeSide;
    BidPrice = i.BidPrice;
    BidSize = i.BidSize;
    AskPrice = i.AskPrice;
    AskSize = i.AskSize;
    Exch = i.Exch;
    (i.Market == '*' ? CumVolume : MarketCumVolume) = i.CumVolume;
    StateDigit = i.StateDigit;
    // Only the low byte is kept, so 0x0141 gives "A"; a low byte of 0 means no code is sent.
    AuxCode[0] = static_cast<char>(i.AuxShort1 & 0xFF);
    AuxShort2 = i.AuxShort2;
    TradedValue = i.TradedValue;
    AuxInt2 = i.AuxInt2;
    AuxText3 = i.AuxText3;
    ListingExch = i.ListingExch;
    ExtraText4 = i.ExtraText[4];
    ExtraText6 = i.ExtraText[6];
    AuxInt6 = i.AuxInt6;
    AuxPrice1 = i.AuxPrice1;
}

std::string_view CQuote2Msg::AuxCodeText() const {
    std::size_t n = 0;
    while (n < AuxCode.size() && AuxCode[n] != 0)
        ++n;
    return {AuxCode.data(), n};
}

void CQuote2Msg::SetAuxCode(std::string_view code) {
    // Zeroed first so that "X" stored after "ABCD" reads back as "X", not "XBCD". For the same
    // reason code must not be a view of this AuxCode.
    AuxCode.fill(0);
    for (std::size_t i = 0; i < code.size() && i < AuxCode.size(); ++i)
        AuxCode[i] = code[i];
}

int CQuote2Msg::TvlEncode2(std::string& out) {
    if (CBaseMsg::TvlEncode2(out) == 0) {
        out.clear();
        return 0;
    }
    const std::size_t at = out.size();
    // The bits are known only once the fields are written, so zeros hold the place. It is kept as
    // an index because out may reallocate as it grows.
    out.append(kBitmapBytes, '\0');
    FieldBits.fill(0);
    ByteWriter w(out);
    EncodeBinFields<C>(*this, kFields, w, true, [&](int i) { MarkCompactField(FieldBits.data(), i); });
    FieldBits[kBitmapBytes - 1] |= 0x80;
    for (std::size_t i = 0; i < kBitmapBytes; ++i)
        out[at + i] = static_cast<char>(FieldBits[i]);
    if (!TvlFinalEncode2(out)) {
        out.clear();
        return 0;
    }
    return static_cast<int>(out.size());
}

int CQuote2Msg::TvlEncode2(std::uint8_t* buf, std::size_t cap) {
    return EncodeCompactInto([this](std::string& frame) { return TvlEncode2(frame); }, buf, cap);
}

bool CQuote2Msg::TvlDecode2() {
    return DecodeCompactSection<C>(*this, kFields, FieldBits.data(), kBitmapBytes);
}
