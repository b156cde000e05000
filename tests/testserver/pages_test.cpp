// Tests of the order server's pages and maintenance answers: the account list with its pages and
// group list, registrations that decide which sessions get updates, mail between traders, the
// borrow answer, and the requests answered with an empty page of their reply type.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "msg/account/AcctMsgs.h"
#include "msg/control/GeneralMsg.h"
#include "msg/mail/MailMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/station/StationListMsgs.h"
#include "tests/testserver/ServerFixture.h"

using namespace std::chrono_literals;
using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

// Fixture for the tests below: it adds two users of its own and gives the tests two shortcuts, one
// for a typed account list request and one for a request with no fields beyond the base message's.
class PagesTest : public ServerTest {
protected:
    // The tests count on what these two own: demo has four accounts, enough for two pages of two,
    // and peer has PEER-1, which serves as the account trader1 does not own.
    void AddUsers(tvl::testserver::UserTable& users) override {
        users.Add("demo", "demo");
        users.Add("peer", "pw");
    }

    // Asks for one page and waits for it. The result is null when no such reply arrives, so
    // callers assert it before use. An empty last starts at the first account, and a count of 0
    // names no page size. Flags 1 brings the accounts, 2 the group ids.
    std::unique_ptr<CAcctRplyMsg> Accounts(TestClient& cs, const std::string& last, int count, int flags = 1) {
        CAcctRqstMsg rq;
        rq.Station = "demo";
        rq.LastAcct = last;
        rq.RecordCnt = count;
        rq.Flags = flags;
        rq.SourceThreadId = 41;
        // EXPECT, not ASSERT: a gtest ASSERT returns without a value, which does not compile in a
        // function that returns one.
        EXPECT_TRUE(cs.Send(rq));
        return TestClient::As<CAcctRplyMsg>(cs.ReceiveType(MsgTypes::AcctRplyMsg));
    }

    // Works for any request type because only the type, Object and thread are set, the two values
    // a reply is later checked for.
    static bool SendBare(TestClient& c, MsgTypes type, int thread) {
        CBaseMsg m(type);
        m.Object = "OBJ";
        m.SourceThreadId = thread;
        std::string text;
        // The order is fixed: the body is encoded into text, the final encode then works on that
        // same string, and only the result is sent. The first step that fails stops the rest and
        // gives false.
        return m.CBaseMsg::TvlEncode(text) && m.TvlFinalEncode(text) && c.SendRaw(text);
    }
};

TEST_F(PagesTest, TheAccountListComesInPagesWithItsBackOfficeGroup) {
    TestClient cs;
    LogInCs(cs, "demo", "demo");
    auto all = Accounts(cs, "", 0);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->DestThreadId, 41);
    EXPECT_TRUE(all->LastAcct.empty());
    ASSERT_EQ(all->AcctList.GetCount(), 4);
    EXPECT_LT(all->AcctList.GetCount(), all->RecordCnt);  // one short page: the list is complete
    std::set<char> instruments;
    int group = 0;
    // GetNext takes no position, so the list itself keeps the place of the walk; a second walk
    // inside this loop would disturb it.
    for (auto* a = all->AcctList.GetFirst(); a; a = all->AcctList.GetNext()) {
        instruments.insert(a->Instrument);
        EXPECT_GT(a->DayBuyPower, 0.0) << a->Acct;
        EXPECT_GT(a->MaxLoss, 0.0) << a->Acct;
        if (a->Flags3 & 0x8000) {
            ++group;
            EXPECT_FALSE(a->BoGroupId.empty());
        }
    }
    // Four accounts but three letters: exactly two of the accounts share an instrument.
    EXPECT_EQ(instruments, (std::set<char>{'E', 'F', 'X'}));
    EXPECT_EQ(group, 1);

    // Pages of two, each after the last account of the one before.
    auto p1 = Accounts(cs, "", 2);
    ASSERT_TRUE(p1);
    ASSERT_EQ(p1->AcctList.GetCount(), 2);
    std::string last;
    for (auto* a = p1->AcctList.GetFirst(); a; a = p1->AcctList.GetNext())
        last = a->Acct;
    auto p2 = Accounts(cs, last, 2);
    ASSERT_TRUE(p2);
    EXPECT_EQ(p2->LastAcct, last);
    ASSERT_EQ(p2->AcctList.GetCount(), 2);
    // Strictly greater: the account named in LastAcct is not repeated, and pages follow the order
    // of the names.
    EXPECT_GT(p2->AcctList.GetFirst()->Acct, last);

    auto groups = Accounts(cs, "", 0, 2);
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->Flags & 2, 2);
    EXPECT_EQ(groups->AcctGroupIdList.GetCount(), 1);
}

TEST_F(PagesTest, UpdatesGoOnlyToSessionsThatRegisteredTheAccount) {
    TestClient cs;
    LogInCs(cs);
    // Withdrawing the registration is not the same as never having made one: this session now
    // hears nothing, while one that never registered hears of all its accounts.
    ASSERT_TRUE(RegisterAccount(cs, "ACC1", false));
    ASSERT_TRUE(RegisterAccount(cs, "PEER1"));  // not the trader's: ignored
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 0.5));
    EXPECT_TRUE(cs.ReceiveType(MsgTypes::OrderIdMsg));  // the requester's own answer comes anyway
    // Silence can only be shown by waiting the whole time out, hence the short limit.
    EXPECT_FALSE(cs.ReceiveType(MsgTypes::OrderUpdateMsg, 200ms));
    ASSERT_TRUE(RegisterAccount(cs, "ACC1"));
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 0.5, 0, "T2"));
    auto u = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(u);
    // The TempId proves that this update belongs to the second order and is not a late one for the
    // first.
    EXPECT_EQ(u->TempId, "T2");
    // The other trader, registered for its own account, hears nothing of ACC1.
    TestClient peer;
    LogInCs(peer, "peer", "pw");
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 0.5, 0, "T3"));
    // Taken before the peer is checked: once the update has reached this session, the order has
    // been handled, so the peer's silence means something.
    EXPECT_TRUE(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    EXPECT_FALSE(peer.ReceiveType(MsgTypes::OrderUpdateMsg, 200ms));
}

TEST_F(PagesTest, ASessionThatRegisteredNothingHearsOfAllItsAccounts) {
    TestClient cs;
    // Connects and logs in step by step instead of through LogInCs, so that no registration is
    // sent before the order.
    ASSERT_TRUE(cs.Connect(ports_.cs));
    ASSERT_TRUE(SendLogin(cs, "peer", "pw"));
    ASSERT_TRUE(LoginReply(cs));
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 0.5, 0, "P1", "PEER-1"));
    auto u = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->TempId, "P1");
}

TEST_F(PagesTest, MailReachesTheRecipientAndTheBorrowAnswerHasItsForm) {
    TestClient me, peer;
    LogInCs(me);
    LogInCs(peer, "peer", "pw");
    CNewMailMsg mail;
    mail.StationList = {"peer"};
    mail.Text = "lunch?";
    ASSERT_TRUE(me.Send(mail));
    auto got = TestClient::As<CMailMsg>(peer.ReceiveType(MsgTypes::MailMsg));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Text, "lunch?");
    // The mail names no sender here; trader1 is the user LogInCs logs in when given no name.
    EXPECT_EQ(got->OriginPid, "trader1");

    for (const auto& [sym, answer] : std::vector<std::pair<std::string, std::string>>{{"IBM", "ACC1,IBM,Y,N"}, {"HTB", "ACC1,HTB,N,Y"}}) {
        CGeneralMsg etb;
        // Request and answer share the class CGeneralMsg, so the type has to be set by hand to
        // tell them apart.
        etb.MsgType = static_cast<int>(MsgTypes::EtbInfoRqstMsg);
        etb.Value = "ACC1," + sym;
        etb.SourceThreadId = 8;
        ASSERT_TRUE(me.Send(etb));
        auto r = TestClient::As<CGeneralMsg>(me.ReceiveType(MsgTypes::EtbInfoRplyMsg));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Value, answer);
        EXPECT_EQ(r->DestThreadId, 8);
    }
}

TEST_F(PagesTest, StationListNamesTheAccountsTradersAndOnlyForItsOwnAccounts) {
    TestClient me;
    LogInCs(me);
    // The foreign account is still answered, with its name and an empty list, rather than met with
    // silence.
    for (const auto& [acct, stations] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"ACC1", {"trader1"}}, {"PEER-1", {}}}) {
        CStationListRqstMsg rq;
        rq.Acct = acct;
        rq.FullRecord = false;
        rq.Compressed = false;
        rq.SourceThreadId = 9;
        ASSERT_TRUE(me.Send(rq));
        auto r = TestClient::As<CStationListRplyMsg>(me.ReceiveType(MsgTypes::StationListRplyMsg));
        ASSERT_TRUE(r) << acct;
        EXPECT_EQ(r->Acct, acct);
        EXPECT_EQ(r->DestThreadId, 9);
        std::vector<std::string> got;
        for (CStationItem* i = r->GetFirstStationItem(); i; i = r->GetNextStationItem())
            got.push_back(i->Station);
        EXPECT_EQ(got, stations) << acct;
    }
}

TEST_F(PagesTest, OtherRequestsGetTheirReplyTypeAddressedBack) {
    struct Case {
        bool quote;
        MsgTypes rq, rp;
    };
    const Case cases[] = {
        {false, MsgTypes::OrderQueryRqstMsg, MsgTypes::OrderQueryRplyMsg},
        {false, MsgTypes::TradeQueryRqstMsg, MsgTypes::TradeQueryRplyMsg},
        {false, MsgTypes::PropDestListRqstMsg, MsgTypes::PropDestListRplyMsg},
        {false, MsgTypes::RiskListRqstMsg, MsgTypes::RiskListRplyMsg},
        {false, MsgTypes::MarginTierRqstMsg, MsgTypes::MarginTierRplyMsg},
        {false, MsgTypes::InterestRateRqstMsg, MsgTypes::InterestRateRplyMsg},
        {false, MsgTypes::CommListRqstMsg, MsgTypes::CommListRplyMsg},
        {false, MsgTypes::StationListRqstMsg, MsgTypes::StationListRplyMsg},
        {false, MsgTypes::ConversionMaintRqstMsg, MsgTypes::ConversionMaintRplyMsg},
        {false, MsgTypes::BulletMaintRqstMsg, MsgTypes::BulletMaintRplyMsg},
        {false, MsgTypes::LogListRqstMsg, MsgTypes::LogListRplyMsg},
        {false, MsgTypes::MailListRqstMsg, MsgTypes::MailListRplyMsg},
        {false, MsgTypes::TradeRecordRqstMsg, MsgTypes::TradeRecordRplyMsg},
        {true, MsgTypes::TopTenRqstMsg, MsgTypes::TopTenRplyMsg},
        {true, MsgTypes::NewsStoryRqstMsg, MsgTypes::NewsStoryRplyMsg},
        {true, MsgTypes::SymLookupRqstMsg, MsgTypes::SymLookupRplyMsg},
    };
    TestClient cs, q;
    LogInCs(cs);
    OpenQcs(q);
    int thread = 100;
    for (const Case& c : cases) {
        TestClient& link = c.quote ? q : cs;
        // Each case gets its own thread number, 101 for the first and 116 for the last, so an
        // answer addressed to an earlier request would not pass.
        ASSERT_TRUE(SendBare(link, c.rq, ++thread));
        auto r = link.ReceiveType(c.rp, 2s);
        ASSERT_TRUE(r) << static_cast<int>(c.rq);
        EXPECT_EQ(r->DestThreadId, thread) << static_cast<int>(c.rq);
        EXPECT_EQ(r->Object, "OBJ");
    }
}

}  // namespace
