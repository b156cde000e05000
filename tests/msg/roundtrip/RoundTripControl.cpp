// Control, the registration table, exchanges, logs and mail:
// their part of the round-trip registry, compiled apart so no compile holds every class at once.
#include "tests/msg/roundtrip/RoundTripRegistry.h"

#if TVL_RT_HAS_tvl_msg_control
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
// Feeds five separately built families into the shared registry, one guarded block for each.
// Headers are included inside their own guard, so a build without a family neither needs its
// headers nor registers its classes. With the log family off and the others on, a golden line
// naming CLogMsg is counted as skipped while lines for control or mail classes are still compared.
// The registration table has a guard of its own although its header lies below msg/control, so the
// control guard alone does not bring it in.
TVL_RT_CLASS(CCompressionMsg)
TVL_RT_CLASS(CConnectInfoMsg)
TVL_RT_CLASS(CCryptKeyMsg)
TVL_RT_CLASS(CGeneralMsg)
TVL_RT_CLASS(CIdentifyMsg)
TVL_RT_CLASS(CLoadInfoMsg)
TVL_RT_CLASS(CLoginMsg)
TVL_RT_CLASS(CLoginServerItem)
TVL_RT_CLASS(CLoginStatusItem)
TVL_RT_CLASS(CLoginStatusMsg)
TVL_RT_CLASS(CLogoutMsg)
TVL_RT_CLASS(CPingMsg)
TVL_RT_CLASS(CRegisterMsg)
TVL_RT_CLASS(CStatusMsg)
TVL_RT_CLASS(CUdpAdminMsg)
#endif

#if TVL_RT_HAS_tvl_msg_regtable
#include "msg/control/regtable/RegistrationTableMsg.h"
TVL_RT_CLASS(CRegistrationTableMsg)
#endif

#if TVL_RT_HAS_tvl_msg_exchange
#include "msg/exchange/ExchMsg.h"
TVL_RT_CLASS(CExchMsg)
#endif

#if TVL_RT_HAS_tvl_msg_log
#include "msg/log/LogMsgs.h"
TVL_RT_CLASS(CLogItem)
TVL_RT_CLASS(CLogListRplyMsg)
TVL_RT_CLASS(CLogListRqstMsg)
TVL_RT_CLASS(CLogMsg)
#endif

#if TVL_RT_HAS_tvl_msg_mail
#include "msg/mail/MailMsgs.h"
TVL_RT_CLASS(CMailItem)
TVL_RT_CLASS(CMailListRplyMsg)
TVL_RT_CLASS(CMailListRqstMsg)
TVL_RT_CLASS(CMailMsg)
TVL_RT_CLASS(CNewMailMsg)
#endif
