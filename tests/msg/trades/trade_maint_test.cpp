// Trade maintenance request and reply: the three masks (always written, read as 0 when absent,
// Flags2Mask 0 reaching the receiver as 0), the one-character flags and the reply's fields.
#include <gtest/gtest.h>

#include "msg/trades/TradeMaintMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"
#include "tests/msg/support/FrameText.h"

TEST(TradeMaint, RoundTripEveryField) {
    tvltest::ExpectMessageRoundTrip<CTradeMaintRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CTradeMaintRplyMsg>();
}

TEST(TradeMaintRqst, NewRequestWritesTheMasks) {
    CTradeMaintRqstMsg m;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(m)), "302=1048575~296=32767~442=1~");
    m.FieldMask = 0;
    m.Acct = "A1";
    m.Marketable = true;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(tvltest::BodyOf(frame), "54=A1~175=1~302=1048575~296=0~442=1~");
    EXPECT_EQ(m.Object, "A1");
}

TEST(TradeMaintRqst, Flags2MaskZeroReachesTheReceiverAsZero) {
    CTradeMaintRqstMsg m;
    m.Flags2Mask = 0;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(tvltest::BodyOf(frame), "302=1048575~296=32767~442=0~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CTradeMaintRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Flags2Mask, 0);
    EXPECT_EQ(got->FlagsMask, 1048575);
}

TEST(TradeMaintRqst, AbsentMasksReadAsChangingNothing) {
    bool ok = false;
    // A sender that leaves 442 out at 0, as older ones do, is read as 0 too.
    auto got = tvltest::DecodeFrame<CTradeMaintRqstMsg>(tvltest::TextFrame(56, "3=A1~12=1~54=A1~175=Y~206=0~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->FieldMask, 0);
    EXPECT_EQ(got->FlagsMask, 0);
    EXPECT_EQ(got->Flags2Mask, 0);
    EXPECT_FALSE(got->Marketable);
    EXPECT_FALSE(got->ClearFlag);
    EXPECT_TRUE(got->EcnFee);

    auto bad = tvltest::DecodeFrame<CTradeMaintRqstMsg>(tvltest::TextFrame(56, "3=A1~12=1~296=7~58=~302=9~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(bad->FieldMask, 7);
    EXPECT_EQ(bad->FlagsMask, 0);
}

TEST(TradeMaintRply, NewReplyWritesNothing) {
    CTradeMaintRplyMsg m;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(m)), "");
    m.Action = 'U';
    m.Date = "20240131";
    m.TankIndexRecNo = 9;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(m)), "146=U~106=20240131~126=9~");
}
