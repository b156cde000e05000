// The login and connection handlers on a scripted host: login replies by their flags, refusals and
// director mode; the server list with its probe and connection choice; logouts by reason and link;
// registrations both ways; redirections; identifications.
#include <algorithm>

#include <gtest/gtest.h>

#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/control/ConnectInfoMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/station/StationConfigMsg.h"
#include "tests/FrontEnd/Zari/dispatch/CacheDispatchHost.h"
#include "tests/FrontEnd/Zari/dispatch/FakeDispatchHost.h"
#include "utility/convert/DateTimeParse.h"

using namespace dispatchtest;
using Calls = std::vector<std::string>;

namespace {

// Sends the message through the whole dispatch path on the connection.
template <class T>
void Dispatch(tvl::dispatch::CMsgHandler& handler, FakeHost& host, T& msg, void* connection) {
    auto received = Received(msg);
    // Feed programs count as quote links here: FeedOf is not 0 for them, so they take ProcessQcs
    // like the quote server. The order server and the satellites take ProcessCs.
    if (connection == host.Qcs() || host.FeedOf(connection) != 0)
        handler.ProcessQcs(*received, connection);
    else
        handler.ProcessCs(*received, connection);
}

// A login reply with the fields that the handler branches on. Reject reasons are plain ints, cast
// here, and an empty list means not refused by a reason; flags may still ask for something else.
std::unique_ptr<CLoginMsg> Reply(int loginFlags, int flags, std::vector<int> rejects, const std::string& text1 = "no") {
    auto p = std::make_unique<CLoginMsg>();
    CLoginMsg& m = *p;
    m.LoginFlags = loginFlags;
    m.Flags = flags;
    // A fixed password, so that "Password(pw)" in the calls shows that the one in the reply was
    // kept.
    m.Password = "pw";
    m.Text1 = text1;
    for (int r : rejects)
        m.AddRejectReason(static_cast<MsgRejectReasons>(r));
    return p;
}

// The calls that end an accepted login. "Proof:" has nothing behind it because the reply carries
// no SsoPayload. UpdateIdle has to stay last: one test inserts a call just before it.
const Calls kLoggedIn = {"Delete(.\\$QelPos.ini)", "LoggedIn", "Proof:", "Log(Logged in to DBS)", "Progress(Logged in to DBS,done)",
                         "WindowOpened(130)", "UpdateIdle"};

Calls Join(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A host whose order-server connection has not had its login accepted yet.
struct LoginHost : FakeHost {
    // Login replies are acted on only while this is false. On an accepted session they would be
    // logged and ignored, and these tests would see nothing else.
    LoginHost() { loginAccepted = false; }
};

struct FixtureBase : ::testing::Test {
    LoginHost host;
    tvl::dispatch::CMsgHandler handler{host};
};

} // namespace

TEST(LoginReply, RefusalsAndPasswordRepliesByFlags) {
    // dialogOk is the user's answer to whichever dialog comes up, and director puts the host into
    // director mode, where the peer is a director and not the order server.
    struct Case {
        const char* name;
        std::unique_ptr<CLoginMsg> reply;
        bool director;
        bool dialogOk;
        Calls expect;
        // True by default, so only the row about an answer nobody asked for has to name it.
        bool changeAsked = true;
    };
    // Filled with push_back because the replies are held by unique_ptr: the elements of an
    // initializer list can only be copied, and these cannot be.
    std::vector<Case> cases;
    // Login flag 0x40 marks the answer to a password change. With no reason and no flags it is a
    // success, and the password is kept before the box is shown.
    cases.push_back({"password changed", Reply(0x40, 0, {}), false, true,
                     {"Password(pw)", "Box(Password changed successfully.,Title,I)"}});
    cases.push_back({"password change refused", Reply(0x40, 0, {5}), false, true, {"Box(no,Title,W)", "RunChangePassword"}});
    // Flag 0x10 alone is enough to count as a refusal here, without any reject reason.
    cases.push_back({"password change needs another", Reply(0x40, 0x10, {}), false, true,
                     {"Box(no,Title,W)", "RunChangePassword"}});
    // Nobody in this session asked: the kept password stays.
    cases.push_back({"password changed, unasked", Reply(0x40, 0, {}), false, true,
                     {"Log(Password change answer that no change of this session asked for ignored(10.0.0.cs:7001))"}, false});
    // Reason 3 in director mode moves on to the next director and shows nothing. The same reason
    // from the order server, in the next row, is reported and disconnects.
    cases.push_back({"refused by a director", Reply(0, 0, {3}), true, true, {"ConnectNextDirector"}});
    cases.push_back({"access denied", Reply(0, 0, {3}), false, true,
                     {"Progress(no)", "Log(no(10.0.0.cs:7001))", "RefusedCs(10.0.0.cs:7001)", "Disconnect(16,-1,0,)"}});
    // With no text in the reply, resource text #6648 takes its place in both the progress line and
    // the log.
    cases.push_back({"access denied, no text", Reply(0, 0, {3}, ""), false, true,
                     {"Progress(#6648)", "Log(#6648(10.0.0.cs:7001))", "RefusedCs(10.0.0.cs:7001)", "Disconnect(16,-1,0,)"}});
    // Reason 41 beside 3 turns the refusal into an exit: a box is shown and the program ends, with
    // no Disconnect call before it.
    cases.push_back({"access denied, critical", Reply(0, 0, {3, 41}), false, true,
                     {"Progress(no)", "Log(no(10.0.0.cs:7001))", "Box(no,Title,E)", "CloseConfirm(0)", "PostExit"}});
    // Reason 32 differs from other refusals in two calls: Disconnect gets 43 in place of -1, and
    // ReplaceLogin gets 1, so the retry is made as a replacement.
    cases.push_back({"duplicate login replaced", Reply(0, 0, {32}), false, true,
                     {"StopTimer(1)", "Log(no(10.0.0.cs:7001))", "Disconnect(5,43,0,)", "RejectDlg", "ReplaceLogin(1)", "Login(1)"}});
    cases.push_back({"other refusal, retried", Reply(0, 0, {5}), false, true,
                     {"StopTimer(1)", "Log(no(10.0.0.cs:7001))", "Disconnect(5,-1,0,)", "RejectDlg", "ReplaceLogin(0)", "Login(1)"}});
    // Same reply as the row before. Only the dialog's answer differs: no second login, the program
    // closes.
    cases.push_back({"other refusal, cancelled", Reply(0, 0, {5}), false, false,
                     {"StopTimer(1)", "Log(no(10.0.0.cs:7001))", "Disconnect(5,-1,0,)", "RejectDlg", "CloseConfirm(1)", "PostExit"}});
    // Every director checks the same password: a wrong one is shown and asked again at once.
    cases.push_back({"wrong password at a director", Reply(0, 0, {2}), true, true,
                     {"StopTimer(1)", "Log(no(10.0.0.cs:7001))", "Disconnect(5,-1,0,)", "RejectDlg", "ReplaceLogin(0)", "Login(1)"}});
    // Login flag 0x04 marks the answer to a login with a new password. That password is kept
    // first, then the usual end of a login follows.
    cases.push_back({"new-password login accepted", Reply(0x04, 0, {}), false, true, Join({"Password(pw)"}, kLoggedIn)});
    // Flag 0x10 without a reason asks for a new password. Cancelling the dialog exits, and no new
    // login is sent.
    cases.push_back({"new password cancelled", Reply(0, 0x10, {}), false, false,
                     {"StopTimer(1)", "NewPasswordDlg", "CloseConfirm(1)", "PostExit"}});
    // By reference, since a case owns its reply and cannot be copied.
    for (Case& c : cases) {
        LoginHost host;
        host.directorMode = c.director;
        host.dialogOk = c.dialogOk;
        host.passwordChangeAsked = c.changeAsked;
        tvl::dispatch::CMsgHandler handler(host);
        Dispatch(handler, host, *c.reply, host.Cs());
        EXPECT_EQ(host.calls, c.expect) << c.name;
    }
}

TEST(LoginReply, AcceptedSetsTheSessionAndTheServerClock) {
    LoginHost host;
    host.layout = "Layouts\\Desk.lay";
    tvl::dispatch::CMsgHandler handler(host);
    // With the station's configuration already in, the accepted login can ask for the accounts
    // itself. That is the RequestAccounts call added below, and nothing is left pending
    // afterwards.
    handler.m_bStationConfigReceived = true;
    // 0x23 is 0x20 + 0x02 + 0x01, three bits, matching the three login flags checked together at
    // the end of this part.
    auto reply = Reply(0, 0x23, {});
    reply->Text = "Welcome";
    reply->Time = "20260105143000";
    reply->MarketOpenTime = "093000";
    reply->MarketCloseTime = "256000"; // out of range: counts as midnight
    reply->StationType = 'T';
    reply->PriorTradingDate = "20260102";
    reply->SettlementDate = "20260106";
    reply->IniDataXch = true;
    reply->LocalHostName = "me";
    reply->LocalIp = "1.2.3.4";
    reply->LocalPort = 999;
    // The words above 2^31 keep all their bits.
    reply->QuoteEntitlement0 = 0x40004040u;
    reply->QuoteEntitlement1 = 0xFFFFFFFFu;
    reply->QuoteEntitlement3 = 0x80000001u;
    host.station.QuoteEntitlement[2] = 0x1234u; // an earlier login's word is not kept
    Dispatch(handler, host, *reply, host.Cs());
    EXPECT_EQ(host.station.QuoteEntitlement[0], 0x40004040u);
    EXPECT_EQ(host.station.QuoteEntitlement[1], 0xFFFFFFFFu);
    EXPECT_EQ(host.station.QuoteEntitlement[2], 0u);
    EXPECT_EQ(host.station.QuoteEntitlement[3], 0x80000001u);
    // The welcome box comes first, then the clock and the login state, then the single settings,
    // and the closing calls last. The caption joins the station with the file name of the layout,
    // without its folder.
    const Calls expect = Join({"Box(Welcome,#3364,W)", "ClockOffset", "LoginState", "Special(ServerStop=1)",
                               "Caption(tr1 - [Desk.lay] )", "Special(IniDataXch=1)", "Special(PriorDate=20260102)",
                               "Special(StationType=)", "Special(Chart=)", "SetLocalAddress(cs,me,1.2.3.4,999)"},
                              kLoggedIn);
    Calls withAccounts = expect;
    // end() - 1 is the place before UpdateIdle, so the request is expected after the login is
    // complete but ahead of the last update.
    withAccounts.insert(withAccounts.end() - 1, "RequestAccounts");
    EXPECT_EQ(host.calls, withAccounts);
    EXPECT_FALSE(handler.m_bAccountRequestPending);
    // Server time minus the local clock: added to the host's now, the offset gives the server's
    // time.
    EXPECT_EQ(host.clockOffset, ToDateTimeCTime("20260105143000").GetTime() - host.now);
    EXPECT_EQ(host.login.MarketOpen, ToTimeCTime("093000").GetTime());
    EXPECT_EQ(host.login.MarketClose, ToTimeCTime("000000").GetTime());
    // Only the date part of the reply's time, "20260105" of "20260105143000".
    EXPECT_EQ(host.login.ServerDate, "20260105");
    EXPECT_TRUE(host.login.ServerStop && host.login.Flag1 && host.login.Flag5);
    EXPECT_EQ(host.login.StationType, 'T');

    // A short time text counts as time 0 (a new session's reply). The session's proof goes to the
    // quote connections.
    host.calls.clear();
    // The first reply set this to true. Left so, the second reply would be ignored as a login on a
    // running session.
    host.loginAccepted = false;
    auto again = Reply(0, 0, {});
    again->Time = "2026";
    again->SsoPayload = "p1";
    Dispatch(handler, host, *again, host.Cs());
    // Time 0 minus now, so an unreadable time gives a defined offset and does not keep the earlier
    // one.
    EXPECT_EQ(host.clockOffset, -host.now);
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "Proof:p1"), host.calls.end());
}

TEST(LoginReply, InManagerModeOnlyAManagerOrSupervisorLoginIsTaken) {
    const std::string refused = "Trader login refused in manager mode.";
    struct Case {
        char station;
        bool manager;
        bool taken;
    } cases[] = {{'T', true, false}, {0, true, false}, {'M', true, true}, {'S', true, true}, {'T', false, true}};
    // The row with station type 0 shows that a reply which names no type is refused as well in
    // manager mode. Outside it, a trader is taken.
    for (const Case& c : cases) {
        LoginHost host;
        host.managerMode = c.manager;
        tvl::dispatch::CMsgHandler handler(host);
        auto reply = Reply(0, 0, {});
        reply->StationType = c.station;
        Dispatch(handler, host, *reply, host.Cs());
        const bool loggedIn = std::find(host.calls.begin(), host.calls.end(), "LoggedIn") != host.calls.end();
        EXPECT_EQ(loggedIn, c.taken) << int(c.station) << c.manager;
        // The refusal is decided before anything is stored: neither LoginState nor ClockOffset is
        // among the calls.
        if (!c.taken)
            EXPECT_EQ(host.calls, (Calls{"StopTimer(1)", "Log(" + refused + "(10.0.0.cs:7001))", "Progress(" + refused + ")",
                                         "Box(" + refused + ",Title,E)", "Disconnect(16,-1,0,)"}));
    }
    // The reply to a login with a new password follows a reply that was already taken.
    LoginHost host;
    host.managerMode = true;
    tvl::dispatch::CMsgHandler handler(host);
    // Login flag 0x04 passes the manager check even with type 'T', since the check was made on the
    // reply before it.
    auto second = Reply(0x04, 0, {});
    second->StationType = 'T';
    Dispatch(handler, host, *second, host.Cs());
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "LoggedIn"), host.calls.end());
}

TEST(LoginReply, NewPasswordRequiredSendsTheNewLoginThenItsReplyLogsIn) {
    LoginHost host;
    tvl::dispatch::CMsgHandler handler(host);
    // Start values that the checks below do not accept, so the test fails if no login is sent at
    // all. The same holds for the entitlement, which starts at 1 and must end at 0.
    int sentLoginFlags = -1, sentFlags = -1, sentThread = -1;
    std::string sentPassword, sentDest, sentProof;
    std::uint32_t sentEntitlement = 1;
    host.onSendToServer = [&](CBaseMsg& m) {
        // A cast to a reference throws for another message type, so anything but a login sent here
        // fails the test.
        auto& l = dynamic_cast<CLoginMsg&>(m);
        // Joined or or-ed together, the parts are empty or 0 only if each of them is, so one
        // comparison covers all.
        sentProof = l.SsoPayload + l.SsoSignature + l.SsoBrowserSignature;
        sentEntitlement = l.QuoteEntitlement0 | l.QuoteEntitlement1 | l.QuoteEntitlement2 | l.QuoteEntitlement3;
        sentLoginFlags = l.LoginFlags;
        sentFlags = l.Flags;
        sentThread = l.SourceThreadId;
        sentPassword = l.Password;
        sentDest = l.DestHostName;
    };
    auto reply = Reply(0, 0x10, {});
    reply->SsoPayload = "proof";
    reply->SsoSignature = "sig";
    reply->QuoteEntitlement0 = 0x1004000u;
    reply->QuoteEntitlement3 = 0x8u;
    Dispatch(handler, host, *reply, host.Cs());
    // Timer 1 is stopped for the dialog and started again once the new login is out. The session's
    // values from this first reply are already stored, but LoggedIn is missing: the login is not
    // accepted until the second reply.
    EXPECT_EQ(host.calls, (Calls{"StopTimer(1)", "NewPasswordDlg", "SetSourceInfo", "SendToServer(2)", "StartTimer(1,6000)",
                                 "ClockOffset", "LoginState", "Special(ServerStop=)", "Caption(tr1)", "Special(IniDataXch=)",
                                 "Special(PriorDate=)", "Special(StationType=)", "Special(Chart=)",
                                 "SetLocalAddress(cs,,,0)", "UpdateIdle"}));
    EXPECT_EQ(sentLoginFlags, 0x04);
    EXPECT_EQ(sentFlags, 0);
    EXPECT_EQ(sentThread, 0);
    // "np" is what the scripted dialog gives, not the "pw" of the reply.
    EXPECT_EQ(sentPassword, "np");
    EXPECT_EQ(sentDest, "");
    // The reply's session proof and entitlement words do not go back in the new login.
    EXPECT_EQ(sentProof, "");
    EXPECT_EQ(sentEntitlement, 0u);

    host.calls.clear();
    // Taken because the first reply left loginAccepted false. The closing calls missing above come
    // now, behind the new password.
    auto second = Reply(0x04, 0, {});
    second->Password = "np";
    Dispatch(handler, host, *second, host.Cs());
    EXPECT_EQ(host.calls, Join({"Password(np)"}, kLoggedIn));
}

TEST(ServerList, ProbesThenChoosesOnceAndConnectsTheQuoteServers) {
    LoginHost host;
    // The fake keeps the callback in pendingProbe, so the test can look at the state between the
    // probe's start and its answer.
    host.probeAnswersAtOnce = false;
    host.connectionResults = {"10.1.1.1:9000", "nohost", "", "10.2.2.2:9100", "10.3.3.3:x", "10.4.4.4:9200"};
    tvl::dispatch::CMsgHandler handler(host);
    // Flag 0x40 makes this reply a server list and not a login answer. It is not the same as 0x40
    // in the login flags, which concerns the password change.
    auto list = Reply(0, 0x40, {});
    list->Features2 = 0x800000;
    list->Features4 = 0x200;
    list->QuoteEntitlement0 = 0x1004000u;
    for (const char* ip : {"127.0.0.1", "127.0.0.2"}) {
        auto* s = new CLoginServerItem;
        s->ServerType = "QCS";
        s->Region = "NA";
        s->Ip = ip;
        s->Port = 7002;
        list->ServerList.Add(s);
    }
    Dispatch(handler, host, *list, host.Cs());
    // The UI thread does not wait for the probe: nothing more happens until it answers.
    EXPECT_EQ(host.calls, (Calls{"Log(Server List Received(10.0.0.cs:7001))", "DirectorMode(0)", "QuoteSource(O)",
                                 "RebuildPriceLadders", "CheckMultipleInstances(1)", "Progress(#6656)", "Probe(2,3000)"}));
    // Features2 lands at index 1, as the array counts from 0. It is stored before the probe
    // answers.
    EXPECT_EQ(host.station.Features[1], 0x800000u);
    EXPECT_EQ(host.station.QuoteEntitlement[0], 0x1004000u);
    ASSERT_TRUE(host.pendingProbe);
    host.calls.clear();
    // One time for two servers. The second has no result and counts as not reached: "Unable to
    // ping" in the log and -1 as its time.
    host.pendingProbe({12});
    EXPECT_EQ(host.calls, (Calls{"Log(RTT:QCS,NA,127.0.0.1:7002->12 ms)", "Log(RTT:QCS,NA,127.0.0.2:7002->Unable to ping)",
                                 "ConnectionsDlg", "Chosen(0,10.1.1.1:9000)", "Chosen(3,10.2.2.2:9100)",
                                 "Chosen(5,10.4.4.4:9200)", "ConnectQuoteServers"}));
    ASSERT_TRUE(handler.m_pLastServerList);
    EXPECT_EQ(handler.m_pLastServerList->ServerList.At(0)->PingTime, 12);
    EXPECT_EQ(handler.m_pLastServerList->ServerList.At(1)->PingTime, -1);

    // The second list of the process never shows the dialog.
    host.calls.clear();
    // Now the callback runs inside Dispatch, so the whole sequence is done when it returns.
    host.probeAnswersAtOnce = true;
    // The same list with the same features, so only the earlier choice can be what keeps the
    // dialog away.
    Dispatch(handler, host, *list, host.Cs());
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "ConnectionsDlg"), 0);
    EXPECT_EQ(host.calls.back(), "ConnectQuoteServers");
}

TEST(ServerList, CancelledChoiceExitsAndTheKelvarnSwitchStartsOver) {
    {
        LoginHost host;
        host.dialogOk = false;
        tvl::dispatch::CMsgHandler handler(host);
        auto list = Reply(0, 0x40, {});
        list->Features2 = 0x800000;
        Dispatch(handler, host, *list, host.Cs());
        // Only the last four calls matter here. ConnectQuoteServers still follows the cancelled
        // choice, as PostExit does not end the handler's sequence.
        const Calls tail(host.calls.end() - 4, host.calls.end());
        EXPECT_EQ(tail, (Calls{"ConnectionsDlg", "CloseConfirm(0)", "PostExit", "ConnectQuoteServers"}));
    }
    LoginHost host;
    // With this switch the list is not used: no log line, no probe and no choice, only a
    // disconnect and a new start of the login.
    host.kelvarn = true;
    tvl::dispatch::CMsgHandler handler(host);
    auto list = Reply(0, 0x40, {});
    Dispatch(handler, host, *list, host.Cs());
    EXPECT_EQ(host.calls, (Calls{"Disconnect(99,43,0,)", "StartLoginProcess"}));
}

TEST(Logout, ByReasonAndLink) {
    struct Case {
        int reason;
        // With both false the logout comes from the order server.
        bool quote, satellite;
        Calls expect;
    };
    // Reason 47 on three links: from the order server it ends the program, from a quote server it
    // closes that one socket, and from a satellite it removes that client. Reasons 48 and 7 only
    // disconnect, 48 with text #6650.
    const std::vector<Case> cases = {
        {47, false, false, {"ClosedByServer", "CloseConfirm(0)", "PostExit"}},
        {48, false, false, {"Disconnect(10,-1,1,#6650)"}},
        {7, false, false, {"Disconnect(11,-1,1,)"}},
        {47, true, false, {"CloseQuoteSocket(qcs,6)"}},
        {47, false, true, {"RemoveClient(sat)"}},
    };
    for (const Case& c : cases) {
        LoginHost host;
        tvl::dispatch::CMsgHandler handler(host);
        CLogoutMsg logout;
        logout.AddReason(static_cast<MsgReasons>(c.reason));
        Dispatch(handler, host, logout, c.quote ? host.Qcs() : c.satellite ? host.Sat() : host.Cs());
        EXPECT_EQ(host.calls, c.expect) << c.reason;
    }
}

TEST(Logout, ShutdownExitsAfterItsWaitWithoutBlocking) {
    LoginHost host;
    tvl::dispatch::CMsgHandler handler(host);
    CLogoutMsg logout;
    logout.AddReason(static_cast<MsgReasons>(49));
    Dispatch(handler, host, logout, host.Cs());
    // The exit is handed to After with 5000 and the handler returns, so PostExit is not among the
    // calls yet. Both timers are stopped before the wait begins.
    EXPECT_EQ(host.calls, (Calls{"ClosedByServer", "CloseConfirm(0)", "ExeReport(#6649,,Title,FF8000)", "StopTimer(1)",
                                 "StopTimer(2)", "After(5000)"}));
    ASSERT_TRUE(host.pendingAfter);
    // Run by hand in place of the elapsed time.
    host.pendingAfter();
    EXPECT_EQ(host.calls.back(), "PostExit");
}

TEST(Register, QuoteServersCountTowardsQuotesUp) {
    LoginHost host;
    tvl::dispatch::CMsgHandler handler(host);
    CRegisterMsg reg;
    reg.AddObject("IBM", false);
    Dispatch(handler, host, reg, host.Qcs());
    // The first registration is logged and adds coverage, but does not yet bring the quotes up.
    EXPECT_EQ(host.calls, (Calls{"Log(RegisterMsg(10.0.0.qcs:7002))", "AddQuoteCoverage(qcs,1)"}));
    Dispatch(handler, host, reg, host.Qcs());
    EXPECT_EQ(host.calls.back(), "OnQuoteServersUp");
}

TEST(Register, SatelliteRegistrationsGoUpstreamByKind) {
    struct Case {
        const char* name;
        // registerResult and deregisterResult script whether the host reports a change that must
        // go upstream: the first watcher came, or the last one left. windowsHold means that a
        // window of the program itself still shows the object.
        bool registering, registerResult, deregisterResult, windowsHold, orderReady;
        Calls expect;
    };
    // A registration goes upstream only with a true result. A deregistration also needs
    // windowsHold to be false, or the program's own window would lose its data. With the order
    // server down, the quote servers are still told and only SendToServer is left out.
    const std::vector<Case> cases = {
        {"first watcher", true, true, true, false, true,
         {"SendToQuoteServerOf(-NEWS-,0,conv)", "SendToAllQuoteServers", "SendToServer(3)"}},
        {"already watched", true, false, true, false, true, {}},
        {"order server down", true, true, true, false, false, {"SendToQuoteServerOf(-NEWS-,0,conv)", "SendToAllQuoteServers"}},
        {"last watcher leaves", false, true, true, false, true,
         {"SendToQuoteServerOf(-NEWS-,0,conv)", "SendToAllQuoteServers", "SendToServer(3)"}},
        {"a window still shows it", false, true, true, true, true, {}},
        {"others still watch", false, true, false, false, true, {}},
    };
    for (const Case& c : cases) {
        LoginHost host;
        host.registerResult = c.registerResult;
        host.deregisterResult = c.deregisterResult;
        host.windowsHold = c.windowsHold;
        host.orderReady = c.orderReady;
        tvl::dispatch::CMsgHandler handler(host);
        CRegisterMsg reg;
        reg.Registering = c.registering;
        // Mixed on purpose: -NEWS- has a send of its own to one quote server, apart from the
        // message to all of them.
        for (const char* o : {"-NEWS-", "-ALERT-", "IBM", "MSFT"})
            reg.AddObject(o, false);
        reg.AddMsgType(MsgTypes::QuoteMsg);
        reg.AddMsgType(MsgTypes::QuoteMsg);
        Dispatch(handler, host, reg, host.Sat());
        EXPECT_EQ(host.calls, c.expect) << c.name;
    }
}

TEST(ConnectInfo, RedirectsTheOrderServerOrOneQuoteConnection) {
    LoginHost host;
    tvl::dispatch::CMsgHandler handler(host);
    CConnectInfoMsg cs;
    cs.CsIp = "10.9.9.9";
    cs.CsPort = 8001;
    Dispatch(handler, host, cs, host.Cs());
    // The old connection is dropped before the new address is stored and connected.
    EXPECT_EQ(host.calls, (Calls{"Log(ConnectInfoMsg-CS(10.0.0.cs:7001->10.9.9.9:8001))", "Progress(#6654)",
                                 "Disconnect(3,43,0,)", "OrderServer(10.9.9.9:8001)", "ConnectDataSocket(0)"}));
    host.calls.clear();
    CConnectInfoMsg qcs;
    qcs.QcsIp = "10.8.8.8";
    qcs.QcsPort = 8002;
    Dispatch(handler, host, qcs, host.Qcs());
    // Only the entry of this quote connection changes and is connected anew. There is no
    // Disconnect, so the order server's session goes on.
    EXPECT_EQ(host.calls, (Calls{"Log(ConnectInfoMsg-QCS(10.0.0.qcs:7002->10.8.8.8:8002))", "Progress(#6655)",
                                 "RedirectQuoteEntry(qcs,10.8.8.8:8002)", "ConnectQuoteSocket(10.8.8.8:8002,qcs)"}));
    host.calls.clear();
    CConnectInfoMsg none;
    none.CsIp = "10.9.9.9"; // no port: nothing
    Dispatch(handler, host, none, host.Cs());
    EXPECT_TRUE(host.calls.empty());
}

TEST(Identify, ByLinkAndIdentityInUse) {
    struct Case {
        const char* name;
        bool quote, satellite, linking, inUse;
        Calls expect;
    };
    // The identity is stored first and the answers follow. With linking on, codes 19 and 22 are
    // added after the usual ones. An identity already in use is checked before all that: the
    // connection is closed and nothing is stored or sent.
    const std::vector<Case> cases = {
        {"quote server", true, false, false, false,
         {"SetQuoteServerIdentity(qcs,QS1)", "QuoteProvider(N)", "Special(SolidState=1)", "Special(QuoteProvider=N)"}},
        {"order server", false, false, false, false, {"SetPeerIdentity(cs,QS1,42,7)"}},
        {"satellite", false, true, false, false,
         {"SetPeerIdentity(sat,QS1,42,7)", "WindowOpened(42)", "SendStationConfig(sat)", "SendOn(sat,32,26:1)"}},
        {"satellite, linking on", false, true, true, false,
         {"SetPeerIdentity(sat,QS1,42,7)", "WindowOpened(42)", "SendStationConfig(sat)", "SendOn(sat,32,26:1)",
          "SendOn(sat,32,19:4,A, B)", "SendOn(sat,32,22:4)"}},
        {"satellite with an identity in use", false, true, false, true,
         {"Log(Identity 42/7 already in use, connection closed(10.0.0.sat:7001))", "CloseConnection(sat)"}},
    };
    for (const Case& c : cases) {
        LoginHost host;
        host.linking = c.linking;
        host.idInUse = c.inUse;
        tvl::dispatch::CMsgHandler handler(host);
        CIdentifyMsg id;
        id.Pid = "QS1";
        id.ProcessType = 42;
        id.ThreadId = 7;
        id.QuoteProvider = 'N';
        Dispatch(handler, host, id, c.quote ? host.Qcs() : c.satellite ? host.Sat() : host.Cs());
        EXPECT_EQ(host.calls, c.expect) << c.name;
    }
}

TEST(Identify, FeedProgramsRestoreTheCachesQuotesAndTheSecondEndsTheLoginsWait) {
    // Only PositionsLoaded is replaced, by a record of the call, so the test sees that the session
    // became ready without running what follows it.
    struct Host : CacheHost {
        void PositionsLoaded() override { Call("PositionsLoaded"); }
    };
    Host host;
    tvl::dispatch::CMsgHandler handler(host);
    CIdentifyMsg id;
    id.Pid = "FEED";
    // The first feed: the cache asks again for its own quotes and the quote servers count as up.
    Dispatch(handler, host, id, &host.feed1);
    EXPECT_EQ(host.calls, Calls{"OnQuoteServersUp"});
    // Serves as the sign that the cache restored its quotes; the test resets it to see whether
    // that happens again.
    EXPECT_TRUE(host.cache.m_bAlertsLoaded);
    // The second feed's first identify ends the wait for it; the position list is in, so the
    // session is ready (which restores the quotes itself).
    host.cache.m_bAlertsLoaded = false;
    // Stands for a position list that has already arrived. The feed is then the last thing the
    // login waits for, and ending that wait calls PositionsLoaded.
    host.cache.m_bPositionsComplete = true;
    host.calls.clear();
    Dispatch(handler, host, id, &host.feed2);
    EXPECT_EQ(host.calls, (Calls{"StopTimer(14)", "PositionsLoaded"}));
    // Still false: the handler left the restoring to PositionsLoaded, which is only recorded here,
    // so the quotes are not asked for twice.
    EXPECT_FALSE(host.cache.m_bAlertsLoaded);
    // Identified again (the program was started again): only the quotes come back.
    host.calls.clear();
    Dispatch(handler, host, id, &host.feed2);
    // The wait is over by now, so PositionsLoaded does not come again and the quotes are restored
    // directly.
    EXPECT_EQ(host.calls, (Calls{"StopTimer(14)", "OnQuoteServersUp"}));
    EXPECT_TRUE(host.cache.m_bAlertsLoaded);
}

// The order server's link acts on nothing but its login answers, a logout, its identification and
// a redirection until the login is accepted; after it, a second login answer is ignored and only
// the answer to a password change is read.
TEST(LoginReply, TheOrderLinkActsOnlyOnItsLoginUntilItIsAcceptedAndOnNoSecondLogin) {
    LoginHost host;
    tvl::dispatch::CMsgHandler handler(host);
    // An ordinary message of the order server, type 60, sent too early. It is logged and dropped,
    // not kept for later.
    CStationConfigMsg station;
    station.Station = "tr1";
    Dispatch(handler, host, station, host.Cs());
    EXPECT_EQ(host.calls, (Calls{"Log(Message type 60 before the login was accepted dropped(10.0.0.cs:7001))"}));
    host.calls.clear();
    auto accepted = Reply(0, 0, {});
    Dispatch(handler, host, *accepted, host.Cs());
    // Set while the reply is handled. From here on the same link is judged by the other rule.
    EXPECT_TRUE(host.loginAccepted);
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "LoggedIn"), host.calls.end());
    // A plain acceptance, a refusal and a new-password answer. Even the refusal has no effect, so
    // it cannot disconnect a running session.
    for (auto& again : {Reply(0, 0, {}), Reply(0, 0, {5}), Reply(0x04, 0, {})}) {
        host.calls.clear();
        Dispatch(handler, host, *again, host.Cs());
        EXPECT_EQ(host.calls, (Calls{"Log(Login reply on a session already logged in ignored(10.0.0.cs:7001))"}));
    }
    host.calls.clear();
    // Login flag 0x40 is the exception: the answer to a password change belongs to a running
    // session, so it is still read.
    auto changed = Reply(0x40, 0, {});
    Dispatch(handler, host, *changed, host.Cs());
    EXPECT_EQ(host.calls, (Calls{"Password(pw)", "Box(Password changed successfully.,Title,I)"}));
}
