// TvlTestServer: the protocol peer for tests and for trying the workstation. Parses the command
// line, starts the server and runs until SIGTERM or SIGINT.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "testserver/FeedHttp.h"
#include "testserver/TestServer.h"
#include "testserver/UserTable.h"

namespace {

// Turns the command line into a ServerOptions, a user table and an optional feed directory, then
// starts the servers and waits on the main thread. Signals are blocked before the server object
// exists, so that threads started later inherit the mask and the wait loop takes the signals. Once
// the start has succeeded, one line with the ports goes to stdout; errors, warnings and the usage
// text go to stderr. The exit code is 2 for a bad command line, 1 for a failed start and 0 after
// an orderly stop.
void Usage() {
    std::fprintf(stderr,
                 "usage: TvlTestServer [--port-base N] [--users file.ini] [--seed n] [--tls-ca-out file] [--no-tls]\n"
                 "                     [--compact] [--compress] [--request-log file] [--order-log file] [--flood N]\n"
                 "                     [--flood-for S] [--end-with-parent PID]\n"
                 "  --port-base N     director on N, CS on N+1, quote servers on N+2..N+6, and with TLS\n"
                 "                    director on N+50, CS on N+51 (0: free ports)\n"
                 "  --users file      user table: [Users] name=password, [User.name] profiles (default: user demo)\n"
                 "  --seed n          seed of the synthetic quote feed\n"
                 "  --tick-ms N       one step of the synthetic feed every N ms (default 250)\n"
                 "  --tls-ca-out file write the CA certificate the TLS listeners are signed by\n"
                 "  --no-tls          plain listeners only\n"
                 "  --compact         stream quotes in the compact form\n"
                 "  --compress        quote servers announce compression after the identify\n"
                 "  --request-log f   append the maintenance, allocation and lookup requests received to f\n"
                 "  --order-log file  append every received order message to the file, one frame a line\n"
                 "  --flood N         load runs: N more level 1 quotes a second over the subscribed symbols\n"
                 "  --flood-for S     the flood ends after S seconds and the quotes go quiet with it\n"
                 "  --prior-orders N  a prior day holds N equity orders of the trader's first account\n"
                 "  --log-records N   the trader's log of today starts with N entries of his first account\n"
                 "  --accept-note T   every order's acceptance log line ends with the text T\n"
                 "  --time-offset H   general code 90016 with the hours H (\"1.5\") after each login\n"
                 "  --plain-server-list  the TLS director lists the plain order server\n"
                 "  --login-notices N  N server notices (90001) after each order-server login\n"
                 "  --login-log-notices  an alert log line and a price-change log line after each login\n"
                 "  --feeds DIR       serve DIR's feed documents over HTTP on 127.0.0.1 (port printed as feeds=N)\n"
                 "  --quote-entitlements SYM=ID,...  those symbols' quotes carry entitlement ID (else 127)\n"
                 "  --end-with-parent PID  stop once the program PID that started it has ended\n"
                 "  --frames-after-positions FILE  the whole frames of FILE, as they stand, after a session's first\n"
                 "                    position list answer\n"
                 "  --cs-frames-before-login  a station configuration and a 90004 check before each login answer\n"
                 "  --cs-login-again MS  an order-server login's accepted reply is sent again MS ms after it\n"
                 "  --cs-stall-after MS  MS ms after the run's first order-server login, half a frame and silence\n"
                 "  --cs-mute-after MS   the same with no half frame: silence, no ping answers\n"
                 "  --cs-unasked-password-change MS  MS ms after the run's first order-server login, an answer\n"
                 "                    to a password change it never asked for, with another password\n"
                 "  --qcs-stall-after MS  MS ms after the run's first proven quote link connected, half a\n"
                 "                    frame on it and silence\n"
                 "  --qcs-mute-after MS   the same with no half frame: silence, no ping answers\n"
                 "  --cs-split-writes  once an order-server session is logged in, a ping every 100 ms and every\n"
                 "                    write ending inside a frame (its last bytes go with the next one)\n"
                 "SIGUSR1 closes every order-server connection (its orders and positions stay), SIGUSR2 every\n"
                 "quote-server connection, SIGHUP sends every order-server connection to a dead port;\n"
                 "SIGTERM stops.\n");
}

// Accepts text only when all of it is one number from lo to hi, both included; otherwise out keeps
// its old value. std::from_chars takes no leading blank or plus sign and stops at the first
// character that does not fit: "250ms" leaves p on the 'm', short of end, and is refused. T is
// deduced from out, lo and hi alike, so the bounds need exactly out's type, hence 0u for the seed.
template <class T>
bool ParseNumber(const char* text, T& out, T lo, T hi) {
    const char* end = text + std::strlen(text);
    T v{};
    auto [p, ec] = std::from_chars(text, end, v);
    if (ec != std::errc() || p != end || p == text || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    tvl::testserver::ServerOptions options;
    std::string usersFile;
    std::string feedsDir;
    // 0 stands for no parent to watch; the option's lower bound of 1 keeps a given PID apart from
    // it.
    pid_t parent = 0;
    // A branch that uses a value steps i over it. A known option whose value is absent or out of
    // range fails its condition, runs down the chain and ends in the usage text with exit code 2.
    // Given twice, an option that takes a value keeps the last one.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // The upper bound leaves room for the highest offset in the usage text: 65484 + 51 =
        // 65535, the last port number.
        if (arg == "--port-base" && value && ParseNumber(value, options.portBase, 0, 65484)) {
            ++i;
        } else if (arg == "--tick-ms" && value && ParseNumber(value, options.tickMs, 10, 600000)) {
            ++i;
        } else if (arg == "--users" && value && *value) {
            usersFile = value;
            ++i;
        } else if (arg == "--seed" && value && ParseNumber(value, options.seed, 0u, 0xFFFFFFFFu)) {
            ++i;
        } else if (arg == "--tls-ca-out" && value && *value) {
            options.tlsCaOut = value;
            ++i;
        } else if (arg == "--feeds" && value && *value) {
            feedsDir = value;
            ++i;
        } else if (arg == "--no-tls") {
            options.tls = false;
        } else if (arg == "--order-log" && value && *value) {
            options.orderLog = value;
            ++i;
        } else if (arg == "--login-notices" && value && ParseNumber(value, options.loginNotices, 0, 100000)) {
            ++i;
        } else if (arg == "--login-log-notices") {
            options.loginLogNotices = true;
        } else if (arg == "--plain-server-list") {
            options.plainServerList = true;
        } else if (arg == "--compact") {
            options.compact = true;
        } else if (arg == "--compress") {
            options.compress = true;
        } else if (arg == "--request-log" && value && *value) {
            options.requestLog = value;
            ++i;
        } else if (arg == "--flood" && value && ParseNumber(value, options.floodPerSecond, 1, 1000000)) {
            ++i;
        } else if (arg == "--flood-for" && value && ParseNumber(value, options.floodSeconds, 1, 86400)) {
            ++i;
        } else if (arg == "--prior-orders" && value && ParseNumber(value, options.priorOrders, 0, 100000)) {
            ++i;
        } else if (arg == "--log-records" && value && ParseNumber(value, options.logRecords, 0, 100000)) {
            ++i;
        } else if (arg == "--accept-note" && value) {
            // An empty text is accepted here, unlike for the file and directory options, which
            // test *value as well.
            options.acceptNote = value;
            ++i;
        } else if (arg == "--end-with-parent" && value && ParseNumber(value, parent, 1, 0x7FFFFFFF)) {
            ++i;
        } else if (arg == "--frames-after-positions" && value && *value) {
            // The file is read whole while the arguments are parsed, so an unreadable one ends the
            // run before anything is started. Binary mode and str() keep its bytes unchanged, zero
            // bytes included.
            std::ifstream in(value, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "TvlTestServer: cannot read %s\n", value);
                return 2;
            }
            std::ostringstream text;
            text << in.rdbuf();
            options.framesAfterPositions = text.str();
            ++i;
        } else if (arg == "--cs-unasked-password-change" && value &&
                   ParseNumber(value, options.csUnaskedPasswordChangeMs, 1, 3600000)) {
            ++i;
        } else if (arg == "--qcs-stall-after" && value && ParseNumber(value, options.qcsStallAfterMs, 1, 3600000)) {
            ++i;
        } else if (arg == "--qcs-mute-after" && value && ParseNumber(value, options.qcsMuteAfterMs, 1, 3600000)) {
            ++i;
        } else if (arg == "--cs-split-writes") {
            options.csSplitWrites = true;
        } else if (arg == "--cs-frames-before-login") {
            options.csFramesBeforeLogin = true;
        } else if (arg == "--cs-login-again" && value && ParseNumber(value, options.csLoginAgainMs, 1, 3600000)) {
            ++i;
        } else if (arg == "--cs-stall-after" && value && ParseNumber(value, options.csStallAfterMs, 1, 3600000)) {
            ++i;
        } else if (arg == "--cs-mute-after" && value && ParseNumber(value, options.csMuteAfterMs, 1, 3600000)) {
            ++i;
        } else if (arg == "--quote-entitlements" && value && *value) {
            options.quoteEntitlements = value;
            ++i;
        } else if (arg == "--time-offset" && value && *value && std::strlen(value) < 16) {
            options.timeOffsetHours = value;
            ++i;
        } else {
            Usage();
            return 2;
        }
    }

    // The workstation speaks TLS to every port from 19050 up: a plain listener there cannot be
    // logged in to, which the one who started the server hears at once.
    constexpr int kFirstTlsPort = 19050, kLastPlainOffset = 6;
    // This only warns; the start goes on. With base 19044 the last plain listener is 19044 + 6 =
    // 19050 and the warning appears; with 19043 it is 19049 and nothing is printed. Base 0 is left
    // out because its ports are not known yet.
    if (options.portBase > 0 && options.portBase + kLastPlainOffset >= kFirstTlsPort)
        std::fprintf(stderr,
                     "TvlTestServer: warning: the plain listeners of port base %d reach %d or more, where the "
                     "workstation speaks TLS: it cannot log in to them (use a base below %d)\n",
                     options.portBase, kFirstTlsPort, kFirstTlsPort - kLastPlainOffset);

    tvl::testserver::UserTable users = tvl::testserver::UserTable::Default();
    if (!usersFile.empty()) {
        std::string error;
        // A user file that fails to load ends the program here, before the server object is made,
        // rather than letting it run with the default users.
        if (!users.Load(usersFile, &error)) {
            std::fprintf(stderr, "TvlTestServer: %s\n", error.c_str());
            return 1;
        }
    }

    // The signals are taken by sigwait below, so no thread is ever interrupted by them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // SIGUSR1 drops the order-server connections (a network fault for the reconnect tests).
    sigaddset(&stopSignals, SIGUSR1);
    // SIGUSR2 drops the quote-server connections alone.
    sigaddset(&stopSignals, SIGUSR2);
    // SIGHUP redirects the order-server connections to a port nobody listens on.
    sigaddset(&stopSignals, SIGHUP);
    // This must come before the server is created and started: a new thread inherits the mask of
    // its creator, and in a thread left unblocked SIGTERM would end the process by its default
    // action. A signal that arrives during the start stays pending until the wait loop takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Without this, writing to a socket whose peer has closed could end the whole process; now the
    // write fails with EPIPE.
    signal(SIGPIPE, SIG_IGN);

    tvl::testserver::TestServer server(options, std::move(users));
    std::string error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "TvlTestServer: %s\n", error.c_str());
        return 1;
    }
    // Stays null without --feeds, which the shutdown tests. Being declared after server, it is
    // also destroyed before it.
    std::unique_ptr<tvl::testserver::FeedHttpServer> feeds;
    if (!feedsDir.empty()) {
        feeds = std::make_unique<tvl::testserver::FeedHttpServer>(feedsDir);
        if (!feeds->Start(0, &error)) {
            std::fprintf(stderr, "TvlTestServer: %s\n", error.c_str());
            // The test server is already running at this point, so it is stopped before the early
            // return.
            server.Stop();
            return 1;
        }
        std::printf("%s feeds=%d\n", tvl::testserver::FormatPorts(server.Ports()).c_str(), feeds->Port());
    } else {
        std::printf("%s\n", tvl::testserver::FormatPorts(server.Ports()).c_str());
    }
    // On a pipe or file stdout is fully buffered; without the flush, a program waiting for the
    // ports line would not see it while the server runs.
    std::fflush(stdout);

    // A server started for a test program ends with it, however that program ends (a crash, a kill
    // at a time-out), instead of holding its ports for the programs after it: once its parent is gone
    // it has been given to another.
    const timespec check{1, 0};
    // Gives true with the signal number in *sig, or false once the watched parent is gone. With no
    // parent to watch it blocks in sigwait; otherwise it compares the parent about once a second,
    // so the server ends within about a second of that program. A PID that is not the real
    // parent's ends the loop at once and so stops the server.
    auto wait = [&](int* sig) {
        if (parent == 0)
            return sigwait(&stopSignals, sig) == 0;
        while (::getppid() == parent) {
            const int got = sigtimedwait(&stopSignals, nullptr, &check);
            // A time-out gives -1, and the loop goes round to compare the parent again.
            if (got > 0) {
                *sig = got;
                return true;
            }
        }
        return false;
    };
    int sig = 0;
    // The three connection signals are handled and waited for again; SIGTERM, SIGINT or a false
    // from wait leads to the shutdown. Equal signals do not queue while one is pending, so two
    // quick SIGUSR1 may count as one.
    while (wait(&sig) && (sig == SIGUSR1 || sig == SIGUSR2 || sig == SIGHUP)) {
        if (sig == SIGUSR1)
            server.DropOrderConnections();
        else if (sig == SIGHUP)
            server.RedirectOrderConnections();
        else
            server.DropQuoteConnections();
    }
    // The feed server was started last and is stopped first.
    if (feeds)
        feeds->Stop();
    server.Stop();
    return 0;
}
