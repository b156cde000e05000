// The generic round trip over every class's field table: every plain field filled with a
// non-default value reads back equal, and a default object reads back as defaults.
#include <gtest/gtest.h>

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
#include "tests/msg/support/MsgTestSupport.h"

namespace {

template <class T>
class MessageRoundTrip : public ::testing::Test {};
using Messages = ::testing::Types<
    CAcctRqstMsg, CAcctRplyMsg, CAcctBalanceUpdateMsg, CAcctListRqstMsg, CAcctListRplyMsg, CAcctMaintRqstMsg,
    CAcctMaintRplyMsg, CAcctAllocListRqstMsg, CAcctAllocListRplyMsg, CAcctAllocMaintRqstMsg,
    CAcctAllocMaintRplyMsg, CRiskListRqstMsg, CRiskListRplyMsg, CMarginTierRqstMsg, CMarginTierRplyMsg,
    CPositionMsg, CPositionRqstMsg, CPositionRplyMsg, COpeningPositionMaintRqstMsg,
    COpeningPositionMaintRplyMsg, CCommListRqstMsg, CCommListRplyMsg, CCommMaintRqstMsg, CCommMaintRplyMsg,
    CInterestRateRqstMsg, CInterestRateRplyMsg, CInterestRateMaintRqstMsg, CInterestRateMaintRplyMsg,
    CHtbMaintRqstMsg, CHtbMaintRplyMsg, CConversionMaintRqstMsg, CConversionMaintRplyMsg, CBulletMaintRqstMsg,
    CBulletMaintRplyMsg, CBulletRoutingListRqstMsg, CBulletRoutingListRplyMsg, CBulletRoutingMaintRqstMsg,
    CBulletRoutingMaintRplyMsg>;
TYPED_TEST_SUITE(MessageRoundTrip, Messages);
TYPED_TEST(MessageRoundTrip, EveryField) { tvltest::ExpectMessageRoundTrip<TypeParam>(); }

template <class T>
class ItemRoundTrip : public ::testing::Test {};
using Items = ::testing::Types<CAcctItem, CAcctGroupIdItem, CAcctAllocItem, CRiskItem, CMarginTierItem,
                               CPositionItem, CCommItem, CInterestRateItem, CBulletRoutingItem>;
TYPED_TEST_SUITE(ItemRoundTrip, Items);
TYPED_TEST(ItemRoundTrip, EveryField) { tvltest::ExpectItemRoundTrip<TypeParam>(); }

} // namespace
