// The compact field coder: stop-bit byte counts and bytes at the borders of each size, time and date
// pieces, string lengths, and reads that would run past the buffer.
#include <gtest/gtest.h>

#include <string>

#include "FrontEnd/Zari/factory/BinCode.h"

using tvl::msg::ByteReader;
using tvl::msg::ByteWriter;

namespace {

// Takes ints so that zero bytes and bytes above 0x7F can be written plainly. A string literal
// turned into std::string would end at its first zero byte, while appending char by char keeps it.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b)
        s += static_cast<char>(v);
    return s;
}

} // namespace

TEST(BinCode, SignedStopBitGoldenBytesAndRoundTrip) {
    struct Case {
        std::int32_t v;
        std::string bytes;
    };
    // Each byte holds seven value bits, high group first, and 0x80 marks the last byte. The top
    // value bit of the first byte is the sign, so 63 fits in one byte but 64 (0x40) would read as
    // negative there and needs a leading 0x00: 0x00, 0xC0. For -65 the low group is 0x3F, giving
    // 0xBF, and the rest is all ones, 0x7F.
    const Case cases[] = {
        {0, Bytes({0x80})},        {-1, Bytes({0xFF})},       {63, Bytes({0xBF})},
        {64, Bytes({0x00, 0xC0})}, {-65, Bytes({0x7F, 0xBF})},
    };
    for (const Case& c : cases) {
        std::string out;
        ByteWriter w(out);
        CBinCode::PutInt(w, c.v);
        EXPECT_EQ(out, c.bytes) << c.v;
    }
    // Two bytes carry 14 bits, -8192 to 8191, and four carry 28 bits, -134217728 to 134217727. The
    // list stands on both sides of these borders and at the ends of the 32-bit range.
    for (std::int32_t v : {-134217729, 134217727, -134217728, 134217728, INT32_MIN, INT32_MAX, -8192, 8191, -8193, 8192}) {
        std::string out;
        ByteWriter w(out);
        CBinCode::PutInt(w, v);
        ByteReader r(out);
        EXPECT_EQ(CBinCode::GetInt(r), v);
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.remaining(), 0u);
    }
    // One below the four-byte minimum takes a fifth byte, while the four-byte maximum still fits.
    std::string a, b;
    ByteWriter wa(a), wb(b);
    CBinCode::PutInt(wa, -134217729);
    CBinCode::PutInt(wb, 134217727);
    EXPECT_EQ(a.size(), 5u);
    EXPECT_EQ(b.size(), 4u);
}

TEST(BinCode, UnsignedStopBitSizesAndRoundTrip) {
    struct Case {
        std::uint32_t v;
        std::size_t size;
    };
    // Without a sign bit the sizes change at 2^7, 2^14, 2^21 and 2^28, and a full 32-bit value
    // takes five bytes.
    const Case cases[] = {{0, 1},       {127, 1},       {128, 2},         {16383, 2},       {16384, 3},
                          {2097151, 3}, {2097152, 4},   {268435455, 4},   {268435456, 5},   {0xFFFFFFFFu, 5}};
    for (const Case& c : cases) {
        std::string out;
        ByteWriter w(out);
        CBinCode::PutUInt(w, c.v);
        EXPECT_EQ(out.size(), c.size) << c.v;
        ByteReader r(out);
        EXPECT_EQ(CBinCode::GetUInt(r), c.v);
        EXPECT_TRUE(r.ok());
    }
    std::string out;
    ByteWriter w(out);
    CBinCode::PutUInt(w, 127);
    CBinCode::PutUInt(w, 128);
    // Values follow each other with no separator: 127 is one byte with the stop bit, 128 splits
    // into 1 and 0.
    EXPECT_EQ(out, Bytes({0xFF, 0x01, 0x80}));
}

TEST(BinCode, StopBitReadsNeverRunPastTheBuffer) {
    std::string open = Bytes({0x01, 0x02});  // no stop bit
    ByteReader r1(open);
    // A failed read gives 0, which is also a valid value, so only ok() tells the two apart.
    EXPECT_EQ(CBinCode::GetUInt(r1), 0u);
    EXPECT_FALSE(r1.ok());
    ByteReader r2(open);
    EXPECT_EQ(CBinCode::GetInt(r2), 0);
    EXPECT_FALSE(r2.ok());
    // The stop bit does come here, but on the sixth byte, and a 32-bit value has at most five.
    std::string sixBytes = Bytes({0x01, 0x01, 0x01, 0x01, 0x01, 0x81});
    ByteReader r3(sixBytes);
    CBinCode::GetUInt(r3);
    EXPECT_FALSE(r3.ok());
}

TEST(BinCode, TimeAndDatePieces) {
    std::string out;
    ByteWriter w(out);
    CBinCode::PutTime(w, "093015");
    CBinCode::PutDate(w, "20240131");
    // One byte per two digits, so the year takes two bytes, 20 and 24.
    EXPECT_EQ(out, Bytes({9, 30, 15, 20, 24, 1, 31}));
    ByteReader r(out);
    std::string t, d;
    ASSERT_TRUE(CBinCode::GetTime(r, t));
    ASSERT_TRUE(CBinCode::GetDate(r, d));
    EXPECT_EQ(t, "093015");
    EXPECT_EQ(d, "20240131");

    // A short text serves whole as its first and last piece; a piece without digits is 0.
    std::string s;
    ByteWriter ws(s);
    // Hours come from the first two characters and seconds from the last two, so "9" fills both,
    // and the missing minutes become 0.
    CBinCode::PutTime(ws, "9");
    CBinCode::PutTime(ws, "ab3015");
    EXPECT_EQ(s, Bytes({9, 0, 9, 0, 30, 15}));

    std::string shortBuf = Bytes({9, 30});
    ByteReader rs(shortBuf);
    EXPECT_FALSE(CBinCode::GetTime(rs, t));
}

TEST(BinCode, ShortAndLongStrings) {
    std::string out;
    ByteWriter w(out);
    // The length is a single byte, so 300 characters are cut to 255 without an error.
    CBinCode::PutShortString(w, std::string(300, 'x'));
    ASSERT_EQ(out.size(), 256u);
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 255);
    ByteReader r(out);
    std::string s;
    ASSERT_TRUE(CBinCode::GetShortString(r, s));
    EXPECT_EQ(s, std::string(255, 'x'));

    std::string lng;
    ByteWriter wl(lng);
    // The long form has a four-byte length and does not cut: 4 + 300 = 304.
    CBinCode::PutLongString(wl, std::string(300, 'y'));
    EXPECT_EQ(lng.size(), 304u);
    ByteReader rl(lng);
    ASSERT_TRUE(CBinCode::GetLongString(rl, s));
    EXPECT_EQ(s.size(), 300u);

    // A negative (or too long) length is refused, and a short string longer than the buffer too.
    std::string negative = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a'});
    // Four 0xFF bytes are -1 as a signed length.
    ByteReader rn(negative);
    EXPECT_FALSE(CBinCode::GetLongString(rn, s));
    std::string cut = Bytes({5, 'a', 'b'});
    ByteReader rc(cut);
    EXPECT_FALSE(CBinCode::GetShortString(rc, s));
}

TEST(BinCode, StopBitBytesMarkTheLastByte) {
    const std::uint8_t bits[] = {0x01, 0x02, 0x03};
    std::string out;
    ByteWriter w(out);
    // The return value is the number of bytes written. Only the last byte changes, 0x03 to 0x83.
    EXPECT_EQ(CBinCode::PutStopBitBytes(w, bits, 3), 3u);
    EXPECT_EQ(out, Bytes({0x01, 0x02, 0x83}));
}
