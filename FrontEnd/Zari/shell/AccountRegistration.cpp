// The account registrations: built from the cache's account table, kept for the main window in
// the frame subscription table, and sent to the order server when it is ready.
#include "FrontEnd/Zari/shell/AccountRegistration.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/mainframe/LoginRequests.h"

namespace tvl::shell {

void RegisterAccountEvents(CGlobal& global, bool registering)
{
    CDataSocket* order = global.GetOrderSocket();
    if (order == nullptr)
        return;
    std::vector<AccountEntry> accounts;
    if (CBaseCache* cache = global.ClientCache())
        for (const auto& [key, record] : cache->m_mapAccounts)
            if (!key.empty() && record)
                accounts.push_back({key, record->Instrument, static_cast<std::uint32_t>(record->Flags3), record->BoGroupId});
    CRegBase* main = global.m_pMainWnd;
    for (auto& reg : BuildAccountRegistrations(accounts, global.m_strTraderId, registering)) {
        if (reg->RegisterMsgTypes.empty() || reg->RegisterObjects.empty())
            continue;
        bool lastGone = !registering && main == nullptr;
        if (main != nullptr)
            for (const std::string& object : reg->RegisterObjects)
                for (MsgTypes type : reg->RegisterMsgTypes) {
                    if (registering)
                        global.RegTable().Register(object, type, main);
                    else
                        lastGone = global.RegTable().Unregister(object, type, main) || lastGone;
                }
        // A registration made before the login is accepted stays local; the next list sends it.
        if (order->State != SocketStates::Ok || (!registering && !lastGone))
            continue;
        if (global.StampForServer(*reg))
            global.SendToServer(*reg);
    }
}

} // namespace tvl::shell
