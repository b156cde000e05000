// The packed records of the market alert and of the market-status entry, and their coders.
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/Mdx2Item.h"
#include "msg/base/BinaryBody.h"

#include <algorithm>

namespace {

using namespace tvl::msg::packed;
using tvl::msg::ByteReader;
using tvl::msg::ByteWriter;

// Lays out the packed records of CAlert2Msg and CMdx2Item and codes them from two tables. Each row
// joins a member to its field number, its form in the record and the test that decides whether it
// is sent; the same table drives writing and reading. Fields 0 to 17 agree in both tables except
// for the tests of prices 8 and 10. The alert wraps its record in a binary message, while the
// market-status entry codes the bare record.
template <class C>
bool PriceDisplayNot14(const C& o) {
    // 14 is the starting value of PriceDisplay, so only a different code needs to be sent.
    return o.PriceDisplay != 14;
}
template <int Bit>
bool PriceFlag(const CAlert2Msg& m) {
    // The shift binds tighter than the mask. PriceFlags 5 is binary 101, so bits 0 and 2 report a
    // price and bit 1 does not. A separate bit is needed because a price of zero may be a real
    // value.
    return (m.PriceFlags >> Bit & 1) != 0;
}

// Sized block of 8: the alert kinds, low word first. A longer block keeps its first eight bytes.
void EncodeAlertTypes(const CAlert2Msg& m, ByteWriter& w, int) {
    // The length byte must equal the size of the two words that follow, as the reader takes
    // exactly that many bytes.
    w.U8(8);
    w.U32(m.AlertTypes[0]);
    w.U32(m.AlertTypes[1]);
}
bool DecodeAlertTypes(CAlert2Msg& m, ByteReader& r, int) {
    std::uint8_t n = r.U8();
    // The whole block is taken, even beyond eight bytes, so that the reader stands at the next
    // field afterwards.
    std::string_view b = r.Bytes(n);
    // This check must come before the loop, which indexes the bytes up to the announced length.
    if (!r.ok())
        return false;
    // A block shorter than eight bytes replaces only the bytes it brings; the others keep their
    // earlier value.
    for (std::size_t i = 0; i < std::min<std::size_t>(n, 8); ++i) {
        std::uint32_t& word = m.AlertTypes[i / 4];
        unsigned shift = 8 * (i % 4);
        // Byte 5 belongs to word 1 with shift 8 and replaces its bits 8 to 15. The cast to an
        // unsigned byte matters: a char from 0x80 up could otherwise be negative and spill ones
        // into the higher bits.
        word = (word & ~(0xFFu << shift)) | (std::uint32_t{static_cast<std::uint8_t>(b[i])} << shift);
    }
    return true;
}

void EncodeMdxTypes(const CMdx2Item& m, ByteWriter& w, int) {
    w.U8(2);
    w.U16(m.AlertTypes);
}
bool DecodeMdxTypes(CMdx2Item& m, ByteReader& r, int) {
    std::uint8_t n = r.U8();
    std::string_view b = r.Bytes(n);
    if (!r.ok())
        return false;
    // The bytes 0x34 0x12 give 0x1234. Extra bytes have been read above and are dropped here.
    for (std::size_t i = 0; i < std::min<std::size_t>(n, 2); ++i) {
        unsigned shift = 8 * static_cast<unsigned>(i);
        m.AlertTypes = static_cast<std::uint16_t>((m.AlertTypes & ~(0xFFu << shift)) |
                                                  (unsigned{static_cast<std::uint8_t>(b[i])} << shift));
    }
    return true;
}

using A = CAlert2Msg;
using DA = Def<A>;
// NotZero leaves out a zero, while NonNegative sends it and leaves out only negative values:
// Value9 travels as 0 but not as -1. The prices depend on PriceFlags alone, so a sender that fills
// Price8 must also set bit 0.
constexpr Field<A> kAlert[] = {
    DA::Byte<&A::PriceDisplay>(0, PriceDisplayNot14<A>),
    DA::I32<&A::Value1>(1, NotZero<&A::Value1>),
    DA::ShortText<&A::Sym>(2, NotEmpty<&A::Sym>),
    DA::LongText<&A::Text3>(3, NotEmpty<&A::Text3>),
    DA::LongText<&A::Text4>(4, NotEmpty<&A::Text4>),
    DA::I32<&A::Value5>(5, NotZero<&A::Value5>),
    DA::Byte<&A::Code6>(6, NotZero<&A::Code6>),
    DA::Byte<&A::Code7>(7, NotZero<&A::Code7>),
    DA::OwnPrice<&A::Price8>(8, PriceFlag<0>),
    DA::I32<&A::Value9>(9, NonNegative<&A::Value9>),
    DA::OwnPrice<&A::Price10>(10, PriceFlag<1>),
    DA::I32<&A::Value11>(11, NonNegative<&A::Value11>),
    DA::I32<&A::Value12>(12, NonNegative<&A::Value12>),
    DA::I32<&A::Value13>(13, NonNegative<&A::Value13>),
    DA::Time3<&A::Time14>(14, NotEmpty<&A::Time14>),
    DA::Byte<&A::Code15>(15, NotZero<&A::Code15>),
    DA::I32<&A::Value16>(16, NonNegative<&A::Value16>),
    DA::Time3<&A::Time17>(17, NotEmpty<&A::Time17>),
    DA::Hook(18, Always, EncodeAlertTypes, DecodeAlertTypes),
    DA::Byte<&A::QuoteEntitlement0>(19, Always),
    DA::OwnPrice<&A::Price20>(20, PriceFlag<2>),
    DA::ByteBlock<&A::PriceFlags>(21, Always),
    DA::ShortText<&A::Source>(22, NotEmpty<&A::Source>),
    DA::ShortText<&A::Text23>(23, NotEmpty<&A::Text23>),
    DA::Byte<&A::Code24>(24, NotZero<&A::Code24>),
    DA::Byte<&A::Code25>(25, NotZero<&A::Code25>),
    DA::OwnPrice<&A::Price26>(26, PriceFlag<3>),
    DA::OwnPrice<&A::Price27>(27, PriceFlag<4>),
    DA::I32<&A::Value28>(28, NonNegative<&A::Value28>),
};

using M = CMdx2Item;
using DM = Def<M>;
// With no presence byte here, the values decide: Price8 and Price10 are sent from zero up, Price22
// and Price23 whenever they are not zero, negative ones included.
constexpr Field<M> kMdx[] = {
    DM::Byte<&M::PriceDisplay>(0, PriceDisplayNot14<M>),
    DM::I32<&M::Value1>(1, NotZero<&M::Value1>),
    DM::ShortText<&M::Sym>(2, NotEmpty<&M::Sym>),
    DM::LongText<&M::Text3>(3, NotEmpty<&M::Text3>),
    DM::LongText<&M::Text4>(4, NotEmpty<&M::Text4>),
    DM::I32<&M::Value5>(5, NotZero<&M::Value5>),
    DM::Byte<&M::Code6>(6, NotZero<&M::Code6>),
    DM::Byte<&M::Code7>(7, NotZero<&M::Code7>),
    DM::OwnPrice<&M::Price8>(8, NonNegative<&M::Price8>),
    DM::I32<&M::Value9>(9, NonNegative<&M::Value9>),
    DM::OwnPrice<&M::Price10>(10, NonNegative<&M::Price10>),
    DM::I32<&M::Value11>(11, NonNegative<&M::Value11>),
    DM::I32<&M::Value12>(12, NonNegative<&M::Value12>),
    DM::I32<&M::Value13>(13, NonNegative<&M::Value13>),
    DM::Time3<&M::Time14>(14, NotEmpty<&M::Time14>),
    DM::Byte<&M::Code15>(15, NotZero<&M::Code15>),
    DM::I32<&M::Value16>(16, NonNegative<&M::Value16>),
    DM::Time3<&M::Time17>(17, NotEmpty<&M::Time17>),
    DM::Hook(18, Always, EncodeMdxTypes, DecodeMdxTypes),
    DM::ShortText<&M::Text19>(19, NotEmpty<&M::Text19>),
    DM::Byte<&M::Code20>(20, NotZero<&M::Code20>),
    DM::Byte<&M::Code21>(21, NotZero<&M::Code21>),
    DM::OwnPrice<&M::Price22>(22, NotZero<&M::Price22>),
    DM::OwnPrice<&M::Price23>(23, NotZero<&M::Price23>),
    DM::I32<&M::Value24>(24, NonNegative<&M::Value24>),
};

} // namespace

std::span<const Field<CAlert2Msg>> CAlert2Msg::Record() {
    // The table has static storage, so the returned span stays valid.
    return kAlert;
}

void CAlert2Msg::Clear() {
    CAlert2Msg fresh;
    // The base part is saved into the fresh object first; without this step the assignment below
    // would also reset Object and the routing.
    fresh.CBaseMsg::operator=(*this);
    *this = fresh;
}

bool CAlert2Msg::TvlEncode(std::string& out) {
    // The default is stored in the message itself and remains after the call.
    if (Object.empty())
        Object = kDefaultObject;
    std::string body;
    ByteWriter w(body);
    EncodeBody(*this, Record(), w, 4, PriceDisplay);
    return tvl::msg::EncodeBinaryMessage(*this, body, false, out);
}

bool CAlert2Msg::TvlDecode(const char*) {
    // The body is a view that may point into this string, so the string must live until decoding
    // is done.
    std::string storage;
    std::string_view body;
    if (!tvl::msg::ReceivedBinaryBody(*this, false, storage, body))
        return false;
    ByteReader r(body);
    return DecodeBody(*this, Record(), r, PriceDisplay);
}

std::span<const Field<CMdx2Item>> CMdx2Item::Record() {
    return kMdx;
}

int CMdx2Item::TvlEncode(std::string& out) const {
    return EncodeRecord(*this, Record(), out, 2, 4, PriceDisplay);
}

// Takes a view with a length instead of a C string, because a packed record can contain zero
// bytes.
int CMdx2Item::TvlDecode(std::string_view bytes) {
    return DecodeRecord(*this, Record(), bytes, 2, PriceDisplay);
}
