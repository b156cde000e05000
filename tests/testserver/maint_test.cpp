// The order server's maintenance requests: each is answered with its reply (refused for what the
// trader may not see), and a change the server makes goes out as the update the workstation shows.
#include <gtest/gtest.h>

#include <functional>

#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/Bullet.h"
#include "msg/account/Comm.h"
#include "msg/account/Conversion.h"
#include "msg/account/OpeningPosition.h"
#include "msg/account/Position.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/station/StationMaintMsgs.h"
#include "tests/testserver/ServerFixture.h"
#include "utility/enums/OrderStatus.h"

using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

// Sends maintenance requests on a logged-in order connection and checks the reply, then any update
// that the change sends out. The first test runs a table of request kinds through one shared
// sequence, once for trader1's own account or station and once for trader2's. The other tests
// follow single requests further, into account values, positions, a resting order's quantity and
// commission schedules. Orders get their record id from the server, so those tests read the first
// order update before they can name the order in a request.
class MaintTest : public ServerTest {
protected:
    // Making ACC2 a real account of another user lets the tests show a refusal for what belongs to
    // someone else, not for a name the server does not know.
    void AddUsers(tvl::testserver::UserTable& users) override {
        users.Add("trader2", "other secret");
        tvl::testserver::UserProfile p = tvl::testserver::UserTable::DefaultProfile("trader2");
        p.Accounts = {{"ACC2", 'M', 1e6, false}};
        users.SetProfile("trader2", p);
    }
};

// A request, made for an account (or station) the trader has or for another one, with the reply
// type it gets and the update that follows an accepted one.
struct MaintCase {
    const char* name;
    // A factory and not a finished message, because each row needs two: one for ACC1 and trader1,
    // which must be accepted, and one for ACC2 and trader2, which must be refused. A row uses
    // whichever of the two arguments fits its request.
    std::function<std::unique_ptr<CBaseMsg>(const std::string& acct, const std::string& station)> make;
    MsgTypes reply;
    MsgTypes update;  // Unknown: none
    // Decodes the reply in its class: 1 refused, 0 accepted, -1 not decodable.
    int (*rejected)(std::unique_ptr<CBaseMsg>);
};

// One instance per reply class gives the table plain function pointers of a single type. A reply
// that does not decode gives -1, which equals neither the 0 nor the 1 the test expects, so it
// fails both the accepted and the refused check.
template <class Reply>
int Rejected(std::unique_ptr<CBaseMsg> base) {
    auto r = TestClient::As<Reply>(std::move(base));
    return !r ? -1 : r->IsReject() ? 1 : 0;
}

// Takes ownership of the new message and stamps the thread id 31, which the test expects back as
// DestThreadId in the reply.
template <class T>
std::unique_ptr<CBaseMsg> Own(T* m) {
    m->SourceThreadId = 31;
    return std::unique_ptr<CBaseMsg>(m);
}

TEST_F(MaintTest, EachRequestIsAnsweredAddressedBackAndRefusedForWhatTheTraderMayNotSee) {
    const MaintCase cases[] = {
        {"account",
         [](const std::string& acct, const std::string&) {
             auto* m = new CAcctMaintRqstMsg;
             m->Action = 'C';
             m->Acct = acct;
             m->Description = "Desk two";
             return Own(m);
         },
         MsgTypes::AcctMaintRplyMsg, MsgTypes::AcctUpdateMsg, &Rejected<CAcctMaintRplyMsg>},
        {"station",
         [](const std::string&, const std::string& station) {
             auto* m = new CStationMaintRqstMsg;
             m->Action = 'C';
             m->Station = station;
             // A marker that would be easy to find: the raw text of the update is searched for it
             // below.
             m->Password = "never-echoed";
             m->Notes = "night desk";
             return Own(m);
         },
         MsgTypes::StationMaintRplyMsg, MsgTypes::StationUpdateMsg, &Rejected<CStationMaintRplyMsg>},
        {"opening position",
         [](const std::string& acct, const std::string&) {
             auto* m = new COpeningPositionMaintRqstMsg;
             m->Acct = acct;
             m->Sym = "MSFT";
             // A negative quantity is a short position, so the row also sends a signed value
             // through the request.
             m->Position = -300;
             m->ClosePrice = 41.25;
             return Own(m);
         },
         MsgTypes::OpeningPositionMaintRplyMsg, MsgTypes::PositionMsg, &Rejected<COpeningPositionMaintRplyMsg>},
        {"conversion",
         [](const std::string& acct, const std::string&) {
             auto* m = new CConversionMaintRqstMsg;
             m->Acct = acct;
             m->Sym = "IBM";
             m->Conversion = 100;
             return Own(m);
         },
         MsgTypes::ConversionMaintRplyMsg, MsgTypes::Unknown, &Rejected<CConversionMaintRplyMsg>},
        {"locate",
         [](const std::string& acct, const std::string&) {
             auto* m = new CBulletMaintRqstMsg;
             m->Acct = acct;
             m->Sym = "IBM";
             m->Locate = 5000;
             m->LocateBroker = "GS";
             return Own(m);
         },
         MsgTypes::BulletMaintRplyMsg, MsgTypes::Unknown, &Rejected<CBulletMaintRplyMsg>},
    };
    // All rows share one connection, so each row reads its own reply and update before it sends
    // the refused request.
    TestClient cs;
    LogInCs(cs);
    for (const MaintCase& k : cases) {
        SCOPED_TRACE(k.name);
        auto ok = k.make("ACC1", "trader1");
        ASSERT_TRUE(cs.Send(*ok));
        auto reply = cs.ReceiveType(k.reply);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->DestThreadId, 31);
        // The reply is moved into the decoder and is null afterwards, so DestThreadId has to be
        // checked before this line.
        EXPECT_EQ(k.rejected(std::move(reply)), 0);
        if (k.update != MsgTypes::Unknown) {
            auto update = cs.ReceiveType(k.update);
            ASSERT_TRUE(update);
            // The station's update never carries the password the request held.
            ASSERT_TRUE(update->RawMsg);
            // The search runs for each row that has an update, though only the station request
            // carries the marker. An unreadable frame would pass it too, which is why the station
            // row must also contain its notes.
            EXPECT_EQ(update->RawMsg->find("never-echoed"), std::string::npos);
            if (k.update == MsgTypes::StationUpdateMsg)  // the frame is readable: the rest of it is there
                EXPECT_NE(update->RawMsg->find("night desk"), std::string::npos);
        }
        auto refused = k.make("ACC2", "trader2");
        ASSERT_TRUE(cs.Send(*refused));
        auto no = cs.ReceiveType(k.reply);
        ASSERT_TRUE(no);
        EXPECT_EQ(k.rejected(std::move(no)), 1);
    }
}

TEST_F(MaintTest, AMarginAdjustmentUpdatesTheRiskItemAndKeepsTheAccountsValues) {
    TestClient cs;
    LogInCs(cs);
    // Sets values that can be recognised later, so that the second half can tell kept values from
    // ones reset by the adjustment.
    CAcctMaintRqstMsg raise;
    raise.Action = 'C';
    raise.Acct = "ACC1";
    raise.DayBuyPower = 777000;
    raise.NetLiq = 5000;
    ASSERT_TRUE(cs.Send(raise));
    ASSERT_TRUE(cs.ReceiveType(MsgTypes::AcctMaintRplyMsg));
    // The account update is decoded with the request's class, since it carries the same fields.
    auto first = TestClient::As<CAcctMaintRqstMsg>(cs.ReceiveType(MsgTypes::AcctUpdateMsg));
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->DayBuyPower, 777000);

    // The adjustment carries a risk item and no account values.
    CAcctMaintRqstMsg adj;
    adj.Action = 'C';
    adj.Acct = "ACC1";
    adj.UpdateFields = 0x60;
    auto* item = new CRiskItem;
    item->Acct = "ACC1";
    item->Product = "EQ";
    item->MarginAdj = 7;
    adj.RiskList.Add(item);
    ASSERT_TRUE(cs.Send(adj));
    ASSERT_TRUE(cs.ReceiveType(MsgTypes::AcctMaintRplyMsg));
    auto update = TestClient::As<CAcctMaintRqstMsg>(cs.ReceiveType(MsgTypes::AcctUpdateMsg));
    ASSERT_TRUE(update);
    // If the server copied the whole adjustment over the account, these two would lose the 777000
    // and 5000 set by the first request. Only the risk item may change.
    EXPECT_DOUBLE_EQ(update->DayBuyPower, 777000);
    EXPECT_DOUBLE_EQ(update->NetLiq, 5000);
    ASSERT_EQ(update->RiskList.GetCount(), 1);
    EXPECT_EQ(update->RiskList.At(0)->MarginAdj, 7);
}

TEST_F(MaintTest, AnOpeningPositionIsWhatThePositionPageShowsAfterIt) {
    TestClient cs;
    LogInCs(cs);
    COpeningPositionMaintRqstMsg m;
    m.Acct = "ACC1";
    m.Sym = "MSFT";
    m.Position = -300;
    m.ClosePrice = 41.25;
    ASSERT_TRUE(cs.Send(m));
    // The test goes straight to the position update without reading the maintenance reply, because
    // the values shown to the trader are what matters here.
    auto pos = TestClient::As<CPositionMsg>(cs.ReceiveType(MsgTypes::PositionMsg));
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->Sym, "MSFT");
    EXPECT_EQ(pos->OpeningPosition, -300);
    EXPECT_DOUBLE_EQ(pos->ClosePrice, 41.25);
}

TEST_F(MaintTest, AnOrderCorrectedByHandIsAnsweredAndUpdated) {
    TestClient cs;
    LogInCs(cs);
    // A bid far below the market rests.
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 1.0));
    auto added = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added);

    COrderMaintRqstMsg fix;
    fix.Action = 'C';
    fix.Acct = "ACC1";
    // The id comes from the update for the new order; the correction has no other way to name that
    // order.
    fix.RecordId = added->RecordId;
    fix.Status = static_cast<int>(OrderStatus::Canceled);
    fix.SourceThreadId = 9;
    ASSERT_TRUE(cs.Send(fix));
    auto reply = TestClient::As<COrderMaintRplyMsg>(cs.ReceiveType(MsgTypes::OrderMaintRplyMsg));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->IsReject()) << reply->Text;
    EXPECT_EQ(reply->RecordId, added->RecordId);
    EXPECT_EQ(reply->DestThreadId, 9);
    auto update = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(update);
    EXPECT_EQ(update->RecordId, added->RecordId);
    EXPECT_EQ(update->Status, static_cast<int>(OrderStatus::Canceled));
    // A cancelled order has nothing left to fill, so the 100 shares it rested with must drop to 0.
    EXPECT_EQ(update->LvsQty, 0);

    // An order that does not exist is refused with a text.
    fix.RecordId = 99999;
    // Only the record id differs from the accepted correction, so the refusal can come from
    // nothing else.
    ASSERT_TRUE(cs.Send(fix));
    auto no = TestClient::As<COrderMaintRplyMsg>(cs.ReceiveType(MsgTypes::OrderMaintRplyMsg));
    ASSERT_TRUE(no);
    EXPECT_TRUE(no->IsReject());
    EXPECT_FALSE(no->Text.empty());
}

// The maintenance window's road: the order's stored record, then a correction of its quantity
// that the resting order takes and the update shows; a record of another trader's account is refused.
TEST_F(MaintTest, AnOrdersRecordLoadsAndItsCorrectedQuantityRests) {
    TestClient cs;
    LogInCs(cs);
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 1.0));
    auto added = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added);
    COrderRecordRqstMsg rq;
    rq.Acct = "ACC1";
    rq.RecordId = added->RecordId;
    rq.SourceThreadId = 12;
    ASSERT_TRUE(cs.Send(rq));
    auto record = TestClient::As<COrderRecordRplyMsg>(cs.ReceiveType(MsgTypes::OrderRecordRplyMsg));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->IsReject());
    EXPECT_EQ(record->DestThreadId, 12);
    EXPECT_EQ(record->Qty, 100);
    // Nothing has been filled at this point, so the remaining quantity equals the full 100.
    EXPECT_EQ(record->LvsQty, 100);
    EXPECT_EQ(record->PriceType, static_cast<int>(PriceTypes::Lmt));
    EXPECT_DOUBLE_EQ(record->LmtPrice, 1.0);
    EXPECT_FALSE(record->Station.empty());

    COrderMaintRqstMsg fix;
    fix.Action = 'C';
    fix.Acct = "ACC1";
    fix.RecordId = added->RecordId;
    fix.Status = static_cast<int>(OrderStatus::Adjusted);
    // Raises both the total and the remaining quantity from 100 to 300. Open states that the order
    // goes on working, and the next step shows what happens without it.
    fix.Qty = 300, fix.LvsQty = 300, fix.Open = true;
    ASSERT_TRUE(cs.Send(fix));
    auto reply = TestClient::As<COrderMaintRplyMsg>(cs.ReceiveType(MsgTypes::OrderMaintRplyMsg));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->IsReject());
    auto update = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(update);
    EXPECT_EQ(update->Qty, 300);
    EXPECT_EQ(update->LvsQty, 300) << "the correction left the order working";

    // Nothing left closes it.
    fix.Open = false;
    // Only Open has changed: the message still says 300 left, yet the update must show 0. Open set
    // to false therefore outweighs the LvsQty that is sent with it.
    ASSERT_TRUE(cs.Send(fix));
    ASSERT_TRUE(cs.ReceiveType(MsgTypes::OrderMaintRplyMsg));
    auto closed = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->LvsQty, 0);

    // The record id still belongs to the order on ACC1; naming trader2's account is enough to have
    // the request refused.
    rq.Acct = "ACC2";
    ASSERT_TRUE(cs.Send(rq));
    auto refused = TestClient::As<COrderRecordRplyMsg>(cs.ReceiveType(MsgTypes::OrderRecordRplyMsg));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->IsReject());
}

TEST_F(MaintTest, TheStationsCommissionSchedulesComeWithTheirUnits) {
    TestClient cs;
    LogInCs(cs);
    CCommListRqstMsg rq;
    rq.Station = "trader1";
    ASSERT_TRUE(cs.Send(rq));
    auto list = TestClient::As<CCommListRplyMsg>(cs.ReceiveType(MsgTypes::CommListRplyMsg));
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->IsReject());
    // The count is asserted before the loop, since an empty list would skip every check inside it
    // and pass.
    ASSERT_EQ(list->CommList.GetCount(), 3);
    for (int i = 0; i < list->CommList.GetCount(); ++i) {
        const CCommItem& item = *list->CommList.At(static_cast<std::size_t>(i));
        EXPECT_FALSE(item.CommName.empty());
        EXPECT_GT(item.Rate, 0.0);
        // The unit is a single character that must be C, D or N; find returns npos for any other.
        EXPECT_NE(std::string("CDN").find(item.Unit), std::string::npos) << item.Unit;
    }
    // Another trader's station is not told.
    rq.Station = "trader2";
    ASSERT_TRUE(cs.Send(rq));
    auto other = TestClient::As<CCommListRplyMsg>(cs.ReceiveType(MsgTypes::CommListRplyMsg));
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->IsReject());
    // The refusal must also come without items, so that no schedule leaks out beside the reject.
    EXPECT_EQ(other->CommList.GetCount(), 0);
}

}  // namespace
