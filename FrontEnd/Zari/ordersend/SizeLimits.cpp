// The account's limits on one order: open orders, quantity and position of the risk items for
// equities and futures, the closing test, and the symbol price range.
#include <cmath>
#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"

namespace {
// Checks an order's size, value and price against limits of the account, the symbol and a parent
// order. Sides 'B', 'C' and 'M' count as buys and other letters as sales, which gives quantities
// their sign throughout. IsClosingOrder splits off the quantity that opens a position, and the
// equity and futures checks hold that part against the quantity limits. Those checks and the price
// range explain a failure through Refuse before returning false; the two child order checks only
// return their answer.
bool IsBuy(char side) { return side == 'B' || side == 'C' || side == 'M'; }
} // namespace

// True only when the opposite position covers the whole order. Otherwise openQty receives the part
// beyond it: selling 500 against a long 300 gives 200. With no opposite position openQty isn't
// written, so callers must first set it to the order's quantity. CoverPos can be set here but
// isn't cleared.
bool COrderSender::IsClosingOrder(COrderMsg& order, int& openQty, int position, int positionWithOpen) {
    const bool buy = IsBuy(order.Side);
    if ((position > 0 && !buy) || (position < 0 && buy))
        order.CoverPos = true;
    if (positionWithOpen == 0 || (buy ? positionWithOpen > 0 : positionWithOpen < 0))
        return false;
    const int q = order.IsReason(MsgReasons::Replace) && !order.IsReason(MsgReasons::Create) ? order.LvsQty : order.Qty;
    const int held = std::abs(positionWithOpen);
    if (held >= q)
        return true;
    openQty = q - held;
    return false;
}

bool COrderSender::CheckEquityLimits(COrderMsg& order, const CAcctItem& account, const void* context,
                                     const void* window, int position) {
    const bool buy = IsBuy(order.Side);
    const int open = (account.Flags3 & 0x1) ? host_.GetNetOpenQty(order.Sym, order.Acct, 'E', order.Side) : 0;
    int openQty = order.Qty;
    const bool saveCover = order.CoverPos;
    const bool closing = IsClosingOrder(order, openQty, position, position + open);
    order.CoverPos = saveCover || order.CoverPos;
    tvl::ordersend::IGateHost::RiskLimits lim;
    host_.FindRiskLimits(order.Acct, order.Sym, 'E', false, lim);
    // A negative limit means no limit, while 0 is a real one. This test comes before the closing
    // exit, so new closing orders are held to it too.
    if (order.IsReason(MsgReasons::Create) && lim.OpenOrderLmt >= 0 &&
        host_.CountOpenOrders(order.Acct, order.Sym, buy) >= lim.OpenOrderLmt) {
        Refuse(context, window, order, Res(3266), Res(3267));
        return false;
    }
    // An order that only reduces the position skips the remaining limits.
    if (closing)
        return true;
    if (lim.QtyLmt >= 0 && lim.QtyLmt < openQty) {
        Refuse(context, window, order, Res(3268), Res(3269));
        return false;
    }
    const bool perm200000 = host_.PermWord(2) & 0x200000;
    if (lim.DollarLmt >= 0) {
        // ComputeApproxValue leaves its result in ApproxPrice. The value of the opening part is
        // read from there and the full value put back, because the position cost test below needs
        // the full one.
        const double full = order.ApproxPrice;
        const bool valued = ComputeApproxValue(order, openQty);
        const double value = order.ApproxPrice;
        order.ApproxPrice = full;
        if (valued && value > lim.DollarLmt) {
            Refuse(context, window, order, Res(3270), Res(3271));
            return false;
        }
        // An order that can't be valued passes this limit unless the permission bit is set.
        if (!valued && perm200000) {
            Refuse(context, window, order, Res(3272), Res(3273));
            return false;
        }
    }
    if (lim.PosLmt >= 0) {
        const long long before = static_cast<long long>(position) + open;
        const long long after = before + (buy ? order.Qty : -order.Qty);
        // Only a growing position is refused. With a limit of 100, selling 500 from a long 300
        // ends at -200, over the limit but smaller than before, so it passes.
        if (std::llabs(after) > std::llabs(before) && std::llabs(after) > lim.PosLmt) {
            Refuse(context, window, order, Res(3274), Res(3275));
            return false;
        }
    }
    if (lim.PositionCostLmt >= 0) {
        // Buys count as negative and sales as positive. A cost of -8000 and a buy worth 3000 give
        // -11000, which breaks a limit of 10000.
        double value = host_.GetPositionCost(order.Sym, order.Acct, 'E') + (buy ? -order.ApproxPrice : order.ApproxPrice);
        if (account.Flags3 & 0x1)
            value += host_.OpenOrdersValue(order.Acct, order.Sym, buy, order.IsReason(MsgReasons::Create) ? 0 : order.RecordId);
        if (std::fabs(value) > lim.PositionCostLmt) {
            Refuse(context, window, order, Res(3276), Res(3277));
            return false;
        }
        if (!m_bOrderValued && perm200000) {
            Refuse(context, window, order, Res(3278), Res(3279));
            return false;
        }
    }
    return true;
}

bool COrderSender::CheckFuturesLimits(COrderMsg& order, const CAcctItem& account, const void* context,
                                      const void* window, bool closing, int rootPositionWithOpen) {
    std::string root;
    tvl::ordersend::IGateHost::RiskLimits rootLim;
    // Unlike equities, a futures order is refused when its root or the root's risk item can't be
    // found.
    if (!host_.GetFuturesRoot(order.Sym, root) || !host_.FindRiskLimits(order.Acct, root, 'F', false, rootLim)) {
        Refuse(context, window, order, Res(3286), Res(3287));
        return false;
    }
    const bool buy = IsBuy(order.Side);
    const int signedQty =
        (order.IsReason(MsgReasons::Replace) && !order.IsReason(MsgReasons::Create) ? order.LvsQty : order.Qty) *
        (buy ? 1 : -1);
    // Shared by the contract and the root. Each limit needs its account flag as well as a value of
    // 0 or more, and the position limit again stops only growth.
    auto limitsPass = [&](const tvl::ordersend::IGateHost::RiskLimits& lim, int withOpen, int openQty) {
        if ((account.Flags & 0x200000) && lim.QtyLmt >= 0 && lim.QtyLmt < openQty) {
            Refuse(context, window, order, Res(3288), Res(3269));
            return false;
        }
        if ((account.Flags & 0x100000) && lim.PosLmt >= 0) {
            const long long after = static_cast<long long>(withOpen) + signedQty;
            if (std::llabs(after) > std::abs(withOpen) && std::llabs(after) > lim.PosLmt) {
                Refuse(context, window, order, Res(3289), Res(3275));
                return false;
            }
        }
        return true;
    };
    // The contract first, against its own risk item only.
    int contract = host_.GetContractPositionQty(order.Sym, order.Acct);
    if (account.Flags & 0x8000)
        contract += host_.GetContractNetOpenQty(order.Sym, order.Acct, order.Side);
    int openQty = order.Qty;
    tvl::ordersend::IGateHost::RiskLimits contractLim;
    // The order of the tests matters: IsClosingOrder fills openQty before limitsPass reads it. A
    // contract without a risk item of its own passes on to the root test.
    if (!IsClosingOrder(order, openQty, contract, contract) &&
        host_.FindRiskLimits(order.Acct, order.Sym, 'F', true, contractLim) &&
        !limitsPass(contractLim, contract, openQty))
        return false;
    // The caller's closing mark spares the order only the root limits; the contract has been
    // tested by now.
    if (closing)
        return true;
    int rootOpenQty = order.Qty;
    // Called for rootOpenQty, not for its answer: selling 5 against a root position of 2 leaves 3
    // to test.
    IsClosingOrder(order, rootOpenQty, rootPositionWithOpen, rootPositionWithOpen);
    return limitsPass(rootLim, rootPositionWithOpen, rootOpenQty);
}

bool COrderSender::CheckSymbolPriceRange(COrderMsg& order, const CAcctItem& account, const void* context,
                                         const void* window) {
    if (account.MinSymPrice <= 0 && account.MaxSymPrice <= 0)
        return true;
    const CQuoteInfo* q = host_.FindQuote(order.Sym, order.Instrument);
    // Without a quote the range can't be tested, so the order is refused.
    if (!q) {
        Refuse(context, window, order, Res(3307), Res(3306));
        return false;
    }
    const double close = q->ClosePrice;
    // A bound of 0 or less is off, and the bounds themselves are allowed: with a minimum of 5, a
    // close of 5.00 passes and 4.99 doesn't.
    if ((account.MinSymPrice > 0 && account.MinSymPrice - 1e-10 > close) ||
        (account.MaxSymPrice > 0 && close > account.MaxSymPrice + 1e-10)) {
        Refuse(context, window, order, Res(3305), Res(3306));
        return false;
    }
    return true;
}

bool COrderSender::CheckChildQty(const COrderMsg& order) {
    tvl::ordersend::IGateHost::ParentFacts parent;
    if (!(order.OrderFlags & 0x1000000) || !host_.FindParentOrder(order, parent))
        return true;
    const int q = order.IsReason(MsgReasons::Replace) && !order.IsReason(MsgReasons::Create) ? order.LvsQty : order.Qty;
    // A parent of 1000 with 400 open and 300 executed in child orders has room for 300 more, not
    // 301. The wide type keeps the sum from overflowing.
    return static_cast<long long>(parent.Qty) >=
           static_cast<long long>(q) + parent.OpenChildQty + parent.ChildExecQty;
}

bool COrderSender::CheckChildPrice(const COrderMsg& order) {
    tvl::ordersend::IGateHost::ParentFacts parent;
    if (!(order.OrderFlags & 0x1000000) || !host_.FindParentOrder(order, parent))
        return true;
    // Types 7 and 8 and orders without a limit price have nothing to compare, so they pass.
    auto priced = [](double lmt, int type) { return lmt > 0 && type != 7 && type != 8; };
    if (!priced(order.LmtPrice, order.PriceType) || !priced(parent.LmtPrice, parent.PriceType))
        return true;
    // A child may not be priced worse than its parent: under a parent buying at 20.00, a child
    // buying at 20.05 fails.
    return IsBuy(order.Side) ? order.LmtPrice <= parent.LmtPrice + 1e-10 : order.LmtPrice >= parent.LmtPrice - 1e-10;
}
