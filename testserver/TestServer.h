// TvlTestServer's core: director, order and account server (CS) and five quote servers (QCS) on
// one poll-loop thread on 127.0.0.1, with the synthetic quote feed and the matching engine behind.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testserver/UserTable.h"
#include "utility/enums/MsgRejectReasons.h"

class CBaseMsg;

namespace tvl::testserver {

// The quote regions in the order the workstation connects them; QCS i listens on port base + 2 + i.
inline constexpr std::array<const char*, 5> kRegions = {"NA", "LA", "ASIA", "EUROPE", "OPT"};

struct ServerOptions {
    // Director on portBase, CS on portBase + 1, QCS on portBase + 2 to + 6, and with TLS the
    // director on portBase + 50 and the CS on portBase + 51 (a base of 19000 puts the encrypted
    // pair at 19050, where the workstation's band of encrypted ports begins); 0 lets the system
    // choose a free port for each.
    int portBase = 0;
    // Director and CS also listen with TLS (a CA and a 127.0.0.1 certificate made at start).
    bool tls = true;
    // When not empty, the CA certificate is written to this file at start.
    std::string tlsCaOut;
    // TLS handshakes at once for each role (director, CS), the time each may take, and the time
    // its first byte may take (a silent one is dropped early; at the cap the oldest silent one
    // makes room for a new connection).
    int maxHandshakes = 16;
    int handshakeTimeoutMs = 5000;
    int handshakeFirstByteMs = 1000;
    std::uint32_t seed = 1;
    // Interval of the quote feed's steps.
    int tickMs = 250;
    // The day's closing cross runs at 16:00 local time; when false, only when a test asks for it
    // (RunClosingCross), so that a test's orders meet no close the clock brings.
    bool closeByClock = true;
    // Quotes stream in the compact second form (185) instead of the text form (13).
    bool compact = false;
    // The quote servers announce compression (170) after the identify.
    bool compress = false;
    // When set, every maintenance, allocation and lookup request received is appended to this file,
    // one a line: its message type, a blank and its text (what a test checks reached the wire).
    std::string requestLog;
    // Load runs: this many level 1 quotes a second beside the feed's steps, over the subscribed
    // symbols in turn (0: none).
    int floodPerSecond = 0;
    // When above 0, the flood ends after this many seconds and the server's quotes go quiet with it
    // (the feed's own steps as well), so a load run ends on a known last quote; the request log (if
    // any) then gets one line per flooded key: "flood-end KEY bid ask last sent", sent the number
    // of the key's quotes that went out on quote links meanwhile.
    int floodSeconds = 0;
    // A ping that comes back within this time after the server answered one is the peer's echo
    // of that answer, and is not answered again (an echo comes back at once; the workstation's
    // own pings are 20 s apart).
    int pingEchoWindowMs = 1000;
    // A connection that has not logged in (or identified itself, on a quote server) by then is closed.
    int loginTimeoutMs = 30000;
    // A connection that sends nothing for this long is closed (the workstation pings every 20 s).
    int idleTimeoutMs = 120000;
    // A frame begun must be complete within this time.
    int partialFrameTimeoutMs = 10000;
    // Unsent output one connection may hold; a peer that does not read beyond it is dropped.
    std::size_t maxOutputBytes = 4 * 1024 * 1024;
    // Connections at once per role (director, CS, all quote servers together) and per address.
    int maxConnsPerRole = 64;
    int maxConnsPerAddress = 160;
    // The first wait of the back-off after repeated failed logins; it doubles with each failure.
    int loginBackoffMs = 1000;
    // When not empty, every order message received is appended to this file as one text frame a
    // line, so that a test can see what reached the wire.
    std::string orderLog;
    // Equity orders of a prior day that the order list answers for any date but today, with
    // record ids 1 to N for the trader's first account (0: a prior day has no orders).
    int priorOrders = 0;
    // The trader's log of today starts with this many made-up entries of his first account
    // (record ids 1 to N), which the activity log pages in.
    int logRecords = 0;
    // When not empty, every order's acceptance log line ends with this text (a long or non-ASCII
    // server text, say).
    std::string acceptNote;
    // When not empty, general code 90016 with this text (hours, "1.5") follows each order-server login.
    std::string timeOffsetHours;
    // The director names its plain order server even when reached over TLS, as a misconfigured
    // installation would (a session begun over TLS must refuse it).
    bool plainServerList = false;
    // Server notices (general code 90001) sent to each trader after its order-server login, as a
    // noisy or hostile server would send them (0: none).
    int loginNotices = 0;
    // After each order-server login (and before those notices): a log line to be shown as an alert
    // (Flags 0x1) and one that tells of an order's changed price.
    bool loginLogNotices = false;
    // Misbehaviours of an order server, for the workstation's guards against them. Before each
    // order-server login is answered: a station configuration and a general 90004 check (which a
    // workstation that acts on it echoes as 90005 "before-login").
    bool csFramesBeforeLogin = false;
    // This long after an order-server login, its accepted login reply is sent again (0: never).
    int csLoginAgainMs = 0;
    // This long after the first order-server login of the run, that session sends the first half of
    // a frame, or (mute) nothing at all, and from then on no byte more, ping answers included; later
    // sessions behave (0: never).
    int csStallAfterMs = 0;
    int csMuteAfterMs = 0;
    // Once an order-server session is logged in: a ping every 100 ms, and every write to it ending
    // a few bytes short of what is queued, so that the peer never reads up to a frame's end.
    bool csSplitWrites = false;
    // This long after the first order-server login of the run, that session is told its password
    // was changed to another one, a change it never asked for (0: never).
    int csUnaskedPasswordChangeMs = 0;
    // This long after the run's first quote link was connected and proven, that link sends the
    // first half of a frame and then nothing more; later links behave (0: never).
    int qcsStallAfterMs = 0;
    int qcsMuteAfterMs = 0;  // the same with no half frame: silence, no ping answers
    // Whole frames sent as they stand after a session's answer to its first position list request,
    // once its accounts are known (values no record of the server's could hold, as a faulty or
    // hostile server sends them).
    std::string framesAfterPositions;
    // Symbols whose quotes carry a market-data entitlement id of their own, as an exchange's feed
    // that a station may lack ("SYM=ID,SYM=ID"; every other quote carries 127, held by all).
    std::string quoteEntitlements;
    int QuoteEntitlementOf(const std::string& sym) const;
};

struct ServerPorts {
    int director = 0;
    int cs = 0;
    int directorTls = 0;  // 0 without TLS
    int csTls = 0;
    std::array<int, kRegions.size()> qcs{};
};

// A login answer a test sets in place of the server's own (reject reasons, Flags, texts).
struct LoginAnswer {
    std::vector<MsgRejectReasons> rejects;
    int flags = 0;
    std::string text;
    std::string text1;
};

// "director=N cs=N qcs=N,N,N,N,N", followed by " tls=N,N" (director, CS) when TLS is on: the line the
// program prints when it picked its ports.
std::string FormatPorts(const ServerPorts& ports);

class TestServer {
public:
    TestServer(ServerOptions options, UserTable users);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Binds every listener on 127.0.0.1 and starts the poll-loop thread. False (error set, nothing
    // left running) when a port cannot be bound.
    bool Start(std::string* error);
    // Closes every connection and listener and joins the thread. Safe to call more than once.
    void Stop();
    ServerPorts Ports() const;
    // The CA certificate (PEM) the TLS listeners' certificate is signed by; empty without TLS.
    std::string CaPem() const;

    // Test hooks of the C++ interface only; nothing on the wire reaches them. Both may be called
    // from any thread while the server runs.
    // Sends msg to every logged-in connection of the user: its order-server (CS) sessions, or its
    // quote links when quoteLinks is set. False when msg cannot be encoded.
    bool PushToUser(const std::string& user, CBaseMsg& msg, bool quoteLinks = false);
    // The user's next director or CS login gets this answer instead of the server's own.
    void SetNextLoginAnswer(const std::string& user, LoginAnswer answer);
    // Runs the close at the next step of the feed (otherwise it runs at 16:00 local time):
    // market-on-close orders fill at the last price, limit-on-close orders when their limit reaches it.
    void RunClosingCross();
    // Closes every order-server (CS) connection as a network fault would; orders, trades and
    // positions stay, so a workstation that logs in again gets them back from the lists.
    void DropOrderConnections();
    // Closes every quote-server (QCS) connection the same way; the order sessions stay logged in.
    void DropQuoteConnections();
    // Sends every order-server connection elsewhere (a connect-info message naming a port nobody
    // listens on): the workstation leaves this server without seeing its connection fail.
    void RedirectOrderConnections();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tvl::testserver
