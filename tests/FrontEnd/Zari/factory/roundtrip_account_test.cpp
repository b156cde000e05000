// The factory's round trips of the account, routing, station, log, mail, destination and EP families,
// compiled apart from the other families so no compile holds them all.
#include "tests/FrontEnd/Zari/factory/FactoryTestSupport.h"

#if TVL_HAS_ACCOUNT
#include "msg/account/AcctAlloc.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Comm.h"
#include "msg/account/Htb.h"
#include "msg/account/InterestRate.h"
#include "msg/account/MarginTier.h"
#include "msg/account/OpeningPosition.h"
#include "msg/account/Position.h"
#include "msg/account/Risk.h"
#include "msg/account/TextRplyMsg.h"
#endif
#if TVL_HAS_ROUTING
#include "msg/routing/RoutingMsgs.h"
#endif
#if TVL_HAS_STATION
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationListMsgs.h"
#include "msg/station/StationMaintMsgs.h"
#endif
#if TVL_HAS_LOG
#include "msg/log/LogMsgs.h"
#endif
#if TVL_HAS_MAIL
#include "msg/mail/MailMsgs.h"
#endif
#if TVL_HAS_DEST
#include "msg/dest/PropDestMsgs.h"
#endif
#if TVL_HAS_EP
#include "msg/ep/EpMsgs.h"
#endif

using factorytest::ExpectRoundTrip;
using M = MsgTypes;

#if TVL_HAS_ACCOUNT
// Each line pairs a message type with the exact class the factory must make for it; a derived
// class would fail the typeid check. A fatal failure inside ExpectRoundTrip leaves only that call,
// so the remaining types still run, and its trace names the type that failed.
TEST(FactoryRoundTrip, Account) {
    ExpectRoundTrip<CPositionMsg>(M::PositionMsg);
    ExpectRoundTrip<CPositionRqstMsg>(M::PositionRqstMsg);
    ExpectRoundTrip<CPositionRplyMsg>(M::PositionRplyMsg);
    ExpectRoundTrip<CAcctRqstMsg>(M::AcctRqstMsg);
    ExpectRoundTrip<CAcctRplyMsg>(M::AcctRplyMsg);
    ExpectRoundTrip<CAcctMaintRplyMsg>(M::AcctMaintRplyMsg);
    // Two types share this class, so the class alone does not identify the message. The helper
    // puts the type into MsgType before encoding and checks that it survives.
    ExpectRoundTrip<CAcctMaintRqstMsg>(M::AcctUpdateMsg);
    ExpectRoundTrip<CAcctMaintRqstMsg>(M::RiskUpdateMsg);
    ExpectRoundTrip<COpeningPositionMaintRplyMsg>(M::OpeningPositionMaintRplyMsg);
    ExpectRoundTrip<CHtbMaintRplyMsg>(M::HtbMaintRplyMsg);
    ExpectRoundTrip<CConversionMaintRplyMsg>(M::ConversionMaintRplyMsg);
    ExpectRoundTrip<CBulletMaintRplyMsg>(M::BulletMaintRplyMsg);
    ExpectRoundTrip<CAcctAllocListRplyMsg>(M::AcctAllocListRplyMsg);
    ExpectRoundTrip<CCommListRplyMsg>(M::CommListRplyMsg);
    ExpectRoundTrip<CCommMaintRplyMsg>(M::CommMaintRplyMsg);
    ExpectRoundTrip<CRiskListRplyMsg>(M::RiskListRplyMsg);
    ExpectRoundTrip<CInterestRateRplyMsg>(M::InterestRateRplyMsg);
    ExpectRoundTrip<CInterestRateMaintRplyMsg>(M::InterestRateMaintRplyMsg);
    ExpectRoundTrip<CMarginTierRplyMsg>(M::MarginTierRplyMsg);
}
#endif

#if TVL_HAS_ROUTING
// The helper uses a NeutralHost, which returns symbols and times unchanged, so the fields can be
// compared directly with those sent.
TEST(FactoryRoundTrip, Routing) { ExpectRoundTrip<CRoutingRplyMsg>(M::RoutingRplyMsg); }
#endif

#if TVL_HAS_STATION
TEST(FactoryRoundTrip, Station) {
    ExpectRoundTrip<CStationListRplyMsg>(M::StationListRplyMsg);
    // The maintenance request and the station update are one class under two type numbers, and
    // each needs its own row in the factory's table.
    ExpectRoundTrip<CStationMaintRqstMsg>(M::StationMaintRqstMsg);
    ExpectRoundTrip<CStationMaintRqstMsg>(M::StationUpdateMsg);
    ExpectRoundTrip<CStationMaintRplyMsg>(M::StationMaintRplyMsg);
    ExpectRoundTrip<CStationConfigMsg>(M::StationConfigMsg);
}
#endif

#if TVL_HAS_LOG
// Fields are compared only for classes that have a Fields() table; for others the check covers the
// class, the type, the decode result and the handover of the raw frame.
TEST(FactoryRoundTrip, Log) {
    ExpectRoundTrip<CLogMsg>(M::LogMsg);
    ExpectRoundTrip<CLogListRplyMsg>(M::LogListRplyMsg);
}
#endif

#if TVL_HAS_MAIL
TEST(FactoryRoundTrip, Mail) {
    ExpectRoundTrip<CMailMsg>(M::MailMsg);
    ExpectRoundTrip<CNewMailMsg>(M::NewMailMsg);
    ExpectRoundTrip<CMailListRplyMsg>(M::MailListRplyMsg);
}
#endif

#if TVL_HAS_DEST
TEST(FactoryRoundTrip, Dest) { ExpectRoundTrip<CPropDestListRplyMsg>(M::PropDestListRplyMsg); }
#endif

#if TVL_HAS_EP
TEST(FactoryRoundTrip, Ep) {
    ExpectRoundTrip<CEpListRplyMsg>(M::EpListRplyMsg);
    // This one is done by hand: the type is the one the class sets itself, and just the two fields
    // filled here are compared. 12.5 has an exact binary form, so plain equality would hold even
    // after a trip through text.
    CEpUpdateMsg update;
    update.EpSym = "IBM";
    update.EpPrice = 12.5;
    std::string frame;
    ASSERT_TRUE(update.TvlEncode(frame));
    factorytest::NeutralHost host;
    auto made = factorytest::Receive(frame, host);
    auto* typed = dynamic_cast<CEpUpdateMsg*>(made->typed);
    // Stops before the pointer is used. As this assertion is in the test body itself, a failure
    // also skips the EpMaintRplyMsg round trip below.
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->EpSym, "IBM");
    EXPECT_EQ(typed->EpPrice, 12.5);
    ExpectRoundTrip<CEpMaintRplyMsg>(M::EpMaintRplyMsg);
}
#endif
