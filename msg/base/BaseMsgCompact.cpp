// CBaseMsg in the compact form: the 3-byte header and the base section (presence byte, Object as a
// stop-bit string, Instrument), with every read bounded by the frame.
#include "msg/base/BaseMsg.h"
#include "msg/base/StopBit.h"

namespace {
// Set in every presence byte written here, because the decoders read that byte through
// DecodeStopBitBytes, where the high bit ends the sequence.
constexpr std::uint8_t kLastBitmapByte = 0x80;
constexpr std::uint8_t kHasObject = 0x40;
constexpr std::uint8_t kHasInstrument = 0x20;
constexpr std::size_t kObjectArea = 2048;
} // namespace

namespace {
bool ObjectTravels(const std::string& object) {
    for (unsigned char c : object)
        if (c >= 0x80 || c < 0x20 || c == 0x7F)
            return false;
    return true;
}
} // namespace

int CBaseMsg::TvlEncode2(std::string& out) {
    // Tested before the clear, so a refused Object leaves out as it was; the writer overload
    // repeats the test for callers that enter there.
    if (!ObjectTravels(Object))
        return 0;
    out.clear();
    tvl::msg::ByteWriter w(out);
    return TvlEncode2(w);
}

// The writer must be empty on entry: bytes 3 and 4 are patched by absolute position and the base
// length is taken from the total size. With a fixed buffer the returned length counts bytes that
// did not fit, so the caller has to compare it with the capacity.
int CBaseMsg::TvlEncode2(tvl::msg::ByteWriter& w) {
    if (!ObjectTravels(Object))
        return 0;
    // '2', the body length (filled in last), the type, the base length and the presence byte.
    const std::uint8_t head[5] = {'2', 0, static_cast<std::uint8_t>(MsgType & 0xFF), 0, 0};
    w.Bytes(std::string_view(reinterpret_cast<const char*>(head), sizeof head));
    PresenceBits = 0;
    if (!Object.empty()) {
        PresenceBits |= kHasObject;
        tvl::msg::EncodeStopBitString(w, Object);
    }
    // 'E' is the member's initial value and is left out; on decoding, an absent bit leaves
    // Instrument untouched.
    if (Instrument != 'E') {
        PresenceBits |= kHasInstrument;
        w.U8(static_cast<std::uint8_t>(Instrument));
    }
    // The base length counts its own byte and the presence byte. With no Object and Instrument
    // 'F', 6 bytes are written: BaseLen is 3, the presence byte 0xA0 and BodyOffset 6.
    std::size_t baseLen = w.size() - 3;
    BaseLen = static_cast<std::uint8_t>(baseLen > 255 ? 255 : baseLen);
    w.PutU8At(3, BaseLen);
    PresenceBits |= kLastBitmapByte;
    w.PutU8At(4, PresenceBits);
    BodyOffset = static_cast<std::int32_t>(w.size());
    return BodyOffset;
}

bool CBaseMsg::TvlFinalEncode2(std::string& out) {
    return TvlFinalEncode2(reinterpret_cast<std::uint8_t*>(out.data()), out.size());
}

bool CBaseMsg::TvlFinalEncode2(std::uint8_t* frame, std::size_t size) {
    if (size < 3 || size > static_cast<std::size_t>(kMaxCompactFrameLen))
        return false;
    // A base section longer than its length byte can say would not read back.
    if (size > 3 && static_cast<std::size_t>(frame[3]) + 3 > size)
        return false;
    MsgBodyLen = static_cast<std::int32_t>(size - 3);
    frame[1] = static_cast<std::uint8_t>(MsgBodyLen);
    return true;
}

int CBaseMsg::TvlDecodeHeader2(const char* p, std::size_t available) {
    if (p == nullptr || available == 0 || p[0] != '2')
        return 2;
    // Set before the length test, so a result of 1 still marks the message as compact.
    Encoding = '2';
    if (available < 3)
        return 1;
    // The unsigned cast keeps lengths above 127 positive: byte 0xC8 gives a body of 200 and MsgLen
    // 203.
    MsgBodyLen = static_cast<std::uint8_t>(p[1]);
    MsgLen = MsgBodyLen + 3;
    MsgType = static_cast<std::uint8_t>(p[2]);
    BodyOffset = 3;
    return 0;
}

// Expects BodyOffset at the base length byte, where TvlDecodeHeader2 leaves it, and moves it to
// the class section on success. A message without RawMsg succeeds with nothing decoded.
bool CBaseMsg::TvlDecodeBase2() {
    if (!RawMsg)
        return true;
    std::string_view all = *RawMsg;
    if (BodyOffset < 0 || static_cast<std::size_t>(BodyOffset) >= all.size())
        return false;
    std::size_t start = static_cast<std::size_t>(BodyOffset);
    tvl::msg::ByteReader r(all.data() + start, all.size() - start);
    BaseLen = r.U8();
    std::uint8_t presence = 0;
    std::size_t kept = 0;
    if (!tvl::msg::DecodeStopBitBytes(r, &presence, 1, kept))
        return false;
    PresenceBits = presence;
    if (PresenceBits & kHasObject) {
        char area[kObjectArea];
        std::size_t len = 0;
        if (!tvl::msg::DecodeStopBitChars(r, area, sizeof area, len))
            return false;
        Object.assign(area, len);
    }
    if (PresenceBits & kHasInstrument) {
        std::uint8_t c = r.U8();
        if (!r.ok())
            return false;
        Instrument = static_cast<char>(c);
    }
    // The class section starts behind the base section as its length byte says.
    if (static_cast<std::size_t>(BaseLen) + 3 > all.size() || r.consumed() > BaseLen)
        return false;
    BodyOffset = BaseLen + 3;
    return true;
}

// Leaves the Object member and BodyOffset alone. False also means a readable section that carries
// no Object.
bool CBaseMsg::TvlDecodeObject2(const char* base, std::size_t available, std::string& out) {
    out.clear();
    if (base == nullptr || available == 0)
        return false;
    tvl::msg::ByteReader r(base, available);
    BaseLen = r.U8();
    std::uint8_t presence = 0;
    std::size_t kept = 0;
    if (!tvl::msg::DecodeStopBitBytes(r, &presence, 1, kept))
        return false;
    PresenceBits = presence;
    if (!(presence & kHasObject))
        return false;
    char area[kObjectArea];
    std::size_t len = 0;
    if (!tvl::msg::DecodeStopBitChars(r, area, sizeof area, len))
        return false;
    out.assign(area, len);
    return true;
}
