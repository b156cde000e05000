// The application-wide object: ownership of the connections, the received-message queue, the log
// and the exit work that saves the open windows.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/DrawingResources.h"
#include "FrontEnd/Zari/shell/ExitRules.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "msg/control/GeneralMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"

#include <algorithm>

namespace {
CGlobal* g_pGlobal = nullptr;
constexpr unsigned kIdsLogFileName = 3331;
} // namespace

CGlobal* GetGlobal() { return g_pGlobal; }

CGlobal::CGlobal()
{
    m_StartTime = tvl::CurrentClock().WallTime();
    m_nShutdownMsg = RegisterWindowMessage("TvlAppShutdown");
    if (!g_pGlobal)
        g_pGlobal = this;
}

CGlobal::~CGlobal()
{
    m_Log.Close();
    CloseQuoteConnections();
    m_ClientSockets.clear();
    m_pSocket.reset();
    if (g_pGlobal == this)
        g_pGlobal = nullptr;
}

void CGlobal::OpenLogFile()
{
    m_Log.Open(LoadResString(kIdsLogFileName), m_strCommandLine, m_CmdInfo.m_bKelvarn);
}

void CGlobal::RegisterDataSocket(CDataSocket* socket)
{
    if (!socket)
        return;
    const void* key = socket;
    m_LiveDataSockets.insert(key);
    QObject::connect(socket, &QObject::destroyed, [this, key] { m_LiveDataSockets.erase(key); });
}

void CGlobal::SetOrderSocket(std::unique_ptr<CDataSocket> socket)
{
    RegisterDataSocket(socket.get());
    m_pSocket = std::move(socket);
}

std::unique_ptr<CDataSocket> CGlobal::TakeOrderSocket() { return std::move(m_pSocket); }

void CGlobal::AddClientSocket(std::unique_ptr<CDataSocket> socket)
{
    RegisterDataSocket(socket.get());
    m_ClientSockets.push_back(std::move(socket));
}

bool CGlobal::IsQuoteSocket(const void* connection) const
{
    return std::any_of(m_QuoteSockets.begin(), m_QuoteSockets.end(),
                       [connection](const auto& s) { return s.get() == connection; });
}

void CGlobal::CloseQuoteConnections()
{
    // Each connection stops and joins its worker; only then is nothing left to queue.
    m_QuoteSockets.clear();
    m_RecvQueue.Clear();
}

bool CGlobal::SendToServer(CBaseMsg& msg)
{
    if (!m_pSocket)
        return false;
    return m_pSocket->Send(msg);
}

bool CGlobal::AllQuoteServersConnected()
{
    if (m_QuoteSockets.empty())
        return false;
    return std::all_of(m_QuoteSockets.begin(), m_QuoteSockets.end(),
                       [](const auto& s) { return s->GetState() == SocketStates::Ok; });
}

bool CGlobal::IsOpenFrame(const tvl::shell::IShellFrame* frame) const
{
    return std::find(m_FrameList.begin(), m_FrameList.end(), frame) != m_FrameList.end();
}

void CGlobal::OnAppExit()
{
    std::vector<int> satelliteKinds;
    for (const auto& s : m_ClientSockets)
        satelliteKinds.push_back(s->ProcessType);
    const std::vector<tvl::shell::IShellFrame*> frames = m_FrameList;
    std::vector<int> frameKinds;
    for (const auto* f : frames)
        frameKinds.push_back(f->GetWindowKind());
    const tvl::shell::ExitPlan plan = tvl::shell::BuildExitPlan(satelliteKinds, frameKinds);

    CGeneralMsg general;
    general.Action = 8;
    for (std::size_t i = 0; i < m_ClientSockets.size(); ++i) {
        general.Value = plan.SatelliteTexts[i];
        m_ClientSockets[i]->Send(general);
    }
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (IsOpenFrame(frames[i]))
            frames[i]->SaveAndClose(plan.FrameNumbers[i]);

    WritePrivateProfileString(m_strSection.c_str(), "OpenApps", plan.OpenApps.c_str(), m_strLastIni.c_str());
    if (m_pMainWnd)
        m_pMainWnd->OnExitWorkDone();
}
