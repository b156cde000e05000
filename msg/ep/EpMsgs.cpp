// Binary bodies of the EP messages, built and read byte for byte with the bounded byte reader.
#include "msg/ep/EpMsgs.h"

#include <limits>

#include "msg/base/ListRules.h"
#include "utility/convert/PriceCoding.h"

namespace {

using tvl::msg::ByteReader;
using tvl::msg::ByteWriter;
using tvl::msg::ep::kDefaultPriceDisplay;

constexpr const char* kEpObject = "-EP-";

// Bits of the update and maintenance request body.
enum RecordBit : std::uint16_t { kCode = 0, kAction, kSym, kPrice, kText1, kText2, kText3, kText4, kValue };

// Takes an int so that the computed positions kText1 + i can be passed without a cast.
constexpr std::uint16_t Bit(int b) { return static_cast<std::uint16_t>(1u << b); }

// The record section. codeUnless: the code byte is left out at this value; priceCode: the code
// the price is packed with.
std::string RecordBody(const EpRecordFields& f, int codeUnless, int priceCode) {
    // Room for the bitmap length and the 16-bit bitmap, filled in at the end. Unlike a CEpItem,
    // this section has no total length in front.
    std::string body(3, '\0');
    ByteWriter w(body);
    std::uint16_t bits = 0;
    // The value left out here must equal the absentCode the matching decoder passes to ReadRecord:
    // 0 for the update, 14 for the maintenance request. If they differ, an omitted code is read
    // back as another one.
    if (f.EpPriceDisplay != codeUnless) {
        bits |= Bit(kCode);
        w.U8(f.EpPriceDisplay);
    }
    if (f.EpAction != 0) {
        bits |= Bit(kAction);
        w.U8(static_cast<std::uint8_t>(f.EpAction));
    }
    if (!f.EpSym.empty()) {
        bits |= Bit(kSym);
        tvl::msg::ep::PutText(w, f.EpSym);
    }
    if (f.EpPrice != 0.0) {
        bits |= Bit(kPrice);
        w.I32(EncodePrice(f.EpPrice, priceCode));
    }
    const std::string* texts[] = {&f.EpText1, &f.EpText2, &f.EpText3, &f.EpText4};
    for (int i = 0; i < 4; ++i) {
        if (!texts[i]->empty()) {
            bits |= Bit(kText1 + i);
            tvl::msg::ep::PutText(w, *texts[i]);
        }
    }
    if (f.EpValue != 0) {
        bits |= Bit(kValue);
        w.I32(f.EpValue);
    }
    // A maintenance request with code 14, action 'A' and symbol "ABC" sets bits 1 and 2, so the
    // bitmap is 6 and 3 + 1 + 4 = 8 bytes result.
    w.PutU8At(0, 2);
    w.PutU16At(1, bits);
    return body;
}

// Reads the record section. absentCode: the code when the body carries none; priceCode < 0: the
// price is unpacked with the code read (or absentCode), else with priceCode.
bool ReadRecord(std::string_view body, EpRecordFields& f, int absentCode, int priceCode) {
    ByteReader r(body);
    std::uint32_t bits = 0;
    if (!tvl::msg::ep::GetSection(r, bits))
        return false;
    // The code is assigned even when absent, while the other fields keep their former values if
    // their bits are clear. It must be read before the price, which may be unpacked with it.
    f.EpPriceDisplay = (bits & Bit(kCode)) != 0 ? r.U8() : static_cast<std::uint8_t>(absentCode);
    if ((bits & Bit(kAction)) != 0)
        f.EpAction = static_cast<char>(r.U8());
    if ((bits & Bit(kSym)) != 0 && !tvl::msg::ep::GetText(r, f.EpSym))
        return false;
    // A negative priceCode selects the code just stored, as the update needs. The maintenance
    // request passes 14, so its price does not depend on the code byte it carries.
    if ((bits & Bit(kPrice)) != 0)
        f.EpPrice = DecodePrice(r.I32(), priceCode < 0 ? f.EpPriceDisplay : priceCode);
    std::string* texts[] = {&f.EpText1, &f.EpText2, &f.EpText3, &f.EpText4};
    for (int i = 0; i < 4; ++i) {
        if ((bits & Bit(kText1 + i)) != 0 && !tvl::msg::ep::GetText(r, *texts[i]))
            return false;
    }
    if ((bits & Bit(kValue)) != 0)
        f.EpValue = r.I32();
    // Catches the numbers and single bytes that ran past the end. On false, f may already be
    // partly filled.
    return r.ok();
}

} // namespace

bool CEpListRqstMsg::TvlEncode(std::string& out) {
    tvl::msg::DefaultObject(Object, kEpObject);
    // The length 2 is given explicitly because the second byte is zero; a view built from the bare
    // pointer would end after the first byte.
    static const char kEmptySection[] = {1, 0};
    return tvl::msg::EncodeBinaryMessage(*this, std::string_view(kEmptySection, 2), false, out);
}

bool CEpListRplyMsg::TvlEncode(std::string& out) {
    // Tested before anything is written: a count of 65536 would be cast to 0 while the items still
    // followed.
    if (EpList.GetCount() > std::numeric_limits<std::uint16_t>::max())
        return false;
    std::string body;
    ByteWriter w(body);
    std::uint8_t bits = 0;
    w.U8(1);
    w.U8(0);
    if (EpPriceDisplay != kDefaultPriceDisplay) {
        bits |= 1;
        w.U8(EpPriceDisplay);
    }
    if (!EpList.empty()) {
        bits |= 2;
        w.U16(static_cast<std::uint16_t>(EpList.GetCount()));
        // Items are appended straight to body, behind what the writer put there. Afterwards the
        // writer only patches the bitmap at its fixed position 1. The items take the reply's price
        // code, so that code has to precede them for the decoder.
        for (const auto& item : EpList)
            item->TvlEncode(body, EpPriceDisplay);
    }
    w.PutU8At(1, bits);
    return tvl::msg::EncodeBinaryMessage(*this, body, true, out);
}

bool CEpListRplyMsg::TvlDecode(const char*) {
    // Declared out here because body is only a view and may refer to this storage; it has to live
    // as long as the parsing does.
    std::string storage;
    std::string_view body;
    if (!tvl::msg::ReceivedBinaryBody(*this, true, storage, body))
        return false;
    ByteReader r(body);
    std::uint32_t bits = 0;
    if (!tvl::msg::ep::GetSection(r, bits))
        return false;
    // Without the bit the member keeps its value, which is 14 in a newly constructed reply.
    if ((bits & 1) != 0)
        EpPriceDisplay = r.U8();
    if ((bits & 2) != 0) {
        std::size_t count = r.U16();
        if (!r.ok())
            return false;
        // From here on pos walks through body and r is not advanced. Each item returns at least 3
        // and at most the bytes that remain, so pos always moves on and never passes the end of
        // body. A count larger than the data can hold fails at the first item that does not fit.
        std::size_t pos = r.consumed();
        for (std::size_t i = 0; i < count; ++i) {
            auto item = std::make_unique<CEpItem>();
            int n = item->TvlDecode(body.substr(pos), EpPriceDisplay);
            if (n < 0)
                return false;
            pos += static_cast<std::size_t>(n);
            // Items are added to whatever EpList already holds; nothing is cleared before
            // decoding.
            EpList.Add(std::move(item));
        }
    }
    return r.ok();
}

bool CEpUpdateMsg::TvlEncode(std::string& out) {
    tvl::msg::DefaultObject(Object, kEpObject);
    // Price and code byte agree here: the price is packed with the same EpPriceDisplay that is
    // sent, and an omitted code means 0 to the decoder.
    return tvl::msg::EncodeBinaryMessage(*this, RecordBody(*this, 0, EpPriceDisplay), true, out);
}

bool CEpUpdateMsg::TvlDecode(const char*) {
    std::string storage;
    std::string_view body;
    // The record is read only if a body was obtained. The -1 makes ReadRecord unpack the price
    // with the code from the body, or with 0 if there is none.
    return tvl::msg::ReceivedBinaryBody(*this, true, storage, body) && ReadRecord(body, *this, 0, -1);
}

bool CEpMaintRqstMsg::TvlEncode(std::string& out) {
    tvl::msg::DefaultObject(Object, kEpObject);
    // Both codes are 14 and the compression argument is false; TvlDecode below passes the same
    // three values and has to change along with them.
    return tvl::msg::EncodeBinaryMessage(*this, RecordBody(*this, kDefaultPriceDisplay, kDefaultPriceDisplay),
                                         false, out);
}

bool CEpMaintRqstMsg::TvlDecode(const char*) {
    std::string storage;
    std::string_view body;
    return tvl::msg::ReceivedBinaryBody(*this, false, storage, body) &&
           ReadRecord(body, *this, kDefaultPriceDisplay, kDefaultPriceDisplay);
}

bool CEpMaintRplyMsg::TvlEncode(std::string& out) {
    std::string body;
    ByteWriter w(body);
    // Both bits are known before writing, so nothing is patched afterwards. Result 5 with no
    // action gives the bytes 1, 1, 5; an action alone gives 1, 2 and the action byte.
    std::uint8_t bits = (EpResult != 0 ? 1 : 0) | (EpAction != 0 ? 2 : 0);
    w.U8(1);
    w.U8(bits);
    if (EpResult != 0)
        w.U8(EpResult);
    if (EpAction != 0)
        w.U8(static_cast<std::uint8_t>(EpAction));
    return tvl::msg::EncodeBinaryMessage(*this, body, false, out);
}

bool CEpMaintRplyMsg::TvlDecode(const char*) {
    std::string storage;
    std::string_view body;
    if (!tvl::msg::ReceivedBinaryBody(*this, false, storage, body))
        return false;
    ByteReader r(body);
    std::uint32_t bits = 0;
    if (!tvl::msg::ep::GetSection(r, bits))
        return false;
    // The result comes before the action, as in TvlEncode. A member whose bit is clear keeps its
    // value, 0 in a new reply.
    if ((bits & 1) != 0)
        EpResult = r.U8();
    if ((bits & 2) != 0)
        EpAction = static_cast<char>(r.U8());
    return r.ok();
}
