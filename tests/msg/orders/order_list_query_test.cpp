// Order list and order query requests and replies: default Objects and counts, the account list,
// compressed replies, malformed items, repeated decoding and DecodeMainBody.
#include <gtest/gtest.h>

#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "tests/msg/orders/OrderTestUtil.h"

using ordertest::BodyOf;
using ordertest::BodyOfEncoded;
using ordertest::Frame;

namespace {

// Builds a heap item that callers hand to a reply; no test deletes one itself. RecordId is qty +
// 1, so items of different quantity also differ in their record id and a mix-up shows in a
// comparison.
COrderUpdateItem* MakeItem(const char* acct, const char* sym, int qty) {
    auto* item = new COrderUpdateItem;
    item->Acct = acct;
    item->Sym = sym;
    item->Qty = qty;
    item->RecordId = qty + 1;
    item->LmtPrice = 10.25;
    item->Side = 'B';
    item->TargetPctVolume = 0.0;
    return item;
}

} // namespace

TEST(OrderListRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderListRqstMsg>(); }
TEST(OrderQueryRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderQueryRqstMsg>(); }
TEST(OrderListRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderListRplyMsg>(); }
TEST(OrderQueryRplyMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<COrderQueryRplyMsg>(); }

TEST(OrderListRqstMsg, StationRequest) {
    COrderListRqstMsg m;
    m.Station = "DESK7";
    std::string frame = tvltest::Encode(m);
    // The Object is made during encoding from Station and "-S", so it can be checked only after
    // Encode.
    EXPECT_EQ(m.Object, "DESK7-S");
    EXPECT_NE(frame.find("~3=DESK7-S~"), std::string::npos) << frame;
    EXPECT_NE(frame.find("267=0000000000~266=1~"), std::string::npos) << frame;
    EXPECT_EQ(BodyOf(frame), "34=DESK7~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<COrderListRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Station, "DESK7");
    // RecordCnt is the largest 32-bit int. The body holds nothing but 34=DESK7~, so this value is
    // the default and was not sent.
    EXPECT_EQ(got->RecordCnt, 2147483647);

    COrderListRqstMsg empty;
    tvltest::Encode(empty);
    // An empty Station is no error; the suffix alone becomes the Object.
    EXPECT_EQ(empty.Object, "-S");
}

TEST(OrderRequests, CountsTypesAndFlags) {
    COrderListRqstMsg list;
    list.RqstType = '<';
    EXPECT_EQ(BodyOfEncoded(list), "127=<~");
    COrderQueryRqstMsg query;
    EXPECT_EQ(BodyOfEncoded(query), "");
    // Registering defaults to 1, which is not written, so a fresh query has an empty body. Setting
    // it to 0 makes it appear as 19=0~.
    query.Registering = 0;
    query.Open = true;
    query.Acct = "A1";
    EXPECT_EQ(BodyOfEncoded(query), "54=A1~19=0~197=1~");
    EXPECT_EQ(query.Object, "A1");
    // Clear has to bring Registering back to 1, not to 0, since 0 would be sent as a different
    // request.
    query.Clear();
    EXPECT_EQ(query.Registering, 1);
    EXPECT_FALSE(query.Open);
}

TEST(OrderQueryRplyMsg, AccountsThenItems) {
    COrderQueryRplyMsg m;
    m.AcctNameList = {"A1", "A2"};
    auto* item = MakeItem("A1", "XYZ", 100);
    m.OrderUpdateItemList.Add(item);
    std::string itemText;
    item->TvlEncode(itemText);
    // The account names come first and 24=20~ closes their list. The item then stands between
    // 25=12~ and 26=12~. With no accounts the closing 24=20~ is left out as well.
    EXPECT_EQ(BodyOfEncoded(m), "54=A1~54=A2~24=20~25=12~" + itemText + "26=12~");
    m.AcctNameList.clear();
    EXPECT_EQ(BodyOfEncoded(m), "25=12~" + itemText + "26=12~");
}

TEST(OrderQueryRplyMsg, DecodeMainBodyReadsOnlyTheReplysAccounts) {
    COrderQueryRplyMsg m;
    m.AcctNameList = {"A1", "A2"};
    m.Id = "Q1";
    m.OrderUpdateItemList.Add(MakeItem("X", "XYZ", 100));
    bool ok = false;
    CBaseMsg base;
    // Loads the frame into a plain base message without decoding the reply, so that DecodeMainBody
    // can be called on its own afterwards.
    ASSERT_TRUE(tvltest::ReceiveFrame(tvltest::Encode(m), base));
    COrderQueryRplyMsg got(&base);
    // Reads the accounts and Id but leaves the items undecoded, hence the count of 0. The item's
    // account X must not appear among the names.
    ASSERT_TRUE(got.DecodeMainBody());
    EXPECT_EQ(got.AcctNameList, (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(got.Id, "Q1");
    EXPECT_EQ(got.OrderUpdateItemList.GetCount(), 0);

    // Without an account list the items' own accounts are not taken for the reply's.
    COrderQueryRplyMsg bare;
    bare.OrderUpdateItemList.Add(MakeItem("X", "XYZ", 100));
    bare.OrderUpdateItemList.Add(MakeItem("Y", "XYZ", 200));
    auto noAccts = tvltest::DecodeFrame<COrderQueryRplyMsg>(tvltest::Encode(bare), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(noAccts->AcctNameList.empty());
    // Called after a full decode, DecodeMainBody keeps the two items already in the list and still
    // finds no accounts.
    ASSERT_TRUE(noAccts->DecodeMainBody());
    EXPECT_TRUE(noAccts->AcctNameList.empty());
    EXPECT_EQ(noAccts->OrderUpdateItemList.GetCount(), 2);
}

TEST(OrderReplies, CompressedListReplyRoundTrips) {
    COrderListRplyMsg m;
    m.Compressed = true;
    m.Station = "DESK7";
    m.RqstRecordId = 5;
    m.DbsNo = 2;
    // The quantities 100, 200 and 300 make the items distinct, so the field comparison below also
    // catches a wrong order.
    for (int i = 0; i < 3; ++i)
        m.AddOrderUpdateItem(MakeItem("A1", "XYZ", 100 * (i + 1)));
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(frame.find("XYZ"), std::string::npos) << "body not compressed";
    bool ok = false;
    auto got = tvltest::DecodeFrame<COrderListRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Station, "DESK7");
    EXPECT_EQ(got->RqstRecordId, 5);
    EXPECT_EQ(got->DbsNo, 2);
    ASSERT_EQ(got->GetOrderUpdateItemCount(), 3);
    int i = 0;
    // Walks the reply with its cursor and compares it with the sent list by index. The counter is
    // checked afterwards because a walk that ended early would otherwise pass.
    for (auto* item = got->GetFirstOrderUpdateItem(); item != nullptr; item = got->GetNextOrderUpdateItem(), ++i)
        EXPECT_TRUE(tvltest::FieldsEqual(*m.OrderUpdateItemList.At(i), *item)) << "item " << i;
    EXPECT_EQ(i, 3);
    // Decoding the same frame again lists every item once.
    ASSERT_TRUE(got->TvlDecode(nullptr));
    EXPECT_EQ(got->GetOrderUpdateItemCount(), 3);
}

TEST(OrderReplies, CompressedQueryReplyRoundTrips) {
    COrderQueryRplyMsg m;
    m.Compressed = true;
    m.AcctNameList = {"A1"};
    m.Open = true;
    m.OrderUpdateItemList.Add(MakeItem("A1", "XYZ", 100));
    bool ok = false;
    auto got = tvltest::DecodeFrame<COrderQueryRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->Open);
    EXPECT_EQ(got->AcctNameList, (std::vector<std::string>{"A1"}));
    ASSERT_EQ(got->OrderUpdateItemList.GetCount(), 1);
    EXPECT_TRUE(tvltest::FieldsEqual(*m.OrderUpdateItemList.At(0), *got->OrderUpdateItemList.At(0)));
    // Decodes the frame a second time. Accounts and items must both be replaced and not appended,
    // or each count would become 2.
    ASSERT_TRUE(got->TvlDecode(nullptr));
    EXPECT_EQ(got->AcctNameList.size(), 1u);
    EXPECT_EQ(got->OrderUpdateItemList.GetCount(), 1);
}

TEST(OrderReplies, EmptyCompressedReplyIsTheBaseSectionAlone) {
    COrderListRplyMsg m;
    m.Compressed = true;
    // With no body to compress, Encode itself turns Compressed off. The flag after the call
    // therefore tells what was sent, not what the caller asked for.
    std::string frame = tvltest::Encode(m);
    EXPECT_FALSE(m.Compressed);
    EXPECT_EQ(BodyOf(frame), "");
}

TEST(OrderReplies, MalformedSecondItemLeavesTheFirst) {
    bool ok = true;
    // The second item breaks at the empty 60=~. The decode fails, but Station and the finished
    // first item stay; the half-read DEF is not added to the list.
    auto list = tvltest::DecodeFrame<COrderListRplyMsg>(
        Frame(22, "34=S1~25=12~29=ABC~26=12~25=12~29=DEF~60=~26=12~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(list->Station, "S1");
    ASSERT_EQ(list->GetOrderUpdateItemCount(), 1);
    EXPECT_EQ(list->GetFirstOrderUpdateItem()->Sym, "ABC");

    // The same break in a query reply, where the items come after an account list closed by
    // 24=20~.
    auto query = tvltest::DecodeFrame<COrderQueryRplyMsg>(
        Frame(118, "54=A1~24=20~25=12~29=ABC~26=12~25=12~29=DEF~60=~26=12~"), &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(query->OrderUpdateItemList.GetCount(), 1);
    EXPECT_EQ(query->OrderUpdateItemList.At(0)->Sym, "ABC");
}

TEST(OrderReplies, CursorAndClear) {
    COrderListRplyMsg list;
    // On an empty list both cursor calls return null, so a loop over the items needs no count
    // check first.
    EXPECT_EQ(list.GetFirstOrderUpdateItem(), nullptr);
    EXPECT_EQ(list.GetNextOrderUpdateItem(), nullptr);
    COrderQueryRplyMsg query;
    query.AcctNameList = {"A1"};
    query.OrderUpdateItemList.Add(MakeItem("A1", "XYZ", 1));
    query.Id = "Q";
    // Clear empties both lists as well as the plain fields, so a reply can be filled again without
    // old accounts or items.
    query.Clear();
    EXPECT_TRUE(query.AcctNameList.empty());
    EXPECT_EQ(query.OrderUpdateItemList.GetCount(), 0);
    EXPECT_EQ(query.Id, "");
}
