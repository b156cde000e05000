// Long-sale and short-sale enforcement: the side letter of an equity sale against the position,
// with the notice, the question, the correction or the split into a long and a short part.
#include <cstdlib>

#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/ResFormat.h"

namespace {
// Compares the quantity of an equity sale with the long position and settles whether it goes as
// 'S', as 'T' or as one part of each. The methods for one account take pending sales off the
// position where the account's flags say so, then follow its enforcement mode; the group methods
// use the group's position and have no modes. A result of 0 means the rule doesn't hold the order
// back, though its Side may have changed. Negative results stop it, and -1 can also mean that
// SendSplit has already sent parts of it.
constexpr int kLongRule = 2821;
constexpr int kShortRule = 2822;
} // namespace

// Gives the quantity a rule must test, 0 meaning none. A new order counts in full. A replacement
// that keeps its account and doesn't raise its quantity gives 0, so cutting 500 to 300 isn't
// tested again; other replacements count what is left to execute.
int COrderSender::RuleQty(const COrderMsg& order, bool optionRule) {
    if (order.IsReason(MsgReasons::Create))
        return order.Qty;
    if (!order.IsReason(MsgReasons::Replace))
        return 0;
    const bool untouched = optionRule ? (order.OldQty >= order.Qty && order.Acct == order.OldAcct)
                                      : (order.OldQty >= order.Qty && order.Acct == order.OldAcct);
    return untouched ? 0 : order.LvsQty;
}

// Sends up to two copies of the order and leaves the order's own fields unassigned. A side or
// open/close letter of 0 keeps the copied one. False means checkPart turned a part down; if that
// was the second part, the first may already have been sent.
bool COrderSender::SendSplit(COrderMsg& order, int firstQty, int secondQty, char firstSide, char secondSide,
                             char firstOc, char secondOc, const void* context, const void* window, bool transmit,
                             const std::function<bool(COrderMsg&, bool)>& checkPart) {
    const bool replace = !order.IsReason(MsgReasons::Create) && order.IsReason(MsgReasons::Replace);
    COrderMsg first, second;
    host_.CopyOrderMsg(first, order);
    host_.CopyOrderMsg(second, order);
    if (firstSide)
        first.Side = firstSide;
    if (firstOc) {
        first.OpenClose = firstOc;
        first.CoverPos = firstOc == 'C';
    }
    if (replace) {
        // Qty includes what has been executed, firstQty only what is still open. With Qty 1000,
        // LvsQty 600 and firstQty 250 the result is 650: 400 done and 250 open.
        first.Qty += firstQty - first.LvsQty;
    } else {
        first.Qty = firstQty;
    }
    if (secondSide)
        second.Side = secondSide;
    if (secondOc)
        second.OpenClose = secondOc;
    second.CoverPos = false;
    second.Qty = secondQty;
    // Only the first part can replace the existing order, so the second becomes a new order
    // without the old record id.
    if (replace) {
        second.ClearReason();
        second.AddReason(MsgReasons::Create);
        second.RecordId = 0;
    }
    second.TempId.clear();
    // A split can take an increase back to the old quantity, and then there is nothing to replace.
    // Raising 500 to 800 with 800 open and a first part of 500 sends only the second part, 300, as
    // new.
    const bool sendFirst = !replace || !first.IsReason(MsgReasons::QtyIncrease) || first.Qty != first.OldQty;
    if (sendFirst) {
        if (checkPart && !checkPart(first, false))
            return false;
        SendChecked(first, context, window, transmit);
    }
    // Callers pass 0 here to send the first part alone.
    if (secondQty <= 0)
        return true;
    if (checkPart && !checkPart(second, true))
        return false;
    SendChecked(second, context, window, transmit);
    return true;
}

// Returns the host's answer. The callers below use it only when strict is false, where 1 lets the
// order go on.
int COrderSender::ShowPositionRule(COrderMsg& order, const void* context, const std::string& ruleText, bool strict,
                                   const void* window) {
    return host_.ShowPositionRule(context, window, tvl::FormatResText(Res(3314), {ruleText}), FormatOrderLine(order),
                                  ruleText + Res(3315), strict);
}

// False when a pending sale is priced above this one. The limit price counts first, then the stop
// price. Without either, type 2 counts as 999999, above ordinary prices, and other types as -1,
// below any real price. A limit of 10.50 against a pending 11.00 gives false; against 10.50 it
// gives true.
bool COrderSender::NoHigherPricedSell(const COrderMsg& order, int position) {
    if (position <= 0)
        return true;
    const double price = order.LmtPrice > 0   ? order.LmtPrice
                         : order.StpPrice > 0 ? order.StpPrice
                         : order.PriceType == 2 ? 999999.0
                                                : -1.0;
    return host_.HighestOpenSalePrice(order.Acct, order.Sym) <= price + 1e-10;
}

bool COrderSender::ConfirmOpenSell(COrderMsg& order, const void* context, const void* window) {
    if (!Setting("OES-Misc", "OpenSellsBox", false) || !host_.HasOpenLongSale(order.Acct, order.Sym))
        return true;
    return host_.AskOpenSell(context, window, order);
}

int COrderSender::EnforceLongSale(COrderMsg& order, const CAcctItem& account, const void* context,
                                  const void* window, int position, bool transmit) {
    const int q = RuleQty(order, false);
    // Canadian symbols are tested although other international ones are exempt.
    if (q <= 0 || (host_.IsInternationalSymbol(order.Sym) && !host_.IsCanadaSymbol(order.Sym)))
        return 0;
    int a = position;
    bool higherPending = false;
    if (account.Flags & 0x4) {
        // The absolute values make pending sales reduce the position whatever their sign. A
        // position of 500 with 200 pending as 'S' and 100 as 'T' leaves 200.
        a -= std::abs(host_.GetNetOpenQty(order.Sym, order.Acct, order.Instrument, 'S')) +
             std::abs(host_.GetNetOpenQty(order.Sym, order.Acct, order.Instrument, 'T'));
        higherPending = !NoHigherPricedSell(order, position);
    }
    if (a <= 0 && !higherPending)
        return 0;
    const std::string rule = Res(kLongRule);
    switch (account.LongSaleEnforcement) {
    case 0:
        return 0;
    case 2:
        if (context || window)
            ShowPositionRule(order, context, rule, true, window);
        return -12;
    case 3: {
        // In this mode replacements pass as they are; only new orders are corrected or split.
        if (!order.IsReason(MsgReasons::Create))
            return 0;
        if (a >= q) {
            order.Side = 'S';
            return 0;
        }
        if (higherPending) {
            if (a >= 1 && (account.Flags & 0x20) && order.Dest != "SWIPE") {
                // The free long shares go out now as 'S'. The order is cut to the rest before the
                // popup, so its order line shows what was held back: for 500 with 200 free, 300 as
                // 'T'.
                SendSplit(order, a, 0, 'S', 0, 0, 0, context, window, transmit, {});
                order.Side = 'T';
                order.Qty = q - a;
            }
            ShowPositionRule(order, context, rule, true, window);
            return -1;
        }
        if ((!context && !window) || !transmit)
            return -12;
        if (order.Dest == "SWIPE") {
            ShowPositionRule(order, context, rule, true, window);
            return -1;
        }
        // A sale of 1000 with 300 free goes out as 300 'S' and 700 'T'. The parts replace the
        // order, so the result must stop it from being sent as well.
        SendSplit(order, a, q - a, 'S', 'T', 0, 0, context, window, transmit, {});
        return -1;
    }
    default:
        return ShowPositionRule(order, context, rule, false, window) == 1 ? 0 : -12;
    }
}

int COrderSender::EnforceLongSaleByGroup(COrderMsg& order, const CAcctItem& account, const void* context,
                                         const void* window, bool transmit) {
    const int q = RuleQty(order, false);
    const int a = host_.GroupPositionQty(account, order.Sym);
    // Only new orders are corrected here, and a group without a long position leaves the side
    // alone.
    if (q <= 0 || a <= 0 || !order.IsReason(MsgReasons::Create))
        return 0;
    if (a >= q) {
        order.Side = 'S';
        return 0;
    }
    if ((!context && !window) || !transmit)
        return -12;
    SendSplit(order, a, q - a, 'S', 'T', 0, 0, context, window, transmit, {});
    return -1;
}

int COrderSender::EnforceShortSale(COrderMsg& order, const CAcctItem& account, const void* context,
                                   const void* window, int position, bool transmit) {
    const int q = RuleQty(order, false);
    if (q <= 0 || (host_.IsInternationalSymbol(order.Sym) && !host_.IsCanadaSymbol(order.Sym)))
        return 0;
    const int pendingSales = std::abs(host_.GetNetOpenQty(order.Sym, order.Acct, order.Instrument, 'S'));
    const int pendingShorts = std::abs(host_.GetNetOpenQty(order.Sym, order.Acct, order.Instrument, 'T'));
    const bool cancelSales = account.Flags2 & 0x4000000, cancelShorts = account.Flags2 & 0x400000;
    int a = position;
    // Pending sales that the account's flags allow to be cancelled aren't deducted, as the step
    // below may cancel them.
    if ((account.Flags & 0x4) && !(account.Flags & 0x10))
        a -= (cancelSales ? 0 : pendingSales) + (cancelShorts ? 0 : pendingShorts);
    const int mode = account.ShortSaleEnforcement;
    // Cancels only when the pending sales are what leaves too little. With a position of 500, a
    // sale of 400 and 300 pending as 'S', only 200 would be free. Code 61 stands for the 'S'
    // sales, 62 for the 'T' sales and 63 for both.
    if ((cancelSales || cancelShorts) && position >= 1 && ((mode == 2 && position >= q) || mode == 3) &&
        position - pendingSales - pendingShorts < q)
        host_.CancelOpenSales(order.Acct, order.Sym, cancelSales && cancelShorts ? 63 : cancelSales ? 61 : 62);
    if (a >= q)
        return 0;
    const std::string rule = Res(kShortRule);
    switch (mode) {
    case 0:
        return 0;
    case 2:
        ShowPositionRule(order, context, rule, true, window);
        return -13;
    case 3: {
        const bool canSplit = (context || window) && transmit;
        if ((account.Flags & 0x4) && !cancelSales && !NoHigherPricedSell(order, position)) {
            if (!canSplit)
                return -13;
            if (a >= 1 && (account.Flags & 0x20) && order.Dest != "SWIPE") {
                SendSplit(order, a, 0, 0, 0, 0, 0, context, window, transmit, {});
                order.Side = 'T';
                order.Qty = q - a;
            }
            ShowPositionRule(order, context, Res(kLongRule), true, window);
            return -1;
        }
        if (a < 1) {
            // With no free shares there is nothing to split: a new order turns wholly into 'T',
            // while a replacement is refused.
            if (order.IsReason(MsgReasons::Create)) {
                order.Side = 'T';
                return 0;
            }
            ShowPositionRule(order, context, rule, true, window);
            return -1;
        }
        if (!canSplit)
            return -13;
        if (order.Dest == "SWIPE") {
            ShowPositionRule(order, context, rule, true, window);
            return -1;
        }
        // The first part keeps its side letter. For 500 with 200 free, 200 stay as they are and
        // 300 go as 'T'.
        SendSplit(order, a, q - a, 0, 'T', 0, 0, context, window, transmit, {});
        return -1;
    }
    default:
        return ShowPositionRule(order, context, rule, false, window) == 1 ? 0 : -13;
    }
}

int COrderSender::EnforceShortSaleByGroup(COrderMsg& order, const CAcctItem& account, const void* context,
                                          const void* window, bool transmit) {
    const int q = RuleQty(order, false);
    if (q <= 0)
        return 0;
    const int a = host_.GroupPositionQty(account, order.Sym);
    if (a >= q)
        return 0;
    if (a > 0) {
        if ((!context && !window) || !transmit)
            return -13;
        if (order.Dest == "SWIPE") {
            ShowPositionRule(order, context, Res(kShortRule), true, window);
            return -1;
        }
        SendSplit(order, a, q - a, 0, 'T', 0, 0, context, window, transmit, {});
        return -1;
    }
    // No long shares in the group: a new order becomes 'T', and a replacement goes on with its
    // side unchanged.
    if (order.IsReason(MsgReasons::Create))
        order.Side = 'T';
    return 0;
}
