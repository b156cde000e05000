// One-cancels-other messages: the always-written instrument of an item, an item copied out of its
// group, the request's item framing and the reply's plain fields.
#include <gtest/gtest.h>

#include "msg/basket/OcoMsgs.h"
#include "tests/msg/support/MsgTestSupport.h"
#include "tests/msg/support/FrameText.h"

namespace {

// Encodes into a fresh string each time, so the result holds this one item's text and nothing from
// an earlier call.
std::string Text(const COcoItem& item) {
    std::string out;
    item.TvlEncode(out);
    return out;
}

} // namespace

TEST(Oco, RoundTripEveryField) {
    tvltest::ExpectItemRoundTrip<COcoItem>();
    tvltest::ExpectMessageRoundTrip<COcoMaintRqstMsg>();
    tvltest::ExpectMessageRoundTrip<COcoMaintRplyMsg>();
}

TEST(OcoItem, InstrumentIsAlwaysWritten) {
    COcoItem item;
    // Even an untouched item writes its instrument, which starts as E; the zero OrderRecordId and
    // OcoId are left out.
    EXPECT_EQ(Text(item), "308=E~");
    item.OrderRecordId = 77;
    item.OcoId = 5;
    EXPECT_EQ(Text(item), "308=E~108=77~534=5~");
    // Copying through the pointer constructor keeps the order record but not the group: 534=5~ is
    // gone from the copy's text. Code that needs the group number after such a copy must set it
    // again.
    COcoItem outside(&item);
    EXPECT_EQ(Text(outside), "308=E~108=77~");

    COcoItem noEnd;
    // Both fields take 6 characters, so 12 is the full text, read to its end without a closing
    // marker.
    EXPECT_EQ(noEnd.TvlDecode("308=O~108=3~"), 12);
    EXPECT_EQ(noEnd.Instrument, 'O');
    EXPECT_EQ(noEnd.OrderRecordId, 3);
}

TEST(OcoMaintRqst, FormsAGroupOfTwoOrders) {
    COcoMaintRqstMsg m;
    m.Acct = "A1";
    m.Action = 'C';
    m.Flags = 1;
    for (int rec : {77, 78}) {
        auto* item = new COcoItem;
        item->OrderRecordId = rec;
        m.OcoItemList.Add(item);
    }
    std::string frame = tvltest::Encode(m);
    // The default Object here is the account as it stands, without the "-S" suffix that station
    // keys get.
    EXPECT_EQ(m.Object, "A1");
    EXPECT_EQ(tvltest::BodyOf(frame), "54=A1~146=C~299=1~25=36~308=E~108=77~26=36~25=36~308=E~108=78~26=36~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<COcoMaintRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->OcoItemList.GetCount(), 2);
    EXPECT_EQ(got->OcoItemList.At(1)->OrderRecordId, 78);

    // A request with compression on but no items must still carry its account through encoding and
    // decoding.
    COcoMaintRqstMsg none;
    none.Acct = "A1";
    none.Compressed = true;
    auto empty = tvltest::DecodeFrame<COcoMaintRqstMsg>(tvltest::Encode(none), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(empty->Acct, "A1");
    EXPECT_EQ(empty->OcoItemList.GetCount(), 0);
}

TEST(OcoMaintRply, ZeroNumbersStayOffTheWire) {
    COcoMaintRplyMsg m;
    m.Action = 'D';
    m.Text = "done";
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(tvltest::BodyOf(frame), "146=D~94=done~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<COcoMaintRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    // Result and OcoId were absent from the frame, so a reader sees 0 and cannot tell an omitted
    // number from a zero one.
    EXPECT_EQ(got->Result, 0);
    EXPECT_EQ(got->OcoId, 0);
    EXPECT_EQ(got->Text, "done");
}
