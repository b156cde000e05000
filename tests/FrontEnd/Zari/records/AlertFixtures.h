// Small records for the alert tests: an active alert on the last price with one condition, and a
// quote with its last, bid, ask and close.
#pragma once
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/records/Alert.h"

namespace tvltest::alerts {

inline CAlert Last(int op, double value) {
    CAlert a;
    a.Active = true;
    a.Operator1 = op;
    a.Value1 = value;
    a.ChangeUnit1 = (op == 2 || op == 3) ? 0 : -1;
    return a;
}

inline CQuoteInfo Quote(double last, double bid, double ask, double close) {
    CQuoteInfo q;
    q.LastPrice = last;
    q.BidPrice = bid;
    q.AskPrice = ask;
    q.ClosePrice = close;
    q.PriceDisplay = 12;
    return q;
}

} // namespace tvltest::alerts
