// Tests of the test server over its sockets as the workstation meets it: server list, logins, quotes,
// an order's road to trade and position, refusals, malformed frames, pings and shutdown.
#include <gtest/gtest.h>

#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "msg/account/Position.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/PingMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "testserver/TestServer.h"
#include "tests/testserver/ServerFixture.h"
#include "tests/testserver/TestClient.h"
#include "utility/enums/OrderStatus.h"
#include "utility/enums/PriceTypes.h"

using tvl::testserver::ServerOptions;
using tvl::testserver::TestServer;
using tvl::testserver::UserTable;
using tvltest::ServerTest;
using tvltest::TestClient;
using namespace std::chrono_literals;

namespace {


TEST_F(ServerTest, DirectorListsTheCsAndEveryQuoteRegion) {
    TestClient d;
    ASSERT_TRUE(d.Connect(ports_.director));
    ASSERT_TRUE(SendLogin(d, "trader1", "correct horse"));
    auto reply = LoginReply(d);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->IsReject());
    // Masked, so that other bits may be set without failing the test.
    EXPECT_EQ(reply->Flags & 0x40, 0x40);
    EXPECT_EQ(reply->DestThreadId, 77);
    EXPECT_TRUE(reply->Password.empty());
    std::vector<std::string> got;
    for (auto* item = reply->ServerList.GetFirst(); item != nullptr; item = reply->ServerList.GetNext()) {
        EXPECT_EQ(item->Ip, "127.0.0.1");
        if (item->ServerType == "CS") {
            EXPECT_EQ(item->Port, ports_.cs);
            got.push_back("CS");
        } else {
            EXPECT_EQ(item->ServerType, "QCS");
            got.push_back(item->Region);
            // kRegions and ports_.qcs share one index: the port of region r is qcs[r]. A region
            // missing from the table passes this loop unnoticed and is caught by the comparison of
            // the whole list below.
            for (std::size_t r = 0; r < tvl::testserver::kRegions.size(); ++r) {
                if (item->Region == tvl::testserver::kRegions[r]) {
                    EXPECT_EQ(item->Port, ports_.qcs[r]);
                }
            }
        }
    }
    // Compared as a vector, so the order counts as well as the content: the order server first,
    // then the five regions, with no entry missing or doubled.
    EXPECT_EQ(got, (std::vector<std::string>{"CS", "NA", "LA", "ASIA", "EUROPE", "OPT"}));
}

TEST_F(ServerTest, WrongPasswordIsRefusedAndRepeatedGuessesClose) {
    for (int port : {ports_.director, ports_.cs}) {
        TestClient c;
        ASSERT_TRUE(c.Connect(port));
        // The second guess is the right password with a blank behind it, which must not be trimmed
        // into a match, and the third is empty. All three are answered before the connection
        // closes, so the closing follows the third refusal.
        for (const char* pw : {"wrong", "correct horse ", ""}) {
            ASSERT_TRUE(SendLogin(c, "trader1", pw));
            auto reply = LoginReply(c);
            ASSERT_TRUE(reply) << port << " " << pw;
            EXPECT_TRUE(reply->IsRejectReason(MsgRejectReasons::InvalidPassword));
            EXPECT_FALSE(reply->Text1.empty());
            EXPECT_EQ(reply->ServerList.GetCount(), 0);
        }
        EXPECT_TRUE(c.WaitClosed()) << port;
    }
    // An unknown user is refused the same way.
    TestClient u;
    // Needs a connection of its own, since the guesses above used theirs up. The password is one
    // that is right for trader1, so the name alone is what fails, and the reason given is the same
    // as for a wrong password.
    ASSERT_TRUE(u.Connect(ports_.cs));
    ASSERT_TRUE(SendLogin(u, "nobody", "correct horse"));
    auto reply = LoginReply(u);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->IsRejectReason(MsgRejectReasons::InvalidPassword));
}

TEST_F(ServerTest, OrdersBeforeLoginAreRefused) {
    TestClient cs;
    ASSERT_TRUE(cs.Connect(ports_.cs));
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Mkt, 0.0));
    // Receive takes whatever comes first, unlike ReceiveType, so the refusal has to be the very
    // first message on the connection.
    auto rej = TestClient::As<COrderMsg>(cs.Receive());
    ASSERT_TRUE(rej);
    EXPECT_TRUE(rej->IsRejectReason(MsgRejectReasons::AccessDenied));
    EXPECT_EQ(rej->TempId, "T1");
    EXPECT_EQ(rej->DestThreadId, 5);
    EXPECT_FALSE(rej->Text.empty());
    // Nothing was entered: no update follows.
    EXPECT_FALSE(cs.ReceiveType(MsgTypes::OrderUpdateMsg, std::chrono::milliseconds(200)));
}

TEST_F(ServerTest, QuoteServerRegistersThenStreamsSubscribedSymbols) {
    TestClient q;
    ASSERT_TRUE(q.Connect(ports_.qcs[0]));
    ASSERT_TRUE(SendIdentify(q, "trader1", Proof()));
    auto reg = TestClient::As<CRegisterMsg>(q.ReceiveType(MsgTypes::RegisterMsg));
    ASSERT_TRUE(reg);
    EXPECT_TRUE(reg->Registering);
    EXPECT_NE(std::find(reg->RegisterObjects.begin(), reg->RegisterObjects.end(), "-QUOTES-"),
              reg->RegisterObjects.end());

    CQuoteRqstMsg rq;
    rq.Registering = true;
    rq.AddSym("IBM", "*");
    rq.AddSym("BAD~SYM", "*");  // cannot travel: the request is refused whole by the encoder
    std::string text;
    // The tilde ends a field in the wire format, as the raw frames further down show, so a symbol
    // containing one would break the frame. One such symbol fails the whole encoding; it is taken
    // off the list again before the request is sent.
    EXPECT_FALSE(rq.TvlEncode(text));
    rq.SymList.pop_back();
    rq.AddSym("MSFT", "*");
    rq.SourceThreadId = 9;
    ASSERT_TRUE(q.Send(rq));

    auto reply = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->DestThreadId, 9);
    EXPECT_TRUE(reply->Registering);
    std::set<std::string> snap;
    for (auto* item = reply->GetFirstQuoteItem(); item != nullptr; item = reply->GetNextQuoteItem()) {
        snap.insert(item->Sym + '@' + item->Market);
        EXPECT_GT(item->BidPrice, 0.0);
        EXPECT_LT(item->BidPrice, item->AskPrice);
    }
    // Both symbols must be in the one snapshot reply. The set leaves their order open.
    EXPECT_EQ(snap, (std::set<std::string>{"IBM@*", "MSFT@*"}));

    std::set<std::string> streamed;
    int quotes = 0;
    // Six quotes are read for two symbols, which leaves room for either to come several times
    // before the other. When quotes stop coming, ReceiveType returns nothing and the ASSERT ends
    // the loop.
    while (quotes < 6) {
        auto m = TestClient::As<CQuoteMsg>(q.ReceiveType(MsgTypes::QuoteMsg));
        ASSERT_TRUE(m);
        ++quotes;
        streamed.insert(m->Object);
        EXPECT_EQ(m->QuoteEntitlement0, 127);
        EXPECT_LT(m->BidPrice, m->AskPrice);
    }
    EXPECT_EQ(streamed, (std::set<std::string>{"IBM@*", "MSFT@*"}));

    // Withdrawing both stops the stream.
    CQuoteRqstMsg off;
    // Registering is left unset here, and that turns the same kind of request into a withdrawal.
    off.AddSym("IBM", "*");
    off.AddSym("MSFT", "*");
    ASSERT_TRUE(q.Send(off));
    // The ping goes out after the withdrawal, so its echo shows that the server has got past it.
    // Quotes read before the echo were already on their way and do not count; the silence is
    // measured from there.
    CPingMsg ping;
    ASSERT_TRUE(q.Send(ping));
    ASSERT_TRUE(q.ReceiveType(MsgTypes::PingMsg));
    EXPECT_FALSE(q.ReceiveType(MsgTypes::QuoteMsg, std::chrono::milliseconds(300)));
}

// The price ladder's depth service gives numbered levels outward from the inside, in its reply
// and in the stream, without the makers of the plain depth key.
TEST_F(ServerTest, LadderDepthComesAsNumberedFuturesLevels) {
    TestClient q;
    OpenQcs(q);
    CQuoteRqstMsg rq;
    rq.Registering = true;
    rq.SnapQuote = true;
    rq.Level = 2;
    rq.Object = "-CMEFL2-";
    rq.AddSym("IBM", "2");
    ASSERT_TRUE(q.Send(rq));
    auto reply = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Level, 2);
    int level = 0;
    // Start values that the first level beats on both sides. From then on each bid must be lower
    // and each ask higher than the level before.
    double bid = 1e9, ask = 0;
    for (auto* item = reply->GetFirstQuoteItem(); item != nullptr; item = reply->GetNextQuoteItem(), ++level) {
        // The number in the item must equal its place in the reply, so the levels run from 0 to 9
        // without a gap and the count below ends at 10.
        EXPECT_EQ(item->AuxInt6, level);
        EXPECT_EQ(item->QuoteType, '2');
        EXPECT_LT(item->BidPrice, bid);  // each level further out
        EXPECT_GT(item->AskPrice, ask);
        bid = item->BidPrice;
        ask = item->AskPrice;
    }
    EXPECT_EQ(level, 10);
    // Each step streams the ten levels again, each with its own number: a ladder files a level by it.
    for (int n = 0; n < 10; ++n) {
        auto streamed = TestClient::As<CQuoteMsg>(q.ReceiveType(MsgTypes::QuoteMsg));
        ASSERT_TRUE(streamed) << "level " << n;
        EXPECT_EQ(streamed->Market, '2');
        EXPECT_EQ(streamed->Sym, "IBM");
        // Ten quotes are read in a row and must carry 0 to 9 in order, so the stream has to send a
        // whole step without mixing in another one.
        EXPECT_EQ(streamed->AuxInt6, n);
        EXPECT_TRUE(streamed->Exch.empty());  // a level, not a maker
    }
}

TEST_F(ServerTest, MarketOrderRunsToTradeAndPosition) {
    TestClient cs;
    LogInCs(cs);
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Mkt, 0.0));

    // The messages are read in the order the server sends them: order added, its id, order filled,
    // trade, position. The record id of this first update ties the id message and the trade to the
    // same order.
    auto added = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Action, 'A');
    EXPECT_EQ(added->Status, static_cast<int>(OrderStatus::New));
    EXPECT_EQ(added->TempId, "T1");
    EXPECT_EQ(added->Acct, "ACC1");
    EXPECT_GT(added->RecordId, 0);

    auto id = TestClient::As<COrderIdMsg>(cs.ReceiveType(MsgTypes::OrderIdMsg));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->RecordId, added->RecordId);
    EXPECT_EQ(id->DestThreadId, 5);
    EXPECT_FALSE(id->ExchOrderId.empty());

    auto filled = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->Status, static_cast<int>(OrderStatus::Filled));
    EXPECT_EQ(filled->CumExecQty, 100);
    EXPECT_EQ(filled->LvsQty, 0);
    EXPECT_GT(filled->AvgExecPrice, 0.0);

    auto trade = TestClient::As<CTradeUpdateMsg>(cs.ReceiveType(MsgTypes::TradeUpdateMsg));
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->OrderRecordId, added->RecordId);
    EXPECT_EQ(trade->Qty, 100);
    EXPECT_EQ(trade->Side, 'B');
    EXPECT_DOUBLE_EQ(trade->ExecPrice, filled->AvgExecPrice);
    // The ask is taken from the update that announced the order, so the fill must use the same
    // quote the trader was shown and not a later one.
    EXPECT_DOUBLE_EQ(trade->ExecPrice, added->AskPrice);  // a market buy takes the ask

    auto pos = TestClient::As<CPositionMsg>(cs.ReceiveType(MsgTypes::PositionMsg));
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->Acct, "ACC1");
    EXPECT_EQ(pos->Sym, "IBM");
    EXPECT_EQ(pos->SharesBot, 100);
    // The position's dollars are quantity times price, 100 shares at the trade's price. A
    // tolerance is used because the product is a floating-point value.
    EXPECT_NEAR(pos->DollarsBot, 100 * trade->ExecPrice, 1e-6);
}

TEST_F(ServerTest, PositionsCarryTheRealizedPnlOfTheClosedQuantity) {
    TestClient cs;
    LogInCs(cs);
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Mkt, 0.0));
    auto bought = TestClient::As<CTradeUpdateMsg>(cs.ReceiveType(MsgTypes::TradeUpdateMsg));
    ASSERT_TRUE(bought);
    auto open = TestClient::As<CPositionMsg>(cs.ReceiveType(MsgTypes::PositionMsg));
    ASSERT_TRUE(open);
    // The buy has closed nothing, so there is no profit yet. It appears with the sale below.
    EXPECT_DOUBLE_EQ(open->Real, 0.0);
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'S', 100, PriceTypes::Mkt, 0.0));
    auto sold = TestClient::As<CTradeUpdateMsg>(cs.ReceiveType(MsgTypes::TradeUpdateMsg));
    ASSERT_TRUE(sold);
    auto flat = TestClient::As<CPositionMsg>(cs.ReceiveType(MsgTypes::PositionMsg));
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->SharesSld, 100);
    // The carried position counts at its close price in the average cost of the long side.
    const int carried = std::max(0, flat->OpeningPosition);
    // With 200 carried at a close of 10 and 100 bought at 13 the average is (2000 + 1300) / 300 =
    // 11, and selling 100 at 13.5 realizes 100 * 2.5 = 250. A short carried position counts as 0,
    // which leaves the bought price alone as the average.
    const double avgLong = (carried * flat->ClosePrice + 100 * bought->ExecPrice) / (carried + 100);
    EXPECT_NEAR(flat->Real, 100 * (sold->ExecPrice - avgLong), 1e-6);
}

TEST_F(ServerTest, RestingLimitOrderIsCancelledOnceAndBadOrdersAreRejected) {
    TestClient cs;
    LogInCs(cs);
    // A buy far below the market rests.
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 0.5));
    auto added = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added);
    // The replace, the cancel and two of the refused cases below name the order by this id.
    const int rid = added->RecordId;

    // Statuses in order: pending, then done.
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Replace, 'B', 300, PriceTypes::Lmt, 0.6, rid));
    // One replace request yields two updates. Both must be read here, or the cancel further down
    // would find a leftover replace update where it expects its own.
    auto pendingReplace = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(pendingReplace);
    EXPECT_EQ(pendingReplace->Status, static_cast<int>(OrderStatus::PendingReplace));
    auto replaced = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->Status, static_cast<int>(OrderStatus::Replaced));
    EXPECT_EQ(replaced->Qty, 300);
    EXPECT_DOUBLE_EQ(replaced->LmtPrice, 0.6);

    // Quantity 0 and no price type: the record id is enough to say which order is meant.
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Cancel, 'B', 0, PriceTypes::Unknown, 0.0, rid));
    EXPECT_TRUE(cs.ReceiveType(MsgTypes::AckMsg));
    auto pendingCancel = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(pendingCancel);
    EXPECT_EQ(pendingCancel->Status, static_cast<int>(OrderStatus::PendingCancel));
    // The cancelled order keeps its record id and has nothing left to execute.
    auto cancelled = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->RecordId, rid);
    EXPECT_EQ(cancelled->Status, static_cast<int>(OrderStatus::Canceled));
    EXPECT_EQ(cancelled->LvsQty, 0);

    // One order to be refused and the reason expected. There is no price field because the loop
    // sends 0.0 for all cases, which is what makes the limit order below invalid.
    struct Case {
        MsgReasons kind;
        char side;
        int qty;
        PriceTypes type;
        int recordId;
        MsgRejectReasons why;
    };
    // The first case cancels rid a second time, so it depends on the cancel above having finished.
    // The 99999 stands for an order that was never entered and must give a different reason from a
    // closed one.
    const Case cases[] = {
        {MsgReasons::Cancel, 'B', 0, PriceTypes::Unknown, rid, MsgRejectReasons::OrderClosed},
        {MsgReasons::Cancel, 'B', 0, PriceTypes::Unknown, 99999, MsgRejectReasons::NotFound},
        {MsgReasons::Create, 'B', 0, PriceTypes::Mkt, 0, MsgRejectReasons::InvalidQty},
        {MsgReasons::Create, 'Z', 100, PriceTypes::Mkt, 0, MsgRejectReasons::NotSupported},
        {MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 0, MsgRejectReasons::NotSupported},  // no price
        {MsgReasons::QtyReduction, 'B', 100, PriceTypes::Mkt, rid, MsgRejectReasons::NotSupported},
    };
    for (const Case& c : cases) {
        // TX instead of the default T1 sets these refusals apart from the orders sent earlier.
        ASSERT_TRUE(SendOrder(cs, c.kind, c.side, c.qty, c.type, 0.0, c.recordId, "TX"));
        auto rej = TestClient::As<COrderMsg>(cs.ReceiveType(MsgTypes::OrderMsg));
        ASSERT_TRUE(rej) << static_cast<int>(c.why);
        EXPECT_TRUE(rej->IsRejectReason(c.why)) << rej->GetRejectReasonString();
        EXPECT_EQ(rej->TempId, "TX");
        EXPECT_EQ(rej->DestThreadId, 5);
    }
}

TEST_F(ServerTest, MalformedFramesCloseTheConnection) {
    // A frame is "1=" with a six-digit body length, "2=" with a four-digit type, then the body.
    // The login and the body without routing carry correct lengths, 4 for "junk" and 3 for "1~x",
    // so it is their content that must be refused and not a wrong count.
    const std::vector<std::string> bad = {
        "hello",
        "1=0000x0~2=0001~",
        "1=000004~2=0002~junk",                      // a login whose fields do not parse
        "1=000003~2=0006~1~x",                       // a body without a routing section
        std::string("1=000000~2=0001~") + "\x7f",  // a good ping, then garbage
    };
    // One port of each kind of server. Each frame gets a new connection, because the one before it
    // has been closed.
    for (int port : {ports_.director, ports_.cs, ports_.qcs[2]}) {
        for (const std::string& b : bad) {
            TestClient c;
            ASSERT_TRUE(c.Connect(port));
            ASSERT_TRUE(c.SendRaw(b));
            EXPECT_TRUE(c.WaitClosed()) << port << ": " << b;
        }
    }
    // The server itself goes on.
    TestClient c;
    ASSERT_TRUE(c.Connect(ports_.cs));
    CPingMsg ping;
    ASSERT_TRUE(c.Send(ping));
    EXPECT_TRUE(c.ReceiveType(MsgTypes::PingMsg));
}

TEST_F(ServerTest, PingsAreEchoedOnEveryConnection) {
    std::vector<int> all = {ports_.director, ports_.cs};
    all.insert(all.end(), ports_.qcs.begin(), ports_.qcs.end());
    for (int port : all) {
        // No login or identification comes first: a ping is answered on a bare connection too.
        TestClient c;
        ASSERT_TRUE(c.Connect(port));
        CPingMsg ping;
        ASSERT_TRUE(c.Send(ping));
        auto echo = c.ReceiveType(MsgTypes::PingMsg);
        ASSERT_TRUE(echo) << port;
        // The echo is compared byte for byte: body length 0, type 0001 and nothing after it.
        EXPECT_EQ(*echo->RawMsg, "1=000000~2=0001~");
    }
}

class ProofTest : public ServerTest {
protected:
    // Adds the second trader "other", who is needed for a proof that belongs to somebody else.
    void AddUsers(tvl::testserver::UserTable& users) override { AddOtherTrader(users); }
};

// The search goes on one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A quote link streams only for the proof that a live order-server login of its own trader handed
// out: without it (or with a made-up one, or one whose session has ended) its
// requests get nothing and the server says so once; identified again with the proof, the link gets
// what it asked for.
TEST_F(ProofTest, AQuoteLinkStreamsOnlyWithTheProofOfALiveSessionOfItsTrader) {
    TestClient ended;
    // This session has to stay open to the end of the test, because the proof is shown again
    // further down and is valid only while its session lives.
    const std::string trader1 = Proof();
    ASSERT_FALSE(trader1.empty());
    LogInCs(ended, "other", "pw");
    // Taken while the session is open. The logout and the wait for the close then end it, which
    // gives the third case a proof that was real but is no longer valid.
    const std::string others = proofs_["other"];
    CLogoutMsg bye;
    ASSERT_TRUE(ended.Send(bye));
    ASSERT_TRUE(ended.WaitClosed());

    // Asks for a snapshot and a stream at once, so a link that is let through shows both a reply
    // and quotes.
    auto ask = [](TestClient& q) {
        CQuoteRqstMsg rq;
        rq.Registering = true;
        rq.SnapQuote = true;
        rq.AddSym("IBM", "*");
        return q.Send(rq);
    };
    struct Case {
        const char* what;
        std::string user, proof;
    };
    const Case cases[] = {{"no proof", "trader1", ""},
                          {"a made-up proof", "trader1", std::string(64, 'a')},
                          {"the proof of an ended session", "other", others}};
    // Owned through pointers and kept after the loop: the links must stay connected, as the first
    // and the last are used again below.
    std::vector<std::unique_ptr<TestClient>> links;
    for (const Case& c : cases) {
        links.push_back(std::make_unique<TestClient>());
        TestClient& q = *links.back();
        ASSERT_TRUE(q.Connect(ports_.qcs[0]));
        // The server runs inside the test process, so its complaint can be captured here.
        // Capturing anew for each link makes the count below a count per link.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(SendIdentify(q, c.user, c.proof));
        ASSERT_TRUE(q.ReceiveType(MsgTypes::RegisterMsg)) << c.what << ": the link was not answered";
        ASSERT_TRUE(ask(q));
        EXPECT_FALSE(q.ReceiveType(MsgTypes::QuoteRplyMsg, 300ms)) << c.what << ": quotes without the proof";
        // The second request is refused like the first, yet the log may hold just one complaint:
        // two requests, one line.
        ASSERT_TRUE(ask(q));
        EXPECT_FALSE(q.ReceiveType(MsgTypes::QuoteRplyMsg, 100ms)) << c.what;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Occurrences(log, "without its session's proof"), 1u) << c.what << ":\n" << log;
    }
    // The first link shows trader1's proof: what it asked for comes now, and the stream follows.
    TestClient& first = *links.front();
    // Nothing is asked again after this. The reply expected next answers the request made earlier,
    // which the server has kept.
    ASSERT_TRUE(SendIdentify(first, "trader1", trader1));
    EXPECT_TRUE(first.ReceiveType(MsgTypes::QuoteRplyMsg)) << "the held request was not answered";
    EXPECT_TRUE(first.ReceiveType(MsgTypes::QuoteMsg)) << "no stream after the proof";
    // A proof does not travel to another trader's link.
    TestClient& otherLink = *links.back();
    // The proof is live, but it belongs to trader1 while the link names "other". The requests held
    // on this link must stay unanswered.
    ASSERT_TRUE(SendIdentify(otherLink, "other", trader1));
    EXPECT_FALSE(otherLink.ReceiveType(MsgTypes::QuoteRplyMsg, 300ms));
}

TEST_F(ServerTest, EachKindOfServerCanBeDroppedAlone) {
    TestClient cs, q;
    LogInCs(cs);
    ASSERT_TRUE(q.Connect(ports_.qcs[0]));
    ASSERT_TRUE(SendIdentify(q, "trader1"));
    CPingMsg ping;
    // The echo shows that the link is up and being served before it is dropped, so the close seen
    // below is the work of the drop.
    ASSERT_TRUE(q.Send(ping));
    ASSERT_TRUE(q.ReceiveType(MsgTypes::PingMsg));
    // The quote links go; the order session stays and still answers.
    server_->DropQuoteConnections();
    EXPECT_TRUE(q.WaitClosed());
    ASSERT_TRUE(cs.Send(ping));
    EXPECT_TRUE(cs.ReceiveType(MsgTypes::PingMsg)) << "the order session went with the quote links";
    // And the other way round.
    TestClient q2;
    ASSERT_TRUE(q2.Connect(ports_.qcs[0]));
    ASSERT_TRUE(SendIdentify(q2, "trader1"));
    server_->DropOrderConnections();
    EXPECT_TRUE(cs.WaitClosed());
    ASSERT_TRUE(q2.Send(ping));
    EXPECT_TRUE(q2.ReceiveType(MsgTypes::PingMsg)) << "the quote link went with the order session";
}

TEST_F(ServerTest, StopsWithClientsConnected) {
    TestClient cs, q, d;
    LogInCs(cs);
    ASSERT_TRUE(q.Connect(ports_.qcs[1]));
    ASSERT_TRUE(SendIdentify(q, "trader1", Proof()));
    ASSERT_TRUE(d.Connect(ports_.director));
    CQuoteRqstMsg rq;
    rq.Registering = true;
    rq.AddSym("IBM", "*");
    ASSERT_TRUE(q.Send(rq));
    // Waiting for a streamed quote makes sure that Stop arrives while a stream is running and not
    // before it began.
    ASSERT_TRUE(q.ReceiveType(MsgTypes::QuoteMsg));
    server_->Stop();
    EXPECT_TRUE(cs.WaitClosed());
    EXPECT_TRUE(q.WaitClosed());
    EXPECT_TRUE(d.WaitClosed());
    server_->Stop();  // a second stop is harmless
    TestClient late;
    // Stopping must also give up the listening port, so a new client cannot get in.
    EXPECT_FALSE(late.Connect(ports_.cs));
}

TEST(TestServerPorts, AFixedBaseLaysThePortsOutInOrder) {
    // A base below the ephemeral range, where client sockets do not land; move on while taken.
    ServerOptions o;
    std::unique_ptr<TestServer> server;
    std::string error;
    // The process id spreads test processes that run side by side: id 4321 gives 321 * 7 = 2247
    // and so base 23247. The highest start is 21000 + 999 * 7 = 27993, and 49 further tries add at
    // most 343.
    const int first = 21000 + static_cast<int>(::getpid() % 1000) * 7;
    for (int tries = 0; tries < 50 && !server; ++tries) {
        o.portBase = first + 7 * tries;
        // Each try builds a new server, because the base is part of the options it is made with. A
        // failed one is reset, which also keeps the loop going.
        server = std::make_unique<TestServer>(o, UserTable::Default());
        if (!server->Start(&error))
            server.reset();
    }
    if (!server)
        GTEST_SKIP() << "no seven free ports: " << error;
    // The loop ends before portBase is changed again, so o still holds the base that worked. The
    // clash below reuses o for that reason.
    const int base = o.portBase;
    TestServer& s = *server;
    auto ports = s.Ports();
    EXPECT_EQ(ports.director, base);
    EXPECT_EQ(ports.cs, base + 1);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(ports.qcs[static_cast<std::size_t>(r)], base + 2 + r);
    // The whole text is compared, so names, separators and order are all fixed. The TLS ports lie
    // apart from the block of seven, at base + 50 and base + 51.
    EXPECT_EQ(tvl::testserver::FormatPorts(ports),
              "director=" + std::to_string(base) + " cs=" + std::to_string(base + 1) + " qcs=" +
                  std::to_string(base + 2) + "," + std::to_string(base + 3) + "," + std::to_string(base + 4) + "," +
                  std::to_string(base + 5) + "," + std::to_string(base + 6) + " tls=" + std::to_string(base + 50) + "," +
                  std::to_string(base + 51));
    EXPECT_EQ(ports.directorTls, base + 50);
    EXPECT_EQ(ports.csTls, base + 51);
    // The same base a second time cannot be bound, and nothing is left running.
    TestServer clash(o, UserTable::Default());
    // s is still running and holds the ports, so the second start must fail and say why.
    EXPECT_FALSE(clash.Start(&error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

// Futures orders report as futures updates (130, 131): a stop and a stop limit wait for their
// prices, the waiting stop is replaced and cancelled, and a market order fills with a trade.
TEST_F(ServerTest, FuturesStopsWaitAndAreReplacedAndCancelledAsFuturesUpdates) {
    TestClient cs;
    LogInCs(cs);
    // Subscribes to the account and to both futures update types, which are the types the rest of
    // the test reads.
    CRegisterMsg reg;
    reg.Registering = true;
    reg.AddObject("ACC1", false);
    reg.AddMsgType(MsgTypes::FuturesOrderUpdateMsg);
    reg.AddMsgType(MsgTypes::FuturesTradeUpdateMsg);
    ASSERT_TRUE(cs.Send(reg));
    // Instrument 'F' is what makes these futures orders. A rid of 0 goes with a new order; replace
    // and cancel pass the id of an existing one.
    auto send = [&](MsgReasons kind, char side, int qty, PriceTypes type, double stp, double lmt, int rid = 0) {
        COrderMsg o;
        o.SetRequestKind(kind);
        o.Instrument = 'F';
        o.Acct = "ACC1";
        o.Sym = "IBM";
        o.Side = side;
        o.Qty = qty;
        o.PriceType = static_cast<int>(type);
        o.StpPrice = stp;
        o.LmtPrice = lmt;
        o.Tif = 'D';
        o.RecordId = rid;
        o.TempId = "F1";
        o.SourceThreadId = 5;
        return cs.Send(o);
    };
    // Each call uses up one update, so the calls below must match the updates one for one: one for
    // a new waiting order, two for a replace, two for a cancel.
    auto update = [&] { return TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::FuturesOrderUpdateMsg)); };

    ASSERT_TRUE(send(MsgReasons::Create, 'B', 2, PriceTypes::LmtStp, 99999.0, 0));  // far above: waits
    auto stop = update();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->Action, 'A');
    EXPECT_EQ(stop->PriceType, static_cast<int>(PriceTypes::LmtStp));
    EXPECT_DOUBLE_EQ(stop->StpPrice, 99999.0);
    const int rid = stop->RecordId;

    // The new stop is still far above the market, so the order goes on waiting. Quantity and stop
    // price change while the price type stays a stop.
    ASSERT_TRUE(send(MsgReasons::Replace, 'B', 3, PriceTypes::LmtStp, 88888.0, 0, rid));
    auto pending = update();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->Status, static_cast<int>(OrderStatus::PendingReplace));
    auto replaced = update();
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->Status, static_cast<int>(OrderStatus::Replaced));
    EXPECT_EQ(replaced->Qty, 3);
    EXPECT_DOUBLE_EQ(replaced->StpPrice, 88888.0);
    EXPECT_EQ(replaced->PriceType, static_cast<int>(PriceTypes::LmtStp));

    ASSERT_TRUE(send(MsgReasons::Create, 'S', 1, PriceTypes::LmtStpLmt, 0.5, 0.4));  // far below: waits
    auto stopLimit = update();
    ASSERT_TRUE(stopLimit);
    // Reading this update also clears it out of the way, so that the updates after the cancel
    // belong to the first stop. The stop limit itself is left waiting.
    EXPECT_DOUBLE_EQ(stopLimit->StpPrice, 0.5);
    EXPECT_DOUBLE_EQ(stopLimit->LmtPrice, 0.4);

    ASSERT_TRUE(send(MsgReasons::Cancel, 'B', 0, PriceTypes::Unknown, 0, 0, rid));
    EXPECT_TRUE(cs.ReceiveType(MsgTypes::AckMsg));
    EXPECT_TRUE(update());  // pending cancel
    auto cancelled = update();
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->RecordId, rid);
    EXPECT_EQ(cancelled->Status, static_cast<int>(OrderStatus::Canceled));

    ASSERT_TRUE(send(MsgReasons::Create, 'B', 1, PriceTypes::Mkt, 0, 0));
    // The order updates of the fill are passed over here; the trade alone is checked.
    auto trade = TestClient::As<CTradeUpdateMsg>(cs.ReceiveType(MsgTypes::FuturesTradeUpdateMsg));
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->Qty, 1);
    EXPECT_EQ(trade->Sym, "IBM");
}

namespace {

// The symbols of a snapshot request quoted in the reply (none quoted: no reply comes); -1 when the
// request could not be sent.
int QuotedOf(tvltest::TestClient& q, int first, int count) {
    // A snapshot without registering, so no stream follows that could get in the way of later
    // replies. The symbols are Z plus a number, and ranges that do not overlap therefore give new
    // symbols.
    CQuoteRqstMsg rq;
    rq.SnapQuote = true;
    for (int i = 0; i < count; ++i)
        rq.AddSym("Z" + std::to_string(first + i), "*");
    if (!q.Send(rq))
        return -1;
    auto reply = tvltest::TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg, std::chrono::seconds(2)));
    // No reply within two seconds counts as 0 quoted, which keeps a refusal by a full feed apart
    // from the -1 of a failed send.
    return reply ? reply->GetQuoteItemCount() : 0;
}

}  // namespace

// One quote link may add only its share of new symbols to the feed, and a feed filled by quote
// requests still takes orders on symbols it has not seen.
TEST_F(ServerTest, QuoteLinksShareTheFeedAndAFullFeedStillTakesOrders) {
    // Held by pointer, so the references that link returns stay valid while the vector grows. The
    // links stay open for the whole test.
    std::vector<std::unique_ptr<TestClient>> links;
    auto link = [&]() -> TestClient& {
        links.push_back(std::make_unique<TestClient>());
        TestClient& q = *links.back();
        // The size has already grown by one, so the first link goes to region 1, and the remainder
        // takes later links round all the quote ports.
        EXPECT_TRUE(q.Connect(ports_.qcs[links.size() % ports_.qcs.size()]));
        EXPECT_TRUE(SendIdentify(q, "trader1", Proof()));
        EXPECT_TRUE(q.ReceiveType(MsgTypes::RegisterMsg));
        return q;
    };
    // Two requests: one reply holds at most 2000 symbols.
    EXPECT_EQ(QuotedOf(link(), 0, 1500) + QuotedOf(*links[0], 1500, 1500), 2500);
    // A symbol already in the feed is no new one: the same link still gets it.
    EXPECT_EQ(QuotedOf(*links[0], 0, 10), 10);
    // Other links fill the feed up to its bound (which also holds the server's own symbols) ...
    int quoted = 2500;
    // Steps of 10000 keep the names apart: link 1 asks for Z10000 to Z12499, exactly the 2500 that
    // make up one link's share, split over two requests.
    for (int i = 1; i < 10; ++i) {
        const int n = QuotedOf(link(), i * 10000, 1500);
        ASSERT_GE(n, 0);
        const int m = QuotedOf(*links.back(), i * 10000 + 1500, 1000);
        ASSERT_GE(m, 0);
        quoted += n + m;
        // Less than a full share means that the feed's bound was met and not the link's. Links 1
        // and 2 bring the total to 7500. A full share for link 3 would make 10000, but the
        // server's own symbols take up part of that, so it falls short.
        if (n + m < 2500)
            break;
    }
    EXPECT_GT(quoted, 9000);
    EXPECT_LE(quoted, 10000);
    // This link has used none of its own share, so getting nothing for five symbols can come only
    // from the full feed.
    EXPECT_EQ(QuotedOf(link(), 990000, 5), 0);
    // ... and an order on a symbol it never quoted is taken all the same.
    TestClient cs;
    LogInCs(cs);
    // A symbol outside the Z names, so the order has to bring it in while the feed is refusing new
    // symbols to quote links.
    ASSERT_TRUE(SendOrder(cs, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 10.0, 0, "T9", "ACC1", "NEWSYM"));
    auto added = TestClient::As<COrderUpdateMsg>(cs.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added) << "the order was refused";
    EXPECT_EQ(added->Sym, "NEWSYM");
}
