// Every type the factory has a class for, sent with every plain field set and made back as its class
// (the shared classes included), for each family of message classes this build has.
#include "tests/FrontEnd/Zari/factory/FactoryTestSupport.h"

#if TVL_HAS_CONTROL
#include "msg/control/ConnectInfoMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/PingMsg.h"
#include "msg/control/RegisterMsg.h"
#endif
#if TVL_HAS_ORDERS
#include "msg/orders/AckMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#endif
#if TVL_HAS_TRADES
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#endif
#if TVL_HAS_BASKET
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#endif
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
#if TVL_HAS_QUOTE
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quote/QuoteStatusMsg.h"
#endif
#if TVL_HAS_QUOTERQST
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#endif
#if TVL_HAS_BOOK
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#endif
#if TVL_HAS_CHART
#include "msg/marketdata/chart/ChartMsgs.h"
#endif
#if TVL_HAS_NEWS
#include "msg/marketdata/news/NewsMsgs.h"
#endif
#if TVL_HAS_ALERT
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#endif
#if TVL_HAS_SCANNER
#include "msg/marketdata/scanner/ScannerMsgs.h"
#endif
#if TVL_HAS_TOPTEN
#include "msg/marketdata/topten/TopTenMsgs.h"
#endif
#if TVL_HAS_SYMBOL
#include "msg/marketdata/symbol/SymMsgs.h"
#endif

using factorytest::ExpectRoundTrip;
using M = MsgTypes;

#if TVL_HAS_CONTROL
TEST(FactoryRoundTrip, Control) {
    ExpectRoundTrip<CPingMsg>(M::PingMsg);
    ExpectRoundTrip<CLoginMsg>(M::LoginMsg);
    ExpectRoundTrip<CRegisterMsg>(M::RegisterMsg);
    ExpectRoundTrip<CLogoutMsg>(M::LogoutMsg);
    ExpectRoundTrip<CIdentifyMsg>(M::IdentifyMsg);
    ExpectRoundTrip<CGeneralMsg>(M::GeneralMsg);
    ExpectRoundTrip<CConnectInfoMsg>(M::ConnectInfoMsg);
    ExpectRoundTrip<CGeneralMsg>(M::EtbInfoRqstMsg);
    ExpectRoundTrip<CGeneralMsg>(M::EtbInfoRplyMsg);
}
#endif

#if TVL_HAS_ORDERS
TEST(FactoryRoundTrip, Orders) {
    ExpectRoundTrip<COrderMsg>(M::OrderMsg);
    for (M t : {M::OrderUpdateMsg, M::BulletOrderUpdateMsg, M::FuturesOrderUpdateMsg, M::OptionsOrderUpdateMsg,
                M::ForexOrderUpdateMsg})
        ExpectRoundTrip<COrderUpdateMsg>(t);
    ExpectRoundTrip<COrderListRplyMsg>(M::OrderListRplyMsg);
    ExpectRoundTrip<CAckMsg>(M::AckMsg);
    ExpectRoundTrip<COrderRecordRplyMsg>(M::OrderRecordRplyMsg);
    ExpectRoundTrip<COrderMaintRplyMsg>(M::OrderMaintRplyMsg);
    ExpectRoundTrip<COrderIdMsg>(M::OrderIdMsg);
    ExpectRoundTrip<COrderQueryRplyMsg>(M::OrderQueryRplyMsg);
    ExpectRoundTrip<CGeneralEventMsg>(M::GeneralEventMsg);
}
#endif

#if TVL_HAS_TRADES
TEST(FactoryRoundTrip, Trades) {
    for (M t : {M::TradeUpdateMsg, M::FuturesTradeUpdateMsg, M::OptionsTradeUpdateMsg, M::ForexTradeUpdateMsg})
        ExpectRoundTrip<CTradeUpdateMsg>(t);
    ExpectRoundTrip<CTradeListRplyMsg>(M::TradeListRplyMsg);
    ExpectRoundTrip<CTradeRecordRplyMsg>(M::TradeRecordRplyMsg);
    ExpectRoundTrip<CTradeMaintRplyMsg>(M::TradeMaintRplyMsg);
    ExpectRoundTrip<CTradeQueryRplyMsg>(M::TradeQueryRplyMsg);
    ExpectRoundTrip<CTradeAllocRqstMsg>(M::TradeAllocRqstMsg);
}
#endif

#if TVL_HAS_BASKET
TEST(FactoryRoundTrip, Basket) {
    ExpectRoundTrip<CBasketOrderMsg>(M::BasketOrderMsg);
    ExpectRoundTrip<CBasketUpdateMsg>(M::BasketUpdateMsg);
    ExpectRoundTrip<CBasketListRplyMsg>(M::BasketListRplyMsg);
    ExpectRoundTrip<CBasketOrderListRplyMsg>(M::BasketOrderListRplyMsg);
}
#endif

#if TVL_HAS_ACCOUNT
TEST(FactoryRoundTrip, Account) {
    ExpectRoundTrip<CPositionMsg>(M::PositionMsg);
    ExpectRoundTrip<CPositionRqstMsg>(M::PositionRqstMsg);
    ExpectRoundTrip<CPositionRplyMsg>(M::PositionRplyMsg);
    ExpectRoundTrip<CAcctRqstMsg>(M::AcctRqstMsg);
    ExpectRoundTrip<CAcctRplyMsg>(M::AcctRplyMsg);
    ExpectRoundTrip<CAcctMaintRplyMsg>(M::AcctMaintRplyMsg);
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
TEST(FactoryRoundTrip, Routing) { ExpectRoundTrip<CRoutingRplyMsg>(M::RoutingRplyMsg); }
#endif

#if TVL_HAS_STATION
TEST(FactoryRoundTrip, Station) {
    ExpectRoundTrip<CStationListRplyMsg>(M::StationListRplyMsg);
    ExpectRoundTrip<CStationMaintRqstMsg>(M::StationMaintRqstMsg);
    ExpectRoundTrip<CStationMaintRqstMsg>(M::StationUpdateMsg);
    ExpectRoundTrip<CStationMaintRplyMsg>(M::StationMaintRplyMsg);
    ExpectRoundTrip<CStationConfigMsg>(M::StationConfigMsg);
}
#endif

#if TVL_HAS_LOG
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
    CEpUpdateMsg update;
    update.EpSym = "IBM";
    update.EpPrice = 12.5;
    std::string frame;
    ASSERT_TRUE(update.TvlEncode(frame));
    factorytest::NeutralHost host;
    auto made = factorytest::Receive(frame, host);
    auto* typed = dynamic_cast<CEpUpdateMsg*>(made->typed);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->EpSym, "IBM");
    EXPECT_EQ(typed->EpPrice, 12.5);
    ExpectRoundTrip<CEpMaintRplyMsg>(M::EpMaintRplyMsg);
}
#endif

#if TVL_HAS_QUOTE
TEST(FactoryRoundTrip, Quote) {
    factorytest::NeutralHost host;
    CQuoteMsg quote;
    quote.Sym = "IBM";
    quote.FillKey();
    std::string frame;
    ASSERT_TRUE(quote.TvlEncode(frame));
    auto made = factorytest::Receive(frame, host);
    auto* q = dynamic_cast<CQuoteMsg*>(made->typed);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Sym, "IBM");

    CQuote2Msg quote2;
    quote2.Sym = "MSFT";
    quote2.Object = "MSFT@E";
    std::string compact;
    ASSERT_GT(quote2.TvlEncode2(compact), 0);
    auto made2 = factorytest::Receive(compact, host);
    auto* q2 = dynamic_cast<CQuote2Msg*>(made2->typed);
    ASSERT_NE(q2, nullptr);
    EXPECT_EQ(q2->Sym, "MSFT");
    EXPECT_EQ(host.decodeErrors, 0);

    ExpectRoundTrip<CQuoteRplyMsg>(M::QuoteRplyMsg);
    ExpectRoundTrip<CQuoteRplyMsg>(M::L2QuoteSnapUpdateMsg);
    ExpectRoundTrip<CQuoteRplyMsg>(M::BookOfBrokersRplyMsg);
    ExpectRoundTrip<CQuoteStatusMsg>(M::QuoteStatusMsg);
}
#endif

#if TVL_HAS_QUOTERQST
TEST(FactoryRoundTrip, QuoteRqst) { ExpectRoundTrip<CQuoteRqstMsg>(M::QuoteRqstMsg); }
#endif

#if TVL_HAS_BOOK
TEST(FactoryRoundTrip, Book) {
    ExpectRoundTrip<CBookRplyMsg>(M::BookRplyMsg);
    ExpectRoundTrip<CBookRplyMsg>(M::BookSnapUpdateMsg);
    CBookUpdateMsg update;
    update.Sym = "IBM";
    update.Object = "IBM@N";
    std::string frame;
    ASSERT_TRUE(update.TvlEncode(frame));
    factorytest::NeutralHost host;
    auto made = factorytest::Receive(frame, host);
    auto* typed = dynamic_cast<CBookUpdateMsg*>(made->typed);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Sym, "IBM");
    EXPECT_EQ(host.decodeErrors, 0);
}
#endif

#if TVL_HAS_CHART
TEST(FactoryRoundTrip, Chart) {
    ExpectRoundTrip<CChartRqstMsg>(M::ChartRqstMsg);
    ExpectRoundTrip<CChartRplyMsg>(M::ChartRplyMsg);
}
#endif

#if TVL_HAS_NEWS
TEST(FactoryRoundTrip, News) {
    ExpectRoundTrip<CNewsHeadlineMsg>(M::NewsHeadlineMsg);
    ExpectRoundTrip<CNewsStoryRplyMsg>(M::NewsStoryRplyMsg);
    ExpectRoundTrip<CNewsHeadlineRplyMsg>(M::NewsHeadlineRplyMsg);
}
#endif

#if TVL_HAS_ALERT
TEST(FactoryRoundTrip, Alert) {
    for (M t : {M::Alert2Msg, M::NasdaqAlertMsg, M::BovespaAlertMsg, M::TmxAlertMsg, M::ArcaAlertMsg}) {
        SCOPED_TRACE(static_cast<int>(t));
        CAlert2Msg alert;
        alert.MsgType = static_cast<int>(t);
        alert.Sym = "IBM";
        std::string frame;
        ASSERT_TRUE(alert.TvlEncode(frame));
        factorytest::NeutralHost host;
        auto made = factorytest::Receive(frame, host);
        auto* typed = dynamic_cast<CAlert2Msg*>(made->typed);
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typed->MsgType, static_cast<int>(t));
        EXPECT_EQ(typed->Sym, "IBM");
        EXPECT_EQ(host.decodeErrors, 0);
    }
    ExpectRoundTrip<CMdxListRqst2Msg>(M::MdxListRqst2Msg);
    for (M t : {M::MdxListRply2Msg, M::NasdaqMdxListRplyMsg, M::BovespaMdxListRplyMsg, M::TmxMdxListRplyMsg,
                M::ArcaMdxListRplyMsg})
        ExpectRoundTrip<CMdxListRply2Msg>(t);
}
#endif

#if TVL_HAS_SCANNER
TEST(FactoryRoundTrip, Scanner) {
    ExpectRoundTrip<CScannerRplyMsg>(M::ScannerRplyMsg);
    CScannerMsg scan;
    scan.Sym = "IBM";
    scan.Object = "-SCANNER-";
    std::string compact;
    ASSERT_GT(scan.TvlEncode2(compact), 0);
    factorytest::NeutralHost host;
    auto made = factorytest::Receive(compact, host);
    auto* typed = dynamic_cast<CScannerMsg*>(made->typed);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Sym, "IBM");
    EXPECT_EQ(host.decodeErrors, 0);
}
#endif

#if TVL_HAS_TOPTEN
TEST(FactoryRoundTrip, TopTen) {
    ExpectRoundTrip<CTopTenRplyMsg>(M::TopTenRplyMsg);
    ExpectRoundTrip<CTopTenMsg>(M::TopTenMsg);
}
#endif

#if TVL_HAS_SYMBOL
TEST(FactoryRoundTrip, Symbol) {
    ExpectRoundTrip<CSymLookupRplyMsg>(M::SymLookupRplyMsg);
    ExpectRoundTrip<CFuturesSymListRqstMsg>(M::FuturesSymListRqstMsg);
    ExpectRoundTrip<CFuturesSymListRplyMsg>(M::FuturesSymListRplyMsg);
    ExpectRoundTrip<CSymInfoRplyMsg>(M::LeveragedEtfMsg);
}
#endif
