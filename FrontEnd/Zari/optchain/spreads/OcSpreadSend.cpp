// The road of a spread order: type check with the CUSTOM offer, field and entitlement checks, the
// limit from the spread's own prices, legs checked at the gate, confirmation, price warning, send.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadSend.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadId.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadPricing.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadTypes.h"
#include "msg/orders/OrderMsg.h"
#include "utility/enums/PriceTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tvl::optchain::spreads {

namespace {
char SideCode(int side) { return side == kBuyText ? 'B' : side == kShortText ? 'T' : side == kSellText ? 'S' : 0; }

// Takes spaces and tabs off both ends; a blank text needs its own case because substr with npos
// would throw.
std::string Trim(const std::string& t)
{
    const auto a = t.find_first_not_of(" \t");
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(" \t") - a + 1);
}

std::string Price4(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

// Asks about a limit beyond the ask or below the bid by more than the tolerance; false to stop.
bool PriceCheck(const COrderMsg& o, ISpreadSendHost& host)
{
    const PriceWarning w = host.PriceWarnings();
    // Only limit and limit-on-close orders are compared; the other price types set in
    // ApplySpreadPrice pass without a question.
    if (!w.On || (o.PriceType != static_cast<int>(PriceTypes::Lmt) && o.PriceType != static_cast<int>(PriceTypes::LmtClo)))
        return true;
    // With a percentage, an ask of 2.00 and 5 give a tolerance of 0.10, so a limit of 2.11 asks
    // and 2.10 does not. The absolute value is there because a spread's net price can be negative,
    // which would otherwise turn the tolerance round.
    const double above = w.AbovePercent ? w.AboveAsk * std::fabs(o.AskPrice / 100) : w.AboveAsk;
    // The tiny margin keeps rounding in the doubles from raising the question for a limit exactly
    // on the boundary.
    if (o.LmtPrice - o.AskPrice - above > 1e-10) {
        std::string t = host.Text(3301, "The price is above the ask plus tolerance (%s). Send anyway?");
        const auto at = t.find("%s");
        if (at != std::string::npos)
            t.replace(at, 2, Price4(o.AskPrice + above));
        if (!host.Ask(t, true))
            return false;
    }
    // The same reckoning on the other side: bid 1.00 and an absolute tolerance of 0.05 ask for any
    // limit under 0.95.
    const double below = w.BelowPercent ? w.BelowBid * std::fabs(o.BidPrice / 100) : w.BelowBid;
    if (o.BidPrice - below - o.LmtPrice > 1e-10) {
        std::string t = host.Text(3303, "The price is below the bid minus tolerance (%s). Send anyway?");
        const auto at = t.find("%s");
        if (at != std::string::npos)
            t.replace(at, 2, Price4(o.BidPrice - below));
        if (!host.Ask(t, true))
            return false;
    }
    return true;
}
} // namespace

// Turns the price cell and the qualifier into the order's price type, limit and stop. False means
// no usable price, and the order must then not be sent, as its type may not have been set.
bool ApplySpreadPrice(const COcSpread& s, const SpreadMarket& m, COrderMsg& order, const ISpreadSendHost& host)
{
    // Both start at zero, so a price that the chosen type does not use stays zero.
    order.LmtPrice = 0;
    order.StpPrice = 0;
    std::string text = s.Price;
    // On a text of spaces only, the first erase gets npos and empties it; the second then erases
    // from 0 of an empty string, which is harmless.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    // The market words are compared with the host's texts, so they follow the language shown, and
    // must match exactly. They come before ResolvePrice, which knows only the bid and ask words,
    // and they ignore the qualifier.
    if (text == host.Text(2879, "MKT")) {
        order.PriceType = static_cast<int>(PriceTypes::Mkt);
        return true;
    }
    if (text == host.Text(3063, "MOC")) {
        order.PriceType = static_cast<int>(PriceTypes::MktClo);
        return true;
    }
    double price = 0.0;
    bool numeric = false;
    const bool relative = ResolvePrice(text, m.Bid, m.Ask, host.Text(2836, "Bid"), host.Text(2837, "Ask"), price, numeric);
    // A price tied to bid or ask needs a priced market, otherwise it would be reckoned from zeros.
    // A plain number is accepted without one.
    if ((relative && !m.Priced) || (!relative && !numeric))
        return false;
    // The text id decides, not the qualifier's text, and a disabled qualifier counts as none,
    // which gives a plain limit order.
    switch (s.QualifierEnabled ? s.QualifierId : 0) {
    case 2823: // stop: the price is the trigger
        order.PriceType = static_cast<int>(PriceTypes::LmtStp);
        order.StpPrice = price;
        return true;
    case kStopLimitText: { // stop limit: the price triggers, the stop column holds the limit
        double limit = 0.0;
        bool limitNumeric = false;
        // The limit must be a plain number: for "Bid+0.05" limitNumeric stays false and the price
        // is refused.
        ResolvePrice(s.StopPrice, m.Bid, m.Ask, host.Text(2836, "Bid"), host.Text(2837, "Ask"), limit, limitNumeric);
        if (!limitNumeric)
            return false;
        order.PriceType = static_cast<int>(PriceTypes::LmtStpLmt);
        order.StpPrice = price;
        order.LmtPrice = limit;
        return true;
    }
    case 3064: // on close
        order.PriceType = static_cast<int>(PriceTypes::LmtClo);
        order.LmtPrice = price;
        return true;
    default:
        order.PriceType = static_cast<int>(PriceTypes::Lmt);
        order.LmtPrice = price;
        return true;
    }
}

// Splits a text into a leading word and an offset. True means a price relative to bid or ask;
// false with `numeric` set means a plain number; false without it means unreadable, and `price` is
// left as it was. With a bid of 1.20, "Bid + 0.05" gives the word "Bid", the offset 0.05 and the
// price 1.25.
bool ResolvePrice(const std::string& text, double bid, double ask, const std::string& bidWord,
                  const std::string& askWord, double& price, bool& numeric)
{
    const std::string t = Trim(text);
    // Without any sign or digit the search gives npos; the minimum turns that into the text's end,
    // so the whole text is the word.
    const std::size_t i = std::min(t.find_first_of("+-.0123456789"), t.size());
    const std::string word = Trim(t.substr(0, i));
    std::string rest;
    // Spaces and commas go, so "+ 0.05" and "1,250.5" can be read by strtod.
    for (char c : t.substr(i))
        if (c != ' ' && c != ',')
            rest += c;
    char* end = nullptr;
    const double off = rest.empty() ? 0.0 : std::strtod(rest.c_str(), &end);
    // The number must use up the whole rest: "0.5x" fails here.
    const bool offOk = rest.empty() || (end && *end == 0);
    numeric = word.empty() && !rest.empty() && offOk;
    if (numeric) {
        price = off;
        return false;
    }
    if (!offOk || word.empty())
        return false;
    // The word needs only to contain the bid or ask text, and bid is tried first. An empty host
    // text is skipped, since it would be found in any word.
    if (!bidWord.empty() && word.find(bidWord) != std::string::npos)
        price = bid + off;
    else if (!askWord.empty() && word.find(askWord) != std::string::npos)
        price = ask + off;
    else
        return false;
    // Rounding to eight decimals removes the binary residue of the addition.
    price = std::round(price * 1e8) / 1e8;
    return true;
}

// Fills what the spread row alone decides; prices and legs are added by SendSpread. The type, name
// and side must be final by now, because the identifier built here contains the type letter.
void FillSpreadOrder(const COcSpread& s, COrderMsg& o, const ISpreadSendHost& host)
{
    o.SetReason(MsgReasons::Create);
    o.Instrument = 'O';
    o.OrderFlags2 |= 0x8;
    o.Sym = s.Name;
    o.Underlying = s.Underlying;
    o.Side = SideCode(s.Side);
    o.Acct = s.Account;
    o.Dest = s.Dest;
    // Only the first character of the time in force is sent, and it also sets the seconds: '3'
    // gives 180, '5' gives 300, others 0.
    o.Tif = s.Tif.empty() ? '0' : s.Tif[0];
    o.TifSeconds = o.Tif == '3' ? 180 : o.Tif == '5' ? 300 : 0;
    o.Qty = s.Qty;
    o.Display = s.Qty;
    o.SpreadId = BuildSpreadId(s);
    o.CoverUncover = host.CoveredSetting() ? 'C' : 'U';
    o.Currency = host.Currency(s.Underlying, s.Dest);
}

// Runs in stages that each may stop the order: row checks, price, building the legs, checking them
// at the gate, the questions, the send. Until the gate is reached nothing has to be undone; from
// there on every exit but success must go through `abandon`.
SendResult SendSpread(COcSpreadModel& model, int index, ISpreadSendHost& host)
{
    COcSpread& s = model.Spread(index);
    if (!LegsMatchType(s)) {
        if (!host.Ask(host.Text(63500, "The legs do not match the spread type selected.\n\nWould you like to change "
                                       "the spread type to CUSTOM and continue order?"),
                      false))
            return SendResult::NotSent;
        // The change is made in the model's own row, before the entitlement check and the
        // identifier, both of which read the type.
        s.Name = "CUSTOM";
        s.Type = s.Side == kBuyText ? kCustomBuy : kCustomSell;
    }
    if (!s.HasLegs)
        return SendResult::NotSent;
    // Warns and gives the result to return; it drops no checked legs, so it may be used only
    // before the first CheckOrder.
    auto fail = [&](int id, const char* english) {
        host.Warn(host.Text(id, english));
        return SendResult::NotSent;
    };
    if (s.Account.empty())
        return fail(2904, "Please enter an account.");
    if (!host.AccountKnown(s.Account))
        return fail(2895, "Invalid account.");
    if (s.Dest.empty())
        return fail(2896, "Please enter a destination.");
    if (s.Tif.empty())
        return fail(3539, "Please enter a time in force.");
    if (s.Name.empty())
        return fail(63501, "Spread order is missing name.");
    const std::uint32_t ent = host.Entitlement1();
    // Bit 0x8000 allows every spread, bit 0x10000 only covered calls. With just the second bit, a
    // covered call passes and any other type gets the covered calls message.
    if (!(ent & 0x8000) && !((ent & 0x10000) && COcSpreadModel::IsCoveredCall(s.Type)))
        return (ent & 0x10000) ? fail(63502, "Trader entitled for Covered Calls only.")
                               : fail(63503, "Trader not entitled for complex options.");

    auto order = std::make_unique<COrderMsg>();
    FillSpreadOrder(s, *order, host);
    const SpreadMarket m = UpdateSpreadMarket(s);
    // PriceCheck later reads bid and ask from the order, so they are stored even when the price
    // itself is a plain number.
    order->BidPrice = m.Bid;
    order->AskPrice = m.Ask;
    // The limit comes from the spread's prices, never from their display text.
    if (!ApplySpreadPrice(s, m, *order, host))
        return fail(63504, "The spread has no valid price.");

    // Only accounts with this flag have the leg's own open/close choice used; for others the
    // model's default decides.
    const bool chooseOc = (host.AccountFlags2(s.Account) & 0x200) != 0;
    std::vector<std::unique_ptr<COrderLegItem>> legs;
    // All legs are validated before any is checked at the gate, so a bad third leg leaves no
    // checked first one. The index counts locked legs too, as GetDefaultOpenClose is asked by
    // position in the full list.
    for (std::size_t i = 0; i < s.Legs.size(); ++i) {
        const COcLeg& l = s.Legs[i];
        if (l.Locked)
            continue;
        if (!l.Record || !l.Record->Quote)
            return fail(63505, "No quote associated with leg.");
        if (l.Ratio < 1)
            return fail(63506, "Invalid ratio.");
        if (l.Side == 0)
            return fail(63507, "Invalid side.");
        const CQuoteInfo& q = *l.Record->Quote;
        auto item = std::make_unique<COrderLegItem>();
        item->LegInstrument = l.Stock ? 'E' : 'O';
        item->LegSym = q.Sym;
        item->LegMaturity = q.Maturity;
        item->LegStrikePrice = q.StrikePrice;
        item->LegPutCall = q.PutCall;
        item->LastPrice = q.LastPrice;
        item->BidPrice = q.BidPrice;
        item->AskPrice = q.AskPrice;
        item->LegRatioQty = l.Ratio;
        item->LegSide = SideCode(l.Side);
        if (l.Stock)
            order->ListingExch = q.ListingExch.empty() ? 0 : q.ListingExch[0];
        // The close code decides, whatever language its text is shown in.
        const int oc = chooseOc && l.OpenClose ? l.OpenClose : model.GetDefaultOpenClose(index, static_cast<int>(i), s.Account);
        item->LegOpenClose = oc == kCloseText ? 'C' : 'O';
        legs.push_back(std::move(item));
    }

    // Holds the ids the gate gave out, in order, so that `abandon` can drop each one if the order
    // goes no further.
    std::vector<std::string> checked;
    auto abandon = [&] {
        for (const std::string& id : checked)
            host.DropCheckOrder(id);
        return SendResult::NotSent;
    };
    double approx = 0.0;
    for (auto& item : legs) {
        COrderMsg check;
        check.SetReason(MsgReasons::Create);
        check.Instrument = item->LegInstrument;
        check.Sym = item->LegSym;
        check.Maturity = item->LegMaturity;
        check.StrikePrice = item->LegStrikePrice;
        check.OpenClose = item->LegOpenClose;
        check.PutCall = item->LegPutCall;
        check.Side = item->LegSide;
        // The leg's quantity is the spread's times its ratio: 5 spreads with ratio 2 check 10.
        check.Qty = order->Qty * item->LegRatioQty;
        check.LastPrice = item->LastPrice;
        check.BidPrice = item->BidPrice;
        check.AskPrice = item->AskPrice;
        check.Underlying = order->Underlying;
        check.Acct = order->Acct;
        check.Dest = order->Dest;
        check.Tif = order->Tif;
        const std::string temp = host.CheckOrder(check);
        // An empty id means the leg was refused. It is not in the list yet, so only the legs
        // before it are dropped.
        if (temp.empty())
            return abandon();
        checked.push_back(temp);
        item->LegTempId = temp;
        // Read after CheckOrder has had the message; the sum over the legs is what Confirm shows
        // the trader.
        approx += check.ApproxPrice;
    }
    // The legs move into the order only when all have passed; the pointers left in `legs` are null
    // afterwards.
    for (auto& item : legs)
        order->LegList.Add(std::move(item));
    // The price warning is asked only after a confirmed order, and a no to either drops the
    // checked legs.
    if (!host.Confirm(*order, approx) || !PriceCheck(*order, host))
        return abandon();
    // A failed send is undone like a refusal; after a successful one the checked ids are kept, as
    // the sent legs carry them.
    if (!host.SendToServer(*order))
        return abandon();
    return SendResult::Sent;
}

} // namespace tvl::optchain::spreads
