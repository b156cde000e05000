// Logging off and in again as a trader does, from Zari's own start-up against the test server program
// on 127.0.0.1: a logged-off station hears no more quotes, File > Log In asks for the password, and
// the Level 1 window's quotes move again on the new session's quote connections.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "FrontEnd/Zari/shell/LoginRules.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidgetItem>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr unsigned kLogin = 32771, kLogOff = 33360, kLevelOne = 32775;

std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the request log's text holds a quote request (type 14) for the symbol.
bool QuoteRequested(const std::string& log, const std::string& sym)
{
    std::size_t at = 0;
    while (at < log.size()) {
        std::size_t end = log.find('\n', at);
        if (end == std::string::npos)
            end = log.size();
        const std::string line = log.substr(at, end - at);
        if (line.rfind("14 ", 0) == 0 &&
            (line.find("=" + sym + "~") != std::string::npos || line.find("=" + sym + "@") != std::string::npos))
            return true;
        at = end + 1;
    }
    return false;
}

// The Level 1 quote bar's row as the trader reads it.
std::string RowText(CLevelOneFrame* l1)
{
    std::string text;
    CL1QuoteTable* bar = l1->QuoteBar()->Table();
    for (int c = 0; c < bar->columnCount(); ++c)
        if (QTableWidgetItem* it = bar->item(0, c))
            text += it->text().toStdString() + "|";
    return text;
}

// Answers the login dialog with the password, counting how often it came.
struct LoginAnswers {
    int asked = 0;
    QTimer timer;
    QWidget* last = nullptr;
    LoginAnswers()
    {
        timer.setInterval(30);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* login = qobject_cast<CLoginDlg*>(QApplication::activeModalWidget());
            if (!login || login == last)
                return;
            last = login;
            ++asked;
            tvltest::TypeInto(FindCtrl(login, CLoginDlg::kIdcPassword), "demo");
            tvltest::SaveScreenshot(login, "relogin_password_asked");
            QTest::mouseClick(FindCtrlAs<QAbstractButton>(login, CLoginDlg::kIdcLogin), Qt::LeftButton);
        });
        timer.start();
    }
};

struct ReloginLive : tvltest::LiveZariTest {
    std::string requests;
    void SetUp() override
    {
        needsCache = true;
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        // Every region's quote server, as a station has them.
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        for (std::size_t i = 1; i < server.Qcs().size(); ++i)
            extraArgs.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[i]));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }
    // True once the window's quote and the row it shows have both moved.
    static bool QuoteMoves(CLevelOneFrame* l1, int ms)
    {
        const CQuoteInfo* q = l1->Row().Quote;
        if (!q)
            return false;
        const double bid = q->BidPrice, ask = q->AskPrice, last = q->LastPrice;
        const std::string shown = RowText(l1);
        return PumpLive([&] {
            const CQuoteInfo* now = l1->Row().Quote;
            return now && (now->BidPrice != bid || now->AskPrice != ask || now->LastPrice != last) &&
                   RowText(l1) != shown;
        }, ms);
    }
};

} // namespace

TEST_F(ReloginLive, LogOffHearsNoQuotesAndLogInAsksForThePasswordThenTheQuotesMoveAgain)
{
    auto* session = static_cast<CSession*>(global.m_pSession);
    CLevelOneFrame* l1 = tvltest::OpenFromMenu<CLevelOneFrame>(frame, global, kLevelOne);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->BidPrice > 0; }));
    ASSERT_TRUE(QuoteMoves(l1, 10000)) << "no quotes before Log Off";

    ASSERT_TRUE(ClickMenuCommand(frame, kLogOff));
    ASSERT_FALSE(global.IsLoggedIn());
    // Nothing streams to the logged-off station: its quote connections are gone and its quote stands.
    EXPECT_TRUE(PumpLive([&] { return global.QuoteSockets().empty(); }, 3000))
        << global.QuoteSockets().size() << " quote connections stayed open after Log Off";
    EXPECT_FALSE(QuoteMoves(l1, 3000)) << "quotes kept streaming to the logged-off station";
    if (CLoginProgressDlg* progress = global.LoginProgress())
        tvltest::SaveScreenshot(progress, "relogin_logged_off");

    // File > Log In asks for the password before it connects.
    LoginAnswers answers;
    const std::size_t before = FileText(requests).size();
    ASSERT_TRUE(ClickMenuCommand(frame, kLogin));
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected() && !global.QuoteSockets().empty(); }, 15000));
    if (!global.IsLoggedIn() && global.m_bWaitingForQuoteServers)
        frame->OnTimer(tvl::shell::kTimerQuotes); // the wait for the quote servers ends
    ASSERT_TRUE(PumpLive([&] { return global.IsLoggedIn(); }, 15000)) << "Log In did not log in again";
    EXPECT_EQ(answers.asked, 1) << "Log In did not ask for the password";

    // The window asks again on the new connection, and its quotes move on the screen.
    EXPECT_TRUE(PumpLive([&] { return QuoteRequested(FileText(requests).substr(before), "MSFT"); }, 10000)) << "no quote request after the new login:\n" << FileText(requests).substr(before);
    EXPECT_TRUE(QuoteMoves(l1, 10000)) << "the Level 1 quotes froze after Log Off and Log In";
    l1->raise();
    tvltest::SaveScreenshot(l1, "relogin_level1_moving");
}

// The same in director mode, where Log In goes back to the director and the server list's quote
// servers: the Level 1 quotes move again after the new login.
TEST(ReloginAtTheDirector, TheLevelOneQuotesMoveAgainAfterLogOffAndLogIn)
{
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer boxes{IDOK};
    CGlobal global;
    CBaseApp app{global, true};
    const std::string ca = (dir.path() / "ca.pem").string();
    // A base of 19000-19043 puts the encrypted director and order server at 19050 and up.
    ASSERT_TRUE(server.Start({"--tls-ca-out", ca}, 19000, 19043)) << "TvlTestServer did not start in the encrypted band";
    dir.write("$TvlKvdr.dat", "127.0.0.1," + std::to_string(server.Director()) + "\n");
    dir.write("$TvlGlobal.ini", "[Tls]\nCaFile=" + ca + "\n");
    if (GetPrivateProfileString("General", "StartDDE", "", ".\\$TvlValues.ini").empty())
        WritePrivateProfileString("General", "StartDDE", "0", ".\\$TvlValues.ini");
    ASSERT_TRUE(app.InitInstance({"Zari", "/Pid:demo", "/Password:demo"}));
    CMainFrame* frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(PumpLive([&] { return global.IsLoggedIn() && frame->m_bSessionReady; }, 30000)) << "no first login";
    frame->UpdateCommandStates();
    CLevelOneFrame* l1 = tvltest::OpenFromMenu<CLevelOneFrame>(frame, global, kLevelOne);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->BidPrice > 0; }));
    ASSERT_TRUE(ReloginLive::QuoteMoves(l1, 10000)) << "no quotes before Log Off";

    ASSERT_TRUE(ClickMenuCommand(frame, kLogOff));
    EXPECT_FALSE(ReloginLive::QuoteMoves(l1, 2000)) << "quotes kept streaming to the logged-off station";
    LoginAnswers answers;
    ASSERT_TRUE(ClickMenuCommand(frame, kLogin));
    ASSERT_TRUE(PumpLive([&] { return global.IsLoggedIn(); }, 30000)) << "Log In did not log in again";
    EXPECT_EQ(answers.asked, 1) << "Log In did not ask for the password";
    EXPECT_TRUE(ReloginLive::QuoteMoves(l1, 15000)) << "the Level 1 quotes froze after Log Off and Log In";
    l1->close();
    PumpLive([] { return false; }, 200);
    app.ExitInstance(0);
}

// A test server whose plain ports lie in the encrypted band (a port base of 19050 or more): Zari
// speaks TLS to every such port, as the login's port band has it, so the login cannot succeed; the
// trader reads why in the login progress instead of a bare TLS error every 6 s.
TEST(PlainServerInTheTlsBand, TheTraderIsToldWhyTheLoginFails)
{
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CBaseApp app{global, true};
    ASSERT_TRUE(server.Start({"--no-tls"}, 19100, 19140)) << "TvlTestServer did not start in the encrypted band";
    ASSERT_GE(server.Cs(), tvl::shell::kFirstTlsPort);
    ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server)));
    CMainFrame* frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes); // the wait for the quote servers ends
    const std::string why = "Ports from 19050 up carry TLS";
    std::string said;
    EXPECT_TRUE(PumpLive([&] {
        CLoginProgressDlg* progress = global.LoginProgress();
        if (!progress)
            return false;
        for (int i = 0; i < progress->Steps()->count(); ++i)
            if (const std::string step = progress->Steps()->item(i)->text().toStdString();
                step.find(why) != std::string::npos)
                said = step;
        return !said.empty();
    }, 15000)) << "the login progress never said why the login fails";
    EXPECT_NE(said.find(":" + std::to_string(server.Cs())), std::string::npos) << said;
    EXPECT_FALSE(global.IsLoggedIn());
    if (CLoginProgressDlg* progress = global.LoginProgress())
        tvltest::SaveScreenshot(progress, "relogin_plain_server_in_tls_band");
    app.ExitInstance(0);
}
