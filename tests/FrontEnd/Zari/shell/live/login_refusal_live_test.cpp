// A wrong password as a trader meets it, from Zari's own start-up against the test server program on
// 127.0.0.1, with the server switches and in director mode: the refusal is shown, the login dialog
// comes back, and the right password typed there gets in; nothing is retried behind the trader's back.
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "FrontEnd/Zari/login/LoginRejectDlg.h"
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/RefusalAnswers.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace {

// The refusal's text and pictures of both dialogs, as the trader saw them.
struct RefusalAnswers : tvltest::RefusalAnswers {
    std::string refusalText;
    RefusalAnswers()
    {
        onRefusal = [this](CLoginRejectDlg& reject) {
            if (auto* text = FindCtrlAs<QLabel>(&reject, 1117))
                refusalText = text->text().toStdString();
            tvltest::SaveScreenshot(&reject, "login_refused_wrong_password");
        };
        onLogin = [](CLoginDlg& login) { tvltest::SaveScreenshot(&login, "login_asked_again"); };
    }
};

struct LoginRefusal : tvltest::UnstartedZariTest {};

} // namespace

TEST_F(LoginRefusal, AWrongPasswordIsShownAndAskedAgainWithTheServerSwitches)
{
    ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    RefusalAnswers driver;
    ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server, "wrong")));
    frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    EXPECT_TRUE(tvltest::PumpLive([&] { return global.IsLoggedIn(); }, 20000))
        << "not logged in; refusals shown " << driver.refusals << ", logins asked " << driver.logins;
    EXPECT_EQ(driver.refusals, 1) << "the refusal was not shown once";
    EXPECT_EQ(driver.logins, 1) << "the password was not asked again once";
    EXPECT_EQ(driver.refusalText, "Invalid user name or password.");
    EXPECT_EQ(frame->m_strPassword, "demo");
    tvltest::SaveScreenshot(frame, "login_in_after_refusal");
}

TEST_F(LoginRefusal, AWrongPasswordAtTheDirectorIsShownAndAskedAgain)
{
    const std::string ca = (dir.path() / "ca.pem").string();
    // A base of 19000-19043 puts the encrypted director and order server at 19050 and up, the band
    // in which Zari speaks TLS in director mode.
    ASSERT_TRUE(server.Start({"--tls-ca-out", ca}, 19000, 19043)) << "TvlTestServer did not start in the encrypted band";
    dir.write("$TvlKvdr.dat", "127.0.0.1," + std::to_string(server.Director()) + "\n");
    dir.write("$TvlGlobal.ini", "[Tls]\nCaFile=" + ca + "\n");
    RefusalAnswers driver;
    ASSERT_TRUE(app.InitInstance({"Zari", "/Pid:demo", "/Password:wrong"}));
    frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(tvltest::PumpLive([&] { return global.IsLoggedIn(); }, 30000))
        << "not logged in; refusals shown " << driver.refusals << ", logins asked " << driver.logins;
    EXPECT_EQ(driver.refusals, 1) << "the director's refusal was not shown";
    EXPECT_EQ(driver.logins, 1);
    EXPECT_EQ(driver.refusalText, "Invalid user name or password.");
}
