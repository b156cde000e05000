// Tests of the order server's login road: what an accepted login carries and what follows it,
// refusals, a second session with and without replacing the first, a password that must change,
// a password change, and the test hooks that set a login answer and push messages to a trader.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "msg/control/GeneralMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/station/StationConfigMsg.h"
#include "testserver/LoginRules.h"
#include "tests/testserver/ServerFixture.h"

using namespace std::chrono_literals;
using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

// Drives the order server through client connections and checks its login replies, the messages
// that follow them and how the session ends. AddUsers prepares one user who must change the
// password and one with server stops; most other checks use trader1. A test sends a login, reads
// the answer with LoginReply and only then reads what follows, because the order of messages on a
// connection is part of what is checked. The password rule is also tested alone, without a server.
class LoginTest : public ServerTest {
protected:
    // Each profile starts from DefaultProfile and changes one field, so a difference in the login
    // reply can be traced to that field.
    void AddUsers(tvl::testserver::UserTable& users) override {
        users.Add("newbie", "first1234");
        auto p = tvl::testserver::UserTable::DefaultProfile("newbie");
        p.MustChange = true;
        users.SetProfile("newbie", p);
        users.Add("stopper", "stops1234");
        auto s = tvl::testserver::UserTable::DefaultProfile("stopper");
        s.ServerStop = true;
        users.SetProfile("stopper", s);
    }

    // A new password travels in an ordinary CLoginMsg, and loginFlags tells the server how to take
    // it. Callers pass 0x04 to answer a forced change during login, and 0x80 | 0x44 (0xC4) to
    // change it in a session that is already open. The result covers the send alone; the server's
    // verdict has to be read with LoginReply.
    static bool SendPassword(TestClient& c, const std::string& user, const std::string& pw, int loginFlags) {
        CLoginMsg m;
        m.Pid = user;
        m.Password = pw;
        m.LoginFlags = loginFlags;
        m.SourceThreadId = 78;
        return c.Send(m);
    }

    // The client goes out of scope on return, so this suits checks of the reply itself but not of
    // later messages. Callers assert that the pointer is set before they use it.
    std::unique_ptr<CLoginMsg> TryLogin(const std::string& user, const std::string& pw) {
        TestClient c;
        EXPECT_TRUE(c.Connect(ports_.cs));
        SendLogin(c, user, pw);
        return LoginReply(c);
    }
};

TEST(LoginRulesTest, NewPasswords) {
    struct Case {
        const char* pw;
        bool ok;
    };
    // The rows sit at the edges of the rule. "abcdefg1" passes with eight characters, letters and
    // a digit; "abcdefg" has only seven, and the next two have the length but lack a digit or a
    // letter. The rows with = and ~ differ from a valid password by that sign alone; both signs
    // also delimit fields in the logged message text.
    const Case cases[] = {{"abcdefg1", true}, {"abcdefg", false}, {"abcdefgh", false}, {"12345678", false},
                          {"abc=efg1", false}, {"abc~efg1", false}, {"ABCDEFG9", true}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(tvl::testserver::IsValidNewPassword(c.pw), c.ok) << c.pw;
}

TEST_F(LoginTest, AnAcceptedLoginCarriesTheSessionAndIsFollowedByConfigTimeAndMode) {
    TestClient cs;
    ASSERT_TRUE(cs.Connect(ports_.cs));
    ASSERT_TRUE(SendLogin(cs, "trader1", "correct horse"));
    auto reply = LoginReply(cs);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->IsReject());
    EXPECT_EQ(reply->DestThreadId, 77);
    EXPECT_EQ(reply->Time.size(), 14u);
    EXPECT_EQ(reply->MarketOpenTime, "093000");
    EXPECT_EQ(reply->MarketCloseTime, "160000");
    EXPECT_EQ(reply->StationType, 'T');
    EXPECT_EQ(reply->PriorTradingDate.size(), 8u);
    EXPECT_EQ(reply->SettlementDate.size(), 8u);
    // A set 0x10 would demand a new password, as the newbie test shows, so a normal login must
    // have it clear.
    EXPECT_EQ(reply->Flags & 0x10, 0);
    EXPECT_EQ(reply->Flags & 0x01, 0) << "stops wait at the workstation unless the profile says otherwise";
    // The reply hands a password back only after a change; a plain login must not echo the one it
    // was sent.
    EXPECT_TRUE(reply->Password.empty());
    const auto all = tvl::testserver::AllFeatures();
    EXPECT_EQ(static_cast<std::uint32_t>(reply->Features), all[0]);
    EXPECT_EQ(static_cast<std::uint32_t>(reply->Features3) & 0x20u, 0u);  // not lite mode
    EXPECT_EQ(reply->LocalIp, "127.0.0.1");
    EXPECT_GT(reply->LocalPort, 0);

    // The follow-ups, in order.
    auto cfg = TestClient::As<CStationConfigMsg>(cs.Receive());
    // Receive names no type and takes the next message, so a config that came later than first
    // would fail here.
    ASSERT_TRUE(cfg);
    // The feature words are split over two messages: the first, all[0], came in the login reply,
    // and the fifth, all[4], comes here.
    EXPECT_EQ(cfg->Features5, all[4]);
    // The trader's profile, complete, so the station is not asked for one.
    EXPECT_EQ(cfg->Name, "trader1");
    EXPECT_EQ(cfg->Email, "trader1@example.com");
    EXPECT_EQ(cfg->City, "Springfield");
    EXPECT_EQ(cfg->State, "IL");
    EXPECT_EQ(cfg->Country, "United States");
    // The leveraged funds with their margin figures: three-times funds by their multiplier, one
    // by a fixed percent.
    auto etf = TestClient::As<CSymInfoRplyMsg>(cs.ReceiveType(MsgTypes::LeveragedEtfMsg));
    ASSERT_TRUE(etf);
    ASSERT_EQ(etf->GetSymItemCount(), 4);
    // Keying by symbol makes the checks independent of the list's order. The map holds bare
    // pointers into the message, so etf must outlive it.
    std::map<std::string, const CSymItem*> funds;
    for (const auto& i : etf->SymItemList)
        funds[i->Sym] = i.get();
    // Indexing a map with a missing key inserts a null pointer, which the checks below would
    // dereference, so both symbols are asserted first.
    ASSERT_TRUE(funds.count("TQQQ") && funds.count("UPRO"));
    EXPECT_DOUBLE_EQ(funds["TQQQ"]->MarginMulti, 3.0);
    EXPECT_EQ(funds["TQQQ"]->MarginPct, 0);
    EXPECT_EQ(funds["UPRO"]->MarginPct, 90);
    EXPECT_EQ(funds["UPRO"]->MarginPctPm, 60);
    auto time = TestClient::As<CGeneralMsg>(cs.Receive());
    ASSERT_TRUE(time);
    EXPECT_EQ(time->Action, 90000);
    EXPECT_EQ(time->Value.size(), 6u) << "the time of day as HHMMSS";
    auto mode = TestClient::As<CGeneralMsg>(cs.Receive());
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->Action, 90002);
}

TEST_F(LoginTest, AServerStopProfileSetsTheServerStopFlag) {
    auto reply = TryLogin("stopper", "stops1234");
    ASSERT_TRUE(reply);
    ASSERT_FALSE(reply->IsReject());
    EXPECT_EQ(reply->Flags & 0x01, 0x01);
    EXPECT_EQ(reply->Flags & 0x40, 0) << "an order-server answer, not a server list";
}

TEST_F(LoginTest, ASecondSessionIsRefusedUnlessItReplacesTheFirst) {
    TestClient first;
    LogInCs(first);
    TestClient second;
    ASSERT_TRUE(second.Connect(ports_.cs));
    ASSERT_TRUE(SendLogin(second, "trader1", "correct horse"));
    auto dupe = LoginReply(second);
    ASSERT_TRUE(dupe);
    EXPECT_TRUE(dupe->IsRejectReason(MsgRejectReasons::DupeLogin));
    EXPECT_EQ(dupe->Text1, tvl::testserver::kDupeLoginText);

    CLoginMsg replace;
    replace.Pid = "trader1";
    replace.Password = "correct horse";
    replace.ReplaceLogin = true;
    // The refused connection stays open for another try: the replacing login goes out on it
    // without a new Connect.
    ASSERT_TRUE(second.Send(replace));
    auto ok = LoginReply(second);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->IsReject());
    // The replaced session is told the reason before its connection ends, so the logout is read
    // first and the close awaited after it.
    auto out = TestClient::As<CLogoutMsg>(first.ReceiveType(MsgTypes::LogoutMsg));
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->IsReason(MsgReasons::ReplaceLogin));
    EXPECT_TRUE(first.WaitClosed());
}

TEST_F(LoginTest, AMustChangePasswordIsReplacedBeforeTheSessionStarts) {
    TestClient c;
    ASSERT_TRUE(c.Connect(ports_.cs));
    ASSERT_TRUE(SendLogin(c, "newbie", "first1234"));
    auto ask = LoginReply(c);
    ASSERT_TRUE(ask);
    EXPECT_FALSE(ask->IsReject());
    EXPECT_EQ(ask->Flags & 0x10, 0x10);
    EXPECT_FALSE(ask->Text1.empty());
    // Nothing but the new password counts yet.
    ASSERT_TRUE(SendOrder(c, MsgReasons::Create, 'B', 1, PriceTypes::Mkt, 0.0, 0, "T", "NEWBIE-1"));
    // A password the rule refuses: asked again.
    ASSERT_TRUE(SendPassword(c, "newbie", "short", 0x04));
    // This reply answers "short", which has five characters and no digit. The order sent before it
    // must neither complete the login nor end the exchange.
    auto again = LoginReply(c);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Flags & 0x10, 0x10);
    EXPECT_EQ(again->LoginFlags & 0x04, 0x04);
    EXPECT_EQ(again->Text1, tvl::testserver::kPasswordRuleText);
    // A good one completes the login, and the reply hands it back as the one now valid.
    ASSERT_TRUE(SendPassword(c, "newbie", "second5678", 0x04));
    auto done = LoginReply(c);
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->IsReject());
    EXPECT_EQ(done->Flags & 0x10, 0);
    EXPECT_EQ(done->LoginFlags & 0x04, 0x04);
    EXPECT_EQ(done->Password, "second5678");
    // The station config follows an accepted login, so its arrival shows that the session has
    // started now.
    EXPECT_TRUE(c.ReceiveType(MsgTypes::StationConfigMsg));
    // The next login takes the new password only, and no longer asks for a change.
    auto old = TryLogin("newbie", "first1234");
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->IsRejectReason(MsgRejectReasons::InvalidPassword));
    CLoginMsg m;
    TestClient n;
    ASSERT_TRUE(n.Connect(ports_.cs));
    m.Pid = "newbie";
    m.Password = "second5678";
    // The connection c still holds newbie's session, so without this flag the login would be
    // refused as a duplicate and would say nothing about the password.
    m.ReplaceLogin = true;
    ASSERT_TRUE(n.Send(m));
    auto fresh = LoginReply(n);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->IsReject());
    EXPECT_EQ(fresh->Flags & 0x10, 0);
}

TEST_F(LoginTest, APasswordChangeFollowsTheRule) {
    TestClient c;
    LogInCs(c);
    // "nodigits" is long enough with eight letters, so the missing digit alone causes the refusal.
    ASSERT_TRUE(SendPassword(c, "trader1", "nodigits", 0x80 | 0x44));
    auto refused = LoginReply(c);
    ASSERT_TRUE(refused);
    // 0x40 is set on the refusal and on the success below, so it marks an answer to a password
    // change; IsReject has to tell the two outcomes apart.
    EXPECT_EQ(refused->LoginFlags & 0x40, 0x40);
    EXPECT_TRUE(refused->IsReject());
    EXPECT_EQ(refused->Text1, tvl::testserver::kPasswordRuleText);
    EXPECT_TRUE(refused->Password.empty());

    ASSERT_TRUE(SendPassword(c, "trader1", "horse2battery", 0x80 | 0x44));
    auto changed = LoginReply(c);
    ASSERT_TRUE(changed);
    EXPECT_FALSE(changed->IsReject());
    EXPECT_EQ(changed->LoginFlags & 0x40, 0x40);
    EXPECT_EQ(changed->Password, "horse2battery");
    // The session goes on; the old password is gone.
    EXPECT_FALSE(c.WaitClosed(100ms));
    // The session on c is still open here, yet the old password must be reported as invalid, not
    // merely as a second login.
    auto old = TryLogin("trader1", "correct horse");
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->IsRejectReason(MsgRejectReasons::InvalidPassword));
}

TEST_F(LoginTest, HooksSetTheNextAnswerAndPushToATradersSessions) {
    tvl::testserver::LoginAnswer critical;
    critical.rejects = {MsgRejectReasons::AccessDenied, MsgRejectReasons::Critical};
    critical.text1 = "Trading is halted.";
    // The hook is set for "TRADER1" and the login uses "trader1", so the name has to match
    // regardless of case.
    server_->SetNextLoginAnswer("TRADER1", critical);
    auto r = TryLogin("trader1", "correct horse");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsRejectReason(MsgRejectReasons::Critical));
    EXPECT_EQ(r->Text1, "Trading is halted.");
    // Only the next one: then the normal answer again.
    TestClient cs;
    LogInCs(cs);
    TestClient q;
    OpenQcs(q);

    CGeneralMsg notice;
    notice.Action = 90015;
    ASSERT_TRUE(server_->PushToUser("trader1", notice));
    auto got = TestClient::As<CGeneralMsg>(cs.ReceiveType(MsgTypes::GeneralMsg));
    ASSERT_TRUE(got);
    // The login's own general messages come first; the pushed one follows them.
    while (got && got->Action != 90015)
        got = TestClient::As<CGeneralMsg>(cs.ReceiveType(MsgTypes::GeneralMsg));
    // The loop ends either at the pushed notice or at a null when no further message came; this
    // assert tells them apart.
    ASSERT_TRUE(got);
    CGeneralMsg refused;
    refused.Action = 90001;
    refused.Value = "Access denied";
    // With quoteLinks set the push is expected on the quote connection q; the pushes without it
    // are read from the order connection cs.
    ASSERT_TRUE(server_->PushToUser("trader1", refused, /*quoteLinks=*/true));
    auto onQuote = TestClient::As<CGeneralMsg>(q.ReceiveType(MsgTypes::GeneralMsg));
    ASSERT_TRUE(onQuote);
    EXPECT_EQ(onQuote->Action, 90001);
    CLogoutMsg bye;
    bye.AddReason(MsgReasons::Shutdown);
    ASSERT_TRUE(server_->PushToUser("trader1", bye));
    auto out = TestClient::As<CLogoutMsg>(cs.ReceiveType(MsgTypes::LogoutMsg));
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->IsReason(MsgReasons::Shutdown));
}

}  // namespace
