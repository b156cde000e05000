// Binary encoding and checked decoding of one EP record.
#include "msg/ep/EpItem.h"

#include "msg/ep/EpBinary.h"
#include "utility/convert/PriceCoding.h"

namespace {

// The enumerators are bit positions and also the order of the values in the record. Encoder and
// decoder must both follow it, and kText1 to kText4 must stay adjacent because the loops compute
// kText1 + i.
enum Bit : std::uint32_t { kSym = 0, kPrice, kText1, kText2, kText3, kText4, kValue };
constexpr std::size_t kHeaderLen = 5;  // length, bitmap length, 16-bit bitmap
constexpr std::size_t kMinLen = 3;     // length and bitmap length

constexpr std::uint32_t BitOf(Bit b) { return std::uint32_t{1} << b; }

} // namespace

int CEpItem::TvlEncode(std::string& out, int priceDisplay) const {
    // The header is reserved as zeros and filled in last, when the length and the bitmap are
    // known; the values are appended behind it.
    std::string item(kHeaderLen, '\0');
    tvl::msg::ByteWriter w(item);
    std::uint16_t bits = 0;
    const std::string* texts[] = {&EpText1, &EpText2, &EpText3, &EpText4};
    if (!EpSym.empty()) {
        bits |= BitOf(kSym);
        tvl::msg::ep::PutText(w, EpSym);
    }
    if (EpPrice != 0.0) {
        bits |= BitOf(kPrice);
        w.I32(EncodePrice(EpPrice, priceDisplay));
    }
    for (int i = 0; i < 4; ++i) {
        if (!texts[i]->empty()) {
            bits |= BitOf(static_cast<Bit>(kText1 + i));
            tvl::msg::ep::PutText(w, *texts[i]);
        }
    }
    if (EpValue != 0) {
        bits |= BitOf(kValue);
        w.I32(EpValue);
    }
    // The length counts the header too. A record with only EpSym "ABC" takes 5 + 1 + 3 = 9 bytes
    // and has bitmap 1. With five texts of at most 255 characters and two 32-bit numbers the
    // maximum is 1293, well inside 16 bits.
    w.PutU16At(0, static_cast<std::uint16_t>(item.size()));
    w.PutU8At(2, 2);
    w.PutU16At(3, bits);
    out.append(item);
    return static_cast<int>(item.size());
}

int CEpItem::TvlDecode(std::string_view bytes, int priceDisplay) {
    tvl::msg::ByteReader head(bytes);
    std::size_t len = head.U16();
    // The minimum of 3 admits a record with an empty bitmap and no values. Checking len against
    // the data keeps the record from claiming bytes it does not have.
    if (!head.ok() || len < kMinLen || len > bytes.size())
        return -1;
    // Everything of the record is read inside its own length.
    tvl::msg::ByteReader r(bytes.substr(0, len));
    // Steps over the length field, so that GetSection starts at the bitmap-length byte.
    r.Skip(2);
    std::uint32_t bits = 0;
    if (!tvl::msg::ep::GetSection(r, bits))
        return -1;
    std::string* texts[] = {&EpText1, &EpText2, &EpText3, &EpText4};
    // A value whose bit is clear is not touched, so a reused record keeps its former content
    // unless Clear is called first.
    if ((bits & BitOf(kSym)) != 0 && !tvl::msg::ep::GetText(r, EpSym))
        return -1;
    if ((bits & BitOf(kPrice)) != 0)
        EpPrice = DecodePrice(r.I32(), priceDisplay);
    for (int i = 0; i < 4; ++i) {
        if ((bits & BitOf(static_cast<Bit>(kText1 + i))) != 0 && !tvl::msg::ep::GetText(r, *texts[i]))
            return -1;
    }
    if ((bits & BitOf(kValue)) != 0)
        EpValue = r.I32();
    // The length field is returned, not the bytes consumed, so the caller also steps over trailing
    // bytes that no known bit describes. The number reads above are not checked one by one; this
    // test covers them.
    return r.ok() ? static_cast<int>(len) : -1;
}
