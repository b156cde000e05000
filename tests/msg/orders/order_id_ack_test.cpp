// Order id and acknowledgement messages: defaults, the default Object, the decode start and the
// acknowledgement's own DbsNo.
#include <gtest/gtest.h>

#include "msg/orders/AckMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "tests/msg/orders/OrderTestUtil.h"

using ordertest::BodyOfEncoded;

TEST(OrderIdMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderIdMsg>(); }
TEST(AckMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CAckMsg>(); }

TEST(OrderIdMsg, GoldenFrameAndDefaults) {
    COrderIdMsg m;
    EXPECT_EQ(BodyOfEncoded(m), "");
    m.Acct = "A1";
    m.RecordId = 12;
    m.MsgConfirm = 'Y';
    // Acct also supplies the Object, hence 3=A1~. The length 000034 counts everything after the
    // 16-character header: 5 + 6 + 5 + 6 + 6 + 6 = 34.
    EXPECT_EQ(tvltest::Encode(m), "1=000034~2=0063~3=A1~690=1~12=1~54=A1~70=12~230=Y~");
}

TEST(OrderIdMsg, ConfirmKeepsTheFirstCharacter) {
    bool ok = false;
    // YES is cut to Y without an error, and reading goes on with the next field, 56.
    auto m = tvltest::DecodeFrame<COrderIdMsg>(ordertest::Frame(63, "230=YES~56=C1~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(m->MsgConfirm, 'Y');
    EXPECT_EQ(m->ClOrdId, "C1");
}

TEST(AckMsg, ObjectAndDefaults) {
    CAckMsg m;
    EXPECT_EQ(BodyOfEncoded(m), "");
    m.Acct = "A1";
    m.LmtPrice = 1.15;
    // The price is written as the short decimal 1.15, although a double cannot hold that value
    // exactly.
    EXPECT_EQ(BodyOfEncoded(m), "54=A1~62=1.15~");
    EXPECT_EQ(m.Object, "A1");
}

TEST(AckMsg, BaseAndAcknowledgementKeepTheirOwnDbsNo) {
    bool ok = false;
    // Tag 239 occurs twice, and its place decides where it goes: the 4 before 12=1~ belongs to the
    // base, the 9 after it to the acknowledgement.
    auto m = tvltest::DecodeFrame<CAckMsg>(tvltest::TextFrame(33, "3=A1~239=4~12=1~239=9~"), &ok);
    ASSERT_TRUE(ok);
    // CAckMsg declares a DbsNo that hides the base's, so the base value has to be named with its
    // class.
    EXPECT_EQ(m->CBaseMsg::DbsNo, 4);
    EXPECT_EQ(m->DbsNo, 9);
}

TEST(AckMsg, MalformedFieldFailsAndKeepsWhatWasRead) {
    bool ok = true;
    // The empty 107=~ stops the decoding. The fields before it are kept, and 94=T~ behind it is
    // never reached, so Text stays empty.
    auto m = tvltest::DecodeFrame<CAckMsg>(ordertest::Frame(33, "29=XYZ~55=3~107=~94=T~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(m->Sym, "XYZ");
    EXPECT_EQ(m->SeqNo, 3);
    EXPECT_EQ(m->Text, "");
}
