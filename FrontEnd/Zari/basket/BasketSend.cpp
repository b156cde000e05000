// Turning a basket's lines into orders: window values where a line leaves a field open, the quote's
// instrument, option and desk fields, and the checks that decide which lines go.
#include "FrontEnd/Zari/basket/BasketSend.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Format.h"
#include "utility/convert/OrderCodes.h"

#include <cstdio>
#include <cstdlib>

namespace tvl::basket {

namespace {

constexpr int kWindowValue = 2694;
constexpr int kNone = 2695;
constexpr int kWholeQty = 4449;

// Strips blanks and tabs at both ends; text of nothing else becomes empty, which the callers then
// refuse.
std::string Trim(const std::string& s)
{
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The line's text, the window's where the line holds the window-value text (or nothing, when empty
// counts the same).
std::string Pick(const std::string& line, const std::string& window, const std::string& windowText, bool emptyToo)
{
    return line == windowText || (emptyToo && line.empty()) ? window : line;
}

// Rounds to ten significant digits by printing and reading back, which drops binary noise: 0.1 +
// 0.2 becomes plain 0.3.
double TenDigits(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.10lg", v);
    return std::strtod(text, nullptr);
}

} // namespace

// The order is changed on the way: the fields are trimmed one by one as the checks reach them, so
// an order refused early keeps its later fields untrimmed.
bool IsBasketOrderValid(COrderMsg& order, const std::string& priceText, const IBasketSendHost& host)
{
    if (order.Qty < 1)
        return false;
    // The price text passes when either mode of IsValidPrice accepts it; the text of id 2817 is
    // refused before that.
    if (order.Dest != "SWIPE" &&
        (priceText == host.Text(2817) || !(IsValidPrice(priceText, false) || IsValidPrice(priceText, true))))
        return false;
    order.Sym = Trim(order.Sym);
    if (order.Sym.empty())
        return false;
    order.Acct = Trim(order.Acct);
    if (order.Acct.empty() || !host.IsKnownAccount(order.Acct))
        return false;
    order.Dest = Trim(order.Dest);
    if (order.Dest.empty())
        return false;
    // PlanBasketSend stores 0 when neither the line nor the window gives a known time in force.
    if (order.Tif == 0)
        return false;
    return !(order.PriceType == 8 && order.LmtPrice <= 0);
}

// Works on the Shares and value totals the basket already holds, so RecalcBasket must have run on
// the current edits first. Every non-null line ends either in the plan's orders or in its failures
// and report; nothing is sent from here.
BasketSendPlan PlanBasketSend(const CTemplate& basket, const BasketWindowValues& window, IBasketSendHost& host)
{
    BasketSendPlan plan;
    const std::string windowText = host.Text(kWindowValue);
    const std::string noneText = host.Text(kNone);
    const std::string wholeQty = host.Text(kWholeQty);
    // Taken once, before the loop, because the basket message and all its orders must carry the
    // same id.
    const std::string basketId = host.NewClOrdId();

    for (const auto& linePtr : basket.Lines) {
        if (!linePtr)
            continue;
        const CTemplateItem& line = *linePtr;
        const CQuoteInfo* quote = host.FindQuote(line.Symbol);
        auto order = std::make_unique<COrderMsg>();
        COrderMsg& o = *order;
        o.SetRequestKind(MsgReasons::Create);
        o.BasketId = basketId;
        // The converter answers '?' for a text it does not know, the window-value text included,
        // so the window's side steps in for both.
        o.Side = TvlGuiOrderSideStringToCode(line.Side);
        if (o.Side == '?')
            o.Side = TvlGuiOrderSideStringToCode(window.side);
        o.Qty = line.Shares;
        // The quote was looked up by the line's full symbol; the order, and the position query
        // below, use the root.
        o.Sym = host.RootOf(line.Symbol);
        o.Acct = Pick(line.Account, window.account, windowText, true);
        o.Dest = Pick(line.Destination, window.destination, windowText, true);
        o.ExecBroker = line.ExecBroker;
        o.Tif = TifStringToCode(line.Tif);
        if (o.Tif == '?')
            o.Tif = TifStringToCode(window.tif);
        if (o.Tif == '?')
            o.Tif = 0;
        if (quote) {
            o.Instrument = quote->Instrument;
            o.ListingExch = quote->ListingExch.empty() ? 0 : quote->ListingExch[0];
        }
        // Needs Qty set above: an empty display or the whole-quantity text shows the full order.
        o.Display = line.Display.empty() || line.Display == wholeQty ? o.Qty : std::atoi(line.Display.c_str());

        const std::string priceText = Pick(line.Price, window.price, windowText, true);
        auto typed = [&](const std::string& own, const std::string& win) {
            // Unlike Pick, an empty text stays empty here and does not fall back to the window;
            // the none text also turns into empty.
            return own == windowText ? win : own == noneText ? std::string() : own;
        };
        const std::string typeText = typed(line.OrderType, window.orderType);
        const std::string secondText = typed(line.SecondPrice, window.secondPrice);
        const double second = TenDigits(host.PriceFromText(secondText, quote));
        // A line without shares skips pricing and the checks and goes straight to the report.
        bool ok = line.Shares > 0;
        if (ok) {
            host.ApplyPriceType(o, priceText, typeText, second, quote);
            double amount = 0, increment = 0;
            // The automatic trailing stop is asked for only after the price type is applied, and
            // only while flag 0x20000 is not set on the order.
            if (!(o.OrderFlags & 0x20000) && host.AutoTrailing(amount, increment)) {
                o.OrderFlags |= 0x40000;
                o.TrailAmt = amount;
                o.TrailInc = increment;
            }
            // Instrument was copied from the quote above, so a line without a quote keeps the
            // message's default here.
            if (o.Instrument == 'O') {
                if (quote) {
                    o.Underlying = quote->Underlying();
                    o.Maturity = quote->Maturity;
                    o.StrikePrice = quote->StrikePrice;
                    o.PutCall = quote->PutCall;
                }
                o.CoverUncover = host.CoverOptions() ? 'C' : 'U';
                if (host.AccountTakesOpenClose(o.Acct) && !line.OpenClose.empty()) {
                    o.OpenClose = line.OpenClose[0];
                } else {
                    const int pos = host.PositionQty(o.Sym, o.Acct, o.Instrument);
                    // Only the position's sign counts. A buy against -5 closes and a sell against
                    // 5 closes, while either one from 0 opens. A sell of 10 against 5 is marked
                    // 'C' as a whole, since the order is not split.
                    o.OpenClose = IsBuyOrder(o.Side) ? (pos < 0 ? 'C' : 'O') : (pos > 0 ? 'C' : 'O');
                }
            }
            // A line that came from the desk keeps the link to its desk record through the parent
            // number.
            if (line.FromDesk) {
                o.ParentRecordId = line.DeskRecordId;
                o.OrderFlags |= 0x1000000;
                if (line.DeskFlag)
                    o.OrderFlags |= 0x100;
            }
            ok = IsBasketOrderValid(o, priceText, host);
        }
        if (ok) {
            // The plan takes ownership; a refused order is freed at the end of its turn in the
            // loop.
            plan.orders.push_back(std::move(order));
            continue;
        }
        ++plan.failures;
        // The report shows the window's destination for a line that takes it, without writing it
        // into the basket.
        const std::string dest =
            line.Destination == windowText && !window.destination.empty() ? window.destination : line.Destination;
        plan.report += Format("%s\t%d\t%s\t\n", line.Symbol.c_str(), line.Shares, dest.c_str());
    }

    CBasketOrderMsg& b = plan.basket;
    b.AddReason(MsgReasons::Create);
    b.BasketName = basket.Name;
    b.BasketId = basketId;
    // Percent and multiplier come from the window, not from the basket's own settings, and atoi
    // drops any fraction of the percent: "97.5" goes out as 97.
    b.Delta = std::atoi(window.percent.c_str());
    b.Multiplier = std::strtod(window.multiplier.c_str(), nullptr);
    b.ValueLast = basket.ValueLast;
    b.ValueBid = basket.ValueBid;
    b.ValueAsk = basket.ValueAsk;
    b.Index = basket.IndexSymbol;
    // The server's basket counts every line and every line's shares, also those refused here: the
    // report names the refused ones, and the basket's fill shows against what the trader asked for.
    b.Issues = 0;
    b.Qty = 0;
    for (const auto& line : basket.Lines)
        if (line) {
            ++b.Issues;
            b.Qty += line->Shares;
        }
    b.PriceType = host.BasketPriceType(window.price);
    return plan;
}

} // namespace tvl::basket
