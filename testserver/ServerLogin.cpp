// The logins of director and order server, password changes, the quote links' identify and the test hooks'
// login answers.
#include "testserver/ServerImpl.h"

#include <fstream>

namespace tvl::testserver {

bool TestServer::Impl::CheckLogin(Conn& c, CLoginMsg& login) {
    const auto now = Clock::now();
    const bool ok = users.Check(login.Pid, login.Password);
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
    // A wrong password is that, not a station without access: the workstation shows it and asks again.
    reply.AddRejectReason(MsgRejectReasons::InvalidPassword);
    const auto wait = guard.Failed(login.Pid, now);
    if (wait.count() > 0)
        reply.AddRejectReason(MsgRejectReasons::MaxFailedLogins);
    reply.Text1 = "Invalid user name or password.";
    Send(c, reply);
    // Only the failing connection is slowed: its answer, and whatever it sends next, wait; a
    // login of the same or another user on another connection is checked at once.
    if (wait.count() > 0)
        c.holdUntil = now + wait;
    if (++c.failedLogins >= kMaxFailedLogins)
        c.closing = true;
    return false;
}

void TestServer::Impl::OnPing(Conn& c) {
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

bool TestServer::Impl::RefuseOrderBeforeLogin(Conn& c, CBaseMsg& base) {
    COrderMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    Reject(c, rq, rq.GetRequestKind(), MsgRejectReasons::AccessDenied, "Not logged in.");
    return true;
}

bool TestServer::Impl::OnQcsIdentify(Conn& c, CBaseMsg& base) {
    CIdentifyMsg id(&base);
    if (!id.TvlDecode(nullptr))
        return false;
    if (c.loggedIn) {
        // Identified again, now with the proof of the order-server login: the link may stream,
        // and what it asked for meanwhile goes on.
        if (!c.proven && Lower(id.Pid) == Lower(c.user) && ProofIsLive(c.user, id.QuoteId)) {
            c.proven = true;
            ReleaseHeldQuoteRequests(c);
        }
        return true;
    }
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
    // The proof travels in QuoteId. A link without it is answered as before, so that the
    // workstation's login goes on to the order server, but it gets no quotes until it shows one.
    c.proven = ProofIsLive(c.user, id.QuoteId);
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

std::string TestServer::Impl::IssueSessionProof(const Conn& c) {
    static std::random_device device;
    static const char kHex[] = "0123456789abcdef";
    std::string proof;
    do {
        proof.clear();
        for (int i = 0; i < 8; ++i) {
            const unsigned word = device();
            for (int nibble = 0; nibble < 8; ++nibble)
                proof.push_back(kHex[(word >> (4 * nibble)) & 0xF]);
        }
    } while (sessionProofs.count(proof) != 0);
    sessionProofs[proof] = {Lower(c.user), c.id};
    return proof;
}

bool TestServer::Impl::ProofIsLive(const std::string& user, const std::string& proof) const {
    if (proof.empty())
        return false;
    auto it = sessionProofs.find(proof);
    if (it == sessionProofs.end() || it->second.first != Lower(user))
        return false;
    auto session = conns.find(it->second.second);
    return session != conns.end() && session->second->role == Role::Cs && session->second->loggedIn &&
           !session->second->dead && !session->second->closing;
}

void TestServer::Impl::HoldQuoteRequest(Conn& c, const CBaseMsg& base) {
    if (!c.heldLogged) {
        c.heldLogged = true;
        std::fprintf(stderr,
                     "TvlTestServer: quote link %d of %s asks for quotes without its session's proof: "
                     "no quotes until it identifies with one\n",
                     c.id, c.user.c_str());
    }
    const std::string_view frame = base.RawView();
    if (c.heldRequests.size() < kMaxHeldQuoteRequests && c.heldBytes + frame.size() <= kMaxHeldQuoteBytes) {
        c.heldRequests.emplace_back(frame);
        c.heldBytes += frame.size();
    }
}

void TestServer::Impl::ReleaseHeldQuoteRequests(Conn& c) {
    std::vector<std::string> held;
    held.swap(c.heldRequests);
    c.heldBytes = 0;
    for (std::string& frame : held) {
        CBaseMsg base;
        if (c.dead || c.closing)
            return;
        if (!BaseMsgFromFrame(std::move(frame), base) || !Handle(c, base)) {
            c.dead = true;
            return;
        }
    }
}

void TestServer::Impl::SetFeatures(CLoginMsg& reply, const UserProfile& p) {
    int* words[] = {&reply.Features,  &reply.Features2, &reply.Features3, &reply.Features4,
                    &reply.Features5, &reply.Features6, &reply.Features7, &reply.Features8};
    for (std::size_t i = 0; i < 8; ++i)
        *words[i] = static_cast<int>(p.Features[i]);
}

bool TestServer::Impl::TakeSetAnswer(Conn& c, const CLoginMsg& login) {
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

bool TestServer::Impl::OnDirectorLogin(Conn& c, CBaseMsg& base) {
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
    // A director reached over TLS names its encrypted order server: a session begun over TLS stays
    // on TLS. The plain director names the plain one (the station's Features4 may raise it by 50).
    add("CS", "", c.tls && ports.csTls != 0 && !options.plainServerList ? ports.csTls : ports.cs);
    for (std::size_t r = 0; r < kRegions.size(); ++r)
        add("QCS", kRegions[r], ports.qcs[r]);
    Send(c, reply);
    return true;
}

Conn* TestServer::Impl::OtherSession(const Conn& c, const std::string& user) {
    for (auto& [id, other] : conns)
        if (other.get() != &c && other->role == Role::Cs && other->loggedIn && !other->dead && !other->closing &&
            Lower(other->user) == Lower(user))
            return other.get();
    return nullptr;
}

bool TestServer::Impl::OnCsLogin(Conn& c, CBaseMsg& base) {
    CLoginMsg login(&base);
    if (!login.TvlDecode(nullptr))
        return false;
    if (options.csFramesBeforeLogin && !c.loggedIn && !c.mustChange) {
        // What a misbehaving server sends before it has answered the login.
        CStationConfigMsg cfg;
        cfg.Object = cfg.Station = login.Pid;
        cfg.EqQtyLmt = 7;
        cfg.Name = "Before login";
        Send(c, cfg);
        CGeneralMsg echo;
        echo.Action = 90004;
        echo.Value = "before-login";
        Send(c, echo);
    }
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
    // An accepted login's flags for a test to read (never its password).
    if (!options.requestLog.empty()) {
        std::ofstream out(options.requestLog, std::ios::app);
        out << "login pid=" << login.Pid << " flags=" << login.LoginFlags << '\n';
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
    if (!reply.TvlEncode(c.acceptedReply))
        c.acceptedReply.clear();
    SendText(c, c.acceptedReply);
    LoggedIn(c);
    // A profile that changes its station after the first login does so now.
    if (p != nullptr && p->LaterStationType != 0 && p->StationType != p->LaterStationType) {
        UserProfile later = *p;
        later.StationType = later.LaterStationType;
        users.SetProfile(c.user, std::move(later));
    }
    return true;
}

void TestServer::Impl::FillAccepted(const Conn& c, CLoginMsg& reply, const UserProfile* p) {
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
    reply.QuoteEntitlement0 = reply.QuoteEntitlement1 = reply.QuoteEntitlement2 = reply.QuoteEntitlement3 =
        0xFFFFFFFFu;
    if (p != nullptr) {
        SetFeatures(reply, *p);
        if (p->ServerStop)
            reply.Flags |= 0x01;
        SetEntitlement(reply, *p);
    }
    // The session's proof, which the workstation's quote links identify with (their QuoteId).
    reply.SsoPayload = IssueSessionProof(c);
}

void TestServer::Impl::LoggedIn(Conn& c) {
    c.loggedIn = true;
    c.loggedInAt = Clock::now();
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
        cfg.RegionFlags = p->RegionFlags;
        cfg.SymbolLimit = p->SymbolLimit;
        cfg.LiteMode = p->LiteMode;
        cfg.Name = p->ProfileName;
        cfg.Email = p->Email;
        cfg.City = p->City;
        cfg.State = p->State;
        cfg.Country = p->Country;
    }
    cfg.QuoteEntitlement0 = cfg.QuoteEntitlement1 = cfg.QuoteEntitlement2 = cfg.QuoteEntitlement3 = 0xFFFFFFFFu;
    if (p != nullptr)
        SetEntitlement(cfg, *p);
    Send(c, cfg);
    SendLeveragedEtfs(c);
    CGeneralMsg time;
    time.Action = 90000;
    time.Value = TimeText("%H%M%S"); // the time of day the workstation sets its server clock by
    Send(c, time);
    CGeneralMsg dayBp;
    dayBp.Action = 90002;
    Send(c, dayBp);
    // The workstation echoes 90004 as 90005: a check that its message handling runs.
    CGeneralMsg echo;
    echo.Action = 90004;
    echo.Value = "login";
    Send(c, echo);
    if (!options.timeOffsetHours.empty()) {
        // The hours the trader's time zone is set apart from the server's.
        CGeneralMsg offset;
        offset.Action = 90016;
        offset.Value = options.timeOffsetHours;
        Send(c, offset);
    }
    if (options.loginLogNotices) {
        const UserProfile* p = users.Profile(c.user);
        const std::string acct = p != nullptr && !p->Accounts.empty() ? p->Accounts.front().Name : std::string();
        const std::pair<int, const char*> lines[] = {{0x1, "Desk alert: trading in the account is watched"},
                                                     {0, "ORDER PRICE CHANGED TO 10.00"}};
        for (const auto& [flags, text] : lines) {
            CLogMsg m;
            m.Object = acct;
            m.Acct = acct;
            m.Time = TimeText("%Y%m%d%H%M%S");
            m.LogMsg = text;
            m.Flags = flags;
            m.Station = c.user;
            m.Type = 'S';
            m.RecordId = nextLogRecordId++;
            Send(c, m);
        }
    }
    for (int i = 1; i <= options.loginNotices; ++i) {
        CGeneralMsg notice;
        notice.Action = 90001;
        notice.Value = "Server notice " + std::to_string(i);
        Send(c, notice);
    }
}

bool TestServer::Impl::OnPasswordChange(Conn& c, CLoginMsg& login) {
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

}  // namespace tvl::testserver
