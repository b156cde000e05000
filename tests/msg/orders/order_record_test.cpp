// Order record request and reply: default Object, the odd write rules and the read rules.
#include <gtest/gtest.h>

#include "msg/orders/OrderRecordMsgs.h"
#include "tests/msg/orders/OrderTestUtil.h"

using ordertest::BodyOfEncoded;
using ordertest::Frame;

// Pins how order record requests and replies are written and read. Messages are filled and encoded
// to compare their bodies, and short frames are decoded to compare flags and defaults. The request
// takes an empty Object from Acct during the encode, so that check comes after it.
TEST(OrderRecordRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderRecordRqstMsg>(); }
TEST(OrderRecordRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderRecordRplyMsg>(); }

TEST(OrderRecordRqstMsg, ObjectDefaultsToAcct) {
    COrderRecordRqstMsg empty;
    EXPECT_EQ(BodyOfEncoded(empty), "");
    COrderRecordRqstMsg m;
    m.Acct = "A1";
    m.RecordId = 9;
    EXPECT_EQ(BodyOfEncoded(m), "54=A1~70=9~");
    EXPECT_EQ(m.Object, "A1");
    COrderRecordRqstMsg kept;
    kept.Acct = "A1";
    kept.Object = "X";
    tvltest::Encode(kept);
    EXPECT_EQ(kept.Object, "X");
}

TEST(OrderRecordRplyMsg, WriteRules) {
    struct Case {
        const char* name;
        void (*set)(COrderRecordRplyMsg&);
        const char* body;
    };
    // Fields with default -1 send 0 as a real value, but TargetPctVolume leaves out any negative,
    // here -0.5. Tilt sends its negatives.
    const Case cases[] = {
        {"default", [](COrderRecordRplyMsg&) {}, ""},
        {"TargetPctVolume 0", [](COrderRecordRplyMsg& m) { m.TargetPctVolume = 0.0; }, "457=0~"},
        {"TargetPctVolume -0.5", [](COrderRecordRplyMsg& m) { m.TargetPctVolume = -0.5; }, ""},
        {"MarketStructure 0", [](COrderRecordRplyMsg& m) { m.MarketStructure = 0; }, "454=0~"},
        {"Tilt -0.25", [](COrderRecordRplyMsg& m) { m.Tilt = -0.25; }, "452=-0.25~"},
        {"prices",
         [](COrderRecordRplyMsg& m) {
             // The same number in both prices shows their precision: tag 103 keeps all 14 digits,
             // tag 62 rounds up to 10.12345679.
             m.AvgExecPrice = 10.123456789012;
             m.LmtPrice = 10.123456789012;
         },
         "103=10.123456789012~62=10.12345679~"},
        {"Open", [](COrderRecordRplyMsg& m) { m.Open = true; }, "197=1~"},
    };
    for (const auto& c : cases) {
        COrderRecordRplyMsg m;
        c.set(m);
        EXPECT_EQ(BodyOfEncoded(m), c.body) << c.name;
        EXPECT_EQ(m.Object, "") << c.name;
    }
}

TEST(OrderRecordRplyMsg, ReadRules) {
    bool ok = false;
    // Open needs the value 1, so Y reads as false, while Moo turns on by presence, even with 0.
    auto m = tvltest::DecodeFrame<COrderRecordRplyMsg>(Frame(55, "197=Y~467=0~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(m->Open);
    EXPECT_TRUE(m->Moo);
    auto open = tvltest::DecodeFrame<COrderRecordRplyMsg>(Frame(55, "197=1~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(open->Open);
    // Clear has to return MarketStructure to -1, not 0, because 0 would be sent.
    open->Clear();
    EXPECT_FALSE(open->Open);
    EXPECT_EQ(open->MarketStructure, -1);
}
