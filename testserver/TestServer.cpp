// The poll loop of the test server and the answers of its three roles: the director's server list,
// the CS login, orders, fills and positions, and the QCS registration, snapshots and quote stream.
#include "testserver/TestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "msg/account/Position.h"
#include "msg/base/BaseMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/PingMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/net/Socket.h"
#include "testserver/FrameSplitter.h"
#include "testserver/MatchingEngine.h"
#include "testserver/QuoteFeed.h"
#include "utility/enums/OrderStatus.h"
#include "utility/enums/PriceTypes.h"

namespace tvl::testserver {
namespace {

using Clock = std::chrono::steady_clock;

enum class Role { Director, Cs, Qcs };

// Bounds that keep one misbehaving client from growing the server without limit.
constexpr std::size_t kMaxConnections = 256;
constexpr std::size_t kMaxPendingOutput = 16 * 1024 * 1024;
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

bool IsBuySide(char side) { return side == 'B' || side == 'C' || side == 'M'; }
bool IsSellSide(char side) { return side == 'S' || side == 'T' || side == 'E' || side == 'P'; }

struct Conn {
    int id = 0;
    net::Socket sock;
    Role role = Role::Director;
    int region = 0;
    FrameSplitter in;
    std::string out;
    std::size_t outPos = 0;
    bool dead = false;     // close now, drop what is unsent
    bool closing = false;  // close once the output has gone
    bool loggedIn = false;
    std::string user;
    int failedLogins = 0;
    std::set<std::string> quoteKeys;

    std::size_t Pending() const { return out.size() - outPos; }
};

struct OrderRecord {
    int RecordId = 0;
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
    int CumExecQty = 0;
    double AvgExecPrice = 0.0;
    int Status = 0;
};

struct PositionRecord {
    int RecordId = 0;
    int SharesBot = 0;
    int SharesSld = 0;
    int TicketsBot = 0;
    int TicketsSld = 0;
    double DollarsBot = 0.0;
    double DollarsSld = 0.0;
};

}  // namespace

std::string FormatPorts(const ServerPorts& ports) {
    std::string line = "director=" + std::to_string(ports.director) + " cs=" + std::to_string(ports.cs) + " qcs=";
    for (std::size_t i = 0; i < ports.qcs.size(); ++i) {
        if (i > 0)
            line += ',';
        line += std::to_string(ports.qcs[i]);
    }
    return line;
}

struct TestServer::Impl {
    struct Listener {
        net::Socket sock;
        Role role;
        int region;
        int port;
    };

    ServerOptions options;
    UserTable users;
    QuoteFeed feed;
    MatchingEngine engine;
    std::vector<Listener> listeners;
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
    std::map<std::pair<std::string, std::string>, PositionRecord> positions;
    int nextRecordId = 1;
    int nextTradeId = 1;
    int nextPositionId = 1;

    Impl(ServerOptions o, UserTable u) : options(o), users(std::move(u)), feed(o.seed) {}

    // ---- set-up -------------------------------------------------------------------------------

    bool Listen(Role role, int region, int port, std::string* error) {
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
        listeners.push_back({std::move(s), role, region, local.port});
        return true;
    }

    bool Open(std::string* error) {
        const int base = options.portBase;
        if (base < 0 || base + 6 > 65535) {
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
        int fds[2];
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
            *error = std::string("pipe: ") + std::strerror(errno);
            return false;
        }
        wakeRead = fds[0];
        wakeWrite = fds[1];
        return true;
    }

    void CloseAll() {
        conns.clear();
        listeners.clear();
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
        if (c.Pending() + text.size() > kMaxPendingOutput) {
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
            net::IoResult r = c.sock.Write(c.out.data() + c.outPos, c.Pending());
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

    // Every logged-in CS connection of the user: an order's news goes to all of them.
    template <class F>
    void ForUser(const std::string& user, F&& f) {
        for (auto& [id, c] : conns)
            if (c->role == Role::Cs && c->loggedIn && !c->dead && c->user == user)
                f(*c);
    }

    // ---- connections --------------------------------------------------------------------------

    void AcceptOn(Listener& l) {
        for (;;) {
            net::Endpoint peer;
            net::Socket s = net::Socket::Accept(l.sock.Fd(), &peer);
            if (!s.Valid())
                return;
            // Only this computer may talk to the test server.
            if (peer.address != "127.0.0.1" || conns.size() >= kMaxConnections)
                continue;
            s.SetNonBlocking(true);
            s.SetNoDelay(true);
            auto c = std::make_unique<Conn>();
            c->id = nextConnId++;
            c->sock = std::move(s);
            c->role = l.role;
            c->region = l.region;
            if (c->role == Role::Qcs)
                SendRegistration(*c);
            conns.emplace(c->id, std::move(c));
        }
    }

    void Read(Conn& c) {
        char buf[65536];
        for (int round = 0; round < 16 && !c.dead; ++round) {
            net::IoResult r = c.sock.Read(buf, sizeof buf);
            if (r.n > 0) {
                if (!c.in.Append(buf, static_cast<std::size_t>(r.n))) {
                    c.dead = true;
                    return;
                }
                ProcessFrames(c);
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
            CPingMsg ping;
            Send(c, ping);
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
            if (!c.loggedIn)
                return true;  // before login only login, logout and ping count
            if (type == MsgTypes::OrderMsg)
                return OnOrder(c, base);
            return true;
        case Role::Qcs:
            if (type == MsgTypes::QuoteRqstMsg)
                return OnQuoteRqst(c, base);
            return true;
        }
        return true;
    }

    // ---- login --------------------------------------------------------------------------------

    // Checks the credentials of a login; on a refusal sends the reject and counts the failure.
    bool CheckLogin(Conn& c, CLoginMsg& login) {
        const bool ok = users.Check(login.Pid, login.Password);
        // The password is of no further use here; do not keep it in memory longer than needed.
        std::fill(login.Password.begin(), login.Password.end(), '\0');
        login.Password.clear();
        if (ok)
            return true;
        CLoginMsg reply;
        reply.GetDestFromSource(&login);
        reply.Pid = login.Pid;
        reply.AddRejectReason(MsgRejectReasons::AccessDenied);
        reply.Text1 = "Invalid user name or password.";
        Send(c, reply);
        if (++c.failedLogins >= kMaxFailedLogins)
            c.closing = true;
        return false;
    }

    bool OnDirectorLogin(Conn& c, CBaseMsg& base) {
        CLoginMsg login(&base);
        if (!login.TvlDecode(nullptr))
            return false;
        if (!CheckLogin(c, login))
            return true;
        CLoginMsg reply;
        reply.GetDestFromSource(&login);
        reply.Pid = login.Pid;
        reply.Flags = 0x40;  // the answer is a server list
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
        add("CS", "", ports.cs);
        for (std::size_t r = 0; r < kRegions.size(); ++r)
            add("QCS", kRegions[r], ports.qcs[r]);
        Send(c, reply);
        return true;
    }

    bool OnCsLogin(Conn& c, CBaseMsg& base) {
        CLoginMsg login(&base);
        if (!login.TvlDecode(nullptr))
            return false;
        if (!CheckLogin(c, login))
            return true;
        c.loggedIn = true;
        c.user = login.Pid;
        CLoginMsg reply;
        reply.GetDestFromSource(&login);
        reply.Pid = login.Pid;
        reply.Time = TimeText("%Y%m%d%H%M%S");
        reply.MarketOpenTime = "093000";
        reply.MarketCloseTime = "160000";
        reply.StationType = 'T';
        reply.PriorTradingDate = DayText(-1);
        reply.SettlementDate = DayText(1);
        reply.QuoteEntitlement0 = reply.QuoteEntitlement1 = reply.QuoteEntitlement2 = reply.QuoteEntitlement3 =
            0xFFFFFFFFu;
        Send(c, reply);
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

    // Splits a level-1 quote key "SYM@c" into symbol and source; false for keys this feed has no
    // stream for (depth, ticks, time and sales) and for symbols it cannot quote.
    static bool SplitKey(const std::string& entry, char market, std::string& sym, char& source) {
        const std::size_t at = entry.find('@');
        if (at == std::string::npos) {
            sym = entry;
            source = market;
        } else {
            if (at + 2 != entry.size())
                return false;
            sym = entry.substr(0, at);
            source = entry[at + 1];
        }
        if (source == 0 || std::strchr("2^&tr", source) != nullptr)
            return false;
        return QuoteFeed::ValidSymbol(sym);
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

    bool OnQuoteRqst(Conn& c, CBaseMsg& base) {
        CQuoteRqstMsg rq(&base);
        if (!rq.TvlDecode(nullptr))
            return false;
        const bool subscribe = rq.Registering;
        const bool answer = rq.Registering || rq.SnapQuote;
        CQuoteRplyMsg reply;
        for (std::string entry = rq.GetFirstSym(); !entry.empty(); entry = rq.GetNextSym()) {
            std::string sym;
            char source = 0;
            if (rq.Level != 1 || !SplitKey(entry, rq.Market, sym, source))
                continue;
            if (!answer) {
                RemoveQuoteSub(c, Key(sym, source), true);
                continue;
            }
            if (reply.GetQuoteItemCount() >= static_cast<int>(kMaxKeysPerConnection))
                break;  // one reply stays well inside a frame
            const SyntheticQuote* q = feed.Get(sym);
            if (q == nullptr)
                continue;
            if (subscribe)
                AddQuoteSub(c, sym, source);
            auto* item = new CQuoteItem;
            FillItem(*item, *q, source);
            reply.AddQuoteItem(item);
        }
        if (!answer || reply.GetQuoteItemCount() == 0)
            return true;
        reply.GetDestFromSource(&rq);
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
        reply.Registration = rq.Registration;
        Send(c, reply);
        return true;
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
                FillQuote(msg, *q, source);
                std::string text;
                if (!msg.TvlEncode(text))
                    continue;
                for (int id : ids)
                    if (auto it = conns.find(id); it != conns.end())
                        SendText(*it->second, text);
            }
        }
        for (const std::string& sym : feed.Symbols())
            if (const SyntheticQuote* q = feed.Find(sym))
                ApplyFills(engine.OnQuote(*q), q);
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

    void FillUpdate(COrderUpdateMsg& u, const OrderRecord& o, const SyntheticQuote* q) {
        u.Object = o.Acct;
        u.Type = 'O';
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
        ForUser(o.User, [&](Conn& c) { SendText(c, text); });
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
        std::string text;
        if (t.TvlEncode(text))
            ForUser(o.User, [&](Conn& c) { SendText(c, text); });
    }

    void SendPosition(const OrderRecord& o, const Fill& f) {
        PositionRecord& p = positions[{o.Acct, o.Sym}];
        if (p.RecordId == 0)
            p.RecordId = nextPositionId++;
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
        m.Acct = o.Acct;
        m.Sym = o.Sym;
        m.RecordId = p.RecordId;
        m.SharesBot = p.SharesBot;
        m.SharesSld = p.SharesSld;
        m.TicketsBot = p.TicketsBot;
        m.TicketsSld = p.TicketsSld;
        m.DollarsBot = p.DollarsBot;
        m.DollarsSld = p.DollarsSld;
        std::string text;
        if (m.TvlEncode(text))
            ForUser(o.User, [&](Conn& c) { SendText(c, text); });
    }

    // The order terms of a request, or false (reject reason set) when they cannot trade here.
    static bool Terms(const COrderMsg& rq, MatchingEngine::OrderTerms& t, MsgRejectReasons& why) {
        if (!IsBuySide(rq.Side) && !IsSellSide(rq.Side)) {
            why = MsgRejectReasons::NotSupported;
            return false;
        }
        if (rq.Qty <= 0 || rq.Qty > kMaxOrderQty) {
            why = MsgRejectReasons::InvalidQty;
            return false;
        }
        t.Buy = IsBuySide(rq.Side);
        if (rq.PriceType == static_cast<int>(PriceTypes::Mkt)) {
            t.Market = true;
        } else if (rq.PriceType == static_cast<int>(PriceTypes::Lmt) && rq.LmtPrice > 0.0 && rq.LmtPrice < 1e9) {
            t.Market = false;
            t.LmtPrice = rq.LmtPrice;
        } else {
            why = MsgRejectReasons::NotSupported;
            return false;
        }
        t.Qty = rq.Qty;
        return true;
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
        if (!QuoteFeed::ValidSymbol(rq.Sym)) {
            Reject(c, rq, MsgReasons::Create, MsgRejectReasons::InvalidSym, "Unknown symbol.");
            return;
        }
        if (!Terms(rq, terms, why)) {
            Reject(c, rq, MsgReasons::Create, why, "Order terms not supported.");
            return;
        }
        const SyntheticQuote* q = feed.Get(rq.Sym);
        if (q == nullptr || orders.size() >= kMaxOrders) {
            Reject(c, rq, MsgReasons::Create, MsgRejectReasons::CannotCreate, "Order limit reached.");
            return;
        }
        OrderRecord o;
        o.RecordId = nextRecordId++;
        o.User = c.user;
        o.Acct = rq.Acct.empty() ? c.user : rq.Acct;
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
        ApplyFills(engine.Add(stored.Sym, stored.RecordId, terms, *q), q);
    }

    // The user's order a cancel or replace names: by record id, else by its client order id.
    OrderRecord* FindOrder(const Conn& c, const COrderMsg& rq) {
        if (rq.RecordId > 0) {
            auto it = orders.find(rq.RecordId);
            return it != orders.end() && it->second.User == c.user ? &it->second : nullptr;
        }
        const std::string& id = !rq.OrigClOrdId.empty() ? rq.OrigClOrdId : rq.OldClOrdId;
        if (id.empty())
            return nullptr;
        for (auto& [rid, o] : orders)
            if (o.User == c.user && o.ClOrdId == id)
                return &o;
        return nullptr;
    }

    void OnCancel(Conn& c, const COrderMsg& rq) {
        OrderRecord* o = FindOrder(c, rq);
        if (o == nullptr) {
            Reject(c, rq, MsgReasons::Cancel, MsgRejectReasons::NotFound, "Order not found.");
            return;
        }
        if (!engine.Cancel(o->RecordId)) {
            Reject(c, rq, MsgReasons::Cancel, MsgRejectReasons::OrderClosed, "Order is closed.");
            return;
        }
        o->LvsQty = 0;
        o->Status = static_cast<int>(OrderStatus::Canceled);
        SendUpdate(*o, 'C', feed.Find(o->Sym));
    }

    void OnReplace(Conn& c, const COrderMsg& rq) {
        OrderRecord* o = FindOrder(c, rq);
        if (o == nullptr) {
            Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::NotFound, "Order not found.");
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
        if (!Terms(probe, terms, why)) {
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
        o->Status = static_cast<int>(OrderStatus::Replaced);
        SendUpdate(*o, 'C', q);
        ApplyFills(fills, q);
    }

    // ---- loop ---------------------------------------------------------------------------------

    void Run() {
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
                if (c->Pending() > 0)
                    ev |= POLLOUT;
                fds.push_back({c->sock.Fd(), ev, 0});
                ids.push_back(id);
            }
            const auto now = Clock::now();
            const int timeout =
                now >= nextTick ? 0
                                : static_cast<int>(
                                      std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - now).count() + 1);
            const int n = ::poll(fds.data(), fds.size(), timeout);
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
                    if (re & (POLLIN | POLLHUP | POLLERR))
                        Read(*it->second);
                }
            }
            if (Clock::now() >= nextTick) {
                Tick();
                nextTick += tick;
                if (nextTick < Clock::now())
                    nextTick = Clock::now() + tick;
            }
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
    const char b = 1;
    [[maybe_unused]] auto r = ::write(impl_->wakeWrite, &b, 1);
    impl_->thread.join();
    impl_->CloseAll();
}

ServerPorts TestServer::Ports() const { return impl_->ports; }

}  // namespace tvl::testserver
