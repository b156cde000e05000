// Accounts, allocations and bullets:
// their part of the round-trip registry, compiled apart so no compile holds every class at once.
#include "tests/msg/roundtrip/RoundTripRegistry.h"

#if TVL_RT_HAS_tvl_msg_account
#include "msg/account/AcctAlloc.h"
#include "msg/account/AcctGroupIdItem.h"
#include "msg/account/AcctItem.h"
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
// Registers the rest of the account family, next to the list in RoundTripAccountTerms.cpp. The
// property test hashes an entry's name into its first seed, so moving a class between the two
// lists or reordering one leaves its seeds as they were, while renaming it gives it others. Run i
// uses that seed plus i, for i from 0 to 299, and the loop ends at the third failure: if runs 0, 1
// and 2 fail, the other 297 are not tried.
TVL_RT_CLASS(CAcctAllocItem)
TVL_RT_CLASS(CAcctAllocListRplyMsg)
TVL_RT_CLASS(CAcctAllocMaintRplyMsg)
TVL_RT_CLASS(CAcctAllocMaintRqstMsg)
TVL_RT_CLASS(CAcctGroupIdItem)
TVL_RT_CLASS(CAcctItem)
TVL_RT_CLASS(CAcctListRplyMsg)
TVL_RT_CLASS(CAcctMaintRplyMsg)
TVL_RT_CLASS(CAcctMaintRqstMsg)
TVL_RT_CLASS(CAcctBalanceUpdateMsg)
TVL_RT_CLASS(CAcctRplyMsg)
TVL_RT_CLASS(CAcctRqstMsg)
TVL_RT_CLASS(CBulletMaintRqstMsg)
TVL_RT_CLASS(CBulletRoutingItem)
TVL_RT_CLASS(CBulletRoutingListRplyMsg)
TVL_RT_CLASS(CBulletRoutingListRqstMsg)
TVL_RT_CLASS(CBulletRoutingMaintRqstMsg)
TVL_RT_CLASS(CAcctAllocListRqstMsg)
TVL_RT_CLASS(CAcctListRqstMsg)
TVL_RT_CLASS(CBulletMaintRplyMsg)
TVL_RT_CLASS(CBulletRoutingMaintRplyMsg)
#endif
