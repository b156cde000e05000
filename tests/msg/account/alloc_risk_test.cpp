// Allocations (unbracketed lists keyed by Parent or Child), risk settings and margin tiers: default
// Objects, the -2 risk default, lenient list markers and the empty compressed reply.
#include <gtest/gtest.h>

#include "msg/account/AcctAlloc.h"
#include "msg/account/MarginTier.h"
#include "msg/account/Risk.h"
#include "tests/msg/account/AcctTestUtil.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using accttest::Body;
using accttest::ItemText;

// The parent is written once for the whole message and each item adds only its child and rate. On
// reading, an item takes the parent the message has at that moment.
TEST(AcctAllocMaintRqstMsg, ChildrenTravelAsPairsAndTakeTheParentReadBefore) {
    CAcctAllocMaintRqstMsg m;
    m.Action = 'S';
    m.Parent = "P1";
    auto* a = new CAcctAllocItem;
    // This value must not reach the frame: the message's own Parent is the one sent, both as tag
    // 333 and as the Object.
    a->Parent = "ignored";
    a->Child = "C1";
    a->Rate = 0.5;
    m.AcctAllocList.Add(a);
    auto* b = new CAcctAllocItem;
    b->Child = "C2";
    m.AcctAllocList.Add(b);
    std::string frame = tvltest::Encode(m);
    // The second child has a zero rate, which is left out, so "334=C2~" is a complete item.
    EXPECT_EQ(frame, tvltest::TextFrame(126, "3=P1~690=1~12=1~146=S~333=P1~334=C1~165=0.5~334=C2~"));

    bool ok = false;
    // C0 comes before "333=P1" and so keeps an empty parent, while C1 and C2 get P1. The 0.5
    // belongs to C1 alone; C2 starts again from zero.
    auto got = tvltest::DecodeFrame<CAcctAllocMaintRqstMsg>(
        tvltest::TextFrame(126, "12=1~165=9~334=C0~333=P1~334=C1~165=0.5~334=C2~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->AcctAllocList.GetCount(), 3);
    EXPECT_EQ(got->AcctAllocList.At(0)->Parent, "");
    EXPECT_EQ(got->AcctAllocList.At(0)->Rate, 0.0);  // the Rate before any Child is dropped
    EXPECT_EQ(got->AcctAllocList.At(1)->Parent, "P1");
    EXPECT_EQ(got->AcctAllocList.At(1)->Rate, 0.5);
    EXPECT_EQ(got->AcctAllocList.At(2)->Rate, 0.0);
    got->Clear();
    EXPECT_EQ(got->AcctAllocList.GetCount(), 0);
    EXPECT_EQ(got->Action, 0);
}

// Here Parent, not Child, starts an item, and each item carries its own, so a list can mix
// parents.
TEST(AcctAllocListRplyMsg, ParentStartsAnItemAndEarlierFieldsAreDropped) {
    CAcctAllocListRplyMsg m;
    auto* a = new CAcctAllocItem;
    a->Parent = "P";
    a->Child = "C";
    a->Rate = 25;
    m.AcctAllocList.Add(a);
    EXPECT_EQ(Body(tvltest::Encode(m)), "333=P~334=C~165=25~");

    // "334=X" and "165=1" precede any parent and are lost. P then takes C, and Q starts the second
    // item, so the rate of 2 goes to Q and P's stays 0.
    bool ok = false;
    auto got = tvltest::DecodeFrame<CAcctAllocListRplyMsg>(
        tvltest::TextFrame(125, "12=1~334=X~165=1~333=P~334=C~333=Q~165=2~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->AcctAllocList.GetCount(), 2);
    EXPECT_EQ(got->AcctAllocList.At(0)->Child, "C");
    EXPECT_EQ(got->AcctAllocList.At(0)->Rate, 0.0);
    EXPECT_EQ(got->AcctAllocList.At(1)->Rate, 2.0);
}

TEST(AcctAllocItem, ReadsToTheEndOfTheText) {
    CAcctAllocItem item;
    // All 6 + 5 + 6 = 17 characters are consumed: the end marker in the middle does not stop the
    // item, and the child behind it is still read.
    EXPECT_EQ(item.TvlDecode("333=P~26=0~334=C~"), 17);
    EXPECT_EQ(item.Child, "C");
}

TEST(StationRequests, EmptyStationGivesObjectDashS) {
    CAcctAllocListRqstMsg m;
    // An empty station drops tag 34 but not the Object, which is then just the suffix.
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(124, "3=-S~690=1~12=1~"));
    CMarginTierRqstMsg t;
    t.Station = "DESK01";
    EXPECT_EQ(tvltest::Encode(t), tvltest::TextFrame(172, "3=DESK01-S~690=1~12=1~34=DESK01~"));
}

// The cost limit is omitted at 0 and written at its default of -2, the reverse of the usual rule,
// so even an untouched item has text.
TEST(RiskItem, PositionCostLimitAndMarginRules) {
    CRiskItem def;
    EXPECT_EQ(ItemText(def), "576=-2~");
    CRiskItem adj;
    adj.MarginAdj = 5;
    EXPECT_EQ(ItemText(adj), "390=5~576=-2~");
    CRiskItem margin;
    margin.Margin = 1.5;
    // Setting the limit to zero is what removes tag 576 from the text.
    margin.PositionCostLmt = 0.0;
    EXPECT_EQ(ItemText(margin), "389=1.5~");

    CRiskItem got;
    // 8 + 7 + 6 + 6 = 27: the closing "26=31~" ends the item and is included in the count.
    EXPECT_EQ(got.TvlDecode("576=7.5~657=31~600=3~26=31~"), 27);
    EXPECT_EQ(got.PositionCostLmt, 7.5);
    EXPECT_EQ(got.OpenOrderLmt, 3);  // EndListItem2 does not end a risk item
    got.Clear();
    EXPECT_EQ(got.PositionCostLmt, -2.0);
}

// The station wins and gets the "-S" suffix; without one the account is used as it is; with
// neither, tag 3 is left out altogether, unlike the station requests above, which then send "-S".
TEST(RiskListRqstMsg, ObjectIsStationOrAccount) {
    struct Case {
        const char* station;
        const char* acct;
        const char* routing;
    } cases[] = {
        {"ST", "A1", "3=ST-S~690=1~12=1~34=ST~54=A1~"},
        {"", "A1", "3=A1~690=1~12=1~54=A1~"},
        {"", "", "690=1~12=1~"},
    };
    for (const auto& c : cases) {
        CRiskListRqstMsg m;
        m.Station = c.station;
        m.Acct = c.acct;
        EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(140, c.routing));
    }
}

TEST(RiskListRplyMsg, AnyMarkerValueAndNeverCompressed) {
    CRiskListRplyMsg m;
    // Set on purpose: the body still comes out as readable text.
    m.Compressed = true;
    m.Acct = "A1";
    m.RiskList.Add(new CRiskItem);
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(Body(frame), "54=A1~25=31~576=-2~26=31~");

    // Every 25= in this frame opens a risk item whatever its value, so kind 7 yields one with Dest
    // "NYSE" and kind 31 a second with Product "EQ". The account reply, in contrast, skips a kind
    // it does not know.
    bool ok = false;
    auto got = tvltest::DecodeFrame<CRiskListRplyMsg>(
        tvltest::TextFrame(141, "12=1~25=7~68=NYSE~26=7~25=31~388=EQ~26=31~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetRiskItemCount(), 2);
    EXPECT_EQ(got->GetFirstRiskItem()->Dest, "NYSE");
    EXPECT_EQ(got->GetNextRiskItem()->Product, "EQ");
    EXPECT_EQ(got->GetNextRiskItem(), nullptr);
}

// An unset instrument is a null character, so 'E' is written here, although an account item treats
// 'E' as its default and leaves it out.
TEST(MarginTierItem, NullInstrumentIsTheDefault) {
    CMarginTierItem t;
    EXPECT_EQ(ItemText(t), "");
    t.Instrument = 'E';
    t.Acct = "A1";
    t.Value2 = 0.25;
    EXPECT_EQ(ItemText(t), "308=E~54=A1~559=0.25~");
}

TEST(MarginTierRplyMsg, EmptyDefaultReplyIsTheBasePartAlone) {
    CMarginTierRplyMsg m;
    std::string frame = tvltest::Encode(m);
    // Nothing follows "12=1~", so there is no body to compress, and the flag is off after
    // encoding.
    EXPECT_EQ(frame, "1=000032~2=0173~267=0000000000~266=1~690=1~12=1~");
    EXPECT_FALSE(m.Compressed);

    CMarginTierRplyMsg full;
    full.Station = "ST";
    auto* t = new CMarginTierItem;
    t->FloorPrice = 5;
    full.MarginTierList.Add(t);
    bool ok = false;
    // A compressed body has no text to compare with, so the check is made on the fields after a
    // round trip.
    auto got = tvltest::DecodeFrame<CMarginTierRplyMsg>(tvltest::Encode(full), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->Compressed);
    ASSERT_EQ(got->MarginTierList.GetCount(), 1);
    EXPECT_EQ(got->MarginTierList.At(0)->FloorPrice, 5.0);
    EXPECT_EQ(got->Station, "ST");
}

} // namespace
