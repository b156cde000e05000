// Taking and quick-filling a desk order.
#include "FrontEnd/Zari/desk/model/DeskRequests.h"

#include <cstdio>
#include <cstdlib>

namespace tvl::desk {

namespace {
// Builds the two messages a desk sends for a client order and checks the values typed for a quick
// fill. QuickFillDefaults fills the first values, CheckQuickFill judges the edited ones, and
// MakeQuickFillRequest turns them into a trade; it repeats none of the checks, so they must have
// passed before. Check and request both read the price text through PriceOf, so the price booked
// is the price checked. A text that does not start with a number gives 0, which the check refuses.
double PriceOf(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0.0 : v;
}
bool IsBuySide(char side) { return side == 'B' || side == 'C' || side == 'M'; }
} // namespace

COrderMaintRqstMsg MakeTakeRequest(const COrderUpdateItem& o, char instrument) {
    COrderMaintRqstMsg m;
    m.Acct = o.Acct;
    m.SeqNo = o.SeqNo;
    m.ClOrdId = o.ClOrdId;
    m.Side = o.Side;
    m.Sym = o.Sym;
    m.Dest = o.Dest;
    m.ExecBroker = o.ExecBroker;
    m.CumExecQty = o.CumExecQty;
    m.AvgExecPrice = o.AvgExecPrice;
    m.Status = o.Status;
    m.Qty = o.Qty;
    m.MinQty = o.MinQty;
    m.LvsQty = o.LvsQty;
    m.LmtPrice = o.LmtPrice;
    m.StpPrice = o.StpPrice;
    m.PriceType = o.PriceType;
    m.Tif = o.Tif;
    m.OrderTime = o.OrderTime;
    m.RecordId = o.RecordId;
    m.Action = 'C';
    m.Open = o.LvsQty > 0;
    m.Instrument = instrument;
    // Flags carries the order's present bits plus the taken bit, while the mask names the taken
    // bit alone as the one this request is about.
    m.Flags = o.OrderFlags | kTakenFlag;
    m.FlagsMask = kTakenFlag;
    return m;
}

QuickFillValues QuickFillDefaults(const COrderUpdateItem& o, const std::string& serverNow) {
    QuickFillValues v;
    v.Qty = o.LvsQty;
    char buf[64];
    // "%.10g" drops trailing zeros, so a limit of 12.5 shows as "12.5"; an order without a
    // positive limit starts with an empty price.
    std::snprintf(buf, sizeof buf, "%.10g", o.LmtPrice);
    v.Price = o.LmtPrice > 0 ? buf : "";
    v.TradeTime = serverNow;
    v.Dest = o.Dest;
    return v;
}

QuickFillError CheckQuickFill(const COrderUpdateItem& o, const QuickFillValues& v, const std::string& serverNow) {
    if (v.Qty <= 0)
        return QuickFillError::Qty;
    if (v.Qty > o.LvsQty)
        return QuickFillError::OverLeaves;
    const double price = PriceOf(v.Price);
    if (price <= 0)
        return QuickFillError::Price;
    // A buy may not fill above its limit nor any other side below it: with a limit of 10, a buy at
    // 10.01 and a sell at 9.99 are refused. The 1e-9 lets a price equal to the limit pass despite
    // floating-point noise. Price types 7 and 8 skip this test.
    if (o.LmtPrice > 0 && o.PriceType != 7 && o.PriceType != 8 &&
        (IsBuySide(o.Side) ? price > o.LmtPrice + 1e-9 : price < o.LmtPrice - 1e-9))
        return QuickFillError::OverLimit;
    // Both sides are the server's whole date and time: a fill entered just after midnight is
    // compared with the day it belongs to.
    if (v.TradeTime > serverNow)
        return QuickFillError::FutureTime;
    // Fixed-width digits compare as text in time order. A fill at the order's own second passes,
    // and an order without a time is not tested.
    if (!o.OrderTime.empty() && o.OrderTime > v.TradeTime)
        return QuickFillError::BeforeOrder;
    return QuickFillError::None;
}

unsigned QuickFillErrorText(QuickFillError e) {
    switch (e) {
    case QuickFillError::None: return 0;
    case QuickFillError::Qty: return 2893;
    case QuickFillError::OverLeaves: return 3988;
    case QuickFillError::Price: return 2903;
    case QuickFillError::OverLimit: return 7477;
    case QuickFillError::FutureTime: return 3989;
    case QuickFillError::BeforeOrder: return 3990;
    }
    return 0;
}

CTradeMaintRqstMsg MakeQuickFillRequest(const COrderUpdateItem& o, char instrument, const QuickFillValues& v) {
    CTradeMaintRqstMsg t;
    t.Acct = o.Acct;
    t.SeqNo = o.SeqNo;
    t.Side = o.Side;
    t.Sym = o.Sym;
    t.LmtPrice = o.LmtPrice;
    t.PriceType = o.PriceType;
    t.Tif = o.Tif;
    t.CommName = o.CommName;
    t.OrderTime = o.OrderTime;
    t.Instrument = instrument;
    t.Action = 'A';
    t.Qty = v.Qty;
    // With 500 leaves and a fill of 200 this gives 300; the OverLeaves check keeps it from going
    // negative.
    t.LvsQty = o.LvsQty - v.Qty;
    t.ExecPrice = PriceOf(v.Price);
    t.Dest = v.Dest;
    t.ExecBroker = v.ExecBroker;
    t.Contra = v.Contra;
    t.TradeTime = v.TradeTime;
    t.PossDupe = false;
    t.ClearFlag = v.Clear;
    t.RecordId = 0;
    t.OrderRecordId = o.RecordId;
    t.Flags |= kQuickFillFlag;
    t.BillNoBill = v.Bill ? 'B' : 'N';
    t.Source = 'T';
    return t;
}

} // namespace tvl::desk
