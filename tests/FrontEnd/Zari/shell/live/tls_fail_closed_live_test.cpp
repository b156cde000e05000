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
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// A silent listener whose connect is slow: its queue of connections is held full by one of the test's
// own until ReleaseQueue, so the kernel drops Zari's first try and Zari's connect is done only at
// its retry, a second or more later, as over a slow network. What it takes it keeps, unanswered.
struct SlowSilentListener {
    int fd = -1, filler = -1;
    std::vector<int> taken;
    std::unique_ptr<QSocketNotifier> notifier;
    int port = 0;

    bool Listen()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 0) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return false;
        port = ntohs(a.sin_port);
        // In the encrypted band (an ephemeral port is above 19050, which director mode leaves as it is).
        filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return port >= 19050 && filler >= 0 && ::connect(filler, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    void ReleaseQueue()
    {
        notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] {
            const int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0)
                taken.push_back(c);
        });
    }
    ~SlowSilentListener()
    {
        notifier.reset();
        for (int c : taken)
            ::close(c);
        for (int c : {filler, fd})
            if (c >= 0)
                ::close(c);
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

// A connect that takes its retry, then a silent peer: the handshake's deadline counts from the
// login's own timer, so the peer is named ("timed out") before that timer starts the login over.
TEST_F(TlsFailClosed, ASlowConnectToASilentPeerIsStillReportedBeforeTheLoginStartsOver)
{
    SlowSilentListener listener;
    ASSERT_TRUE(listener.Listen());
    dir.write("$TvlKvdr.dat", "127.0.0.1," + std::to_string(listener.port) + "\n");
    Start();
    // Zari's first try is dropped; its retry (a second after it) finds room once the queue is let go.
    tvltest::PumpLive([] { return false; }, 300);
    listener.ReleaseQueue();
    ASSERT_TRUE(tvltest::PumpLive([&] { return listener.taken.size() >= 2; }, 10000)) << "Zari did not connect";
    auto connects = [&] {
        KeepSteps();
        return std::count_if(steps.begin(), steps.end(),
                             [](const std::string& s) { return s.find("Connecting to the director") != std::string::npos; });
    };
    ASSERT_TRUE(tvltest::PumpLive([&] { return Saw("timed out") || connects() > 1; }, 15000)) << Story();
    EXPECT_TRUE(Saw("timed out")) << "the login started over without naming the silent peer:" << Story();
    EXPECT_EQ(connects(), 1) << Story();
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
