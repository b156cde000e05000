// Factory rows of the control messages: ping, login, registration, logout, identification, general
// messages (also the easy-to-borrow request and reply) and the connection information.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/control/ConnectInfoMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/PingMsg.h"
#include "msg/control/RegisterMsg.h"

namespace tvl::zari {

using namespace conv;

// Registers the session and general messages, most of them decoded without conversion. The login
// has its three times converted in both directions, so the incoming and outgoing lists must stay
// in step. One general class serves three types, and the type alone decides whether its value is
// treated as holding a symbol.
void RegisterControlFamily(CMsgTypeTable& t) {
    t.In<CPingMsg>(MsgTypes::PingMsg);
    t.In<CLoginMsg>(MsgTypes::LoginMsg, [](CLoginMsg& m, const Host& h) {
        Time(m.Time, h);
        Time(m.MarketOpenTime, h);
        Time(m.MarketCloseTime, h);
    });
    t.In<CRegisterMsg>(MsgTypes::RegisterMsg);
    t.In<CLogoutMsg>(MsgTypes::LogoutMsg);
    t.In<CIdentifyMsg>(MsgTypes::IdentifyMsg);
    t.In<CGeneralMsg>(MsgTypes::GeneralMsg);
    t.In<CConnectInfoMsg>(MsgTypes::ConnectInfoMsg);
    t.In<CGeneralMsg>(MsgTypes::EtbInfoRqstMsg);
    // Only the part after the first comma is a symbol: "5,ABC x" becomes "5," and the local form
    // of "ABC", and " x" is dropped.
    t.In<CGeneralMsg>(MsgTypes::EtbInfoRplyMsg, [](CGeneralMsg& m, const Host& h) { SplitValue(m.Value, h, false); });

    t.Out<CLoginMsg>(MsgTypes::LoginMsg, [](CLoginMsg& m, const Host& h) {
        TimeOut(m.Time, h);
        TimeOut(m.MarketOpenTime, h);
        TimeOut(m.MarketCloseTime, h);
    });
    t.Out<CGeneralMsg>(MsgTypes::EtbInfoRqstMsg, [](CGeneralMsg& m, const Host& h) { SplitValue(m.Value, h, true); });
}

} // namespace tvl::zari
