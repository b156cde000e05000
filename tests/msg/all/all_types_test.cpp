// Every message type of the protocol that has a class: a message with every plain field populated
// is encoded, received as the connection layer receives it, decoded and compared field by field
// and by its encoding again. Types read by another type's class (station updates, account and risk
// updates, options order updates, the regional market alerts) travel under their own type.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "tests/msg/support/MsgTestSupport.h"
#include "utility/enums/MsgTypes.h"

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
#if defined(TVL_HAVE_TVL_MSG_BASKET)
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/basket/OcoMsgs.h"
#endif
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
#if defined(TVL_HAVE_TVL_MSG_DEST)
#include "msg/dest/DestListMsgs.h"
#include "msg/dest/PropDestMsgs.h"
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
#if defined(TVL_HAVE_TVL_MSG_ALERT)
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_BOOK)
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_CHART)
#include "msg/marketdata/chart/ChartMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_NEWS)
#include "msg/marketdata/news/NewsMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_QUOTE)
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quote/QuoteStatusMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_QUOTERQST)
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_SCANNER)
#include "msg/marketdata/scanner/ScannerMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_SYMBOL)
#include "msg/marketdata/symbol/SymMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_TOPTEN)
#include "msg/marketdata/topten/TopTenMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_ORDERS)
#include "msg/orders/AckMsg.h"
#include "msg/orders/CloseOrdersMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_ROUTING)
#include "msg/routing/RoutingMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_STATION)
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationListMsgs.h"
#include "msg/station/StationMaintMsgs.h"
#include "msg/station/StationSymMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_TRADES)
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#endif

namespace {

#if defined(TVL_HAVE_TVL_MSG_EP)
// The EP classes have binary bodies and no field table: their fields are filled by hand.
void FillRecord(EpRecordFields& f) {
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
void Populate(CEpUpdateMsg& m) { FillRecord(m); }
void Populate(CEpMaintRqstMsg& m) { FillRecord(m); }
void Populate(CEpMaintRplyMsg& m) {
    m.EpResult = 2;
    m.EpAction = 'D';
}
void Populate(CEpListRplyMsg& m) {
    m.EpPriceDisplay = 12;
    auto* item = new CEpItem;
    item->EpSym = "IBM";
    item->EpPrice = 101.25;
    item->EpText3 = "t3";
    item->EpValue = 9;
    m.AddItem(item);
}
#endif

std::string BodyOf(const std::string& frame) {
    std::size_t p = frame.find("~12=1~");
    return p == std::string::npos ? frame : frame.substr(p + 6);
}

template <class T>
void ExpectTypeRoundTrips(MsgTypes type) {
    T sent;
    if constexpr (requires { T::Fields(); })
        tvltest::FillNonDefault(sent);
    else if constexpr (requires { Populate(sent); })
        Populate(sent);
    sent.MsgType = static_cast<int>(type);
    std::string frame;
    ASSERT_TRUE(sent.TvlEncode(frame)) << "encode refused";
    if (frame.empty())
        GTEST_SKIP() << "the class travels only in the compact form";
    CBaseMsg base;
    ASSERT_TRUE(tvltest::ReceiveFrame(frame, base)) << frame;
    EXPECT_EQ(base.MsgType, static_cast<int>(type));
    T got(&base);
    ASSERT_TRUE(got.TvlDecode(nullptr)) << frame;
    if constexpr (requires { T::Fields(); })
        EXPECT_TRUE(tvltest::FieldsEqual(sent, got)) << frame;
    // A received message starts with its own members at their defaults, as Clear() leaves them: the
    // receiving constructors rely on that instead of resetting every member again.
    if constexpr (requires(T& t) { t.Clear(); } && requires { T::Fields(); }) {
        CBaseMsg empty1(type), empty2(type);
        T fresh(&empty1);
        T cleared(&empty2);
        cleared.Clear();
        EXPECT_TRUE(tvltest::FieldsEqual(cleared, fresh)) << "a received message does not start at its defaults";
    }
    // The body must encode again as it came (a receiver may mark its base part, e.g. Binary).
    std::string again;
    ASSERT_TRUE(got.TvlEncode(again));
    EXPECT_EQ(BodyOf(again), BodyOf(frame)) << "the decoded message encodes differently";
}

using RoundTrip = std::function<void(MsgTypes)>;

template <class T>
constexpr bool kReceivable = std::is_default_constructible_v<T> && std::is_constructible_v<T, CBaseMsg*>;

std::map<int, std::pair<const char*, RoundTrip>> Classes() {
    std::map<int, std::pair<const char*, RoundTrip>> classes;
#define TVL_CLASS(Class, Type)                                                                                 \
    if constexpr (kReceivable<Class>)                                                                          \
        classes.emplace(static_cast<int>(MsgTypes::Type), std::pair{#Class, RoundTrip(&ExpectTypeRoundTrips<Class>)});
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
    TVL_CLASS(CAcctListRqstMsg, AcctListRqstMsg)
    TVL_CLASS(CAcctAllocListRqstMsg, AcctAllocListRqstMsg)
    TVL_CLASS(CMarginTierRqstMsg, MarginTierRqstMsg)
    TVL_CLASS(CCommListRqstMsg, CommListRqstMsg)
    TVL_CLASS(CBulletMaintRplyMsg, BulletMaintRplyMsg)
    TVL_CLASS(CBulletRoutingMaintRplyMsg, BulletRoutingMaintRplyMsg)
    TVL_CLASS(CConversionMaintRplyMsg, ConversionMaintRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_BASKET)
    TVL_CLASS(CBasketListRqstMsg, BasketListRqstMsg)
    TVL_CLASS(CBasketListRplyMsg, BasketListRplyMsg)
    TVL_CLASS(CBasketOrderListRqstMsg, BasketOrderListRqstMsg)
    TVL_CLASS(CBasketOrderListRplyMsg, BasketOrderListRplyMsg)
    TVL_CLASS(CBasketOrderMsg, BasketOrderMsg)
    TVL_CLASS(CBasketUpdateMsg, BasketUpdateMsg)
    TVL_CLASS(COcoMaintRqstMsg, OcoMaintRqstMsg)
    TVL_CLASS(COcoMaintRplyMsg, OcoMaintRplyMsg)
#endif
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
#if defined(TVL_HAVE_TVL_MSG_DEST)
    TVL_CLASS(CDestListRqstMsg, DestListRqstMsg)
    TVL_CLASS(CDestListRplyMsg, DestListRplyMsg)
    TVL_CLASS(CPropDestListRqstMsg, PropDestListRqstMsg)
    TVL_CLASS(CPropDestListRplyMsg, PropDestListRplyMsg)
    TVL_CLASS(CPropDestListMaintRqstMsg, PropDestListMaintRqstMsg)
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
#if defined(TVL_HAVE_TVL_MSG_ALERT)
    TVL_CLASS(CAlert2Msg, Alert2Msg)
    TVL_CLASS(CAlert2Msg, NasdaqAlertMsg)
    TVL_CLASS(CAlert2Msg, BovespaAlertMsg)
    TVL_CLASS(CAlert2Msg, TmxAlertMsg)
    TVL_CLASS(CAlert2Msg, ArcaAlertMsg)
    TVL_CLASS(CMdxListRqst2Msg, MdxListRqst2Msg)
    TVL_CLASS(CMdxListRply2Msg, MdxListRply2Msg)
#endif
#if defined(TVL_HAVE_TVL_MSG_BOOK)
    TVL_CLASS(CBookRplyMsg, BookRplyMsg)
    TVL_CLASS(CBookRqstMsg, BookRqstMsg)
    TVL_CLASS(CBookUpdateMsg, BookUpdateMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_CHART)
    TVL_CLASS(CChartRqstMsg, ChartRqstMsg)
    TVL_CLASS(CChartRplyMsg, ChartRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_NEWS)
    TVL_CLASS(CNewsHeadlineMsg, NewsHeadlineMsg)
    TVL_CLASS(CNewsHeadlineRqstMsg, NewsHeadlineRqstMsg)
    TVL_CLASS(CNewsHeadlineRplyMsg, NewsHeadlineRplyMsg)
    TVL_CLASS(CNewsStoryRqstMsg, NewsStoryRqstMsg)
    TVL_CLASS(CNewsStoryRplyMsg, NewsStoryRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_QUOTE)
    TVL_CLASS(CQuoteRplyMsg, QuoteRplyMsg)
    TVL_CLASS(CQuoteStatusMsg, QuoteStatusMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_QUOTERQST)
    TVL_CLASS(CQuoteRqstMsg, QuoteRqstMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_SCANNER)
    TVL_CLASS(CScannerRqstMsg, ScannerRqstMsg)
    TVL_CLASS(CScannerRplyMsg, ScannerRplyMsg)
    TVL_CLASS(CScannerMsg, ScannerMsg)
    TVL_CLASS(CScannerListRqstMsg, ScannerListRqstMsg)
    TVL_CLASS(CScannerListRplyMsg, ScannerListRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_SYMBOL)
    TVL_CLASS(CSymInfoRqstMsg, SymInfoRqstMsg)
    TVL_CLASS(CSymInfoRplyMsg, SymInfoRplyMsg)
    TVL_CLASS(CSymLookupRqstMsg, SymLookupRqstMsg)
    TVL_CLASS(CSymLookupRplyMsg, SymLookupRplyMsg)
    TVL_CLASS(CFuturesSymListRqstMsg, FuturesSymListRqstMsg)
    TVL_CLASS(CFuturesSymListRplyMsg, FuturesSymListRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_TOPTEN)
    TVL_CLASS(CTopTenRqstMsg, TopTenRqstMsg)
    TVL_CLASS(CEtfUtpListMsg, EtfUtpListMsg)
    TVL_CLASS(CTopTenRplyMsg, TopTenRplyMsg)
    TVL_CLASS(CTopTenMsg, TopTenMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_ORDERS)
    TVL_CLASS(CAckMsg, AckMsg)
    TVL_CLASS(CCloseOrdersMsg, CloseOrdersMsg)
    TVL_CLASS(CGeneralEventMsg, GeneralEventMsg)
    TVL_CLASS(COrderIdMsg, OrderIdMsg)
    TVL_CLASS(COrderListRqstMsg, OrderListRqstMsg)
    TVL_CLASS(COrderListRplyMsg, OrderListRplyMsg)
    TVL_CLASS(COrderMaintRqstMsg, OrderMaintRqstMsg)
    TVL_CLASS(COrderMaintRplyMsg, OrderMaintRplyMsg)
    TVL_CLASS(COrderMsg, OrderMsg)
    TVL_CLASS(COrderQueryRqstMsg, OrderQueryRqstMsg)
    TVL_CLASS(COrderQueryRplyMsg, OrderQueryRplyMsg)
    TVL_CLASS(COrderRecordRqstMsg, OrderRecordRqstMsg)
    TVL_CLASS(COrderRecordRplyMsg, OrderRecordRplyMsg)
    TVL_CLASS(COrderUpdateMsg, OrderUpdateMsg)
    TVL_CLASS(COrderUpdateMsg, OptionsOrderUpdateMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_ROUTING)
    TVL_CLASS(CRoutingRqstMsg, RoutingRqstMsg)
    TVL_CLASS(CRoutingRplyMsg, RoutingRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_STATION)
    TVL_CLASS(CStationConfigMsg, StationConfigMsg)
    TVL_CLASS(CStationListRqstMsg, StationListRqstMsg)
    TVL_CLASS(CStationListRplyMsg, StationListRplyMsg)
    TVL_CLASS(CStationMaintRqstMsg, StationMaintRqstMsg)
    TVL_CLASS(CStationMaintRqstMsg, StationUpdateMsg)
    TVL_CLASS(CStationMaintRplyMsg, StationMaintRplyMsg)
    TVL_CLASS(CStationSymListRqstMsg, StationSymListRqstMsg)
    TVL_CLASS(CStationSymListRplyMsg, StationSymListRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_TRADES)
    TVL_CLASS(CTradeAllocRqstMsg, TradeAllocRqstMsg)
    TVL_CLASS(CTradeListRqstMsg, TradeListRqstMsg)
    TVL_CLASS(CTradeListRplyMsg, TradeListRplyMsg)
    TVL_CLASS(CTradeMaintRqstMsg, TradeMaintRqstMsg)
    TVL_CLASS(CTradeMaintRplyMsg, TradeMaintRplyMsg)
    TVL_CLASS(CTradeQueryRqstMsg, TradeQueryRqstMsg)
    TVL_CLASS(CTradeQueryRplyMsg, TradeQueryRplyMsg)
    TVL_CLASS(CTradeRecordRqstMsg, TradeRecordRqstMsg)
    TVL_CLASS(CTradeRecordRplyMsg, TradeRecordRplyMsg)
    TVL_CLASS(CTradeUpdateMsg, TradeUpdateMsg)
#endif
#undef TVL_CLASS
    return classes;
}

class AllMsgTypes : public ::testing::TestWithParam<int> {};

TEST_P(AllMsgTypes, EncodesAndDecodes) {
    static const auto classes = Classes();
    auto it = classes.find(GetParam());
    if (it == classes.end())
        GTEST_SKIP() << "no class for this type yet";
    SCOPED_TRACE(it->second.first);
    it->second.second(static_cast<MsgTypes>(GetParam()));
}

std::vector<int> AssignedTypes() {
    std::vector<int> types;
    for (int t = 1; t < MsgTypesCount; ++t) {
        if (std::string(ToString(static_cast<MsgTypes>(t))) != "Unknown")
            types.push_back(t);
    }
    return types;
}

INSTANTIATE_TEST_SUITE_P(MsgTypes, AllMsgTypes, ::testing::ValuesIn(AssignedTypes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(ToString(static_cast<MsgTypes>(info.param)));
                         });

} // namespace
