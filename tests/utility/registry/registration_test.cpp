// The subscription registry: register and deregister results, distribution to all and round
// robin, group types, the upstream withdrawals when a connection goes, and the quote-key walk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "msg/control/LogoutMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "utility/registry/Registration.h"

namespace {

// A connection that records what it was sent.
struct FakeConn : CRegConnection {
    explicit FakeConn(std::string n) : name(std::move(n)) {}
    bool Send(const char* text, int len, bool report) override {
        // Copies exactly len bytes, since raw sends may pass a length shorter than the text and
        // the sender's buffer may be gone when the test looks.
        sent.emplace_back(text, static_cast<std::size_t>(len));
        reported = report;
        return true;
    }
    std::string name;
    std::vector<std::string> sent;
    bool reported = false;
};

// A message routed by its Object, of any type.
struct TypedMsg : CBaseMsg {
    TypedMsg(MsgTypes t, const char* obj) : CBaseMsg(t) { Object = obj; }
    // The base part leaves a placeholder header that TvlFinalEncode completes, so it has to run
    // last, and only if the base part succeeded.
    bool TvlEncode(std::string& out) override { return CBaseMsg::TvlEncode(out) && TvlFinalEncode(out); }
};

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink receives ownership of each withdrawal; posted keeps them alive for the checks.
        reg.SetUpstreamSink([this](std::unique_ptr<CBaseMsg> m) { posted.push_back(std::move(m)); });
    }
    // Declared before reg and so destroyed after it: the registry holds plain pointers to its
    // connections.
    FakeConn a{"A"}, b{"B"};
    CRegistration reg;
    std::vector<std::unique_ptr<CBaseMsg>> posted;
};

TEST_F(RegistryTest, RegisterTellsWhenUpstreamMustHear) {
    // True means this is the first subscriber for the key and type, so upstream must be told. A
    // repeat by A, or B joining later, gives false.
    EXPECT_TRUE(reg.Register("IBM@X", MsgTypes::QuoteMsg, &a));
    EXPECT_FALSE(reg.Register("IBM@X", MsgTypes::QuoteMsg, &a));
    // The repeated registration added no second entry to the connection's own list.
    EXPECT_EQ(a.RegList.size(), 1u);
    EXPECT_FALSE(reg.Register("IBM@X", MsgTypes::QuoteMsg, &b));
    // The type is part of the subscription: a new type under a known key is news for upstream
    // again.
    EXPECT_TRUE(reg.Register("IBM@X", MsgTypes::BookUpdateMsg, &b));
    const CMsgTypeList* list = reg.Lookup("IBM@X");
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->SocketList, (std::deque<CRegConnection*>{&a, &b}));
    EXPECT_TRUE(reg.IsRegistered("IBM@X", MsgTypes::QuoteMsg));
    EXPECT_FALSE(reg.IsRegistered("IBM@X", MsgTypes::OrderMsg));
    EXPECT_FALSE(reg.IsRegistered("", MsgTypes::QuoteMsg));
    EXPECT_FALSE(reg.IsEmpty());
}

TEST_F(RegistryTest, DeregisterOneSubscription) {
    reg.Register("IBM@X", MsgTypes::QuoteMsg, &a);
    reg.Register("IBM@X", MsgTypes::QuoteMsg, &b);
    EXPECT_FALSE(reg.Deregister("NONE", MsgTypes::QuoteMsg, &a));
    EXPECT_FALSE(reg.Deregister("IBM@X", MsgTypes::QuoteMsg, &a));  // B still there
    EXPECT_TRUE(reg.IsRegistered("IBM@X", MsgTypes::QuoteMsg));
    EXPECT_TRUE(a.RegList.empty());
    EXPECT_FALSE(reg.Deregister("IBM@X", MsgTypes::QuoteMsg, &a));  // not a subscriber any more
    // True when the last subscriber leaves; the key then goes too, and the registry is empty.
    EXPECT_TRUE(reg.Deregister("IBM@X", MsgTypes::QuoteMsg, &b));
    EXPECT_TRUE(reg.IsEmpty());
    // Removing one subscription posts nothing itself; the result tells the caller whether upstream
    // has to hear.
    EXPECT_TRUE(posted.empty());
}

TEST_F(RegistryTest, DistributeToAllAndRoundRobin) {
    reg.Register("IBM@X", MsgTypes::QuoteMsg, &a);
    reg.Register("IBM@X", MsgTypes::QuoteMsg, nullptr);
    reg.Register("IBM@X", MsgTypes::QuoteMsg, &b);
    TypedMsg q(MsgTypes::QuoteMsg, "IBM@X");
    // The null subscriber is passed over and not counted, so three registrations give 2.
    EXPECT_EQ(reg.DistributeMsg(q, nullptr), 2);
    ASSERT_EQ(a.sent.size(), 1u);
    EXPECT_EQ(a.sent[0], b.sent[0]);
    // The header has 16 characters: "1=" with a six-digit body length, then "2=" with a four-digit
    // type, each closed by a tilde. Here the body is 19 long.
    EXPECT_EQ(a.sent[0].substr(0, 16), "1=000019~2=0013~");

    // Round robin: A, then the null subscriber is dropped on its turn (nobody), then B, A.
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        // The sizes before the call show afterwards whose list grew, and so whose turn it was.
        std::size_t na = a.sent.size(), nb = b.sent.size();
        int n = reg.DistributeMsg(q, nullptr, true);
        order.push_back(n == 0 ? "-" : a.sent.size() > na ? "A" : b.sent.size() > nb ? "B" : "?");
    }
    // The second turn falls on the null subscriber and reaches nobody. From then on it is gone, so
    // B and A follow directly.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "-", "B", "A"}));
    EXPECT_TRUE(a.reported);

    // Another type or key, or bytes without a key, reach nobody.
    TypedMsg other(MsgTypes::BookUpdateMsg, "IBM@X");
    EXPECT_EQ(reg.DistributeMsg(other, nullptr), 0);
    // A key passed in replaces the message's own Object; nullptr, as above, means the Object is
    // used.
    EXPECT_EQ(reg.DistributeMsg(q, "MSFT@X"), 0);
    EXPECT_EQ(reg.DistributeMsg("abc", 3, "", MsgTypes::QuoteMsg), 0);
    EXPECT_EQ(reg.DistributeMsg("abc", 3, nullptr, MsgTypes::QuoteMsg), 0);
    // The length decides: three of the six characters are sent, to A and B.
    EXPECT_EQ(reg.DistributeMsg("abcdef", 3, "IBM@X", MsgTypes::QuoteMsg), 2);
    EXPECT_EQ(b.sent.back(), "abc");
}

TEST_F(RegistryTest, RoundRobinAlternates) {
    reg.Register("IBM@X", MsgTypes::QuoteMsg, &a);
    reg.Register("IBM@X", MsgTypes::QuoteMsg, &b);
    TypedMsg q(MsgTypes::QuoteMsg, "IBM@X");
    std::string order;
    for (int i = 0; i < 3; ++i) {
        std::size_t na = a.sent.size();
        EXPECT_EQ(reg.DistributeMsg(q, nullptr, true), 1);
        order += a.sent.size() > na ? 'A' : 'B';
    }
    EXPECT_EQ(order, "ABA");
}

TEST_F(RegistryTest, DistributeByGroupReachesTheGroupSubscribers) {
    reg.Register("ACCT1", MsgTypes::OrderUpdateMsg, &a);
    reg.Register("ACCT1", MsgTypes::AcctEventGroupMsg, &b);
    TypedMsg upd(MsgTypes::OrderUpdateMsg, "ACCT1");
    // OrderUpdateMsg folds into AcctEventGroupMsg, and only that type is looked up. A, registered
    // for the exact type, gets nothing from this call.
    EXPECT_EQ(reg.DistributeMsgByGroup(upd, nullptr), 1);
    EXPECT_TRUE(a.sent.empty());
    EXPECT_EQ(b.sent.size(), 1u);
    EXPECT_EQ(reg.DistributeMsgByGroup("xy", 2, "ACCT1", MsgTypes::OrderUpdateMsg), 1);
    EXPECT_EQ(b.sent.back(), "xy");
}

TEST_F(RegistryTest, ConnectionGoingWithdrawsUpstream) {
    reg.Register("ACCT1", MsgTypes::OrderUpdateMsg, &a);
    reg.Register("IBM@X", MsgTypes::QuoteMsg, &a);
    reg.Register("MSFT@X", MsgTypes::QuoteMsg, &a);
    reg.Register("SHARED", MsgTypes::OrderUpdateMsg, &a);
    reg.Register("SHARED", MsgTypes::OrderUpdateMsg, &b);
    EXPECT_TRUE(reg.Deregister(&a, true));
    EXPECT_TRUE(a.RegList.empty());
    // Five subscriptions lead to two messages: the quote keys share one quote request, ACCT1 goes
    // into a register message, and SHARED needs none because B still holds it.
    ASSERT_EQ(posted.size(), 2u);
    auto* withdraw = dynamic_cast<CRegisterMsg*>(posted[0].get());
    ASSERT_NE(withdraw, nullptr);
    EXPECT_FALSE(withdraw->Registering);
    // The register message names key and type; Registering set to false makes it a withdrawal.
    EXPECT_EQ(withdraw->RegisterObjects, (std::vector<std::string>{"ACCT1"}));
    EXPECT_EQ(withdraw->RegisterMsgTypes, (std::vector<MsgTypes>{MsgTypes::OrderUpdateMsg}));
    auto* quotes = dynamic_cast<CQuoteRqstMsg*>(posted[1].get());
    ASSERT_NE(quotes, nullptr);
    EXPECT_FALSE(quotes->Registering);
    EXPECT_FALSE(quotes->SnapQuote);
    EXPECT_EQ(quotes->SymList, (std::vector<std::string>{"IBM@X", "MSFT@X"}));
    std::string frame;
    ASSERT_TRUE(quotes->TvlEncode(frame));
    // Tag 29 is repeated for each symbol, in the order they were registered.
    EXPECT_NE(frame.find("29=IBM@X~29=MSFT@X~"), std::string::npos);
    // What B still holds stays.
    EXPECT_TRUE(reg.IsRegistered("SHARED", MsgTypes::OrderUpdateMsg));
    // Counts what is left after A has gone, which is SHARED alone.
    EXPECT_EQ(reg.GetCount(), 1);
}

TEST_F(RegistryTest, ConnectionGoingWithoutNoticesPostsNothing) {
    reg.Register("ACCT1", MsgTypes::OrderUpdateMsg, &a);
    reg.Register("IBM@X", MsgTypes::QuoteMsg, &a);
    // With notices off the result is false, although both subscriptions were the last of their
    // kind.
    EXPECT_FALSE(reg.Deregister(&a, false));
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(reg.IsEmpty());
    // Without a sink, withdrawals are simply deleted.
    CRegistration quiet;
    quiet.Register("ACCT1", MsgTypes::OrderUpdateMsg, &b);
    // Still true without a sink: the result says that something was withdrawn, not that someone
    // received it.
    EXPECT_TRUE(quiet.Deregister(&b, true));
}

TEST_F(RegistryTest, QuoteKeyWalkInInsertionOrder) {
    EXPECT_EQ(reg.GetFirstQuoteSym(), "");
    reg.Register("ACCT1", MsgTypes::OrderUpdateMsg, &a);
    // The walk passes over keys without a quote subscription; an empty string means none is left.
    EXPECT_EQ(reg.GetFirstQuoteSym(), "");
    reg.Register("ZZZ@X", MsgTypes::QuoteMsg, &a);
    reg.Register("T01-S", MsgTypes::OrderUpdateMsg, &a);
    reg.Register("AAA@X", MsgTypes::QuoteMsg, &a);
    EXPECT_EQ(reg.GetFirstQuoteSym(), "ZZZ@X");
    // The registry remembers the position, so GetFirstQuoteSym has to come first to start the
    // walk.
    EXPECT_EQ(reg.GetNextQuoteSym(), "AAA@X");
    EXPECT_EQ(reg.GetNextQuoteSym(), "");
    std::vector<std::string> keys;
    for (const auto& node : reg)
        keys.push_back(node.Object);
    // Iteration shows all keys, quotes or not, and keeps insertion order: ZZZ@X comes before
    // AAA@X.
    EXPECT_EQ(keys, (std::vector<std::string>{"ACCT1", "ZZZ@X", "T01-S", "AAA@X"}));
}

} // namespace

TEST_F(RegistryTest, PlainBaseMessageGoesOutWithAFinishedHeader) {
    // A type without a class of its own encodes only the base part, whose header is a placeholder.
    reg.Register("IBM@X", MsgTypes::QuoteMsg, &a);
    CBaseMsg plain(MsgTypes::QuoteMsg);
    plain.Object = "IBM@X";
    ASSERT_EQ(reg.DistributeMsg(plain, nullptr), 1);
    ASSERT_EQ(a.sent.size(), 1u);
    const std::string& frame = a.sent[0];
    // An ASSERT, because substr throws when its start lies past the end of a short frame.
    ASSERT_GE(frame.size(), 16u);
    EXPECT_EQ(frame.substr(0, 2), "1=");
    // The type field starts at offset 8, after "1=" and six digits.
    EXPECT_EQ(frame.substr(8, 8), "~2=0013~");
    CBaseMsg back(MsgTypes::Unknown);
    EXPECT_TRUE(back.TvlDecode(frame.c_str()));
    // The body length leaves out the 16 header characters. Reading it back proves the placeholder
    // was replaced by the real length.
    EXPECT_EQ(back.MsgBodyLen, static_cast<int>(frame.size()) - 16);
}
