// Orders the dialog tests share: a limit order to IBM from ACC1 to NSDQ that creates.
#pragma once
#include "msg/orders/OrderMsg.h"

namespace tvltest {

inline void FillOrder(COrderMsg& o, char side = 'B', int qty = 100, double lmt = 25.5)
{
    o.Side = side;
    o.Qty = qty;
    o.Sym = "IBM";
    o.PriceType = 5;
    o.LmtPrice = lmt;
    o.Acct = "ACC1";
    o.Dest = "NSDQ";
    o.AddReason(MsgReasons::Create);
}

} // namespace tvltest
