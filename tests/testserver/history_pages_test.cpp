// The trader's log and mailbox pages the log and mail windows ask for: '<' below and '>' above a
// record id, at most the count asked for, only what the trader may see, each user's own mail.
#include <gtest/gtest.h>

#include "msg/log/LogMsgs.h"
#include "msg/mail/MailMsgs.h"
#include "tests/testserver/ServerFixture.h"

namespace {

using tvltest::ServerTest;
using tvltest::TestClient;

class HistoryPagesTest : public ServerTest {
protected:
    void AddUsers(tvl::testserver::UserTable& users) override { users.Add("peer", "pw"); }
    void Adjust(tvl::testserver::ServerOptions& o) override { o.logRecords = 600; }

    std::unique_ptr<CLogListRplyMsg> LogPage(TestClient& cs, char type, int from, int count) {
        CLogListRqstMsg rq;
        rq.Station = "trader1";
        rq.RqstType = type;
        rq.LogRecordId = from;
        rq.RecordCnt = count;
        rq.SourceThreadId = 31;
        EXPECT_TRUE(cs.Send(rq));
        return TestClient::As<CLogListRplyMsg>(cs.ReceiveType(MsgTypes::LogListRplyMsg));
    }
};

TEST_F(HistoryPagesTest, TheTradersLogPagesBothWaysAndEndsShort) {
    TestClient cs;
    LogInCs(cs);
    struct Case {
        char type;
        int from, count;
        int items, first, last;
    } const cases[] = {
        {'<', 2147483647, 250, 250, 600, 351}, {'<', 351, 250, 250, 350, 101}, {'<', 101, 250, 100, 100, 1},
        {'>', 0, 250, 250, 1, 250},            {'>', 500, 250, 100, 501, 600}, {'>', 600, 250, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto r = LogPage(cs, c.type, c.from, c.count);
        ASSERT_TRUE(r) << c.type << c.from;
        EXPECT_EQ(r->DestThreadId, 31);
        EXPECT_EQ(r->RqstRecordCnt, c.count);
        ASSERT_EQ(r->LogList.GetCount(), c.items) << c.type << c.from;
        if (c.items > 0) {
            EXPECT_EQ(r->LogList.At(0)->RecordId, c.first);
            EXPECT_EQ(r->LogList.At(static_cast<std::size_t>(c.items - 1))->RecordId, c.last);
        }
    }
    TestClient other;
    LogInCs(other, "peer", "pw");
    auto his = LogPage(other, '<', 2147483647, 250);
    ASSERT_TRUE(his);
    for (int i = 0; i < his->LogList.GetCount(); ++i)
        ASSERT_NE(his->LogList.At(static_cast<std::size_t>(i))->Acct, "ACC1") << "another trader's account is not his";
}

TEST_F(HistoryPagesTest, EachUsersMailboxHoldsWhatReachedHim) {
    TestClient me, peer;
    LogInCs(me);
    LogInCs(peer, "peer", "pw");
    for (const char* text : {"one", "two", "three"}) {
        CNewMailMsg mail;
        mail.StationList = {"peer"};
        mail.StationType = 'T';
        mail.Text = text;
        ASSERT_TRUE(me.Send(mail));
        ASSERT_TRUE(peer.ReceiveType(MsgTypes::MailMsg));
        auto echo = TestClient::As<CMailMsg>(me.ReceiveType(MsgTypes::MailMsg));
        ASSERT_TRUE(echo) << "the sender sees his message come back";
        EXPECT_EQ(echo->Text, text);
    }
    CMailListRqstMsg rq;
    rq.Station = "peer";
    rq.RqstType = '>';
    rq.RecordCnt = 2;
    rq.SourceThreadId = 9;
    ASSERT_TRUE(peer.Send(rq));
    auto page = TestClient::As<CMailListRplyMsg>(peer.ReceiveType(MsgTypes::MailListRplyMsg));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->MailList.GetCount(), 2);
    EXPECT_EQ(page->MailList.At(0)->Text, "one");
    EXPECT_EQ(page->MailList.At(0)->OriginPid, "trader1");
    EXPECT_EQ(page->RqstRecordCnt, 2);
    rq.RecordId = page->MailList.At(1)->RecordId;
    ASSERT_TRUE(peer.Send(rq));
    page = TestClient::As<CMailListRplyMsg>(peer.ReceiveType(MsgTypes::MailListRplyMsg));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->MailList.GetCount(), 1);
    EXPECT_EQ(page->MailList.At(0)->Text, "three");
}

}  // namespace
