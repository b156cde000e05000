// Tests of the book entry record: its bytes, its presence rules, and refusal of short or lying records.
#include <gtest/gtest.h>

#include "msg/marketdata/book/BookItem.h"
#include "tests/msg/marketdata/book/MdTestBytes.h"

using mdtest::Bytes;
using mdtest::Hex;

namespace {

// Fills the first five fields of the record, so the tests below can count on presence bits 0 to 4.
CBookItem SampleItem() {
    CBookItem i;
    i.Side = 'B';
    i.Size = 100;
    i.Price = 10.5;
    i.Time = "093000";
    i.MarketMakerId = "ARCA";
    return i;
}

} // namespace

// The 21 bytes are the size byte, the count of presence bytes, two presence bytes, side, four of
// size, four of price, three of time, and a length-prefixed name. At scale 14 the price has four
// decimals: 10.5 becomes 105000, which is 0x00019A28, low byte first. The scale is not in the
// record, so both sides must be given the same one.
TEST(BookItem, RecordBytes) {
    std::string out;
    ASSERT_EQ(SampleItem().TvlEncode(out, 14), 21);
    EXPECT_EQ(Hex(out), Hex(Bytes({21, 2, 0x1F, 0, 'B', 100, 0, 0, 0, 0x28, 0x9A, 0x01, 0, 9, 30, 0, 4, 'A', 'R', 'C', 'A'})));
    CBookItem back;
    ASSERT_EQ(back.TvlDecode(out, 14), 21);
    EXPECT_EQ(back.Side, 'B');
    EXPECT_EQ(back.Size, 100);
    EXPECT_DOUBLE_EQ(back.Price, 10.5);
    EXPECT_EQ(back.Time, "093000");
    EXPECT_EQ(back.MarketMakerId, "ARCA");
    EXPECT_EQ(back.ExtraNo, -1);
}

// Zero is a real ExtraNo, so -1 is the value that stands for "not given". Presence bit 6 and four
// bytes take the record from 4 to 8.
TEST(BookItem, ExtraNoZeroIsWrittenMinusOneIsNot) {
    CBookItem i;
    std::string out;
    ASSERT_EQ(i.TvlEncode(out, 14), 4);  // nothing but the header
    i.ExtraNo = 0;
    out.clear();
    ASSERT_EQ(i.TvlEncode(out, 14), 8);
    EXPECT_EQ(Hex(out), Hex(Bytes({8, 2, 0x40, 0, 0, 0, 0, 0})));
    CBookItem back;
    back.TvlDecode(out, 14);
    EXPECT_EQ(back.ExtraNo, 0);
    EXPECT_EQ(back.SlotNo(), 0);
}

TEST(BookItem, PriceZeroTravelsAsNothing) {
    CBookItem i = SampleItem();
    i.Price = 0;
    std::string out;
    i.TvlEncode(out, 14);
    CBookItem back;
    back.Price = 7;
    ASSERT_GT(back.TvlDecode(out, 14), 0);
    // Decoding into a used item can therefore leave old values in it; a caller who needs 0 here
    // must start from a fresh item.
    EXPECT_EQ(back.Price, 7);  // absent fields keep their values
}

TEST(BookItem, RefusesShortAndLyingRecords) {
    std::string good;
    SampleItem().TvlEncode(good, 14);
    for (std::size_t n = 0; n < good.size(); ++n) {
        CBookItem b;
        EXPECT_EQ(b.TvlDecode(std::string_view(good).substr(0, n), 14), -1) << n;
    }
    std::string shortLen = good;
    // The header, side and size take 9 bytes, so the price would end at 13, past the stated 10,
    // although the string itself still holds all 21.
    shortLen[0] = 10;  // the fields run past the record's own length
    CBookItem b;
    EXPECT_EQ(b.TvlDecode(shortLen, 14), -1);
    std::string zero = good;
    // A record of size zero would not move a reader of consecutive records forward.
    zero[0] = 0;
    EXPECT_EQ(b.TvlDecode(zero, 14), -1);
}

// Four hundred characters cannot be counted by a one-byte size. The refusal leaves the output as
// it was, so a caller's earlier bytes survive.
TEST(BookItem, RecordOverItsLengthByteIsRefused) {
    CBookItem i;
    i.MarketMakerId = std::string(200, 'M');
    i.EntryId = std::string(200, 'E');
    std::string out = "x";
    EXPECT_EQ(i.TvlEncode(out, 14), -1);
    EXPECT_EQ(out, "x");
}
