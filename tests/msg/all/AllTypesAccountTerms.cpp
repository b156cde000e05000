// Commissions, conversions, borrows, interest rates, margin tiers, positions and risk:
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

void AddAccountTermsClasses(ClassMap& classes) {
#if defined(TVL_HAVE_TVL_MSG_ACCOUNT)
    TVL_CLASS(CCommListRplyMsg, CommListRplyMsg)
    TVL_CLASS(CCommMaintRqstMsg, CommMaintRqstMsg)
    TVL_CLASS(CCommMaintRplyMsg, CommMaintRplyMsg)
    TVL_CLASS(CConversionMaintRqstMsg, ConversionMaintRqstMsg)
    TVL_CLASS(CHtbMaintRqstMsg, HtbMaintRqstMsg)
    TVL_CLASS(CHtbMaintRplyMsg, HtbMaintRplyMsg)
    TVL_CLASS(CInterestRateRqstMsg, InterestRateRqstMsg)
    TVL_CLASS(CInterestRateMaintRplyMsg, InterestRateMaintRplyMsg)
    TVL_CLASS(CInterestRateRplyMsg, InterestRateRplyMsg)
    TVL_CLASS(CInterestRateMaintRqstMsg, InterestRateMaintRqstMsg)
    TVL_CLASS(CMarginTierRplyMsg, MarginTierRplyMsg)
    TVL_CLASS(COpeningPositionMaintRqstMsg, OpeningPositionMaintRqstMsg)
    TVL_CLASS(COpeningPositionMaintRplyMsg, OpeningPositionMaintRplyMsg)
    TVL_CLASS(CPositionMsg, PositionMsg)
    TVL_CLASS(CPositionRqstMsg, PositionRqstMsg)
    TVL_CLASS(CPositionRplyMsg, PositionRplyMsg)
    TVL_CLASS(CRiskListRqstMsg, RiskListRqstMsg)
    TVL_CLASS(CRiskListRplyMsg, RiskListRplyMsg)
    TVL_CLASS(CMarginTierRqstMsg, MarginTierRqstMsg)
    TVL_CLASS(CCommListRqstMsg, CommListRqstMsg)
    TVL_CLASS(CConversionMaintRplyMsg, ConversionMaintRplyMsg)
#endif
    (void)classes;
}

} // namespace alltypes
