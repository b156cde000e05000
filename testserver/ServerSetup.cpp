// The test server's listeners, output, connections, dispatch by role and the poll loop.
#include "testserver/ServerImpl.h"

#include "msg/control/ConnectInfoMsg.h"

#include <cstdio>
#include <fstream>

namespace tvl::testserver {

// Binds one loopback port and appends it to listeners. Open later reads the ports back by position
// in that vector, so the order of the Listen calls is part of the contract.
bool TestServer::Impl::Listen(Role role, int region, int port, std::string* error, bool tls) {
    net::Socket s;
    if (!s.CreateTcp()) {
        *error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    // SO_REUSEADDR lets a restarted server bind a fixed port again while connections of the
    // previous run still linger in TIME_WAIT.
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
    // AcceptOn accepts until nothing is left, so a blocking listener would hang the whole poll
    // loop on its last accept.
    s.SetNonBlocking(true);
    // With port 0 the kernel picks a free port, so the real number has to be read back from the
    // socket rather than taken from the argument.
    net::Endpoint local;
    s.LocalEndpoint(local);
    listeners.push_back({std::move(s), role, region, local.port, tls});
    return true;
}

// Opens the plain listeners, then the TLS context and its two listeners, then the wake pipe, and
// seeds the positions last. A false return leaves what was opened so far in place; CloseAll
// releases it.
bool TestServer::Impl::Open(std::string* error) {
    const int base = options.portBase;
    // The check uses the highest offset in use: with TLS a base of 65500 gives 65551 and is
    // refused, without TLS it gives 65506 and passes.
    if (base < 0 || base + (options.tls ? 51 : 6) > 65535) {
        *error = "port base out of range";
        return false;
    }
    // A base of 0 stays 0 for every offset, so each listener gets its own kernel-chosen port. A
    // base of 9000 puts the director on 9000, orders on 9001, region r on 9002 + r and the TLS
    // pair on 9050 and 9051.
    auto at = [&](int offset) { return base == 0 ? 0 : base + offset; };
    if (!Listen(Role::Director, 0, at(0), error) || !Listen(Role::Cs, 0, at(1), error))
        return false;
    for (int r = 0; r < static_cast<int>(kRegions.size()); ++r)
        if (!Listen(Role::Qcs, r, at(2 + r), error))
            return false;
    // These indexes mirror the Listen calls above: director, orders, then one quote listener per
    // region. A listener added in between would shift them.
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
        // The TLS pair was pushed last, so it is found from the end of the vector, whatever the
        // number of regions.
        ports.directorTls = listeners[listeners.size() - 2].port;
        ports.csTls = listeners.back().port;
    }
    int fds[2];
    // Both ends are non-blocking: Run drains the read end until a read fails, and Wake must not
    // block its caller when the pipe is full.
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        *error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    wakeRead = fds[0];
    wakeWrite = fds[1];
    SeedOvernightPositions();
    return true;
}

// Sessions go before the TLS context they were created from. The connections do not pass through
// DropConn here, so quoteSubs is cleared directly.
void TestServer::Impl::CloseAll() {
    conns.clear();
    listeners.clear();
    tlsContext.reset();
    quoteSubs.clear();
    if (wakeRead >= 0)
        ::close(wakeRead);
    if (wakeWrite >= 0)
        ::close(wakeWrite);
    // With both ends at -1 a second CloseAll closes nothing twice, and Wake does nothing.
    wakeRead = wakeWrite = -1;
}

// Only queues text; Flush does the writing. Text for a dead, closing or stalled connection is
// discarded silently, so a last message must be queued before one of those flags is set.
void TestServer::Impl::SendText(Conn& c, const std::string& text) {
    if (c.dead || c.closing || c.stalled)
        return;
    // The limit covers unsent bytes plus the new text. With a limit of 1000 and 900 pending, 100
    // more bytes still fit, while 101 drop the connection.
    if (c.Pending() + text.size() > options.maxOutputBytes) {
        // A client that does not read its quotes is dropped rather than buffered without end, and
        // the server says so: what it had yet to send is lost to that client.
        c.dead = true;
        std::fprintf(stderr, "TvlTestServer: %s link %d of %s dropped: %zu bytes it had not read\n",
                     c.role == Role::Qcs ? "quote" : (c.role == Role::Cs ? "order" : "director"), c.id, c.user.c_str(), c.Pending() + text.size());
        return;
    }
    // Once everything queued has been written, the buffer starts over; otherwise outPos keeps
    // marking the written prefix until Flush trims it.
    if (c.outPos > 0 && c.outPos == c.out.size()) {
        c.out.clear();
        c.outPos = 0;
    }
    c.out += text;
}

// A message that fails to encode is skipped without a report; the connection stays up.
void TestServer::Impl::Send(Conn& c, CBaseMsg& msg) {
    std::string text;
    if (msg.TvlEncode(text))
        SendText(c, text);
}

// Run calls this for every connection in each pass. A held connection keeps its output queued
// until the hold is over.
void TestServer::Impl::Flush(Conn& c) {
    if (c.Held(Clock::now()))
        return;
    // Split writes keep the last bytes queued back, so each write ends inside the frame they close.
    constexpr std::size_t kSplitHoldBack = 5;
    // In split mode 100 pending bytes go out as 95, and 5 stay. When a 50-byte frame is added, 55
    // are pending and 50 go out: the old frame's last 5 and the first 45 of the new one.
    const bool split = options.csSplitWrites && c.role == Role::Cs && c.loggedIn;
    while (!c.dead && c.Pending() > (split ? kSplitHoldBack : 0)) {
        // Application bytes must wait until the TLS handshake is complete; they stay queued for a
        // later pass.
        if (c.Handshaking())
            break;
        net::IoResult r = c.WriteSome(c.out.data() + c.outPos, c.Pending() - (split ? kSplitHoldBack : 0));
        if (r.n > 0) {
            c.outPos += static_cast<std::size_t>(r.n);
            continue;
        }
        // A socket that would block keeps the rest queued, and Run then polls it for POLLOUT. Any
        // other result without progress ends the connection.
        if (!r.wouldBlock)
            c.dead = true;
        break;
    }
    if (c.Pending() == 0) {
        c.out.clear();
        c.outPos = 0;
        // A closing connection dies only once its queue is empty, so a refusal or last reply is
        // written before the socket goes.
        if (c.closing)
            c.dead = true;
    } else if (c.outPos > 1024 * 1024) {
        // The written prefix is cut only once it passes 1 MiB, because each cut moves the whole
        // unsent tail to the front.
        c.out.erase(0, c.outPos);
        c.outPos = 0;
    }
}

bool TestServer::Impl::MaySee(const Conn& c, const std::string& acct) const { return users.MaySee(c.user, acct); }

// Accepts until no connection is waiting. Each one must pass the address check, the connection
// limits and, for TLS, the handshake limit before it gets an id and a place in conns.
void TestServer::Impl::AcceptOn(Listener& l) {
    for (;;) {
        net::Endpoint peer;
        net::Socket s = net::Socket::Accept(l.sock.Fd(), &peer);
        if (!s.Valid())
            return;
        // Only this computer may talk to the test server, and no role or address may take all
        // the places: a flood of one kind leaves room for the others.
        if (peer.address != "127.0.0.1")
            continue;
        if (!MakeConnectionRoom(l.role, peer.address))
            continue;
        if (l.tls && (!tlsContext || !MakeHandshakeRoom(l.role)))
            continue;
        s.SetNonBlocking(true);
        s.SetNoDelay(true);
        auto c = std::make_unique<Conn>();
        c->id = nextConnId++;
        c->sock = std::move(s);
        c->role = l.role;
        c->region = l.region;
        c->address = peer.address;
        // Both clocks start at the accept: connectedAt drives the handshake and login deadlines,
        // lastRecv the idle one.
        c->connectedAt = c->lastRecv = Clock::now();
        if (l.tls)
            c->tls = std::make_unique<TlsServerSession>(*tlsContext, c->sock.Fd());
        // emplace takes its arguments by reference and std::move is only a cast, so c->id is still
        // readable here whichever argument is evaluated first.
        conns.emplace(c->id, std::move(c));
    }
}

// Returns true if the newcomer fits, or if a victim was marked dead to make it fit. Dead
// connections stay in conns until the end of Run's pass but are not counted, so a victim's place
// is free at once, even for the next accept.
bool TestServer::Impl::MakeConnectionRoom(Role role, const std::string& address) {
    std::size_t all = 0;
    int sameRole = 0;
    int sameAddress = 0;
    for (const auto& [id, other] : conns) {
        if (other->dead)
            continue;
        ++all;
        sameRole += other->role == role ? 1 : 0;
        sameAddress += other->address == address ? 1 : 0;
    }
    const bool roleFull = sameRole >= options.maxConnsPerRole;
    const bool addressFull = sameAddress >= options.maxConnsPerAddress;
    const bool serverFull = all >= kMaxConnections;
    if (!roleFull && !addressFull && !serverFull)
        return true;
    // Full: a connection that has not logged in gives its place up, the silent ones first and the
    // oldest of them, so a peer that keeps re-opening connections cannot keep a right login out.
    // Logged-in connections are never taken.
    Conn* victim = nullptr;
    // A silent connection is preferred over one that has sent bytes, then the older over the
    // newer. Given one silent for 3 seconds, one silent for 8 and a talking one of 60, the one of
    // 8 seconds goes.
    auto better = [](const Conn& a, const Conn* b) {
        if (!b)
            return true;
        if (a.gotByte != b->gotByte)
            return !a.gotByte;
        return a.connectedAt < b->connectedAt;
    };
    for (const auto& [id, other] : conns) {
        // mustChange protects a connection just as a login does, here and at the login deadline in
        // ExpireIdle.
        if (other->dead || other->loggedIn || other->mustChange)
            continue;
        // The victim must relieve each limit that is full: a full role needs one of the same role,
        // a full address one of the same address. If only the server-wide limit is reached, any
        // role may give way.
        if ((roleFull && other->role != role) || (addressFull && other->address != address))
            continue;
        if (better(*other, victim))
            victim = other.get();
    }
    if (!victim)
        return false;
    // Only marked here; Run later calls DropConn and erases it, so no iterator or reference into
    // conns is invalidated during accepting.
    victim->dead = true;
    return true;
}

bool TestServer::Impl::MakeHandshakeRoom(Role role) {
    // Handshakes cost the server work before anyone has logged in: only a few at once for each
    // role, so silent connections to one port leave the other's handshakes alone.
    int handshaking = 0;
    // Only a handshake that has sent nothing gives way. With a limit of 4 and four under way, two
    // of them silent, the older silent one goes; if all four have sent bytes, the newcomer is
    // refused.
    Conn* oldestSilent = nullptr;
    for (const auto& [id, other] : conns) {
        if (other->dead || other->role != role || !other->Handshaking())
            continue;
        ++handshaking;
        if (!other->gotByte && (!oldestSilent || other->connectedAt < oldestSilent->connectedAt))
            oldestSilent = other.get();
    }
    if (handshaking < options.maxHandshakes)
        return true;
    if (!oldestSilent)
        return false;
    oldestSilent->dead = true;
    return true;
}

// Drives a pending TLS handshake first, then reads and processes what has arrived. Once the
// handshake is done it goes straight on to reading, because the TLS layer may already hold
// application bytes that poll would not report.
void TestServer::Impl::Read(Conn& c) {
    if (c.Handshaking()) {
        const auto step = c.tls->Handshake();
        if (step == TlsServerSession::Step::Failed)
            c.dead = true;
        if (step != TlsServerSession::Step::Done)
            return;
    }
    char buf[65536];
    // At most 16 reads of 64 KiB, 1 MiB in all, so one busy peer cannot keep the loop from the
    // others.
    for (int round = 0; round < 16 && !c.dead; ++round) {
        net::IoResult r = c.ReadSome(buf, sizeof buf);
        if (r.n > 0) {
            const auto now = Clock::now();
            c.lastRecv = now;
            const bool wasEmpty = c.in.Held() == 0;
            // A splitter that refuses the bytes ends the connection, since a gap in the stream
            // would lose the frame boundaries.
            if (!c.in.Append(buf, static_cast<std::size_t>(r.n))) {
                c.dead = true;
                return;
            }
            // partialSince dates the unfinished frame for ExpireIdle. If 300 bytes are held, 1000
            // arrive and 200 remain, those 200 belong to this read and the clock restarts; if all
            // 1300 remain, the old frame is still open and its clock runs on.
            if (wasEmpty)
                c.partialSince = now;
            // During a hold the bytes only pile up in c.in; ExpireIdle processes them when the
            // hold ends.
            if (!c.Held(now))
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

// Hands each complete frame to Handle in order of arrival, called from Read and, after a hold,
// from ExpireIdle. Frames behind a logout stay unprocessed because closing ends the loop.
void TestServer::Impl::ProcessFrames(Conn& c) {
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

// Must run before the connection is erased: it removes the session proofs that carry this
// connection's id and its quote subscriptions.
void TestServer::Impl::DropConn(Conn& c) {
    for (auto it = sessionProofs.begin(); it != sessionProofs.end();)
        it = it->second.second == c.id ? sessionProofs.erase(it) : std::next(it);
    for (const std::string& key : c.quoteKeys)
        RemoveQuoteSub(c, key, false);
    // Emptied only after the loop, which walks this same container.
    c.quoteKeys.clear();
}

// Returning false makes ProcessFrames drop the connection. A message that is merely unknown or out
// of place therefore returns true and is ignored.
bool TestServer::Impl::Handle(Conn& c, CBaseMsg& base) {
    const auto type = static_cast<MsgTypes>(base.MsgType);
    // Pings are answered before any check of role or login, and are not written to the request
    // log.
    if (type == MsgTypes::PingMsg) {
        OnPing(c);
        return true;
    }
    // Logged before dispatch, so that a logout is recorded too; nothing is logged for a connection
    // that has not logged in.
    if (!options.requestLog.empty() && c.loggedIn)
        LogRequest(base);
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
        case MsgTypes::BasketOrderMsg:
            return OnBasketOrder(c, base);
        case MsgTypes::BasketListRqstMsg:
            return OnBasketList(c, base);
        case MsgTypes::BasketOrderListRqstMsg:
            return OnBasketOrderList(c, base);
        case MsgTypes::OrderListRqstMsg:
            return OnOrderList(c, base);
        case MsgTypes::OrderQueryRqstMsg:
            return OnOrderQuery(c, base);
        case MsgTypes::TradeQueryRqstMsg:
            return OnTradeQuery(c, base);
        case MsgTypes::TradeListRqstMsg:
            return OnTradeList(c, base);
        case MsgTypes::LogListRqstMsg:
            return OnLogList(c, base);
        case MsgTypes::PositionRqstMsg:
            return OnPositionList(c, base);
        case MsgTypes::AcctRqstMsg:
            return OnAcctRqst(c, base);
        case MsgTypes::RegisterMsg:
            return OnCsRegister(c, base);
        case MsgTypes::NewMailMsg:
            return OnNewMail(c, base);
        case MsgTypes::MailListRqstMsg:
            return OnMailList(c, base);
        case MsgTypes::EtbInfoRqstMsg:
            return OnEtbInfo(c, base);
        case MsgTypes::StationListRqstMsg:
            return OnStationList(c, base);
        case MsgTypes::PropDestListRqstMsg:
            return OnPropDestList(c, base);
        case MsgTypes::DestListRqstMsg:
            return OnDestList(c, base);
        case MsgTypes::RiskListRqstMsg:
            return OnRiskList(c, base);
        case MsgTypes::OcoMaintRqstMsg:
            return OnOcoMaint(c, base);
        case MsgTypes::TradeMaintRqstMsg:
            return OnTradeMaint(c, base);
        case MsgTypes::TradeAllocRqstMsg:
            return OnTradeAlloc(c, base);
        case MsgTypes::GeneralMsg:
            return OnGeneral(c, base);
        case MsgTypes::AcctMaintRqstMsg:
            return OnAcctMaint(c, base);
        case MsgTypes::StationMaintRqstMsg:
            return OnStationMaint(c, base);
        case MsgTypes::OrderMaintRqstMsg:
            return OnOrderMaint(c, base);
        case MsgTypes::OrderRecordRqstMsg:
            return OnOrderRecord(c, base);
        case MsgTypes::TradeRecordRqstMsg:
            return OnTradeRecord(c, base);
        case MsgTypes::OpeningPositionMaintRqstMsg:
            return OnOpeningPositionMaint(c, base);
        case MsgTypes::ConversionMaintRqstMsg:
            return OnConversionMaint(c, base);
        case MsgTypes::BulletMaintRqstMsg:
            return OnBulletMaint(c, base);
        case MsgTypes::FuturesSymListRqstMsg:
            return OnFuturesSymList(c, base);
        case MsgTypes::CommListRqstMsg:
            return OnCommList(c, base);
        case MsgTypes::MarginTierRqstMsg:
            return OnMarginTiers(c, base);
        case MsgTypes::InterestRateRqstMsg:
            return OnInterestRates(c, base);
        default:
            // A request without a handler of its own still gets an empty reply when EmptyReplyOf
            // knows a reply type for it; otherwise it is ignored.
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
                // Set after Send, since SendText discards text for a closing connection and the
                // refusal would be lost.
                c.closing = true;
            }
            return true;
        }
        // Quote and book requests need proven on top of loggedIn and are handed to
        // HoldQuoteRequest until then. The other requests below go ahead without it.
        if (!c.proven && (type == MsgTypes::QuoteRqstMsg || type == MsgTypes::BookRqstMsg ||
                          type == MsgTypes::BookSnapRqstMsg)) {
            HoldQuoteRequest(c, base);
            return true;
        }
        if (type == MsgTypes::QuoteRqstMsg)
            return OnQuoteRqst(c, base);
        if (type == MsgTypes::TimeSalesRqstMsg)
            return OnTimeSalesRqst(c, base);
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
        case MsgTypes::SymLookupRqstMsg:
            return OnSymLookup(c, base);
        case MsgTypes::NewsHeadlineRqstMsg:
            return OnHeadlines(c, base);
        case MsgTypes::NewsStoryRqstMsg:
            return OnStory(c, base);
        case MsgTypes::ChartRqstMsg:
            return OnChart(c, base);
        case MsgTypes::BookRqstMsg:
            return OnBookRqst(c, base, false);
        case MsgTypes::BookSnapRqstMsg:
            return OnBookRqst(c, base, true);
        case MsgTypes::FuturesSymListRqstMsg:
            return OnFuturesSymList(c, base);
        case MsgTypes::ScannerRqstMsg:
            return OnScannerRqst(c, base);
        case MsgTypes::BookOfBrokersRqstMsg:
            return OnBookOfBrokersRqst(c, base);
        case MsgTypes::ScannerListRqstMsg:
            return OnScannerList(c, base);
        case MsgTypes::TopTenRqstMsg:
            return OnTopTenRqst(c, base);
        default:
            break;
        }
        if (MsgTypes reply = EmptyReplyOf(Role::Qcs, type); reply != MsgTypes::Unknown)
            SendEmptyReply(c, base, reply);
        return true;
    }
    return true;
}

// Ends a sleeping poll early by writing one byte. The result can be ignored: if the pipe is full,
// the bytes already in it wake the loop.
void TestServer::Impl::Wake() {
    const char b = 1;
    if (wakeWrite >= 0)
        [[maybe_unused]] auto r = ::write(wakeWrite, &b, 1);
}

void TestServer::Impl::DeliverPushes() {
    std::vector<Push> taken;
    {
        // The lock covers only the swap, so a thread adding a push does not wait while texts are
        // matched and queued.
        std::lock_guard<std::mutex> lock(hookMutex);
        taken.swap(pushes);
    }
    for (const Push& p : taken)
        for (auto& [id, c] : conns)
            if (c->loggedIn && Lower(c->user) == p.user && c->role == (p.quoteLinks ? Role::Qcs : Role::Cs))
                SendText(*c, p.text);
}

// Ends holds that have run out, then applies the deadlines. It only marks connections dead; the
// end of Run's pass removes them.
void TestServer::Impl::ExpireIdle(Clock::time_point now) {
    using std::chrono::milliseconds;
    for (auto& [id, cp] : conns) {
        Conn& c = *cp;
        if (c.dead)
            continue;
        if (c.holdUntil != Clock::time_point{} && !c.Held(now)) {
            // The hold is over: what the connection sent meanwhile is handled now.
            c.holdUntil = {};
            // holdUntil is cleared first, so this runs once per hold. No poll event would bring
            // these bytes back, as they have already been read from the socket.
            ProcessFrames(c);
        }
        // A handshake has two limits, a short one for the first byte and one for the whole. The
        // login deadline also counts from connectedAt, so handshake time uses it up. The last test
        // catches a peer that trickles bytes: each read renews lastRecv, but partialSince stays at
        // the frame's start.
        if (c.Handshaking() && (now - c.connectedAt > milliseconds(options.handshakeTimeoutMs) ||
                                (!c.gotByte && now - c.connectedAt > milliseconds(options.handshakeFirstByteMs))))
            c.dead = true;
        else if (!c.loggedIn && !c.mustChange && now - c.connectedAt > milliseconds(options.loginTimeoutMs))
            c.dead = true;
        else if (now - c.lastRecv > milliseconds(options.idleTimeoutMs))
            c.dead = true;
        else if (c.in.Held() > 0 && now - c.partialSince > milliseconds(options.partialFrameTimeoutMs))
            c.dead = true;
    }
}

// A notice frame's header and the start of its body: the rest never comes.
void TestServer::Impl::SendHalfNotice(Conn& c, const char* value) {
    CGeneralMsg half;
    half.Action = 90001;
    half.Value = value;
    std::string text;
    // An encoded notice of 80 bytes is cut to its first 40, so the receiver keeps waiting for the
    // rest.
    if (half.TvlEncode(text))
        SendText(c, text.substr(0, text.size() / 2));
}

// Plays the faults that the options switch on; a delay of 0 switches its fault off. Run calls it
// before Flush, so what it queues can go out in the same pass.
void TestServer::Impl::Misbehave(Clock::time_point now) {
    using std::chrono::milliseconds;
    for (auto& [id, cp] : conns) {
        Conn& c = *cp;
        // The stall delay wins over the mute delay. With stall 0 and mute 3000 the link falls
        // silent after 3 seconds without a half frame; with 2000 and 3000 it stalls after 2
        // seconds, with one.
        const int qcsStallMs = options.qcsStallAfterMs > 0 ? options.qcsStallAfterMs : options.qcsMuteAfterMs;
        if (qcsStallMs > 0 && !qcsStalledOnce && !c.dead && c.role == Role::Qcs && c.proven &&
            now - c.connectedAt >= milliseconds(qcsStallMs)) {
            // A quote frame's header and the start of its body (or, muted, nothing), then no byte
            // more on that link, ping answers included.
            qcsStalledOnce = true;
            // The half frame is queued before stalled is set, because SendText discards everything
            // afterwards.
            if (options.qcsStallAfterMs > 0)
                SendHalfNotice(c, "This quote frame never ends");
            c.stalled = true;
        }
        // A default loggedInAt must be excluded: the time since it would be huge and set off every
        // timed fault at once.
        if (c.dead || c.role != Role::Cs || !c.loggedIn || c.stalled || c.loggedInAt == Clock::time_point{})
            continue;
        const auto since = now - c.loggedInAt;
        if (options.csUnaskedPasswordChangeMs > 0 && !unaskedChangeSent &&
            since >= milliseconds(options.csUnaskedPasswordChangeMs)) {
            // This flag belongs to the server, not the connection, so only the first order link
            // past the delay gets the message.
            unaskedChangeSent = true;
            CLoginMsg changed;
            changed.Pid = c.user;
            changed.LoginFlags = 0x40;
            changed.Password = "not-the-password";
            Send(c, changed);
        }
        // Split writes always keep 5 bytes back, so a ping every 100 ms pushes out the tail of the
        // frame before it and keeps the cuts coming.
        if (options.csSplitWrites && now >= c.nextSplitPing) {
            c.nextSplitPing = now + milliseconds(100);
            CPingMsg ping;
            Send(c, ping);
        }
        // The flag is kept per connection, so each order link gets its acceptedReply again once,
        // byte for byte.
        if (options.csLoginAgainMs > 0 && !c.repeatedLogin && since >= milliseconds(options.csLoginAgainMs)) {
            c.repeatedLogin = true;
            SendText(c, c.acceptedReply);
        }
        const int stallMs = options.csStallAfterMs > 0 ? options.csStallAfterMs : options.csMuteAfterMs;
        if (stallMs > 0 && !stalledOnce && since >= milliseconds(stallMs)) {
            stalledOnce = true;
            if (options.csStallAfterMs > 0)
                SendHalfNotice(c, "This notice never ends");
            c.stalled = true;
        }
    }
}

// Each pass polls, accepts and reads, ticks, floods and delivers pushes, applies requested drops
// and redirects, then deadlines and faults, and finally flushes and removes dead connections.
// Erasing happens only in that last step, so earlier steps can mark connections dead while walking
// conns.
void TestServer::Impl::Run() {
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
        const auto loopStart = Clock::now();
        // The order of fds is fixed: the wake pipe at 0, then the listeners, then the connections
        // in step with ids. With 8 listeners, ids[2] belongs to fds[11].
        fds.push_back({wakeRead, POLLIN, 0});
        for (auto& l : listeners)
            fds.push_back({l.sock.Fd(), POLLIN, 0});
        for (auto& [id, c] : conns) {
            short ev = POLLIN;
            // POLLOUT is asked for only when a write can proceed. An idle or held socket is
            // usually writable, so asking without need would make poll return at once and spin the
            // loop.
            if ((c->Pending() > 0 && !c->Handshaking() && !c->Held(loopStart)) || (c->tls && c->tls->WantsWrite()))
                ev |= POLLOUT;
            fds.push_back({c->sock.Fd(), ev, 0});
            ids.push_back(id);
        }
        const auto now = Clock::now();
        // The cast cuts off fractions, so 1 ms is added: 3.7 ms becomes 4 rather than 3, and poll
        // does not wake just short of the tick.
        const int timeout =
            now >= nextTick ? 0
                            : static_cast<int>(
                                  std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - now).count() + 1);
        // A flood sends its quotes a few at a time, every couple of milliseconds.
        const int n = ::poll(fds.data(), fds.size(), std::min(timeout, options.floodPerSecond > 0 ? 2 : 100));
        // An interrupted poll skips the socket work but still runs the timed steps below; any
        // other failure ends the loop.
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
            // Connections accepted just above have no entry in fds, so they are first polled in
            // the next pass.
            const std::size_t first = 1 + listeners.size();
            for (std::size_t i = 0; i < ids.size(); ++i) {
                auto it = conns.find(ids[i]);
                if (it == conns.end())
                    continue;
                const short re = fds[first + i].revents;
                // Set as soon as input is waiting, even if TLS has not decoded any of it; the room
                // makers and ExpireIdle use it to tell silent peers apart.
                if (re & POLLIN)
                    it->second->gotByte = true;
                // Hang-ups and errors go through Read too, where the failing read marks the
                // connection dead. POLLOUT matters here only for a handshake; ordinary output is
                // left to Flush.
                if ((re & (POLLIN | POLLHUP | POLLERR)) || ((re & POLLOUT) && it->second->Handshaking()))
                    Read(*it->second);
            }
        }
        if (Clock::now() >= nextTick) {
            Tick();
            // Adding to the due time keeps the rhythm. With a 100 ms tick due at 1000, running at
            // 1030 gives 1100; running at 1250 finds 1100 already past and restarts at 1350
            // instead of catching up in a burst.
            nextTick += tick;
            if (nextTick < Clock::now())
                nextTick = Clock::now() + tick;
        }
        Flood(Clock::now());
        DeliverPushes();
        // A network fault on one kind of server: its connections go, the other kind's stay.
        const bool dropCs = dropRequested.exchange(false);
        const bool dropQcs = quoteDropRequested.exchange(false);
        for (auto& [id, c] : conns)
            if ((dropCs && c->role == Role::Cs) || (dropQcs && c->role == Role::Qcs))
                c->dead = true;
        if (redirectRequested.exchange(false)) {
            // Port 1 of the loopback: nothing listens there, so the new connection fails.
            CConnectInfoMsg redirect;
            redirect.CsIp = "127.0.0.1";
            redirect.CsPort = 1;
            for (auto& [id, c] : conns)
                if (c->role == Role::Cs && !c->dead)
                    Send(*c, redirect);
        }
        ExpireIdle(Clock::now());
        Misbehave(Clock::now());
        for (auto it = conns.begin(); it != conns.end();) {
            Conn& c = *it->second;
            // Flush comes before the test because it can itself mark the connection dead, after a
            // write error or once a closing one is empty.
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

// Copies the text field by field and replaces the value of each secret tag. If T is such a tag,
// "T=abc~" becomes "T=***~", so not even the value's length shows.
std::string TestServer::Impl::MaskPasswords(std::string_view raw) {
    // A station's maintenance carries its passwords as ordinary fields: their values never reach a file.
    static const std::string kSecretTags[] = {std::to_string(static_cast<int>(MsgTags::Password)),
                                              std::to_string(static_cast<int>(MsgTags::EqpPassword))};
    std::string text;
    text.reserve(raw.size());
    std::size_t pos = 0;
    while (pos < raw.size()) {
        std::size_t end = raw.find('~', pos);
        // The field includes its closing '~'; a last field without one runs to the end of the
        // text. Either way it is never empty, so back() below is valid.
        end = end == std::string_view::npos ? raw.size() : end + 1;
        std::string_view field = raw.substr(pos, end - pos);
        const std::size_t eq = field.find('=');
        bool secret = false;
        // The whole text before the first '=' must equal the tag, so a longer tag that starts with
        // the same digits does not match. A field without '=' is copied unchanged.
        for (const std::string& tag : kSecretTags)
            secret |= eq != std::string_view::npos && field.substr(0, eq) == tag;
        if (secret) {
            text.append(field.substr(0, eq + 1));
            text.append("***");
            if (field.back() == '~')
                text.push_back('~');
        } else {
            text.append(field);
        }
        pos = end;
    }
    return text;
}

// Works from a list of admitted types: a type not named here returns before the file is opened, so
// a new request stays out of the log until it is added.
void TestServer::Impl::LogRequest(const CBaseMsg& base) {
    // Only requests a test looks for: no login (it carries a password), no quote stream.
    switch (static_cast<MsgTypes>(base.MsgType)) {
    case MsgTypes::StationMaintRqstMsg:
    case MsgTypes::BulletMaintRqstMsg:
    case MsgTypes::OpeningPositionMaintRqstMsg:
    case MsgTypes::ConversionMaintRqstMsg:
    case MsgTypes::TradeMaintRqstMsg:
    case MsgTypes::TradeAllocRqstMsg:
    case MsgTypes::SymLookupRqstMsg:
    // the maintenance windows' records and corrections
    case MsgTypes::OrderMaintRqstMsg:
    case MsgTypes::OrderRecordRqstMsg:
    case MsgTypes::TradeRecordRqstMsg:
    // a basket announced before its orders
    case MsgTypes::BasketOrderMsg:
    // the sent baskets and their orders a basket window asks for
    case MsgTypes::BasketListRqstMsg:
    case MsgTypes::BasketOrderListRqstMsg:
    // a client's goodbye
    case MsgTypes::LogoutMsg:
    // the general codes a client reports (a window opened, a layout answered)
    case MsgTypes::GeneralMsg:
    // the quotes a window or the client's alerts ask for, and the bars of a chart
    case MsgTypes::QuoteRqstMsg:
    case MsgTypes::ChartRqstMsg:
    case MsgTypes::BookOfBrokersRqstMsg:
    // the books a window or an automation object asks for or gives up
    case MsgTypes::BookRqstMsg:
    // the account pages a login asks for, the lists it asks for once the accounts are in, and
    // its account registrations
    case MsgTypes::AcctRqstMsg:
    case MsgTypes::RegisterMsg:
    case MsgTypes::OrderListRqstMsg:
    case MsgTypes::TradeListRqstMsg:
    case MsgTypes::PropDestListRqstMsg:
    case MsgTypes::RiskListRqstMsg:
    case MsgTypes::MarginTierRqstMsg:
    case MsgTypes::InterestRateRqstMsg:
    case MsgTypes::CommListRqstMsg:
    case MsgTypes::StationListRqstMsg:
    case MsgTypes::FuturesSymListRqstMsg:
    case MsgTypes::PositionRqstMsg:
    // the log and mail windows' history pages and the mail they send
    case MsgTypes::LogListRqstMsg:
    case MsgTypes::MailListRqstMsg:
    case MsgTypes::NewMailMsg:
        break;
    default:
        return;
    }
    // Opened in append mode for each request and closed on return, so a reader sees the line as
    // soon as the request has been logged.
    std::ofstream out(options.requestLog, std::ios::app);
    std::string text = MaskPasswords(base.RawView());
    // Line breaks inside a field become spaces, which keeps the log at one line per request.
    for (char& ch : text)
        if (ch == '\n' || ch == '\r')
            ch = ' ';
    out << base.MsgType << ' ' << text << '\n';
}

}  // namespace tvl::testserver
