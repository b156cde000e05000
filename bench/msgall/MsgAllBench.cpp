// One typical message of each message family: encode, decode, the bare split of its frame and the
// FIX engine on the same fields, registered family by family as their libraries are built.
#include "bench/msgall/BenchCases.h"

#if TVL_BENCH_HAS_tvl_msg_control
#include "msg/control/LoginMsg.h"
#endif
#include "bench/msgall/TypicalMessages.h"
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

// Hands RegisterTextCase a row name and a filler for each message class whose library macro is on,
// all while this file's static objects are being initialized. Typical wraps TypicalFill, resolved
// for T at instantiation, so that its address can serve as a plain function pointer for one class.
// The two order classes skip the wrapper and pass their own fillers.
template <class T>
void Typical(T& m) {
    TypicalFill(m);
}

// The bool exists only to make the lambda run before main, so no call from elsewhere is needed.
const bool kRegistered = [] {
#if TVL_BENCH_HAS_tvl_msg_control
    // A macro that is not defined counts as 0 in #if, so a family that is not built drops out
    // without an error.
    RegisterTextCase<CLoginMsg>("control_login", &Typical<CLoginMsg>);
#endif
#if TVL_BENCH_HAS_tvl_msg_orders
    // These fillers also feed the mixed stream, so changing a value there moves both sets of rows.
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
