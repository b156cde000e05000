// Control, the registration table, EP, exchanges, logs and mail:
// their part of the every-type round trip, compiled apart so no compile holds every class at once.
#include "tests/msg/all/AllTypesRoundTrip.h"

#if defined(TVL_HAVE_TVL_MSG_CONTROL)
#include "msg/control/CompressionMsg.h"
#include "msg/control/ConnectInfoMsg.h"
#include "msg/control/CryptKeyMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoadInfoMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LoginStatusMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/PingMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/control/StatusMsg.h"
#include "msg/control/UdpAdminMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_REGTABLE)
#include "msg/control/regtable/RegistrationTableMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_EP)
#include "msg/ep/EpMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_EXCHANGE)
#include "msg/exchange/ExchMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_LOG)
#include "msg/log/LogMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_MAIL)
#include "msg/mail/MailMsgs.h"
#endif

#if defined(TVL_HAVE_TVL_MSG_EP)
// The EP classes have binary bodies and no field table: their fields are filled by hand (found by
// the round trip through argument-dependent lookup, so they live beside the classes, in the global
// namespace, with internal linkage).
static void FillRecord(EpRecordFields& f) {
    f.EpPriceDisplay = 12;
    f.EpAction = 'C';
    f.EpSym = "IBM";
    f.EpPrice = 101.25;
    f.EpText1 = "t1";
    f.EpText2 = "t2";
    f.EpText3 = "t3";
    f.EpText4 = "t4";
    f.EpValue = -5;
}
static void Populate(CEpUpdateMsg& m) { FillRecord(m); }
static void Populate(CEpMaintRqstMsg& m) { FillRecord(m); }
static void Populate(CEpMaintRplyMsg& m) {
    m.EpResult = 2;
    m.EpAction = 'D';
}
static void Populate(CEpListRplyMsg& m) {
    m.EpPriceDisplay = 12;
    auto* item = new CEpItem;
    item->EpSym = "IBM";
    item->EpPrice = 101.25;
    item->EpText3 = "t3";
    item->EpValue = 9;
    m.AddItem(item);
}
#endif

namespace alltypes {

void AddControlClasses(ClassMap& classes) {
#if defined(TVL_HAVE_TVL_MSG_CONTROL)
    TVL_CLASS(CCompressionMsg, CompressionMsg)
    TVL_CLASS(CConnectInfoMsg, ConnectInfoMsg)
    TVL_CLASS(CCryptKeyMsg, CryptKeyMsg)
    TVL_CLASS(CGeneralMsg, GeneralMsg)
    TVL_CLASS(CIdentifyMsg, IdentifyMsg)
    TVL_CLASS(CLoadInfoMsg, LoadInfoMsg)
    TVL_CLASS(CLoginMsg, LoginMsg)
    TVL_CLASS(CLoginStatusMsg, LoginStatusMsg)
    TVL_CLASS(CLogoutMsg, LogoutMsg)
    TVL_CLASS(CPingMsg, PingMsg)
    TVL_CLASS(CRegisterMsg, RegisterMsg)
    TVL_CLASS(CStatusMsg, StatusMsg)
    TVL_CLASS(CUdpAdminMsg, UdpAdminMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_REGTABLE)
    TVL_CLASS(CRegistrationTableMsg, RegistrationTableMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_EP)
    TVL_CLASS(CEpListRqstMsg, EpListRqstMsg)
    TVL_CLASS(CEpListRplyMsg, EpListRplyMsg)
    TVL_CLASS(CEpUpdateMsg, EpUpdateMsg)
    TVL_CLASS(CEpMaintRqstMsg, EpMaintRqstMsg)
    TVL_CLASS(CEpMaintRplyMsg, EpMaintRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_EXCHANGE)
    TVL_CLASS(CExchMsg, ExchMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_LOG)
    TVL_CLASS(CLogMsg, LogMsg)
    TVL_CLASS(CLogListRqstMsg, LogListRqstMsg)
    TVL_CLASS(CLogListRplyMsg, LogListRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_MAIL)
    TVL_CLASS(CMailMsg, MailMsg)
    TVL_CLASS(CNewMailMsg, NewMailMsg)
    TVL_CLASS(CMailListRqstMsg, MailListRqstMsg)
    TVL_CLASS(CMailListRplyMsg, MailListRplyMsg)
#endif
    (void)classes;
}

} // namespace alltypes
