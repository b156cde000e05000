// Zari's own start-up in director mode when TLS cannot be had: a CA file that does not load, a peer
// that never answers the handshake, a server list that names a plain order server after a TLS
// director. No byte of the login reaches the listener, the reason is shown, and the UI thread keeps
// running its timers while a handshake waits.
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QListWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kPassword = "Sekr1tPw";

// A listener in the encrypted band that only collects what reaches it and never answers.
struct SilentListener {
    QTcpServer server;
    std::vector<std::unique_ptr<QTcpSocket>> conns;
    QByteArray got;
    int accepted = 0;

    bool Listen()
    {
        // An ephemeral port is above 19050, so director mode leaves it as it is: in the TLS band.
        if (!server.listen(QHostAddress::LocalHost, 0) || server.serverPort() < 19050)
            return false;
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                ++accepted;
                QObject::connect(s, &QTcpSocket::readyRead, [this, s] { got += s->readAll(); });
                conns.emplace_back(s);
            }
        });
        return true;
    }
};

struct TlsFailClosed : ::testing::Test {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CBaseApp app{global, true};
    CMainFrame* frame = nullptr;
    std::vector<std::string> steps;

    void TearDown() override
    {
        if (frame)
            app.ExitInstance(0);
    }
    void Start()
    {
        ASSERT_TRUE(app.InitInstance({"Zari", "/Pid:demo", std::string("/Password:") + kPassword}));
        frame = app.MainFrame();
        ASSERT_NE(frame, nullptr);
    }
    void KeepSteps()
    {
        if (CLoginProgressDlg* p = global.LoginProgress())
            for (int i = static_cast<int>(steps.size()); i < p->Steps()->count(); ++i)
                steps.push_back(p->Steps()->item(i)->text().toStdString());
    }
    bool Saw(const std::string& part)
    {
        KeepSteps();
        for (const std::string& s : steps)
            if (s.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::string Story()
    {
        KeepSteps();
        std::string text;
        for (const std::string& s : steps)
            text += "\n  " + s;
        return text;
    }
};

} // namespace

// The CA file of the settings cannot be loaded in three ways: nothing is sent, the reason is shown.
enum class BadCa { Missing, NotPem, Folder };
struct BadCaFile : TlsFailClosed, ::testing::WithParamInterface<BadCa> {};

TEST_P(BadCaFile, SendsNoByteAndSaysWhy)
{
    std::string ca, name;
    switch (GetParam()) {
    case BadCa::Missing:
        ca = (dir.path() / "no-such-ca.pem").string(), name = "missing";
        break;
    case BadCa::NotPem:
        ca = dir.write("junk.pem", "this is no certificate\n").string(), name = "not_pem";
        break;
    case BadCa::Folder:
        ca = dir.write("cadir/x", "x").parent_path().string(), name = "folder";
        break;
    }
    SilentListener listener;
    ASSERT_TRUE(listener.Listen());
    dir.write("$TvlKvdr.dat", "127.0.0.1," + std::to_string(listener.server.serverPort()) + "\n");
    dir.write("$TvlGlobal.ini", "[Tls]\nCaFile=" + ca + "\n");
    Start();
    ASSERT_TRUE(tvltest::PumpLive([&] { return listener.accepted > 0; }, 10000)) << "Zari did not connect";
    EXPECT_TRUE(tvltest::PumpLive([&] { return Saw("cannot load trust anchors"); }, 5000)) << Story();
    // Long enough for a login sent in the clear to have arrived.
    tvltest::PumpLive([] { return false; }, 500);
    EXPECT_TRUE(listener.got.isEmpty()) << listener.got.size() << " bytes reached the listener";
    EXPECT_FALSE(listener.got.contains(kPassword));
    EXPECT_FALSE(global.IsLoggedIn());
    if (CLoginProgressDlg* p = global.LoginProgress())
        tvltest::SaveScreenshot(p, "tls_bad_ca_" + name);
}

INSTANTIATE_TEST_SUITE_P(ThreeForms, BadCaFile, ::testing::Values(BadCa::Missing, BadCa::NotPem, BadCa::Folder));

// A peer that takes the connection and never answers the handshake: the UI thread keeps its timers
// while the handshake waits, only the client's hello leaves, and the deadline ends it with a reason.
TEST_F(TlsFailClosed, SilentPeerNeitherBlocksTheWindowsNorGetsTheLogin)
{
    SilentListener listener;
    ASSERT_TRUE(listener.Listen());
    dir.write("$TvlKvdr.dat", "127.0.0.1," + std::to_string(listener.server.serverPort()) + "\n");
    Start();
    ASSERT_TRUE(tvltest::PumpLive([&] { return listener.accepted > 0; }, 10000)) << "Zari did not connect";

    int ticks = 0, ticksWhileHandshaking = 0;
    QTimer timer;
    timer.setInterval(100);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        CDataSocket* order = global.GetOrderSocket();
        if (order && order->SslHandshaking())
            ++ticksWhileHandshaking;
    });
    timer.start();
    // The handshake may take 6 s; a window that repaints meanwhile sees many ticks of its timers.
    EXPECT_TRUE(tvltest::PumpLive([&] { return ticksWhileHandshaking >= 10; }, 8000))
        << "only " << ticksWhileHandshaking << " ticks while the handshake waited";
    EXPECT_TRUE(tvltest::PumpLive([&] { return Saw("timed out"); }, 10000)) << Story();
    ASSERT_FALSE(listener.got.isEmpty());
    EXPECT_EQ(static_cast<unsigned char>(listener.got[0]), 0x16) << "the first byte is not a TLS handshake record";
    EXPECT_FALSE(listener.got.contains(kPassword));
    EXPECT_FALSE(listener.got.contains("demo"));
    EXPECT_FALSE(global.IsLoggedIn());
}

// The test server's encrypted director: its server list names the encrypted order server, and a
// list that names a plain one instead is refused with a message, the login never sent there.
struct TlsDirectorList : TlsFailClosed {
    tvltest::TestServerProcess server;

    void StartServer(const std::vector<std::string>& more)
    {
        const std::string ca = (dir.path() / "ca.pem").string();
        std::vector<std::string> args = {"--tls-ca-out", ca};
        args.insert(args.end(), more.begin(), more.end());
        ASSERT_TRUE(server.Start(args, 19000, 19043)) << "TvlTestServer did not start in the encrypted band";
        dir.write("$TvlKvdr.dat", "127.0.0.1," + std::to_string(server.Director()) + "\n");
        dir.write("$TvlGlobal.ini", "[Tls]\nCaFile=" + ca + "\n");
    }
};

TEST_F(TlsDirectorList, SessionBegunOverTlsReachesTheEncryptedOrderServer)
{
    StartServer({});
    ASSERT_TRUE(app.InitInstance({"Zari", "/Pid:demo", "/Password:demo"}));
    frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(tvltest::PumpLive([&] { return global.IsLoggedIn(); }, 20000)) << Story();
    CDataSocket* order = global.GetOrderSocket();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->PeerPort, server.CsTls());
    EXPECT_TRUE(order->SslActive());
}

TEST_F(TlsDirectorList, PlainOrderServerAfterATlsDirectorIsRefused)
{
    StartServer({"--plain-server-list"});
    ASSERT_TRUE(app.InitInstance({"Zari", "/Pid:demo", "/Password:demo"}));
    frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(tvltest::PumpLive([&] { return Saw("the session began over TLS"); }, 20000)) << Story();
    // Time for a login that went on anyway to be answered.
    tvltest::PumpLive([] { return false; }, 1500);
    EXPECT_FALSE(global.IsLoggedIn());
    CDataSocket* order = global.GetOrderSocket();
    EXPECT_TRUE(order == nullptr || order->PeerPort != server.Cs()) << "Zari connected to the plain order server";
    if (CLoginProgressDlg* p = global.LoginProgress())
        tvltest::SaveScreenshot(p, "tls_plain_list_refused");
}
