// Held cancels and order confirmations: the two bookkeeping records of a live order, holding a
// cancel until the confirmation, staleness, the locate confirmation and the recent-order search.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/AckMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Each test drives a CBaseCache over a fake host and checks when a cancel or replace is let
// through, held or released. Live puts an order into the cache, SaveCxlOrderMsg offers a message
// for it, and Confirm delivers the confirmation that may release a held one. The outcome is read
// from two places: the records found by id and by ClOrdId, and the host's sentOrders and cancels
// lists. Ages are measured against the host's server time, 09:30:00 on 20261221.
class CacheCxlInfo : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the cache goes first. Its destructor can write
    // data files and settings, so the directory and the host must be declared before it.
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    // Status 13 makes the order live, which is what gives it its two records. With the defaults it
    // is unconfirmed and has no update time.
    COrderUpdateItem* Live(int id, const std::string& clOrdId, char confirm = 0, const std::string& updated = "") {
        COrderUpdateMsg u;
        u.Instrument = 'E';
        u.RecordId = id;
        u.ClOrdId = clOrdId;
        u.Status = 13;
        u.Qty = u.LvsQty = 100;
        u.Side = 'B';
        u.Sym = "IBM";
        u.Acct = "ACC1";
        u.MsgConfirm = confirm;
        u.UpdateTime = updated;
        return cache.UpdateOrder(u, 'E');
    }
    // Sets no ClOrdId, so in these tests a cancel finds its order through the record id alone.
    static void Cancel(COrderMsg& m, int id) {
        m.SetReason(MsgReasons::Cancel);
        m.Instrument = 'E';
        m.RecordId = id;
        m.Acct = "ACC1";
    }
    // Through the order-id update of the cached order, or straight to the confirmation step.
    void Confirm(int id, const std::string& clOrdId, char confirm = 'X', bool viaUpdate = false) {
        COrderIdMsg m;
        m.Instrument = 'E';
        m.RecordId = id;
        m.ClOrdId = clOrdId;
        m.MsgConfirm = confirm;
        // Both routes must end in the same confirmation step. The update route also proves that
        // UpdateOrderId passes the confirmation on.
        if (viaUpdate)
            cache.UpdateOrderId(m);
        else
            cache.OnOrderConfirmed(m);
    }
};

} // namespace

// One acknowledgement yields two independent objects, so a flag set on one does not show on the
// other. The id record carries the ClOrdId in OrderKey, while the key record leaves its own empty.
TEST_F(CacheCxlInfo, AcknowledgementCreatesTwoSeparateUnconfirmedRecords) {
    CAckMsg ack;
    ack.OrderRecordId = 5;
    ack.ClOrdId = "C5";
    cache.AddOrderCxlInfo(ack);
    COrderCxlInfo* byId = cache.FindCxlInfoById(5);
    COrderCxlInfo* byKey = cache.FindCxlInfoByKey("C5");
    ASSERT_NE(byId, nullptr);
    ASSERT_NE(byKey, nullptr);
    EXPECT_NE(byId, byKey);
    EXPECT_EQ(byId->OrderKey, "C5");
    EXPECT_EQ(byKey->OrderKey, "");
    EXPECT_FALSE(byId->Confirmed);
    // Set by hand as a marker: if the second acknowledgement rebuilt the record, the flag would be
    // back to false.
    byId->Confirmed = true;
    cache.AddOrderCxlInfo(ack);  // existing records stay as they are
    EXPECT_TRUE(cache.FindCxlInfoById(5)->Confirmed);
}

// MsgConfirm 'X' confirms both records at creation, and 0 leaves them unconfirmed. An update to a
// status that is not live removes both records of that order and must not touch those of another.
TEST_F(CacheCxlInfo, LiveItemRecordsStartConfirmedFromMsgConfirmAndLeaveWithTheOrder) {
    Live(1, "C1", 'X');
    Live(2, "C2");
    EXPECT_TRUE(cache.FindCxlInfoById(1)->Confirmed);
    EXPECT_TRUE(cache.FindCxlInfoByKey("C1")->Confirmed);
    EXPECT_FALSE(cache.FindCxlInfoById(2)->Confirmed);

    COrderUpdateMsg done;
    done.Instrument = 'E';
    done.RecordId = 1;
    done.ClOrdId = "C1";
    done.Status = 3;  // not live
    cache.UpdateOrder(done, 'E');
    EXPECT_EQ(cache.FindCxlInfoById(1), nullptr);
    EXPECT_EQ(cache.FindCxlInfoByKey("C1"), nullptr);
    EXPECT_NE(cache.FindCxlInfoById(2), nullptr);
}

// A true result means the message may go now; the cache keeps no copy and marks nothing as
// pending.
TEST_F(CacheCxlInfo, CancelOfAConfirmedOrderGoesAtOnceAndHoldsNothing) {
    Live(1, "C1", 'X');
    COrderMsg m;
    Cancel(m, 1);
    EXPECT_TRUE(cache.SaveCxlOrderMsg(m, nullptr, true));
    COrderCxlInfo* info = cache.FindCxlInfoById(1);
    EXPECT_FALSE(info->CancelPending);
    EXPECT_EQ(info->HeldMsg, nullptr);
}

// At 09:29:51 the order is 9 seconds old, just below the 10 seconds at which the stale test lets a
// cancel go, so it is held. Two cancels are offered, a confirmation value other than 'X' is
// ignored, and 'X' then releases a single cancel.
TEST_F(CacheCxlInfo, UnconfirmedCancelIsHeldUntilTheConfirmation) {
    Live(1, "C1", 0, "20261221092951");  // 9 seconds before the server time
    COrderMsg first;
    Cancel(first, 1);
    // The quantity has no meaning for a cancel here; 1 and 2 just tell which of the two messages
    // is the held copy.
    first.Qty = 1;
    EXPECT_FALSE(cache.SaveCxlOrderMsg(first, nullptr, true));
    COrderMsg second;
    Cancel(second, 1);
    second.Qty = 2;
    EXPECT_FALSE(cache.SaveCxlOrderMsg(second, nullptr, true));  // replaces the first held copy
    EXPECT_TRUE(host.sentOrders.empty());
    ASSERT_NE(cache.FindCxlInfoById(1)->HeldMsg, nullptr);
    EXPECT_EQ(cache.FindCxlInfoById(1)->HeldMsg->Qty, 2);

    Confirm(1, "C1", 'Y');  // another value changes nothing
    EXPECT_FALSE(cache.FindCxlInfoById(1)->Confirmed);
    EXPECT_TRUE(host.sentOrders.empty());

    Confirm(1, "C1", 'X', true);
    // One entry although two cancels were offered, because the second replaced the first instead
    // of queuing behind it.
    EXPECT_EQ(host.cancels, (std::vector<int>{1}));
    COrderCxlInfo* info = cache.FindCxlInfoById(1);
    EXPECT_TRUE(info->Confirmed);
    // The pending flag, not the presence of HeldMsg, says that something still waits to be sent.
    // It must be cleared here because the copy stays in the record.
    EXPECT_FALSE(info->CancelPending);
    EXPECT_NE(info->HeldMsg, nullptr);  // the record keeps its copy
    EXPECT_FALSE(cache.FindCxlInfoByKey("C1")->Confirmed);  // the id record answered first
}

// The acknowledgement has no order record id, so this hold and its release work through the
// ClOrdId alone.
TEST_F(CacheCxlInfo, ConfirmationByClOrdIdSendsAHeldReplace) {
    CAckMsg ack;
    ack.ClOrdId = "C7";
    cache.AddOrderCxlInfo(ack);
    COrderMsg replace;
    replace.SetReason(MsgReasons::Replace);
    replace.ClOrdId = "C8";
    // The hold belongs to the order being replaced: the confirmation of C7 releases the message,
    // not one for the new C8.
    replace.OldClOrdId = "C7";
    EXPECT_FALSE(cache.SaveCxlOrderMsg(replace, nullptr, true));  // no open order: not stale
    Confirm(0, "C7");
    ASSERT_EQ(host.sentOrders.size(), 1u);
    // Searching backwards from position 0 can match at the start only, so this is a starts-with
    // test.
    EXPECT_EQ(host.sentOrders[0].rfind("*Replace*", 0), 0u);
}

// From 09:29:50 to 09:30:00 is exactly 10 seconds, which already counts as stale. The result is
// true and a copy is stored, but CancelPending stays false, and that keeps the later confirmation
// from sending the cancel a second time.
TEST_F(CacheCxlInfo, StaleOrderIsSentNowAndNotAgainAtTheConfirmation) {
    Live(1, "C1", 0, "20261221092950");  // 10 seconds old
    COrderMsg m;
    Cancel(m, 1);
    EXPECT_TRUE(cache.SaveCxlOrderMsg(m, nullptr, true));
    EXPECT_FALSE(cache.FindCxlInfoById(1)->CancelPending);
    EXPECT_NE(cache.FindCxlInfoById(1)->HeldMsg, nullptr);
    Confirm(1, "C1");
    EXPECT_TRUE(host.sentOrders.empty());
    EXPECT_TRUE(host.cancels.empty());
    Live(2, "C2", 0, "");  // no update time: never stale
    COrderMsg n;
    Cancel(n, 2);
    EXPECT_FALSE(cache.SaveCxlOrderMsg(n, nullptr, true));
    COrderMsg unknown;
    Cancel(unknown, 99);  // no record, no order
    EXPECT_FALSE(cache.SaveCxlOrderMsg(unknown, nullptr, true));
}

// With the last argument false the message passes even though the cache holds no order 1. The side
// is changed in the caller's own message, so the caller must expect it to be altered.
TEST_F(CacheCxlInfo, SideXBecomesNoSideAlsoWithoutHold) {
    COrderMsg m;
    Cancel(m, 1);
    m.Side = 'X';
    EXPECT_TRUE(cache.SaveCxlOrderMsg(m, nullptr, false));
    EXPECT_EQ(m.Side, 0);
}

TEST_F(CacheCxlInfo, RemovingTheOrderDeletesAHeldMessage) {
    Live(1, "C1", 0, "20261221092955");
    COrderMsg m;
    Cancel(m, 1);
    // The order is 5 seconds old, so the cancel is held and there is a message to delete with the
    // record.
    cache.SaveCxlOrderMsg(m, nullptr, true);
    COrderUpdateMsg del;
    del.Instrument = 'E';
    del.RecordId = 1;
    del.ClOrdId = "C1";
    del.Action = 'D';
    cache.UpdateOrder(del, 'E');
    EXPECT_EQ(cache.FindCxlInfoById(1), nullptr);
    // A confirmation that arrives after the removal must find nothing left to release.
    Confirm(1, "C1");
    EXPECT_TRUE(host.sentOrders.empty());
}

// Either window pointer is enough to ask the question. Having nobody to ask and a cancelled
// question both give -17 and leave the message as it was; an accepted one gives 0, copies the
// edited values and sets bit 0x2 of OrderFlags.
TEST_F(CacheCxlInfo, LocateConfirmationCopiesTheEditedValuesOnOk) {
    const int window = 0, satellite = 0;
    COrderMsg m;
    m.LocateBroker = "OLD";
    m.LocateQty = 10;
    m.LocateTime = "090000";
    EXPECT_EQ(cache.ConfirmNysePlusOrder(m, nullptr, nullptr), -17);  // nobody to ask
    EXPECT_TRUE(host.locateShown.empty());
    EXPECT_EQ(cache.ConfirmNysePlusOrder(m, nullptr, &window), -17);  // cancelled
    // One entry after two calls: the call without a window never reached the dialog. The text
    // shows the values the message held before any edit.
    EXPECT_EQ(host.locateShown, (std::vector<std::string>{"OLD 10 090000"}));
    EXPECT_EQ(m.LocateBroker, "OLD");
    EXPECT_EQ(m.OrderFlags & 0x2, 0);
    host.locateOk = true;
    EXPECT_EQ(cache.ConfirmNysePlusOrder(m, &satellite, nullptr), 0);
    EXPECT_EQ(m.LocateBroker, "LOC1");
    EXPECT_EQ(m.LocateQty, 500);
    EXPECT_EQ(m.LocateTime, "093500");
    EXPECT_EQ(m.OrderFlags & 0x2, 0x2);
    EXPECT_EQ(host.notified.size(), 1u);
}

// Against 09:30:00, order 1 is too old, order 2 has nothing open, order 3 went elsewhere, and
// order 4 at exactly 30 seconds still counts. A message with side 'T' finds the order with side
// 'E', whereas 'S' finds none.
TEST_F(CacheCxlInfo, RecentDestOrderMatchesShortAndShortExemptWithin30Seconds) {
    auto add = [&](int id, char side, const std::string& dest, const std::string& time, int lvs) {
        COrderUpdateMsg u;
        u.Instrument = 'E';
        u.RecordId = id;
        u.Status = 13;
        u.Side = side;
        u.Sym = "IBM";
        u.Station = "TRADER1";
        u.Dest = dest;
        u.OrderTime = time;
        u.LvsQty = lvs;
        cache.UpdateOrder(u, 'E');
    };
    add(1, 'E', "NYSP", "20261221092900", 100);  // 60 seconds old
    add(2, 'E', "NYSP", "20261221093000", 0);    // nothing open, nothing filled
    add(3, 'E', "ARCA", "20261221093000", 100);  // another destination
    add(4, 'E', "NYSP", "20261221092930", 100);  // 30 seconds old
    COrderMsg m;
    m.Instrument = 'E';
    m.Side = 'T';
    m.Sym = "IBM";
    COrderUpdateItem* found = cache.FindRecentDestOrder(m);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->RecordId, 4);
    // The search also writes into the message it is given: the station was not set by the test.
    EXPECT_EQ(m.Station, "TRADER1");
    m.Side = 'S';
    EXPECT_EQ(cache.FindRecentDestOrder(m), nullptr);
    add(5, 'T', "NYSP", "20261221093000", 100);
    m.Side = 'E';
    // The newer order 5 does not displace order 4, so the result is not simply the latest order.
    EXPECT_EQ(cache.FindRecentDestOrder(m)->RecordId, 4);
}

namespace {

// A server that sends order after order: the cache keeps a bounded number per account, refuses
// the rest, still updates what it holds, and starts afresh when the class is cleared.
TEST(CacheOrderBound, DistinctOrdersPerAccountAreBounded) {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    // Lowered so that the sixth order already meets the bound.
    cache.MaxOrdersPerAccount = 5;
    auto update = [&](int id, const std::string& acct, int qty = 100) {
        COrderUpdateMsg u;
        u.Instrument = 'E';
        u.RecordId = id;
        u.Status = 13;
        u.Qty = u.LvsQty = qty;
        u.Side = 'B';
        u.Sym = "IBM";
        u.Acct = acct;
        return cache.UpdateOrder(u, 'E');
    };
    for (int id = 1; id <= 5; ++id)
        EXPECT_NE(update(id, "ACC1"), nullptr) << id;
    // A refused order is reported as null and leaves no entry, so callers of UpdateOrder have to
    // check the result.
    EXPECT_EQ(update(6, "ACC1"), nullptr);
    EXPECT_EQ(cache.GetOrderMap('E')->size(), 5u);
    // An order already held is still updated, and another account has its own bound.
    COrderUpdateItem* again = update(3, "ACC1", 50);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->LvsQty, 50);
    EXPECT_NE(update(7, "ACC2"), nullptr);
    // ACC1 stands at its bound of 5 here. Without a restart of the count by the clearing, order 8
    // would be refused just as order 6 was.
    cache.ClearOrders('E');
    EXPECT_NE(update(8, "ACC1"), nullptr);
}

}  // namespace
