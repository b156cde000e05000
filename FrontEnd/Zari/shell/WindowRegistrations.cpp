// Registrations of the windows and the cache for server objects: every name is recorded in the
// window table, and upstream hears only of what the process begins or ends watching.
#include "FrontEnd/Zari/shell/WindowRequests.h"

#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "msg/control/RegisterMsg.h"

#include <algorithm>

namespace tvl::shell {

namespace {

const std::string kNewsObject = "-NEWS-";
const std::string kAlertObject = "-ALERT-";

void AddObjectOnce(CRegisterMsg& msg, const std::string& name)
{
    if (std::find(msg.RegisterObjects.begin(), msg.RegisterObjects.end(), name) == msg.RegisterObjects.end())
        msg.AddObject(name, false);
}

void AddTypeOnce(CRegisterMsg& msg, MsgTypes type)
{
    if (std::find(msg.RegisterMsgTypes.begin(), msg.RegisterMsgTypes.end(), type) == msg.RegisterMsgTypes.end())
        msg.AddMsgType(type);
}

} // namespace

bool CWindowRequests::RegistrationGoesUpstream(const std::string& name, MsgTypes type, CBaseFrame* window,
                                               bool registering, bool resend, bool always)
{
    CRegTable& table = m_Global.RegTable();
    if (registering) {
        const bool created = table.Register(name, type, window);
        return created || resend || always;
    }
    // Released upstream only when the last window left and no satellite still holds the name.
    return table.Unregister(name, type, window) && !m_Global.SatelliteRegistry().ContainsKey(name);
}

void CWindowRequests::RegisterKeys(const CRegisterMsg& owner, CBaseFrame* window, bool resend)
{
    CRegisterMsg general, news, alert;
    general.Registering = news.Registering = alert.Registering = owner.Registering;
    for (const std::string& name : owner.RegisterObjects) {
        if (name.empty())
            continue;
        // News and alerts are the quote servers' own streams: their registrations always go.
        const bool stream = name == kNewsObject || name == kAlertObject;
        CRegisterMsg& target = name == kNewsObject ? news : name == kAlertObject ? alert : general;
        AddObjectOnce(target, name);
        for (MsgTypes type : owner.RegisterMsgTypes)
            if (RegistrationGoesUpstream(name, type, window, owner.Registering, resend, stream))
                AddTypeOnce(target, type);
    }
    if (!news.RegisterMsgTypes.empty())
        m_Send(news, kNewsObject, 0, true);
    if (!alert.RegisterMsgTypes.empty())
        m_Global.SendToAllQuoteServers(alert);
    // Without a ready order server the registration stays local; the windows register again when
    // the connection is back.
    CDataSocket* order = m_Global.GetOrderSocket();
    if (!general.RegisterMsgTypes.empty() && order != nullptr && order->State == SocketStates::Ok &&
        m_Global.StampForServer(general))
        m_Global.SendToServer(general);
}

} // namespace tvl::shell
