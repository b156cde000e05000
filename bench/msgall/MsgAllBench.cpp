// One typical message of each message family: encode, decode, the bare split of its frame and the
// FIX engine on the same fields, registered family by family as their libraries are built.
#include "bench/msgall/BenchCases.h"

#if TVL_BENCH_HAS_tvl_msg_control
#include "msg/control/LoginMsg.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_orders
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_trades
#include "msg/trades/TradeUpdateMsg.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_basket
#include "msg/basket/BasketOrderMsg.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_exchange
#include "msg/exchange/ExchMsg.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_account
#include "msg/account/Position.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_station
#include "msg/station/StationConfigMsg.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_log
#include "msg/log/LogMsgs.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_mail
#include "msg/mail/MailMsgs.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_quoterqst
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_news
#include "msg/marketdata/news/NewsMsgs.h"
#endif

namespace tvlbench {
namespace {

#if TVL_BENCH_HAS_tvl_msg_orders
// A limit order as a desk sends it: about 20 fields and the Create reason.
void FillOrder(COrderMsg& m) {
    m.AddReason(MsgReasons::Create);
    m.Acct = "ACCT0001";
    m.SeqNo = 123456;
    m.ClOrdId = "CL0000123456";
    m.OrderDate = "20240131";
    m.Side = 'B';
    m.Qty = 1000;
    m.Display = 100;
    m.Sym = "IBM";
    m.ListingExch = 'N';
    m.LmtPrice = 101.25;
    m.PriceType = 5;
    m.Tif = 'D';
    m.AcctType = 'C';
    m.Dest = "ARCA";
    m.Text = "note";
    m.Station = "st01";
    m.OriginPid = "4242";
    m.OriginHostName = "desk7";
    m.OriginIp = "10.0.0.7";
    m.OrderTime = "093000";
    m.TargetPctVolume = 0.1;
}

// A partial fill as the order server reports it.
void FillOrderUpdate(COrderUpdateMsg& m) {
    m.Acct = "ACCT0001";
    m.SeqNo = 123456;
    m.ClOrdId = "CL0000123456";
    m.ExchOrderId = "EX998877";
    m.Side = 'B';
    m.Qty = 1000;
    m.LvsQty = 600;
    m.Sym = "IBM";
    m.LmtPrice = 101.25;
    m.PriceType = 5;
    m.Tif = 'D';
    m.Dest = "ARCA";
    m.Status = 3;
    m.CumExecQty = 400;
    m.AvgExecPrice = 101.2125;
    m.OrderTime = "093000";
    m.UpdateTime = "093105";
    m.RecordId = 778899;
    m.Station = "st01";
    m.LastPrice = 101.2;
}
#endif

template <class T>
void Typical(T& m) {
    TypicalFill(m);
}

const bool kRegistered = [] {
#if TVL_BENCH_HAS_tvl_msg_control
    RegisterTextCase<CLoginMsg>("control_login", &Typical<CLoginMsg>);
#endif
#if TVL_BENCH_HAS_tvl_msg_orders
    RegisterTextCase<COrderMsg>("orders_order", &FillOrder);
    RegisterTextCase<COrderUpdateMsg>("orders_update", &FillOrderUpdate);
#endif
#if TVL_BENCH_HAS_tvl_msg_trades
    RegisterTextCase<CTradeUpdateMsg>("trades_update", &Typical<CTradeUpdateMsg>);
#endif
#if TVL_BENCH_HAS_tvl_msg_basket
    RegisterTextCase<CBasketOrderMsg>("basket_order", &Typical<CBasketOrderMsg>);
#endif
#if TVL_BENCH_HAS_tvl_msg_exchange
    RegisterTextCase<CExchMsg>("exchange_exch", &Typical<CExchMsg>);
#endif
#if TVL_BENCH_HAS_tvl_msg_account
    RegisterTextCase<CPositionMsg>("account_position", &Typical<CPositionMsg>);
#endif
#if TVL_BENCH_HAS_tvl_msg_station
    RegisterTextCase<CStationConfigMsg>("station_config", &Typical<CStationConfigMsg>);
#endif
#if TVL_BENCH_HAS_tvl_msg_log
    RegisterTextCase<CLogMsg>("log_log", &Typical<CLogMsg>);
#endif
#if TVL_BENCH_HAS_tvl_msg_mail
    RegisterTextCase<CMailMsg>("mail_mail", &Typical<CMailMsg>);
#endif
#if TVL_BENCH_HAS_tvl_msg_quoterqst
    RegisterTextCase<CQuoteRqstMsg>("quoterqst_rqst", &Typical<CQuoteRqstMsg>);
#endif
#if TVL_BENCH_HAS_tvl_msg_news
    RegisterTextCase<CNewsHeadlineMsg>("news_headline", &Typical<CNewsHeadlineMsg>);
#endif
    return true;
}();

} // namespace
} // namespace tvlbench
