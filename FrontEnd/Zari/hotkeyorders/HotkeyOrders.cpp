// The shared steps of order hotkeys: a hotkey row and a quote record become checked orders that
// go through the order gate, once per repetition and swipe destination.
#include "FrontEnd/Zari/hotkeyorders/HotkeyOrders.h"

#include <cmath>
#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/OrderCodes.h"

namespace tvl::hotkeyorders {
namespace {

using tvlgui::Trim;

// Any other letter, and also an unset side of 0, counts as not buying. Code that must tell a sell
// from no side has to test for 0 itself.
bool IsBuy(char s) { return s == 'B' || s == 'C' || s == 'M'; }

// Replaces the first "%d" by plain text search, so the resource text is never used as a printf
// format. A text without "%d" comes back unchanged.
std::string FormatCount(const std::string& format, int n) {
    const std::size_t at = format.find("%d");
    return at == std::string::npos ? format : format.substr(0, at) + std::to_string(n) + format.substr(at + 2);
}

} // namespace

std::string CHotkeyOrders::DefaultDestination(const CQuoteInfo* quote) {
    if (quote == nullptr)
        return {};
    std::string dest = host_.SymbolDest(quote->Sym);
    return dest.empty() ? host_.DefaultDest(quote->Instrument) : dest;
}

// The keep label gives an empty string, the same value ApplyDestination takes as "no destination
// passed", after which it looks at the row itself.
std::string CHotkeyOrders::ResolveDestination(const CHotKeyRow& hk, const CQuoteInfo* quote) {
    if (hk.Destination == KeepLabel())
        return {};
    if (hk.Destination.empty() || hk.Destination == DefaultLabel())
        return DefaultDestination(quote);
    return hk.Destination;
}

// destFirst swaps the first and the third lookup, while the position lookup stays between them and
// runs only for account choice 0 or 1. Each source is asked only if the earlier ones gave nothing.
// The result can still be empty, which CheckOrder refuses with text 2884 once it is in the order.
std::string CHotkeyOrders::DefaultAccount(const std::string& sym, const std::string& dest, char instrument) {
    const int byPos = host_.OrderSettings().AcctByPos;
    const bool destFirst = host_.DefaultAccountOrder() == AccountOrder::DestinationFirst;
    std::string acct = destFirst ? host_.DestDefaultAccount(dest, instrument) : host_.SymbolAccount(sym);
    if (acct.empty() && (byPos == 0 || byPos == 1))
        acct = host_.PositionAccount(sym);
    if (acct.empty())
        acct = destFirst ? host_.SymbolAccount(sym) : host_.DestDefaultAccount(dest, instrument);
    if (acct.empty() && destFirst)
        acct = host_.InstrumentAccount(sym, instrument);
    return acct;
}

// The first source with an answer wins, so a symbol's own quantity or lot size is used even when
// the order closes a position. The open, close and increase settings count only after the symbol,
// futures and option defaults are passed.
int CHotkeyOrders::DefaultQuantity(const std::string& sideText, const std::string& sym, int position,
                                   char instrument) {
    const HotkeyOrderSettings& s = host_.OrderSettings();
    if (int q = host_.SymbolDefaultQty(sym); q >= 1)
        return q;
    if (int q = host_.SymbolLotSize(sym); q >= 1)
        return q;
    if (s.QtyPerSym)
        if (int q = host_.SymbolTableQty(sym); q > 0)
            return q;
    if (instrument == 'F' && futuresDefaultQty)
        return s.FutureDefQty;
    if (instrument == 'O')
        return s.OptionDefQty;
    const int p = std::abs(position);
    if (position == 0)
        return s.QtyToOpen;
    // The side is recognized by its text: ApplySideAndQuantity passes string 2709 for buys and
    // 2710 otherwise. The test holds only while text 2710 does not contain text 2709.
    const bool buy = sideText.find(host_.ResString(2709)) != std::string::npos;
    const bool closing = position > 0 ? !buy : buy;
    if (closing) {
        // Below 1 the setting is a fixed quantity with its sign dropped: -1000 gives 1000 whatever
        // the position. From 1 up it is a percentage: 25 with a position of 150 gives 37, the
        // fraction being cut. The 64-bit product keeps large positions from overflowing before the
        // division.
        if (s.QtyToClose < 1)
            return std::abs(s.QtyToClose);
        // Half goes through HalveQuantity so that the RoundUp setting is passed along; the plain
        // percentage below does not look at it.
        if (s.QtyToClose == 50)
            return CGlobalCore::HalveQuantity(position, s.RoundUp);
        return static_cast<int>(static_cast<long long>(s.QtyToClose) * p / 100);
    }
    if (s.QtyToInc >= 0)
        return s.QtyToInc;
    // Up to the next multiple of QtyToOpen strictly above the position; none without a step.
    if (s.QtyToOpen <= 0)
        return 0;
    // With a step of 1000, a position of 300 gives 700, and a position of exactly 1000 gives
    // another 1000.
    return (p / s.QtyToOpen + 1) * s.QtyToOpen - p;
}

// Returns false in every case, so a check can report and fail in one statement. With LevelOne set,
// an equity order is handed over without a warning box. Passing a null order forces the box.
bool CHotkeyOrders::ReportError(const std::string& text, const COrderMsg* order) {
    if (order != nullptr && host_.OrderSettings().LevelOne && order->Instrument == 'E') {
        host_.HandOrderToLevelOne(*order, currentRepeat);
        return false;
    }
    host_.Warn(text, caption);
    return false;
}

// The first failing check decides the message, and reporting through ReportError means that a
// failed equity order may move to a Level 1 window instead of raising a box.
bool CHotkeyOrders::CheckOrder(COrderMsg& o) {
    auto fail = [&](int id) { return ReportError(host_.ResString(id), &o); };
    const std::string dest = Trim(o.Dest), acct = Trim(o.Acct);
    if (o.Qty <= 0)
        return fail(2881);
    if (Trim(o.Sym).empty())
        return fail(2882);
    if (dest.empty())
        return fail(2883);
    if (acct.empty())
        return fail(2884);
    if (!host_.IsKnownAccount(acct))
        return fail(2885);
    if (o.Tif == 0 || o.Tif == '?')
        return fail(2887);
    if (o.Side == 0 || std::string(OrderSideCodeToString(o.Side)) == "???")
        return fail(2888);
    // Price checks are skipped for the destination "SWIPE". For the others, the small threshold
    // stands in for a comparison with 0.0 and refuses negative prices too.
    if (dest != "SWIPE") {
        if (o.PriceType == 5 && o.LmtPrice < 1e-10)
            return fail(2889);
        if (o.PriceType == 7 && o.StpPrice < 1e-10)
            return fail(2890);
        if (o.PriceType == 0)
            return fail(2891);
    }
    return true;
}

// With LevelOne set this returns, and the caller goes on building with the field left as it was. A
// row that keeps its destination then fails CheckOrder, whose ReportError hands an equity order
// over. Without LevelOne it throws, and SendEach ends the run. Code after a call must therefore
// cope with both outcomes.
void CHotkeyOrders::Soft(int textId, COrderMsg& order) {
    if (!host_.OrderSettings().LevelOne) {
        ReportError(host_.ResString(textId), &order);
        throw HotkeyRefused{};
    }
}

// Throws whatever the settings are. The null order keeps ReportError from handing anything to a
// Level 1 window.
void CHotkeyOrders::Hard(int textId) {
    ReportError(host_.ResString(textId), nullptr);
    throw HotkeyRefused{};
}

// Has to run before the other Apply steps: they read Sym and Instrument for default quantities,
// destinations and prices, and ReportError decides by Instrument.
void CHotkeyOrders::BeginOrder(COrderMsg& o, const CQuoteInfo& q, const std::string& sym) {
    o.SetRequestKind(MsgReasons::Create);
    o.Source = 'C';
    o.Sym = sym;
    o.ListingExch = q.Market;
    o.Instrument = q.Instrument;
}

// A destArg wins over whatever the row names, even the keep label.
void CHotkeyOrders::ApplyDestination(const CHotKeyRow& hk, const std::string& destArg, const CQuoteInfo& q,
                                     COrderMsg& o) {
    if (!destArg.empty())
        o.Dest = destArg;
    else if (hk.Destination == KeepLabel())
        Soft(6334, o);
    else if (hk.Destination == DefaultLabel())
        o.Dest = DefaultDestination(&q);
    else
        o.Dest = hk.Destination;
}

// The side is set first because the default quantity (-2) depends on it. Actions 7, 8 and 64 take
// the side from the position: long sells, short buys, flat gives 'T'. Action 0 or 65 leaves the
// side at 0, which CheckOrder refuses.
void CHotkeyOrders::ApplySideAndQuantity(const CHotKeyRow& hk, int position, COrderMsg& o) {
    const HotkeyOrderSettings& s = host_.OrderSettings();
    const int action = hk.Action;
    if (action == 0 || action == 65)
        o.Side = 0;
    else if ((action >= 1 && action <= 6) || action == 57)
        o.Side = CGlobalTexts::SideCodeToChar(action);
    else if (action == 7 || action == 8 || action == 64)
        o.Side = position > 0 ? 'S' : position < 0 ? 'B' : 'T';
    // Actions 7, 8 and 64 fix the quantity to the whole, half or quarter position and ignore the
    // row's. For other actions, negative row quantities are codes: -1 whole position, -2 default,
    // -3 keep, -4 half, -5 quarter. Action 7 on a flat position gives 0, which CheckOrder refuses.
    if (action == 7)
        o.Qty = std::abs(position);
    else if (action == 8)
        o.Qty = CGlobalCore::HalveQuantity(position, s.RoundUp);
    else if (action == 64)
        o.Qty = CGlobalCore::QuarterQuantity(position, s.RoundUp);
    else if (hk.Quantity >= 0)
        o.Qty = hk.Quantity;
    else if (hk.Quantity == -1)
        o.Qty = std::abs(position);
    else if (hk.Quantity == -2)
        o.Qty = DefaultQuantity(host_.ResString(IsBuy(o.Side) ? 2709 : 2710), o.Sym, position, o.Instrument);
    else if (hk.Quantity == -3)
        Soft(6336, o);
    else if (hk.Quantity == -4)
        o.Qty = CGlobalCore::HalveQuantity(position, s.RoundUp);
    else if (hk.Quantity == -5)
        o.Qty = CGlobalCore::QuarterQuantity(position, s.RoundUp);
}

// Expects destination, account, side, quantity and instrument to be in the order already, since
// currency, time in force, commission, price and display quantity are derived from them.
void CHotkeyOrders::ApplyRest(CHotKeyRow& hk, const CQuoteInfo& q, int position, COrderMsg& o) {
    const HotkeyOrderSettings& s = host_.OrderSettings();
    const std::string keep = KeepLabel(), def = DefaultLabel();
    const std::string forbidden = host_.ResString(3543);
    // The test for an empty text matters: otherwise a row with an empty price or destination would
    // match it and be refused.
    if (!forbidden.empty() && (hk.LimitBase == forbidden || hk.Destination == forbidden))
        Hard(6338);
    if (!hk.IsAlgo) {
        if (hk.Strategy == keep)
            Soft(6339, o);
        else
            o.ExecBroker = hk.Strategy;
    }
    // This changes the caller's row, not a copy, so later repeats see the default label as well.
    if (!s.CurrencyPermitted)
        hk.Currency = def;
    if (hk.Currency == keep)
        Soft(7337, o);
    else if (hk.Currency == def)
        o.Currency = host_.DefaultCurrency(o.Dest, o.Instrument);
    else
        o.Currency = hk.Currency;
    if (host_.IsKnownAccount(o.Acct))
        o.CommName = host_.CommissionName(o.Acct);
    if (hk.Tif == keep)
        Soft(6340, o);
    else if (hk.Tif == def)
        o.Tif = TifStringToCode(host_.DestDefaultTif(o.Dest, o.Instrument));
    else
        o.Tif = TifStringToCode(hk.Tif);
    // Price.
    std::string base = hk.LimitBase;
    double offset = hk.LimitOffset;
    int typeIndex = hk.OrderType;
    // Cleared when no price can be worked out and Soft let the build go on. ApplyPriceType is then
    // skipped and the order's price fields stay untouched.
    bool priceOk = true;
    if (base == keep || base.find("(Current)") != std::string::npos) {
        Soft(6341, o);
        priceOk = false;
    } else if (base == def) {
        // Default pricing replaces base, offset and order type together, so the row's own offset
        // and type no longer count. Outside options, a quote without an opening price selects the
        // Pre settings.
        const bool buy = IsBuy(o.Side);
        if (o.Instrument == 'O' && s.OptionPriceDef) {
            base = buy ? s.OptBuyPrice : s.OptSellPrice;
            offset = buy ? s.OptBuyInc : s.OptSellInc;
            typeIndex = buy ? s.OptBuyStp : s.OptSellStp;
        } else if (o.Instrument != 'O' && s.GeneralPriceDef) {
            const bool open = q.OpenPrice > 0.0;
            base = open ? (buy ? s.BuyPrice : s.SellPrice) : (buy ? s.BuyPricePre : s.SellPricePre);
            offset = open ? (buy ? s.BuyInc : s.SellInc) : (buy ? s.BuyIncPre : s.SellIncPre);
            typeIndex = open ? (buy ? s.BuyStp : s.SellStp) : (buy ? s.BuyStpPre : s.SellStpPre);
        } else {
            Soft(6342, o);
            priceOk = false;
        }
    }
    std::string typeText;
    switch (typeIndex) {
    case 1: typeText = host_.ResString(2823); break;
    case 2: typeText = host_.ResString(2824); break;
    case 3: typeText = host_.ResString(2712); break;
    case 4: typeText = host_.ResString(2713); break;
    case 5: typeText = host_.ResString(2714); break;
    case 10: typeText = host_.ResString(3064); break;
    // These types add a letter to ExecInst and leave typeText empty. Type 8 picks letters[2], 'M';
    // Trim removes the leading space when ExecInst was empty.
    case 6: case 7: case 8: case 9: {
        static const char letters[] = {'R', 'P', 'M', 'T'};
        o.ExecInst = Trim(o.ExecInst + " " + std::string(1, letters[typeIndex - 6]));
        break;
    }
    default: break;
    }
    double second = 0.0;
    if (hk.StopBase == keep)
        Soft(6343, o);
    else if (!Trim(hk.StopBase).empty())
        second = host_.PriceTextValue(Trim(hk.StopBase), hk.StopOffset, &q);
    if (priceOk)
        host_.ApplyPriceType(o, PriceAndIncToStr(base, offset), typeText, second, &q);
    // Display quantity.
    if (hk.SecondQty == -3)
        Soft(6344, o);
    else if (hk.SecondQty == -1)
        o.Display = o.Qty;
    else if (hk.SecondQty >= 0)
        o.Display = hk.SecondQty;
    // An order that already carries flag 0x20000 keeps its own trailing values.
    if ((o.OrderFlags & 0x20000) == 0 && s.AutoTstp && s.TrailPermitted) {
        o.OrderFlags |= 0x40000;
        o.TrailAmt = s.TrailAmt;
        o.TrailInc = s.TrailInc;
    }
    if (o.Instrument == 'O') {
        o.Underlying = q.Underlying();
        o.Maturity = q.Maturity;
        o.StrikePrice = q.StrikePrice;
        o.PutCall = q.PutCall;
        o.CoverUncover = s.Covered == host_.ResString(4604) ? 'C' : 'U';
        const bool buy = IsBuy(o.Side);
        // Buying against a short or selling against a long position closes; everything else opens.
        // A buy at -5 gives 'C', a sell at 0 gives 'O'. The test for side 0 is needed because
        // IsBuy is false for it as well.
        o.OpenClose = (buy && position < 0) || (!buy && o.Side != 0 && position > 0) ? 'C' : 'O';
    }
    if (hk.IsAlgo) {
        o.OrderFlags |= 0x4000;
        o.Strategy = hk.Strategy;
    }
}

// True means refused. The null test on hk must stay first, because the next condition reads its
// Kind.
bool CHotkeyOrders::RefuseUnusable(const CHotKeyRow* hk, bool haveRow, const CQuoteInfo* quote) {
    const int id = hk == nullptr ? 6329 : hk->Kind != hk::kKindOrder ? 6330 : !haveRow ? 6331 : quote == nullptr ? 6332 : 0;
    if (id != 0)
        ReportError(host_.ResString(id), nullptr);
    return id != 0;
}

// Returns -1 when the hotkey must not run. Call it before SendRepeats or SendRepeatsFinding:
// without the permission it sets the row's RepeatCount to 1, and SendEach loops on that field
// rather than on the returned value.
int CHotkeyOrders::Repeats(CHotKeyRow& hk, char instrument) {
    const HotkeyOrderSettings& s = host_.OrderSettings();
    if (hk.IsAlgo && (!s.AlgoPermitted || instrument != 'E')) {
        host_.WarnCaption(s.AlgoPermitted ? "Algo hotkeys are only supported for equity orders."
                                          : "Trader not enabled for Algo hotkeys.",
                          "Invalid Hotkey");
        return -1;
    }
    if (!s.RepeatPermitted)
        hk.RepeatCount = 1;
    else if (hk.RepeatCount >= 2 && s.HkRepeatBox &&
             !host_.AskYesNo(FormatCount(host_.ResString(2899), hk.RepeatCount), 2900))
        return -1;
    return hk.RepeatCount;
}

// The same pointer serves every repeat, so the record must outlive the whole run, including the
// event loop of the confirmation. Where it may vanish, SendRepeatsFinding looks it up again.
bool CHotkeyOrders::SendRepeats(CHotKeyRow& hk, const CQuoteInfo* quote,
                                const std::function<void(COrderMsg&)>& build) {
    return SendEach(hk, [quote] { return quote; }, false, build);
}

bool CHotkeyOrders::SendRepeatsFinding(CHotKeyRow& hk, const std::function<const CQuoteInfo*()>& quote,
                                       const std::function<void(COrderMsg&)>& build) {
    return SendEach(hk, quote, true, build);
}

// Each repeat runs the same chain: find the quote, build, check, confirm if set, then send. The
// first failure ends the run with false, but orders already sent stay sent. A RepeatCount of 0
// sends nothing and returns true.
bool CHotkeyOrders::SendEach(CHotKeyRow& hk, const std::function<const CQuoteInfo*()>& findQuote, bool needQuote,
                             const std::function<void(COrderMsg&)>& build) {
    const HotkeyOrderSettings& s = host_.OrderSettings();
    for (int i = 0; i < hk.RepeatCount; ++i) {
        const CQuoteInfo* quote = findQuote();
        if (needQuote && quote == nullptr)
            return false;
        // A new message for each repeat, so nothing from the previous one carries over.
        COrderMsg o;
        try {
            build(o);
        } catch (const HotkeyRefused&) {
            // Nothing is reported here because Soft and Hard did so before throwing.
            return false;
        }
        if (!CheckOrder(o))
            return false;
        if (s.OrderConfirm) {
            if (!host_.ConfirmOrder(o, o.Instrument == 'O' && quote ? quote->Description : std::string()))
                return false;
            // The confirmation ran the event loop: the quote it was asked with may be gone.
            quote = findQuote();
            if (needQuote && quote == nullptr)
                return false;
        }
        // A refusal at the gate stops the remaining repeats.
        if (!gate_.SendOrder(o, quote, true))
            return false;
    }
    return true;
}

// Calls exec once per listed destination, or once with dest itself when swipe routing is not
// permitted, the instrument is neither 'E' nor 'O', or the list is empty.
bool CHotkeyOrders::FanOut(const std::string& dest, char instrument,
                           const std::function<bool(const std::string&)>& exec) {
    const HotkeyOrderSettings& s = host_.OrderSettings();
    if (s.MultiDestPermitted && (instrument == 'E' || instrument == 'O')) {
        const std::vector<std::string> list = host_.DestinationList(dest, instrument);
        if (!list.empty()) {
            const std::size_t limit = s.FourDestLimit ? 4 : 999;
            bool all = true;
            // A failure does not stop the remaining destinations, unlike in SendEach; it only
            // turns the result false. Blank entries are skipped but use up the limit: with four
            // allowed and the second blank, at most three are tried.
            for (std::size_t i = 0; i < list.size() && i < limit; ++i)
                if (!list[i].empty() && !exec(list[i]))
                    all = false;
            return all;
        }
    }
    return exec(dest);
}

} // namespace tvl::hotkeyorders
