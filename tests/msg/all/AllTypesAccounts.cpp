// Accounts, allocations and bullets:
// their part of the every-type round trip, compiled apart so no compile holds every class at once.
#include "tests/msg/all/AllTypesRoundTrip.h"

#if defined(TVL_HAVE_TVL_MSG_ACCOUNT)
#include "msg/account/AcctAlloc.h"
#include "msg/account/AcctListRplyMsg.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Bullet.h"
#include "msg/account/BulletRouting.h"
#include "msg/account/Comm.h"
#include "msg/account/Conversion.h"
#include "msg/account/Htb.h"
#include "msg/account/InterestRate.h"
#include "msg/account/MarginTier.h"
#include "msg/account/OpeningPosition.h"
#include "msg/account/Position.h"
#include "msg/account/Risk.h"
#include "msg/account/StationRqstMsg.h"
#include "msg/account/TextRplyMsg.h"
#endif

namespace alltypes {

void AddAccountsClasses(ClassMap& classes) {
#if defined(TVL_HAVE_TVL_MSG_ACCOUNT)
    TVL_CLASS(CAcctAllocListRplyMsg, AcctAllocListRplyMsg)
    TVL_CLASS(CAcctAllocMaintRqstMsg, AcctAllocMaintRqstMsg)
    TVL_CLASS(CAcctAllocMaintRplyMsg, AcctAllocMaintRplyMsg)
    TVL_CLASS(CAcctListRplyMsg, AcctListRplyMsg)
    TVL_CLASS(CAcctMaintRqstMsg, AcctMaintRqstMsg)
    TVL_CLASS(CAcctMaintRqstMsg, AcctUpdateMsg)
    TVL_CLASS(CAcctMaintRqstMsg, RiskUpdateMsg)
    TVL_CLASS(CAcctMaintRplyMsg, AcctMaintRplyMsg)
    TVL_CLASS(CAcctRqstMsg, AcctRqstMsg)
    TVL_CLASS(CAcctRplyMsg, AcctRplyMsg)
    TVL_CLASS(CAcctBalanceUpdateMsg, AcctBalanceUpdateMsg)
    TVL_CLASS(CBulletMaintRqstMsg, BulletMaintRqstMsg)
    TVL_CLASS(CBulletRoutingListRqstMsg, BulletRoutingListRqstMsg)
    TVL_CLASS(CBulletRoutingListRplyMsg, BulletRoutingListRplyMsg)
    TVL_CLASS(CBulletRoutingMaintRqstMsg, BulletRoutingMaintRqstMsg)
    TVL_CLASS(CAcctListRqstMsg, AcctListRqstMsg)
    TVL_CLASS(CAcctAllocListRqstMsg, AcctAllocListRqstMsg)
    TVL_CLASS(CBulletMaintRplyMsg, BulletMaintRplyMsg)
    TVL_CLASS(CBulletRoutingMaintRplyMsg, BulletRoutingMaintRplyMsg)
#endif
    (void)classes;
}

} // namespace alltypes
