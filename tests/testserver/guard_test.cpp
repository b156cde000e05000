// Tests of what keeps the test server usable when a peer misbehaves: ping exchanges that end,
// places per role, time-outs of idle and half-sent frames, the output cap, the password back-off,
// quote links that must name a trader, and accounts that belong to one trader only.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "msg/control/GeneralMsg.h"
#include "msg/control/PingMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "testserver/LoginGuard.h"
#include "tests/testserver/ServerFixture.h"

using namespace std::chrono_literals;
using tvl::testserver::LoginGuard;
using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

TEST(LoginGuardTest, BacksOffPerUserAndDoubles) {
    LoginGuard g(1000ms);
    const auto t0 = LoginGuard::Clock::time_point{} + 100h;
    for (int i = 0; i < LoginGuard::kFreeUserFailures; ++i)
        EXPECT_EQ(g.Failed("alice", t0).count(), 0) << i;
    // The fourth failure starts the wait; it doubles with each further one, whatever the case.
    EXPECT_EQ(g.Failed("Alice", t0), 1000ms);
    EXPECT_EQ(g.Failed("ALICE", t0), 2000ms);
    // Another user is not held back by alice's failures.
    EXPECT_EQ(g.Failed("bob", t0).count(), 0);
    EXPECT_EQ(g.Failures("bob"), 1);
    // A good login clears the user.
    g.Succeeded("alice");
    EXPECT_EQ(g.Failures("alice"), 0);
    EXPECT_EQ(g.Failed("alice", t0).count(), 0);
    // The wait never grows beyond its cap.
    std::chrono::milliseconds last{};
    for (int i = 0; i < 40; ++i)
        last = g.Failed("carol", t0);
    EXPECT_EQ(last, LoginGuard::kMaxWait);
}

// Short time-outs, so that the tests see them at once.
class GuardTest : public ServerTest {
protected:
    void Adjust(tvl::testserver::ServerOptions& o) override {
        o.pingEchoWindowMs = 40;
        o.loginTimeoutMs = 400;
        o.idleTimeoutMs = 1500;
        o.partialFrameTimeoutMs = 300;
        o.maxOutputBytes = 256 * 1024;
        o.maxConnsPerRole = 8;
        o.maxConnsPerAddress = 20;
        o.loginBackoffMs = 300;
    }
    void AddUsers(tvl::testserver::UserTable& users) override {
        users.Add("alice", "a-secret");
        users.Add("bob", "b-secret");
        auto a = tvl::testserver::UserTable::DefaultProfile("alice");
        a.Accounts = {{"ALICE1", 'M', 1e6, false}};
        users.SetProfile("alice", a);
        auto b = tvl::testserver::UserTable::DefaultProfile("bob");
        b.Accounts = {{"BOB1", 'M', 1e6, false}};
        users.SetProfile("bob", b);
    }

    // Plays the workstation's side of a link for the given time: a ping every interval, every
    // received ping echoed when echo is set. Returns the frames received.
    static int HoldLink(TestClient& c, std::chrono::milliseconds interval, std::chrono::milliseconds span, bool echo,
                        int* sent) {
        int frames = 0;
        *sent = 0;
        const auto end = std::chrono::steady_clock::now() + span;
        auto nextPing = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < end) {
            if (std::chrono::steady_clock::now() >= nextPing) {
                CPingMsg p;
                c.Send(p);
                ++*sent;
                nextPing += interval;
            }
            auto m = c.Receive(5ms);
            if (!m) {
                if (c.Closed())
                    break;
                continue;
            }
            if (m->MsgType != static_cast<int>(MsgTypes::PingMsg))
                continue;
            ++frames;
            if (echo)
                c.SendRaw(*m->RawMsg);
        }
        return frames;
    }
};

TEST_F(GuardTest, APingIsAnsweredOnceAndItsEchoEndsTheExchange) {
    // A quote link echoes every ping: held for the scaled minute (three of the workstation's 20 s
    // pings become 30 here), it carries one answer per ping, never a storm.
    TestClient q;
    OpenQcs(q);
    int sent = 0;
    const int got = HoldLink(q, 100ms, 3000ms, /*echo=*/true, &sent);
    EXPECT_GE(got, sent - 1);
    EXPECT_LE(got, sent + 1) << "pings bounced: " << got << " frames for " << sent << " pings";
    // The order link does not echo; every one of its pings gets its answer.
    TestClient cs;
    LogInCs(cs);
    const int gotCs = HoldLink(cs, 100ms, 1000ms, /*echo=*/false, &sent);
    EXPECT_GE(gotCs, sent - 1);
    EXPECT_LE(gotCs, sent);
}

TEST_F(GuardTest, IdleHalfSentAndNeverLoggedInConnectionsAreClosed) {
    // Connected and silent: closed once the login time is over.
    TestClient silent;
    ASSERT_TRUE(silent.Connect(ports_.cs));
    EXPECT_TRUE(silent.WaitClosed(3s));
    // A frame trickling in a byte at a time, with pings keeping the link busy before it.
    TestClient trickle;
    LogInCs(trickle);
    const std::string frame = "1=000000~2=0001~";
    const auto start = std::chrono::steady_clock::now();
    for (char ch : frame.substr(0, 10)) {
        if (!trickle.SendRaw(std::string(1, ch)))
            break;
        std::this_thread::sleep_for(60ms);
    }
    EXPECT_TRUE(trickle.WaitClosed(3s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
    // Logged in, then silent past the idle time.
    TestClient idle;
    LogInCs(idle);
    EXPECT_TRUE(idle.WaitClosed(4s));
    // A quote link that never identifies is closed too.
    TestClient anon;
    ASSERT_TRUE(anon.Connect(ports_.qcs[0]));
    EXPECT_TRUE(anon.WaitClosed(3s));
}

TEST_F(GuardTest, AFloodOfOneRoleLeavesRoomForTheOthers) {
    std::vector<std::unique_ptr<TestClient>> flood;
    for (int i = 0; i < 12; ++i) {
        flood.push_back(std::make_unique<TestClient>());
        ASSERT_TRUE(flood.back()->Connect(ports_.director));
    }
    // The places of the director role are taken; those over the cap are closed at once (well
    // before the login time-out closes the rest).
    std::this_thread::sleep_for(100ms);
    int closed = 0;
    for (auto& c : flood)
        closed += c->WaitClosed(5ms) ? 1 : 0;
    EXPECT_EQ(closed, 12 - 8);
    // The order server still takes a login.
    TestClient cs;
    LogInCs(cs);
}

TEST_F(GuardTest, APersistentReOpenerKeepsNoRightLoginOut) {
    // Every place of the order server taken by connections that never log in, each re-opened as
    // soon as the server closes it: each right login still gets through.
    std::atomic<bool> stop{false};
    std::thread reopener([&] {
        std::vector<std::unique_ptr<TestClient>> held(12);
        while (!stop.load()) {
            for (auto& c : held)
                if (!c || c->WaitClosed(0ms)) {
                    c = std::make_unique<TestClient>();
                    c->Connect(ports_.cs);
                }
            std::this_thread::sleep_for(2ms);
        }
    });
    std::this_thread::sleep_for(200ms);
    int loggedIn = 0;
    constexpr int kLogins = 10;
    for (int i = 0; i < kLogins; ++i) {
        TestClient cs;
        if (!cs.Connect(ports_.cs))
            continue;
        // Each login takes the place of the one before it.
        if (!SendLogin(cs, "trader1", "correct horse", /*replace=*/true))
            continue;
        auto reply = TestClient::As<CLoginMsg>(cs.ReceiveType(MsgTypes::LoginMsg, 2s));
        loggedIn += reply && !reply->IsReject() ? 1 : 0;
    }
    stop = true;
    reopener.join();
    EXPECT_EQ(loggedIn, kLogins);
}

TEST_F(GuardTest, APeerThatDoesNotReadIsDroppedAtItsOutputCap) {
    TestClient hog;
    LogInCs(hog);
    // Pings by the thousand, never reading: the answers pile up until the cap drops the link.
    std::string burst;
    for (int i = 0; i < 4000; ++i)
        burst += "1=000000~2=0001~";
    bool dropped = false;
    for (int round = 0; round < 200 && !dropped; ++round)
        dropped = !hog.SendRaw(burst);
    EXPECT_TRUE(dropped || hog.WaitClosed(3s));
    // Others are served.
    TestClient cs;
    LogInCs(cs);
}

TEST_F(GuardTest, PasswordGuessesSlowOnlyTheFailingConnection) {
    auto attempt = [&](const std::string& user, const std::string& pw) {
        TestClient c;
        EXPECT_TRUE(c.Connect(ports_.cs));
        SendLogin(c, user, pw);
        return LoginReply(c);
    };
    for (int i = 0; i < LoginGuard::kFreeUserFailures; ++i)
        ASSERT_TRUE(attempt("alice", "guess" + std::to_string(i)));
    // The next guess is answered only after the back-off (300 ms here) ...
    TestClient guesser;
    ASSERT_TRUE(guesser.Connect(ports_.cs));
    const auto sent = std::chrono::steady_clock::now();
    SendLogin(guesser, "alice", "one more guess");
    // ... while the right password on another connection is checked at once, and other users too.
    auto ok = attempt("alice", "a-secret");
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->IsReject()) << ok->Text1;
    auto held = LoginReply(guesser);
    ASSERT_TRUE(held);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 300ms);
    EXPECT_TRUE(held->IsRejectReason(MsgRejectReasons::InvalidPassword));
    EXPECT_TRUE(held->IsRejectReason(MsgRejectReasons::MaxFailedLogins));
}

TEST_F(GuardTest, OtherUsersFailuresNeverLockOutARightLogin) {
    // Twelve wrong logins as other users from the one local address ...
    for (int i = 0; i < 12; ++i) {
        TestClient c;
        ASSERT_TRUE(c.Connect(ports_.cs));
        SendLogin(c, "user" + std::to_string(i % 4), "wrong");
        auto r = LoginReply(c);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->IsReject());
    }
    // ... and the right one is let in at once.
    TestClient bob;
    LogInCs(bob, "bob", "b-secret");
}

TEST_F(GuardTest, QuoteLinksServeOnlyAnIdentifiedTrader) {
    // A request before any identify is refused with the quote server's access text, and closed.
    TestClient anon;
    ASSERT_TRUE(anon.Connect(ports_.qcs[0]));
    CQuoteRqstMsg rq;
    rq.Registering = true;
    rq.AddSym("IBM", "*");
    ASSERT_TRUE(anon.Send(rq));
    auto no = TestClient::As<CGeneralMsg>(anon.ReceiveType(MsgTypes::GeneralMsg));
    ASSERT_TRUE(no);
    EXPECT_EQ(no->Action, 90001);
    EXPECT_EQ(no->Value, "Access denied");
    EXPECT_TRUE(anon.WaitClosed());
    EXPECT_FALSE(anon.ReceiveType(MsgTypes::QuoteRplyMsg, 100ms));
    // An unknown trader's identify is refused the same way.
    TestClient stranger;
    ASSERT_TRUE(stranger.Connect(ports_.qcs[0]));
    ASSERT_TRUE(SendIdentify(stranger, "mallory"));
    auto no2 = TestClient::As<CGeneralMsg>(stranger.ReceiveType(MsgTypes::GeneralMsg));
    ASSERT_TRUE(no2);
    EXPECT_EQ(no2->Action, 90001);
    EXPECT_TRUE(stranger.WaitClosed());
    // A known trader gets the server's identity, then its registration.
    TestClient q;
    ASSERT_TRUE(q.Connect(ports_.qcs[1]));
    ASSERT_TRUE(SendIdentify(q, "trader1"));
    auto me = TestClient::As<CIdentifyMsg>(q.Receive());
    ASSERT_TRUE(me);
    EXPECT_EQ(me->Pid, "QCS-LA");
    EXPECT_EQ(me->LocalIp, "127.0.0.1");
    EXPECT_TRUE(q.ReceiveType(MsgTypes::RegisterMsg));
}

TEST_F(GuardTest, EachTraderTradesAndSeesOnlyTheAccountsOfItsProfile) {
    TestClient alice, bob;
    LogInCs(alice, "alice", "a-secret");
    LogInCs(bob, "bob", "b-secret");
    // Alice selling on Bob's account is refused and Bob hears nothing of it.
    ASSERT_TRUE(SendOrder(alice, MsgReasons::Create, 'S', 100, PriceTypes::Mkt, 0.0, 0, "TA", "BOB1"));
    auto rej = TestClient::As<COrderMsg>(alice.ReceiveType(MsgTypes::OrderMsg));
    ASSERT_TRUE(rej);
    EXPECT_TRUE(rej->IsRejectReason(MsgRejectReasons::InvalidAcct));
    EXPECT_FALSE(bob.ReceiveType(MsgTypes::OrderUpdateMsg, 200ms));
    // Bob's own order: Alice can neither see nor cancel it.
    ASSERT_TRUE(SendOrder(bob, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 0.5, 0, "TB", "BOB1"));
    auto added = TestClient::As<COrderUpdateMsg>(bob.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(added);
    EXPECT_FALSE(alice.ReceiveType(MsgTypes::OrderUpdateMsg, 200ms));
    ASSERT_TRUE(SendOrder(alice, MsgReasons::Cancel, 'B', 0, PriceTypes::Unknown, 0.0, added->RecordId, "TC", "BOB1"));
    auto notFound = TestClient::As<COrderMsg>(alice.ReceiveType(MsgTypes::OrderMsg));
    ASSERT_TRUE(notFound);
    EXPECT_TRUE(notFound->IsRejectReason(MsgRejectReasons::NotFound));
    // An order without an account goes to the trader's first account.
    ASSERT_TRUE(SendOrder(alice, MsgReasons::Create, 'B', 100, PriceTypes::Lmt, 0.5, 0, "TD", ""));
    auto own = TestClient::As<COrderUpdateMsg>(alice.ReceiveType(MsgTypes::OrderUpdateMsg));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Acct, "ALICE1");
}

}  // namespace
