// Registrations of the windows and the cache for server objects: every name is recorded in the
// window table, and upstream hears only of what the process begins or ends watching.
#include "FrontEnd/Zari/shell/WindowRequests.h"

#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "msg/control/RegisterMsg.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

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
        m_Registered.insert({name, type});
        const bool created = table.Register(name, type, window);
        return created || resend || always;
    }
    // Released upstream only when the last window left and no satellite still holds the name.
    const bool last = table.Unregister(name, type, window);
    if (table.CountWindows(name, type) == 0)
        m_Registered.erase({name, type});
    return last && !m_Global.SatelliteRegistry().ContainsKey(name);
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
    SendRegistrations(general, news, alert);
}

void CWindowRequests::SendRegistrations(CRegisterMsg& general, CRegisterMsg& news, CRegisterMsg& alert)
{
    if (!news.RegisterMsgTypes.empty())
        m_Send(news, kNewsObject, 0, true);
    if (!alert.RegisterMsgTypes.empty())
        m_Global.SendToAllQuoteServers(alert);
    // Without a ready order server the registration stays local; the next login sends it again.
    CDataSocket* order = m_Global.GetOrderSocket();
    if (!general.RegisterMsgTypes.empty() && order != nullptr && order->State == SocketStates::Ok &&
        m_Global.StampForServer(general))
        m_Global.SendToServer(general);
}

void CWindowRequests::ResendRegistrations()
{
    // The types still held for each name, whoever holds them.
    std::map<std::string, std::set<MsgTypes>> held;
    m_Global.RegTable().ForEachEntry([&](const CRegEntry& e) {
        if (e.m_pFirstDest != nullptr && m_Registered.count({e.m_strKey, e.m_nMsgType}) != 0)
            held[e.m_strKey].insert(e.m_nMsgType);
    });
    // Names with the same types share one message, so that every listed type is held for every
    // listed name and nothing is registered that nobody asked for.
    std::map<std::set<MsgTypes>, std::vector<std::string>> byTypes;
    for (auto& [name, types] : held)
        if (name != kNewsObject && name != kAlertObject)
            byTypes[types].push_back(name);
    for (const auto& [types, names] : byTypes) {
        CRegisterMsg general, none;
        general.Registering = true;
        for (const std::string& name : names) {
            AddObjectOnce(general, name);
            for (MsgTypes type : types)
                AddTypeOnce(general, type);
        }
        SendRegistrations(general, none, none);
    }
}

} // namespace tvl::shell
