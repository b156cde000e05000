// The DDE server's Admin menu and diagnostic windows driven as a user would (admin mode, monitor
// flashes on a fake clock, the links tree, the debug window), and the second start of the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "FrontEnd/TvlDde/AdminService.h"
#include "FrontEnd/TvlDde/LinkDialog.h"
#include "FrontEnd/TvlDde/MainFrame.h"
#include "platform/core/NamedMutex.h"
#include "platform/dde/DdeTypes.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/WindowMessage.h"
#include "tests/support/Screenshot.h"

using tvl::dde::kCfText;

namespace {

struct AdminFrame : ::testing::Test {
    CBaseCmdLineInfo cmd;
    MessageBoxAnswerer boxes;
    std::unique_ptr<CMainFrame> frame;
    AdminFrame() {
        cmd.m_strPid = "S";
        cmd.m_strServerIP = "127.0.0.1";
        cmd.m_nServerPort = 1;
        frame = std::make_unique<CMainFrame>(cmd);
    }
    QAction* Command(int id) {
        for (QAction* a : frame->AdminMenu()->actions())
            if (a->property("ctrlId").toInt() == id) return a;
        return nullptr;
    }
    tvldde::CDdeEngine& Engine() { return frame->Engine(); }
};

QColor ColourOf(QWidget* dlg, int ctrlId) { return FindCtrl(dlg, ctrlId)->palette().color(QPalette::Window); }

}  // namespace

TEST_F(AdminFrame, AdminMenuWorksInAdminModeOnly) {
    EXPECT_FALSE(Command(32776)->isEnabled());
    Command(32776)->trigger();
    frame->OnAdminMonitor();
    EXPECT_EQ(frame->Monitor(), nullptr);
    frame->OnAdminOn();
    for (int id : {32776, 32772, 32773, 32775}) EXPECT_TRUE(Command(id)->isEnabled()) << id;
    Command(32775)->trigger();
    EXPECT_FALSE(frame->AdminMode());
    EXPECT_FALSE(Command(32773)->isEnabled());
}

TEST_F(AdminFrame, DonePokesFlashTheMonitorUntilHalfASecondAfterTheLast) {
    frame->OnAdminOn();
    Command(32776)->trigger();
    QPointer<CMonitor> first = frame->Monitor();
    ASSERT_TRUE(first);
    std::int64_t now = 0;
    first->SetClock([&] { return now; });
    const tvl::dde::Conv conv = 1;
    Engine().OnConnectConfirm(conv, "Q");
    EXPECT_EQ(Engine().OnPoke(conv, "Q", "DONE", "Q"), tvl::dde::kDdeFack);
    now = 300;
    Engine().OnPoke(conv, "Q", "DONE", "Q");
    EXPECT_EQ(ColourOf(first, 1005), QColor(0, 255, 0));
    EXPECT_EQ(ColourOf(first, 1006), QColor(255, 255, 255));
    tvltest::SaveScreenshot(first, "monitor_done_flashing");
    now = 500;  // the timer of the first flash would fire here: still green
    SendMessage(first, WM_TIMER, 3);
    EXPECT_TRUE(first->IsGreen(1005));
    now = 800;
    SendMessage(first, WM_TIMER, 3);
    EXPECT_EQ(ColourOf(first, 1005), QColor(255, 255, 255));
    // The other control words flash their own indicators.
    Engine().OnPoke(conv, "Q", "POKE_REQUEST_NEW", "");
    Engine().OnRequest(conv, "Q", "REQUESTCHECK", kCfText);
    EXPECT_TRUE(first->IsGreen(1007));
    EXPECT_TRUE(first->IsGreen(1010));
    EXPECT_FALSE(first->IsGreen(1011));

    // "Monitor..." again closes this one and opens a fresh one.
    Command(32776)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(frame->Monitor(), nullptr);
    EXPECT_FALSE(frame->Monitor()->IsGreen(1007));
}

TEST_F(AdminFrame, LinksShowsAConversationWithOnlyPositionLinks) {
    frame->OnAdminOn();
    Engine().OnConnectConfirm(7, "P");
    ASSERT_TRUE(Engine().OnAdviseStart(7, "P", "IBM_ACCT,54", tvl::dde::kCfXlTable));
    ASSERT_TRUE(Engine().OnAdviseStart(7, "P", "IBM_ACCT,67", tvl::dde::kCfXlTable));
    QStringList seen;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CLinkDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->Tree()->expandAll();
        tvltest::SaveScreenshot(dlg, "links_positions_only");
        for (QTreeWidgetItemIterator it(dlg->Tree()); *it; ++it) seen << (*it)->text(0);
        EXPECT_FALSE(FindCtrl(dlg, 1002)->isEnabled());
        qobject_cast<QPushButton*>(FindCtrl(dlg, 2))->click();
        closed = true;
    });
    Command(32772)->trigger();  // modal: returns once Close was clicked
    EXPECT_TRUE(closed);
    EXPECT_EQ(seen, (QStringList{"Conversation - 2 Links", "Linked Items", "Quotes", "IBM", "Positions", "ACCT", "Pos",
                                 "Type 67"}));
}

TEST_F(AdminFrame, OneDebugWindowRecordsTheRecordRequestsWait) {
    frame->OnAdminOn();
    QAction* debug = Command(32773);
    debug->trigger();
    QPointer<CTVLDebugWindow> w = frame->DebugWindow();
    ASSERT_TRUE(w);
    debug->trigger();
    EXPECT_EQ(frame->DebugWindow(), w.data());
    EXPECT_TRUE(debug->isChecked());

    // A record request that waits writes one "Getting Data" line per pass.
    Engine().OnConnectConfirm(3, "Q");
    Engine().SetRecordTimeout(std::chrono::milliseconds(120));
    EXPECT_FALSE(Engine().OnRequest(3, "Q", "~,IBM", kCfText));
    ASSERT_GT(w->List()->count(), 0);
    for (int i = 0; i < w->List()->count(); ++i) EXPECT_EQ(w->List()->item(i)->text(), "Getting Data");
    tvltest::SaveScreenshot(w, "debug_getting_data");
    qobject_cast<QPushButton*>(FindCtrl(w, 1002))->click();
    EXPECT_EQ(w->List()->count(), 0);
    w->AddDebugText("kept");

    // Esc closes and frees it; the item is unchecked and the next "Debug..." opens an empty window.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(frame->DebugWindow(), nullptr);
    EXPECT_FALSE(debug->isChecked());
    debug->trigger();
    ASSERT_NE(frame->DebugWindow(), nullptr);
    EXPECT_EQ(frame->DebugWindow()->List()->count(), 0);
}

TEST(TvlDdeStart, ASecondCopyAsksTheFirstForwardAndEnds) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    // This test plays the running copy: the instance lock and the admin object under the service name.
    tvl::NamedMutex instance("Tarvelle DDE Server");
    const bool mine = instance.TryLock();
    int asked = 0;
    bool refuse = false;
    auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "first-copy");
    {
        tvldde::CAdminObject admin([&] { ++asked; return !refuse; }, bus);
        ASSERT_TRUE(admin.Register());
        ASSERT_TRUE(bus.registerService(QString::fromStdString(tvl::dde::BusNameOf("TVLDDE"))));

        std::string why;
        EXPECT_TRUE(tvldde::AskRunningCopyForward("TVLDDE", &why)) << why;
        refuse = true;
        EXPECT_FALSE(tvldde::AskRunningCopyForward("TVLDDE", &why));
        EXPECT_EQ(why, "the running copy refused");
        refuse = false;

        if (mine) {
            const char* dir = std::getenv("TVL_BINARY_DIR");
            ASSERT_NE(dir, nullptr);
            QProcess second;
            second.start(QString(dir) + "/bin/TvlDde",
                         {"/Pid:S", "/ServerIp:127.0.0.1", "/ServerPort:1"});
            ASSERT_TRUE(second.waitForStarted());
            QElapsedTimer t;
            t.start();
            while (second.state() != QProcess::NotRunning && t.elapsed() < 10000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                second.waitForFinished(10);
            }
            EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(second.exitCode(), 0);
            EXPECT_EQ(asked, 3);
        }
        bus.unregisterService(QString::fromStdString(tvl::dde::BusNameOf("TVLDDE")));
    }
    QDBusConnection::disconnectFromBus("first-copy");
    // Nobody serves the name any more: the ask fails with the bus's reason.
    std::string why;
    EXPECT_FALSE(tvldde::AskRunningCopyForward("TVLDDE", &why));
    EXPECT_FALSE(why.empty());
}

TEST(TvlDdeStart, AMissingBusIsExplainedInWords) {
    const std::string text = CMainFrame::ServiceStartFailureText("no session bus");
    EXPECT_EQ(text.rfind("DMLERR_DLL_NOT_INITIALIZED: ", 0), 0u);
    EXPECT_NE(text.find("no session bus"), std::string::npos);
    EXPECT_NE(text.find("session bus is running"), std::string::npos);
}

// An environment whose runtime folder is this test's own: the one-instance lock of a copy that
// another test (or its fixture) holds meanwhile is not in the way.
static QProcessEnvironment PrivateRuntime(const char* name) {
    const QString run = QDir::temp().filePath(QString("%1-%2").arg(name).arg(::getpid()));
    QDir().mkpath(run);
    QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", run);
    return env;
}

// SIGTERM ends the program through its normal exit: the window's end logs out of Zari before the
// process goes, and the process ends with its own exit code rather than by the signal.
TEST(TvlDdeStart, TerminateLogsOutOfZari) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    const char* dir = std::getenv("TVL_BINARY_DIR");
    ASSERT_NE(dir, nullptr);
    const int listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listenFd, 1), 0);
    socklen_t n = sizeof a;
    ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &n);
    QProcess dde;
    dde.setProcessEnvironment(PrivateRuntime("tvldde-logout"));
    dde.start(QString(dir) + "/bin/TvlDde",
              {"/Pid:S", "/ServerIp:127.0.0.1", QString("/ServerPort:%1").arg(ntohs(a.sin_port))});
    ASSERT_TRUE(dde.waitForStarted());
    pollfd p{listenFd, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1) << "TvlDde did not connect";
    const int fd = ::accept(listenFd, nullptr, nullptr);
    ::close(listenFd);
    // Reads frames until one of the type arrives or the peer closes; gives the types seen.
    std::string buf;
    auto readTypes = [&](int until, int ms) {
        std::vector<int> types;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            while (buf.size() >= 16) {
                const std::size_t total = 16 + static_cast<std::size_t>(std::atoi(buf.c_str() + 2));
                if (buf.size() < total) break;
                types.push_back(std::atoi(buf.c_str() + 11));
                buf.erase(0, total);
                if (types.back() == until) return types;
            }
            pollfd r{fd, POLLIN, 0};
            if (::poll(&r, 1, 50) == 1) {
                char tmp[4096];
                const ssize_t got = ::recv(fd, tmp, sizeof tmp, 0);
                if (got <= 0) break;
                buf.append(tmp, static_cast<std::size_t>(got));
            }
        }
        return types;
    };
    const std::vector<int> first = readTypes(static_cast<int>(MsgTypes::IdentifyMsg), 10000);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.back(), static_cast<int>(MsgTypes::IdentifyMsg));
    ::kill(static_cast<pid_t>(dde.processId()), SIGTERM);
    const std::vector<int> after = readTypes(static_cast<int>(MsgTypes::LogoutMsg), 10000);
    ::close(fd);
    EXPECT_TRUE(dde.waitForFinished(10000));
    ASSERT_FALSE(after.empty()) << "nothing arrived after the signal";
    EXPECT_EQ(after.back(), static_cast<int>(MsgTypes::LogoutMsg));
    EXPECT_EQ(dde.exitStatus(), QProcess::NormalExit);
}

// With no Zari to reach the program waits in its error box; a quit signal still ends it, so a copy
// whose Zari went away is never left behind holding the one-instance lock.
TEST(TvlDdeStart, TerminateEndsItWhileItsErrorBoxIsOpen) {
    const char* dir = std::getenv("TVL_BINARY_DIR");
    ASSERT_NE(dir, nullptr);
    // A port nobody listens on.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(fd);
    const QProcessEnvironment env = PrivateRuntime("tvldde-term");
    QProcess dde;
    dde.setProcessEnvironment(env);
    dde.start(QString(dir) + "/bin/TvlDde",
              {"/Pid:S", "/ServerIp:127.0.0.1", QString("/ServerPort:%1").arg(ntohs(a.sin_port))});
    ASSERT_TRUE(dde.waitForStarted());
    // Still running after the refused connection: the box holds it.
    EXPECT_FALSE(dde.waitForFinished(1500));
    ::kill(static_cast<pid_t>(dde.processId()), SIGTERM);
    const bool ended = dde.waitForFinished(10000);
    if (!ended)
        dde.kill();
    EXPECT_TRUE(ended) << "TvlDde did not end on the signal";
    EXPECT_EQ(dde.exitStatus(), QProcess::NormalExit);
    QDir(env.value("XDG_RUNTIME_DIR")).removeRecursively();
}
