// Tests of the book update: the packed text record, the compact form, the entry key in the Object
// and key numbers that do not fit one byte.
#include <gtest/gtest.h>

#include "msg/marketdata/book/BookUpdateMsg.h"
#include "tests/msg/marketdata/book/MdTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

using mdtest::Bytes;
using mdtest::Hex;

namespace {

CBookUpdateMsg Sample() {
    CBookUpdateMsg m;
    m.Action = 'A';
    m.Sym = "IBM";
    m.Side = 'B';
    m.Size = 100;
    m.Price = 10.5;
    m.Time = "093000";
    m.MarketMakerId = "ARCA";
    return m;
}

// Takes the message by reference because encoding fills in its Object, which the tests look at
// afterwards.
std::string Compact(CBookUpdateMsg& m) {
    std::string out;
    EXPECT_GT(m.TvlEncode2(out), 0);
    return out;
}

} // namespace

// The default Object is built from the key as symbol, @, market maker, hyphen and key number. Mask
// 0xFD 0x02 sets bits 0, 2 to 7 and 9; bit 8, the key number, is clear because KeyNo is 0. The
// entitlement 127 is written although it is the default.
TEST(BookUpdateMsg, TextRecordAndDefaultObject) {
    CBookUpdateMsg m = Sample();
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(m.Object, "IBM@ARCA-0");
    EXPECT_NE(frame.find("273=1~"), std::string::npos);
    EXPECT_EQ(Hex(mdtest::Body(frame)),
              Hex(Bytes({2, 0xFD, 0x02, 'A', 3, 'I', 'B', 'M', 'B', 100, 0, 0, 0, 0x28, 0x9A, 0x01, 0, 9, 30, 0, 4, 'A',
                         'R', 'C', 'A', 127})));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBookUpdateMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Object, "IBM@ARCA-0");
    EXPECT_EQ(got->Action, 'A');
    EXPECT_EQ(got->Sym, "IBM");
    EXPECT_EQ(got->Size, 100);
    EXPECT_DOUBLE_EQ(got->Price, 10.5);
    EXPECT_EQ(got->Time, "093000");
    EXPECT_EQ(got->MarketMakerId, "ARCA");
    EXPECT_EQ(got->SourceNo(), 127);
}

// The compact frame carries the symbol, market maker and key number in the Object alone, and the
// receiver splits IBM@ARCA-0 to get them back.
TEST(BookUpdateMsg, CompactFrameRestoresTheKeyFromTheObject) {
    CBookUpdateMsg m = Sample();
    std::string frame = Compact(m);
    EXPECT_EQ(m.Object, "IBM@ARCA-0");
    // The high bit on the last character ends the Object, so no length is stored for it.
    std::string base = Bytes({'2', 0, 45, 12, 0xC0}) + "IBM@ARCA-" + Bytes({'0' | 0x80});
    // The second byte counts what follows the first three. The sum is 15 bytes so far, then 2 of
    // presence, 1 of action, 2 of size, 3 of price and 3 of time, less 3, which gives 23 for a
    // frame of 26.
    base[1] = static_cast<char>(base.size() + 2 + 1 + 2 + 3 + 3 - 3);
    // Numbers go out in groups of seven bits, highest first, with the high bit marking the last
    // byte. The price is 6 * 16384 + 0x34 * 128 + 0x28 = 105000. The size 100 needs a leading
    // 0x00, because bit 6 of 0x64 would otherwise read as a sign. The presence bytes end in the
    // same way, with 0x80 on the second.
    EXPECT_EQ(Hex(frame), Hex(base + Bytes({0x47, 0x80, 'A', 0x00, 0xE4, 0x06, 0x34, 0xA8, 9, 30, 0})));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBookUpdateMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Sym, "IBM");
    EXPECT_EQ(got->MarketMakerId, "ARCA");
    EXPECT_EQ(got->KeyNo, 0);
    EXPECT_EQ(got->Action, 'A');
    EXPECT_EQ(got->Side, 'B');  // absent: the compact default
    EXPECT_EQ(got->QuoteEntitlement0, 127);
    EXPECT_DOUBLE_EQ(got->Price, 10.5);
    EXPECT_EQ(got->PresenceBytes[0], 0x47);
}

// In this form action C and side B are the defaults and are left out, so a message that has
// nothing else to say ends in two empty presence bytes.
TEST(BookUpdateMsg, CompactDefaultsAndEntitlement) {
    CBookUpdateMsg m;
    m.Object = "X@Y-1";
    m.Action = 'C';
    m.Side = 'B';
    std::string frame = Compact(m);
    // Presence only: nothing is away from the compact defaults.
    EXPECT_EQ(Hex(frame.substr(frame.size() - 2)), "00 80");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBookUpdateMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Action, 'C');
    EXPECT_EQ(got->Side, 'B');
    EXPECT_EQ(got->Sym, "X");
    EXPECT_EQ(got->KeyNo, 1);
    EXPECT_EQ(got->DisplayType(), 1);

    m.QuoteEntitlement0 = 9;
    m.ExtraNo = 3;
    m.EntryId = "Q7";
    // Now the sender writes the key itself. The Object was set above for X, Y and 1, yet the
    // receiver must end up with IBM, NSDQ and 4.
    m.KeyInObject = false;
    m.Sym = "IBM";
    m.MarketMakerId = "NSDQ";
    m.KeyNo = 4;
    got = tvltest::DecodeFrame<CBookUpdateMsg>(Compact(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->SourceNo(), 9);
    EXPECT_EQ(got->SlotNo(), 3);
    EXPECT_EQ(got->EntryId, "Q7");
    EXPECT_EQ(got->Sym, "IBM");
    EXPECT_EQ(got->MarketMakerId, "NSDQ");
    EXPECT_EQ(got->KeyNo, 4);
}

// The values sit on both sides of the signed and unsigned byte limits, 127/128 and 255/256, with
// one far beyond and one negative. Each has to survive in both forms, with and without the key in
// the Object.
TEST(BookUpdateMsg, KeyNumbersOfAnySizeSurviveBothForms) {
    for (int key : {1, 127, 128, 200, 255, 256, 1000, -1}) {
        for (bool keyInObject : {true, false}) {
            CBookUpdateMsg m = Sample();
            m.KeyNo = key;
            m.KeyInObject = keyInObject;
            bool ok = false;
            auto text = tvltest::DecodeFrame<CBookUpdateMsg>(tvltest::Encode(m), &ok);
            ASSERT_TRUE(ok);
            EXPECT_EQ(text->KeyNo, key) << "text " << key;
            // Encoding changes the Object, so the compact form gets a message of its own instead
            // of the one already encoded as text.
            CBookUpdateMsg c = Sample();
            c.KeyNo = key;
            c.KeyInObject = keyInObject;
            auto compact = tvltest::DecodeFrame<CBookUpdateMsg>(Compact(c), &ok);
            ASSERT_TRUE(ok);
            EXPECT_EQ(compact->KeyNo, key) << "compact " << key << " " << keyInObject;
        }
    }
}

// Mask 0x00 0x01 announces the key byte and nothing else. The byte alone cannot tell 200 from 200
// - 256 = -56, so the number in the Object decides.
TEST(BookUpdateMsg, WrappedKeyByteFromAnOlderSenderIsTakenFromTheObject) {
    // KeyNo 200 sent as the byte 0xC8 (-56 as a signed byte) beside the Object IBM@ARCA-200.
    std::string frame = tvltest::TextFrame(45, "273=1~3=IBM@ARCA-200~12=1~" + Bytes({2, 0x00, 0x01, 0xC8}));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBookUpdateMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->KeyNo, 200);
}

// At the default scale 10.5 is stored as 105000; a price read before its own PriceDisplay would be
// divided by that scale and come out wrong.
TEST(BookUpdateMsg, PriceUsesThePriceDisplayReadBeforeIt) {
    CBookUpdateMsg m = Sample();
    m.PriceDisplay = 11;
    m.Price = 3.7;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBookUpdateMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->PriceDisplay, 11);
    EXPECT_DOUBLE_EQ(got->Price, 3.7);
}

TEST(BookUpdateMsg, TruncatedRecordsAreRefused) {
    CBookUpdateMsg m = Sample();
    std::string frame = tvltest::Encode(m);
    std::string body = mdtest::Body(frame);
    std::string head = frame.substr(16, frame.size() - 16 - body.size());
    for (std::size_t n = 0; n < body.size(); ++n) {
        bool ok = true;
        tvltest::DecodeFrame<CBookUpdateMsg>(tvltest::TextFrame(45, head + body.substr(0, n)), &ok);
        EXPECT_FALSE(ok) << n;
    }
    std::string compact = Compact(m);
    // The first 15 bytes are the header and the Object, so the cuts begin where the presence bytes
    // should start.
    for (std::size_t n = 15; n < compact.size(); ++n) {
        std::string cut = compact.substr(0, n);
        // The length is corrected for each cut, so the refusal has to come from the missing fields
        // and not from a length that disagrees with the frame.
        cut[1] = static_cast<char>(n - 3);
        bool ok = true;
        tvltest::DecodeFrame<CBookUpdateMsg>(cut, &ok);
        EXPECT_FALSE(ok) << n;
    }
}
