// The money value of an order (ApproxPrice) and the account's minimum-volume rule: the values the
// order and position limits and the buying-power checks hold an order against.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/ordersend/Exposure.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"

// Puts a money value on an order and enforces the account's minimum average volume, both with the
// host's quotes. The order's limit price comes first, then its stop price, and the quote's prices
// serve only when neither is set. ApproxPrice is written last, so a failed valuation leaves the
// old value in place, and the caller must look at the result before reading it.
bool COrderSender::ComputeApproxValue(COrderMsg& order, int qty) {
    // A plain replace is valued by LvsQty; one that also carries the Create reason counts its full
    // Qty.
    if (qty < 1)
        qty = order.IsReason(MsgReasons::Replace) && !order.IsReason(MsgReasons::Create) ? order.LvsQty : order.Qty;
    const bool buy = order.Side == 'B' || order.Side == 'C' || order.Side == 'M';
    const bool contracts = order.Instrument == 'F' || order.Instrument == 'O';
    const CQuoteInfo* q = nullptr;
    double price = order.LmtPrice > 0 ? order.LmtPrice : order.StpPrice > 0 ? order.StpPrice : 0.0;
    // Contracts need the quote even when priced, for its multiplier: 2 contracts at 1.50 with a
    // multiplier of 100 give 300, not 3.
    if (price <= 0 || contracts)
        q = host_.FindQuote(order.Sym, order.Instrument);
    if (price <= 0) {
        if (!q)
            return false;
        price = tvl::ordersend::ValuationPrice(0, 0, buy, q->BidPrice, q->AskPrice, q->LastPrice, q->ClosePrice);
        if (price <= 0)
            return false;
    }
    double value = static_cast<double>(qty) * price;
    if (contracts && q && q->ContractMultiplier > 0)
        value *= q->ContractMultiplier;
    order.ApproxPrice = value * host_.GetConversionRate(order.Sym, order.Currency, order.Acct);
    return true;
}

bool COrderSender::CheckMinAvgDailyVolume(COrderMsg& order, const CAcctItem& account, const void* context,
                                          const void* window) {
    if (account.MinAvgDailyVol < 1)
        return true;
    const CQuoteInfo* q = host_.FindQuote(order.Sym, order.Instrument);
    // With no quote the volume cannot be judged, so the order is refused, not let through.
    if (!q) {
        Refuse(context, window, order, Res(7417), Res(7416));
        return false;
    }
    const std::string today = host_.LocalDateTime().substr(0, 8);
    if (host_.AvgVolumeDate(*q) < today && q->AvgVolume < account.MinAvgDailyVol) {
        Refuse(context, window, order, Res(7415), Res(7416));
        return false;
    }
    return true;
}
