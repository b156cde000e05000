// Zari's local listeners under a hostile local user, from its own start-up: idle and oversized
// strangers on the satellite port are bounded and timed out while a satellite with its token is
// still served, a failed accept is logged instead of boxed, a stranger on the feed port leaves the
// identified bridge connected, and a bridge that ends is reaped.
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using tvl::shell::CLocalPeers;
using tvl::shell::ListenerKind;

namespace {

// A raw connection of the test to 127.0.0.1:port; -1 when it could not even start.
int ConnectRaw(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the peer closed the connection (a read sees the end, or an error).
bool ClosedByPeer(int fd)
{
    char c;
    const ssize_t n = ::recv(fd, &c, 1, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINPROGRESS);
}

struct Raw {
    std::vector<int> fds;
    ~Raw()
    {
        for (int fd : fds)
            ::close(fd);
    }
    int Closed() const
    {
        int n = 0;
        for (int fd : fds)
            n += ClosedByPeer(fd) ? 1 : 0;
        return n;
    }
};

std::size_t OpenDescriptors()
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

struct LocalPeerLimits : tvltest::LiveZariTest {
    CLocalPeers& Peers() { return global.Peers(); }
    int Port() { return Peers().ListenPort(ListenerKind::Satellite); }
    // Opens count connections in batches the listener's backlog holds (the kernel would retry the
    // others only seconds later), each batch taken off the backlog by Zari before the next.
    void OpenInBatches(Raw& raw, int count)
    {
        constexpr int kBatch = 20;
        for (int done = 0; done < count;) {
            for (int i = 0; i < kBatch && done < count; ++i, ++done) {
                const int fd = ConnectRaw(Port());
                ASSERT_GE(fd, 0);
                raw.fds.push_back(fd);
            }
            const int open = static_cast<int>(raw.fds.size());
            ASSERT_TRUE(tvltest::PumpLive([&] { return raw.Closed() + Peers().UnidentifiedClients() >= open; }, 10000))
                << raw.Closed() << " closed and " << Peers().UnidentifiedClients() << " held of " << open;
        }
    }
};

} // namespace

TEST_F(LocalPeerLimits, IdleStrangersAreBoundedAndTimedOutWhileASatelliteIsServed)
{
    ASSERT_GT(Port(), 0);
    const std::size_t boxes = answers.Count();
    const std::size_t before = OpenDescriptors();
    Raw idle;
    // Zari takes them all off its backlog, but keeps only a few places for strangers.
    OpenInBatches(idle, 400);
    EXPECT_GE(idle.Closed(), 400 - CLocalPeers::kMaxUnidentified);
    EXPECT_LE(Peers().UnidentifiedClients(), CLocalPeers::kMaxUnidentified);
    EXPECT_LE(global.ClientSockets().size(), static_cast<std::size_t>(CLocalPeers::kMaxUnidentified) + 1);
    // Zari's descriptors for them are bounded too (the test's own 400 are counted here as well).
    EXPECT_LT(OpenDescriptors(), before + 400 + CLocalPeers::kMaxUnidentified + 16);

    // A satellite that shows its token at once is served among them.
    CDataSocket satellite(nullptr);
    EXPECT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT1", 4711));

    // The strangers that never send their first frame are gone after the first-frame time-out.
    EXPECT_TRUE(tvltest::PumpLive([&] { return Peers().UnidentifiedClients() == 0; }, 15000))
        << Peers().UnidentifiedClients() << " strangers still held";
    EXPECT_EQ(idle.Closed(), 400);
    EXPECT_EQ(answers.Count(), boxes) << answers.LastText();
    bool stillServed = false;
    for (const auto& c : global.ClientSockets())
        stillServed = stillServed || (c && c->Pid == "SAT1");
    EXPECT_TRUE(stillServed);
}

TEST_F(LocalPeerLimits, FirstFrameTooLargeIsRefusedBeforeItIsHeld)
{
    // Frames that announce a megabyte each: every one is closed long before its time-out.
    Raw big;
    const std::string header = "1=999999~2=0013~";
    const std::string filler(16384, 'x');
    OpenInBatches(big, 20);
    ASSERT_EQ(Peers().UnidentifiedClients(), 20);
    for (int fd : big.fds) {
        ::send(fd, header.data(), header.size(), MSG_NOSIGNAL);
        ::send(fd, filler.data(), filler.size(), MSG_NOSIGNAL);
    }
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(tvltest::PumpLive([&] { return big.Closed() == 20; }, 10000)) << big.Closed() << " of 20 closed";
    EXPECT_LT(t.elapsed(), CLocalPeers::kFirstFrameTimeoutMs) << "closed only by the time-out";
    EXPECT_EQ(Peers().UnidentifiedClients(), 0);
}

TEST_F(LocalPeerLimits, AcceptFailureIsLoggedOnceNotBoxed)
{
    // In a sanitizer build the first check of each type's objects opens a pipe, which fails while no
    // descriptor is left: one stranger is taken and gone first (the first accept of the program), and
    // Zari's timed work (the cache's refresh each second, the session's late steps) runs before.
    {
        Raw first;
        first.fds.push_back(ConnectRaw(Port()));
        ASSERT_TRUE(tvltest::PumpLive([&] { return Peers().UnidentifiedClients() == 1; }, 10000));
    }
    ASSERT_TRUE(tvltest::PumpLive([&] { return Peers().UnidentifiedClients() == 0; }, 10000));
    tvltest::PumpLive([] { return false; }, 2500);
    // The day log is read through a descriptor opened before none is left.
    std::ifstream log("$TvlLog.txt", std::ios::binary);
    ASSERT_TRUE(log.is_open());
    std::vector<std::string> logLines;
    auto failures = [&] {
        log.clear();
        log.seekg(0);
        logLines = tvl::cache::DecodeTextLines(
            std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>()));
        return std::count_if(logLines.begin(), logLines.end(),
                             [](const std::string& l) { return l.find("could not be accepted") != std::string::npos; });
    };
    auto logText = [&] {
        std::string text;
        for (const std::string& l : logLines)
            text += l + "\n";
        return text;
    };
    ASSERT_EQ(failures(), 0);

    // Connections wait in the backlog while no descriptor is left for Zari to accept them into.
    const std::size_t boxes = answers.Count();
    Raw waiting;
    for (int i = 0; i < 5; ++i)
        waiting.fds.push_back(ConnectRaw(Port()));
    // Zari is kept from all other work that would need a descriptor while none is left (the limit
    // is the whole process's): the server is held still, so no message arrives (in a sanitizer
    // build, the first check of a message's type opens a pipe), and nothing is painted (a large
    // paint hands its work to drawing threads, and a new one needs a descriptor to start). All of
    // it is undone at the scope's end, a failed step's included.
    bool logged = false;
    {
        struct NoDescriptorLeft {
            const tvltest::TestServerProcess& server;
            rlimit old{};
            bool lowered = false;
            std::vector<QPointer<QWidget>> held;
            explicit NoDescriptorLeft(const tvltest::TestServerProcess& s) : server(s)
            {
                server.Pause(true);
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->updatesEnabled()) {
                        w->setUpdatesEnabled(false);
                        held.emplace_back(w);
                    }
                const int lowestFree = ::dup(0);
                if (lowestFree < 0 || ::getrlimit(RLIMIT_NOFILE, &old) != 0)
                    return;
                ::close(lowestFree);
                rlimit low = old;
                low.rlim_cur = static_cast<rlim_t>(lowestFree);
                lowered = ::setrlimit(RLIMIT_NOFILE, &low) == 0;
            }
            ~NoDescriptorLeft()
            {
                if (lowered)
                    ::setrlimit(RLIMIT_NOFILE, &old);
                server.Pause(false);
                for (const QPointer<QWidget>& w : held)
                    if (w)
                        w->setUpdatesEnabled(true);
            }
        } none(server);
        ASSERT_TRUE(none.lowered);
        // The first failure, then the listener's pause and its next try, which fails again unlogged.
        logged = tvltest::PumpLive([&] { return failures() > 0; }, 5000);
        tvltest::PumpLive([] { return false; }, 1500);
    }
    EXPECT_TRUE(logged) << "the failed accept was not logged:\n" << logText();
    EXPECT_EQ(failures(), 1) << "logged more than once:\n" << logText();
    // Its line names the address as far as the failed call gave one.
    const std::string line = "] A connection from 0.0.0.0:0 could not be accepted. Too many open files";
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [&](const std::string& l) { return l.ends_with(line); }))
        << logText();
    EXPECT_EQ(answers.Count(), boxes) << "a box: " << answers.LastText();
    // With descriptors back, the waiting connections are taken (and, without a token, timed out).
    EXPECT_TRUE(tvltest::PumpLive([&] { return Peers().UnidentifiedClients() == 5; }, 5000))
        << Peers().UnidentifiedClients();
}

// The feed bridge started by Zari's own start-up in the feed's quote mode.
TEST(FeedListener, StrangerLeavesTheBridgeConnectedAndAnEndedBridgeIsReaped)
{
    if (tvl::FindProgramBesideSelf("Corvath").empty())
        GTEST_SKIP() << "Corvath is not built beside the test";
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    MessageBoxAnswerer answers{IDYES};
    WritePrivateProfileString("General", "ESignalQuotes", "1", tvl::settings::kLastIni);
    WritePrivateProfileString("General", "ESignalUsername", "feeduser", tvl::settings::kLastIni);
    CGlobal global;
    std::vector<pid_t> pids;
    {
        CBaseApp app(global, false);
        ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server, "demo")));
        CLocalPeers& peers = global.Peers();
        ASSERT_TRUE(tvltest::PumpLive([&] { return peers.ESignalSocket() != nullptr && peers.Tokens().PendingCount() == 0; }));
        CSocketThread* bridge = peers.ESignalSocket();
        ASSERT_EQ(peers.StartedProcesses().size(), 1u);
        const pid_t first = peers.StartedProcesses()[0];
        // The bridge took its token and password out of its environment, bytes and all.
        {
            std::ifstream environ("/proc/" + std::to_string(first) + "/environ", std::ios::binary);
            const std::string env((std::istreambuf_iterator<char>(environ)), std::istreambuf_iterator<char>());
            EXPECT_FALSE(env.empty());
            EXPECT_EQ(env.find("TVL_SATELLITE_TOKEN"), std::string::npos);
            EXPECT_EQ(env.find("TVL_PASSWORD"), std::string::npos);
        }

        // A stranger on the feed port: refused, and the bridge keeps its connection.
        const int stranger = ConnectRaw(peers.ListenPort(ListenerKind::ESignal));
        ASSERT_GE(stranger, 0);
        EXPECT_TRUE(tvltest::PumpLive([&] { return ClosedByPeer(stranger); }, 5000));
        ::close(stranger);
        EXPECT_EQ(peers.ESignalSocket(), bridge);
        EXPECT_EQ(peers.StartedProcesses().size(), 1u) << "the bridge was started again";

        // The bridge ends: Zari collects its exit (no zombie stays) and starts it again.
        ::kill(first, SIGTERM);
        const std::string stat = "/proc/" + std::to_string(first);
        EXPECT_TRUE(tvltest::PumpLive([&] { return !std::filesystem::exists(stat); }, 10000))
            << "the ended bridge stays a zombie";
        EXPECT_EQ(std::count(peers.RunningProcesses().begin(), peers.RunningProcesses().end(), first), 0);
        tvltest::PumpLive([&] { return peers.StartedProcesses().size() > 1; }, 10000);
        app.ExitInstance(0);
        pids = peers.RunningProcesses();
    }
    // The bridges still running (each one that went was started again) end with the test.
    for (pid_t p : pids) {
        ::kill(p, SIGTERM);
        int status = 0;
        ::waitpid(p, &status, 0);
    }
}
