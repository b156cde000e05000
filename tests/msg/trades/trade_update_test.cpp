// Trade update message and item: defaults that are not written, the default-true flags, the
// message's Object and DbsNo rules, item framing and the copy rules of ExtraData.
#include <gtest/gtest.h>

#include "msg/trades/TradeUpdateItem.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/msg/support/MsgTestSupport.h"
#include "tests/msg/support/FrameText.h"

namespace {

std::string ItemText(const CTradeUpdateItem& item) {
    std::string out;
    EXPECT_GE(item.TvlEncode(out), 0);
    return out;
}

} // namespace

TEST(TradeUpdate, RoundTripsEveryField) {
    tvltest::ExpectMessageRoundTrip<CTradeUpdateMsg>();
    tvltest::ExpectItemRoundTrip<CTradeUpdateItem>();
}

TEST(TradeUpdateItem, DefaultsWriteNothingAndFlagsWriteZero) {
    CTradeUpdateItem item;
    std::string out;
    EXPECT_EQ(item.TvlEncode(out), 0);
    EXPECT_EQ(out, "");

    item.Instrument = 'O';
    item.Qty = 100;
    item.ClearFlag = false;
    item.EcnFee = false;
    item.ExecPrice = 12.34;
    EXPECT_EQ(ItemText(item), "308=O~60=100~89=12.34~206=0~228=0~");
    item.Clear();
    EXPECT_EQ(ItemText(item), "");
    EXPECT_TRUE(item.ClearFlag);
}

TEST(TradeUpdateItem, StopsAtItsEndMarker) {
    CTradeUpdateItem item;
    EXPECT_EQ(item.TvlDecode("60=100~26=14~70=7~"), 13);
    EXPECT_EQ(item.Qty, 100);
    EXPECT_EQ(item.RecordId, 0);
    EXPECT_TRUE(item.ClearFlag);

    CTradeUpdateItem flags;
    EXPECT_EQ(flags.TvlDecode("206=Y~228=0~289=0~97=Y~"), 23);
    EXPECT_FALSE(flags.ClearFlag);
    EXPECT_FALSE(flags.EcnFee);
    EXPECT_TRUE(flags.CoverPos);
    EXPECT_FALSE(flags.PossDupe);

    CTradeUpdateItem bad;
    EXPECT_EQ(bad.TvlDecode("60=5~58=~26=14~"), -1);
}

TEST(TradeUpdateItem, ExtraDataSurvivesOnlyCopyConstruction) {
    int holder = 0;
    CTradeUpdateItem a;
    a.Sym = "IBM";
    a.ExtraData = &holder;
    CTradeUpdateItem copied(a);
    EXPECT_EQ(copied.ExtraData, &holder);
    CTradeUpdateItem fromPtr(&a);
    EXPECT_EQ(fromPtr.ExtraData, nullptr);
    EXPECT_EQ(fromPtr.Sym, "IBM");
    CTradeUpdateItem assigned;
    assigned.ExtraData = &holder;
    assigned = a;
    EXPECT_EQ(assigned.ExtraData, nullptr);
    EXPECT_EQ(assigned.Sym, "IBM");
}

TEST(TradeUpdateMsg, NewMessageWritesOnlyItsAction) {
    CTradeUpdateMsg m;
    m.Acct = "A1";
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(tvltest::BodyOf(frame), "146=C~54=A1~");
    EXPECT_NE(frame.find("~3=A1~"), std::string::npos);
    EXPECT_EQ(m.Object, "A1");

    CTradeUpdateMsg keep;
    keep.Object = "OBJ";
    keep.Acct = "A1";
    EXPECT_NE(tvltest::Encode(keep).find("~3=OBJ~"), std::string::npos);
}

TEST(TradeUpdateMsg, ReadsFromTheFrameStartAndStopsAtAMalformedField) {
    bool ok = true;
    auto m = tvltest::DecodeFrame<CTradeUpdateMsg>(
        tvltest::TextFrame(20, "3=A1~12=1~146=U~60=100~206=0~58=~61=5~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(m->Action, 'U');
    EXPECT_EQ(m->Qty, 100);
    EXPECT_FALSE(m->ClearFlag);
    EXPECT_EQ(m->LvsQty, 0);

    // The routing section read at receipt is not read again: its DbsNo is copied from the base part.
    EXPECT_TRUE(tvl::msg::detail::RoutingPlan<CTradeUpdateMsg>().usable);
    // The routing section's 239 reaches the trade's own DbsNo; the body's, coming later, wins.
    auto d = tvltest::DecodeFrame<CTradeUpdateMsg>(tvltest::TextFrame(20, "3=A1~239=3~12=1~239=5~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(d->DbsNo, 5);
    auto r = tvltest::DecodeFrame<CTradeUpdateMsg>(tvltest::TextFrame(20, "3=A1~239=3~12=1~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(r->DbsNo, 3);
}
