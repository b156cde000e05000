// The main window's tool commands: the connection and subscription diagnostics, the listener
// ports, the spread, broker-code and tick-size lists, the trader profile, the password change, the
// symbol lookup, the spreadsheet link and the chart program.
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/shell/MainView.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/shell/mainframe/MainCommands.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/station/StationMaintMsgs.h"

#include "FrontEnd/Zari/dialogs/BrokerCodeDlgs.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "FrontEnd/Zari/dialogs/ProfileDlg.h"
#include "FrontEnd/Zari/dialogs/RegTableDlg.h"
#include "FrontEnd/Zari/dialogs/ServerInfoDlg.h"
#include "FrontEnd/Zari/dialogs/SpreadDlgs.h"
#include "FrontEnd/Zari/dialogs/SymLookupDlg.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "FrontEnd/Zari/dialogs/TickSizeDlg.h"
#include "FrontEnd/Zari/login/EditPasswordDlg.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

using namespace tvl::shell;

namespace {

constexpr unsigned kIdsPortsCaption = 3354;
constexpr unsigned kIdsSubscriber = 3696;
constexpr int kDdeProgramKind = 119;
constexpr unsigned kDdeFeature = 0x4;

} // namespace

void CMainFrame::OpenSymbolLookup()
{
    if (!m_pLookup) {
        // The replies come unaddressed to the dispatcher's lookup handler, which hands them here.
        m_pLookup = std::make_unique<tvl::dialogs::CSymLookupOwner>(m_pView, [this](CBaseMsg& request) {
            m_Global.SendToQuoteServer(request, request.Object, 0, true);
        });
    }
    m_pLookup->Open();
}

void CMainFrame::CloseSymbolLookup()
{
    if (!m_pLookup)
        return;
    m_pLookup.reset();
}

tvl::dialogs::CSymLookupDlg* CMainFrame::SymbolLookup() const { return m_pLookup ? m_pLookup->Dialog() : nullptr; }

void CMainFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    // A book snapshot the main window asked for goes to the cache's book records.
    if (msg && static_cast<MsgTypes>(msg->MsgType) == MsgTypes::BookSnapUpdateMsg) {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache)
            return;
        auto apply = [cache](const CBookRplyMsg& snapshot) {
            cache->ApplyBookSnapshot(snapshot);
            cache->ResumeSwipeOrders(snapshot.Sym);
        };
        if (auto* snapshot = dynamic_cast<CBookRplyMsg*>(msg)) {
            apply(*snapshot);
            return;
        }
        CBookRplyMsg decoded(msg);
        if (decoded.TvlDecode(nullptr))
            apply(decoded);
        return;
    }
}

void CMainFrame::ShowSymbolLookupReply(CSymLookupRplyMsg& reply)
{
    if (m_pLookup)
        m_pLookup->OnReply(reply);
}

void CMainFrame::OpenRegistrationTable()
{
    // The window goes with the main window, so its refresh never outlives the tables.
    // Every subscriber is named by its window kind: a window by its own, a satellite connection
    // by the kind it gave when it identified itself.
    auto fill = [this] {
        tvl::dialogs::RegTreeSources src;
        src.satellites = &m_Global.SatelliteRegistry();
        src.windows = &m_Global.RegTable();
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, spread] : cache->m_mapSpreadInfo) {
                std::vector<const CRegBase*> windows;
                if (spread)
                    for (CBaseFrame* f : spread->m_Windows)
                        windows.push_back(f);
                src.spreads.emplace_back(name, std::move(windows));
            }
        // The quote servers by the objects they registered, each with its address.
        for (const auto& [key, connections] : m_Global.SymbolServerTable()) {
            std::vector<std::pair<std::string, int>> servers;
            for (const CSocketThread* c : connections)
                if (c)
                    servers.emplace_back(c->m_Host, c->m_Port);
            src.quoteServers.emplace_back(key, std::move(servers));
        }
        // The automation objects' table, each subscriber by its object number.
        if (m_Global.m_pAutomation)
            src.automation = m_Global.m_pAutomation->Listing();
        src.connectionName = [this](const CRegConnection* c) {
            const auto* socket = dynamic_cast<const CDataSocket*>(c);
            return m_Global.WindowTypeName(socket ? socket->ProcessType : 0);
        };
        src.windowName = [this](const CRegBase* w) {
            const auto* frame = dynamic_cast<const CBaseFrame*>(w);
            return m_Global.WindowTypeName(frame ? frame->GetWindowKind() : 0);
        };
        src.subscriberName = [](int id) { return tvl::FormatResText(LoadResString(kIdsSubscriber), {std::to_string(id)}); };
        return tvl::dialogs::BuildRegistrationTree(src);
    };
    tvl::dialogs::RegCounts counts;
    counts.fiveSecondMessages = m_nFiveSecondQuoteMsgs;
    counts.runningMessages = m_nQuoteMsgs;
    counts.secondsRunning = m_Global.m_StartTime ? tvl::CurrentClock().WallTime() - m_Global.m_StartTime : 0;
    if (CBaseCache* cache = m_Global.ClientCache()) {
        counts.quoteRecords = static_cast<std::int64_t>(cache->m_mapQuotes.size());
        counts.requestQuotes = static_cast<std::int64_t>(cache->m_mapQuoteRqsts.size());
    }
    if (m_Global.m_pAutomation)
        counts.automationQuotes = static_cast<std::int64_t>(m_Global.m_pAutomation->QuoteKeys().size());
    auto* dlg = new tvl::dialogs::CRegistrationTableDlg(this, fill, tvl::dialogs::RegistrationCountTexts(counts));
    m_pRegTable = dlg;
    dlg->show();
}

tvl::dialogs::CRegistrationTableDlg* CMainFrame::RegistrationTable() const { return m_pRegTable; }

bool CMainFrame::RunToolCommand(unsigned id)
{
    tvl::frames::CFrameList* frames = &m_Global.Frames();
    CBaseCache* cache = m_Global.ClientCache();
    auto* session = dynamic_cast<CSession*>(m_Global.m_pSession);
    switch (id) {
    case 32809: {
        std::vector<tvl::dialogs::QuoteServerEntry> servers;
        if (session)
            for (const QuoteServerEntry& e : session->m_QuoteEntries)
                servers.push_back({e.Host, e.Port, e.AltHost, e.AltPort});
        tvl::dialogs::RunServerInfoDlg(frames, this, session ? session->m_strCsHost : std::string(),
                                       session ? static_cast<unsigned>(session->m_nCsPort) : 0u, m_Global.m_strTraderId,
                                       servers);
        return true;
    }
    case 32810: OpenRegistrationTable(); return true;
    case 32813: {
        CLocalPeers& peers = m_Global.Peers();
        const std::string text = Format("Listen port:\t%d\neSignal port:\t%d\nSungard port:\t%d",
                                        peers.ListenPort(ListenerKind::Satellite), peers.ListenPort(ListenerKind::ESignal),
                                        peers.ListenPort(ListenerKind::Sungard));
        XMessageBox(this, text, LoadResString(kIdsPortsCaption), MB_OK | MB_ICONWARNING);
        return true;
    }
    case 32814: {
        std::vector<std::pair<std::string, int>> satellites;
        for (const auto& c : m_Global.ClientSockets())
            if (c)
                satellites.emplace_back(m_Global.WindowTypeName(c->ProcessType), static_cast<int>(c->State));
        std::vector<std::string> windows;
        for (IShellFrame* f : m_Global.m_FrameList)
            if (f)
                windows.push_back(m_Global.WindowTypeName(f->GetWindowKind()));
        tvl::dialogs::RunClientSocketListDlg(frames, this, satellites, windows);
        return true;
    }
    case 32817: {
        const MainCommand* c = FindMainCommand(id);
        const auto& fl = m_Global.Frames();
        m_Global.Peers().StartChart(fl.m_bLinkingMode, LinkedSymbol(c ? c->Link : LinkUse::None, fl.m_bLinkingMode,
                                                                    fl.m_strLinkText1, fl.m_strLinkText2));
        return true;
    }
    case 32829:
        // A running spreadsheet link is told to stop; otherwise it starts where the station allows it.
        if (m_Global.Peers().IsDdeRunning())
            m_Global.NotifyClientsOfKind(1, kDdeProgramKind);
        else if ((m_Global.m_StationCfg.Features[0] & kDdeFeature) != 0 && m_Global.GetLiteMode() != 'L')
            m_Global.Peers().StartDde();
        return true;
    case 33140: m_Global.Peers().StartQuoteServerApp(); return true;
    case 32858: OpenSymbolLookup(); return true;
    case 32922:
        // The names first, so that a spread added or deleted here is quoted as one (or no longer)
        // at once; then the spreads that windows show are recomputed.
        if (tvl::dialogs::RunSpreadListDlg(frames, this, false) == IDOK && cache) {
            cache->LoadSpreadNames();
            cache->ReloadSpreads();
        }
        return true;
    case 33361:
        if (cache)
            tvl::dialogs::RunBrokerCodeListDlg(frames, this, *cache);
        return true;
    case 33473:
        if (cache)
            tvl::dialogs::RunTickSizeDlg(frames, this, *cache, m_Global.m_strDecimalSep, m_Global.m_strThousandSep);
        return true;
    case 33393: {
        CEditPasswordDlg dlg(m_strPassword, CEditPasswordDlg::StrictRuleOf(m_Global.m_StationCfg), this);
        if (tvl::dialogs::RunModal(frames, &dlg) != IDOK)
            return true;
        if (CDataSocket* order = m_Global.GetOrderSocket(); order && session)
            session->SendLogin(*order, dlg.NewPassword());
        return true;
    }
    case 33442:
    case 33443: {
        const CStationCfg& st = m_Global.m_StationCfg;
        const tvl::dialogs::TraderProfile stored{st.Name, st.Email, st.City, st.State, st.Country};
        CDataSocket* order = m_Global.GetOrderSocket();
        std::string host, ip;
        if (order) {
            CStationMaintRqstMsg stamp;
            order->SetSourceInfo(stamp);
            host = stamp.SourceHostName;
            ip = stamp.SourceIp;
        }
        std::function<void(CStationMaintRqstMsg&)> send;
        if (order)
            send = [this](CStationMaintRqstMsg& rq) {
                if (CDataSocket* o = m_Global.GetOrderSocket())
                    o->SetSourceInfo(rq);
                rq.SourceThreadId = 0;
                m_Global.SendToServer(rq);
            };
        tvl::dialogs::RunProfileDlg(frames, this, stored, id == 33442, send, m_Global.m_strTraderId,
                                    m_Global.m_strTraderId, host, ip);
        return true;
    }
    default: return false;
    }
}
