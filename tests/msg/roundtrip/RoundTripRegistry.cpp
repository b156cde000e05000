// The registry of the round-trip tests: every message and item class with a field table, listed
// once under its family's library. A family's block compiles when CMake found that library.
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
// Fills the shared list behind Registry() during static initialisation: a TVL_RT_CLASS line
// defines a static Registrar whose constructor appends one ClassEntry. A class derived from
// CBaseMsg is default-constructed there to read its MsgType and gets both a round trip and a
// re-encoder; another class is entered as an item, with type 0 and a null reencode. Registry()
// holds its vector as a function-local static, so the vector exists before the first append,
// whichever source file is initialised first. A block whose macro is 0 or undefined adds nothing,
// so its classes drop out without an error. Listing a class twice in this file redefines its
// registrar and does not compile.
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
TVL_RT_CLASS(CAcctAllocListRqstMsg)
TVL_RT_CLASS(CAcctListRqstMsg)
TVL_RT_CLASS(CCommListRqstMsg)
TVL_RT_CLASS(CMarginTierRqstMsg)
TVL_RT_CLASS(CBulletMaintRplyMsg)
TVL_RT_CLASS(CBulletRoutingMaintRplyMsg)
TVL_RT_CLASS(CConversionMaintRplyMsg)
#endif

#if TVL_RT_HAS_tvl_msg_basket
#include "msg/basket/BasketItem.h"
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/basket/OcoMsgs.h"
TVL_RT_CLASS(CBasketItem)
TVL_RT_CLASS(CBasketListRplyMsg)
TVL_RT_CLASS(CBasketListRqstMsg)
TVL_RT_CLASS(CBasketOrderListRplyMsg)
TVL_RT_CLASS(CBasketOrderListRqstMsg)
TVL_RT_CLASS(CBasketOrderMsg)
TVL_RT_CLASS(CBasketUpdateMsg)
TVL_RT_CLASS(COcoItem)
TVL_RT_CLASS(COcoMaintRplyMsg)
TVL_RT_CLASS(COcoMaintRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_book
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
TVL_RT_CLASS(CBookRplyMsg)
TVL_RT_CLASS(CBookRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_chart
#include "msg/marketdata/chart/ChartMsgs.h"
TVL_RT_CLASS(CChartRplyMsg)
TVL_RT_CLASS(CChartRqstMsg)
#endif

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

#if TVL_RT_HAS_tvl_msg_dest
#include "msg/dest/DestListMsgs.h"
#include "msg/dest/PropDestMsgs.h"
TVL_RT_CLASS(CDestListRplyMsg)
TVL_RT_CLASS(CDestListRqstMsg)
TVL_RT_CLASS(CPropDestItem)
TVL_RT_CLASS(CPropDestListMaintRqstMsg)
TVL_RT_CLASS(CPropDestListRplyMsg)
TVL_RT_CLASS(CPropDestListRqstMsg)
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

#if TVL_RT_HAS_tvl_msg_news
#include "msg/marketdata/news/NewsHeadlineItem.h"
#include "msg/marketdata/news/NewsMsgs.h"
TVL_RT_CLASS(CNewsHeadlineItem)
TVL_RT_CLASS(CNewsHeadlineMsg)
TVL_RT_CLASS(CNewsHeadlineRplyMsg)
TVL_RT_CLASS(CNewsHeadlineRqstMsg)
TVL_RT_CLASS(CNewsStoryRplyMsg)
TVL_RT_CLASS(CNewsStoryRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_orders
#include "msg/orders/AckMsg.h"
#include "msg/orders/CloseOrdersMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderLegItem.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
TVL_RT_CLASS(CAckMsg)
TVL_RT_CLASS(CCloseOrdersMsg)
TVL_RT_CLASS(CGeneralEventMsg)
TVL_RT_CLASS(COrderIdMsg)
TVL_RT_CLASS(COrderLegItem)
TVL_RT_CLASS(COrderListRplyMsg)
TVL_RT_CLASS(COrderListRqstMsg)
TVL_RT_CLASS(COrderMaintRplyMsg)
TVL_RT_CLASS(COrderMaintRqstMsg)
TVL_RT_CLASS(COrderMsg)
TVL_RT_CLASS(COrderQueryRplyMsg)
TVL_RT_CLASS(COrderQueryRqstMsg)
TVL_RT_CLASS(COrderRecordRplyMsg)
TVL_RT_CLASS(COrderRecordRqstMsg)
TVL_RT_CLASS(COrderUpdateItem)
TVL_RT_CLASS(COrderUpdateMsg)
#endif

#if TVL_RT_HAS_tvl_msg_quote
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quote/QuoteStatusMsg.h"
TVL_RT_CLASS(CQuoteRplyMsg)
TVL_RT_CLASS(CQuoteStatusMsg)
#endif

#if TVL_RT_HAS_tvl_msg_quoterqst
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
TVL_RT_CLASS(CQuoteRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_regtable
#include "msg/control/regtable/RegistrationTableMsg.h"
TVL_RT_CLASS(CRegistrationTableMsg)
#endif

#if TVL_RT_HAS_tvl_msg_routing
#include "msg/routing/RoutingItem.h"
#include "msg/routing/RoutingMsgs.h"
TVL_RT_CLASS(CRoutingItem)
TVL_RT_CLASS(CRoutingRplyMsg)
TVL_RT_CLASS(CRoutingRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_station
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationItem.h"
#include "msg/station/StationListMsgs.h"
#include "msg/station/StationMaintMsgs.h"
#include "msg/station/StationSymMsgs.h"
TVL_RT_CLASS(CStationConfigItem)
TVL_RT_CLASS(CStationConfigMsg)
TVL_RT_CLASS(CStationItem)
TVL_RT_CLASS(CStationListRplyMsg)
TVL_RT_CLASS(CStationListRqstMsg)
TVL_RT_CLASS(CStationMaintRplyMsg)
TVL_RT_CLASS(CStationMaintRqstMsg)
TVL_RT_CLASS(CStationSymItem)
TVL_RT_CLASS(CStationSymListRplyMsg)
TVL_RT_CLASS(CStationSymListRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_trades
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateItem.h"
#include "msg/trades/TradeUpdateMsg.h"
TVL_RT_CLASS(CTradeAllocItem)
TVL_RT_CLASS(CTradeAllocRqstMsg)
TVL_RT_CLASS(CTradeListRplyMsg)
TVL_RT_CLASS(CTradeListRqstMsg)
TVL_RT_CLASS(CTradeMaintRplyMsg)
TVL_RT_CLASS(CTradeMaintRqstMsg)
TVL_RT_CLASS(CTradeQueryRplyMsg)
TVL_RT_CLASS(CTradeQueryRqstMsg)
TVL_RT_CLASS(CTradeRecordRplyMsg)
TVL_RT_CLASS(CTradeRecordRqstMsg)
TVL_RT_CLASS(CTradeUpdateItem)
TVL_RT_CLASS(CTradeUpdateMsg)
#endif

#if TVL_RT_HAS_tvl_msg_scanner
#include "msg/marketdata/scanner/ScannerMsgs.h"
TVL_RT_CLASS(CScannerListRplyMsg)
TVL_RT_CLASS(CScannerListRqstMsg)
TVL_RT_CLASS(CScannerRplyMsg)
TVL_RT_CLASS(CScannerRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_symbol
#include "msg/marketdata/symbol/SymItem.h"
#include "msg/marketdata/symbol/SymMsgs.h"
TVL_RT_CLASS(CSymItem)
TVL_RT_CLASS(CFuturesSymListRplyMsg)
TVL_RT_CLASS(CFuturesSymListRqstMsg)
TVL_RT_CLASS(CSymInfoRplyMsg)
TVL_RT_CLASS(CSymInfoRqstMsg)
TVL_RT_CLASS(CSymLookupRplyMsg)
TVL_RT_CLASS(CSymLookupRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_topten
#include "msg/marketdata/topten/TopTenMsgs.h"
TVL_RT_CLASS(CTopTenRplyMsg)
TVL_RT_CLASS(CTopTenMsg)
TVL_RT_CLASS(CTopTenRqstMsg)
#endif
