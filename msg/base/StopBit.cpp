// Implementation of the compact-form byte coders, bounded by the reader's end on every read.
#include "msg/base/StopBit.h"

#include <cstdio>
#include <cstring>

namespace tvl::msg {

// Bytes are appended until one has its high bit set; that byte ends the text and adds its low
// seven bits, so 0x41 0xC2 reads as "AB". If the input ends first, out keeps the partial text.
bool DecodeStopBitString(ByteReader& r, std::string& out) {
    out.clear();
    for (;;) {
        std::uint8_t b = r.U8();
        if (!r.ok())
            return false;
        if (b & 0x80) {
            // A bare 0x80 only ends the text, which is how an empty string can be read.
            if ((b & 0x7F) != 0)
                out += static_cast<char>(b & 0x7F);
            return true;
        }
        out += static_cast<char>(b);
    }
}

// cap includes the closing NUL. Use buf and len only after true, since a failure can leave
// unterminated characters.
bool DecodeStopBitChars(ByteReader& r, char* buf, std::size_t cap, std::size_t& len) {
    len = 0;
    if (cap == 0)
        return false;
    buf[0] = '\0';
    for (;;) {
        std::uint8_t b = r.U8();
        if (!r.ok())
            return false;
        char c = static_cast<char>(b & 0x7F);
        bool last = (b & 0x80) != 0;
        if (!(last && c == 0)) {
            // One place stays free for the NUL: with cap 4, three characters fit and a fourth
            // fails the reader.
            if (len + 1 >= cap) {
                r.Fail();
                return false;
            }
            buf[len++] = c;
        }
        if (last) {
            buf[len] = '\0';
            return true;
        }
    }
}

// Empty input writes nothing, not even an end mark.
void EncodeStopBitBytes(ByteWriter& w, const std::uint8_t* bytes, std::size_t n) {
    if (n == 0)
        return;
    for (std::size_t i = 0; i + 1 < n; ++i)
        w.U8(bytes[i]);
    w.U8(static_cast<std::uint8_t>(bytes[n - 1] | 0x80));
}

void EncodeLenString(ByteWriter& w, std::string_view s) {
    if (s.size() > 255)
        s = s.substr(0, 255);
    w.U8(static_cast<std::uint8_t>(s.size()));
    w.Bytes(s);
}

bool DecodeLenString(ByteReader& r, std::string& out) {
    std::uint8_t n = r.U8();
    std::string_view b = r.Bytes(n);
    if (!r.ok())
        return false;
    out.assign(b);
    return true;
}

void EncodeIntLenString(ByteWriter& w, std::string_view s) {
    w.U32(static_cast<std::uint32_t>(s.size()));
    w.Bytes(s);
}

bool DecodeIntLenString(ByteReader& r, std::string& out) {
    std::uint32_t n = r.U32();
    // The length is checked before any text is taken, so a bad one leaves out unchanged.
    if (!r.ok() || n > r.remaining()) {
        r.Fail();
        return false;
    }
    out.assign(r.Bytes(n));
    return true;
}

namespace {

bool DecodePairs(ByteReader& r, int n, std::string& out) {
    std::string_view b = r.Bytes(static_cast<std::size_t>(n));
    if (!r.ok())
        return false;
    out.clear();
    // Values from 100 up print three digits, which with the NUL fill buf.
    char buf[4];
    for (unsigned char c : b) {
        int k = std::snprintf(buf, sizeof buf, "%02d", c);
        out.append(buf, static_cast<std::size_t>(k));
    }
    return true;
}

} // namespace

bool DecodeTime3(ByteReader& r, std::string& out) { return DecodePairs(r, 3, out); }

void EncodeDate4(ByteWriter& w, std::string_view d) {
    w.U8(detail::DigitPairAt(d, 0));
    w.U8(detail::DigitPairAt(d, 2));
    w.U8(detail::DigitPairAt(d, 4));
    // The last pair is taken from the end, offset 6 for eight characters; the size test stops the
    // subtraction wrapping.
    w.U8(detail::DigitPairAt(d, d.size() >= 2 ? d.size() - 2 : 6));
}

bool DecodeDate4(ByteReader& r, std::string& out) { return DecodePairs(r, 4, out); }

} // namespace tvl::msg
