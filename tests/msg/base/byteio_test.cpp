// The little-endian reader and writer of binary records: byte order, overwrites, and the sticky
// failure of a read that reaches past the end.
#include <gtest/gtest.h>

#include "msg/base/ByteIO.h"

namespace {

using tvl::msg::ByteReader;
using tvl::msg::ByteWriter;

TEST(ByteIO, LittleEndianRoundTrip) {
    std::string out;
    ByteWriter w(out);
    w.U8(0xAB);
    w.U16(0x1234);
    w.I16(-2);
    w.U32(0xDEADBEEF);
    w.I32(-5);
    w.Double(-1.25);
    w.Bytes("xy");
    w.U16(0);
    w.PutU16At(out.size() - 2, 0xBEEF);
    EXPECT_EQ(out.substr(1, 2), "\x34\x12");
    ByteReader r(out);
    EXPECT_EQ(r.U8(), 0xAB);
    EXPECT_EQ(r.U16(), 0x1234);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.U32(), 0xDEADBEEFu);
    EXPECT_EQ(r.I32(), -5);
    EXPECT_EQ(r.Double(), -1.25);
    EXPECT_EQ(r.Bytes(2), "xy");
    EXPECT_EQ(r.U16(), 0xBEEF);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteIO, ShortReadsFailForGood) {
    ByteReader r(std::string_view("\x01\x02\x03", 3));
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.U8(), 0);  // nothing more is read, not even what would fit
    EXPECT_EQ(r.remaining(), 0u);
    ByteReader lie(std::string_view("\x05", 1));
    EXPECT_EQ(lie.Bytes(static_cast<std::size_t>(-1)), "");
    EXPECT_FALSE(lie.ok());
    ByteReader none;
    EXPECT_EQ(none.Peek(), 0);
    EXPECT_FALSE(none.ok());
}

} // namespace
