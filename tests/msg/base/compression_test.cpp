// Compressed bodies: the empty-body frame, reasons on either side of the deflated bytes, and bodies
// that lie about their length or do not inflate.
#include <gtest/gtest.h>

#include "msg/base/Compression.h"
#include "tests/msg/base/SampleMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

// Encodes list reply messages with tvltest::Encode and decodes the frames again, checking both the
// exact text and the fields that come back. TwoLegs supplies the shared message, whose body is 47
// bytes before deflating. Other cases build a frame by hand or damage a good one at fixed offsets,
// which count on a 16-byte header followed by the ten-digit field 267.
CSampleListRplyMsg TwoLegs() {
    CSampleListRplyMsg m;
    m.Object = "-Q-";
    m.Text = "hello";
    for (const char* s : {"AA", "BB"}) {
        auto* leg = new CSampleLegItem;
        leg->LegSym = s;
        m.LegList.Add(leg);
    }
    return m;
}

TEST(Compression, EmptyBodyKeepsTheFlagFields) {
    CSampleListRplyMsg m;
    m.Object = "-Q-";
    std::string frame = tvltest::Encode(m);
    // The length in field 1 counts what follows the 16 header bytes: 15 + 6 + 6 + 6 + 5 = 38.
    EXPECT_EQ(frame, "1=000038~2=0022~267=0000000000~266=1~3=-Q-~690=1~12=1~");
    // Encoding leaves the sender's flag alone; only the decoded copy gets it, from 266=1.
    EXPECT_FALSE(m.Compressed);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CSampleListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->Compressed);
    EXPECT_EQ(got->OrigBodyLen, 0);
    EXPECT_EQ(got->LegList.GetCount(), 0);
}

TEST(Compression, BodyRoundTrips) {
    CSampleListRplyMsg m = TwoLegs();
    std::string frame = tvltest::Encode(m);
    const std::string plain = "94=hello~25=37~546=AA~26=37~25=37~546=BB~26=37~";
    // Encode also stores the plain length in the message: 9 bytes of text plus two legs of 19 make
    // 47.
    EXPECT_EQ(m.OrigBodyLen, static_cast<int>(plain.size()));
    EXPECT_EQ(frame.substr(16, 15), "267=0000000047~");
    EXPECT_EQ(frame.find(plain), std::string::npos);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CSampleListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Text, "hello");
    ASSERT_EQ(got->LegList.GetCount(), 2);
    EXPECT_EQ(got->LegList.At(1)->LegSym, "BB");
    // A copy keeps every byte of the deflated body, NULs included.
    CBaseMsg base;
    ASSERT_TRUE(tvltest::ReceiveFrame(frame, base));
    CBaseMsg copy(base);
    EXPECT_EQ(*copy.RawMsg, frame);
}

// The encoder puts reasons between "12=1~" and the deflated bytes, as peers send them.
TEST(Compression, ReasonsBeforeTheDeflatedBytes) {
    CSampleListRplyMsg m = TwoLegs();
    m.AddReason(MsgReasons::Create);
    m.AddRejectReason(MsgRejectReasons::NotFound);
    std::string frame = tvltest::Encode(m);
    // The x is 0x78, the usual first byte of a zlib stream, so the reasons end right where the
    // deflated bytes begin.
    EXPECT_NE(frame.find("12=1~27=3~28=4~x"), std::string::npos);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CSampleListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->GetReasonString(), "*Create*");
    EXPECT_EQ(got->GetRejectReasonString(), "*NotFound*");
    EXPECT_EQ(got->LegList.GetCount(), 2);
}

// A peer may instead put the reasons inside the compressed body.
TEST(Compression, ReasonsInsideTheBody) {
    const std::string plain = "27=5~94=x~25=37~546=AA~26=37~";
    std::string deflated;
    ASSERT_TRUE(tvl::msg::CompressBody(plain, 9, deflated));
    // Pads the length to ten digits: the 29 plain bytes give 0000000029.
    std::string frame = "267=" + std::string(10 - std::to_string(plain.size()).size(), '0') +
                        std::to_string(plain.size()) + "~266=1~12=1~" + deflated;
    // Room for the 16 header characters and the closing NUL. The size is taken before the header
    // is prepended, as field 1 leaves the header out.
    char header[17];
    std::snprintf(header, sizeof header, "1=%06zu~2=0022~", frame.size());
    frame = header + frame;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CSampleListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->IsReason(MsgReasons::Replace));
    EXPECT_EQ(got->Text, "x");
    EXPECT_EQ(got->LegList.GetCount(), 1);
}

TEST(Compression, BodiesThatDoNotInflateAreRefused) {
    CSampleListRplyMsg m = TwoLegs();
    std::string frame = tvltest::Encode(m);
    // Overwrites the ten digits at offset 20, after the header and "267=". The frame keeps its
    // size, so field 1 stays true and only the inflated length is wrong.
    auto withOrigLen = [&](const char* ten) {
        std::string f = frame;
        f.replace(20, 10, ten);
        return f;
    };
    // Starts as true so that a refusal has to be reported to pass.
    bool ok = true;
    // One byte short, one byte over, none at all, and far too many for the real 47.
    for (const char* lie : {"0000000046", "0000000048", "0000000000", "0099999999"}) {
        tvltest::DecodeFrame<CSampleListRplyMsg>(withOrigLen(lie), &ok);
        EXPECT_FALSE(ok) << lie;
    }
    std::string corrupt = frame;
    // A zlib stream ends in a four-byte checksum, so this changes the check value and not the
    // frame's length.
    corrupt[corrupt.size() - 3] ^= 0x55;
    tvltest::DecodeFrame<CSampleListRplyMsg>(corrupt, &ok);
    EXPECT_FALSE(ok);
    std::string out;
    EXPECT_FALSE(tvl::msg::InflateBody("x", tvl::msg::kMaxInflatedBodyLen + 1, out));
    EXPECT_FALSE(tvl::msg::InflateBody("", -1, out));
}

} // namespace
