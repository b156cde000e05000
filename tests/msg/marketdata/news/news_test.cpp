// Tests of the news messages: the always-written entitlement, key lists, the headline list reply,
// the story text limit and the request's Object.
#include <gtest/gtest.h>

#include "msg/marketdata/news/NewsMsgs.h"
#include "tests/msg/marketdata/book/MdTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

TEST(NewsMsgs, RoundTripEveryField) {
    tvltest::ExpectMessageRoundTrip<CNewsHeadlineMsg>();
    tvltest::ExpectMessageRoundTrip<CNewsHeadlineRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CNewsHeadlineRplyMsg>();
    tvltest::ExpectMessageRoundTrip<CNewsStoryRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CNewsStoryRplyMsg>();
    tvltest::ExpectItemRoundTrip<CNewsHeadlineItem>();
}

// The entitlement is the one field sent at its default; the others are left out of the body.
TEST(NewsHeadlineMsg, FreshHeadlineCarriesOnlyTheEntitlement) {
    CNewsHeadlineMsg m;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(m.Object, "-NEWS-");
    EXPECT_EQ(mdtest::Body(frame), "261=127~");
}

// Zero is a valid entitlement. If it were left out, a receiver could not tell it from one that was
// not given.
TEST(NewsHeadlineItem, EntitlementZeroIsWritten) {
    CNewsHeadlineItem i;
    i.QuoteEntitlement0 = 0;
    std::string out;
    i.TvlEncode(out);
    EXPECT_EQ(out, "261=0~");
}

// Each key is a field 181 of its own, and an empty one is dropped, so positions can shift: MSFT is
// third when sent and second when received.
TEST(NewsHeadlineMsg, EmptyKeyEntriesAreSkipped) {
    CNewsHeadlineMsg m;
    m.Key = {"IBM", "", "MSFT"};
    m.Hot = true;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(mdtest::Body(frame), "261=127~255=1~181=IBM~181=MSFT~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CNewsHeadlineMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Key, (std::vector<std::string>{"IBM", "MSFT"}));
    // Hot goes by the presence of field 255, not its value, so even 0 turns it on. A sender has to
    // omit the field to mean false.
    got = tvltest::DecodeFrame<CNewsHeadlineMsg>(tvltest::TextFrame(76, "12=1~255=0~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->Hot);
}

TEST(NewsHeadlineRplyMsg, ItemsRoundTripCompressed) {
    CNewsHeadlineRplyMsg m;
    m.Service = "DJ";
    for (int k = 0; k < 2; ++k) {
        auto* i = new CNewsHeadlineItem;
        i->SeqNo = "S" + std::to_string(k);
        i->Key = {"IBM", "HPQ"};
        i->Text = "Headline " + std::to_string(k);
        // The reply receives the item by raw pointer, and the test does not delete it.
        m.AddItem(i);
    }
    bool ok = false;
    auto got = tvltest::DecodeFrame<CNewsHeadlineRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetItemCount(), 2);
    // GetFirstItem has to come before the GetNextItem calls, which move the reply's single cursor
    // on and end with null.
    CNewsHeadlineItem* first = got->GetFirstItem();
    EXPECT_EQ(first->SeqNo, "S0");
    EXPECT_EQ(first->Key, (std::vector<std::string>{"IBM", "HPQ"}));
    EXPECT_EQ(got->GetNextItem()->Text, "Headline 1");
    EXPECT_EQ(got->GetNextItem(), nullptr);
}

// Encoding changes the message itself: the test does not touch Compressed, yet it is false
// afterwards. An empty reply has no count field either.
TEST(NewsHeadlineRplyMsg, EmptyReplyGoesOutUncompressedWithoutBody) {
    CNewsHeadlineRplyMsg m;
    std::string frame = tvltest::Encode(m);
    EXPECT_FALSE(m.Compressed);
    EXPECT_EQ(mdtest::Body(frame), "");
}

// Each item stands between 25=28 and 26=28, and 55B in the second lacks its equals sign. The items
// read before the error stay in the message, so a caller must look at ok and not judge by the item
// count.
TEST(NewsHeadlineRplyMsg, MalformedSecondItemFailsAndKeepsTheFirst) {
    bool ok = true;
    auto got = tvltest::DecodeFrame<CNewsHeadlineRplyMsg>(
        tvltest::TextFrame(80, "12=1~25=28~55=A~26=28~25=28~55B~26=28~"), &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(got->GetItemCount(), 1);
    EXPECT_EQ(got->GetFirstItem()->SeqNo, "A");
}

// The story text has its own, larger limit: 15000 characters pass in both the compressed and the
// plain form, while 1500 are too many for a headline.
TEST(NewsStoryRplyMsg, LongStoryDecodesLongHeadlineDoesNot) {
    CNewsStoryRplyMsg story;
    story.Text = std::string(15000, 's');
    story.Key = {"IBM"};
    bool ok = false;
    auto got = tvltest::DecodeFrame<CNewsStoryRplyMsg>(tvltest::Encode(story), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Text.size(), 15000u);
    story.Compressed = false;
    got = tvltest::DecodeFrame<CNewsStoryRplyMsg>(tvltest::Encode(story), &ok);
    EXPECT_TRUE(ok);
    // One character over the limit can still be encoded, but the frame does not decode; a sender
    // has to watch the length itself.
    story.Text = std::string(CNewsStoryRplyMsg::kMaxStoryLen + 1, 's');
    tvltest::DecodeFrame<CNewsStoryRplyMsg>(tvltest::Encode(story), &ok);
    EXPECT_FALSE(ok);

    CNewsHeadlineMsg headline;
    headline.Text = std::string(1500, 'h');
    tvltest::DecodeFrame<CNewsHeadlineMsg>(tvltest::Encode(headline), &ok);
    EXPECT_FALSE(ok);
}

// A decoded Object is kept as received, and the default replaces it at encoding time when it is
// empty. Clearing it here is what brings -NEWS- back.
TEST(NewsHeadlineRqstMsg, ReceivedObjectIsKeptUntilEncodedEmpty) {
    bool ok = false;
    auto got = tvltest::DecodeFrame<CNewsHeadlineRqstMsg>(tvltest::TextFrame(79, "3=XYZ~12=1~181=IBM~130=20~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Object, "XYZ");
    EXPECT_EQ(got->Key, "IBM");
    EXPECT_EQ(got->RqstRecordCnt, 20);
    got->Object.clear();
    // The frame is not needed; the call is made for its effect on Object.
    tvltest::Encode(*got);
    EXPECT_EQ(got->Object, "-NEWS-");
    // A story request has its Object from construction, before any encoding.
    CNewsStoryRqstMsg story;
    EXPECT_EQ(story.Object, "-NEWS-");
}
