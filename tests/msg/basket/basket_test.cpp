// Basket messages: default Objects, the status default 3, positive-only counts, the order and
// trade items of the basket order list reply and its unknown markers, compressed list bodies.
#include <gtest/gtest.h>

#include "msg/basket/BasketItem.h"
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "tests/msg/support/MsgTestSupport.h"
#include "tests/msg/support/FrameText.h"

TEST(Basket, RoundTripEveryField) {
    tvltest::ExpectItemRoundTrip<CBasketItem>();
    tvltest::ExpectMessageRoundTrip<CBasketListRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CBasketListRplyMsg>();
    tvltest::ExpectMessageRoundTrip<CBasketOrderListRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CBasketOrderListRplyMsg>();
    tvltest::ExpectMessageRoundTrip<CBasketOrderMsg>();
    tvltest::ExpectMessageRoundTrip<CBasketUpdateMsg>();
}

// Encoding a message also fills its empty Object, which is why Object is checked only after Encode
// has run. The key is the sending field plus "-S", so DESK7 gives DESK7-S for the list request and
// OriginPid 1234 gives 1234-S for the order.
TEST(Basket, DefaultObjects) {
    CBasketListRqstMsg list;
    list.Station = "DESK7";
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(list)), "34=DESK7~");
    EXPECT_EQ(list.Object, "DESK7-S");

    CBasketOrderMsg order;
    order.OriginPid = "1234";
    // Neither a negative Qty nor a zero Issues reaches the wire, so the body shrinks to the pid
    // alone. Once both are positive they appear as 60=5~ and 514=2~.
    order.Qty = -5;
    order.Issues = 0;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(order)), "85=1234~");
    EXPECT_EQ(order.Object, "1234-S");
    order.Qty = 5;
    order.Issues = 2;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(order)), "514=2~60=5~85=1234~");
}

TEST(Basket, StatusThreeIsTheUnwrittenDefault) {
    CBasketItem item;
    std::string out;
    // A fresh item holds Status 3, and that value is left out, so the encoder returns 0 and writes
    // nothing. Status 0 therefore has to be written as 101=0~, or a reader would take it for 3.
    EXPECT_EQ(item.TvlEncode(out), 0);
    item.Status = 0;
    item.TvlEncode(out);
    EXPECT_EQ(out, "101=0~");

    CBasketUpdateMsg upd;
    upd.Station = "S1";
    // LocalValue1 is never sent: the body stays 34=S1~ although it holds 9. Clear still resets it
    // to 0, and puts Status back to 3 rather than to 0.
    upd.LocalValue1 = 9;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(upd)), "34=S1~");
    upd.Status = 0;
    upd.LogFlags = 2;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(upd)), "34=S1~101=0~517=2~");
    upd.Clear();
    EXPECT_EQ(upd.Status, 3);
    EXPECT_EQ(upd.LocalValue1, 0);

    CBasketItem noEnd;
    // The item text may end without a closing marker. The decoder then returns the whole length it
    // consumed: 7 characters for 506=B1~ and 6 for 101=1~, together 13.
    EXPECT_EQ(noEnd.TvlDecode("506=B1~101=1~"), 13);
    EXPECT_EQ(noEnd.Status, 1);
}

TEST(BasketOrderListRqst, FlagsAreWrittenAsOneAndReadByPresence) {
    CBasketOrderListRqstMsg m;
    m.Station = "S1";
    m.BasketRecordId = 9;
    m.Orders = m.Trades = true;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(m)), "34=S1~513=9~518=1~519=1~");
    bool ok = false;
    // The value after 518= is not looked at, so 518=0~ still turns Orders on, while the absent 519
    // leaves Trades off. A sender that means "no" must omit the field.
    auto got = tvltest::DecodeFrame<CBasketOrderListRqstMsg>(tvltest::TextFrame(156, "3=X~12=1~518=0~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->Orders);
    EXPECT_FALSE(got->Trades);
}

TEST(BasketOrderListRply, OrdersThenTradesEachBetweenTheirMarkers) {
    CBasketOrderListRplyMsg m;
    // Compression is switched off so that the body can be compared as plain text.
    m.Compressed = false;
    m.Station = "S1";
    m.BasketRecordId = 9;
    for (int qty : {100, 200}) {
        auto* o = new COrderUpdateItem;
        o->Qty = qty;
        m.OrderUpdateItemList.Add(o);
    }
    auto* t = new CTradeUpdateItem;
    t->Qty = 50;
    m.TradeUpdateItemList.Add(t);
    std::string frame = tvltest::Encode(m);
    // Marker 12 brackets an order and marker 14 a trade, with 25 opening and 26 closing. Both
    // kinds carry their quantity in field 60, so only the marker tells the reader which list an
    // item belongs to.
    EXPECT_EQ(tvltest::BodyOf(frame),
              "34=S1~513=9~25=12~60=100~26=12~25=12~60=200~26=12~25=14~60=50~26=14~");

    bool ok = false;
    auto got = tvltest::DecodeFrame<CBasketOrderListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->OrderUpdateItemList.GetCount(), 2);
    EXPECT_EQ(got->OrderUpdateItemList.At(1)->Qty, 200);
    ASSERT_EQ(got->TradeUpdateItemList.GetCount(), 1);
    EXPECT_EQ(got->TradeUpdateItemList.At(0)->Qty, 50);

    // Compressed, as the reply is by default.
    CBasketOrderListRplyMsg z;
    z.Station = "S1";
    // The item is copied because t already sits in the list of m; z gets an object of its own.
    z.TradeUpdateItemList.Add(new CTradeUpdateItem(t));
    auto back = tvltest::DecodeFrame<CBasketOrderListRplyMsg>(tvltest::Encode(z), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->Station, "S1");
    EXPECT_EQ(back->TradeUpdateItemList.GetCount(), 1);
}

TEST(BasketOrderListRply, AnUnknownMarkerStartsNoItem) {
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBasketOrderListRplyMsg>(
        tvltest::TextFrame(157, "3=X~12=1~34=S1~25=35~34=S2~26=35~25=14~60=5~26=14~"), &ok);
    ASSERT_TRUE(ok);
    // With no item started for marker 35, the 34=S2~ between its two ends is read as a field of
    // the message itself and replaces S1. The trade that follows is still picked up.
    EXPECT_EQ(got->Station, "S2");
    EXPECT_EQ(got->OrderUpdateItemList.GetCount(), 0);
    EXPECT_EQ(got->TradeUpdateItemList.GetCount(), 1);

    auto bad = tvltest::DecodeFrame<CBasketOrderListRplyMsg>(
        tvltest::TextFrame(157, "3=X~12=1~25=12~60=5~26=12~25=14~58=~26=14~"), &ok);
    // The empty value in 58=~ breaks the trade item and fails the whole decode. The order finished
    // before it stays in its list, so a caller has to look at the result and not at the counts
    // alone.
    EXPECT_FALSE(ok);
    EXPECT_EQ(bad->OrderUpdateItemList.GetCount(), 1);
    EXPECT_EQ(bad->TradeUpdateItemList.GetCount(), 0);
}

TEST(BasketListRply, EmptyCompressedReplyClearsTheFlag) {
    CBasketListRplyMsg empty;
    empty.Object = "X";
    std::string frame = tvltest::Encode(empty);
    // Encode changes the message here: with no body text to deflate, the flag that starts out true
    // is turned off. The reply below has a station and an item, and keeps it.
    EXPECT_FALSE(empty.Compressed);
    EXPECT_EQ(tvltest::BodyOf(frame), "");

    CBasketListRplyMsg m;
    m.Station = "DESK7";
    auto* item = new CBasketItem;
    item->BasketName = "B1";
    m.BasketItemList.Add(item);
    frame = tvltest::Encode(m);
    EXPECT_TRUE(m.Compressed);
    EXPECT_EQ(frame.find("34=DESK7~"), std::string::npos) << "the class text travels deflated";
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBasketListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Station, "DESK7");
    ASSERT_EQ(got->BasketItemList.GetCount(), 1);
    EXPECT_EQ(got->BasketItemList.At(0)->BasketName, "B1");
}
