// Tests of the market-status entry record and of the list request and reply bodies.
#include <gtest/gtest.h>

#include "msg/marketdata/alert/MdxListMsgs.h"
#include "tests/msg/marketdata/book/MdTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

using mdtest::Bytes;
using mdtest::Hex;

// Prices in this record have different presence rules: a negative Price8 and a zero Price22 are
// left out, while a zero Price10 is written. The roles also sit on other members than in the
// alert: Side() reads Code20 and ImbalanceType() reads Code21.
TEST(Mdx2Item, RecordRulesAndRoles) {
    CMdx2Item i;
    i.Sym = "IBM";
    i.Price8 = -1;  // negative: left out
    i.Price22 = 0;  // zero: left out
    i.Price23 = 10.5;
    i.AlertTypes = 0x4001;
    i.Code20 = 'B';
    i.Code21 = 'C';
    std::string out;
    int n = i.TvlEncode(out);
    ASSERT_GT(n, 0);
    // The record opens with its total size in two bytes, low byte first, and that size includes
    // these two bytes, so it equals the return value.
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8), n);
    // The mask starts at index 3, behind the two size bytes and the count of mask bytes. The casts
    // stop a signed char from spreading its sign over the higher bits, and the last byte is
    // widened to unsigned so that shifting it by 24 cannot reach a sign bit.
    std::uint32_t mask = static_cast<unsigned char>(out[3]) | static_cast<unsigned char>(out[4]) << 8 |
                         static_cast<unsigned char>(out[5]) << 16 | static_cast<unsigned>(static_cast<unsigned char>(out[6])) << 24;
    EXPECT_EQ(mask & (1u << 8), 0u);
    EXPECT_EQ(mask & (1u << 22), 0u);
    EXPECT_NE(mask & (1u << 10), 0u);  // Price10 0: "0 or more"
    EXPECT_NE(mask & (1u << 23), 0u);
    CMdx2Item back;
    ASSERT_EQ(back.TvlDecode(out), n);
    EXPECT_EQ(back.Sym, "IBM");
    EXPECT_DOUBLE_EQ(back.Price23, 10.5);
    EXPECT_EQ(back.AlertFlags(), 0x4001);
    EXPECT_EQ(back.Side(), 'B');
    EXPECT_EQ(back.ImbalanceType(), 'C');
    // Every proper prefix, the empty one included, has to give -1 rather than a partly filled
    // record.
    for (int k = 0; k < n; ++k) {
        CMdx2Item cut;
        EXPECT_EQ(cut.TvlDecode(std::string_view(out).substr(0, static_cast<std::size_t>(k))), -1) << k;
    }
    back.Clear();
    EXPECT_EQ(back.PriceDisplay, 14);
    EXPECT_TRUE(back.Sym.empty());
}

// With no symbols bit 0 is clear and the mask is 0x0E; the remaining three fields are written even
// at their defaults. With two symbols it becomes 0x0F, and a two-byte count, low byte first,
// precedes the length-prefixed names.
TEST(MdxListRqst2Msg, PresenceByteAndSymbols) {
    CMdxListRqst2Msg m;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(m.Object, "-ALERT-");
    EXPECT_EQ(Hex(mdtest::Body(frame)), Hex(Bytes({1, 0x0E, 1, 0, '0', 2})));
    m.SymList = {"IBM", "HPQ"};
    m.Snapshot = true;
    m.Selector = 3;
    m.RegisterMode = 1;
    frame = tvltest::Encode(m);
    EXPECT_EQ(Hex(mdtest::Body(frame)), Hex(Bytes({1, 0x0F, 2, 0, 3, 'I', 'B', 'M', 3, 'H', 'P', 'Q', 1, 3, '1', 1})));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CMdxListRqst2Msg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->SymList, (std::vector<std::string>{"IBM", "HPQ"}));
    EXPECT_TRUE(got->Snapshot);
    EXPECT_EQ(got->Selector, 3);
    EXPECT_EQ(got->RegisterMode, 1);
    // A count of symbols that the body does not hold.
    tvltest::DecodeFrame<CMdxListRqst2Msg>(tvltest::TextFrame(91, "12=1~" + Bytes({1, 0x01, 5, 0, 3, 'I', 'B', 'M'})), &ok);
    EXPECT_FALSE(ok);
}

TEST(MdxListRply2Msg, EntriesRoundTripCompressedAndPlain) {
    // The same entries go through both forms, so a fault in compression shows as a failure of the
    // first pass alone.
    for (bool compressed : {true, false}) {
        CMdxListRply2Msg m;
        m.Compressed = compressed;
        m.Source = "Q";
        m.QuoteEntitlement0 = 4;
        for (int k = 0; k < 3; ++k) {
            auto* i = new CMdx2Item;
            i->Sym = "S" + std::to_string(k);
            i->Value12 = k;
            // The entry is handed over by raw pointer and the test does not delete it.
            m.AddMdxItem(i);
        }
        bool ok = false;
        auto got = tvltest::DecodeFrame<CMdxListRply2Msg>(tvltest::Encode(m), &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(got->Binary);
        EXPECT_EQ(got->Source, "Q");
        EXPECT_EQ(got->QuoteEntitlement0, 4);
        ASSERT_EQ(got->GetMdxItemCount(), 3);
        // The message holds the cursor: GetFirstMdxItem sets it to S0 and the next call moves on
        // to S1, whose Value12 is 1. The two calls must stay in this order.
        EXPECT_EQ(got->GetFirstMdxItem()->Sym, "S0");
        EXPECT_EQ(got->GetNextMdxItem()->Value12, 1);
    }
}

TEST(MdxListRply2Msg, EmptyReplyHasNoCountAndCountsThatLieFail) {
    CMdxListRply2Msg m;
    m.Compressed = false;
    // Mask 0x01 leaves bit 1, the entry count, clear. A missing count therefore means zero entries
    // and is not an error.
    EXPECT_EQ(Hex(mdtest::Body(tvltest::Encode(m))), Hex(Bytes({1, 0x01, 1, 0})));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CMdxListRply2Msg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->GetMdxItemCount(), 0);
    // Bit 1 is set and the four-byte count says 9, but a single 7-byte record follows: size 7,
    // four mask bytes, all zero. The reader has to fail when it runs out of records.
    tvltest::DecodeFrame<CMdxListRply2Msg>(tvltest::TextFrame(92, "12=1~" + Bytes({1, 0x02, 9, 0, 0, 0, 7, 0, 4, 0, 0, 0, 0})),
                                           &ok);
    EXPECT_FALSE(ok);
}
