// Audit-log messages: the Entitlement default that travels, default Objects, the Origin flag, and
// records opened by any list marker.
#include <gtest/gtest.h>

#include "msg/log/LogMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

// Encodes audit-log messages and compares them with literal frames, using Body to keep only what
// follows the first ~12=1~, a marker it expects to find. Decoding hand-written frames shows what
// the reader tolerates beyond what the writer produces. The list reply holds its items and hands
// them out through a first and next cursor.
std::string Body(const std::string& frame) { return frame.substr(frame.find("~12=1~") + 6); }

TEST(LogItem, RoundTripsEveryField) { tvltest::ExpectItemRoundTrip<CLogItem>(); }
TEST(LogMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CLogMsg>(); }
TEST(LogListRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CLogListRqstMsg>(); }
TEST(LogListRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CLogListRplyMsg>(); }

TEST(LogMsg, EntitlementTravelsUnlessZero) {
    CLogMsg m;
    m.Acct = "ACCT1";
    // A new message already holds 127 in Entitlement and writes it, though nobody set it. Zero is
    // the value that is left out.
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(25, "3=ACCT1~690=1~12=1~54=ACCT1~338=127~"));
    m.Entitlement = 0;
    EXPECT_EQ(Body(tvltest::Encode(m)), "54=ACCT1~");
}

TEST(LogListRqstMsg, ObjectCompressionFieldsAndOrigin) {
    CLogListRqstMsg m;
    m.Station = "ABC";
    m.Origin = true;
    std::string frame = tvltest::Encode(m);
    // The compression fields come ahead of the Object, which is built from the Station by adding
    // -S.
    EXPECT_NE(frame.find("~267=0000000000~266=1~3=ABC-S~"), std::string::npos) << frame;
    EXPECT_EQ(Body(frame), "34=ABC~84=1~");
    bool ok = false;
    EXPECT_TRUE(tvltest::DecodeFrame<CLogListRqstMsg>(frame, &ok)->Origin);
    // Being present is not enough for this flag: 84=Y reads as false, while 84=1 reads as true.
    EXPECT_FALSE(tvltest::DecodeFrame<CLogListRqstMsg>(tvltest::TextFrame(26, "12=1~84=Y~"), &ok)->Origin);
}

TEST(LogListRplyMsg, RecordsBracketedWithTenAndReadUnderAnyMarker) {
    CLogListRplyMsg m;
    for (const char* text : {"first", "second"}) {
        auto* item = new CLogItem;
        item->LogMsg = text;
        // The items are never deleted here, so the reply has to own them.
        m.AddLogItem(item);
    }
    EXPECT_EQ(Body(tvltest::Encode(m)), "25=10~105=first~26=10~25=10~105=second~26=10~");

    bool ok = false;
    // The record opens with marker 3 although the writer uses 10. After its end marker, tag 34
    // belongs to the message again and sets Station.
    auto got = tvltest::DecodeFrame<CLogListRplyMsg>(tvltest::TextFrame(27, "12=1~25=3~105=x~299=4~26=3~34=S~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Station, "S");
    CLogItem* item = got->GetFirstLogItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->LogMsg, "x");
    EXPECT_EQ(item->Flags, 4);
    EXPECT_EQ(got->GetNextLogItem(), nullptr);
    // The cursor stays at the end, so asking again still gives null.
    EXPECT_EQ(got->GetNextLogItem(), nullptr);
}

TEST(LogItem, CopiesFromPointer) {
    CLogItem src;
    src.Acct = "A";
    src.Side = 'B';
    CLogItem copy(&src);
    CLogItem assigned;
    // Assigning from a pointer copies the fields into this item; it does not make the item refer
    // to src.
    assigned = &src;
    EXPECT_EQ(copy.Side, 'B');
    EXPECT_EQ(assigned.Acct, "A");
}

} // namespace
