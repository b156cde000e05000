// The poll loop of the test server and the answers of its three roles: the director's server list,
// the CS login, orders, fills and positions, and the QCS registration, snapshots and quote stream.
#include "testserver/TestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <ctime>
#include <deque>
#include <random>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "msg/account/AcctGroupIdItem.h"
#include "msg/account/AcctItem.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Position.h"
#include "msg/base/BaseMsg.h"
#include "msg/basket/OcoMsgs.h"
#include "msg/control/CompressionMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/mail/MailMsgs.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/book/BookItem.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/control/PingMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/orders/AckMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/net/Socket.h"
#include "testserver/Depth.h"
#include "testserver/FrameSplitter.h"
#include "testserver/LoginGuard.h"
#include "testserver/LoginRules.h"
#include "testserver/MatchingEngine.h"
#include "testserver/QuoteFeed.h"
#include "testserver/TlsServer.h"
#include "utility/enums/OrderStatus.h"
#include "utility/enums/PriceTypes.h"

namespace tvl::testserver {
namespace {

using Clock = std::chrono::steady_clock;

enum class Role { Director, Cs, Qcs };

// Bounds that keep one misbehaving client from growing the server without limit.
constexpr std::size_t kMaxConnections = 256;
constexpr std::size_t kMaxPageItems = 1000;
constexpr std::size_t kMaxMailBytes = 4096;
constexpr std::size_t kMaxKeysPerConnection = 2000;
constexpr std::size_t kMaxOrders = 100000;
constexpr int kMaxOrderQty = 10000000;
constexpr int kMaxFailedLogins = 3;

// What each quote region tells the workstation it serves (the routing objects of the requests).
const std::vector<std::string>& RegionObjects(int region) {
    static const std::vector<std::vector<std::string>> kObjects = {
        {"-QUOTES-", "-QUOTES.FUT-", "-QUOTES.FOR-", "-CHARTS-", "-CHARTS.FUT-", "-NEWS-", "-ALERT-"},
        {"-QUOTES.SA-", "-QUOTES.MX-", "-CHARTS.SA-", "-CHARTS.MX-"},
        {"-QUOTES.AX-", "-QUOTES.HK-", "-QUOTES.JP-", "-QUOTES.SH-", "-QUOTES.SZ-", "-CHARTS.HK-", "-CHARTS.JP-"},
        {"-QUOTES.LN-", "-QUOTES.GR-", "-QUOTES.SW-", "-QUOTES.IE-", "-QUOTES.VI-", "-CHARTS.LN-", "-CHARTS.GR-"},
        {"-QUOTES.OPT-", "-CHARTS.OPT-"},
    };
    return kObjects[static_cast<std::size_t>(region)];
}

std::string TimeText(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

std::string DayText(int daysFromToday) {
    std::time_t t = std::time(nullptr) + static_cast<std::time_t>(daysFromToday) * 86400;
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
    return buf;
}

std::string Lower(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

bool IsBuySide(char side) { return side == 'B' || side == 'C' || side == 'M'; }
bool IsSellSide(char side) { return side == 'S' || side == 'T' || side == 'E' || side == 'P'; }

struct Conn {
    int id = 0;
    net::Socket sock;
    Role role = Role::Director;
    int region = 0;
    std::string address;
    FrameSplitter in;
    std::string out;
    std::size_t outPos = 0;
    bool dead = false;     // close now, drop what is unsent
    bool closing = false;  // close once the output has gone
    bool loggedIn = false;  // logged in (director, CS) or identified as a known user (quote server)
    bool mustChange = false;  // password accepted, but a new one must be given before anything else
    std::string user;
    int failedLogins = 0;
    std::set<std::string> quoteKeys;
    // Order-server registrations: object to message types.
    std::map<std::string, std::set<int>> registrations;
    std::size_t registrationCount = 0;
    bool registeredAny = false;  // until its first registration a session gets all its accounts' news
    bool echoAnswered = false;
    bool compress = false;  // compression was announced (170) on this link
    // Book subscriptions of a quote link: (key, update type) to what the key names.
    struct BookSub {
        std::string sym;
        std::string origin;
        int displayType = 0;
    };
    std::map<std::pair<std::string, int>, BookSub> books;  // the session answered the server's 90004 with 90005
    Clock::time_point connectedAt;
    Clock::time_point lastRecv;
    Clock::time_point partialSince;  // when the held bytes of an unfinished frame began
    std::unique_ptr<TlsServerSession> tls;  // encrypted connections only
    // The server's last ping answer, which a peer that echoes every ping sends straight back.
    bool pingAnswerOut = false;
    Clock::time_point pingAnswerAt;

    std::size_t Pending() const { return out.size() - outPos; }
    bool Handshaking() const { return tls && !tls->Established(); }
    net::IoResult ReadSome(char* buf, std::size_t len) { return tls ? tls->Read(buf, len) : sock.Read(buf, len); }
    net::IoResult WriteSome(const char* buf, std::size_t len) { return tls ? tls->Write(buf, len) : sock.Write(buf, len); }
};

struct OrderRecord {
    int RecordId = 0;
    char Instrument = 'E';
    std::string User;
    std::string Acct;
    std::string Sym;
    std::string ClOrdId;
    std::string ExchOrderId;
    std::string TempId;
    std::string BatchId;
    std::string Dest;
    std::string OrderTime;
    char Side = 0;
    char Tif = 0;
    int PriceType = 0;
    double LmtPrice = 0.0;
    int SeqNo = 0;
    int Qty = 0;
    int LvsQty = 0;
    double StpPrice = 0.0;
    int CumExecQty = 0;
    double AvgExecPrice = 0.0;
    int Status = 0;
};

struct PositionRecord {
    int RecordId = 0;
    char Instrument = 'E';
    int SharesBot = 0;
    int SharesSld = 0;
    int TicketsBot = 0;
    int TicketsSld = 0;
    double DollarsBot = 0.0;
    double DollarsSld = 0.0;
    int OpeningPosition = 0;  // carried over from the prior day
    double ClosePrice = 0.0;
};

// The page a list request asks for: records after its record id ('>'), at most its count and never
// more than a page holds.
struct Page {
    int after = 0;
    std::size_t count = kMaxPageItems;
    Page(char rqstType, int recordId, int recordCnt) {
        after = rqstType == '>' ? std::max(0, recordId) : 0;
        if (recordCnt > 0)
            count = std::min<std::size_t>(kMaxPageItems, static_cast<std::size_t>(recordCnt));
    }
};

}  // namespace

std::string FormatPorts(const ServerPorts& ports) {
    std::string line = "director=" + std::to_string(ports.director) + " cs=" + std::to_string(ports.cs) + " qcs=";
    for (std::size_t i = 0; i < ports.qcs.size(); ++i) {
        if (i > 0)
            line += ',';
        line += std::to_string(ports.qcs[i]);
    }
    if (ports.directorTls != 0)
        line += " tls=" + std::to_string(ports.directorTls) + "," + std::to_string(ports.csTls);
    return line;
}

struct TestServer::Impl {
    struct Listener {
        net::Socket sock;
        Role role;
        int region;
        int port;
        bool tls;
    };

    ServerOptions options;
    UserTable users;
    LoginGuard guard;
    QuoteFeed feed;
    MatchingEngine engine;
    std::vector<Listener> listeners;
    std::unique_ptr<TlsServerContext> tlsContext;

    // What the test hooks hand over from other threads, taken by the loop.
    std::mutex hookMutex;
    std::map<std::string, LoginAnswer> nextAnswers;  // by lower-case user
    struct Push {
        std::string user;
        bool quoteLinks;
        std::string text;
    };
    std::vector<Push> pushes;
    std::atomic<bool> closeRequested{false};
    std::uint64_t eventTicks = 0;
    std::size_t alertCursor = 0;
    std::size_t newsCursor = 0;
    int newsSeq = 0;
    std::deque<tvl::msg::news::NewsHeadlineData> headlines;  // the latest 100
    std::string lastCloseDay;
    std::map<int, std::unique_ptr<Conn>> conns;
    int nextConnId = 1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::atomic<bool> stop{false};
    std::thread thread;
    ServerPorts ports;

    // Quote subscriptions: symbol -> source character -> connections.
    std::map<std::string, std::map<char, std::set<int>>> quoteSubs;
    std::map<int, OrderRecord> orders;
    std::map<int, int> ocoOf;  // order record id to its one-cancels-other group
    int nextOcoId = 1;
    // Every fill, by its trade record id, with the user whose order it was.
    struct TradeRecord {
        char Instrument = 'E';
        tvl::msg::trades::TradeUpdateData Data;
    };
    std::map<int, TradeRecord> trades;
    std::map<std::pair<std::string, std::string>, PositionRecord> positions;
    int nextRecordId = 1;
    int nextTradeId = 1;
    int nextPositionId = 1;

    Impl(ServerOptions o, UserTable u)
        : options(o), users(std::move(u)), guard(std::chrono::milliseconds(std::max(1, o.loginBackoffMs))), feed(o.seed) {}

    // ---- set-up -------------------------------------------------------------------------------

    bool Listen(Role role, int region, int port, std::string* error, bool tls = false) {
        net::Socket s;
        if (!s.CreateTcp()) {
            *error = std::string("socket: ") + std::strerror(errno);
            return false;
        }
        int one = 1;
        ::setsockopt(s.Fd(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        if (::bind(s.Fd(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(s.Fd(), 32) != 0) {
            *error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
            return false;
        }
        s.SetNonBlocking(true);
        net::Endpoint local;
        s.LocalEndpoint(local);
        listeners.push_back({std::move(s), role, region, local.port, tls});
        return true;
    }

    bool Open(std::string* error) {
        const int base = options.portBase;
        if (base < 0 || base + (options.tls ? 51 : 6) > 65535) {
            *error = "port base out of range";
            return false;
        }
        auto at = [&](int offset) { return base == 0 ? 0 : base + offset; };
        if (!Listen(Role::Director, 0, at(0), error) || !Listen(Role::Cs, 0, at(1), error))
            return false;
        for (int r = 0; r < static_cast<int>(kRegions.size()); ++r)
            if (!Listen(Role::Qcs, r, at(2 + r), error))
                return false;
        ports.director = listeners[0].port;
        ports.cs = listeners[1].port;
        for (std::size_t r = 0; r < kRegions.size(); ++r)
            ports.qcs[r] = listeners[2 + r].port;
        if (options.tls) {
            tlsContext = TlsServerContext::Create(error);
            if (!tlsContext)
                return false;
            if (!options.tlsCaOut.empty() && !tlsContext->WriteCa(options.tlsCaOut, error))
                return false;
            if (!Listen(Role::Director, 0, at(50), error, true) || !Listen(Role::Cs, 0, at(51), error, true))
                return false;
            ports.directorTls = listeners[listeners.size() - 2].port;
            ports.csTls = listeners.back().port;
        }
        int fds[2];
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
            *error = std::string("pipe: ") + std::strerror(errno);
            return false;
        }
        wakeRead = fds[0];
        wakeWrite = fds[1];
        SeedOvernightPositions();
        return true;
    }

    void CloseAll() {
        conns.clear();
        listeners.clear();
        tlsContext.reset();
        quoteSubs.clear();
        if (wakeRead >= 0)
            ::close(wakeRead);
        if (wakeWrite >= 0)
            ::close(wakeWrite);
        wakeRead = wakeWrite = -1;
    }

    // ---- output -------------------------------------------------------------------------------

    void SendText(Conn& c, const std::string& text) {
        if (c.dead || c.closing)
            return;
        if (c.Pending() + text.size() > options.maxOutputBytes) {
            // A client that does not read its quotes is dropped rather than buffered without end.
            c.dead = true;
            return;
        }
        if (c.outPos > 0 && c.outPos == c.out.size()) {
            c.out.clear();
            c.outPos = 0;
        }
        c.out += text;
    }

    void Send(Conn& c, CBaseMsg& msg) {
        std::string text;
        if (msg.TvlEncode(text))
            SendText(c, text);
    }

    void Flush(Conn& c) {
        while (!c.dead && c.Pending() > 0) {
            if (c.Handshaking())
                break;
            net::IoResult r = c.WriteSome(c.out.data() + c.outPos, c.Pending());
            if (r.n > 0) {
                c.outPos += static_cast<std::size_t>(r.n);
                continue;
            }
            if (!r.wouldBlock)
                c.dead = true;
            break;
        }
        if (c.Pending() == 0) {
            c.out.clear();
            c.outPos = 0;
            if (c.closing)
                c.dead = true;
        } else if (c.outPos > 1024 * 1024) {
            c.out.erase(0, c.outPos);
            c.outPos = 0;
        }
    }

    // Whether the connection's trader may trade and see the account: its profile lists it.
    bool MaySee(const Conn& c, const std::string& acct) const {
        const UserProfile* p = users.Profile(c.user);
        return p != nullptr && p->HasAccount(acct);
    }

    // ---- connections --------------------------------------------------------------------------

    void AcceptOn(Listener& l) {
        for (;;) {
            net::Endpoint peer;
            net::Socket s = net::Socket::Accept(l.sock.Fd(), &peer);
            if (!s.Valid())
                return;
            // Only this computer may talk to the test server, and no role or address may take all
            // the places: a flood of one kind leaves room for the others.
            if (peer.address != "127.0.0.1" || conns.size() >= kMaxConnections)
                continue;
            int sameRole = 0;
            int sameAddress = 0;
            for (const auto& [id, other] : conns) {
                sameRole += other->role == l.role ? 1 : 0;
                sameAddress += other->address == peer.address ? 1 : 0;
            }
            if (sameRole >= options.maxConnsPerRole || sameAddress >= options.maxConnsPerAddress)
                continue;
            if (l.tls) {
                // Handshakes cost the server work before anyone has logged in: only a few at once.
                int handshaking = 0;
                for (const auto& [id, other] : conns)
                    handshaking += other->Handshaking() ? 1 : 0;
                if (handshaking >= options.maxHandshakes || !tlsContext)
                    continue;
            }
            s.SetNonBlocking(true);
            s.SetNoDelay(true);
            auto c = std::make_unique<Conn>();
            c->id = nextConnId++;
            c->sock = std::move(s);
            c->role = l.role;
            c->region = l.region;
            c->address = peer.address;
            c->connectedAt = c->lastRecv = Clock::now();
            if (l.tls)
                c->tls = std::make_unique<TlsServerSession>(*tlsContext, c->sock.Fd());
            conns.emplace(c->id, std::move(c));
        }
    }

    void Read(Conn& c) {
        if (c.Handshaking()) {
            const auto step = c.tls->Handshake();
            if (step == TlsServerSession::Step::Failed)
                c.dead = true;
            if (step != TlsServerSession::Step::Done)
                return;
        }
        char buf[65536];
        for (int round = 0; round < 16 && !c.dead; ++round) {
            net::IoResult r = c.ReadSome(buf, sizeof buf);
            if (r.n > 0) {
                const auto now = Clock::now();
                c.lastRecv = now;
                const bool wasEmpty = c.in.Held() == 0;
                if (!c.in.Append(buf, static_cast<std::size_t>(r.n))) {
                    c.dead = true;
                    return;
                }
                if (wasEmpty)
                    c.partialSince = now;
                ProcessFrames(c);
                // Whatever is held now is the start of the next frame, begun in this read.
                if (c.in.Held() > 0 && !wasEmpty && c.in.Held() < static_cast<std::size_t>(r.n))
                    c.partialSince = now;
                continue;
            }
            if (!r.wouldBlock)
                c.dead = true;  // closed by the peer, or a socket error
            return;
        }
    }

    void ProcessFrames(Conn& c) {
        std::string frame;
        while (!c.dead && !c.closing) {
            FrameSplitter::Status st = c.in.Next(frame);
            if (st == FrameSplitter::Status::NeedMore)
                return;
            CBaseMsg base;
            if (st == FrameSplitter::Status::Malformed || !BaseMsgFromFrame(std::move(frame), base) || !Handle(c, base)) {
                // The stream cannot be trusted past a broken frame.
                c.dead = true;
                return;
            }
        }
    }

    void DropConn(Conn& c) {
        for (const std::string& key : c.quoteKeys)
            RemoveQuoteSub(c, key, false);
        c.quoteKeys.clear();
    }

    // ---- dispatch -----------------------------------------------------------------------------

    // False when the message is malformed: the connection is then closed.
    bool Handle(Conn& c, CBaseMsg& base) {
        const auto type = static_cast<MsgTypes>(base.MsgType);
        if (type == MsgTypes::PingMsg) {
            OnPing(c);
            return true;
        }
        if (type == MsgTypes::LogoutMsg) {
            c.closing = true;
            return true;
        }
        switch (c.role) {
        case Role::Director:
            if (type == MsgTypes::LoginMsg)
                return OnDirectorLogin(c, base);
            return true;
        case Role::Cs:
            if (type == MsgTypes::LoginMsg)
                return OnCsLogin(c, base);
            if (!c.loggedIn) {
                // Before login only login, logout and ping count; an order is refused aloud, so
                // that the sender does not wait for it.
                if (type == MsgTypes::OrderMsg)
                    return RefuseOrderBeforeLogin(c, base);
                return true;
            }
            switch (type) {
            case MsgTypes::OrderMsg:
                return OnOrder(c, base);
            case MsgTypes::OrderListRqstMsg:
                return OnOrderList(c, base);
            case MsgTypes::TradeListRqstMsg:
                return OnTradeList(c, base);
            case MsgTypes::PositionRqstMsg:
                return OnPositionList(c, base);
            case MsgTypes::AcctRqstMsg:
                return OnAcctRqst(c, base);
            case MsgTypes::RegisterMsg:
                return OnCsRegister(c, base);
            case MsgTypes::NewMailMsg:
                return OnNewMail(c, base);
            case MsgTypes::EtbInfoRqstMsg:
                return OnEtbInfo(c, base);
            case MsgTypes::OcoMaintRqstMsg:
                return OnOcoMaint(c, base);
            case MsgTypes::GeneralMsg:
                return OnGeneral(c, base);
            default:
                if (MsgTypes reply = EmptyReplyOf(Role::Cs, type); reply != MsgTypes::Unknown)
                    SendEmptyReply(c, base, reply);
                return true;
            }
        case Role::Qcs:
            if (type == MsgTypes::IdentifyMsg)
                return OnQcsIdentify(c, base);
            if (!c.loggedIn) {
                // Quotes go only to an identified trader: refuse, and let the connection go.
                if (type == MsgTypes::QuoteRqstMsg) {
                    CGeneralMsg no;
                    no.Action = 90001;
                    no.Value = "Access denied";
                    Send(c, no);
                    c.closing = true;
                }
                return true;
            }
            if (type == MsgTypes::QuoteRqstMsg)
                return OnQuoteRqst(c, base);
            switch (type) {
            case MsgTypes::GeneralMsg:
                return OnGeneral(c, base);
            case MsgTypes::RegisterMsg:
                return OnQcsRegister(c, base);
            case MsgTypes::MdxListRqst2Msg:
                return OnMdxList(c, base, MsgTypes::MdxListRply2Msg);
            case MsgTypes::NasdaqMdxListRqstMsg:
                return OnMdxList(c, base, MsgTypes::NasdaqMdxListRplyMsg);
            case MsgTypes::BovespaMdxListRqstMsg:
                return OnMdxList(c, base, MsgTypes::BovespaMdxListRplyMsg);
            case MsgTypes::TmxMdxListRqstMsg:
                return OnMdxList(c, base, MsgTypes::TmxMdxListRplyMsg);
            case MsgTypes::ArcaMdxListRqstMsg:
                return OnMdxList(c, base, MsgTypes::ArcaMdxListRplyMsg);
            case MsgTypes::NewsHeadlineRqstMsg:
                return OnHeadlines(c, base);
            case MsgTypes::ChartRqstMsg:
                return OnChart(c, base);
            case MsgTypes::BookRqstMsg:
                return OnBookRqst(c, base, false);
            case MsgTypes::BookSnapRqstMsg:
                return OnBookRqst(c, base, true);
            default:
                break;
            }
            if (MsgTypes reply = EmptyReplyOf(Role::Qcs, type); reply != MsgTypes::Unknown)
                SendEmptyReply(c, base, reply);
            return true;
        }
        return true;
    }

    // ---- login --------------------------------------------------------------------------------

    // Checks the credentials of a login; on a refusal sends the reject and counts the failure.
    bool CheckLogin(Conn& c, CLoginMsg& login) {
        const auto now = Clock::now();
        // While a back-off runs the password is not even looked at: guessing gains nothing.
        const auto wait = guard.Wait(login.Pid, c.address, now);
        const bool ok = wait.count() == 0 && users.Check(login.Pid, login.Password);
        // The password is of no further use here; do not keep it in memory longer than needed.
        std::fill(login.Password.begin(), login.Password.end(), '\0');
        login.Password.clear();
        if (ok) {
            guard.Succeeded(login.Pid);
            return true;
        }
        CLoginMsg reply;
        reply.GetDestFromSource(&login);
        reply.Pid = login.Pid;
        reply.AddRejectReason(MsgRejectReasons::AccessDenied);
        if (wait.count() > 0) {
            reply.AddRejectReason(MsgRejectReasons::MaxFailedLogins);
            reply.Text1 = "Too many failed logins; try again in " + std::to_string((wait.count() + 999) / 1000) +
                          " seconds.";
        } else {
            guard.Failed(login.Pid, c.address, now);
            reply.Text1 = "Invalid user name or password.";
        }
        Send(c, reply);
        if (++c.failedLogins >= kMaxFailedLogins)
            c.closing = true;
        return false;
    }

    // A ping is answered once. The workstation's quote links echo every ping they receive, so the
    // ping that comes straight back after an answer is that echo and ends the exchange.
    void OnPing(Conn& c) {
        const auto now = Clock::now();
        if (c.pingAnswerOut && now - c.pingAnswerAt <= std::chrono::milliseconds(options.pingEchoWindowMs)) {
            c.pingAnswerOut = false;
            return;
        }
        CPingMsg ping;
        Send(c, ping);
        c.pingAnswerOut = true;
        c.pingAnswerAt = now;
    }

    bool RefuseOrderBeforeLogin(Conn& c, CBaseMsg& base) {
        COrderMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        Reject(c, rq, rq.GetRequestKind(), MsgRejectReasons::AccessDenied, "Not logged in.");
        return true;
    }

    // A quote link names its trader with an identify message; only a known trader gets quotes.
    bool OnQcsIdentify(Conn& c, CBaseMsg& base) {
        CIdentifyMsg id(&base);
        if (!id.TvlDecode(nullptr))
            return false;
        if (c.loggedIn)
            return true;
        if (!users.Has(id.Pid)) {
            CGeneralMsg no;
            no.Action = 90001;
            no.Value = "Access denied";
            Send(c, no);
            c.closing = true;
            return true;
        }
        c.loggedIn = true;
        c.user = id.Pid;
        CIdentifyMsg me;
        me.GetDestFromSource(&id);
        me.Pid = std::string("QCS-") + kRegions[static_cast<std::size_t>(c.region)];
        me.ProcessType = 11;  // quote server
        me.LocalHostName = "localhost";
        me.LocalIp = "127.0.0.1";
        me.LocalPort = ports.qcs[static_cast<std::size_t>(c.region)];
        me.ThreadId = 1;
        Send(c, me);
        if (options.compress) {
            // Announce compression; the quote server's list replies are the ones that compress.
            CCompressionMsg z;
            z.CompressMsgs = true;
            Send(c, z);
            c.compress = true;
        }
        SendRegistration(c);
        return true;
    }

    static void SetFeatures(CLoginMsg& reply, const UserProfile& p) {
        int* words[] = {&reply.Features,  &reply.Features2, &reply.Features3, &reply.Features4,
                        &reply.Features5, &reply.Features6, &reply.Features7, &reply.Features8};
        for (std::size_t i = 0; i < 8; ++i)
            *words[i] = static_cast<int>(p.Features[i]);
    }

    // The answer a test set for the user's next login, sent in place of the normal one; true when
    // it refused (the login ends there).
    bool TakeSetAnswer(Conn& c, const CLoginMsg& login) {
        LoginAnswer a;
        {
            std::lock_guard<std::mutex> lock(hookMutex);
            auto it = nextAnswers.find(Lower(login.Pid));
            if (it == nextAnswers.end())
                return false;
            a = std::move(it->second);
            nextAnswers.erase(it);
        }
        CLoginMsg reply;
        reply.GetDestFromSource(&login);
        reply.Pid = login.Pid;
        for (MsgRejectReasons r : a.rejects)
            reply.AddRejectReason(r);
        reply.Flags = a.flags;
        reply.Text = a.text;
        reply.Text1 = a.text1;
        Send(c, reply);
        return true;
    }

    bool OnDirectorLogin(Conn& c, CBaseMsg& base) {
        CLoginMsg login(&base);
        if (!login.TvlDecode(nullptr))
            return false;
        if (TakeSetAnswer(c, login) || !CheckLogin(c, login))
            return true;
        c.loggedIn = true;
        c.user = login.Pid;
        CLoginMsg reply;
        reply.GetDestFromSource(&login);
        reply.Pid = login.Pid;
        reply.Flags = 0x40;  // the answer is a server list
        if (const UserProfile* p = users.Profile(login.Pid))
            SetFeatures(reply, *p);
        auto add = [&](const char* type, const char* region, int port) {
            auto* item = new CLoginServerItem;
            item->Station = login.Pid;
            item->ServerType = type;
            item->Region = region;
            item->Ip = "127.0.0.1";
            item->Port = port;
            item->RecordId = reply.ServerList.GetCount() + 1;
            reply.ServerList.Add(item);
        };
        // Plain ports: the workstation adds 50 for the encrypted band itself.
        add("CS", "", ports.cs);
        for (std::size_t r = 0; r < kRegions.size(); ++r)
            add("QCS", kRegions[r], ports.qcs[r]);
        Send(c, reply);
        return true;
    }

    // The logged-in CS connection of the user other than c; null when there is none.
    Conn* OtherSession(const Conn& c, const std::string& user) {
        for (auto& [id, other] : conns)
            if (other.get() != &c && other->role == Role::Cs && other->loggedIn && !other->dead && !other->closing &&
                Lower(other->user) == Lower(user))
                return other.get();
        return nullptr;
    }

    bool OnCsLogin(Conn& c, CBaseMsg& base) {
        CLoginMsg login(&base);
        if (!login.TvlDecode(nullptr))
            return false;
        // On a session that is already in: a password change, or the new password a must-change
        // answer asked for. Nothing else changes the session.
        if (c.loggedIn || c.mustChange)
            return OnPasswordChange(c, login);
        if (TakeSetAnswer(c, login) || !CheckLogin(c, login))
            return true;
        if (Conn* old = OtherSession(c, login.Pid)) {
            if (!login.ReplaceLogin) {
                CLoginMsg no;
                no.GetDestFromSource(&login);
                no.Pid = login.Pid;
                no.AddRejectReason(MsgRejectReasons::DupeLogin);
                no.Text1 = kDupeLoginText;
                Send(c, no);
                return true;
            }
            // The new session takes over: the old one is told why, then closed.
            CLogoutMsg out;
            out.AddReason(MsgReasons::ReplaceLogin);
            Send(*old, out);
            old->closing = true;
        }
        const UserProfile* p = users.Profile(login.Pid);
        c.user = login.Pid;
        CLoginMsg reply;
        reply.GetDestFromSource(&login);
        reply.Pid = login.Pid;
        reply.LoginFlags = login.LoginFlags & ~0x44;
        if (p != nullptr && p->MustChange) {
            // Half in: only the new password is taken on this connection.
            c.mustChange = true;
            reply.Flags = 0x10;
            reply.Text1 = kMustChangeText;
            Send(c, reply);
            return true;
        }
        FillAccepted(c, reply, p);
        Send(c, reply);
        LoggedIn(c);
        return true;
    }

    void FillAccepted(const Conn& c, CLoginMsg& reply, const UserProfile* p) {
        reply.Time = TimeText("%Y%m%d%H%M%S");
        reply.MarketOpenTime = "093000";
        reply.MarketCloseTime = "160000";
        reply.StationType = p != nullptr ? p->StationType : 'T';
        reply.AllowAcctMaint = true;
        reply.PriorTradingDate = DayText(-1);
        reply.SettlementDate = DayText(1);
        // Where the trader is, as the server sees it.
        net::Endpoint peer;
        if (c.sock.PeerEndpoint(peer)) {
            reply.LocalIp = peer.address;
            reply.LocalPort = peer.port;
        }
        reply.LocalHostName = "localhost";
        if (p != nullptr)
            SetFeatures(reply, *p);
        reply.QuoteEntitlement0 = reply.QuoteEntitlement1 = reply.QuoteEntitlement2 = reply.QuoteEntitlement3 =
            0xFFFFFFFFu;
    }

    // The follow-ups of an accepted login: the station configuration, the leveraged-fund list, the
    // server time and the buying-power mode.
    void LoggedIn(Conn& c) {
        c.loggedIn = true;
        c.mustChange = false;
        const UserProfile* p = users.Profile(c.user);
        CStationConfigMsg cfg;
        cfg.Object = c.user;
        cfg.Station = c.user;
        cfg.EqQtyLmt = 100000;
        cfg.EqDollarLmt = 10000000.0;
        cfg.MaxWndPerType = 50;
        if (p != nullptr) {
            std::uint32_t* words[] = {&cfg.Features,  &cfg.Features2, &cfg.Features3, &cfg.Features4,
                                      &cfg.Features5, &cfg.Features6, &cfg.Features7, &cfg.Features8};
            for (std::size_t i = 0; i < 8; ++i)
                *words[i] = p->Features[i];
            cfg.Name = p->Name;
        }
        cfg.QuoteEntitlement0 = cfg.QuoteEntitlement1 = cfg.QuoteEntitlement2 = cfg.QuoteEntitlement3 = 0xFFFFFFFFu;
        Send(c, cfg);
        CSymInfoRplyMsg etfs;
        etfs.MsgType = static_cast<int>(MsgTypes::LeveragedEtfMsg);
        for (const char* sym : {"SPXL", "SQQQ", "TQQQ", "UPRO"}) {
            auto* item = new CSymItem;
            item->Sym = sym;
            item->Category = "L";
            etfs.AddSymItem(item);
        }
        Send(c, etfs);
        CGeneralMsg time;
        time.Action = 90000;
        time.Value = TimeText("%Y%m%d%H%M%S");
        Send(c, time);
        CGeneralMsg dayBp;
        dayBp.Action = 90002;
        Send(c, dayBp);
        // The workstation echoes 90004 as 90005: a check that its message handling runs.
        CGeneralMsg echo;
        echo.Action = 90004;
        echo.Value = "login";
        Send(c, echo);
    }

    // LoginFlags 0x40 on a logged-in session: the trader changes the password. LoginFlags 0x04 after
    // a must-change answer: the new password, which completes the login. The rule of new passwords
    // applies to both; a refusal leaves the old password.
    bool OnPasswordChange(Conn& c, CLoginMsg& login) {
        const bool change = c.loggedIn && (login.LoginFlags & 0x40) != 0;
        const bool setNew = c.mustChange && (login.LoginFlags & 0x04) != 0;
        CLoginMsg reply;
        reply.GetDestFromSource(&login);
        reply.Pid = c.user;
        reply.LoginFlags = change ? 0x40 : 0x04;
        if (!change && !setNew) {
            reply.AddRejectReason(MsgRejectReasons::NotSupported);
            Send(c, reply);
            return true;
        }
        const bool ok = IsValidNewPassword(login.Password) && users.ChangePassword(c.user, login.Password);
        if (!ok) {
            if (change)
                reply.AddRejectReason(MsgRejectReasons::InvalidPassword);
            else
                reply.Flags = 0x10;  // still a new password to give
            reply.Text1 = kPasswordRuleText;
        } else {
            // The workstation keeps the password the reply carries as the one now valid.
            reply.Password = login.Password;
        }
        std::fill(login.Password.begin(), login.Password.end(), '\0');
        const bool completes = ok && setNew;
        if (completes)
            FillAccepted(c, reply, users.Profile(c.user));
        Send(c, reply);
        std::fill(reply.Password.begin(), reply.Password.end(), '\0');
        if (completes)
            LoggedIn(c);
        return true;
    }

    // ---- quotes -------------------------------------------------------------------------------

    void SendRegistration(Conn& c) {
        CRegisterMsg reg;
        reg.Registering = true;
        for (const std::string& object : RegionObjects(c.region))
            reg.AddObject(object, false);
        reg.AddMsgType(MsgTypes::QuoteMsg);
        reg.AddMsgType(MsgTypes::QuoteRplyMsg);
        Send(c, reg);
    }

    // Splits a quote key "SYM@c" (or a plain symbol, of the request's market) into symbol and
    // source; false when it has no symbol or a source of more than one character.
    static bool SplitKey(const std::string& entry, char market, std::string& sym, char& source) {
        const std::size_t at = entry.find('@');
        if (at == std::string::npos) {
            sym = entry;
            source = market != 0 ? market : '*';
        } else {
            if (at + 2 != entry.size())
                return false;
            sym = entry.substr(0, at);
            source = entry[at + 1];
        }
        return !sym.empty() && source != 0;
    }

    // A symbol the feed quotes: the feed's own form, starting with a capital letter, '$' or '^'.
    static bool KnownSymbol(const std::string& sym) {
        return QuoteFeed::ValidSymbol(sym) && (std::isupper(static_cast<unsigned char>(sym[0])) || sym[0] == '$' || sym[0] == '^');
    }

    static bool IsDepthSource(char source) { return source == '2' || source == '^'; }

    static constexpr int kOptionsRegion = 4;  // "OPT"

    // The reference values a snapshot carries when asked for them (FundamentalData): the name,
    // yesterday's close, the 52-week range and the fundamentals, all derived from the walk.
    static void AddReferenceValues(CQuoteItem& item, const SyntheticQuote& q) {
        item.CompanyName = q.Sym + " Synthetic Corp";
        item.ClosePrice = q.OpenPrice;
        item._52WeekHigh = std::round(q.OpenPrice * 130.0) / 100.0;
        item._52WeekLow = std::round(q.OpenPrice * 70.0) / 100.0;
        item.Eps = std::round(q.OpenPrice * 5.0) / 100.0;
        item.SharesOutstanding = 250000000;
        item.Beta = 1.1;
        item.DivAmt = std::round(q.OpenPrice * 0.5) / 100.0;
        item.DivFreq = 4;
        item.ExDivDate = DayText(30);
        item.AvgVolume = 2500000;
        item.SetPriceFlag(6);  // close
    }

    // An option's terms: the underlying (the symbol's first word), an expiry a month out, a strike at
    // the walk's price and a call.
    static void AddOptionTerms(CQuoteItem& item, const SyntheticQuote& q) {
        item.Instrument = 'O';
        item.SetUnderlying(q.Sym.substr(0, q.Sym.find_first_of(" ._")));
        item.Maturity = DayText(30);
        item.StrikePrice = std::round(q.LastPrice);
        item.PutCall = 'C';
    }

    static std::string Key(const std::string& sym, char source) { return sym + '@' + source; }

    void AddQuoteSub(Conn& c, const std::string& sym, char source) {
        const std::string key = Key(sym, source);
        if (c.quoteKeys.count(key) != 0 || c.quoteKeys.size() >= kMaxKeysPerConnection)
            return;
        c.quoteKeys.insert(key);
        quoteSubs[sym][source].insert(c.id);
    }

    void RemoveQuoteSub(Conn& c, const std::string& key, bool eraseKey) {
        const std::size_t at = key.find('@');
        if (at == std::string::npos || at + 2 != key.size())
            return;
        const std::string sym = key.substr(0, at);
        auto it = quoteSubs.find(sym);
        if (it != quoteSubs.end()) {
            auto src = it->second.find(key[at + 1]);
            if (src != it->second.end()) {
                src->second.erase(c.id);
                if (src->second.empty())
                    it->second.erase(src);
            }
            if (it->second.empty())
                quoteSubs.erase(it);
        }
        if (eraseKey)
            c.quoteKeys.erase(key);
    }

    static void FillItem(CQuoteItem& item, const SyntheticQuote& q, char source) {
        item.Sym = q.Sym;
        item.Market = source;
        item.QuoteType = 'S';
        item.LastPrice = q.LastPrice;
        item.LastSize = q.LastSize;
        item.LastTick = q.LastTick;
        item.BidPrice = q.BidPrice;
        item.BidSize = q.BidSize;
        item.AskPrice = q.AskPrice;
        item.AskSize = q.AskSize;
        item.OpenPrice = q.OpenPrice;
        item.HighPrice = q.HighPrice;
        item.LowPrice = q.LowPrice;
        item.CumVolume = q.CumVolume;
        item.UpdateTime = TimeText("%H%M%S");
        for (int bit = 0; bit <= 5; ++bit)
            item.SetPriceFlag(bit);
    }

    static void FillQuote(CQuoteMsg& m, const SyntheticQuote& q, char source) {
        m.Clear();
        m.Object.clear();
        m.Sym = q.Sym;
        m.Market = source;
        m.QuoteType = 'S';
        m.Level = 1;
        m.LastPrice = q.LastPrice;
        m.LastSize = q.LastSize;
        m.LastTick = q.LastTick;
        m.BidPrice = q.BidPrice;
        m.BidSize = q.BidSize;
        m.AskPrice = q.AskPrice;
        m.AskSize = q.AskSize;
        m.OpenPrice = q.OpenPrice;
        m.HighPrice = q.HighPrice;
        m.LowPrice = q.LowPrice;
        m.CumVolume = q.CumVolume;
        m.UpdateTime = TimeText("%H%M%S");
        m.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kBid | CQuoteMsg::kAsk | CQuoteMsg::kOpen | CQuoteMsg::kHigh |
                       CQuoteMsg::kLow;
    }

    static void CopyRequest(CQuoteRplyMsg& reply, const CQuoteRqstMsg& rq) {
        reply.Object = rq.Object;
        reply.RqstId = rq.RqstId;
        reply.Market = rq.Market;
        reply.Level = rq.Level;
        reply.Registering = rq.Registering;
        reply.SnapQuote = rq.SnapQuote;
        reply.TimeSalesType = rq.TimeSalesType;
        reply.RecordCnt = rq.RecordCnt;
        reply.Time = rq.Time;
        reply.RqstType = rq.RqstType;
        reply.RqstFields = rq.RqstFields;
        reply.SpecialInst = rq.SpecialInst;
        reply.Registration = rq.Registration;
    }

    // The makers of a depth key as level 2 reply items.
    void AddDepthItems(CQuoteRplyMsg& reply, const SyntheticQuote& q, char source) {
        for (const MakerQuote& m : MakersNearInside(q, options.seed, source == '^')) {
            auto* item = new CQuoteItem;
            item->Instrument = source == '^' ? 'O' : 'E';
            item->Sym = q.Sym;
            item->Market = source;
            item->QuoteType = '2';
            item->Exch = m.Maker;
            item->BidPrice = m.BidPrice;
            item->BidSize = m.BidSize;
            item->AskPrice = m.AskPrice;
            item->AskSize = m.AskSize;
            item->UpdateTime = TimeText("%H%M%S");
            item->SetPriceFlag(1);
            item->SetPriceFlag(2);
            reply.AddQuoteItem(item);
        }
    }

    bool OnQuoteRqst(Conn& c, CBaseMsg& base) {
        CQuoteRqstMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        const bool subscribe = rq.Registering;
        const bool answer = rq.Registering || rq.SnapQuote;
        CQuoteRplyMsg reply;  // level 1
        std::vector<std::unique_ptr<CQuoteRplyMsg>> depthReplies;  // level 2, one per symbol: each book whole
        CQuoteRplyMsg bad;    // the symbols this feed does not know
        for (std::string entry = rq.GetFirstSym(); !entry.empty(); entry = rq.GetNextSym()) {
            std::string sym;
            char source = 0;
            if (!SplitKey(entry, rq.Market, sym, source))
                continue;
            // Ticks, time and sales and other kinds have no stream here.
            if (std::strchr("&tr", source) != nullptr)
                continue;
            if (!answer) {
                RemoveQuoteSub(c, Key(sym, source), true);
                continue;
            }
            if (reply.GetQuoteItemCount() + bad.GetQuoteItemCount() + static_cast<int>(depthReplies.size()) >=
                static_cast<int>(kMaxKeysPerConnection))
                break;  // one reply stays well inside a frame
            if (!KnownSymbol(sym)) {
                auto* item = new CQuoteItem;
                item->Sym = sym;
                item->Market = source;
                bad.AddQuoteItem(item);
                continue;
            }
            const SyntheticQuote* q = feed.Get(sym);
            if (q == nullptr)
                continue;
            if (subscribe)
                AddQuoteSub(c, sym, source);
            if (IsDepthSource(source) || rq.Level == 2) {
                auto one = std::make_unique<CQuoteRplyMsg>();
                AddDepthItems(*one, *q, IsDepthSource(source) ? source : '2');
                depthReplies.push_back(std::move(one));
                continue;
            }
            auto* item = new CQuoteItem;
            FillItem(*item, *q, source);
            if (rq.FundamentalData != 0)
                AddReferenceValues(*item, *q);
            if (c.region == kOptionsRegion || source == 'O')
                AddOptionTerms(*item, *q);
            reply.AddQuoteItem(item);
        }
        if (!answer)
            return true;
        if (reply.GetQuoteItemCount() > 0) {
            reply.GetDestFromSource(&rq);
            CopyRequest(reply, rq);
            reply.Level = 1;
            Send(c, reply);
        }
        for (auto& d : depthReplies) {
            d->GetDestFromSource(&rq);
            CopyRequest(*d, rq);
            d->Level = 2;
            Send(c, *d);
        }
        if (bad.GetQuoteItemCount() > 0) {
            bad.GetDestFromSource(&rq);
            CopyRequest(bad, rq);
            bad.AddRejectReason(MsgRejectReasons::InvalidSym);
            Send(c, bad);
        }
        return true;
    }

    // A step's level 2 quotes: one quote message per maker.
    void SendDepthQuotes(const SyntheticQuote& q, char source, const std::set<int>& ids) {
        CQuoteMsg m;
        for (const MakerQuote& mk : MakersNearInside(q, options.seed, source == '^')) {
            m.Clear();
            m.Object.clear();
            m.Instrument = source == '^' ? 'O' : 'E';
            m.Sym = q.Sym;
            m.Market = source;
            m.QuoteType = '2';
            m.Level = 2;
            m.Exch = mk.Maker;
            m.BidPrice = mk.BidPrice;
            m.BidSize = mk.BidSize;
            m.AskPrice = mk.AskPrice;
            m.AskSize = mk.AskSize;
            m.UpdateTime = TimeText("%H%M%S");
            m.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
            std::string text;
            if (!m.TvlEncode(text))
                continue;
            for (int id : ids)
                if (auto it = conns.find(id); it != conns.end())
                    SendText(*it->second, text);
        }
    }

    // One step of the feed: every subscribed key gets its quote, and the resting orders meet it.
    void Tick() {
        feed.StepAll();
        CQuoteMsg msg;
        for (auto& [sym, sources] : quoteSubs) {
            const SyntheticQuote* q = feed.Find(sym);
            if (q == nullptr)
                continue;
            for (auto& [source, ids] : sources) {
                if (IsDepthSource(source)) {
                    SendDepthQuotes(*q, source, ids);
                    continue;
                }
                std::string text;
                if (options.compact) {
                    // The compact second quote form, keyed by the symbol and its source.
                    CQuoteItem item;
                    FillItem(item, *q, source);
                    CQuote2Msg q2(&item);
                    q2.Object = Key(q->Sym, source);
                    // The last trade, bid and ask changed with this step.
                    for (int bit : {0, 5, 6})
                        q2.UpdateFlags[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(1u << (bit % 8));
                    if (q2.TvlEncode2(text) == 0)
                        continue;
                } else {
                    FillQuote(msg, *q, source);
                    if (!msg.TvlEncode(text))
                        continue;
                }
                for (int id : ids)
                    if (auto it = conns.find(id); it != conns.end())
                        SendText(*it->second, text);
            }
        }
        MarketEvents();
        for (auto& [id, c] : conns)
            if (c->role == Role::Qcs && !c->books.empty())
                SendBookUpdates(*c);
        for (const std::string& sym : feed.Symbols())
            if (const SyntheticQuote* q = feed.Find(sym)) {
                ApplyFills(engine.OnQuote(*q), q);
                if (!waiting.empty())
                    TriggerStops(*q);
            }
        // The close: at 16:00 local time once a day, or when a test asks for it.
        const std::string hhmm = TimeText("%H%M");
        if (closeRequested.exchange(false) || (hhmm == "1600" && lastCloseDay != DayText(0))) {
            if (hhmm == "1600")
                lastCloseDay = DayText(0);
            RunClose();
        }
    }

    // ---- orders -------------------------------------------------------------------------------

    void Reject(Conn& c, const COrderMsg& rq, MsgReasons kind, MsgRejectReasons why, const char* text) {
        COrderMsg m;
        m.GetDestFromSource(&rq);
        m.SetRequestKind(kind);
        m.AddRejectReason(why);
        m.Acct = rq.Acct;
        m.Sym = rq.Sym;
        m.Side = rq.Side;
        m.Qty = rq.Qty;
        m.PriceType = rq.PriceType;
        m.LmtPrice = rq.LmtPrice;
        m.Tif = rq.Tif;
        m.Dest = rq.Dest;
        m.ClOrdId = rq.ClOrdId;
        m.TempId = rq.TempId;
        m.BatchId = rq.BatchId;
        m.RecordId = rq.RecordId;
        m.Text = text;
        Send(c, m);
    }

    static void FillUpdate(COrderUpdateMsg& u, const OrderRecord& o, const SyntheticQuote* q) {
        u.Object = o.Acct;
        u.Type = 'O';
        u.Instrument = o.Instrument;
        FillOrderData(u, o, q);
    }

    static void FillOrderData(tvl::msg::orders::OrderUpdateData& u, const OrderRecord& o, const SyntheticQuote* q) {
        u.Station = o.User;
        u.Acct = o.Acct;
        u.SeqNo = o.SeqNo;
        u.ClOrdId = o.ClOrdId;
        u.ExchOrderId = o.ExchOrderId;
        u.Side = o.Side;
        u.Qty = o.Qty;
        u.LvsQty = o.LvsQty;
        u.Sym = o.Sym;
        u.LmtPrice = o.LmtPrice;
        u.PriceType = o.PriceType;
        u.Tif = o.Tif;
        u.Dest = o.Dest;
        u.Status = o.Status;
        u.CumExecQty = o.CumExecQty;
        u.AvgExecPrice = o.AvgExecPrice;
        u.OrderTime = o.OrderTime;
        u.UpdateTime = TimeText("%Y%m%d%H%M%S");
        u.RecordId = o.RecordId;
        u.TempId = o.TempId;
        u.BatchId = o.BatchId;
        u.SenderPid = o.User;
        if (q != nullptr) {
            u.LastPrice = q->LastPrice;
            u.BidPrice = q->BidPrice;
            u.AskPrice = q->AskPrice;
        }
    }

    void SendUpdate(const OrderRecord& o, char action, const SyntheticQuote* q) {
        COrderUpdateMsg u;
        u.Action = action;
        FillUpdate(u, o, q);
        std::string text;
        if (!u.TvlEncode(text))
            return;
        ForAccount(o.Acct, MsgTypes::OrderUpdateMsg, [&](Conn& c) { SendText(c, text); });
    }

    void ApplyFills(const std::vector<Fill>& fills, const SyntheticQuote* q) {
        for (const Fill& f : fills) {
            auto it = orders.find(f.RecordId);
            if (it == orders.end())
                continue;
            OrderRecord& o = it->second;
            const double before = o.AvgExecPrice * o.CumExecQty;
            o.CumExecQty += f.Qty;
            o.AvgExecPrice = (before + f.Price * f.Qty) / o.CumExecQty;
            o.LvsQty = std::max(0, o.Qty - o.CumExecQty);
            o.Status = static_cast<int>(o.LvsQty == 0 ? OrderStatus::Filled : OrderStatus::PartiallyFilled);
            SendUpdate(o, 'C', q);
            SendTrade(o, f);
            SendPosition(o, f);
            CancelOcoSiblings(o.RecordId);
        }
    }

    void SendTrade(const OrderRecord& o, const Fill& f) {
        CTradeUpdateMsg t;
        t.Action = 'A';
        t.Type = 'T';
        t.SubType = 'N';
        t.Object = o.Acct;
        t.Station = o.User;
        t.Acct = o.Acct;
        t.SeqNo = o.SeqNo;
        t.ClOrdId = o.ClOrdId;
        t.ExchOrderId = o.ExchOrderId;
        t.RecordId = nextTradeId++;
        t.ExchExecId = "E" + std::to_string(t.RecordId);
        t.Side = o.Side;
        t.Qty = f.Qty;
        t.LvsQty = o.LvsQty;
        t.Sym = o.Sym;
        t.ExecPrice = f.Price;
        t.LmtPrice = o.LmtPrice;
        t.PriceType = o.PriceType;
        t.Tif = o.Tif;
        t.Dest = o.Dest;
        t.OrderTime = o.OrderTime;
        t.TradeTime = t.UpdateTime = TimeText("%Y%m%d%H%M%S");
        t.OrderRecordId = o.RecordId;
        t.BatchId = o.BatchId;
        t.Instrument = o.Instrument;
        if (trades.size() < kMaxOrders)
            trades[t.RecordId] = {o.Instrument, static_cast<const tvl::msg::trades::TradeUpdateData&>(t)};
        std::string text;
        if (t.TvlEncode(text))
            ForAccount(o.Acct, MsgTypes::TradeUpdateMsg, [&](Conn& c) { SendText(c, text); });
    }

    void SendPosition(const OrderRecord& o, const Fill& f) {
        PositionRecord& p = positions[{o.Acct, o.Sym}];
        if (p.RecordId == 0) {
            p.RecordId = nextPositionId++;
            p.Instrument = o.Instrument;
        }
        if (IsBuySide(o.Side)) {
            p.SharesBot += f.Qty;
            p.TicketsBot += 1;
            p.DollarsBot += f.Qty * f.Price;
        } else {
            p.SharesSld += f.Qty;
            p.TicketsSld += 1;
            p.DollarsSld += f.Qty * f.Price;
        }
        CPositionMsg m;
        m.Object = o.Acct;
        m.Instrument = p.Instrument;
        FillPosition(m, o.Acct, o.Sym, p);
        std::string text;
        if (m.TvlEncode(text))
            ForAccount(o.Acct, MsgTypes::PositionMsg, [&](Conn& c) { SendText(c, text); });
    }

    // How an accepted order waits before it meets the market: not at all, for its stop price, or
    // for the close.
    enum class Hold { None, Stop, Close };
    struct Waiting {
        Hold kind = Hold::None;
        double stop = 0.0;
        MatchingEngine::OrderTerms terms;
    };
    // Accepted orders that wait for their stop price or for the close, by record id.
    std::map<int, Waiting> waiting;

    // The order terms of a request, or false (reject reason set) when they cannot trade here.
    static bool Terms(const COrderMsg& rq, MatchingEngine::OrderTerms& t, MsgRejectReasons& why, Hold& hold) {
        if (!IsBuySide(rq.Side) && !IsSellSide(rq.Side)) {
            why = MsgRejectReasons::NotSupported;
            return false;
        }
        if (rq.Qty <= 0 || rq.Qty > kMaxOrderQty) {
            why = MsgRejectReasons::InvalidQty;
            return false;
        }
        auto price = [](double p) { return p > 0.0 && p < 1e9; };
        t.Buy = IsBuySide(rq.Side);
        t.Qty = rq.Qty;
        hold = Hold::None;
        switch (static_cast<PriceTypes>(rq.PriceType)) {
        case PriceTypes::Mkt:
        case PriceTypes::MktClo:
            t.Market = true;
            hold = rq.PriceType == static_cast<int>(PriceTypes::MktClo) ? Hold::Close : Hold::None;
            return true;
        case PriceTypes::Lmt:
        case PriceTypes::LmtClo:
            if (!price(rq.LmtPrice))
                break;
            t.Market = false;
            t.LmtPrice = rq.LmtPrice;
            hold = rq.PriceType == static_cast<int>(PriceTypes::LmtClo) ? Hold::Close : Hold::None;
            return true;
        case PriceTypes::LmtStp:  // a stop: a market order once the stop price trades
            if (!price(rq.StpPrice))
                break;
            t.Market = true;
            hold = Hold::Stop;
            return true;
        case PriceTypes::LmtStpLmt:  // a stop limit: a limit order once the stop price trades
            if (!price(rq.StpPrice) || !price(rq.LmtPrice))
                break;
            t.Market = false;
            t.LmtPrice = rq.LmtPrice;
            hold = Hold::Stop;
            return true;
        default:
            break;
        }
        why = MsgRejectReasons::NotSupported;
        return false;
    }

    // Test symbols that give the server's order refusals the workstation has its own handling for.
    static bool TestSymbolRefusal(const COrderMsg& rq, MsgRejectReasons& why, const char*& text) {
        if (rq.Sym == "NXRULE") {
            why = MsgRejectReasons::NxRules;
            text = "Order violates the exchange's rules.";
            return true;
        }
        if (rq.Sym == "NX30") {
            why = MsgRejectReasons::Nx30SecRule;
            text = "Order within 30 seconds of a similar order.";
            return true;
        }
        // Short sales (every sell side but the plain sell) of the hard-to-borrow test symbol.
        if (rq.Sym == "HTB" && IsSellSide(rq.Side) && rq.Side != 'S') {
            why = MsgRejectReasons::HardToBorrow;
            text = "Symbol is hard to borrow.";
            return true;
        }
        return false;
    }

    bool OnOrder(Conn& c, CBaseMsg& base) {
        COrderMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        switch (rq.GetRequestKind()) {
        case MsgReasons::Create:
            OnCreate(c, rq);
            break;
        case MsgReasons::Cancel:
            OnCancel(c, rq);
            break;
        case MsgReasons::Replace:
            OnReplace(c, rq);
            break;
        default:
            Reject(c, rq, rq.GetRequestKind(), MsgRejectReasons::NotSupported, "Request not supported.");
            break;
        }
        return true;
    }

    void OnCreate(Conn& c, const COrderMsg& rq) {
        MatchingEngine::OrderTerms terms;
        MsgRejectReasons why = MsgRejectReasons::Unknown;
        Hold hold = Hold::None;
        const char* refusal = nullptr;
        if (!KnownSymbol(rq.Sym)) {
            Reject(c, rq, MsgReasons::Create, MsgRejectReasons::InvalidSym, "Unknown symbol.");
            return;
        }
        if (!Terms(rq, terms, why, hold)) {
            Reject(c, rq, MsgReasons::Create, why, "Order terms not supported.");
            return;
        }
        if (TestSymbolRefusal(rq, why, refusal)) {
            Reject(c, rq, MsgReasons::Create, why, refusal);
            return;
        }
        const SyntheticQuote* q = feed.Get(rq.Sym);
        if (q == nullptr || orders.size() >= kMaxOrders) {
            Reject(c, rq, MsgReasons::Create, MsgRejectReasons::CannotCreate, "Order limit reached.");
            return;
        }
        const UserProfile* profile = users.Profile(c.user);
        std::string acct = rq.Acct;
        if (acct.empty() && profile != nullptr && !profile->Accounts.empty())
            acct = profile->Accounts.front().Name;
        if (!MaySee(c, acct)) {
            Reject(c, rq, MsgReasons::Create, MsgRejectReasons::InvalidAcct, "Account not permitted.");
            return;
        }
        OrderRecord o;
        o.RecordId = nextRecordId++;
        o.Instrument = rq.Instrument;
        o.User = c.user;
        o.Acct = acct;
        o.Sym = rq.Sym;
        o.ClOrdId = rq.ClOrdId.empty() ? "TS" + std::to_string(o.RecordId) : rq.ClOrdId;
        o.ExchOrderId = "X" + std::to_string(o.RecordId);
        o.TempId = rq.TempId;
        o.BatchId = rq.BatchId;
        o.Dest = rq.Dest;
        o.OrderTime = TimeText("%Y%m%d%H%M%S");
        o.Side = rq.Side;
        o.Tif = rq.Tif;
        o.PriceType = rq.PriceType;
        o.LmtPrice = terms.Market ? 0.0 : terms.LmtPrice;
        o.StpPrice = hold == Hold::Stop ? rq.StpPrice : 0.0;
        o.SeqNo = rq.SeqNo;
        o.Qty = o.LvsQty = rq.Qty;
        o.Status = static_cast<int>(OrderStatus::New);
        auto& stored = orders.emplace(o.RecordId, std::move(o)).first->second;
        // The update goes first: it carries the TempId that ties the sent order to its record id,
        // which the order id message then refers to.
        SendUpdate(stored, 'A', q);
        COrderIdMsg id;
        id.GetDestFromSource(&rq);
        id.Object = stored.Acct;
        id.Acct = stored.Acct;
        id.ClOrdId = stored.ClOrdId;
        id.ExchOrderId = stored.ExchOrderId;
        id.RecordId = stored.RecordId;
        id.SenderPid = stored.User;
        Send(c, id);
        SendLog(stored, "Order accepted: " + std::to_string(stored.Qty) + " " + stored.Sym);
        if (hold != Hold::None) {
            waiting[stored.RecordId] = {hold, stored.StpPrice, terms};
            return;
        }
        Enter(stored, terms, q);
    }

    // The order meets the market; an IOC order's remainder is cancelled at once.
    void Enter(OrderRecord& o, const MatchingEngine::OrderTerms& terms, const SyntheticQuote* q) {
        const int rid = o.RecordId;
        ApplyFills(engine.Add(o.Sym, rid, terms, *q), q);
        auto it = orders.find(rid);
        if (it == orders.end() || it->second.Tif != 'I' || !engine.Cancel(rid))
            return;
        it->second.LvsQty = 0;
        it->second.Status = static_cast<int>(OrderStatus::Canceled);
        SendUpdate(it->second, 'C', q);
        SendLog(it->second, "IOC remainder cancelled.");
    }

    // A log line of the order for the sessions that registered its account for log records.
    void SendLog(const OrderRecord& o, const std::string& line) {
        CLogMsg m;
        m.Object = o.Acct;
        m.Acct = o.Acct;
        m.Time = TimeText("%Y%m%d%H%M%S");
        m.LogMsg = line;
        m.OrderRecordId = o.RecordId;
        m.Station = o.User;
        m.Type = 'R';
        m.Side = o.Side;
        m.Dest = o.Dest;
        std::string text;
        if (m.TvlEncode(text))
            ForAccount(o.Acct, MsgTypes::LogMsg, [&](Conn& c) { SendText(c, text); });
    }

    // Stops whose price has traded become live orders; the trigger is announced first (143).
    void TriggerStops(const SyntheticQuote& q) {
        std::vector<int> fired;
        for (const auto& [rid, w] : waiting) {
            if (w.kind != Hold::Stop)
                continue;
            auto it = orders.find(rid);
            if (it == orders.end() || it->second.Sym != q.Sym)
                continue;
            if (w.terms.Buy ? q.LastPrice >= w.stop : q.LastPrice <= w.stop)
                fired.push_back(rid);
        }
        for (int rid : fired) {
            const Waiting w = waiting[rid];
            waiting.erase(rid);
            OrderRecord& o = orders[rid];
            CGeneralEventMsg ev;
            ev.Object = o.Acct;
            ev.Event = 1;
            ev.OrderRecordId = rid;
            ev.TriggerPrice = q.LastPrice;
            ev.ValidFields = CGeneralEventMsg::kValidOrderRecordId | CGeneralEventMsg::kValidTriggerPrice;
            std::string text;
            if (ev.TvlEncode(text))
                ForAccount(o.Acct, MsgTypes::GeneralEventMsg, [&](Conn& c) { SendText(c, text); });
            SendLog(o, "Stop triggered at " + FormatPrice(q.LastPrice) + ".");
            Enter(o, w.terms, &q);
        }
    }

    static std::string FormatPrice(double p) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", p);
        return buf;
    }

    // The closing cross: market-on-close orders fill at the last price, limit-on-close orders when
    // their limit reaches it; the others expire.
    void RunClose() {
        std::vector<int> held;
        for (const auto& [rid, w] : waiting)
            if (w.kind == Hold::Close)
                held.push_back(rid);
        for (int rid : held) {
            const Waiting w = waiting[rid];
            waiting.erase(rid);
            OrderRecord& o = orders[rid];
            const SyntheticQuote* q = feed.Find(o.Sym);
            if (q == nullptr)
                continue;
            const bool fills = w.terms.Market || (w.terms.Buy ? w.terms.LmtPrice >= q->LastPrice : w.terms.LmtPrice <= q->LastPrice);
            if (fills) {
                ApplyFills({Fill{rid, o.LvsQty, q->LastPrice}}, q);
            } else {
                o.LvsQty = 0;
                o.Status = static_cast<int>(OrderStatus::Expired);
                SendUpdate(o, 'C', q);
            }
        }
    }

    // The order a cancel or replace names, on an account the trader may see: by record id, else by its client order id.
    OrderRecord* FindOrder(const Conn& c, const COrderMsg& rq) {
        if (rq.RecordId > 0) {
            auto it = orders.find(rq.RecordId);
            return it != orders.end() && MaySee(c, it->second.Acct) ? &it->second : nullptr;
        }
        const std::string& id = !rq.OrigClOrdId.empty() ? rq.OrigClOrdId : rq.OldClOrdId;
        if (id.empty())
            return nullptr;
        for (auto& [rid, o] : orders)
            if (o.ClOrdId == id && MaySee(c, o.Acct))
                return &o;
        return nullptr;
    }

    void OnCancel(Conn& c, const COrderMsg& rq) {
        OrderRecord* o = FindOrder(c, rq);
        if (o == nullptr) {
            Reject(c, rq, MsgReasons::Cancel, MsgRejectReasons::NotFound, "Order not found.");
            return;
        }
        const bool held = waiting.erase(o->RecordId) != 0;
        if (!held && !engine.Cancel(o->RecordId)) {
            Reject(c, rq, MsgReasons::Cancel, MsgRejectReasons::OrderClosed, "Order is closed.");
            return;
        }
        // The cancel is acknowledged, then the order passes through pending cancel to cancelled.
        CAckMsg ack;
        ack.GetDestFromSource(&rq);
        ack.Object = o->Acct;
        ack.Acct = o->Acct;
        ack.Sym = o->Sym;
        ack.ClOrdId = o->ClOrdId;
        ack.OrderRecordId = o->RecordId;
        ack.SeqNo = o->SeqNo;
        Send(c, ack);
        const SyntheticQuote* q = feed.Find(o->Sym);
        o->Status = static_cast<int>(OrderStatus::PendingCancel);
        SendUpdate(*o, 'C', q);
        o->LvsQty = 0;
        o->Status = static_cast<int>(OrderStatus::Canceled);
        SendUpdate(*o, 'C', q);
        SendLog(*o, "Order cancelled.");
    }

    void OnReplace(Conn& c, const COrderMsg& rq) {
        OrderRecord* o = FindOrder(c, rq);
        if (o == nullptr) {
            Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::NotFound, "Order not found.");
            return;
        }
        if (waiting.count(o->RecordId) != 0) {
            Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::NotSupported, "A waiting stop or close order cannot be replaced.");
            return;
        }
        if (!engine.IsResting(o->RecordId)) {
            Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::OrderClosed, "Order is closed.");
            return;
        }
        MatchingEngine::OrderTerms terms;
        MsgRejectReasons why = MsgRejectReasons::Unknown;
        COrderMsg probe;
        probe.Side = o->Side;
        probe.Qty = rq.Qty > 0 ? rq.Qty : o->Qty;
        probe.PriceType = rq.PriceType != 0 ? rq.PriceType : o->PriceType;
        probe.LmtPrice = rq.LmtPrice != 0.0 ? rq.LmtPrice : o->LmtPrice;
        Hold hold = Hold::None;
        if (!Terms(probe, terms, why, hold) || hold != Hold::None) {
            why = hold != Hold::None ? MsgRejectReasons::NotSupported : why;
            Reject(c, rq, MsgReasons::Replace, why, "Order terms not supported.");
            return;
        }
        terms.Qty = probe.Qty - o->CumExecQty;
        if (terms.Qty <= 0) {
            Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::InvalidQty, "Quantity below what is filled.");
            return;
        }
        const SyntheticQuote* q = feed.Find(o->Sym);
        if (q == nullptr)
            return;
        std::vector<Fill> fills;
        engine.Replace(o->RecordId, terms, *q, fills);
        o->Qty = probe.Qty;
        o->LvsQty = terms.Qty;
        o->PriceType = probe.PriceType;
        o->LmtPrice = terms.Market ? 0.0 : terms.LmtPrice;
        if (!rq.ClOrdId.empty())
            o->ClOrdId = rq.ClOrdId;
        o->Status = static_cast<int>(OrderStatus::PendingReplace);
        SendUpdate(*o, 'C', q);
        o->Status = static_cast<int>(OrderStatus::Replaced);
        SendUpdate(*o, 'C', q);
        ApplyFills(fills, q);
    }

    // ---- accounts and registrations ---------------------------------------------------------

    static constexpr std::size_t kMaxRegistrations = 4096;
    static constexpr const char* kBackOfficeGroup = "BO1";

    // The objects a trader may register: its accounts, its station ("<id>-S") and the back-office
    // group of its accounts ("<group>-B").
    bool MayRegister(const Conn& c, const std::string& object) const {
        const UserProfile* p = users.Profile(c.user);
        if (p == nullptr)
            return false;
        if (p->HasAccount(object) || Lower(object) == Lower(c.user) + "-s")
            return true;
        if (object == std::string(kBackOfficeGroup) + "-B")
            return std::any_of(p->Accounts.begin(), p->Accounts.end(), [](const AccountProfile& a) { return a.BackOffice; });
        return false;
    }

    bool OnCsRegister(Conn& c, CBaseMsg& base) {
        CRegisterMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        c.registeredAny = true;
        for (const std::string& object : rq.RegisterObjects) {
            if (!MayRegister(c, object))
                continue;
            for (MsgTypes t : rq.RegisterMsgTypes) {
                const int type = static_cast<int>(t);
                if (rq.Registering) {
                    // A connection's registrations stop at their bound.
                    if (c.registrationCount < kMaxRegistrations && c.registrations[object].insert(type).second)
                        ++c.registrationCount;
                } else if (auto it = c.registrations.find(object); it != c.registrations.end() && it->second.erase(type)) {
                    --c.registrationCount;
                    if (it->second.empty())
                        c.registrations.erase(it);
                }
            }
        }
        return true;
    }

    static bool Registered(const Conn& c, const std::string& object, MsgTypes type) {
        auto it = c.registrations.find(object);
        return it != c.registrations.end() && it->second.count(static_cast<int>(type)) != 0;
    }

    // Every logged-in CS session whose trader may see the account and that registered the account
    // (or, for positions, its back-office group) for the type: an order's news goes to each. A
    // session that has registered nothing yet gets the news of all its accounts.
    template <class F>
    void ForAccount(const std::string& acct, MsgTypes type, F&& f) {
        std::string group;
        if (type == MsgTypes::PositionMsg)
            if (const AccountProfile* a = AccountOf(acct); a != nullptr && a->BackOffice)
                group = std::string(kBackOfficeGroup) + "-B";
        for (auto& [id, c] : conns)
            if (c->role == Role::Cs && c->loggedIn && !c->dead && !c->closing && MaySee(*c, acct) &&
                (!c->registeredAny || Registered(*c, acct, type) || (!group.empty() && Registered(*c, group, type))))
                f(*c);
    }

    const AccountProfile* AccountOf(const std::string& acct) const {
        const std::string owner = users.OwnerOf(acct);
        const UserProfile* p = owner.empty() ? nullptr : users.Profile(owner);
        if (p == nullptr)
            return nullptr;
        for (const AccountProfile& a : p->Accounts)
            if (a.Name == acct)
                return &a;
        return nullptr;
    }

    static char InstrumentOf(const AccountProfile& a) { return a.Type == 'F' ? 'F' : a.Type == 'X' ? 'X' : 'E'; }

    void FillAccount(CAcctItem& item, const AccountProfile& a) const {
        item.Instrument = InstrumentOf(a);
        item.Acct = a.Name;
        item.Description = a.Type == 'M' ? "Margin" : a.Type == 'C' ? "Cash" : a.Type == 'F' ? "Futures" : "Forex";
        item.AcctType = a.Type == 'C' ? 'C' : 'M';
        item.GroupId = "G1";
        if (a.BackOffice) {
            item.Flags3 |= 0x8000;
            item.BoGroupId = kBackOfficeGroup;
        }
        const double bp = a.BuyingPower > 0 ? a.BuyingPower : 1000000.0;
        item.Equity = bp / (a.Type == 'M' ? 4.0 : 1.0);
        item.NetLiq = item.Equity;
        item.CashAvailable = a.Type == 'C' ? bp : item.Equity;
        item.DayBuyPower = bp;
        item.NightBuyPower = a.Type == 'M' ? bp / 2 : bp;
        item.DayMulti = a.Type == 'M' ? 4.0 : 1.0;
        item.NightMulti = a.Type == 'M' ? 2.0 : 1.0;
        item.GetBuyPower = 1;
        // Risk limits: a loss, size and order count a test can reach.
        item.MaxLoss = bp / 20;
        item.MaxLossAction = 'W';
        item.MaxQty = 100000;
        item.MaxDollar = bp / 2;
        item.MaxOpenOrders = 500;
        item.MaxOpenQty = 1000000;
        item.BaseCurrency = "USD";
        item.UpdateTime = TimeText("%Y%m%d%H%M%S");
    }

    // 48: the trader's accounts after LastAcct, a page at a time; Flags 2 asks for the group list.
    bool OnAcctRqst(Conn& c, CBaseMsg& base) {
        CAcctRqstMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        const UserProfile* p = users.Profile(c.user);
        CAcctRplyMsg reply;
        reply.GetDestFromSource(&rq);
        reply.Object = rq.Object;
        reply.Station = rq.Station;
        reply.Acct = rq.Acct;
        reply.Flags = rq.Flags;
        reply.LastAcct = rq.LastAcct;
        const std::size_t page = rq.RecordCnt > 0 ? std::min<std::size_t>(kMaxPageItems, static_cast<std::size_t>(rq.RecordCnt))
                                                  : kMaxPageItems;
        reply.RecordCnt = static_cast<int>(page);
        if (p != nullptr && (rq.Flags & 0x2) != 0) {
            for (const AccountProfile& a : p->Accounts) {
                if (!a.BackOffice)
                    continue;
                auto* g = new CAcctGroupIdItem;
                g->Acct = a.Name;
                g->GroupId = "G1";
                g->BoGroupId = kBackOfficeGroup;
                g->Description = "Back office";
                reply.AcctGroupIdList.Add(g);
            }
        } else if (p != nullptr) {
            // In name order, so that LastAcct says where the next page begins.
            std::vector<const AccountProfile*> sorted;
            for (const AccountProfile& a : p->Accounts)
                if ((rq.Acct.empty() || rq.Acct == a.Name) && a.Name > rq.LastAcct)
                    sorted.push_back(&a);
            std::sort(sorted.begin(), sorted.end(), [](auto* x, auto* y) { return x->Name < y->Name; });
            for (const AccountProfile* a : sorted) {
                if (static_cast<std::size_t>(reply.AcctList.GetCount()) >= page)
                    break;
                auto* item = new CAcctItem;
                FillAccount(*item, *a);
                reply.AcctList.Add(item);
            }
        }
        Send(c, reply);
        return true;
    }

    // ---- the other order-server and quote-server requests ----------------------------------------

    // Requests answered with their reply type and nothing in it (routing and object only): lists
    // this server keeps nothing for, maintenance it takes as done, and what it does not serve.
    static MsgTypes EmptyReplyOf(Role role, MsgTypes request) {
        struct Pair {
            MsgTypes rq, rp;
        };
        static const Pair kCs[] = {
            {MsgTypes::OrderQueryRqstMsg, MsgTypes::OrderQueryRplyMsg},
            {MsgTypes::TradeQueryRqstMsg, MsgTypes::TradeQueryRplyMsg},
            {MsgTypes::PropDestListRqstMsg, MsgTypes::PropDestListRplyMsg},
            {MsgTypes::RiskListRqstMsg, MsgTypes::RiskListRplyMsg},
            {MsgTypes::MarginTierRqstMsg, MsgTypes::MarginTierRplyMsg},
            {MsgTypes::InterestRateRqstMsg, MsgTypes::InterestRateRplyMsg},
            {MsgTypes::CommListRqstMsg, MsgTypes::CommListRplyMsg},
            {MsgTypes::StationListRqstMsg, MsgTypes::StationListRplyMsg},
            {MsgTypes::AcctMaintRqstMsg, MsgTypes::AcctMaintRplyMsg},
            {MsgTypes::StationMaintRqstMsg, MsgTypes::StationMaintRplyMsg},
            {MsgTypes::TradeMaintRqstMsg, MsgTypes::TradeMaintRplyMsg},
            {MsgTypes::OrderMaintRqstMsg, MsgTypes::OrderMaintRplyMsg},
            {MsgTypes::OpeningPositionMaintRqstMsg, MsgTypes::OpeningPositionMaintRplyMsg},
            {MsgTypes::ConversionMaintRqstMsg, MsgTypes::ConversionMaintRplyMsg},
            {MsgTypes::BulletMaintRqstMsg, MsgTypes::BulletMaintRplyMsg},
            {MsgTypes::InterestRateMaintRqstMsg, MsgTypes::InterestRateMaintRplyMsg},
            {MsgTypes::CommMaintRqstMsg, MsgTypes::CommMaintRplyMsg},
            {MsgTypes::HtbMaintRqstMsg, MsgTypes::HtbMaintRplyMsg},
            {MsgTypes::EpMaintRqstMsg, MsgTypes::EpMaintRplyMsg},
            {MsgTypes::BulletRoutingMaintRqstMsg, MsgTypes::BulletRoutingMaintRplyMsg},
            {MsgTypes::AcctAllocMaintRqstMsg, MsgTypes::AcctAllocMaintRplyMsg},
            // Records, logs, mail, allocations, baskets and the other lists the workstation's
            // later windows ask for.
            {MsgTypes::TradeRecordRqstMsg, MsgTypes::TradeRecordRplyMsg},
            {MsgTypes::OrderRecordRqstMsg, MsgTypes::OrderRecordRplyMsg},
            {MsgTypes::LogListRqstMsg, MsgTypes::LogListRplyMsg},
            {MsgTypes::MailListRqstMsg, MsgTypes::MailListRplyMsg},
            {MsgTypes::DestListRqstMsg, MsgTypes::DestListRplyMsg},
            {MsgTypes::RoutingRqstMsg, MsgTypes::RoutingRplyMsg},
            {MsgTypes::ServerIdListRqstMsg, MsgTypes::ServerIdListRplyMsg},
            {MsgTypes::AcctListRqstMsg, MsgTypes::AcctListRplyMsg},
            {MsgTypes::EpListRqstMsg, MsgTypes::EpListRplyMsg},
            {MsgTypes::LoginStatusRqstMsg, MsgTypes::LoginStatusRplyMsg},
            {MsgTypes::BulletRoutingListRqstMsg, MsgTypes::BulletRoutingListRplyMsg},
            {MsgTypes::AcctAllocListRqstMsg, MsgTypes::AcctAllocListRplyMsg},
            {MsgTypes::StationSymListRqstMsg, MsgTypes::StationSymListRplyMsg},
            {MsgTypes::BasketListRqstMsg, MsgTypes::BasketListRplyMsg},
            {MsgTypes::BasketOrderListRqstMsg, MsgTypes::BasketOrderListRplyMsg},
            {MsgTypes::FuturesSymListRqstMsg, MsgTypes::FuturesSymListRplyMsg},
        };
        static const Pair kQcs[] = {
            {MsgTypes::TopTenRqstMsg, MsgTypes::TopTenRplyMsg},
            {MsgTypes::NewsStoryRqstMsg, MsgTypes::NewsStoryRplyMsg},
            {MsgTypes::MdxListRqstMsg, MsgTypes::MdxListRplyMsg},
            {MsgTypes::ScannerRqstMsg, MsgTypes::ScannerMsg},
            {MsgTypes::ScannerListRqstMsg, MsgTypes::ScannerListRplyMsg},
            {MsgTypes::SymLookupRqstMsg, MsgTypes::SymLookupRplyMsg},
            {MsgTypes::SymInfoRqstMsg, MsgTypes::SymInfoRplyMsg},
            {MsgTypes::BookOfBrokersRqstMsg, MsgTypes::BookOfBrokersRplyMsg},
            {MsgTypes::FuturesSymListRqstMsg, MsgTypes::FuturesSymListRplyMsg},
        };
        const auto find = [&](const auto& table) {
            for (const Pair& p : table)
                if (p.rq == request)
                    return p.rp;
            return MsgTypes::Unknown;
        };
        return role == Role::Cs ? find(kCs) : role == Role::Qcs ? find(kQcs) : MsgTypes::Unknown;
    }

    // The reply of the given type to base: its routing turned back to the asker, its object kept.
    void SendEmptyReply(Conn& c, const CBaseMsg& base, MsgTypes replyType) {
        CBaseMsg reply(replyType);
        reply.GetDestFromSource(&base);
        reply.Object = base.Object;
        reply.Instrument = base.Instrument;
        std::string text;
        if (reply.CBaseMsg::TvlEncode(text) && reply.TvlFinalEncode(text))
            SendText(c, text);
    }

    // 71: a mail to other traders, delivered to their sessions as 70; at most 4 KiB of text.
    bool OnNewMail(Conn& c, CBaseMsg& base) {
        CNewMailMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        if (rq.Text.size() > kMaxMailBytes || rq.StationList.size() > 100)
            return true;
        CMailMsg mail;
        mail.Text = rq.Text;
        mail.Time = TimeText("%Y%m%d%H%M%S");
        mail.OriginPid = c.user;
        mail.Flags = rq.Flags;
        for (const std::string& to : rq.StationList) {
            if (!users.Has(to))
                continue;
            mail.Object = mail.Station = to;
            std::string text;
            if (!mail.TvlEncode(text))
                continue;
            for (auto& [id, other] : conns)
                if (other->role == Role::Cs && other->loggedIn && Lower(other->user) == Lower(to))
                    SendText(*other, text);
        }
        return true;
    }

    // 175: "acct,sym" asks whether the symbol is easy to borrow for the account; the answer is
    // "acct,sym,Y,N" (easy to borrow, not hard to borrow), or hard to borrow for the test symbol HTB.
    bool OnEtbInfo(Conn& c, CBaseMsg& base) {
        CGeneralMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        const std::size_t comma = rq.Value.find(',');
        const std::string acct = comma == std::string::npos ? rq.Value : rq.Value.substr(0, comma);
        const std::string sym = comma == std::string::npos ? std::string() : rq.Value.substr(comma + 1);
        CGeneralMsg reply;
        reply.MsgType = static_cast<int>(MsgTypes::EtbInfoRplyMsg);
        reply.GetDestFromSource(&rq);
        reply.Object = rq.Object;
        reply.Action = rq.Action;
        const bool hard = sym == "HTB";
        reply.Value = acct + "," + sym + (hard ? ",N,Y" : ",Y,N");
        if (!MaySee(c, acct))
            reply.AddRejectReason(MsgRejectReasons::InvalidAcct);
        Send(c, reply);
        return true;
    }

    // 32 from a session: the answer to the server's echo request (90005) ends there; 90004 from the
    // peer is answered with 90005 and the same value.
    bool OnGeneral(Conn& c, CBaseMsg& base) {
        CGeneralMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        if (rq.Action == 90005) {
            c.echoAnswered = true;
            return true;
        }
        if (rq.Action == 90004) {
            CGeneralMsg reply;
            reply.GetDestFromSource(&rq);
            reply.Action = 90005;
            reply.Value = rq.Value;
            Send(c, reply);
        }
        return true;
    }

    // ---- market extras of the quote servers -------------------------------------------------------

    static constexpr std::size_t kMaxChartBars = 5000;
    static constexpr int kNewsPerSecond = 10;

    // An imbalance of the symbol: which side, how much, at what reference and near price.
    template <class A>
    void FillImbalance(A& a, const SyntheticQuote& q) {
        a.Sym = q.Sym;
        a.Price8 = q.LastPrice;   // reference price
        a.Value9 = 10000 + static_cast<int>(q.Updates % 50) * 100;  // paired shares
        a.Price10 = q.AskPrice;   // near price
        a.Value11 = 500 + static_cast<int>(q.Updates % 20) * 100;   // imbalance shares
        a.Time14 = TimeText("%H%M%S");
    }

    // 91, 165, 179, 188, 191: the market's list of symbols with an imbalance, one item for each symbol
    // asked (or each symbol of the feed when none is named), in the reply type of the request.
    bool OnMdxList(Conn& c, CBaseMsg& base, MsgTypes replyType) {
        CMdxListRqst2Msg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        CMdxListRply2Msg reply;
        reply.MsgType = static_cast<int>(replyType);
        reply.GetDestFromSource(&rq);
        reply.Object = rq.Object;
        reply.Selector = rq.Selector;
        reply.Source = replyType == MsgTypes::BovespaMdxListRplyMsg ? "BR" : replyType == MsgTypes::TmxMdxListRplyMsg ? "TO"
                       : replyType == MsgTypes::ArcaMdxListRplyMsg  ? "P"
                       : replyType == MsgTypes::NasdaqMdxListRplyMsg ? "Q"
                                                                     : "N";
        std::vector<std::string> syms = rq.SymList;
        if (syms.empty())
            syms = feed.Symbols();
        for (const std::string& sym : syms) {
            if (reply.GetMdxItemCount() >= static_cast<int>(kMaxPageItems))
                break;
            if (!KnownSymbol(sym))
                continue;
            const SyntheticQuote* q = feed.Get(sym);
            if (q == nullptr)
                continue;
            auto* item = new CMdx2Item;
            FillImbalance(*item, *q);
            item->AlertTypes = 0x1;  // buy-side imbalance
            item->Code20 = 'B';
            item->Code21 = 'C';
            reply.AddMdxItem(item);
        }
        Send(c, reply);
        return true;
    }

    // Registrations of a quote link: "-ALERT-" and "-NEWS-" with their message types.
    bool OnQcsRegister(Conn& c, CBaseMsg& base) {
        CRegisterMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        for (const std::string& object : rq.RegisterObjects) {
            if (object != "-ALERT-" && object != "-NEWS-")
                continue;
            for (MsgTypes t : rq.RegisterMsgTypes) {
                const int type = static_cast<int>(t);
                if (rq.Registering) {
                    if (c.registrationCount < kMaxRegistrations && c.registrations[object].insert(type).second)
                        ++c.registrationCount;
                } else if (auto it = c.registrations.find(object); it != c.registrations.end() && it->second.erase(type)) {
                    --c.registrationCount;
                }
            }
        }
        return true;
    }

    // A feed symbol in turn, for the alerts and headlines of the walk.
    const SyntheticQuote* NextFeedSymbol(std::size_t& cursor) {
        const auto syms = feed.Symbols();
        if (syms.empty())
            return nullptr;
        return feed.Find(syms[cursor++ % syms.size()]);
    }

    void SendToRegistered(const std::string& object, MsgTypes type, CBaseMsg& m) {
        std::string text;
        if (!m.TvlEncode(text))
            return;
        for (auto& [id, c] : conns)
            if (c->role == Role::Qcs && c->loggedIn && Registered(*c, object, type))
                SendText(*c, text);
    }

    // Every 2 s an imbalance alert, and at most ten headlines a second, for symbols of the feed.
    void MarketEvents() {
        ++eventTicks;
        const int ticksPerSecond = std::max(1, 1000 / std::max(10, options.tickMs));
        if (eventTicks % static_cast<std::uint64_t>(2 * ticksPerSecond) == 0) {
            if (const SyntheticQuote* q = NextFeedSymbol(alertCursor)) {
                // The alert and its twins of the other markets, each to the links that asked for it.
                static const std::pair<MsgTypes, const char*> kKinds[] = {
                    {MsgTypes::Alert2Msg, "N"},      {MsgTypes::NasdaqAlertMsg, "Q"}, {MsgTypes::BovespaAlertMsg, "BR"},
                    {MsgTypes::TmxAlertMsg, "TO"},   {MsgTypes::ArcaAlertMsg, "P"},
                };
                for (const auto& [type, source] : kKinds) {
                    CAlert2Msg a;
                    a.MsgType = static_cast<int>(type);
                    a.Object = "-ALERT-";
                    FillImbalance(a, *q);
                    a.AlertTypes[0] = 0x1;
                    a.Code24 = 'B';
                    a.Code25 = 'C';
                    a.Source = source;
                    a.PriceFlags = 0x3;
                    SendToRegistered("-ALERT-", type, a);
                }
            }
        }
        // One headline a second, well inside the bound of ten.
        static_assert(kNewsPerSecond >= 1);
        if (eventTicks % static_cast<std::uint64_t>(ticksPerSecond) == 0) {
            if (const SyntheticQuote* q = NextFeedSymbol(newsCursor)) {
                CNewsHeadlineMsg n;
                n.Object = "-NEWS-";
                n.Service = "TVN";
                n.Date = DayText(0);
                n.Time = TimeText("%H%M%S");
                n.SeqNo = std::to_string(++newsSeq);
                n.Key = {q->Sym};
                n.Text = q->Sym + (q->LastTick == 'D' ? " slips" : " edges up") + " in synthetic trading";
                SendToRegistered("-NEWS-", MsgTypes::NewsHeadlineMsg, n);
                RememberHeadline(n);
            }
        }
    }

    void RememberHeadline(const CNewsHeadlineMsg& n) {
        auto& h = headlines.emplace_back();
        static_cast<tvl::msg::news::NewsHeadlineData&>(h) = n;
        if (headlines.size() > 100)
            headlines.pop_front();
    }

    // 79: the latest headlines, newest last; of one symbol when the request names a key.
    bool OnHeadlines(Conn& c, CBaseMsg& base) {
        CNewsHeadlineRqstMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        CNewsHeadlineRplyMsg reply;
        reply.GetDestFromSource(&rq);
        reply.Object = rq.Object;
        static_cast<tvl::msg::news::NewsQueryData&>(reply) = rq;
        const std::size_t most = rq.RqstRecordCnt > 0 ? std::min<std::size_t>(100, static_cast<std::size_t>(rq.RqstRecordCnt)) : 100;
        for (const auto& h : headlines) {
            if (static_cast<std::size_t>(reply.GetItemCount()) >= most)
                break;
            if (!rq.Key.empty() && std::find(h.Key.begin(), h.Key.end(), rq.Key) == h.Key.end())
                continue;
            auto* item = new CNewsHeadlineItem;
            static_cast<tvl::msg::news::NewsHeadlineData&>(*item) = h;
            reply.AddItem(item);
        }
        Send(c, reply);
        return true;
    }

    // 68: bars of the symbol's walk, oldest first, one a minute back from now; at most 5,000.
    bool OnChart(Conn& c, CBaseMsg& base) {
        CChartRqstMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        CChartRplyMsg reply;
        reply.GetDestFromSource(&rq);
        reply.Object = rq.Object;
        static_cast<tvl::msg::chart::ChartQueryData&>(reply) = rq;
        const std::string sym = rq.Sym.substr(0, rq.Sym.find('@'));
        reply.Sym = rq.Sym;
        reply.Time = TimeText("%Y%m%d%H%M%S");
        const SyntheticQuote* q = KnownSymbol(sym) ? feed.Get(sym) : nullptr;
        if (q == nullptr) {
            reply.AddRejectReason(MsgRejectReasons::InvalidSym);
            Send(c, reply);
            return true;
        }
        const std::size_t bars = std::min<std::size_t>(kMaxChartBars, rq.MinItems > 0 ? static_cast<std::size_t>(rq.MinItems) : 100);
        std::mt19937 rng(options.seed ^ static_cast<std::uint32_t>(std::hash<std::string>{}(sym)));
        std::normal_distribution<double> step(0.0, 0.002);
        std::vector<CChartItem> series(bars);
        double close = q->LastPrice;
        const std::time_t now = std::time(nullptr);
        for (std::size_t i = bars; i-- > 0;) {
            CChartItem& b = series[i];
            b.Close = std::round(close * 100) / 100;
            const double open = close * (1.0 - step(rng));
            b.Open = std::round(open * 100) / 100;
            b.High = std::max(b.Open, b.Close) + 0.01 * (rng() % 5);
            b.Low = std::max(0.01, std::min(b.Open, b.Close) - 0.01 * (rng() % 5));
            b.Volume = 100 * static_cast<int>(1 + rng() % 50);
            std::time_t t = now - static_cast<std::time_t>(bars - i) * 60;
            std::tm tm{};
            localtime_r(&t, &tm);
            char buf[16];
            std::strftime(buf, sizeof buf, "%Y%m%d%H%M", &tm);
            b.Time = buf;
            close = open;
        }
        for (const CChartItem& b : series)
            reply.AddChartItem(new CChartItem(b));
        Send(c, reply);
        return true;
    }

    // ---- books ----------------------------------------------------------------------------------

    static constexpr std::size_t kMaxBookLevels = 50;

    // The subscription key of a book: "%s@%s-%d" of symbol, source and display type.
    static std::string BookKey(const std::string& sym, const std::string& origin, int displayType) {
        return sym + "@" + origin + "-" + std::to_string(displayType);
    }

    // The book of a symbol from the makers near the inside: per maker (display type 1) one bid and
    // one ask each; per order (display type 0) an order of the source at each maker's prices.
    void FillBook(CBookRplyMsg& reply, const SyntheticQuote& q, const std::string& origin, int displayType) {
        int n = 0;
        for (const MakerQuote& m : MakersNearInside(q, options.seed, false)) {
            if (static_cast<std::size_t>(n) >= kMaxBookLevels)
                break;
            for (const bool bid : {true, false}) {
                auto* item = new CBookItem;
                item->Side = bid ? 'B' : 'S';
                item->Price = bid ? m.BidPrice : m.AskPrice;
                item->Size = bid ? m.BidSize : m.AskSize;
                item->Time = TimeText("%H%M%S");
                item->MarketMakerId = displayType == 0 ? origin : m.Maker;
                if (displayType == 0)
                    item->EntryId = origin + std::to_string(++n);
                reply.AddBookItem(item);
            }
            if (displayType != 0)
                ++n;
        }
    }

    // 46 (and 182, the snapshot form): the book now, and with Registering 1 its changes as 45
    // (or 184) until Registering 0.
    bool OnBookRqst(Conn& c, CBaseMsg& base, bool snapshotForm) {
        CBookRqstMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        const std::string key = BookKey(rq.Sym, rq.Origin, rq.DisplayType);
        const int updateType = static_cast<int>(snapshotForm ? MsgTypes::BookSnapUpdateMsg : MsgTypes::BookUpdateMsg);
        if (rq.Registering == 0) {
            c.books.erase({key, updateType});
            return true;
        }
        CBookRplyMsg reply;
        reply.GetDestFromSource(&rq);
        reply.Object = rq.Object;
        reply.Origin = rq.Origin;
        reply.Sym = rq.Sym;
        reply.DisplayType = rq.DisplayType;
        const SyntheticQuote* q = KnownSymbol(rq.Sym) ? feed.Get(rq.Sym) : nullptr;
        if (q == nullptr) {
            reply.AddRejectReason(MsgRejectReasons::InvalidSym);
            Send(c, reply);
            return true;
        }
        FillBook(reply, *q, rq.Origin, rq.DisplayType);
        Send(c, reply);
        if (rq.Registering == 1 && c.books.size() < kMaxKeysPerConnection)
            c.books[{key, updateType}] = {rq.Sym, rq.Origin, rq.DisplayType};
        return true;
    }

    // A step's book changes: the inside maker's (or order's) bid and ask at the new prices.
    void SendBookUpdates(Conn& c) {
        for (const auto& [k, b] : c.books) {
            const SyntheticQuote* q = feed.Find(b.sym);
            if (q == nullptr)
                continue;
            const auto makers = MakersNearInside(*q, options.seed, false);
            if (makers.empty())
                continue;
            const MakerQuote& m = makers.front();
            for (const bool bid : {true, false}) {
                CBookUpdateMsg u;
                u.MsgType = k.second;
                u.Object = k.first;
                u.Action = 'C';
                u.Sym = b.sym;
                u.Side = bid ? 'B' : 'S';
                u.Price = bid ? m.BidPrice : m.AskPrice;
                u.Size = bid ? m.BidSize : m.AskSize;
                u.Time = TimeText("%H%M%S");
                u.MarketMakerId = b.displayType == 0 ? b.origin : m.Maker;
                if (b.displayType == 0)
                    u.EntryId = b.origin + "1";
                Send(c, u);
            }
        }
    }

    // ---- one-cancels-other groups -----------------------------------------------------------------

    // 168: the named orders form a group in which the first fill cancels the others. Every order
    // must be open and on an account the trader may see; the reply (169) names the group.
    bool OnOcoMaint(Conn& c, CBaseMsg& base) {
        COcoMaintRqstMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        COcoMaintRplyMsg reply;
        reply.GetDestFromSource(&rq);
        reply.Object = rq.Object;
        reply.Action = rq.Action;
        std::vector<int> members;
        for (COcoItem* it = rq.OcoItemList.GetFirst(); it != nullptr; it = rq.OcoItemList.GetNext()) {
            auto o = orders.find(it->OrderRecordId);
            const bool open = o != orders.end() && MaySee(c, o->second.Acct) && o->second.LvsQty > 0 &&
                              (engine.IsResting(o->first) || waiting.count(o->first) != 0) && ocoOf.count(o->first) == 0;
            if (!open) {
                reply.Result = -1;
                reply.Text = "Order " + std::to_string(it->OrderRecordId) + " cannot join a group.";
                reply.AddRejectReason(MsgRejectReasons::NotFound);
                Send(c, reply);
                return true;
            }
            members.push_back(it->OrderRecordId);
        }
        if (members.size() < 2) {
            reply.Result = -1;
            reply.Text = "A group needs two orders.";
            reply.AddRejectReason(MsgRejectReasons::NotSupported);
            Send(c, reply);
            return true;
        }
        reply.OcoId = nextOcoId++;
        for (int rid : members)
            ocoOf[rid] = reply.OcoId;
        Send(c, reply);
        return true;
    }

    // After a fill: the other orders of the filled order's group are cancelled.
    void CancelOcoSiblings(int filledRecordId) {
        auto g = ocoOf.find(filledRecordId);
        if (g == ocoOf.end())
            return;
        const int group = g->second;
        std::vector<int> siblings;
        for (const auto& [rid, id] : ocoOf)
            if (id == group)
                siblings.push_back(rid);
        for (int rid : siblings) {
            ocoOf.erase(rid);
            if (rid == filledRecordId)
                continue;
            auto o = orders.find(rid);
            if (o == orders.end() || o->second.LvsQty == 0)
                continue;
            const bool held = waiting.erase(rid) != 0;
            if (!held && !engine.Cancel(rid))
                continue;
            o->second.LvsQty = 0;
            o->second.Status = static_cast<int>(OrderStatus::Canceled);
            SendUpdate(o->second, 'C', feed.Find(o->second.Sym));
            SendLog(o->second, "Cancelled by a fill of its one-cancels-other group.");
        }
    }

    // ---- lists --------------------------------------------------------------------------------

    bool OnOrderList(Conn& c, CBaseMsg& base) {
        COrderListRqstMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        const Page page(rq.RqstType, rq.RecordId, rq.RecordCnt);
        COrderListRplyMsg reply;
        reply.GetDestFromSource(&rq);
        reply.Object = rq.Object;
        reply.Instrument = rq.Instrument;
        reply.Station = rq.Station;
        reply.RqstType = rq.RqstType;
        reply.RqstRecordId = rq.RecordId;
        reply.RqstRecordCnt = rq.RecordCnt;
        reply.Date = rq.Date;
        for (auto it = orders.upper_bound(page.after);
             it != orders.end() && static_cast<std::size_t>(reply.GetOrderUpdateItemCount()) < page.count; ++it) {
            const OrderRecord& o = it->second;
            if (o.Instrument != rq.Instrument || !MaySee(c, o.Acct))
                continue;
            auto* item = new COrderUpdateItem;
            item->Instrument = o.Instrument;
            FillOrderData(*item, o, feed.Find(o.Sym));
            reply.AddOrderUpdateItem(item);
        }
        Send(c, reply);
        return true;
    }

    bool OnTradeList(Conn& c, CBaseMsg& base) {
        CTradeListRqstMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        const Page page(rq.RqstType, rq.RecordId, rq.RecordCnt);
        CTradeListRplyMsg reply;
        reply.GetDestFromSource(&rq);
        reply.Object = rq.Object;
        reply.Instrument = rq.Instrument;
        reply.Station = rq.Station;
        reply.Acct = rq.Acct;
        reply.Sym = rq.Sym;
        reply.Date = rq.Date;
        reply.RqstType = rq.RqstType;
        reply.RqstRecordId = rq.RecordId;
        reply.RqstRecordCnt = rq.RecordCnt;
        // Every trade of this server is of today: a prior day's list is empty.
        const bool today = !rq.PriorTradingDate && (rq.Date.empty() || rq.Date == DayText(0));
        for (auto it = trades.upper_bound(page.after);
             today && it != trades.end() && static_cast<std::size_t>(reply.GetTradeUpdateItemCount()) < page.count; ++it) {
            const auto& t = it->second.Data;
            if (it->second.Instrument != rq.Instrument || !MaySee(c, t.Acct) || (!rq.Acct.empty() && t.Acct != rq.Acct) ||
                (!rq.Sym.empty() && t.Sym != rq.Sym))
                continue;
            auto* item = new CTradeUpdateItem;
            static_cast<tvl::msg::trades::TradeUpdateData&>(*item) = t;
            item->Instrument = it->second.Instrument;
            reply.AddTradeUpdateItem(item);
        }
        Send(c, reply);
        return true;
    }

    bool OnPositionList(Conn& c, CBaseMsg& base) {
        CPositionRqstMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        const Page page(rq.RqstType, rq.RecordId, rq.RecordCnt);
        CPositionRplyMsg reply;
        reply.GetDestFromSource(&rq);
        reply.Object = rq.Object;
        reply.Instrument = rq.Instrument;
        reply.Station = rq.Station;
        reply.Acct = rq.Acct;
        reply.Sym = rq.Sym;
        reply.RqstType = rq.RqstType;
        reply.RqstRecordId = rq.RecordId;
        reply.RqstRecordCnt = rq.RecordCnt;
        // In record order, so that a page continues where the last ended.
        std::map<int, const std::pair<const std::pair<std::string, std::string>, PositionRecord>*> byId;
        for (const auto& entry : positions)
            if (entry.second.RecordId > page.after)
                byId.emplace(entry.second.RecordId, &entry);
        for (const auto& [rid, entry] : byId) {
            if (static_cast<std::size_t>(reply.GetPositionItemCount()) >= page.count)
                break;
            const auto& [acct, sym] = entry->first;
            const PositionRecord& p = entry->second;
            if (!MaySee(c, acct) || (!rq.Acct.empty() && acct != rq.Acct) || (!rq.Sym.empty() && sym != rq.Sym))
                continue;
            auto* item = new CPositionItem;
            item->Instrument = p.Instrument;
            FillPosition(*item, acct, sym, p);
            reply.AddPositionItem(item);
        }
        Send(c, reply);
        return true;
    }

    static void FillPosition(tvl::msg::account::PositionData& m, const std::string& acct, const std::string& sym,
                             const PositionRecord& p) {
        m.Acct = acct;
        m.Sym = sym;
        m.RecordId = p.RecordId;
        m.SharesBot = p.SharesBot;
        m.SharesSld = p.SharesSld;
        m.TicketsBot = p.TicketsBot;
        m.TicketsSld = p.TicketsSld;
        m.DollarsBot = p.DollarsBot;
        m.DollarsSld = p.DollarsSld;
        m.OpeningPosition = p.OpeningPosition;
        m.DayOpeningPos = p.OpeningPosition;
        m.ClosePrice = p.ClosePrice;
        m.PositionCost = p.OpeningPosition * p.ClosePrice;
    }

    // Every margin account starts the day long 500 of one symbol, so that the position pages and the
    // overnight values have something to show.
    void SeedOvernightPositions() {
        for (const std::string& user : users.Names()) {
            const UserProfile* prof = users.Profile(user);
            if (prof == nullptr)
                continue;
            for (const AccountProfile& a : prof->Accounts) {
                if (a.Type != 'M' || positions.count({a.Name, "IBM"}) != 0)
                    continue;
                const SyntheticQuote* q = feed.Get("IBM");
                PositionRecord& p = positions[{a.Name, "IBM"}];
                p.RecordId = nextPositionId++;
                p.OpeningPosition = 500;
                p.ClosePrice = q != nullptr ? q->LastPrice : 100.0;
            }
        }
    }

    // ---- loop ---------------------------------------------------------------------------------

    void Wake() {
        const char b = 1;
        if (wakeWrite >= 0)
            [[maybe_unused]] auto r = ::write(wakeWrite, &b, 1);
    }

    // Hands what the test hooks queued to the connections of its user.
    void DeliverPushes() {
        std::vector<Push> taken;
        {
            std::lock_guard<std::mutex> lock(hookMutex);
            taken.swap(pushes);
        }
        for (const Push& p : taken)
            for (auto& [id, c] : conns)
                if (c->loggedIn && Lower(c->user) == p.user && c->role == (p.quoteLinks ? Role::Qcs : Role::Cs))
                    SendText(*c, p.text);
    }

    // Closes the connections that hold a place without using it: no login in time, silence, or
    // a frame that never completes (a byte now and then).
    void ExpireIdle(Clock::time_point now) {
        using std::chrono::milliseconds;
        for (auto& [id, cp] : conns) {
            Conn& c = *cp;
            if (c.dead)
                continue;
            if (c.Handshaking() && now - c.connectedAt > milliseconds(options.handshakeTimeoutMs))
                c.dead = true;
            else if (!c.loggedIn && !c.mustChange && now - c.connectedAt > milliseconds(options.loginTimeoutMs))
                c.dead = true;
            else if (now - c.lastRecv > milliseconds(options.idleTimeoutMs))
                c.dead = true;
            else if (c.in.Held() > 0 && now - c.partialSince > milliseconds(options.partialFrameTimeoutMs))
                c.dead = true;
        }
    }

    void Run() {
        // TLS writes go through write(), which raises SIGPIPE at a peer that has gone: blocked on
        // this thread, it stays pending and the write fails with EPIPE instead.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const auto tick = std::chrono::milliseconds(std::max(10, options.tickMs));
        auto nextTick = Clock::now() + tick;
        std::vector<pollfd> fds;
        std::vector<int> ids;
        while (!stop.load()) {
            fds.clear();
            ids.clear();
            fds.push_back({wakeRead, POLLIN, 0});
            for (auto& l : listeners)
                fds.push_back({l.sock.Fd(), POLLIN, 0});
            for (auto& [id, c] : conns) {
                short ev = POLLIN;
                if ((c->Pending() > 0 && !c->Handshaking()) || (c->tls && c->tls->WantsWrite()))
                    ev |= POLLOUT;
                fds.push_back({c->sock.Fd(), ev, 0});
                ids.push_back(id);
            }
            const auto now = Clock::now();
            const int timeout =
                now >= nextTick ? 0
                                : static_cast<int>(
                                      std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - now).count() + 1);
            const int n = ::poll(fds.data(), fds.size(), std::min(timeout, 100));
            if (n < 0 && errno != EINTR)
                break;
            if (stop.load())
                break;
            if (n > 0) {
                if (fds[0].revents & POLLIN) {
                    char buf[64];
                    while (::read(wakeRead, buf, sizeof buf) > 0) {
                    }
                }
                for (std::size_t i = 0; i < listeners.size(); ++i)
                    if (fds[1 + i].revents & POLLIN)
                        AcceptOn(listeners[i]);
                const std::size_t first = 1 + listeners.size();
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    auto it = conns.find(ids[i]);
                    if (it == conns.end())
                        continue;
                    const short re = fds[first + i].revents;
                    if ((re & (POLLIN | POLLHUP | POLLERR)) || ((re & POLLOUT) && it->second->Handshaking()))
                        Read(*it->second);
                }
            }
            if (Clock::now() >= nextTick) {
                Tick();
                nextTick += tick;
                if (nextTick < Clock::now())
                    nextTick = Clock::now() + tick;
            }
            DeliverPushes();
            ExpireIdle(Clock::now());
            for (auto it = conns.begin(); it != conns.end();) {
                Conn& c = *it->second;
                Flush(c);
                if (c.dead) {
                    DropConn(c);
                    it = conns.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
};

TestServer::TestServer(ServerOptions options, UserTable users)
    : impl_(std::make_unique<Impl>(options, std::move(users))) {}

TestServer::~TestServer() { Stop(); }

bool TestServer::Start(std::string* error) {
    std::string local;
    std::string& err = error ? *error : local;
    if (impl_->thread.joinable()) {
        err = "already running";
        return false;
    }
    if (!impl_->Open(&err)) {
        impl_->CloseAll();
        return false;
    }
    impl_->stop = false;
    impl_->thread = std::thread([this] { impl_->Run(); });
    return true;
}

void TestServer::Stop() {
    if (!impl_->thread.joinable())
        return;
    impl_->stop = true;
    impl_->Wake();
    impl_->thread.join();
    impl_->CloseAll();
}

ServerPorts TestServer::Ports() const { return impl_->ports; }

bool TestServer::PushToUser(const std::string& user, CBaseMsg& msg, bool quoteLinks) {
    std::string text;
    if (!msg.TvlEncode(text))
        return false;
    {
        std::lock_guard<std::mutex> lock(impl_->hookMutex);
        impl_->pushes.push_back({Lower(user), quoteLinks, std::move(text)});
    }
    impl_->Wake();
    return true;
}

void TestServer::RunClosingCross() {
    impl_->closeRequested = true;
    impl_->Wake();
}

void TestServer::SetNextLoginAnswer(const std::string& user, LoginAnswer answer) {
    std::lock_guard<std::mutex> lock(impl_->hookMutex);
    impl_->nextAnswers[Lower(user)] = std::move(answer);
}

std::string TestServer::CaPem() const { return impl_->tlsContext ? impl_->tlsContext->CaPem() : std::string(); }

}  // namespace tvl::testserver
