// Account maintenance: the always-written masks, the default Object and version, the mask reset on
// decoding, the enforcement bit, and the three bracketed lists.
#include <gtest/gtest.h>

#include "msg/account/AcctMaintMsgs.h"
#include "tests/msg/account/AcctTestUtil.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using accttest::Body;

// The whole run of masks in wire order, 65 characters long. The last one is written even though it
// is zero, so a body holding nothing else is still not empty.
constexpr const char* kMasks = "296=536870911~302=2147483647~442=2147483647~535=1073741823~537=0~";

TEST(AcctMaintRqstMsg, DefaultRequestCarriesTheMasksOnly) {
    CAcctMaintRqstMsg m;
    // Compression is on unless switched off, as the second half of this test shows with an
    // untouched message.
    m.Compressed = false;  // to read the body as text
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(frame, tvltest::TextFrame(61, std::string("3=-ALLACCTS-~492=502~690=1~12=1~") + kMasks));

    CAcctMaintRqstMsg compressed;
    frame = tvltest::Encode(compressed);
    EXPECT_TRUE(compressed.Compressed);  // a non-empty body is still compressed
    // Encoding leaves the body's length before compression in the message itself, here the 65
    // characters of kMasks.
    EXPECT_EQ(compressed.OrigBodyLen, static_cast<int>(std::string(kMasks).size()));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAcctMaintRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->MsgVersion, 502);
    EXPECT_EQ(got->Object, "-ALLACCTS-");
    EXPECT_EQ(got->FieldMask, CAcctMaintRqstMsg::kDefaultFieldMask);
    EXPECT_EQ(got->Flags4Mask, 0);
}

// The enforcement value does two things on encoding: it is written under its own tag, and it
// raises bit 0 of Flags, which the test never sets itself.
TEST(AcctMaintRqstMsg, ShortSaleEnforcementThreeSetsFlagsBitZero) {
    CAcctMaintRqstMsg m;
    m.Compressed = false;
    m.ShortSaleEnforcement = 3;
    std::string body = Body(tvltest::Encode(m));
    EXPECT_NE(body.find("180=3~"), std::string::npos);
    // The flags value goes in between two masks, directly after tag 302, so kMasks cannot be
    // searched for as one piece in this body.
    EXPECT_NE(body.find("302=2147483647~299=1~"), std::string::npos);
    // The bit stays set in the encoded message, not just in its text: Encode changes its argument.
    EXPECT_EQ(m.Flags, 1);
}

// Decoding does not start from the constructor's masks. A frame without them leaves FieldMask,
// FlagsMask and Flags2Mask at 0, while Flags3Mask keeps its default; Flags4Mask is 0 either way,
// since that is also its default.
TEST(AcctMaintRqstMsg, MissingMasksReadAsZeroExceptFlags3And4) {
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAcctMaintRqstMsg>(tvltest::TextFrame(61, "12=1~146=C~54=A1~170=0~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->FieldMask, 0);
    EXPECT_EQ(got->FlagsMask, 0);
    EXPECT_EQ(got->Flags2Mask, 0);
    EXPECT_EQ(got->Flags3Mask, CAcctMaintRqstMsg::kDefaultFlags3Mask);
    EXPECT_EQ(got->Flags4Mask, 0);
    EXPECT_EQ(got->Action, 'C');
    EXPECT_TRUE(got->PassThru);  // presence sets it here, whatever the value
}

TEST(AcctMaintRqstMsg, ListsInWireOrderAndMarkerRules) {
    CAcctMaintRqstMsg m;
    m.Compressed = false;
    m.Action = 'C';
    m.Acct = "A1";
    m.RoutingList.Add(new CRoutingItem("NYSE"));
    m.RiskList.Add(new CRiskItem);
    auto* tier = new CMarginTierItem;
    tier->Side = 'B';
    m.MarginTierList.Add(tier);
    std::string frame = tvltest::Encode(m);
    // The lists follow the masks in a fixed order, each item between 25= and 26= with its kind: 23
    // routing, 31 risk, 38 margin tier. The untouched risk item still has text, because its -2
    // limit is written.
    EXPECT_EQ(Body(frame), std::string("146=C~54=A1~") + kMasks +
                               "25=23~68=NYSE~26=23~25=31~576=-2~26=31~25=38~58=B~26=38~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAcctMaintRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->RoutingList.GetCount(), 1);
    EXPECT_EQ(got->RiskList.GetCount(), 1);
    ASSERT_EQ(got->MarginTierList.GetCount(), 1);
    EXPECT_EQ(got->MarginTierList.At(0)->Side, 'B');

    // A marker of the account item kind is skipped: its fields are the request's own.
    got = tvltest::DecodeFrame<CAcctMaintRqstMsg>(tvltest::TextFrame(61, "12=1~25=21~54=A7~26=21~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Acct, "A7");
    EXPECT_EQ(got->RoutingList.GetCount() + got->RiskList.GetCount() + got->MarginTierList.GetCount(), 0);

    // Clear differs from decoding here: the frame brought no masks, which left FieldMask at 0, and
    // Clear puts the default back.
    got->Clear();
    EXPECT_EQ(got->FieldMask, CAcctMaintRqstMsg::kDefaultFieldMask);
    EXPECT_TRUE(got->Acct.empty());
}

// Unlike the request, the reply writes no masks and no Object, and an untouched reply goes out as
// plain text.
TEST(AcctMaintRplyMsg, GoldenFrame) {
    CAcctMaintRplyMsg m;
    m.Action = 'C';
    m.Acct = "A1";
    m.Text = "done";
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(62, "690=1~12=1~146=C~54=A1~94=done~"));
}

} // namespace
