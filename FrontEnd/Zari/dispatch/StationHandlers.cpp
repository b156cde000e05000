// The station's configuration and its updates from the server: the host takes in the permission
// words and items; every satellite and window hears of the new configuration, quotes come from "O".
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/control/GeneralMsg.h"
#include "msg/station/StationMaintMsgs.h"

namespace tvl::dispatch {

namespace {
constexpr int kStationConfigChangedCode = 26;
} // namespace

void CMsgHandler::OnStationConfigMsg(CBaseMsg& msg, void* connection, bool) {
    m_bStationConfigReceived = true;
    // The permission words, limits and items into the station and the cache, the ladders, the
    // instance check and the local peers; the accounts follow once the login is in too.
    m_Host.OnMsgReceived(msg, connection);
    m_Host.SetDefaultQuoteSource("O");
    m_Host.RelayToClientsAndWindows(msg, nullptr);
    CGeneralMsg changed;
    changed.Action = kStationConfigChangedCode;
    changed.Value = "1";
    m_Host.SendToClients(changed, nullptr);
    // Menus and toolbars follow the new permissions at once.
    m_Host.UpdateIdle();
}

void CMsgHandler::OnStationUpdateMsg(CBaseMsg& msg, void* connection, bool) {
    auto* update = dynamic_cast<CStationMaintRqstMsg*>(&msg);
    if (update == nullptr)
        return DefaultBranch(msg, connection);
    // The host takes in this station's own change and tells the station windows of every one.
    m_Host.OnMsgReceived(msg, connection);
    if (update->Station == m_Host.TraderId())
        m_Host.SetDefaultQuoteSource("O");
}

} // namespace tvl::dispatch
