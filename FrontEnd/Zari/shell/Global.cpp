// The application-wide object: ownership of the connections, the received-message queue, the log
// and the exit work that saves the open windows.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/ExitRules.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/frames/BaseFrame.h"
#include "FrontEnd/Zari/shell/frames/FrameList.h"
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

namespace {
// The frame list's view of the global object: its window lists, its satellites and caption modes.
class CGlobalFrameHost final : public tvl::frames::IFrameHost {
public:
    explicit CGlobalFrameHost(CGlobal& global) : m_Global(global) {}
    std::vector<CBaseFrame*>& OpenFrames() override { return m_Global.m_FrameList; }
    std::vector<CBaseFrame*>& FastTickFrames() override { return m_Global.m_FastTickList; }
    std::vector<CBaseFrame*>& SlowTickFrames() override { return m_Global.m_SlowTickList; }
    CBaseFrame* MainFrame() override { return m_Global.m_pMainWnd; }
    std::vector<tvl::frames::SatelliteInfo> Satellites() override
    {
        // The satellites' own link group and tab-stop flag are not kept on their connections yet.
        std::vector<tvl::frames::SatelliteInfo> out;
        for (const auto& s : m_Global.ClientSockets())
            if (s)
                out.push_back({s.get(), s->ProcessType, 0, false, static_cast<std::uint32_t>(s->ThreadId)});
        return out;
    }
    void SendToClient(void* connection, int code, const std::string& text) override
    {
        for (const auto& s : m_Global.ClientSockets())
            if (s.get() == connection && s->State == SocketStates::Ok) {
                CGeneralMsg msg;
                msg.Action = code;
                msg.Value = text;
                s->Send(msg);
            }
    }
    void NotifyClients(int code, const std::string& text, void* except) override
    {
        for (const auto& s : m_Global.ClientSockets())
            if (s.get() != except)
                SendToClient(s.get(), code, text);
    }
    bool TestCaptionMode() override { return m_Global.m_bTestCaption; }
    bool DemoCaptionMode() override { return m_Global.m_bDemoCaption; }
    int GetFreeLinkGroup() override { return m_Global.m_pMainWnd ? m_Global.m_pMainWnd->GetFreeLinkGroup() : 1; }

private:
    CGlobal& m_Global;
};
} // namespace

CGlobal::CGlobal()
    : m_pFrameHost(std::make_unique<CGlobalFrameHost>(*this)),
      m_pFrameList(std::make_unique<tvl::frames::CFrameList>(*m_pFrameHost))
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
