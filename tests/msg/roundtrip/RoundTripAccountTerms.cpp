// Commissions, conversions, borrows, interest rates, margin tiers, positions and risk:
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
// Adds the account terms classes to the registry that the golden, corpus and property tests walk
// through tvlrt::Registry(), so a class listed here is exercised without a test of its own. One
// guard covers the includes and the registrations together: where TVL_RT_HAS_tvl_msg_account is 0
// or undefined, nothing is added, and golden lines naming these classes count as skipped instead
// of failing. RoundTripAccounts.cpp has the same guard and includes but no class in common with
// this list, so a new account class goes into one of the two.
TVL_RT_CLASS(CCommItem)
TVL_RT_CLASS(CCommListRplyMsg)
TVL_RT_CLASS(CCommMaintRplyMsg)
TVL_RT_CLASS(CCommMaintRqstMsg)
TVL_RT_CLASS(CConversionMaintRqstMsg)
TVL_RT_CLASS(CHtbMaintRplyMsg)
TVL_RT_CLASS(CHtbMaintRqstMsg)
TVL_RT_CLASS(CInterestRateItem)
TVL_RT_CLASS(CInterestRateMaintRplyMsg)
TVL_RT_CLASS(CInterestRateMaintRqstMsg)
TVL_RT_CLASS(CInterestRateRplyMsg)
TVL_RT_CLASS(CInterestRateRqstMsg)
TVL_RT_CLASS(CMarginTierItem)
TVL_RT_CLASS(CMarginTierRplyMsg)
TVL_RT_CLASS(COpeningPositionMaintRplyMsg)
TVL_RT_CLASS(COpeningPositionMaintRqstMsg)
TVL_RT_CLASS(CPositionItem)
TVL_RT_CLASS(CPositionMsg)
TVL_RT_CLASS(CPositionRplyMsg)
TVL_RT_CLASS(CPositionRqstMsg)
TVL_RT_CLASS(CRiskItem)
TVL_RT_CLASS(CRiskListRplyMsg)
TVL_RT_CLASS(CRiskListRqstMsg)
TVL_RT_CLASS(CCommListRqstMsg)
TVL_RT_CLASS(CMarginTierRqstMsg)
TVL_RT_CLASS(CConversionMaintRplyMsg)
#endif
