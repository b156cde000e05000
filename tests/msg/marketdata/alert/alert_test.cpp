// Tests of the market alert: the default presence bits, prices by their flags, the roles of the
// numbered members, longer blocks from newer senders, and short bodies.
#include <gtest/gtest.h>

#include "msg/marketdata/alert/Alert2Msg.h"
#include "tests/msg/marketdata/book/MdTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

using mdtest::Bytes;
using mdtest::Hex;

namespace {

// The explicit count matters: a literal of NUL characters would end at the first one and give an
// empty string.
std::string Zeros(int n) { return std::string(static_cast<std::size_t>(n), '\0'); }

} // namespace

// The four presence bytes number their bits from the low end: 0x3A in the second byte is bits 9,
// 11, 12 and 13, 0x2D in the third is 16, 18, 19 and 21, and 0x10 in the fourth is 28. Zero values
// still go out, so adding or dropping a default field changes this golden body.
TEST(Alert2Msg, DefaultAlertPresenceBits) {
    CAlert2Msg m;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(m.Object, "-ALERT-");
    EXPECT_NE(frame.find("273=1~"), std::string::npos);
    // Bits 9, 11, 12, 13, 16, 18, 19, 21 and 28; no price.
    // Value9, 11, 12, 13 and 16, the type block, the entitlement, the price-flag block, Value28.
    std::string expected = Bytes({4, 0x00, 0x3A, 0x2D, 0x10}) + Zeros(4 * 5) + Bytes({8}) + Zeros(8) +
                           Bytes({127, 1, 0}) + Zeros(4);
    EXPECT_EQ(Hex(mdtest::Body(frame)), Hex(expected));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAlert2Msg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->QuoteEntitlement0, 127);
    // No byte of the expected body is 14, so this is the value a fresh message starts with, kept
    // because nothing in the frame replaces it.
    EXPECT_EQ(got->PriceDisplay, 14);
}

// A price is sent because its flag is set, not because of its value: a flagged 0 goes out and an
// unflagged 5 does not. Byte 0 of the body is the number of presence bytes, so body[2] holds bits
// 8 to 15.
TEST(Alert2Msg, PriceFlagsChooseThePrices) {
    CAlert2Msg m;
    m.PriceFlags = 0x01;  // Price8 given, and it is 0
    m.Price10 = 5;        // not flagged: not sent
    std::string body = mdtest::Body(tvltest::Encode(m));
    EXPECT_EQ(static_cast<unsigned char>(body[2]) & 0x01, 0x01);  // bit 8
    EXPECT_EQ(static_cast<unsigned char>(body[2]) & 0x04, 0x00);  // bit 10

    // All five flags are on, one for each price, and the values need no more than two decimals, so
    // they survive the scale code 12.
    m.PriceFlags = 0x1F;
    m.PriceDisplay = 12;
    m.Price8 = 1.5;
    m.Price10 = 2.25;
    m.Price20 = 3;
    m.Price26 = 4.75;
    m.Price27 = 5.5;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAlert2Msg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(got->Price8, 1.5);
    EXPECT_DOUBLE_EQ(got->Price10, 2.25);
    EXPECT_DOUBLE_EQ(got->Price20, 3);
    EXPECT_DOUBLE_EQ(got->Price26, 4.75);
    EXPECT_DOUBLE_EQ(got->Price27, 5.5);
    EXPECT_EQ(got->PriceDisplay, 12);
}

TEST(Alert2Msg, EveryMemberAndRoleRoundTrips) {
    CAlert2Msg m;
    m.Value1 = 7;
    m.Sym = "IBM";
    // 300 does not fit a one-byte length, so this text fails to come back whole if its length is
    // ever narrowed.
    m.Text3 = std::string(300, 'x');  // long text: a 32-bit length
    m.Text4 = "AB";
    m.Value5 = 13;
    m.Code6 = 'R';
    m.Code7 = 'Y';
    m.Value9 = -1;  // not sent: stays 0
    m.Value12 = 1200;
    m.Value13 = 1300;
    m.Time14 = "093000";
    m.Code15 = 'Y';
    m.Value16 = 2;
    m.Time17 = "160000";
    // Both words have high bits set, which would show up as changed values if they passed through
    // a narrower or sign-extended type.
    m.AlertTypes = {0xC021u, 0x80000001u};
    m.QuoteEntitlement0 = 12;
    m.Source = "Q";
    m.Text23 = "T1";
    m.Code24 = 'S';
    m.Code25 = 'O';
    m.Value28 = 99;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAlert2Msg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Value1, 7);
    EXPECT_EQ(got->Sym, "IBM");
    EXPECT_EQ(got->Text3, m.Text3);
    EXPECT_EQ(got->Text4, "AB");
    EXPECT_EQ(got->Value5, 13);
    EXPECT_EQ(got->Code6, 'R');
    EXPECT_EQ(got->Code7, 'Y');
    EXPECT_EQ(got->Value9, 0);
    EXPECT_EQ(got->Value12, 1200);
    EXPECT_EQ(got->Value13, 1300);
    EXPECT_EQ(got->Time14, "093000");
    EXPECT_EQ(got->Code15, 'Y');
    EXPECT_EQ(got->Value16, 2);
    EXPECT_EQ(got->Time17, "160000");
    EXPECT_EQ(got->AlertTypes, m.AlertTypes);
    EXPECT_EQ(got->Text23, "T1");
    EXPECT_EQ(got->Value28, 99);
    // The named accessors read numbered members: Exchange() gives Source, AlertFlags() the first
    // alert type, Side() Code24 and ImbalanceType() Code25. Renumbering a member has to keep these
    // pairs.
    EXPECT_EQ(got->Exchange(), "Q");
    EXPECT_EQ(got->AlertFlags(), 0xC021u);
    EXPECT_EQ(got->Side(), 'S');
    EXPECT_EQ(got->ImbalanceType(), 'O');
    EXPECT_EQ(got->QuoteEntitlement0, 12);
}

// Each block starts with its own length, so the reader takes the part it knows and jumps over the
// rest. Of the ten type bytes the first eight make two low-byte-first words, 1 2 3 4 giving
// 0x04030201, and 9 and 10 are dropped, as is 0xEE in the flag block. Without the jump, 9 would be
// taken for the next length and "N" would be lost. The flags are 0x03 while presence bits 8 and 10
// are clear, so no price is read.
TEST(Alert2Msg, LongerBlocksAreSkippedWhole) {
    // Bits 18 and 21 only: a 10-byte type block and a 2-byte price-flag block, then bit 22's text.
    std::string body = Bytes({4, 0x00, 0x00, 0x64, 0x00, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 0x03, 0xEE, 1, 'N'});
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAlert2Msg>(tvltest::TextFrame(90, "273=1~12=1~" + body), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->AlertTypes[0], 0x04030201u);
    EXPECT_EQ(got->AlertTypes[1], 0x08070605u);
    EXPECT_EQ(got->PriceFlags, 0x03);
    EXPECT_EQ(got->Source, "N");
}

TEST(Alert2Msg, ShortBodiesAreRefused) {
    CAlert2Msg m;
    m.Sym = "IBM";
    m.Text3 = "abc";
    std::string frame = tvltest::Encode(m);
    std::string body = mdtest::Body(frame);
    // The first 16 characters are left out because TextFrame builds the start of the frame itself;
    // head is what lies between them and the body.
    std::string head = frame.substr(16, frame.size() - 16 - body.size());
    for (std::size_t n = 0; n < body.size(); ++n) {
        // Starting from true means a decode that does not report its failure cannot pass.
        bool ok = true;
        tvltest::DecodeFrame<CAlert2Msg>(tvltest::TextFrame(90, head + body.substr(0, n)), &ok);
        EXPECT_FALSE(ok) << n;
    }
    // A long text whose length runs past the frame.
    bool ok = true;
    // Presence bit 3 announces Text3, and its length bytes read 0x7FFFFFFF with one character
    // behind them. Adding a position to that length in a signed 32-bit int would overflow, so the
    // bound has to be checked against the bytes left.
    tvltest::DecodeFrame<CAlert2Msg>(tvltest::TextFrame(90, "273=1~12=1~" + Bytes({4, 0x08, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'a'})), &ok);
    EXPECT_FALSE(ok);
}

TEST(Alert2Msg, TwinTypesDecodeIntoTheSameClass) {
    CAlert2Msg m;
    m.Sym = "PETR4";
    std::string frame = tvltest::Encode(m);
    // Both strings are seven characters long, so the frame keeps its size and any length written
    // in it stays right.
    frame.replace(frame.find("2=0090~"), 7, "2=0181~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAlert2Msg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->MsgType, 181);
    EXPECT_EQ(got->Sym, "PETR4");
}
