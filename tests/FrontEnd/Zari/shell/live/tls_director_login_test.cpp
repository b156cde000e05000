// Zari's own start-up in director mode against the test server program's encrypted director on
// 127.0.0.1: the director list and the CA file are the trader's files, the director answers over TLS
// with its server list, and the order server is reached in the encrypted band too. A trader logs in,
// takes over a login held elsewhere, and sets the new password a first login demands.
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "FrontEnd/Zari/login/LoginRejectDlg.h"
#include "FrontEnd/Zari/login/NewPasswordDlg.h"
#include "FrontEnd/Zari/login/PasswordRules.h"
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/comms/FrameHeader.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace {

// A second user whose first login must set a new password, and demo reaching its order server in
// the encrypted band as well as its director.
constexpr const char* kUsers = "[Users]\n"
                               "demo=demo\n"
                               "fresh=fresh2day\n"
                               "[User.demo]\n"
                               "EncryptedOrderServer=1\n"
                               "[User.fresh]\n"
                               "EncryptedOrderServer=1\n"
                               "MustChange=1\n";

// Answers each modal dialog once, by its class, as the trader would, with a picture of it first.
class DialogDriver {
public:
    using Step = std::function<void(QWidget*)>;
    DialogDriver()
    {
        m_Timer.setInterval(30);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Poll(); });
        m_Timer.start();
    }
    template <class Dlg>
    void On(const std::string& picture, std::function<void(Dlg*)> step)
    {
        m_Steps.push_back({picture, [step](QWidget* w) -> bool {
                               auto* d = qobject_cast<Dlg*>(w);
                               if (!d)
                                   return false;
                               step(d);
                               return true;
                           }});
    }
    int Answered() const { return m_nAnswered; }

private:
    struct Entry {
        std::string picture;
        std::function<bool(QWidget*)> run;
    };
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_pLast || m_nAnswered >= static_cast<int>(m_Steps.size()))
            return;
        Entry& e = m_Steps[static_cast<std::size_t>(m_nAnswered)];
        tvltest::SaveScreenshot(modal, e.picture);
        if (e.run(modal)) {
            m_pLast = modal;
            ++m_nAnswered;
        }
    }
    QTimer m_Timer;
    std::vector<Entry> m_Steps;
    QWidget* m_pLast = nullptr;
    int m_nAnswered = 0;
};

void Click(QWidget* dlg, int id)
{
    auto* button = FindCtrlAs<QAbstractButton>(dlg, id);
    ASSERT_NE(button, nullptr) << "no control " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

// A plain order-server session of the test's own, logged in as a user: the login held elsewhere.
struct OtherSession {
    QTcpSocket socket;
    QByteArray got;

    // The server's answer to a login; null when none came.
    std::unique_ptr<CLoginMsg> LogIn(int port, const char* user, const char* password)
    {
        socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
        if (!socket.waitForConnected(3000))
            return nullptr;
        CLoginMsg login;
        login.Pid = user;
        login.Password = password;
        std::string text;
        if (!login.TvlEncode(text))
            return nullptr;
        socket.write(text.data(), static_cast<qint64>(text.size()));
        std::unique_ptr<CBaseMsg> reply = Next(MsgTypes::LoginMsg);
        if (!reply)
            return nullptr;
        auto answer = std::make_unique<CLoginMsg>(reply.get());
        return answer->TvlDecode(nullptr) ? std::move(answer) : nullptr;
    }
    // The next message of the type, skipping the others; null when none came or the server closed.
    std::unique_ptr<CBaseMsg> Next(MsgTypes type, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            auto peek = tvl::comms::PeekFrame(got.constData(), static_cast<std::size_t>(got.size()));
            if (peek.status == tvl::comms::FrameStatus::Ready) {
                std::string frame(got.constData(), static_cast<std::size_t>(peek.frameLen));
                got.remove(0, peek.frameLen);
                auto base = std::make_unique<CBaseMsg>();
                if (BaseMsgFromFrame(std::move(frame), *base) && base->MsgType == static_cast<int>(type))
                    return base;
                continue;
            }
            if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
                return nullptr;
            QCoreApplication::processEvents();
            socket.waitForReadyRead(20);
            got += socket.readAll();
        }
        return nullptr;
    }
    bool ClosedByServer(int ms = 5000)
    {
        return tvltest::PumpLive(
            [&] {
                socket.waitForReadyRead(10);
                got += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            ms);
    }
};

struct TlsDirectorLogin : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CBaseApp app{global, true};
    CMainFrame* frame = nullptr;
    std::vector<std::string> steps; // the login progress, as the trader saw it

    void SetUp() override
    {
        const std::string users = dir.write("users.ini", kUsers).string();
        const std::string ca = (dir.path() / "ca.pem").string();
        // A base of 19000-19043 puts the encrypted director and order server at 19050 and up, the
        // band in which Zari speaks TLS.
        ASSERT_TRUE(server.Start({"--users", users, "--tls-ca-out", ca}, 19000, 19043))
            << "TvlTestServer did not start in the encrypted band";
        ASSERT_EQ(server.DirectorTls(), server.Base() + 50);
        ASSERT_GE(server.DirectorTls(), 19050);
        // The trader's files: the director list (plain port; director mode moves it up by 50) and the CA.
        dir.write("$TvlKvdr.dat", "127.0.0.1," + std::to_string(server.Director()) + "\n");
        dir.write("$TvlGlobal.ini", "[Tls]\nCaFile=" + ca + "\n");
    }

    void TearDown() override
    {
        if (frame)
            app.ExitInstance(0);
    }

    void KeepSteps()
    {
        if (CLoginProgressDlg* p = global.LoginProgress())
            for (int i = static_cast<int>(steps.size()); i < p->Steps()->count(); ++i)
                steps.push_back(p->Steps()->item(i)->text().toStdString());
    }

    // Zari's start-up with its own command line, up to the quote servers of the server list. Their
    // registrations end the wait for them (long before timer 2 would), and the order server of the
    // list comes next in place of the director.
    void StartZari(const std::vector<std::string>& args)
    {
        ASSERT_TRUE(app.InitInstance(args));
        frame = app.MainFrame();
        ASSERT_NE(frame, nullptr);
        auto* session = static_cast<CSession*>(global.m_pSession);
        ASSERT_TRUE(tvltest::PumpLive([&] {
            KeepSteps();
            return !global.QuoteSockets().empty() && session->AllQuoteServersConnected();
        }, 15000)) << "the director's server list did not bring the quote servers up\n" << Story();
        ASSERT_TRUE(tvltest::PumpLive([&] {
            KeepSteps();
            return !global.m_bWaitingForQuoteServers;
        }, 5000)) << "the quote servers' registrations did not end the wait for them\n" << Story();
    }

    bool WaitLoggedIn(int ms = 15000)
    {
        const bool in = tvltest::PumpLive([&] {
            KeepSteps();
            return global.IsLoggedIn();
        }, ms);
        KeepSteps();
        if (!in)
            ADD_FAILURE() << Story();
        return in;
    }

    // The progress and the day log, for a failure's message.
    std::string Story() const
    {
        std::string text = "progress:";
        for (const std::string& s : steps)
            text += "\n  " + s;
        // The day log is UTF-16; its ASCII reads well enough with the zero bytes dropped.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
            if (!e.is_regular_file())
                continue;
            std::string body = dir.read(std::filesystem::relative(e.path(), dir.path()).string());
            std::erase(body, '\0');
            if (body.find("StartLoginProcess") != std::string::npos)
                text += "\n" + e.path().filename().string() + ":\n" + body;
        }
        return text;
    }

    // Where the step of the text stands in the progress (each row starts with its time); the count
    // of rows when it is not there.
    std::size_t At(const std::string& text) const
    {
        const auto it = std::find_if(steps.begin(), steps.end(), [&](const std::string& s) {
            return s.size() >= text.size() && s.compare(s.size() - text.size(), text.size(), text) == 0;
        });
        return static_cast<std::size_t>(it - steps.begin());
    }
    bool Saw(const std::string& text) const { return At(text) < steps.size(); }
};

} // namespace

TEST_F(TlsDirectorLogin, DemoLogsInThroughTheEncryptedDirectorAndOrderServer)
{
    StartZari({"Zari", "/Pid:demo", "/Password:demo"});
    ASSERT_TRUE(WaitLoggedIn()) << "demo was not let in";
    // The server list named the plain ports; both hops went up into the band, over TLS.
    CDataSocket* order = global.GetOrderSocket();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->PeerPort, server.CsTls());
    EXPECT_TRUE(tvl::shell::UsesTls(order->PeerPort));
    EXPECT_EQ(global.QuoteSockets().size(), 4u + (global.IsOptionsEnabled() ? 1u : 0u));
    // The progress the trader watched, in its order: director, quote servers, order server, in.
    ASSERT_TRUE(Saw("Logged in to DBS"));
    EXPECT_LT(At(LoadResString(6669)), At(LoadResString(6638))) << Story();
    EXPECT_LT(At(LoadResString(6638)), At(LoadResString(6670))) << Story();
    EXPECT_LT(At(LoadResString(6670)), At("Logged in to DBS")) << Story();
    if (CLoginProgressDlg* p = global.LoginProgress())
        tvltest::SaveScreenshot(p, "tls_director_login_progress");
    tvltest::SaveScreenshot(frame, "tls_director_logged_in");
}

TEST_F(TlsDirectorLogin, HeldLoginIsRefusedThenTakenOverWithReplace)
{
    OtherSession other;
    std::unique_ptr<CLoginMsg> held = other.LogIn(server.Cs(), "demo", "demo");
    ASSERT_TRUE(held && !held->IsReject()) << "the other session was not let in";

    DialogDriver driver;
    // The refusal: OK tries again.
    driver.On<CLoginRejectDlg>("tls_dupe_login_refused", [](CLoginRejectDlg* d) { Click(d, IDOK); });
    // The login dialog: the password again, and the login held elsewhere replaced.
    driver.On<CLoginDlg>("tls_dupe_login_replace", [](CLoginDlg* d) {
        tvltest::TypeInto(FindCtrl(d, CLoginDlg::kIdcPassword), "demo");
        Click(d, CLoginDlg::kIdcReplace);
        Click(d, CLoginDlg::kIdcLogin);
    });
    StartZari({"Zari", "/Pid:demo", "/Password:demo"});
    ASSERT_TRUE(WaitLoggedIn(20000)) << "the replacing login did not get in";
    EXPECT_EQ(driver.Answered(), 2);
    // The session held elsewhere is told why it ends, then closed.
    std::unique_ptr<CBaseMsg> out = other.Next(MsgTypes::LogoutMsg);
    ASSERT_NE(out, nullptr) << "the replaced session got no logout";
    CLogoutMsg logout(out.get());
    ASSERT_TRUE(logout.TvlDecode(nullptr));
    EXPECT_TRUE(logout.IsReason(MsgReasons::ReplaceLogin));
    EXPECT_TRUE(other.ClosedByServer());
    EXPECT_TRUE(tvl::shell::UsesTls(global.GetOrderSocket()->PeerPort));
    tvltest::SaveScreenshot(frame, "tls_dupe_login_replaced");
}

TEST_F(TlsDirectorLogin, FirstLoginSetsTheNewPasswordTheServerDemands)
{
    DialogDriver driver;
    // The new password, typed twice; it passes the rule of both sides.
    driver.On<CNewPasswordDlg>("tls_must_change_password", [](CNewPasswordDlg* d) {
        tvltest::TypeInto(FindCtrl(d, tvl::login::kIdcNewPassword), "Better2day");
        tvltest::TypeInto(FindCtrl(d, tvl::login::kIdcConfirm), "Better2day");
        Click(d, IDOK);
    });
    StartZari({"Zari", "/Pid:fresh", "/Password:fresh2day"});
    ASSERT_TRUE(WaitLoggedIn(20000)) << "the login with the new password did not get in";
    EXPECT_EQ(driver.Answered(), 1);
    EXPECT_EQ(frame->m_strPassword, "Better2day");
    tvltest::SaveScreenshot(frame, "tls_must_change_logged_in");

    // The server holds the new password now (in memory): the old one is refused, while the new one
    // passes and meets Zari's session (a duplicate login, not a wrong password).
    OtherSession withOld, withNew;
    std::unique_ptr<CLoginMsg> old = withOld.LogIn(server.Cs(), "fresh", "fresh2day");
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->IsRejectReason(MsgRejectReasons::InvalidPassword));
    std::unique_ptr<CLoginMsg> again = withNew.LogIn(server.Cs(), "fresh", "Better2day");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsRejectReason(MsgRejectReasons::DupeLogin));
    EXPECT_FALSE(again->IsRejectReason(MsgRejectReasons::InvalidPassword));
}
