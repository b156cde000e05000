// Implementation of the compact-form byte coders, bounded by the reader's end on every read.
#include "msg/base/StopBit.h"

#include <cstdio>
#include <cstring>

namespace tvl::msg {

int StopBitIntSize(std::int32_t v) {
    if (v >= -64 && v <= 63)
        return 1;
    if (v >= -8192 && v <= 8191)
        return 2;
    if (v >= -1048576 && v <= 1048575)
        return 3;
    if (v >= -134217728 && v <= 134217727)
        return 4;
    return 5;
}

void EncodeStopBitInt(ByteWriter& w, std::int32_t v) {
    int n = StopBitIntSize(v);
    for (int k = n - 1; k >= 1; --k) {
        // Arithmetic shift of a negative value: done on the widened value to stay well defined.
        std::int64_t g = static_cast<std::int64_t>(v) >> (7 * k);
        w.U8(static_cast<std::uint8_t>(g & 0x7F));
    }
    w.U8(static_cast<std::uint8_t>((v & 0x7F) | 0x80));
}

void EncodeStopBitString(ByteWriter& w, std::string_view s) {
    if (s.empty()) {
        w.U8(0x80);
        return;
    }
    std::size_t at = w.size();
    w.Bytes(s);
    std::string& out = w.out();
    out[at + s.size() - 1] = static_cast<char>(out[at + s.size() - 1] | 0x80);
}

bool DecodeStopBitString(ByteReader& r, std::string& out) {
    out.clear();
    for (;;) {
        std::uint8_t b = r.U8();
        if (!r.ok())
            return false;
        if (b & 0x80) {
            if ((b & 0x7F) != 0)
                out += static_cast<char>(b & 0x7F);
            return true;
        }
        out += static_cast<char>(b);
    }
}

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
    if (!r.ok() || n > r.remaining()) {
        r.Fail();
        return false;
    }
    out.assign(r.Bytes(n));
    return true;
}

namespace {

// Decimal value of the two characters at i (a missing or non-digit character counts as 0).
std::uint8_t Pair(std::string_view s, std::size_t i) {
    int v = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
        char c = k < s.size() ? s[k] : '0';
        v = v * 10 + ((c >= '0' && c <= '9') ? c - '0' : 0);
    }
    return static_cast<std::uint8_t>(v);
}

bool DecodePairs(ByteReader& r, int n, std::string& out) {
    std::string_view b = r.Bytes(static_cast<std::size_t>(n));
    if (!r.ok())
        return false;
    out.clear();
    char buf[4];
    for (unsigned char c : b) {
        int k = std::snprintf(buf, sizeof buf, "%02d", c);
        out.append(buf, static_cast<std::size_t>(k));
    }
    return true;
}

} // namespace

void EncodeTime3(ByteWriter& w, std::string_view t) {
    w.U8(Pair(t, 0));
    w.U8(Pair(t, 2));
    w.U8(Pair(t, 4));
}

bool DecodeTime3(ByteReader& r, std::string& out) { return DecodePairs(r, 3, out); }

void EncodeDate4(ByteWriter& w, std::string_view d) {
    w.U8(Pair(d, 0));
    w.U8(Pair(d, 2));
    w.U8(Pair(d, 4));
    w.U8(Pair(d, d.size() >= 2 ? d.size() - 2 : 6));
}

bool DecodeDate4(ByteReader& r, std::string& out) { return DecodePairs(r, 4, out); }

} // namespace tvl::msg
