// Option open/close enforcement (strict notice, automatic correction or split into a closing and
// an opening part) and the option limits of the account.
#include <cstdlib>

#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"

namespace {
// Holds an option order's open or close mark against the account's position, then applies the
// account's option limits. SubmitOrder picks EnforceOptionOpen or EnforceOptionClose by the mark;
// 0 lets the order go on to CheckOptionRisk, and a negative result ends it. -53 means stopped, -1
// that it was handed to SendSplit in two parts, which are checked through the callback.
// m_bOpenCloseCorrected carries a changed mark from the enforcement to CheckOptionRisk, whose
// closing argument would otherwise be out of date.
constexpr int kStrict = 0x400000;
constexpr int kAutomatic = 0x800000;
} // namespace

void COrderSender::CheckOpenCloseRules(COrderMsg& order, const void* context, const void* window) {
    (void)context;
    host_.ShowOpenCloseNotice(window,
                              "The following order has not been sent because it may violate the account's "
                              "Open/Close Enforcement rules:\n\n" +
                                  FormatOrderLine(order),
                              "Open/Close Rules Violation");
}

int COrderSender::EnforceOptionClose(COrderMsg& order, const CAcctItem& account, const void* context,
                                     const void* window, int position, bool transmit, bool buy) {
    const int q = RuleQty(order, true);
    if (q <= 0)
        return 0;
    // With this account bit the net open quantity of the order's side is added, and the tests and
    // the split below work on that sum, not on the bare position.
    int p = position;
    if (account.Flags & 0x100000)
        p += host_.GetNetOpenQty(order.Sym, order.Acct, order.Instrument, order.Side);
    // A buy closes a short position and a sale closes a long one.
    const bool canClose = buy ? p < 0 : p >= 1;
    const int closable = std::abs(p);
    if (account.Flags & kStrict) {
        // Strict accounts must be able to close the whole quantity: selling 8 to close with 5 long
        // is stopped.
        if (!canClose || closable < q) {
            CheckOpenCloseRules(order, context, window);
            return -53;
        }
        return 0;
    }
    if (!(account.Flags & kAutomatic))
        return 0;
    // With nothing to close, the whole order becomes an opening one. The flag makes
    // CheckOptionRisk treat it as such, although the gate worked out closing before this change.
    if (!canClose) {
        order.CoverPos = false;
        order.OpenClose = 'O';
        m_bOpenCloseCorrected = true;
        return 0;
    }
    if (closable >= q)
        return 0;
    // A split sends orders of its own, so it needs a window or connection to report to and a real
    // transmission.
    if ((!context && !window) || !transmit)
        return -53;
    // Selling 8 to close with 5 long closes 5 and opens 3. The closing part is checked with an
    // open quantity of 0, the rest with 3.
    const int rest = q - closable;
    SendSplit(order, closable, rest, 0, 0, 0, 'O', context, window, transmit, [&](COrderMsg& part, bool second) {
        if (second)
            m_bOpenCloseCorrected = true;
        return CheckOptionRisk(part, context, window, !second, second ? rest : 0, p, buy);
    });
    return -1;
}

int COrderSender::EnforceOptionOpen(COrderMsg& order, const CAcctItem& account, const void* context,
                                    const void* window, int position, bool transmit, bool buy) {
    const int q = RuleQty(order, true);
    if (q <= 0)
        return 0;
    int p = position;
    if (account.Flags & 0x100000)
        p += host_.GetNetOpenQty(order.Sym, order.Acct, order.Instrument, order.Side);
    // Opening is questioned just when the account holds the opposite position: a buy while short
    // or a sale while long.
    if (!(buy ? p < 0 : p > 0))
        return 0;
    if (account.Flags & kStrict) {
        CheckOpenCloseRules(order, context, window);
        return -53;
    }
    if (!(account.Flags & kAutomatic))
        return 0;
    const int closable = std::abs(p);
    // The position can absorb the whole order: buying 3 to open while 5 short becomes a closing
    // buy of 3.
    if (closable >= q) {
        order.CoverPos = true;
        order.OpenClose = 'C';
        m_bOpenCloseCorrected = true;
        return 0;
    }
    if ((!context && !window) || !transmit)
        return -53;
    // Buying 8 to open while 5 short closes 5 and opens 3. Both parts set the flag, so each is
    // judged by its own OpenClose mark.
    const int rest = q - closable;
    SendSplit(order, closable, rest, 0, 0, 'C', 'O', context, window, transmit, [&](COrderMsg& part, bool second) {
        m_bOpenCloseCorrected = true;
        return CheckOptionRisk(part, context, window, !second, second ? rest : 0, p, buy);
    });
    return -1;
}

bool COrderSender::CheckOptionRisk(COrderMsg& order, const void* context, const void* window, bool closing,
                                   int openQty, int position, bool buy) {
    if (m_bOpenCloseCorrected) {
        // Used up at once, so that the correction does not carry over to the next order or part.
        m_bOpenCloseCorrected = false;
        closing = order.OpenClose == 'C';
    }
    // Found again: a question of an earlier part may have let the cache replace the record.
    const CAcctItem* account = host_.FindAccount(order.Acct);
    if (!account) {
        Refuse(context, window, order, Res(3154));
        return false;
    }
    if (account->AcctStatus == 2 && !closing) {
        Refuse(context, window, order, Res(3264), Res(3265));
        return false;
    }
    order.CoverPos = order.OpenClose == 'C';
    // Closing orders skip the quantity, position, short and money rules below; just the account
    // status was tested.
    if (closing)
        return true;
    if (account->MaxOptionsQty > 0 && account->MaxOptionsQty < openQty) {
        Refuse(context, window, order, Res(3268), Res(3269));
        return false;
    }
    if (account->MaxOptionsPos >= 1) {
        const int after = position + (buy ? order.Qty : -order.Qty);
        // The limit stops an order that enlarges the position. With a limit of 5, buying 3 on top
        // of 4 gives 7 and is refused, while buying 3 against -8 gives -5 and passes because it
        // shrinks.
        if (std::abs(after) > std::abs(position) && std::abs(after) > account->MaxOptionsPos) {
            Refuse(context, window, order, Res(3291), Res(3275));
            return false;
        }
    }
    if (!buy && !(account->Flags2 & 0x40)) {
        Refuse(context, window, order, Res(3292), Res(3293));
        return false;
    }
    if (!host_.CheckOptionMoneyRules(order, context, window))
        return false;
    if (!(account = host_.FindAccount(order.Acct)) || !(account->Flags & 0x4000))
        return true;
    if (!m_bOrderValued && (host_.PermWord(2) & 0x200000)) {
        Refuse(context, window, order, Res(3294), Res(3295));
        return false;
    }
    return host_.CheckOptionGrossExposure(order, context, window);
}
