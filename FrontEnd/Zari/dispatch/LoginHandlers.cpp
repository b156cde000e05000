// The login reply, the server's logout, registrations, redirections and identifications: the
// messages that carry the login forward and keep the connections alive.
#include <cstdio>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/StationCfg.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/control/ConnectInfoMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/RegisterMsg.h"
#include "platform/core/Format.h"
#include "utility/convert/DateTimeParse.h"

namespace tvl::dispatch {

namespace {
constexpr int kTimerLogin = 1;
constexpr int kTimerQuotes = 2;
constexpr int kTimerFeedReady = 14; // the wait for the second feed program before the session is ready
constexpr int kResendLoginMs = 6000;
constexpr int kShutdownWaitMs = 5000;
constexpr int kProbeLimitMs = 3000;
constexpr int kMainFrameKind = 130; // the main window's window-type id

constexpr int kIdsNoticeCaption = 3364;
constexpr int kIdsAccessDenied = 6648;
constexpr int kIdsShutdown = 6649;
constexpr int kIdsReconnect = 6650;
constexpr int kIdsRedirectCs = 6654;
constexpr int kIdsRedirectQcs = 6655;
constexpr int kIdsProbing = 6656;

constexpr int kReasonLoginInProgress = 43;
constexpr int kReasonReplaceLogin = 47;
constexpr int kReasonReconnect = 48;
constexpr int kReasonShutdown = 49;

bool HasReject(const CBaseMsg& m, int v) { return m.IsRejectReason(static_cast<MsgRejectReasons>(v)); }
bool HasReason(const CBaseMsg& m, int v) { return m.IsReason(static_cast<MsgReasons>(v)); }

// 'M' a manager, 'S' a supervisor: the station types that run in manager mode.
bool IsManagerStation(char type) { return type == 'M' || type == 'S'; }

// "host:port", host at most 255 characters; false unless both parts are there.
// The four entitlement words of a login reply become the station's entitlement set, which every
// entitlement test of the program reads (the station configuration replaces them when it comes).
void TakeEntitlementWords(CStationCfg& cfg, const CLoginMsg& reply) {
    const std::uint32_t words[4] = {reply.QuoteEntitlement0, reply.QuoteEntitlement1, reply.QuoteEntitlement2,
                                    reply.QuoteEntitlement3};
    for (int i = 0; i < 4; ++i)
        cfg.QuoteEntitlement[i] = words[i];
}

bool ParseHostPort(const std::string& text, std::string& host, int& port) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 255)
        return false;
    int value = 0;
    if (std::sscanf(text.c_str() + colon + 1, "%d", &value) != 1)
        return false;
    host = text.substr(0, colon);
    port = value;
    return true;
}
} // namespace

// The session's proof and its signatures stay with the reply that brought them, and so do the
// entitlement words (the station keeps those): neither goes into a kept server list or back to the
// server in a login built from the reply.
std::unique_ptr<CLoginMsg> CopyLoginMsg(const CLoginMsg& f) {
    auto t = std::make_unique<CLoginMsg>();
    static_cast<CBaseMsg&>(*t) = static_cast<const CBaseMsg&>(f);
    t->RawMsg.reset(); // the received frame held the credentials
    t->Pid = f.Pid;
    t->Password = f.Password;
    t->ProcessType = f.ProcessType;
    t->LocalHostName = f.LocalHostName;
    t->LocalIp = f.LocalIp;
    t->LocalPort = f.LocalPort;
    t->Chart = f.Chart;
    t->QuoteProvider = f.QuoteProvider;
    t->IniDataXch = f.IniDataXch;
    t->Version = f.Version;
    t->SuperUser = f.SuperUser;
    t->QcsIp = f.QcsIp;
    t->ReplaceLogin = f.ReplaceLogin;
    t->LoginFlags = f.LoginFlags;
    t->Brand = f.Brand;
    t->StationType = f.StationType;
    t->AllowAcctMaint = f.AllowAcctMaint;
    t->Time = f.Time;
    t->PriorTradingDate = f.PriorTradingDate;
    t->Text = f.Text;
    t->MarketOpenTime = f.MarketOpenTime;
    t->MarketCloseTime = f.MarketCloseTime;
    t->Flags = f.Flags;
    t->Text1 = f.Text1;
    t->SettlementDate = f.SettlementDate;
    t->Features = f.Features;
    t->Features2 = f.Features2;
    t->Features3 = f.Features3;
    t->Features4 = f.Features4;
    t->Features5 = f.Features5;
    t->Features6 = f.Features6;
    t->Features7 = f.Features7;
    t->Features8 = f.Features8;
    for (int i = 0; i < f.ServerList.GetCount(); ++i)
        t->ServerList.Add(std::make_unique<CLoginServerItem>(*f.ServerList.At(static_cast<std::size_t>(i))));
    return t;
}

void CMsgHandler::OnLoginMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reply = dynamic_cast<CLoginMsg*>(&msg);
    if (reply == nullptr)
        return DefaultBranch(msg, connection);
    const Peer peer = m_Host.PeerOf(connection);
    // A session already in takes no second login: only the answer to a password change is read.
    if (m_Host.LinkOf(connection) == Link::OrderServer && m_Host.LoginAccepted(connection) &&
        !(reply->LoginFlags & 0x40)) {
        m_Host.WriteLog(Format("Login reply on a session already logged in ignored(%s:%d)", peer.Host.c_str(), peer.Port));
        return;
    }
    // 1. The answer to a password change: only to this session's own, which waits for it. Another
    // would replace the kept password with one nobody gave, and the next login would be refused.
    if (reply->LoginFlags & 0x40) {
        if (!m_Host.TakePasswordChangeAnswer(connection)) {
            m_Host.WriteLog(Format("Password change answer that no change of this session asked for ignored(%s:%d)",
                                   peer.Host.c_str(), peer.Port));
            return;
        }
        if (reply->IsReject() || (reply->Flags & 0x10)) {
            m_Host.MessageBox(reply->Text1, m_Host.AppTitle(), BoxIcon::Warning);
            m_Host.RunChangePassword();
        } else {
            m_Host.SetPassword(reply->Password);
            m_Host.MessageBox("Password changed successfully.", m_Host.AppTitle(), BoxIcon::Information);
        }
        return;
    }
    // 2. The answer to a login with a new password.
    if ((reply->LoginFlags & 0x04) && !(reply->Flags & 0x10))
        m_Host.SetPassword(reply->Password);
    // 3. Refused.
    if (reply->IsReject()) {
        // Another director checks the same password: a wrong one is shown and asked again here
        // rather than left waiting on a director that has nothing more to say.
        if (m_Host.DirectorMode() && !HasReject(*reply, 2) && !HasReject(*reply, 40)) {
            m_Host.ConnectNextDirector();
            return;
        }
        if (HasReject(*reply, 3)) {
            const std::string text = reply->Text1.empty() ? m_Host.LoadResString(kIdsAccessDenied) : reply->Text1;
            m_Host.AddLoginProgress(text, false);
            m_Host.WriteLog(Format("%s(%s:%d)", text.c_str(), peer.Host.c_str(), peer.Port));
            if (HasReject(*reply, 41)) {
                m_Host.MessageBox(reply->Text1, m_Host.AppTitle(), BoxIcon::Error);
                m_Host.SetCloseConfirm(false);
                m_Host.PostExit();
            } else {
                m_Host.RememberRefusedOrderServer(peer.Host, peer.Port);
                m_Host.Disconnect(16, -1, false, std::string());
            }
            return;
        }
        m_Host.StopTimer(kTimerLogin);
        // The day log keeps why the login was refused, as it does for a refused access.
        m_Host.WriteLog(Format("%s(%s:%d)", reply->Text1.empty() ? "Login refused" : reply->Text1.c_str(),
                               peer.Host.c_str(), peer.Port));
        // The refused session ends before the trader is asked: nothing more it brings is read
        // while the dialog is up, whatever the answer.
        const bool dupe = HasReject(*reply, 32);
        m_Host.Disconnect(5, dupe ? kReasonLoginInProgress : -1, false, std::string());
        if (m_Host.RunLoginRejectDlg(*reply)) {
            m_Host.SetReplaceLogin(dupe);
            m_Host.Login(true);
        } else {
            m_Host.SetCloseConfirm(m_Host.HasSatellitesAndWindows());
            m_Host.PostExit();
        }
        return;
    }
    // 4. A new password is required.
    if (reply->Flags & 0x10) {
        m_Host.StopTimer(kTimerLogin);
        std::string newPassword;
        if (!m_Host.RunNewPasswordDlg(*reply, newPassword)) {
            m_Host.SetCloseConfirm(m_Host.HasSatellitesAndWindows());
            m_Host.PostExit();
            return;
        }
        std::unique_ptr<CLoginMsg> again = CopyLoginMsg(*reply);
        again->Password = newPassword;
        m_Host.SetSourceInfo(*again);
        again->LoginFlags = 0x04;
        again->Flags = 0;
        again->SourceThreadId = 0;
        again->DestHostName.clear();
        again->DestIp.clear();
        again->DestPort = 0;
        again->DestThreadId = 0;
        m_Host.SendToServer(*again);
        again->Password.assign(again->Password.size(), '\0');
        newPassword.assign(newPassword.size(), '\0');
        m_Host.StartTimer(kTimerLogin, kResendLoginMs);
        Accepted(*reply, connection);
        return;
    }
    // 5. The director's server list.
    if (reply->Flags & 0x40) {
        if (m_Host.KelvarnSwitch()) {
            m_Host.Disconnect(99, kReasonLoginInProgress, false, std::string());
            m_Host.StartLoginProcess();
            return;
        }
        m_Host.WriteLog(Format("Server List Received(%s:%d)", peer.Host.c_str(), peer.Port));
        m_Host.SetDirectorMode(false);
        m_Host.StationCfg().SetFeatures(*reply);
        TakeEntitlementWords(m_Host.StationCfg(), *reply);
        m_Host.SetDefaultQuoteSource("O");
        m_Host.RebuildPriceLadders();
        m_Host.CheckMultipleInstances((static_cast<unsigned>(reply->Features4) & 0x200u) != 0);
        m_pLastServerList = CopyLoginMsg(*reply);
        // The probe answers on a worker; the login goes on when it is done.
        ProbeServerList(*m_pLastServerList, [this, connection] { ContinueServerList(connection); });
        return;
    }
    if (!(reply->Flags & 0x10))
        m_Host.AcceptLogin(connection);
    Accepted(*reply, connection);
}

void CMsgHandler::ContinueServerList(void*) {
    if (m_bFirstServerList) {
        m_bFirstServerList = false;
        if (m_pLastServerList && (static_cast<unsigned>(m_pLastServerList->Features2) & 0x800000u)) {
            std::vector<std::string> results;
            if (m_Host.RunConnectionsDlg(*m_pLastServerList, results)) {
                for (std::size_t place = 0; place < results.size() && place < 6; ++place) {
                    std::string host;
                    int port = 0;
                    if (ParseHostPort(results[place], host, port))
                        m_Host.SetChosenServer(static_cast<int>(place), host, port);
                }
            } else {
                m_Host.SetCloseConfirm(false);
                m_Host.PostExit();
            }
        }
    }
    m_Host.ConnectQuoteServers();
}

void CMsgHandler::Accepted(CLoginMsg& reply, void* connection) {
    // A manager's session never turns into a trader's: its windows, maps and requests are sized
    // and signed for the manager, so a reconnect that logs in a trader station is refused.
    if (!(reply.LoginFlags & 0x04) && m_Host.IsManagerMode() && !IsManagerStation(reply.StationType)) {
        const Peer peer = m_Host.PeerOf(connection);
        const std::string text = "Trader login refused in manager mode.";
        m_Host.StopTimer(kTimerLogin);
        m_Host.WriteLog(Format("%s(%s:%d)", text.c_str(), peer.Host.c_str(), peer.Port));
        m_Host.AddLoginProgress(text, false);
        m_Host.MessageBox(text, m_Host.AppTitle(), BoxIcon::Error);
        m_Host.Disconnect(16, -1, false, std::string());
        return;
    }
    // 6. The order server's acceptance (not again for the reply to a new-password login).
    if (!(reply.LoginFlags & 0x04)) {
        if (!reply.Text.empty())
            m_Host.MessageBox(reply.Text, m_Host.LoadResString(kIdsNoticeCaption), BoxIcon::Warning);
        const std::int64_t server = reply.Time.size() < 14 ? 0 : ToDateTimeCTime(reply.Time.c_str()).GetTime();
        m_Host.SetServerClockOffset(server - m_Host.Now());
        TakeEntitlementWords(m_Host.StationCfg(), reply);
        IDispatchHost::LoginState s;
        s.MarketOpen = ToTimeCTime(reply.MarketOpenTime.c_str()).GetTime();
        s.MarketClose = ToTimeCTime(reply.MarketCloseTime.c_str()).GetTime();
        s.AllowAcctMaint = reply.AllowAcctMaint;
        s.StationType = reply.StationType;
        s.ServerDate = reply.Time.substr(0, 8);
        s.SettlementDate = reply.SettlementDate;
        s.PriorTradingDate = reply.PriorTradingDate;
        s.ServerStop = (reply.Flags & 0x01) != 0;
        s.Flag1 = (reply.Flags & 0x02) != 0;
        s.Flag5 = (reply.Flags & 0x20) != 0;
        m_Host.SetLoginState(s);
        m_Host.WriteSpecialValue("ServerStop", s.ServerStop ? "1" : "");
        std::string caption = m_Host.TraderId();
        const std::string layout = m_Host.CurrentLayoutPath();
        if (!layout.empty()) {
            const auto slash = layout.find_last_of("\\/");
            caption += " - [" + (slash == std::string::npos ? layout : layout.substr(slash + 1)) + "] ";
        }
        m_Host.SetMainCaption(caption);
        m_Host.WriteSpecialValue("IniDataXch", reply.IniDataXch ? "1" : "");
        m_Host.WriteSpecialValue("PriorDate", reply.PriorTradingDate);
        m_Host.WriteSpecialValue("StationType", "");
        m_Host.WriteSpecialValue("Chart", "");
        m_Host.SetLocalAddress(connection, reply.LocalHostName, reply.LocalIp, reply.LocalPort);
    }
    // 7. Logged in, unless a new password is still to come.
    if (!(reply.Flags & 0x10)) {
        m_Host.DeleteWorkFile(".\\$QelPos.ini");
        m_Host.SetLoggedIn();
        // The quote servers serve only links that show the session's proof.
        m_Host.ProveQuoteConnections(reply.SsoPayload);
        m_Host.WriteLog("Logged in to DBS");
        m_Host.AddLoginProgress("Logged in to DBS", true);
        m_Host.ReportWindowOpened(kMainFrameKind);
        if (m_bAccountRequestPending && m_bStationConfigReceived) {
            m_bAccountRequestPending = false;
            m_Host.RequestAccounts(std::string());
        }
    }
    m_Host.UpdateIdle();
}

void CMsgHandler::ProbeServerList(CLoginMsg& stored, std::function<void()> then) {
    m_Host.AddLoginProgress(m_Host.LoadResString(kIdsProbing), false);
    std::vector<std::string> addresses;
    for (int i = 0; i < stored.ServerList.GetCount(); ++i)
        addresses.push_back(stored.ServerList.At(static_cast<std::size_t>(i))->Ip);
    CLoginMsg* list = &stored;
    m_Host.ProbeAddresses(addresses, kProbeLimitMs, [this, list, then = std::move(then)](std::vector<int> times) {
        // A newer server list replaced this one while the probe ran: its times are stale.
        if (m_pLastServerList.get() != list)
            return;
        for (int i = 0; i < list->ServerList.GetCount(); ++i) {
            CLoginServerItem& s = *list->ServerList.At(static_cast<std::size_t>(i));
            s.PingTime = static_cast<std::size_t>(i) < times.size() ? times[static_cast<std::size_t>(i)] : -1;
            if (s.PingTime >= 0)
                m_Host.WriteLog(Format("RTT:%s,%s,%s:%d->%d ms", s.ServerType.c_str(), s.Region.c_str(), s.Ip.c_str(),
                                       s.Port, s.PingTime));
            else
                m_Host.WriteLog(Format("RTT:%s,%s,%s:%d->Unable to ping", s.ServerType.c_str(), s.Region.c_str(),
                                       s.Ip.c_str(), s.Port));
        }
        then();
    });
}

void CMsgHandler::OnLogoutMsg(CBaseMsg& msg, void* connection, bool) {
    switch (m_Host.LinkOf(connection)) {
    case Link::OrderServer:
        if (HasReason(msg, kReasonReplaceLogin)) {
            m_Host.SetClosedByServer();
            m_Host.SetCloseConfirm(false);
            m_Host.PostExit();
        } else if (HasReason(msg, kReasonShutdown)) {
            m_Host.SetClosedByServer();
            m_Host.SetCloseConfirm(false);
            m_Host.ShowExeReport(m_Host.LoadResString(kIdsShutdown), std::string(), m_Host.AppTitle(),
                                 0x00FF8000u); // RGB(0,128,255) as 0x00BBGGRR
            m_Host.StopTimer(kTimerLogin);
            m_Host.StopTimer(kTimerQuotes);
            // The windows keep running while the notice is read.
            m_Host.After(kShutdownWaitMs, [this] { m_Host.PostExit(); });
        } else if (HasReason(msg, kReasonReconnect)) {
            m_Host.Disconnect(10, -1, true, m_Host.LoadResString(kIdsReconnect));
        } else {
            m_Host.Disconnect(11, -1, true, std::string());
        }
        break;
    case Link::Quote: m_Host.CloseQuoteSocket(connection, 6); break;
    case Link::Satellite:
        OnSatelliteGone(connection);
        m_Host.RemoveClient(connection);
        break;
    case Link::None: break;
    }
}

void CMsgHandler::OnRegisterMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reg = dynamic_cast<CRegisterMsg*>(&msg);
    if (reg == nullptr)
        return DefaultBranch(msg, connection);
    if (m_Host.LinkOf(connection) == Link::Quote) {
        const Peer p = m_Host.PeerOf(connection);
        m_Host.WriteLog(Format("RegisterMsg(%s:%d)", p.Host.c_str(), p.Port));
        m_Host.AddQuoteCoverage(connection, reg->RegisterObjects);
        ++m_nRegistrationReplies;
        if (m_nRegistrationReplies >= m_Host.QuoteEntryCount() || m_Host.QuoteServersUp())
            m_Host.OnQuoteServersUp();
        return;
    }
    CRegisterMsg news, alert, other;
    for (const std::string& object : reg->RegisterObjects) {
        CRegisterMsg& out = object == "-NEWS-" ? news : object == "-ALERT-" ? alert : other;
        out.RegisterObjects.push_back(object);
        for (MsgTypes type : reg->RegisterMsgTypes) {
            const int t = static_cast<int>(type);
            if (reg->Registering) {
                if (!m_Host.Register(object, t, connection))
                    continue;
            } else if (!m_Host.Deregister(object, t, connection) || m_Host.WindowsHold(object)) {
                continue;
            }
            if (std::find(out.RegisterMsgTypes.begin(), out.RegisterMsgTypes.end(), type) == out.RegisterMsgTypes.end())
                out.RegisterMsgTypes.push_back(type);
        }
    }
    for (CRegisterMsg* m : {&news, &alert, &other})
        m->Registering = reg->Registering;
    if (!news.RegisterMsgTypes.empty())
        m_Host.SendToQuoteServerOf("-NEWS-", news, 0, true);
    if (!alert.RegisterMsgTypes.empty())
        m_Host.SendToAllQuoteServers(alert);
    if (!other.RegisterMsgTypes.empty() && m_Host.OrderServerReady())
        m_Host.SendToServer(other);
}

void CMsgHandler::OnConnectInfoMsg(CBaseMsg& msg, void* connection, bool) {
    auto* info = dynamic_cast<CConnectInfoMsg*>(&msg);
    if (info == nullptr)
        return DefaultBranch(msg, connection);
    const Peer p = m_Host.PeerOf(connection);
    if (!info->CsIp.empty() && info->CsPort != 0) {
        m_Host.WriteLog(Format("ConnectInfoMsg-CS(%s:%d->%s:%d)", p.Host.c_str(), p.Port, info->CsIp.c_str(), info->CsPort));
        m_Host.AddLoginProgress(m_Host.LoadResString(kIdsRedirectCs), false);
        m_Host.Disconnect(3, kReasonLoginInProgress, false, std::string());
        m_Host.SetOrderServerAddress(info->CsIp, info->CsPort);
        m_Host.ConnectDataSocket(false);
    } else if (!info->QcsIp.empty() && info->QcsPort != 0) {
        m_Host.WriteLog(
            Format("ConnectInfoMsg-QCS(%s:%d->%s:%d)", p.Host.c_str(), p.Port, info->QcsIp.c_str(), info->QcsPort));
        m_Host.AddLoginProgress(m_Host.LoadResString(kIdsRedirectQcs), false);
        m_Host.RedirectQuoteEntry(connection, info->QcsIp, info->QcsPort);
        m_Host.ConnectQuoteSocket(info->QcsIp, info->QcsPort, connection);
    }
}

void CMsgHandler::OnIdentifyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* id = dynamic_cast<CIdentifyMsg*>(&msg);
    if (id == nullptr)
        return DefaultBranch(msg, connection);
    const Link link = m_Host.LinkOf(connection);
    if (link == Link::Quote) {
        m_Host.SetQuoteServerIdentity(connection, id->Pid, id->LocalHostName, id->LocalIp);
        m_Host.SetQuoteProvider(id->QuoteProvider);
        m_Host.WriteSpecialValue("SolidState", "1");
        m_Host.WriteSpecialValue("QuoteProvider", std::string(1, id->QuoteProvider));
        return;
    }
    if (const int feed = m_Host.FeedOf(connection); feed != 0) {
        CBaseCache* cache = m_Host.Cache();
        auto restore = [&] {
            if (cache != nullptr)
                cache->RestoreSubscriptions();
            m_Host.OnQuoteServersUp();
        };
        if (feed == 1)
            return restore();
        m_Host.StopTimer(kTimerFeedReady);
        // A feed that comes back takes the cache's quotes again; the first time it ends the wait
        // of the login for it.
        if (m_bSecondFeedIdentified)
            return restore();
        m_bSecondFeedIdentified = true;
        if (cache != nullptr && cache->m_bPositionsComplete)
            m_Host.PositionsLoaded();
        return;
    }
    if (link == Link::Satellite && m_Host.IsRequesterIdInUse(connection, id->ProcessType, id->ThreadId)) {
        // Replies are routed by this identity: a second holder would receive the first one's.
        const Peer p = m_Host.PeerOf(connection);
        m_Host.WriteLog(Format("Identity %d/%d already in use, connection closed(%s:%d)", id->ProcessType, id->ThreadId,
                               p.Host.c_str(), p.Port));
        m_Host.CloseConnection(connection);
        return;
    }
    m_Host.SetPeerIdentity(connection,
                           PeerIdentity{id->Pid, id->LocalHostName, id->LocalIp, id->LocalPort, id->ProcessType, id->ThreadId});
    if (link != Link::Satellite)
        return;
    m_Host.ReportWindowOpened(id->ProcessType);
    m_Host.SendStationConfig(connection);
    CGeneralMsg ready;
    ready.Action = 26;
    ready.Value = "1";
    m_Host.SendOn(connection, ready);
    int group = 0;
    std::string text1, text2;
    if (m_Host.MainLinkGroup(group, text1, text2)) {
        CGeneralMsg link19;
        link19.Action = 19;
        link19.Value = Format("%d,%s, %s", group, text1.c_str(), text2.c_str());
        m_Host.SendOn(connection, link19);
        CGeneralMsg link22;
        link22.Action = 22;
        link22.Value = Format("%d", group);
        m_Host.SendOn(connection, link22);
    }
}

} // namespace tvl::dispatch
