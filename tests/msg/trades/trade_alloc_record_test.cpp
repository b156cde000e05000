// Trade allocation request and item, and trade record request and reply: record id list, item
// framing, the 15-digit execution price, the -1 commission amount and the default-true flags.
#include <gtest/gtest.h>

#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateItem.h"
#include "tests/msg/support/MsgTestSupport.h"
#include "tests/msg/support/FrameText.h"

TEST(TradeAllocRecord, RoundTripEveryField) {
    tvltest::ExpectMessageRoundTrip<CTradeAllocRqstMsg>();
    tvltest::ExpectItemRoundTrip<CTradeAllocItem>();
    tvltest::ExpectMessageRoundTrip<CTradeRecordRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CTradeRecordRplyMsg>();
}

TEST(TradeAllocRqst, WritesRecordIdsThenItems) {
    for (bool compressed : {false, true}) {
        CTradeAllocRqstMsg m;
        m.Compressed = compressed;
        m.Acct = "A1";
        m.OrderRecordIdList = {5, 0};
        auto* item = new CTradeAllocItem;
        item->Acct = "B2";
        item->Qty = 300;
        m.TradeAllocItemList.Add(item);
        std::string frame = tvltest::Encode(m);
        EXPECT_EQ(m.Object, "A1");
        if (!compressed)
            EXPECT_EQ(tvltest::BodyOf(frame), "54=A1~108=5~108=0~25=32~54=B2~60=300~26=32~");
        bool ok = false;
        auto got = tvltest::DecodeFrame<CTradeAllocRqstMsg>(frame, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(got->Acct, "A1");
        EXPECT_EQ(got->OrderRecordIdList, (std::vector<int>{5, 0}));
        ASSERT_EQ(got->TradeAllocItemList.GetCount(), 1);
        EXPECT_EQ(got->TradeAllocItemList.At(0)->Acct, "B2");
        EXPECT_EQ(got->TradeAllocItemList.At(0)->Qty, 300);
    }
}

TEST(TradeAllocItem, ExecPriceHasFifteenDigitsWhereATradeHasTen) {
    CTradeAllocItem item;
    std::string out;
    EXPECT_EQ(item.TvlEncode(out), 0);
    item.ExecPrice = 10.123456789012;
    item.TvlEncode(out);
    EXPECT_EQ(out, "89=10.123456789012~");

    CTradeUpdateItem trade;
    trade.ExecPrice = 10.123456789012;
    std::string t;
    trade.TvlEncode(t);
    EXPECT_EQ(t, "89=10.12345679~");

    CTradeAllocItem back;
    EXPECT_EQ(back.TvlDecode("60=500~26=32~"), 13);
    EXPECT_EQ(back.Qty, 500);
}

TEST(TradeAllocRqst, FlagsByPresenceAndBadItemsFail) {
    bool ok = false;
    auto got = tvltest::DecodeFrame<CTradeAllocRqstMsg>(tvltest::TextFrame(142, "3=A1~12=1~394=0~95=XY~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->OldClear);
    EXPECT_FALSE(got->NewClear);
    EXPECT_EQ(got->Source, 'X');

    auto bad = tvltest::DecodeFrame<CTradeAllocRqstMsg>(
        tvltest::TextFrame(142, "3=A1~12=1~25=32~60=1~26=32~25=32~60=~26=32~108=4~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(bad->TradeAllocItemList.GetCount(), 1);
    EXPECT_TRUE(bad->OrderRecordIdList.empty());
}

TEST(TradeRecordRply, FreshReplyWritesOnlyTheUnsetCommission) {
    CTradeRecordRplyMsg m;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(m)), "198=-1~");
    m.ClearFlag = false;
    m.EcnFee = false;
    m.Marketable = true;
    m.CommAmt = 0.0;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(m)), "175=1~206=0~228=0~");
    m.Clear();
    EXPECT_EQ(m.CommAmt, -1.0);
    EXPECT_TRUE(m.ClearFlag);

    bool ok = false;
    auto unset = tvltest::DecodeFrame<CTradeRecordRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(unset->CommAmt, -1.0);
    auto got = tvltest::DecodeFrame<CTradeRecordRplyMsg>(
        tvltest::TextFrame(53, "3=X~12=1~175=Y~198=2.5~206=Y~289=0~207=1~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(got->Marketable);
    EXPECT_EQ(got->CommAmt, 2.5);
    EXPECT_FALSE(got->ClearFlag);
    EXPECT_TRUE(got->EcnFee);
    EXPECT_TRUE(got->CoverPos);
    EXPECT_TRUE(got->Deleted);
}

TEST(TradeRecordRqst, DefaultsWriteNothingAndAcctIsTheObject) {
    CTradeRecordRqstMsg m;
    EXPECT_EQ(tvltest::BodyOf(tvltest::Encode(m)), "");
    m.Acct = "A1";
    m.SeqNo = 7;
    std::string frame = tvltest::Encode(m);
    EXPECT_NE(frame.find("~3=A1~"), std::string::npos);
    EXPECT_EQ(tvltest::BodyOf(frame), "54=A1~55=7~");
}
