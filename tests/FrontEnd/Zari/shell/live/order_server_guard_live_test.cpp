// An order server that misbehaves, met from Zari's own start-up against the test server program on
// 127.0.0.1 taught to do so: frames before the login answer are not acted on and a refusal ends the
// session; a second login answer mid-session changes nothing; a server that stalls within a frame
// or answers no ping is noticed, shown as gone and logged in to again as after a broken connection;
// a quote server that stalls leaves the windows on its quotes saying they are not live until the link
// is made again and their quotes come again; positions beyond what 32 bits hold are stored clamped.
#include "FrontEnd/Zari/shell/mainframe/MainCaption.h"
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeFrame.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskFrame.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/RefusalAnswers.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The day log's text (UTF-16, read with its zero bytes dropped), from whichever file of the folder
// holds the login's lines.
std::string DayLog(const tvltest::TempWorkDir& dir)
{
    std::string text;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (!e.is_regular_file())
            continue;
        std::string body = dir.read(std::filesystem::relative(e.path(), dir.path()).string());
        std::erase(body, '\0');
        if (body.find("StartLoginProcess") != std::string::npos || body.find("ConnectDataSocket") != std::string::npos)
            text += body;
    }
    return text;
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// What the session held while the refusal was up, kept for the test.
struct RefusalThenPassword : tvltest::RefusalAnswers {
    bool socketDuringRefusal = true;
    std::string stationNameDuringRefusal;
    explicit RefusalThenPassword(CGlobal& global)
    {
        onRefusal = [this, &global](CLoginRejectDlg& reject) {
            socketDuringRefusal = global.GetOrderSocket() != nullptr;
            stationNameDuringRefusal = global.m_StationCfg.Name;
            tvltest::SaveScreenshot(&reject, "order_guard_refusal");
        };
    }
};

struct FramesBeforeLogin : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CBaseApp app{global, true};
    CMainFrame* frame = nullptr;

    void TearDown() override
    {
        if (frame)
            app.ExitInstance(0);
    }
};

// The test server's order server misbehaving on each session, set before the fixture starts Zari;
// the stall deadlines short, so that a test sees them pass.
struct MisbehavingServer : tvltest::LiveZariTest {
    MisbehavingServer(std::vector<std::string> args)
    {
        server.extraArgs = std::move(args);
        dir.write("$TvlGlobal.ini", "[OrderServer]\nFrameDeadlineMs=3000\nPingAnswerMs=3000\n");
    }
    // Waits for the session to be noticed gone, then for the login that follows it as after a
    // dropped connection; the time it took to notice.
    qint64 NoticedAndLoggedInAgain(const QElapsedTimer& since)
    {
        auto* session = static_cast<CSession*>(global.m_pSession);
        EXPECT_TRUE(tvltest::PumpLive([&] { return !global.IsLoggedIn(); }, 15000))
            << "the stalled server went unnoticed:\n" << DayLog(dir);
        const qint64 noticed = since.elapsed();
        EXPECT_EQ(frame->m_nSessionState, 0) << "not shown as offline";
        EXPECT_EQ(global.GetOrderSocket(), nullptr);
        frame->OnTimer(tvl::shell::kTimerLogin);
        EXPECT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }));
        frame->OnTimer(tvl::shell::kTimerQuotes);
        EXPECT_TRUE(tvltest::PumpLive([&] { return global.IsLoggedIn(); }, 20000)) << "no new login:\n" << DayLog(dir);
        EXPECT_EQ(frame->m_nSessionState, 1);
        return noticed;
    }
};

struct LoginAgain : MisbehavingServer {
    LoginAgain() : MisbehavingServer({"--cs-login-again", "1500"}) {}
};
struct StallWithinFrame : MisbehavingServer {
    StallWithinFrame() : MisbehavingServer({"--cs-stall-after", "1500"}) {}
};
struct NoPingAnswer : MisbehavingServer {
    NoPingAnswer() : MisbehavingServer({"--cs-mute-after", "1500"}) {}
};
struct UnaskedPasswordChange : MisbehavingServer {
    UnaskedPasswordChange() : MisbehavingServer({"--cs-unasked-password-change", "1500"}) {}
};
// A quote link misbehaving (args), with the quote deadlines short as well.
struct QuoteMisbehaving : MisbehavingServer {
    QuoteMisbehaving(std::vector<std::string> args) : MisbehavingServer(std::move(args))
    {
        dir.write("$TvlGlobal.ini", "[OrderServer]\nFrameDeadlineMs=3000\nPingAnswerMs=3000\n"
                                    "[QuoteServer]\nFrameDeadlineMs=3000\nPingAnswerMs=3000\n");
    }
    // Waits for the link to be dropped with the reason, the quote pane to show it and the quote timer
    // to make it again, the order session untouched.
    void NoticedAndMadeAgain(const std::string& reason)
    {
        auto* session = static_cast<CSession*>(global.m_pSession);
        CDataSocket* order = global.GetOrderSocket();
        ASSERT_TRUE(tvltest::PumpLive([&] { return !session->AllQuoteServersConnected(); }, 15000))
            << "the quote link went unnoticed:\n" << DayLog(dir);
        const std::string log = DayLog(dir);
        EXPECT_EQ(Count(log, "Quote server stalled: " + reason), 1u) << log;
        frame->OnTimer(tvl::shell::kTimerKeepAlive); // the status panes are drawn again
        EXPECT_NE(frame->QuotePaneState(), static_cast<int>(tvl::shell::PaneLook::Connected))
            << "the quote pane does not show the link down";
        frame->OnTimer(tvl::shell::kTimerQuotes);
        EXPECT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }, 15000))
            << "the quote link was not made again:\n" << DayLog(dir);
        EXPECT_TRUE(global.IsLoggedIn());
        EXPECT_EQ(global.GetOrderSocket(), order);
    }
};
struct QuoteStallWithinFrame : QuoteMisbehaving {
    QuoteStallWithinFrame() : QuoteMisbehaving({"--qcs-stall-after", "1500"}) {}
};
struct QuoteNoPingAnswer : QuoteMisbehaving {
    QuoteNoPingAnswer() : QuoteMisbehaving({"--qcs-mute-after", "1500"}) {}
};
// The stall late enough that the windows opened after the login have their quotes by then.
struct QuoteStallWithWindows : QuoteMisbehaving {
    QuoteStallWithWindows() : QuoteMisbehaving({"--qcs-stall-after", "9000"}) {}
};
struct WritesEndInsideFrames : MisbehavingServer {
    WritesEndInsideFrames() : MisbehavingServer({"--cs-split-writes"}) {}
};

} // namespace

TEST_F(FramesBeforeLogin, AreNotActedOnAndARefusalEndsTheSessionBeforeTheTraderIsAsked)
{
    server.extraArgs = {"--cs-frames-before-login"};
    ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    RefusalThenPassword driver(global);
    ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server, "wrong")));
    frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(tvltest::PumpLive([&] { return global.IsLoggedIn(); }, 20000))
        << "not logged in; refusals " << driver.refusals << ", logins " << driver.logins << "\n" << DayLog(dir);
    EXPECT_EQ(driver.refusals, 1);
    EXPECT_EQ(driver.logins, 1);
    // The refused session: its station configuration was not taken, and it was over before the
    // refusal was shown.
    EXPECT_NE(driver.stationNameDuringRefusal, "Before login");
    EXPECT_FALSE(driver.socketDuringRefusal) << "the refused session was still up while the trader was asked";
    // Each session's early frames were dropped and said so; the accepted one's own configuration holds.
    const std::string log = DayLog(dir);
    EXPECT_EQ(Count(log, "Message type 60 before the login was accepted dropped"), 2u) << log;
    EXPECT_EQ(Count(log, "Message type 32 before the login was accepted dropped"), 2u) << log;
    EXPECT_NE(global.m_StationCfg.Name, "Before login");
    EXPECT_EQ(Count(log, "Logged in to DBS"), 1u) << log;
}

TEST_F(LoginAgain, ASecondLoginAnswerMidSessionChangesNothing)
{
    // The second answer comes 1.5 s after the login; a session that took it logs in twice.
    tvltest::PumpLive([&] {
        const std::string log = DayLog(dir);
        return Count(log, "Logged in to DBS") > 1 || log.find("already logged in ignored") != std::string::npos;
    });
    tvltest::PumpLive([] { return false; }, 1500);
    const std::string log = DayLog(dir);
    EXPECT_EQ(Count(log, "Logged in to DBS"), 1u) << log;
    EXPECT_EQ(Count(log, "Login reply on a session already logged in ignored"), 1u) << log;
    EXPECT_TRUE(global.IsLoggedIn());
    EXPECT_NE(global.GetOrderSocket(), nullptr);
}

TEST_F(StallWithinFrame, IsNoticedAndTheSessionStartsOver)
{
    QElapsedTimer since;
    since.start();
    const qint64 noticed = NoticedAndLoggedInAgain(since);
    const std::string log = DayLog(dir);
    EXPECT_EQ(Count(log, "Order server stalled: a frame not whole has had no byte for 3000 ms"), 1u) << log;
    EXPECT_LT(noticed, 12000);
    std::printf("stall within a frame noticed %lld ms after the login\n", static_cast<long long>(noticed));
}

TEST_F(NoPingAnswer, IsNoticedAndTheSessionStartsOver)
{
    // The keep-alive's ping once the server has gone quiet.
    tvltest::PumpLive([] { return false; }, 2500);
    QElapsedTimer since;
    since.start();
    frame->OnTimer(tvl::shell::kTimerKeepAlive);
    const qint64 noticed = NoticedAndLoggedInAgain(since);
    const std::string log = DayLog(dir);
    EXPECT_EQ(Count(log, "Order server stalled: no answer to a ping within 3000 ms"), 1u) << log;
    EXPECT_LT(noticed, 8000);
    std::printf("unanswered ping noticed %lld ms after it went\n", static_cast<long long>(noticed));
}

// An answer to a password change this session never asked for changes nothing: the next login,
// after a dropped connection, logs in with the password the trader gave.
TEST_F(UnaskedPasswordChange, IsIgnoredAndTheNextLoginUsesTheTradersPassword)
{
    const char* ignored = "Password change answer that no change of this session asked for ignored";
    EXPECT_TRUE(tvltest::PumpLive([&] { return DayLog(dir).find(ignored) != std::string::npos; }, 10000)) << DayLog(dir);
    for (const MessageBoxRequest& box : answers.Boxes())
        EXPECT_EQ(box.text.find("Password changed"), std::string::npos) << box.text;
    ASSERT_TRUE(DropOrdersAndLogInAgain()) << DayLog(dir);
    EXPECT_EQ(Count(DayLog(dir), "Logged in to DBS"), 2u) << DayLog(dir);
}

// A quote server that stops inside a frame has gone as an order server that does: the link is
// dropped (said in the log, shown in the main window's quote pane) and the quote timer connects it
// again, the order session untouched.
TEST_F(QuoteStallWithinFrame, IsNoticedAndTheLinkIsMadeAgain)
{
    NoticedAndMadeAgain("a frame not whole has had no byte for 3000 ms");
}

// A quote server gone quiet, its pings unanswered, likewise.
TEST_F(QuoteNoPingAnswer, IsNoticedAndTheLinkIsMadeAgain)
{
    // The keep-alive's ping once the server has gone quiet.
    tvltest::PumpLive([] { return false; }, 2500);
    frame->OnTimer(tvl::shell::kTimerKeepAlive);
    NoticedAndMadeAgain("no answer to a ping within 3000 ms");
}

// The windows on a stalled quote server's quotes say that they are not live (the Level 1 and the
// Level 2 status lines) for as long as the link is down; once it is made again each asks for its
// symbol again, the line clears with the fresh reply and the prices move again, the Level 1's
// ticket as the trader typed it.
TEST_F(QuoteStallWithWindows, TheWindowsSayTheirQuotesAreNotLiveUntilTheyComeAgain)
{
    auto* session = static_cast<CSession*>(global.m_pSession);
    auto* l1 = tvltest::OpenFromMenu<CLevelOneFrame>(frame, global, 32775);
    ASSERT_NE(l1, nullptr) << "no Level 1 window";
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(tvltest::PumpLive([&] { return l1->Row().Quote != nullptr; })) << "no MSFT quote in Level 1";
    tvltest::TypeInto(l1->FieldControl(L1Field::Qty), "777");
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    ASSERT_TRUE(session->AllQuoteServersConnected()) << "the link stalled before the windows had their quotes";
    EXPECT_TRUE(l1->QuotesLive());
    EXPECT_TRUE(l2->QuotesLive());
    const QString message = l1->StatusBarL1()->Text(1264);
    EXPECT_NE(message.toStdString(), tvl::core::kQuotesNotLiveText);

    ASSERT_TRUE(tvltest::PumpLive([&] { return !session->AllQuoteServersConnected(); }, 20000))
        << "the quote link went unnoticed:\n" << DayLog(dir);
    tvltest::PumpLive([] { return false; }, 300);
    EXPECT_FALSE(l1->QuotesLive());
    EXPECT_EQ(l1->StatusBarL1()->Text(1264).toStdString(), tvl::core::kQuotesNotLiveText);
    EXPECT_EQ(l1->StatusBarL1()->Fore(1264), 0xFF0000u) << "red";
    EXPECT_FALSE(l2->QuotesLive());
    EXPECT_EQ(l2->StatusText(), tvl::core::kQuotesNotLiveText);
    tvltest::SaveScreenshot(l1, "quote_stall_level1_not_live");
    tvltest::SaveScreenshot(l2, "quote_stall_level2_not_live");
    const CQuoteInfo stale = *l1->Row().Quote;

    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }, 15000))
        << "the quote link was not made again:\n" << DayLog(dir);
    EXPECT_TRUE(tvltest::PumpLive([&] { return l1->QuotesLive() && l2->QuotesLive(); }, 15000))
        << "no fresh quote reply after the reconnect:\n" << DayLog(dir);
    EXPECT_TRUE(l1->StatusBarL1()->Text(1264).isEmpty()) << l1->StatusBarL1()->Text(1264).toStdString();
    EXPECT_TRUE(l2->StatusText().empty()) << l2->StatusText();
    EXPECT_TRUE(tvltest::PumpLive([&] {
        const CQuoteInfo* q = l1->Row().Quote;
        return q && (q->BidPrice != stale.BidPrice || q->AskPrice != stale.AskPrice || q->LastPrice != stale.LastPrice);
    }, 15000)) << "the Level 1 quote does not move after the reconnect";
    EXPECT_EQ(l1->Form().Text(L1Field::Qty), "777") << "the reply after the reconnect took the symbol's defaults again";
    l1->OnSlowTick();
    tvltest::SaveScreenshot(l1, "quote_stall_level1_live_again");
    EXPECT_TRUE(global.IsLoggedIn());
}

// A server whose every write ends inside a frame, frames completing all the while, is a healthy
// one: the session outlives the frame deadline several times over.
TEST_F(WritesEndInsideFrames, KeepTheSessionWhileTheirFramesComplete)
{
    CDataSocket* order = global.GetOrderSocket();
    ASSERT_NE(order, nullptr);
    const auto framesBefore = order->FramesReceived;
    // Three times the 3 s frame deadline, a frame completing every 100 ms.
    tvltest::PumpLive([] { return false; }, 9000);
    const std::string log = DayLog(dir);
    EXPECT_EQ(Count(log, "Order server stalled"), 0u) << log;
    EXPECT_TRUE(global.IsLoggedIn());
    ASSERT_EQ(global.GetOrderSocket(), order) << "the session was dropped";
    EXPECT_GT(order->FramesReceived - framesBefore, 30) << "the server's frames did not come";
}

namespace {

// A frame of the text form: the header counts what follows it.
std::string Frame(int type, const std::string& body)
{
    char head[32];
    std::snprintf(head, sizeof head, "1=%06zu~2=%04d~", body.size(), type);
    return head + body;
}

// Positions at the ends of what 32 bits hold, sent once the session's accounts are in: a list reply
// with an opening position of -2147483649 (below INT_MIN) and counts of INT_MAX, and pushed
// positions that take a long position past INT_MAX.
struct PositionsAtTheLimits : MisbehavingServer {
    PositionsAtTheLimits() : MisbehavingServer({})
    {
        server.extraArgs = {"--frames-after-positions", (dir.path() / "limits.txt").string()};
        const std::string item = "25=1~54=DEMO-MARGIN~29=MSFT~194=-2147483649~153=5~152=2147483647~154=2147483647~"
                                 "155=2147483647~157=1000000~70=901~26=1~";
        const std::string push = "3=DEMO-MARGIN~690=1~12=1~54=DEMO-MARGIN~29=AAPL~152=2147483647~157=-1000~";
        const std::string more = "3=DEMO-MARGIN~690=1~12=1~54=DEMO-MARGIN~29=AAPL~152=2147483647~194=1~157=-1000~";
        dir.write("limits.txt", Frame(37, "690=1~12=1~34=DEMO~" + item) + Frame(35, push) + Frame(35, more));
    }
};

} // namespace

TEST_F(PositionsAtTheLimits, AreStoredClampedAndTotalledWithoutOverflow)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    const CPositionItemEx* aapl = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] {
        aapl = cache->FindPosition("AAPL", "DEMO-MARGIN", 'E');
        return aapl != nullptr && aapl->OpeningPosition == 1;
    }, 15000)) << "the pushed positions did not arrive";
    EXPECT_EQ(aapl->Position, INT_MAX);
    EXPECT_EQ(cache->GetPositionQty("AAPL", "DEMO-MARGIN", 'E', false), INT_MAX);
    const CPositionItemEx* msft = cache->FindPosition("MSFT", "DEMO-MARGIN", 'E');
    ASSERT_NE(msft, nullptr);
    EXPECT_EQ(msft->OpeningPosition, INT_MIN);
    EXPECT_EQ(msft->Position, -6);
    EXPECT_EQ(msft->Tickets, INT_MAX);
    EXPECT_EQ(msft->SharesTraded, INT_MAX);
    // Every window that reads a position, opened on the symbols at the limits, works them out
    // from the cache without overflowing.
    auto* l1 = tvltest::OpenFromMenu<CLevelOneFrame>(frame, global, 32775);
    ASSERT_NE(l1, nullptr) << "no Level 1 window";
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "AAPL");
    EXPECT_TRUE(tvltest::PumpLive([&] { return l1->Row().Quote != nullptr; })) << "no AAPL quote in Level 1";
    auto* mini = tvltest::OpenFromMenu<CMiniOeFrame>(frame, global, 32845);
    ASSERT_NE(mini, nullptr) << "no mini order entry";
    auto* miniSymbol = FindCtrlAs<QLineEdit>(mini, 1308);
    ASSERT_NE(miniSymbol, nullptr);
    miniSymbol->setFocus();
    QTest::keyClicks(miniSymbol, "AAPL");
    QTest::keyClick(miniSymbol, Qt::Key_Return);
    EXPECT_EQ(mini->Symbol(), "AAPL");
    auto* sw = tvltest::OpenFromMenu<tvl::quotelists::CStockWatchFrame>(frame, global, 32781);
    ASSERT_NE(sw, nullptr) << "no stock watch";
    for (const char* sym : {"AAPL", "MSFT"}) {
        auto* view = sw->View();
        view->setFocus();
        if (!view->IsEditing())
            QTest::keyClick(view->viewport(), Qt::Key_Return);
        ASSERT_TRUE(tvltest::PumpLive([&] { return view->IsEditing(); }, 3000)) << "Enter opened no symbol entry";
        QTest::keyClicks(view->Editor(), sym);
        QTest::keyClick(view->Editor(), Qt::Key_Return);
        QTest::keyClick(view->viewport(), Qt::Key_Down);
    }
    EXPECT_TRUE(tvltest::PumpLive([&] {
        const auto* r = sw->List().Row(1);
        return r && r->Symbol == "MSFT" && !r->GetText(CSwRow::tLast).empty();
    })) << "the stock watch shows no MSFT quote";
    auto* ps = tvltest::OpenFromMenu<tvl::positions::CPositionSummaryFrame>(frame, global, 32784);
    EXPECT_NE(ps, nullptr) << "no position window";
    auto* risk = tvltest::OpenFromMenu<tvl::positions::COptionsRiskFrame>(frame, global, 33259);
    EXPECT_NE(risk, nullptr) << "no options risk window";
    auto* algo = tvltest::OpenFromMenu<CAlgoFrame>(frame, global, 33109);
    ASSERT_NE(algo, nullptr) << "no algo window";
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(algo, 1008), "AAPL");
    tvltest::PumpLive([] { return false; }, 1000);
    if (ps)
        tvltest::SaveScreenshot(ps, "order_guard_positions_at_limits");
    // The session goes on: the cache's and the windows' ticks over the records.
    frame->OnTimer(tvl::shell::kTimerSecond);
    frame->OnTimer(tvl::shell::kTimerFast);
    tvltest::PumpLive([] { return false; }, 1500);
    EXPECT_TRUE(global.IsLoggedIn());
}
