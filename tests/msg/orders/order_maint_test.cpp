// Order maintenance request and reply, close-orders request and general event message.
#include <gtest/gtest.h>

#include "msg/orders/CloseOrdersMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "tests/msg/orders/OrderTestUtil.h"

using ordertest::BodyOfEncoded;
using ordertest::Frame;

// Checks four order messages through their text frames: filled messages are encoded and compared
// with an exact tag=value body, and hand-written bodies are wrapped by Frame, decoded and compared
// field by field. Encoding can change the message itself, as the maintenance request takes its
// Object from Acct at that point, so checks on Object follow the encode. Each test builds its own
// messages and shares nothing with the others.
TEST(OrderMaintRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderMaintRqstMsg>(); }
TEST(OrderMaintRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderMaintRplyMsg>(); }
TEST(GeneralEventMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CGeneralEventMsg>(); }

// The masks go out even at zero, while the other fields leave no tag at their defaults.
TEST(OrderMaintRqstMsg, DefaultRequestWritesTheThreeMasks) {
    COrderMaintRqstMsg m;
    EXPECT_EQ(BodyOfEncoded(m), "302=0~442=0~296=0~");
}

TEST(OrderMaintRqstMsg, PriceDigitsAndObject) {
    COrderMaintRqstMsg m;
    m.Acct = "A1";
    m.AvgExecPrice = 12.3456789012345;
    m.LmtPrice = 12.3456789012345;
    // One value at two precisions: tag 103 keeps all 15 digits, tag 62 rounds to 12.34567890 and
    // drops the final zero.
    EXPECT_EQ(BodyOfEncoded(m), "54=A1~103=12.3456789012345~62=12.3456789~302=0~442=0~296=0~");
    EXPECT_EQ(m.Object, "A1");
}

TEST(OrderMaintRqstMsg, MissingMasksDecodeAsZero) {
    CBaseMsg base;
    ASSERT_TRUE(tvltest::ReceiveFrame(Frame(58, "54=A1~197=Y~"), base));
    COrderMaintRqstMsg m(&base);
    // Nonzero start values prove that decoding itself puts 0 into the masks when their tags are
    // absent.
    m.FlagsMask = 5;
    m.Flags2Mask = 6;
    m.FieldMask = 7;
    ASSERT_TRUE(m.TvlDecode(nullptr));
    EXPECT_EQ(m.FlagsMask, 0);
    EXPECT_EQ(m.Flags2Mask, 0);
    EXPECT_EQ(m.FieldMask, 0);
    // 197=Y does not count as true; the next frame shows that 197=1 does.
    EXPECT_FALSE(m.Open);
    bool ok = false;
    auto open = tvltest::DecodeFrame<COrderMaintRqstMsg>(Frame(58, "197=1~296=3~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(open->Open);
    EXPECT_EQ(open->FieldMask, 3);
}

TEST(OrderMaintRplyMsg, SetsNoObject) {
    COrderMaintRplyMsg m;
    m.Acct = "A1";
    m.Text = "done";
    EXPECT_EQ(BodyOfEncoded(m), "54=A1~94=done~");
    // Read after the encode, the step at which the request would have copied Acct into Object.
    EXPECT_EQ(m.Object, "");
}

TEST(CloseOrdersMsg, GiveupsTravelInOrder) {
    CCloseOrdersMsg m;
    m.Dest = "D1";
    m.AddGiveup("G1");
    m.AddGiveup("G2");
    m.Gtc = true;
    m.OriginPid = "42";
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(ordertest::BodyOf(frame), "68=D1~69=G1~69=G2~581=1~85=42~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CCloseOrdersMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->GiveupList, (std::vector<std::string>{"G1", "G2"}));
    EXPECT_TRUE(got->Gtc);
    EXPECT_EQ(got->Dest, "D1");
    EXPECT_EQ(got->OriginPid, "42");
    // A second decode of the same frame does not repeat the giveups.
    ASSERT_TRUE(got->TvlDecode(nullptr));
    EXPECT_EQ(got->GetGiveupCount(), 2);
}

TEST(CloseOrdersMsg, GiveupCursor) {
    CCloseOrdersMsg m;
    EXPECT_EQ(m.GetNextGiveup(), "");
    EXPECT_EQ(m.GetFirstGiveup(), "");
    m.AddGiveup("G1");
    m.AddGiveup("G2");
    // Adding entries does not place the cursor; GetFirstGiveup has to be called on the filled list
    // first.
    EXPECT_EQ(m.GetNextGiveup(), "");
    EXPECT_EQ(m.GetFirstGiveup(), "G1");
    EXPECT_EQ(m.GetNextGiveup(), "G2");
    EXPECT_EQ(m.GetNextGiveup(), "");
    EXPECT_EQ(m.GetGiveupCount(), 2);
}

TEST(CloseOrdersMsg, GtcIsSetByPresence) {
    bool ok = false;
    auto m = tvltest::DecodeFrame<CCloseOrdersMsg>(Frame(39, "581=0~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(m->Gtc);
}

TEST(GeneralEventMsg, ValidFieldsDecideTheOptionalValues) {
    struct Case {
        int valid;
        int recordId;
        double trigger;
        const char* body;
    };
    // Bit 1 of ValidFields sends OrderRecordId as tag 108, even at 0. Bit 2 sends TriggerPrice as
    // tag 431, but not at 0.0, as the fourth case shows. Without their bits, 5 and 1.5 stay out of
    // the body.
    const Case cases[] = {
        {0, 0, 0.0, "433=0~432=0~"},
        {1, 0, 0.0, "433=0~432=1~108=0~"},
        {0, 5, 1.5, "433=0~432=0~"},
        {2, 5, 0.0, "433=0~432=2~"},
        {3, 5, 10.1, "433=0~432=3~108=5~431=10.1~"},
    };
    for (const auto& c : cases) {
        CGeneralEventMsg m;
        m.ValidFields = c.valid;
        m.OrderRecordId = c.recordId;
        m.TriggerPrice = c.trigger;
        EXPECT_EQ(BodyOfEncoded(m), c.body) << c.valid;
    }
}

TEST(GeneralEventMsg, ReadsEveryValueWhateverValidFieldsSays) {
    bool ok = false;
    // Tag 432 is 0 here, so the mask that holds values back on writing has no say on reading.
    auto m = tvltest::DecodeFrame<CGeneralEventMsg>(Frame(143, "433=7~432=0~108=5~431=2.5~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m->Event, 7);
    EXPECT_EQ(m->OrderRecordId, 5);
    EXPECT_EQ(m->TriggerPrice, 2.5);
    m->Clear();
    EXPECT_EQ(m->OrderRecordId, 0);
    EXPECT_EQ(m->TriggerPrice, 0.0);
}
