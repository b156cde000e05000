// Mail messages: recipient lists in order, the always-written Propagate flag, default Objects and
// records opened by any list marker.
#include <gtest/gtest.h>

#include "msg/mail/MailMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

// Compares encoded mail messages with literal text, where Body drops everything through the first
// ~12=1~ and relies on that marker being present. Recipients, flags and records are also read back
// from frames, some written by hand to differ from what the encoder would send.
std::string Body(const std::string& frame) { return frame.substr(frame.find("~12=1~") + 6); }

TEST(MailItem, RoundTripsEveryField) { tvltest::ExpectItemRoundTrip<CMailItem>(); }
TEST(MailMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CMailMsg>(); }
TEST(NewMailMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CNewMailMsg>(); }
TEST(MailListRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CMailListRqstMsg>(); }
TEST(MailListRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CMailListRplyMsg>(); }

TEST(MailMsg, RecipientsInListOrder) {
    CMailMsg m;
    m.Text = "hi";
    m.StationList = {"S1", "S2", "S3"};
    std::string frame = tvltest::Encode(m);
    // Each recipient gets its own 504 field, in list order, after the text.
    EXPECT_EQ(Body(frame), "94=hi~504=S1~504=S2~504=S3~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CMailMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->StationList, m.StationList);
    got->Clear();
    EXPECT_TRUE(got->StationList.empty());
    EXPECT_TRUE(got->Text.empty());
}

TEST(NewMailMsg, PropagateTravelsAlways) {
    CNewMailMsg m;
    // Propagate is true by default and is written even so, while a false value travels as 294=0.
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(71, "690=1~12=1~294=1~"));
    m.Propagate = false;
    m.StationList = {"ABC", "DEF"};
    // Stations of a new mail travel under tag 34, not under the 504 that CMailMsg uses.
    EXPECT_EQ(Body(tvltest::Encode(m)), "34=ABC~34=DEF~294=0~");
    bool ok = false;
    // Y does not count as true here, but a frame without the tag, as on the next line, falls back
    // to true.
    EXPECT_FALSE(tvltest::DecodeFrame<CNewMailMsg>(tvltest::TextFrame(71, "12=1~294=Y~"), &ok)->Propagate);
    EXPECT_TRUE(tvltest::DecodeFrame<CNewMailMsg>(tvltest::TextFrame(71, "12=1~"), &ok)->Propagate);
    m.Clear();
    // Clear sets the flag back to its default of true, so a false value does not carry over into
    // the next use.
    EXPECT_TRUE(m.Propagate);
    EXPECT_TRUE(m.StationList.empty());
}

TEST(MailListRqstMsg, ObjectAndCompressionFields) {
    CMailListRqstMsg m;
    m.Station = "ABC";
    std::string frame = tvltest::Encode(m);
    EXPECT_NE(frame.find("~267=0000000000~266=1~3=ABC-S~"), std::string::npos) << frame;
    EXPECT_EQ(Body(frame), "34=ABC~");
}

TEST(MailListRplyMsg, RecordsBracketedWith27AndReadUnderAnyMarker) {
    CMailListRplyMsg m;
    // On an empty list the cursor answers null, so callers must check before using the item.
    EXPECT_EQ(m.GetFirstMailItem(), nullptr);
    auto* item = new CMailItem;
    item->Text = "t";
    // The reply has to own the item from here on, as the test does not delete it.
    m.AddMailItem(item);
    EXPECT_EQ(Body(tvltest::Encode(m)), "25=27~94=t~26=27~");
    bool ok = false;
    // Marker 10 opens the record just as the 27 of the writer does, and the fields up to 26=10 go
    // into one item.
    auto got = tvltest::DecodeFrame<CMailListRplyMsg>(tvltest::TextFrame(73, "12=1~25=10~94=x~70=5~26=10~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetMailItemCount(), 1);
    EXPECT_EQ(got->GetFirstMailItem()->RecordId, 5);
}

} // namespace
