// The compact form: stop-bit coders with their worked examples, strings, times and dates, the base
// section, the 258-byte limit, and runs that reach past the end of the frame.
#include <gtest/gtest.h>

#include <climits>

#include "msg/base/BaseMsg.h"
#include "msg/base/StopBit.h"

namespace {

using namespace tvl::msg;

// Checks the compact binary form against bytes written out in hex, which this helper prints as
// spaced pairs. The coder tests write through a ByteWriter and read back with a ByteReader in the
// same order, since the values carry no tags. The frame tests run TvlEncode2 and then
// TvlFinalEncode2, and give the result to BaseMsgFromFrame.
std::string Hex(std::string_view b) {
    std::string s;
    // Room for a space, two digits and the terminating zero.
    char buf[4];
    for (unsigned char c : b) {
        std::snprintf(buf, sizeof buf, "%s%02X", s.empty() ? "" : " ", c);
        s += buf;
    }
    return s;
}

// Each byte carries seven bits, highest group first, and 0x80 marks the last byte. 300 is 2 * 128
// + 44, giving 02 and 2C with the stop bit, AC. Bit 0x40 of the first byte is the sign, so 64
// needs a leading 00: C0 alone reads as -64.
TEST(Compact, StopBitIntWorkedExamples) {
    const struct {
        std::int32_t v;
        const char* hex;
    } cases[] = {{0, "80"},       {1, "81"},       {63, "BF"},         {64, "00 C0"},     {100, "00 E4"},
                 {300, "02 AC"},  {8191, "3F FF"}, {8192, "00 40 80"}, {-1, "FF"},        {-64, "C0"},
                 {-65, "7F BF"},  {-300, "7D D4"}, {-8192, "40 80"},   {INT_MAX, "07 7F 7F 7F FF"},
                 {INT_MIN, "78 00 00 00 80"}};
    for (const auto& c : cases) {
        std::string out;
        ByteWriter w(out);
        EncodeStopBitInt(w, c.v);
        EXPECT_EQ(Hex(out), c.hex) << c.v;
        EXPECT_EQ(StopBitIntSize(c.v), static_cast<int>(out.size()));
        ByteReader r(out);
        // A preset value that is in no case shows whether the decoder really stored its result.
        std::int32_t back = 12345;
        ASSERT_TRUE(DecodeStopBitInt(r, back));
        EXPECT_EQ(back, c.v);
        EXPECT_EQ(r.remaining(), 0u);
    }
}

// The third run does have a stop byte, but as its sixth, and a 32-bit value takes at most five.
TEST(Compact, StopBitRunsPastTheEndFail) {
    std::int32_t v = 0;
    for (std::string_view run : {std::string_view("\x01\x02", 2), std::string_view(), std::string_view("\x00\x00\x00\x00\x00\x80", 6)}) {
        ByteReader r(run);
        EXPECT_FALSE(DecodeStopBitInt(r, v)) << Hex(run);
    }
    std::string s;
    ByteReader r1(std::string_view("abc", 3));
    EXPECT_FALSE(DecodeStopBitString(r1, s));
    char buf[4];
    std::size_t len = 0;
    ByteReader r2(std::string_view("abcd\xE5", 5));
    EXPECT_FALSE(DecodeStopBitChars(r2, buf, sizeof buf, len));  // does not fit
    std::uint8_t bits[2];
    std::size_t kept = 0;
    ByteReader r3(std::string_view("\x01\x02", 2));
    EXPECT_FALSE(DecodeStopBitBytes(r3, bits, 2, kept));
}

TEST(Compact, StringsTimesAndDates) {
    std::string out;
    ByteWriter w(out);
    EncodeStopBitString(w, "");
    EncodeStopBitString(w, "AB");
    // The length is a single byte, so 300 characters are cut to 255.
    EncodeLenString(w, std::string(300, 'z'));
    EncodeIntLenString(w, "hey");
    EncodeTime3(w, "090507");
    EncodeDate4(w, "20240131");
    const std::uint8_t bitmap[2] = {0x41, 0x02};
    EncodeStopBitBytes(w, bitmap, 2);
    EXPECT_EQ(Hex(out.substr(0, 3)), "80 41 C2");

    ByteReader r(out);
    std::string s;
    ASSERT_TRUE(DecodeStopBitString(r, s));
    EXPECT_EQ(s, "");
    ASSERT_TRUE(DecodeStopBitString(r, s));
    EXPECT_EQ(s, "AB");
    ASSERT_TRUE(DecodeLenString(r, s));
    EXPECT_EQ(s, std::string(255, 'z'));
    ASSERT_TRUE(DecodeIntLenString(r, s));
    EXPECT_EQ(s, "hey");
    ASSERT_TRUE(DecodeTime3(r, s));
    EXPECT_EQ(s, "090507");
    ASSERT_TRUE(DecodeDate4(r, s));
    EXPECT_EQ(s, "20240131");
    // Filled with 9 to show that the decoder zeroes what the run does not reach. The last byte
    // keeps its stop bit, so 02 comes back as 82.
    std::uint8_t got[3] = {9, 9, 9};
    std::size_t kept = 0;
    ASSERT_TRUE(DecodeStopBitBytes(r, got, 3, kept));
    EXPECT_EQ(kept, 2u);
    EXPECT_EQ(got[0], 0x41);
    EXPECT_EQ(got[1], 0x82);
    EXPECT_EQ(got[2], 0);
    EXPECT_EQ(r.remaining(), 0u);

    ByteReader t(std::string_view("\x09\x05\x07", 3));
    ASSERT_TRUE(DecodeTime3(t, s));
    EXPECT_EQ(s, "090507");
    // A 32-bit length larger than what remains is refused.
    ByteReader lie(std::string_view("\xFF\xFF\xFF\x7F" "ab", 6));
    // The length bytes read little-endian as 2147483647 with two bytes left. The literal is split
    // because "a" and "b" would otherwise extend the hex escape.
    EXPECT_FALSE(DecodeIntLenString(lie, s));
    ByteReader shortLen(std::string_view("\x05" "ab", 3));
    EXPECT_FALSE(DecodeLenString(shortLen, s));
}

// The frame is '2', the body length, the type (B9 is 185), then the base section. Its length byte
// counts itself: 04 covers 04 C0 58 D9. In the flags byte 0x40 announces Object and 0x20
// Instrument, with 0x80 as stop bit. Object ends in D9, which is 'Y' plus the stop bit.
TEST(Compact, BaseSectionGolden) {
    CBaseMsg m(MsgTypes::Quote2Msg);
    m.Object = "XY";
    std::string out;
    EXPECT_EQ(m.TvlEncode2(out), 7);
    ASSERT_TRUE(m.TvlFinalEncode2(out));
    EXPECT_EQ(Hex(out), "32 04 B9 04 C0 58 D9");
    m.Instrument = 'O';
    m.TvlEncode2(out);
    ASSERT_TRUE(m.TvlFinalEncode2(out));
    EXPECT_EQ(Hex(out), "32 05 B9 05 E0 58 D9 4F");

    CBaseMsg r;
    ASSERT_TRUE(BaseMsgFromFrame(out, r));
    EXPECT_EQ(r.Encoding, '2');
    EXPECT_EQ(r.MsgType, 185);
    EXPECT_EQ(r.Object, "XY");
    EXPECT_EQ(r.Instrument, 'O');
    EXPECT_EQ(r.BodyOffset, 8);
    std::string obj;
    CBaseMsg probe;
    EXPECT_TRUE(probe.TvlDecodeObject2(out.data() + 3, out.size() - 3, obj));
    EXPECT_EQ(obj, "XY");

    CBaseMsg empty(MsgTypes::Quote2Msg);
    empty.TvlEncode2(out);
    ASSERT_TRUE(empty.TvlFinalEncode2(out));
    EXPECT_EQ(Hex(out), "32 02 B9 02 80");
    // Without an Object in the section the probe returns false.
    EXPECT_FALSE(probe.TvlDecodeObject2(out.data() + 3, out.size() - 3, obj));
}

// One length byte limits the body to 255, and three header bytes make 258. The header decoder
// returns 0 once it has all three bytes, 1 when a compact header is cut short, and 2 when the data
// does not start as compact.
TEST(Compact, FrameLimitAndHeader) {
    CBaseMsg m(MsgTypes::Quote2Msg);
    std::string out;
    m.TvlEncode2(out);
    out.resize(258, 'a');
    EXPECT_TRUE(m.TvlFinalEncode2(out));
    EXPECT_EQ(m.MsgBodyLen, 255);
    out.resize(259, 'a');
    EXPECT_FALSE(m.TvlFinalEncode2(out));

    CBaseMsg h;
    EXPECT_EQ(h.TvlDecodeHeader2("1=0", 3), 2);
    EXPECT_EQ(h.TvlDecodeHeader2(nullptr, 0), 2);
    EXPECT_EQ(h.TvlDecodeHeader2("2\x05", 2), 1);
    EXPECT_EQ(h.TvlDecodeHeader2("2\x05\xB9", 3), 0);
    EXPECT_EQ(h.MsgLen, 8);
    EXPECT_EQ(h.MsgType, 185);
}

// The last two frames have no base section at all, and a stated length of 5 with one byte present.
TEST(Compact, BrokenBaseSections) {
    CBaseMsg r;
    // Object run without its stop byte, Instrument missing, base length beyond the frame.
    for (std::string_view f : {std::string_view("\x32\x03\xB9\x04\xC0\x58", 6), std::string_view("\x32\x02\xB9\x02\xA0", 5),
                               std::string_view("\x32\x02\xB9\x09\x80", 5), std::string_view("\x32\x00\xB9", 3),
                               std::string_view("\x32\x05\xB9\x04", 4)})
        EXPECT_FALSE(BaseMsgFromFrame(std::string(f), r)) << Hex(f);
}

} // namespace

namespace {

// A byte of an accented letter already has 0x80 set and would read as the end of the run, so the
// compact form refuses text that the text form accepts. Refusal is a returned size of 0.
TEST(Compact, ObjectThatCannotTravelIsRefused) {
    for (const char* bad : {"A\xC3\xA9", "A\x01"}) {
        CBaseMsg m(MsgTypes::Quote2Msg);
        m.Object = bad;
        std::string out;
        EXPECT_EQ(m.TvlEncode2(out), 0) << bad;
    }
}

} // namespace
