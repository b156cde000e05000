// Typical messages of the high-rate families, filled by hand as a desk, an order server and a quote
// feed send them: shared by the per-family rows and the mixed stream.
#pragma once
#if TVL_BENCH_HAS_tvl_msg_orders
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_quote
#include "msg/marketdata/quote/QuoteMsg.h"
#endif

namespace tvlbench {

#if TVL_BENCH_HAS_tvl_msg_orders
// A limit order as a desk sends it: about 20 fields and the Create reason.
inline void FillOrder(COrderMsg& m) {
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
inline void FillOrderUpdate(COrderUpdateMsg& m) {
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


#if TVL_BENCH_HAS_tvl_msg_quote
// A bid update and a full quote (trade, both sides, day range).
inline void FillBid(CQuoteMsg& m) {
    m.Sym = "MSFT";
    m.Market = 'Q';
    m.PriceFlags = CQuoteMsg::kBid;
    m.BidPrice = 415.27;
    m.BidSize = 300;
    m.BidExch = 'P';
    m.UpdateTime = "093015";
}

inline void FillFull(CQuoteMsg& m) {
    m.Sym = "MSFT";
    m.Market = 'Q';
    m.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kBid | CQuoteMsg::kAsk | CQuoteMsg::kHigh | CQuoteMsg::kLow |
                   CQuoteMsg::kOpen;
    m.LastPrice = 415.31;
    m.LastSize = 100;
    m.LastExch = 'Q';
    m.BidPrice = 415.27;
    m.BidSize = 300;
    m.BidExch = 'P';
    m.AskPrice = 415.33;
    m.AskSize = 200;
    m.AskExch = 'Z';
    m.HighPrice = 416.0;
    m.LowPrice = 410.5;
    m.OpenPrice = 412.0;
    m.CumVolume = 12345678;
    m.UpdateTime = "093016";
}
#endif

} // namespace tvlbench
