// The price checks of an order: price-away warnings and the account's hard limit, the price tick of
// markets that enforce one, and sub-penny rounding.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/ResFormat.h"

bool COrderSender::IsMultipleOfTick(double price, double tick) {
    const double ratio = price / tick;
    const double n = std::floor(ratio + 1e-10);
    return std::fabs(ratio - n) < 1e-10 && n > 0;
}

double COrderSender::RoundSubPenny(double price) {
    if (price == 0.0)
        return 0.0;
    const double factor = price + 1e-10 >= 1.0 ? 100.0 : 10000.0;
    // 64 bits: a 32-bit whole part would overflow above about 21 million.
    return static_cast<double>(static_cast<std::int64_t>(price * factor + 0.5)) / factor;
}

void COrderSender::RoundSubPennyPrices(double& lmtPrice, double& stpPrice) {
    lmtPrice = RoundSubPenny(lmtPrice);
    stpPrice = RoundSubPenny(stpPrice);
}

int COrderSender::CheckPriceTick(double price, double tick, const COrderMsg& order, const CQuoteInfo* quote,
                                 const void* window) {
    if (price <= 0)
        return 0;
    if (tick <= 0) {
        if (window)
            Refuse(nullptr, window, order, "Unable to enforce price tick.",
                   quote ? "Price Tick Unavailable" : "Quote Unavailable");
        return quote ? -2 : -3;
    }
    if (IsMultipleOfTick(price, tick))
        return 0;
    if (window) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", tick);
        Refuse(nullptr, window, order,
               tvl::FormatResText("Order price is not a multiple of the symbol's price tick (%s).", {text}),
               "Invalid Order Price");
    }
    return -1;
}

int COrderSender::CheckPriceTicks(COrderMsg& order, const CQuoteInfo* quote, const void* window) {
    if (!quote)
        quote = host_.FindQuote(order.Sym, order.Instrument);
    const double def = std::atof(host_.GetSetting("OES-General", "PriceInc", "0.01").c_str());
    const double tick = quote ? host_.GetPriceTick(order.Sym, def) : 0.0;
    if (int r = CheckPriceTick(order.LmtPrice, tick, order, quote, window); r < 0)
        return r;
    return CheckPriceTick(order.StpPrice, tick, order, quote, window);
}

bool COrderSender::CheckPriceReasonable(COrderMsg& order, const CQuoteInfo* quote, const void* window) {
    if (order.LmtPrice <= 0 || order.PriceType == 7 || order.PriceType == 8 || order.Dest == "SWIPE")
        return true;
    // Warnings against the inside market and the last price are shown by the host's dialogs; only
    // the account's hard price-away limit is decided here.
    const bool opt = order.Instrument == 'O';
    if (!quote)
        quote = host_.FindQuote(order.Sym, order.Instrument);
    const CAcctItem* account = host_.FindAccount(order.Acct);
    if (!account) {
        if (window)
            Refuse(nullptr, window, order, Res(3154));
        return false;
    }
    const double away = opt ? account->OptionsAwayValue : account->AwayValue;
    const int unit = opt ? account->OptionsAwayUnit : account->AwayUnit;
    if (away <= 0)
        return true;
    if (quote && quote->LastPrice > 0) {
        const double last = quote->LastPrice;
        const double dist = unit == 1 ? away * last / 100.0 : away;
        const bool buy = order.Side == 'B' || order.Side == 'C' || order.Side == 'M';
        char text[32];
        if (buy && order.LmtPrice - last - dist > 1e-10) {
            std::snprintf(text, sizeof text, "%.4f", last + dist);
            if (window)
                host_.ShowOrderAlert(nullptr, window, tvl::FormatResText(Res(7358), {text}), Res(7392),
                                     FormatOrderLine(order));
            return false;
        }
        if (!buy && last - dist - order.LmtPrice > 1e-10) {
            std::snprintf(text, sizeof text, "%.4f", last - dist);
            if (window)
                host_.ShowOrderAlert(nullptr, window, tvl::FormatResText(Res(7359), {text}), Res(7392),
                                     FormatOrderLine(order));
            return false;
        }
        return true;
    }
    if (window)
        host_.ShowOrderAlert(nullptr, window, Res(7357), Res(7392), FormatOrderLine(order));
    return false;
}
