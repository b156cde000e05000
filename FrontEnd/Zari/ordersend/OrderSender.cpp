// The gate of every order: normalisation, then the permission, price and account checks in their
// fixed order; the survivors go to the send step.
#include "FrontEnd/Zari/ordersend/OrderSender.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/ResFormat.h"

namespace {

// Decides whether an order may be sent. SubmitOrder cleans up the message, applies defaults, and
// runs the quantity, price, permission and account checks before branching by instrument;
// survivors go to SendChecked. A failed check reports through Refuse or a question and ends with
// an empty string. Several steps rewrite the order, such as its side, time in force and prices, so
// later checks depend on earlier ones having run. Because a popup may let the cache replace
// records, quotes and accounts are looked up again after steps that can ask.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Sides outside this list count as sales wherever the gate needs a direction.
bool IsBuySide(char side) { return side == 'B' || side == 'C' || side == 'M'; }
bool IsOrderSide(char side) { return side != 0 && std::string_view("BCEMPST").find(side) != std::string_view::npos; }

} // namespace

// lastRes_ holds the ids of the two latest texts loaded, the older in front; one more load pushes
// the older out.
std::string COrderSender::Res(int id) const {
    lastRes_[0] = lastRes_[1];
    lastRes_[1] = id;
    return host_.LoadResString(id);
}

bool COrderSender::Setting(const char* section, const char* key, bool def) const {
    const std::string v = host_.GetSetting(section, key, def ? "1" : "0");
    // Any text but an empty one or "0" switches the setting on, so "false" would count as on.
    return !v.empty() && v != "0";
}

std::string tvl::ordersend::OrderLineText(const IGateHost& host, const COrderMsg& order) {
    return host.SideText(order.Side) + " " + std::to_string(order.Qty) + " " + order.Sym + " " +
           host.OrderPriceText(order) + " " + order.Dest + " " + order.Acct;
}

std::string COrderSender::FormatOrderLine(const COrderMsg& order) const {
    return tvl::ordersend::OrderLineText(host_, order);
}

// Returns an empty string so that methods with a string result can refuse and leave in one
// statement; those returning bool ignore it.
std::string COrderSender::Refuse(const void* context, const void* window, const COrderMsg& order,
                                 const std::string& text, const std::string& caption) {
    host_.ShowOrderAlert(context, window, text, caption.empty() ? host_.AppTitle() : caption,
                         FormatOrderLine(order));
    return {};
}

// Fills position with the bare holding and withOpen with the holding plus, if the account asks for
// it, the net open orders of that side. The later limit checks reuse both.
bool COrderSender::IsClosingForGate(COrderMsg& order, const CAcctItem& account, int& position, int& withOpen,
                                   int& openQty) {
    position = host_.GetPositionQty(order.Sym, order.Acct, order.Instrument);
    withOpen = position;
    // Futures have their own account bit for counting open orders; the other instruments share
    // 0x8.
    const int openFlag = order.Instrument == 'F' ? 0x8000 : 0x8;
    if (account.Flags & openFlag)
        withOpen += host_.GetNetOpenQty(order.Sym, order.Acct, order.Instrument, order.Side);
    openQty = order.Qty;
    bool closing = IsClosingOrder(order, openQty, position, withOpen);
    // With account bit 0x200 the order's own closing mark is enough, even when the position does
    // not bear it out.
    if (!closing && order.OpenClose == 'C' && (account.Flags & 0x200))
        closing = true;
    return closing;
}

// Besides refusing, this rewrites two codes into a plain time in force plus a flag, so code after
// it does not see 'C' or 'N' in Tif.
bool COrderSender::GateTif(COrderMsg& order, const void* context, const void* window) {
    const std::uint32_t perm1 = host_.PermWord(1), perm4 = host_.PermWord(4);
    switch (order.Tif) {
    case 0:
    case '?':
        Refuse(context, window, order, Res(7418));
        return false;
    case 'C':
        order.OrderFlags |= 0x80;
        order.Tif = 'D';
        break;
    case 'G':
    case 'X':
        if (!(perm1 & 0x20)) {
            Refuse(context, window, order, Res(3263));
            return false;
        }
        break;
    case 'N':
        order.OrderFlags |= 0x1;
        order.Tif = 'I';
        // The instruction "1" is added once: "G" becomes "G 1", and an empty text becomes "1"
        // since Trim takes off the leading blank.
        if (order.ExecInst.find('1') == std::string::npos)
            order.ExecInst = Trim(order.ExecInst + " 1");
        break;
    case 'O':
        if (!(perm4 & 0x20000000)) {
            Refuse(context, window, order, "Trader Not Enabled For OPG Orders");
            return false;
        }
        break;
    default:
        // A change to a time in force without a case of its own loses the "1" and the flag that
        // 'N' sets, so they do not outlive the switch: "G 1" becomes "G". A new order keeps its
        // instructions.
        if (order.IsReason(MsgReasons::Replace)) {
            std::string inst;
            for (char c : order.ExecInst)
                if (c != '1')
                    inst += c;
            order.ExecInst = Trim(inst);
            order.OrderFlags &= ~0x1;
        }
        break;
    }
    return true;
}

std::string COrderSender::SubmitOrder(COrderMsg& order, const void* context, const void* window, bool transmit,
                                      const CQuoteInfo* quote) {
    taken_ = nullptr;
    const bool fromSatellite = context != nullptr && window == nullptr;
    // Only orders built here may skip the checks; a satellite cannot ask for that.
    if (fromSatellite)
        order.OrderFlags2 &= ~0x8;

    // Trimmed before anything else because both texts serve as look-up keys from here on, starting
    // with the instrument type.
    order.Sym = Trim(order.Sym);
    order.Acct = Trim(order.Acct);
    order.Instrument = host_.GetInstrumentType(order.Sym, order.Instrument);
    // '3' stands for 180 seconds and '5' for 300; other codes carry 0.
    order.TifSeconds = order.Tif == '3' ? 180 : order.Tif == '5' ? 300 : 0;
    order.OriginPid = host_.TraderId();
    if (order.Source == 0)
        order.Source = 'S';
    // A satellite's order keeps the satellite's own requester id: the server's answers go back to it.
    if (window != nullptr || context == nullptr || order.SourceThreadId == 0)
        order.SourceThreadId = host_.RequesterId(window);

    // Nothing is registered for an order that could never reach the server.
    if (transmit && (!host_.IsLoggedIn() || !host_.HasOrderConnection()))
        return Refuse(context, window, order,
                      host_.IsLoggedIn() ? "Not connected to the order server." : "Not logged in.");

    ApplyEntryDefaults(order);
    if (order.IsReason(MsgReasons::Create))
        host_.UpdateSymInfo(order);

    // With this bit the order is written right after the defaults, past the checks and the send
    // queue. The result is empty even when the write succeeds.
    if (order.OrderFlags2 & 0x8) {
        if (!Write(order))
            Refuse(context, window, order, kNotWritten);
        return {};
    }
    const bool isCreate = order.IsReason(MsgReasons::Create);
    const bool isReplace = order.IsReason(MsgReasons::Replace);
    const std::uint32_t perm1 = host_.PermWord(1), perm2 = host_.PermWord(2), perm3 = host_.PermWord(3),
                        perm4 = host_.PermWord(4);
    if (isReplace && !(perm4 & 0x40000000))
        return Refuse(context, window, order, "Trader not enabled for Order Change");
    // Cancels leave here, so the quantity, price, permission and account checks below cannot hold
    // one back.
    if (!isCreate && !isReplace)
        return SendChecked(order, context, window, transmit);

    // The quote is found again after every question: a popup pumps messages that may replace it.
    auto findQuote = [&] { return quote ? quote : host_.FindQuote(order.Sym, order.Instrument); };
    // A setting of 0, or a text that is not a number, turns the question off.
    const int softLmt = std::atoi(host_.GetSetting("OES-General", "SoftLmt", "10000").c_str());
    // A change asks again just when it raises the quantity. With a limit of 10000, going from
    // 20000 to 15000 passes, while 25000 asks.
    if (softLmt > 0 && order.Qty > softLmt && order.Qty > order.OldQty) {
        const std::string text = tvl::FormatResText(Res(2918), {std::to_string(softLmt)});
        // The question has no owner for a satellite's order: such an order is refused.
        if (fromSatellite)
            return Refuse(context, window, order, text, Res(2919));
        // Like the price warning, the question shows the order it is about.
        if (!host_.AskYesNo(window, text + "\n\n" + FormatOrderLine(order), Res(2919)))
            return {};
    }
    const CQuoteInfo* q = findQuote();
    if (order.Currency.empty())
        order.Currency = host_.GetSymbolCurrency(order.Sym, order.Instrument, q);
    // Without a limit or stop price the order can be valued from the quote alone, hence the two
    // quote rules below.
    const bool noPrice = order.LmtPrice <= 0 && order.StpPrice <= 0;
    if ((perm2 & 0x2000) && noPrice && (!q || (q->LastPrice <= 0 && q->ClosePrice <= 0)))
        return Refuse(context, window, order, Res(7395), Res(7394));
    if ((perm2 & 0x200000) && noPrice && !q)
        return Refuse(context, window, order, "Quote for this symbol is unavailable.", "Quote Unavailable");
    if (!CheckPriceReasonable(order, quote, window))
        return {};
    q = findQuote();
    if (host_.IsHongKongOrJapanSymbol(order.Sym) && CheckPriceTicks(order, q, window) < 0)
        return {};
    if (host_.IsHongKongOrChinaSymbol(order.Sym)) {
        q = findQuote();
        if (!q)
            return Refuse(context, window, order, "Unable to enforce board lot.", "Quote Unavailable");
        const int lot = host_.BoardLot(order.Sym);
        // With a lot of 500, a quantity of 1200 leaves 200 over and is refused. A lot of 0 means
        // none is known and the rule is skipped.
        if (lot > 0 && order.Qty % lot != 0)
            return Refuse(context, window, order,
                          tvl::FormatResText("Order quantity is not a multiple of the symbol's board lot (%d).",
                                             {std::to_string(lot)}),
                          "Invalid Order Quantity");
    }
    // Rounding comes before the valuation so that the value is worked out on the prices that will
    // be sent.
    if (Setting("OES-Misc", "SubPennyAdjust", false) && (order.Instrument == 'E' || order.Instrument == 'O'))
        RoundSubPennyPrices(order.LmtPrice, order.StpPrice);
    // The result is kept for later: the equity branch and CheckOptionRisk can refuse an order
    // without a value.
    m_bOrderValued = ComputeApproxValue(order);
    if (order.Instrument == 'F' && !host_.IsFuturesEnabled())
        return Refuse(context, window, order, Res(3260));
    if (order.Instrument == 'O' && !host_.IsOptionsEnabled())
        return Refuse(context, window, order, Res(3261));
    // Tests just that the account exists; the record itself is fetched further down.
    if (!host_.FindAccount(order.Acct))
        return Refuse(context, window, order, Res(3154));
    // A symbol of one character must be a capital letter, so "7" is refused.
    if (order.Sym.empty() || (order.Sym.size() == 1 && !(order.Sym[0] >= 'A' && order.Sym[0] <= 'Z')))
        return Refuse(context, window, order, Res(5741));
    // An order that names no side is no order, whichever window built it.
    if (!IsOrderSide(order.Side))
        return Refuse(context, window, order, Res(2888));
    // 'C' is turned into a plain buy with a flag, and this has to happen before the position
    // checks, which get the side from the order.
    if (order.Side == 'C') {
        if (!(perm1 & 0x80000))
            return Refuse(context, window, order, Res(3262));
        order.OrderFlags |= 0x10000;
        order.Side = 'B';
    }
    if ((order.OrderFlags & 0x4) && !(perm1 & 0x100))
        return Refuse(context, window, order, Res(5701));
    if ((order.OrderFlags & 0x20000) && !(perm1 & 0x10000))
        return Refuse(context, window, order, Res(5702));
    if ((order.PriceType == 2 || order.PriceType == 6 || order.PriceType == 13) && !(perm3 & 0x40000))
        return Refuse(context, window, order, Res(7441));
    if (order.PriceType == 28 && !host_.IsJapanSymbol(order.Sym))
        return Refuse(context, window, order, Res(7465));
    if (!GateTif(order, context, window))
        return {};

    const CAcctItem* account = host_.FindAccount(order.Acct);
    if (!account)
        return Refuse(context, window, order, Res(3154));
    int position = 0, withOpen = 0, openQty = order.Qty;
    const bool closing = IsClosingForGate(order, *account, position, withOpen, openQty);
    // Options are left out here because the open/close rules may still change whether they close;
    // CheckOptionRisk makes the same test afterwards.
    if ((order.Instrument == 'E' || order.Instrument == 'F') && account->AcctStatus == 2 && !closing)
        return Refuse(context, window, order, Res(3264), Res(3265));
    const bool buy = IsBuySide(order.Side);
    // The account record is found again after every step that may ask a question.
    auto findAccount = [&] { return host_.FindAccount(order.Acct); };
    // Shared by options and equities. Both rules are off unless set, and for options they run on
    // the whole order, before any split.
    auto parentRules = [&] {
        if (Setting("OES-Desk", "EnforceQty", false) && !CheckChildQty(order)) {
            Refuse(context, window, order, Res(3284), Res(3285));
            return false;
        }
        if (Setting("OES-Desk", "EnforcePrice", false) && !CheckChildPrice(order)) {
            Refuse(context, window, order, Res(7477), Res(7478));
            return false;
        }
        return true;
    };
    switch (order.Instrument) {
    case 'F':
        // The futures limits hold for closing orders too; the account money rules after them do
        // not.
        if (!CheckFuturesLimits(order, *account, context, window, closing, withOpen))
            return {};
        if (closing)
            break;
        if (!host_.CheckFuturesAccountRules(order, context, window))
            return {};
        break;
    case 'O': {
        if (!parentRules())
            return {};
        const int r = order.OpenClose == 'O'
                          ? EnforceOptionOpen(order, *account, context, window, position, transmit, buy)
                          : EnforceOptionClose(order, *account, context, window, position, transmit, buy);
        // A negative result also covers a split whose parts were already handed over, so sending
        // the original as well would duplicate them.
        if (r < 0)
            return {};
        if (!CheckOptionRisk(order, context, window, closing, openQty, position, buy))
            return {};
        break;
    }
    case 'E': {
        // The equity limits get closing orders as well, while the price range, volume and money
        // rules apply to opening ones.
        if (!CheckEquityLimits(order, *account, context, window, position))
            return {};
        if (!closing && !CheckSymbolPriceRange(order, *account, context, window))
            return {};
        if (!closing && !CheckMinAvgDailyVolume(order, *account, context, window))
            return {};
        // An order that could not be valued cannot be held against buying power or exposure.
        if (!closing && !m_bOrderValued && (perm2 & 0x200000)) {
            if (account->Flags & 0x40000000)
                return Refuse(context, window, order, Res(3280), Res(3281));
            if (account->Flags & 0x4000)
                return Refuse(context, window, order, Res(3282), Res(3283));
        }
        if (!closing && !host_.CheckEquityAccountRules(order, context, window))
            return {};
        if (!parentRules())
            return {};
        // The money rules may have shown a question, so the earlier pointer can no longer be used.
        if (!(account = findAccount()))
            return Refuse(context, window, order, Res(3154));
        // Copied out of the record, so the choice holds when account is looked up again for the
        // long-sale sides below.
        const bool byGroup = account->Flags3 & 0x8000;
        int r = 0;
        // 'E' and 'T' are the short sides, tested against a long position; 'S' and 'P' are long
        // sales, tested for selling short. Buys need neither test and keep r at 0.
        if (order.Side == 'E' || order.Side == 'T') {
            r = byGroup ? EnforceLongSaleByGroup(order, *account, context, window, transmit)
                        : EnforceLongSale(order, *account, context, window, position, transmit);
        } else if (order.Side == 'S' || order.Side == 'P') {
            if (!ConfirmOpenSell(order, context, window))
                return {};
            if (!(account = findAccount()))
                return Refuse(context, window, order, Res(3154));
            r = byGroup ? EnforceShortSaleByGroup(order, *account, context, window, transmit)
                        : EnforceShortSale(order, *account, context, window, position, transmit);
        }
        if (r < 0)
            return {};
        break;
    }
    default:
        break;
    }
    return SendChecked(order, context, window, transmit);
}
