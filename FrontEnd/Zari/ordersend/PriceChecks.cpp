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

// Holds an order's limit and stop prices against the price tick, the inside market, the last price
// and the account's own limit. The tick checks answer 0 or a negative code, the others true or
// false. A window decides only what the user sees: without one the questions are skipped, while
// the tick check and the account's limit still refuse, silently. Prices are compared with a
// tolerance of 1e-10, so that binary rounding does not turn an equal price into a breach.
bool COrderSender::IsMultipleOfTick(double price, double tick) {
    const double ratio = price / tick;
    // The nudge keeps a ratio just under a whole number from falling a full step:
    // 28.999999999999996 gives 29, not 28.
    const double n = std::floor(ratio + 1e-10);
    // At a tick of 0.01 a price of 10.005 gives 1000.5 against 1000 and fails. A price below one
    // tick has n = 0 and fails as well.
    return std::fabs(ratio - n) < 1e-10 && n > 0;
}

double COrderSender::RoundSubPenny(double price) {
    if (price == 0.0)
        return 0.0;
    // Prices from 1 up keep two decimals and lower ones four: 12.347 becomes 12.35, while 0.12346
    // becomes 0.1235.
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
    // An unset price passes, so callers can hand in both prices without looking at the price type.
    if (price <= 0)
        return 0;
    // A tick of 0 stands for two cases, and the quote pointer tells them apart: -2 with a quote,
    // -3 without one.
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
    // Without a quote the tick is forced to 0, so an order with a price ends in -3, but one
    // without prices still passes.
    const double tick = quote ? host_.GetPriceTick(order.Sym, def) : 0.0;
    // The stop price is looked at only when the limit price passed, so the user gets one popup at
    // most.
    if (int r = CheckPriceTick(order.LmtPrice, tick, order, quote, window); r < 0)
        return r;
    return CheckPriceTick(order.StpPrice, tick, order, quote, window);
}

bool COrderSender::ConfirmStopSide(const COrderMsg& order, const CQuoteInfo* quote, const void* window) {
    if (!window || order.StpPrice < 1e-10 || order.Dest == "SWIPE")
        return true;
    if (!quote)
        quote = host_.FindQuote(order.Sym, order.Instrument);
    if (!quote)
        return true;
    const bool buy = order.Side == 'B' || order.Side == 'C' || order.Side == 'M';
    const double ref = buy ? quote->AskPrice : quote->BidPrice;
    // Only a stop strictly beyond the market goes on unasked: with the ask at 10.00 a buy stop at
    // 10.01 passes, one at 10.00 is asked about. A missing bid or ask also passes.
    if (ref <= 0 || (buy ? order.StpPrice - ref > 1e-10 : ref - order.StpPrice > 1e-10))
        return true;
    char stop[32], market[32];
    std::snprintf(stop, sizeof stop, "%.4f", order.StpPrice);
    std::snprintf(market, sizeof market, "%.4f", ref);
    const std::string text = tvl::FormatResText(
        buy ? "The stop price %s is at or below the ask (%s): the order would be triggered at once."
            : "The stop price %s is at or above the bid (%s): the order would be triggered at once.",
        {stop, market});
    return host_.AskYesNo(window, text + "\n\n" + FormatOrderLine(order), Res(3302));
}

bool COrderSender::CheckPriceReasonable(COrderMsg& order, const CQuoteInfo* quote, const void* window) {
    // The stop price is held against the market too: one through it sends a market order at once.
    if ((order.PriceType == 7 || order.PriceType == 8) && !ConfirmStopSide(order, quote, window))
        return false;
    // For types 7 and 8 the stop question is the whole check; their limit price is not held
    // against the market or the account's limit.
    if (order.LmtPrice <= 0 || order.PriceType == 7 || order.PriceType == 8 || order.Dest == "SWIPE")
        return true;
    const bool opt = order.Instrument == 'O';
    // A record of the cache (not the caller's own) is found again after each question.
    const bool fromCache = quote == nullptr;
    if (!quote)
        quote = host_.FindQuote(order.Sym, order.Instrument);
    const bool buy = order.Side == 'B' || order.Side == 'C' || order.Side == 'M';
    // The warnings are questions and need an owner; without a window they are skipped.
    if (window) {
        // For an option the key with "Opt" is read first, and the plain key's value is its
        // default, so options follow the general setting until they have their own.
        auto setting = [&](const char* key) {
            return std::atof(host_.GetSetting("OES-Misc", opt ? std::string(key) + "Opt" : key,
                                              opt ? host_.GetSetting("OES-Misc", key, "0") : "0")
                                 .c_str());
        };
        auto flag = [&](const char* key, bool def) {
            const std::string base = host_.GetSetting("OES-Misc", key, def ? "1" : "0");
            const std::string v = opt ? host_.GetSetting("OES-Misc", std::string(key) + "Opt", base) : base;
            return !v.empty() && v != "0";
        };
        auto distance = [&](const char* distKey, const char* unitKey, double ref) {
            const double d = setting(distKey);
            // Unit 1 makes the distance a percentage of the reference: 2 at a reference of 50
            // allows 1.00. Other units take it as a price amount.
            return static_cast<int>(setting(unitKey)) == 1 ? d * ref / 100.0 : d;
        };
        auto ask = [&](const std::string& text) {
            return host_.AskYesNo(window, text + "\n\n" + FormatOrderLine(order), Res(3302));
        };
        // Asks against one reference; answeredAway tells whether a price-away question was answered Yes.
        auto warn = [&](double ref, const char* distKey, const char* unitKey, bool& answeredAway) {
            // No reference price leads to a question of its own. A Yes to it leaves answeredAway
            // false, so the last-price check can still ask.
            if (!quote || ref <= 0)
                return ask(Res(2634));
            const double d = distance(distKey, unitKey, ref);
            char text[32];
            // With the ask at 20.00 and a distance of 0.50, a buy at 20.50 passes and one at 20.51
            // is asked about, the text showing 20.5000.
            if (buy && order.LmtPrice - ref - d > 1e-10) {
                std::snprintf(text, sizeof text, "%.4f", ref + d);
                // The assignment is meant: the answer is both returned and kept for the caller.
                return answeredAway = ask(tvl::FormatResText(Res(3301), {text}));
            }
            if (!buy && ref - d - order.LmtPrice > 1e-10) {
                std::snprintf(text, sizeof text, "%.4f", ref - d);
                return answeredAway = ask(tvl::FormatResText(Res(3303), {text}));
            }
            return true;
        };
        bool answeredAway = false;
        if (flag("PriceWarnConfirm", true)) {
            const double ref = quote ? (buy ? quote->AskPrice : quote->BidPrice) : 0;
            if (!warn(ref, buy ? "AboveAsk" : "BelowBid", buy ? "AskUnit" : "BidUnit", answeredAway))
                return false;
            if (fromCache)
                quote = host_.FindQuote(order.Sym, order.Instrument);
        }
        // A user who has just accepted a price away from the bid or ask is not asked again about
        // the last price.
        if (flag("LastPriceConfirm", false) && !answeredAway) {
            bool unused = false;
            if (!warn(quote ? quote->LastPrice : 0, "AwayFromLast", "LastUnit", unused))
                return false;
            if (fromCache)
                quote = host_.FindQuote(order.Sym, order.Instrument);
        }
    }
    // From here on the checks are hard limits: they refuse without asking, and an unknown account
    // refuses too.
    const CAcctItem* account = host_.FindAccount(order.Acct);
    if (!account) {
        if (window)
            Refuse(nullptr, window, order, Res(3154));
        return false;
    }
    const double away = opt ? account->OptionsAwayValue : account->AwayValue;
    const int unit = opt ? account->OptionsAwayUnit : account->AwayUnit;
    // An account value of 0 or less means no limit, so a missing last price does not matter then.
    if (away <= 0)
        return true;
    if (quote && quote->LastPrice > 0) {
        const double last = quote->LastPrice;
        const double dist = unit == 1 ? away * last / 100.0 : away;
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
    // A limit is set but there is no last price to measure it from, so the order is refused.
    if (window)
        host_.ShowOrderAlert(nullptr, window, Res(7357), Res(7392), FormatOrderLine(order));
    return false;
}
