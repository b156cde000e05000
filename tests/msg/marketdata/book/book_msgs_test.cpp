// Tests of the book request and the book snapshot reply (header fields, entry records, compression).
#include <gtest/gtest.h>

#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "tests/msg/marketdata/book/MdTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

TEST(BookRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CBookRqstMsg>(); }

// The body is plain tagged text in a fixed order, and SnapQuote true is written as 1.
TEST(BookRqstMsg, GoldenBody) {
    CBookRqstMsg m;
    m.Origin = "ARCA";
    m.Sym = "IBM";
    m.SnapQuote = true;
    m.Registering = 1;
    m.DisplayType = 4;
    EXPECT_EQ(mdtest::Body(tvltest::Encode(m)), "84=ARCA~29=IBM~52=1~19=1~269=4~");
    bool ok = false;
    // Y is not accepted as true for this flag, and the decode still succeeds. Registering is
    // missing from the frame and keeps its default of 2.
    auto got = tvltest::DecodeFrame<CBookRqstMsg>(tvltest::TextFrame(46, "12=1~52=Y~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(got->SnapQuote);
    EXPECT_EQ(got->Registering, 2);
}

TEST(BookRplyMsg, RoundTripsHeaderFields) { tvltest::ExpectMessageRoundTrip<CBookRplyMsg>(); }

// The header is text and the entries are binary, placed directly behind the count with no
// separator. Presence byte 0x05 marks side and price, which makes 4 + 1 + 4 = 9 bytes.
TEST(BookRplyMsg, EntriesFollowTheCountUncompressed) {
    CBookRplyMsg m;
    m.Compressed = false;
    m.Origin = "ARCA";
    m.Sym = "IBM";
    // The entry does not carry its scale, so field 253 has to be read before the records; at
    // another code 125 would not come back as 1.25.
    m.PriceDisplay = 12;
    auto* i = new CBookItem;
    i->Side = 'S';
    i->Price = 1.25;  // 125 at code 12
    m.AddBookItem(i);
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(mdtest::Hex(mdtest::Body(frame)),
              mdtest::Hex("261=127~84=ARCA~29=IBM~253=12~25=1~" + mdtest::Bytes({9, 2, 0x05, 0, 'S', 125, 0, 0, 0})));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBookRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetBookItemCount(), 1);
    EXPECT_DOUBLE_EQ(got->GetFirstBookItem()->Price, 1.25);
    // The end of the entries is reported as a null pointer, which is what the loops over them rely
    // on.
    EXPECT_EQ(got->GetNextBookItem(), nullptr);
    EXPECT_EQ(got->SourceNo(), 127);
}

// Compressed is not set here, so this covers the default form, and the decoded message reports it
// too.
TEST(BookRplyMsg, CompressedRoundTripWithEntries) {
    CBookRplyMsg m;
    m.QuoteEntitlement0 = 5;
    m.Underlying = "IBM";
    for (int k = 0; k < 3; ++k) {
        auto* i = new CBookItem;
        i->Side = k % 2 ? 'S' : 'B';
        i->Size = 100 * (k + 1);
        i->Price = 10 + k;
        i->EntryId = "E" + std::to_string(k);
        m.AddBookItem(i);
    }
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBookRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->Compressed);
    EXPECT_EQ(got->SourceNo(), 5);
    ASSERT_EQ(got->GetBookItemCount(), 3);
    int k = 0;
    // The position is kept in the message, not in the caller, so two walks over one reply cannot
    // be nested; GetFirstBookItem starts again from the beginning.
    for (CBookItem* i = got->GetFirstBookItem(); i != nullptr; i = got->GetNextBookItem(), ++k) {
        EXPECT_EQ(i->Size, 100 * (k + 1));
        EXPECT_DOUBLE_EQ(i->Price, 10 + k);
        EXPECT_EQ(i->EntryId, "E" + std::to_string(k));
    }
}

// Unlike the market-status list reply, this one writes its count even when it is 0.
TEST(BookRplyMsg, EmptyReplyCountsZero) {
    CBookRplyMsg m;
    m.Compressed = false;
    EXPECT_EQ(mdtest::Body(tvltest::Encode(m)), "261=127~25=0~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBookRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->GetBookItemCount(), 0);
}

TEST(BookRplyMsg, CountsThatLieAreMalformed) {
    std::string rec = mdtest::Bytes({9, 2, 0x05, 0, 'S', 125, 0, 0, 0});
    // Four ways for a body to disagree with itself: two entries announced and one present, a
    // 9-byte record cut to 6, a negative count, and a record that claims 40 bytes where 9 remain.
    // Each must be refused without reading past the end.
    for (const std::string& body : {"25=2~" + rec, "25=1~" + rec.substr(0, 6), std::string("25=-1~"),
                                    "25=1~" + mdtest::Bytes({40, 2, 0x05, 0, 'S', 125, 0, 0, 0})}) {
        bool ok = true;
        tvltest::DecodeFrame<CBookRplyMsg>(tvltest::TextFrame(47, "12=1~" + body), &ok);
        EXPECT_FALSE(ok) << mdtest::Hex(body);
    }
}
