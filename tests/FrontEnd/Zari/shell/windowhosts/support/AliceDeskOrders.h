// alice's orders routed to the boss's desk, and the desk window opened from Zari's menus, as the
// desk and order entry live tests start them.
#pragma once
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"
#include "utility/enums/PriceTypes.h"

#include <string>

namespace tvltest {

// o as a new day limit order of alice's account to HARBOR, which the server routes to the desk.
inline void SetAliceDeskOrder(COrderMsg& o, const std::string& sym, char side, int qty, double price,
                              const std::string& tempId)
{
    o.SetRequestKind(MsgReasons::Create);
    o.Acct = "ALICE-1";
    o.Sym = sym;
    o.Side = side;
    o.Qty = qty;
    o.PriceType = static_cast<int>(PriceTypes::Lmt);
    o.LmtPrice = price;
    o.Tif = 'D';
    o.Dest = "HARBOR";
    o.TempId = tempId;
}

// The record id of the desk order the server took from alice (its update of kind type); 0 for none.
inline int TakenDeskOrder(TestClient& alice, MsgTypes type = MsgTypes::OrderUpdateMsg)
{
    auto added = TestClient::As<COrderUpdateMsg>(alice.ReceiveType(type));
    return added ? added->RecordId : 0;
}

// alice logged in at the server's port cs and her buy of qty MSFT at 900, through the market, sent:
// only the desk keeps it from filling. Its record id; 0 when a step failed.
inline int LogInAliceWithDeskOrder(TestClient& alice, int cs, int qty)
{
    if (!alice.Connect(cs) || !LogInClient(alice, "alice", "alice-pw"))
        return 0;
    COrderMsg o;
    SetAliceDeskOrder(o, "MSFT", 'B', qty, 900.0, "D1");
    return alice.Send(o) ? TakenDeskOrder(alice) : 0;
}

// Opens a desk window from the menus; false when the command was not there or no window came.
inline bool OpenDeskWindow(CMainFrame* frame, CGlobal& global, CDeskFrame*& desk)
{
    return ClickMenuCommand(frame, 32941) &&
           PumpLive([&] { return (desk = OpenFrameOf<CDeskFrame>(global)) != nullptr; }, 5000);
}

} // namespace tvltest
