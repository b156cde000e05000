// Destination lists and proprietary destinations: name de-duplication and the name cursor, default
// Objects, the record's instrument rule, and the maintenance request's FlagsMask.
#include <gtest/gtest.h>

#include "msg/dest/DestListMsgs.h"
#include "msg/dest/PropDestMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

// Checks the destination messages as exact text: a message is encoded, then either the whole frame
// is compared with one from TextFrame, or Body cuts off everything through the first ~12=1~ so
// that only the message's own fields remain. Body counts on that marker being in the frame.
// Decoding is fed encoded or hand-written frames and reports through ok whether the frame could be
// read.
std::string Body(const std::string& frame) { return frame.substr(frame.find("~12=1~") + 6); }

TEST(DestListRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CDestListRqstMsg>(); }
TEST(DestListRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CDestListRplyMsg>(); }
TEST(PropDestItem, RoundTripsEveryField) { tvltest::ExpectItemRoundTrip<CPropDestItem>(); }
TEST(PropDestListRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CPropDestListRqstMsg>(); }
TEST(PropDestListRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CPropDestListRplyMsg>(); }
TEST(PropDestListMaintRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CPropDestListMaintRqstMsg>(); }

TEST(DestListRqstMsg, ObjectDefaultsToStation) {
    CDestListRqstMsg m;
    m.Station = "TR01";
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(28, "3=TR01-S~690=1~12=1~34=TR01~"));
    // With the same Station this request gets no default Object, so its frame has no tag 3, unlike
    // the TR01-S above.
    CPropDestListRqstMsg p;
    p.Station = "TR01";
    EXPECT_EQ(tvltest::Encode(p), tvltest::TextFrame(94, "690=1~12=1~34=TR01~"));
}

TEST(DestListRplyMsg, AddDestSkipsDuplicatesButDecodeKeepsThem) {
    CDestListRplyMsg m;
    EXPECT_EQ(m.GetFirstDest(), "");
    EXPECT_TRUE(m.AddDest("NYSE"));
    EXPECT_TRUE(m.AddDest("ARCA"));
    // A duplicate still returns true although nothing is added, so the result does not tell
    // whether the list grew. The comparison is case-sensitive, which makes nyse the third entry.
    EXPECT_TRUE(m.AddDest("NYSE"));
    EXPECT_TRUE(m.AddDest("nyse"));
    EXPECT_EQ(m.GetDestCount(), 3);
    m.BulletDestList = {"B1"};
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(Body(frame), "68=NYSE~68=ARCA~68=nyse~312=B1~");

    bool ok = false;
    // Decoding bypasses the duplicate check of AddDest: both X entries stay, and the 312 entry
    // between them goes to the other list without disturbing their order.
    auto got = tvltest::DecodeFrame<CDestListRplyMsg>(tvltest::TextFrame(29, "12=1~68=X~312=B~68=X~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->GetDestCount(), 2);
    EXPECT_EQ(got->BulletDestList, std::vector<std::string>{"B"});
    EXPECT_EQ(got->GetFirstDest(), "X");
    EXPECT_EQ(got->GetNextDest(), "X");
    EXPECT_EQ(got->GetNextDest(), "");
    // Once past the end, the cursor keeps answering with an empty name instead of wrapping round
    // to the first entry.
    EXPECT_EQ(got->GetNextDest(), "");
}

TEST(PropDestItem, InstrumentLeftOutOnlyAtZero) {
    CPropDestItem item;
    item.Dest = "D";
    std::string out;
    item.TvlEncode(out);
    EXPECT_EQ(out, "68=D~");
    item.Instrument = 'E';
    out.clear();
    item.TvlEncode(out);
    EXPECT_EQ(out, "68=D~308=E~");
}

TEST(PropDestListRplyMsg, RecordsAreBracketedAndClearKeepsStation) {
    CPropDestListRplyMsg m;
    m.Station = "TR01";
    auto* item = new CPropDestItem;
    item->Dest = "D";
    item->Region = 2;
    // The test never deletes the item after Add, so the list has to own it.
    m.PropDestList.Add(item);
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(Body(frame), "34=TR01~25=33~68=D~597=2~26=33~");
    // Compression must not change what the receiver sees, so the same record is sent once more
    // with it on.
    m.Compressed = true;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CPropDestListRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->PropDestList.GetCount(), 1);
    EXPECT_EQ(got->PropDestList.At(0)->Region, 2);
    got->Clear();
    EXPECT_EQ(got->PropDestList.GetCount(), 0);
    // Clear removes the records but leaves Station, so a reused reply keeps the old station until
    // it is set again.
    EXPECT_EQ(got->Station, "TR01");

    auto bad = tvltest::DecodeFrame<CPropDestListRplyMsg>(tvltest::TextFrame(95, "12=1~25=33~68=A~26=33~25=33~32=~"), &ok);
    EXPECT_FALSE(ok);
    // The first record was closed by 26=33 before the empty tag 32 broke the read, so it is kept.
    // The second never reached its end marker and is not counted.
    EXPECT_EQ(bad->PropDestList.GetCount(), 1);
}

TEST(PropDestListMaintRqstMsg, FlagsMask) {
    CPropDestListMaintRqstMsg m;
    std::string frame = tvltest::Encode(m);
    EXPECT_NE(frame.find("492=502~"), std::string::npos);
    EXPECT_EQ(Body(frame), "302=7~");
    bool ok = false;
    EXPECT_EQ(tvltest::DecodeFrame<CPropDestListMaintRqstMsg>(frame, &ok)->FlagsMask, 7);
    EXPECT_TRUE(ok);
    // A fresh request holds 7, but a frame without tag 302 reads as 3. The sender therefore has to
    // write the mask even when it is at its own default.
    EXPECT_EQ(tvltest::DecodeFrame<CPropDestListMaintRqstMsg>(tvltest::TextFrame(93, "12=1~"), &ok)->FlagsMask, 3);
    EXPECT_EQ(tvltest::DecodeFrame<CPropDestListMaintRqstMsg>(tvltest::TextFrame(93, "12=1~302=1~"), &ok)->FlagsMask, 1);
    // A mask of 0 that was sent is not mistaken for a missing field.
    EXPECT_EQ(tvltest::DecodeFrame<CPropDestListMaintRqstMsg>(tvltest::TextFrame(93, "12=1~302=0~"), &ok)->FlagsMask, 0);
    m.FlagsMask = 5;
    m.Clear();
    // Clear leaves the mask at 5 rather than returning it to 7.
    EXPECT_EQ(m.FlagsMask, 5);
}

} // namespace
