// Bullet maintenance and the bullet routing table: Qty and Giveup pairs, entries with an empty
// give-up, fields before the first entry, and the entry encoded alone.
#include <gtest/gtest.h>

#include "msg/account/Bullet.h"
#include "msg/account/BulletRouting.h"
#include "tests/msg/account/AcctTestUtil.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using accttest::Body;
using accttest::ItemText;

// Returns a new entry that the caller must place: in a message's list, or in a unique_ptr when it
// is used alone.
CBulletRoutingItem* Entry(int qty, const char* giveup) {
    auto* e = new CBulletRoutingItem;
    e->Qty = qty;
    e->Giveup = giveup;
    return e;
}

// Tag 60 starts an entry and tag 69 completes it, so the order of the pairs is the order of the
// list. In the table a quantity of 0 is written too, since without it the entry would have no
// start.
TEST(BulletRoutingTable, PairsInOrderAndBack) {
    CBulletRoutingMaintRqstMsg m;
    m.BulletRoutingList.Add(Entry(100, "ABCD"));
    m.BulletRoutingList.Add(Entry(0, "WXYZ"));
    std::string frame = tvltest::Encode(m);
    // The Object is fixed: the test sets none, and "-BULLETDB-" appears on its own.
    EXPECT_EQ(frame, tvltest::TextFrame(109, "3=-BULLETDB-~690=1~12=1~60=100~69=ABCD~60=0~69=WXYZ~"));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBulletRoutingMaintRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->BulletRoutingList.GetCount(), 2);
    EXPECT_EQ(got->BulletRoutingList.At(0)->Qty, 100);
    EXPECT_EQ(got->BulletRoutingList.At(0)->Giveup, "ABCD");
    EXPECT_EQ(got->BulletRoutingList.At(1)->Qty, 0);
    EXPECT_EQ(got->BulletRoutingList.At(1)->Giveup, "WXYZ");

    CBulletRoutingListRplyMsg reply;  // no Object rule
    reply.BulletRoutingList.Add(Entry(5, "G"));
    EXPECT_EQ(tvltest::Encode(reply), tvltest::TextFrame(108, "690=1~12=1~60=5~69=G~"));
}

// An empty give-up is left out instead of being sent as "69=~", a form the reader rejects. The
// next 60= then closes the entry, so 7 comes back with no give-up and does not pick up the "G" of
// 8.
TEST(BulletRoutingTable, EmptyGiveupTravelsAsQtyAloneAndReadsBack) {
    CBulletRoutingListRplyMsg m;
    m.BulletRoutingList.Add(Entry(7, ""));
    m.BulletRoutingList.Add(Entry(8, "G"));
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(Body(frame), "60=7~60=8~69=G~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBulletRoutingListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->BulletRoutingList.GetCount(), 2);
    EXPECT_TRUE(got->BulletRoutingList.At(0)->Giveup.empty());
    EXPECT_EQ(got->BulletRoutingList.At(1)->Giveup, "G");
}

TEST(BulletRoutingTable, MalformedGiveupAndLeadingGiveup) {
    // Starts as true so that the false below can only come from the decoder.
    bool ok = true;
    auto got = tvltest::DecodeFrame<CBulletRoutingListRplyMsg>(
        tvltest::TextFrame(108, "12=1~60=1~69=A~60=2~69=~60=3~"), &ok);
    EXPECT_FALSE(ok);
    // The quantity alone creates the entry, so 2 is already in the list when its empty give-up
    // fails. Reading stops there and "60=3" is never reached.
    ASSERT_EQ(got->BulletRoutingList.GetCount(), 2);
    EXPECT_EQ(got->BulletRoutingList.At(0)->Giveup, "A");

    // A give-up ahead of the first quantity has no entry to go to; it is dropped and the decoding
    // still succeeds.
    got = tvltest::DecodeFrame<CBulletRoutingListRplyMsg>(tvltest::TextFrame(108, "12=1~69=X~60=4~69=Y~"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->BulletRoutingList.GetCount(), 1);
    EXPECT_EQ(got->BulletRoutingList.At(0)->Giveup, "Y");
}

TEST(BulletRoutingTable, CompressedAndEmpty) {
    CBulletRoutingMaintRqstMsg m;
    m.Compressed = true;
    // An empty table stays plain text even when compression is asked for. The length is 21 for
    // tags 267 and 266, 13 for the Object and 11 for the last two, together 45.
    EXPECT_EQ(tvltest::Encode(m), "1=000045~2=0109~267=0000000000~266=1~3=-BULLETDB-~690=1~12=1~");
    m.BulletRoutingList.Add(Entry(1, "Z"));
    // Set again before the second encoding, because encoding an empty body can switch the flag
    // off.
    m.Compressed = true;
    bool ok = false;
    auto got = tvltest::DecodeFrame<CBulletRoutingMaintRqstMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->BulletRoutingList.GetCount(), 1);
    EXPECT_EQ(got->BulletRoutingList.At(0)->Giveup, "Z");
}

// An entry encoded by itself follows another rule than the table: a quantity of 0 or less is left
// out, whereas the table writes "60=0". The unique_ptr frees each entry, as no list holds it.
TEST(BulletRoutingItem, AloneWritesOnlyPositiveQty) {
    EXPECT_EQ(ItemText(*std::unique_ptr<CBulletRoutingItem>(Entry(-5, ""))), "");
    EXPECT_EQ(ItemText(*std::unique_ptr<CBulletRoutingItem>(Entry(0, ""))), "");
    EXPECT_EQ(ItemText(*std::unique_ptr<CBulletRoutingItem>(Entry(3, "G"))), "60=3~69=G~");
    CBulletRoutingItem item;
    // Three fields of 5 characters each, all consumed.
    EXPECT_EQ(item.TvlDecode("60=3~26=1~69=G~"), 15);  // no end marker stops it
    EXPECT_EQ(item.Giveup, "G");
}

TEST(BulletMaintMsgs, ObjectsAndZeroLocate) {
    CBulletMaintRqstMsg m;
    m.Acct = "A1";
    m.Sym = "IBM";
    m.LocateBroker = "GS";
    // The account serves as the Object, and a Locate of zero is not written.
    EXPECT_EQ(tvltest::Encode(m), tvltest::TextFrame(115, "3=A1~690=1~12=1~54=A1~29=IBM~444=GS~"));
    m.Locate = 200;
    // The same message is encoded a second time: the new field takes its place between symbol and
    // broker, and nothing is left over from the first run.
    EXPECT_EQ(Body(tvltest::Encode(m)), "54=A1~29=IBM~578=200~444=GS~");

    CBulletRoutingListRqstMsg rq;
    EXPECT_EQ(tvltest::Encode(rq), tvltest::TextFrame(107, "3=-BULLETDB-~690=1~12=1~"));
    bool ok = false;
    // The list request accepts a field such as the station without failing; the decoded message
    // itself is not needed.
    tvltest::DecodeFrame<CBulletRoutingListRqstMsg>(tvltest::TextFrame(107, "12=1~34=S~"), &ok);
    EXPECT_TRUE(ok);

    CBulletMaintRplyMsg r;
    r.Text = "ok";
    EXPECT_EQ(tvltest::Encode(r), tvltest::TextFrame(116, "690=1~12=1~94=ok~"));
}

} // namespace
