// Hotkey rows turned into order fields or option orders: markers 6101 (keep the control) and 2600
// (the default), quantities by position, price expressions, repeats, swipe lists and the wait for
// a named series' quote, which ends after five seconds or when the window shows another series.
#include "FrontEnd/Zari/optoe/orders/OoeHotkeys.h"

#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"

#include <cmath>
#include <cstdlib>

namespace tvl::optoe {

namespace {
using tvlgui::Trim;
// Turns a hotkey command into its table row, and the row into field changes or orders handed to
// the host. A row for the series on show runs at once; one naming another series records that
// name, moves the window and runs from OnSeriesQuote. The pending flags, the series name and the
// command number carry the hotkey from the press to the quote, and OnSeriesChanged and Tick can
// end the wait. FillFrom and BuildOrder read the row's markers and codes separately, so a change
// to their meaning concerns both.
constexpr int kKeep = 6101, kDefault = 2600;

// A result of 0 means the code has no text here: FillFrom passes it on as no selection, while
// BuildOrder goes on to ask the host for a label for codes 6 to 9.
int PriceTypeTextId(int code)
{
    switch (code) {
    case 1: return 2823;
    case 2: return 2824;
    case 3: return 2712;
    case 4: return 2713;
    case 5: return 2714;
    case 10: return 3064;
    default: return 0;
    }
}
} // namespace

// With the list A, empty, B, C and a limit of 2, counting empties gives A alone, because the empty
// entry uses up the second place; not counting them gives A and B. Empty entries are left out of
// the result either way.
std::vector<std::string> SwipeTargets(const std::vector<std::string>& list, std::size_t limit, bool emptiesCount)
{
    std::vector<std::string> out;
    std::size_t counted = 0;
    for (const std::string& d : list) {
        if (counted >= limit)
            break;
        if (d.empty()) {
            if (emptiesCount)
                ++counted;
            continue;
        }
        out.push_back(d);
        ++counted;
    }
    return out;
}

const CHotKeyRow* COoeHotkeys::Row(unsigned cmd) const
{
    const CHotKeyTable* t = m_Host.HotKeys();
    return t != nullptr ? t->FindByCommand(cmd) : nullptr;
}

bool COoeHotkeys::OnCommand(unsigned id, OoeClock::time_point now)
{
    const CHotKeyTable* t = m_Host.HotKeys();
    if (t == nullptr)
        return false;
    if (t->InCommandRange1(id)) {
        ExecuteHotKey(id);
        return true;
    }
    // The second range is the first one's commands shifted by a fixed offset; taking it off gives
    // the number under which the row is looked up, so both keys of a hotkey reach the same row.
    if (t->InCommandRange2(id)) {
        ExecuteSendHotKey(id - hk::kSecondRangeOffset, now);
        return true;
    }
    return false;
}

void COoeHotkeys::OnHotkeyButton(unsigned cmd, OoeClock::time_point now)
{
    // The button runs its row directly: its sending form need not have a key of the second range.
    const CHotKeyRow* r = Row(cmd);
    if (r == nullptr)
        return;
    // Route 1 sends and Routes 2 and 3 fill, whatever the setting; any other Route sends only when
    // HkButtonSetting is 1.
    if (r->Route == 1 || (r->Route != 2 && r->Route != 3 && m_Host.State().HkButtonSetting == 1))
        ExecuteSendHotKey(cmd, now);
    else
        ExecuteHotKey(cmd);
}

// With the keep marker, root is left untouched and the answer is false. An empty root also counts
// as another series while the window shows one, so callers test root for empty before they wait
// for a quote.
bool COoeHotkeys::NamesOtherSeries(const CHotKeyRow& row, std::string& root) const
{
    const std::string sym = Trim(row.Symbol);
    if (sym == m_Host.Text(kKeep))
        return false;
    root = m_Host.RootOf(sym);
    return root != m_Host.CurrentSeries();
}

const CHotKeyRow* COoeHotkeys::OrderRow(unsigned cmd)
{
    // OnSeriesQuote looks its row up by this number rather than through a kept row pointer, which
    // could outlive the table.
    m_nCommand = cmd;
    const CHotKeyRow* r = Row(cmd);
    if (r == nullptr)
        return nullptr;
    if (r->Kind == hk::kKindAction) {
        m_Host.RunAction(*r);
        return nullptr;
    }
    if (r->Kind != hk::kKindOrder)
        return nullptr;
    if (r->IsAlgo) {
        m_Host.WarnCaption("Algo hotkeys are not supported for options.", "Invalid Hotkey");
        return nullptr;
    }
    return r;
}

void COoeHotkeys::ExecuteHotKey(unsigned cmd)
{
    const CHotKeyRow* r = OrderRow(cmd);
    if (r == nullptr)
        return;
    std::string root;
    if (NamesOtherSeries(*r, root)) {
        // Without a root there is no quote to wait for, so the fill is applied at once, after the
        // underlying is emptied.
        if (root.empty()) {
            m_Host.ClearUnderlying();
            m_Host.ApplyFill(FillFrom(*r));
            return;
        }
        // The wait is recorded before the move, so that a series change or quote reported from
        // inside MoveToSeries is compared with the new name.
        m_bFillPending = true;
        m_strPendingSeries = root;
        m_Host.MoveToSeries(root);
        return;
    }
    m_Host.ApplyFill(FillFrom(*r));
}

void COoeHotkeys::ExecuteSendHotKey(unsigned cmd, OoeClock::time_point now)
{
    // One send waits for its series at a time; a second press is not a second order.
    if (m_bSendPending)
        return;
    const CHotKeyRow* r = OrderRow(cmd);
    if (r == nullptr)
        return;
    std::string root;
    // A row with an empty root goes straight to sending, since BuildOrder takes the symbol from
    // the window's current series and not from the row.
    if (NamesOtherSeries(*r, root) && !root.empty()) {
        m_bSendPending = true;
        m_strPendingSeries = root;
        m_SendSince = now;
        // The move resets the status panes; the pending line is written after it.
        m_Host.MoveToSeries(root);
        m_Host.ShowPending(root);
        return;
    }
    SendHotKeyOrder(*r);
}

void COoeHotkeys::OnSeriesQuote(const std::string& series)
{
    if ((!m_bFillPending && !m_bSendPending) || series != m_strPendingSeries)
        return;
    // The flags are copied and cleared before anything runs: sending can open dialogs, and another
    // quote of the same series arriving meanwhile must not start the order again.
    const bool send = m_bSendPending;
    m_bFillPending = m_bSendPending = false;
    m_strPendingSeries.clear();
    if (send)
        m_Host.ShowPending("");
    // The row is looked up afresh because the table may have changed during the wait; if the
    // command no longer has a row, nothing is filled or sent.
    const CHotKeyRow* r = Row(m_nCommand);
    if (r == nullptr)
        return;
    if (send)
        SendHotKeyOrder(*r);
    else
        m_Host.ApplyFill(FillFrom(*r));
}

void COoeHotkeys::OnSeriesChanged(const std::string& series)
{
    // Arriving at the awaited series leaves the wait in place, as that is the move the hotkey
    // itself asked for.
    if ((m_bFillPending || m_bSendPending) && series != m_strPendingSeries) {
        if (m_bSendPending)
            m_Host.ShowPending("");
        m_bFillPending = m_bSendPending = false;
        m_strPendingSeries.clear();
    }
}

void COoeHotkeys::Tick(OoeClock::time_point now)
{
    // Only a waiting send runs out, and it does so at exactly five seconds too; a fill waiting
    // alone stays until its quote or a change to a different series.
    if (m_bSendPending && now - m_SendSince >= kPendingLimit) {
        m_bSendPending = m_bFillPending = false;
        m_strPendingSeries.clear();
        m_Host.ShowPending("");
    }
}

// Actions 7, 8 and 64 take the whole, half or quarter of the position and ignore the row's
// quantity. The sign is dropped first, so a short position of -300 with action 7 gives 300. For
// other actions a quantity of 1 or more stands as it is, -1, -4 and -5 are the same three shares
// of the position, and the rest, 0 included, give the fallback.
int COoeHotkeys::QuantityOf(int action, int quantity, int fallback) const
{
    const OoeHotkeyState s = m_Host.State();
    const int whole = std::abs(s.Position);
    if (action == 7)
        return whole;
    if (action == 8)
        return CGlobalCore::HalveQuantity(whole, s.RoundUp);
    if (action == 64)
        return CGlobalCore::QuarterQuantity(whole, s.RoundUp);
    if (quantity >= 1)
        return quantity;
    switch (quantity) {
    case -1: return whole;
    case -4: return CGlobalCore::HalveQuantity(whole, s.RoundUp);
    case -5: return CGlobalCore::QuarterQuantity(whole, s.RoundUp);
    default: return fallback;
    }
}

std::string COoeHotkeys::HotkeyDestination(const CHotKeyRow& row) const
{
    if (row.Destination == m_Host.Text(kKeep))
        return m_Host.Fields().Dest;
    if (row.Destination.empty() || row.Destination == m_Host.Text(kDefault))
        return m_Host.DefaultDestination();
    return row.Destination;
}

OoeHotkeyFill COoeHotkeys::FillFrom(CHotKeyRow r) const
{
    OoeHotkeyFill f;
    const std::string keep = m_Host.Text(kKeep), def = m_Host.Text(kDefault);
    const OoeHotkeyState s = m_Host.State();
    const OoeFields fields = m_Host.Fields();
    // The destination is settled before the other fields because the default time in force,
    // currency, account and display quantity are all asked for by destination.
    std::string dest = fields.Dest;
    if (r.Destination != keep) {
        dest = r.Destination == def ? m_Host.DefaultDestination() : r.Destination;
        f.Dest = dest;
    }
    if (r.Tif != keep)
        f.Tif = r.Tif == def ? m_Host.DefaultTif(dest) : r.Tif;
    // The copy, never the table's row, takes the default currency without the entitlement.
    if (!s.CurrencyPermitted)
        r.Currency = def;
    if (r.Currency != keep)
        f.Currency = r.Currency == def ? m_Host.DefaultCurrency(dest) : r.Currency;
    if (r.Account != keep)
        f.Account = r.Account == def ? m_Host.DefaultAccount(dest) : r.Account;

    // This code only chooses between the buy and sell price defaults further down; what the window
    // shows as its side comes from f.Side.
    char sideCode = 0;
    switch (r.Action) {
    case 1: case 2:
        sideCode = r.Action == 1 ? 'B' : 'S';
        f.Side = m_Host.Text(r.Action == 1 ? 2709 : 2710);
        break;
    // The side is the one that reduces the position: 200 gives text 2710 and 'S', -200 gives text
    // 2709 and 'B'. A flat position sets an empty side, which is still a change, unlike an absent
    // one.
    case 7: case 8: case 64:
        if (s.Position > 0)
            f.Side = m_Host.Text(2710);
        else if (s.Position < 0)
            f.Side = m_Host.Text(2709);
        else
            f.Side = std::string();
        sideCode = s.Position > 0 ? 'S' : s.Position < 0 ? 'B' : 'T';
        break;
    case 0: case 3: case 4: case 5: case 6: case 57:
        f.Side = std::string();
        break;
    case 65:
        // Under any other ButtonHilite value, or with neither side highlighted, Side stays absent
        // and the window keeps its own.
        if (s.ButtonHilite == 3) {
            if (s.BuyHilited)
                f.Side = m_Host.Text(2709), sideCode = 'B';
            else if (s.SellHilited)
                f.Side = m_Host.Text(2710), sideCode = 'S';
        }
        break;
    default:
        break;
    }
    if (sideCode == 0 && !f.Side)  // the side stays: the price defaults follow the one shown
        sideCode = s.BuyHilited ? 'B' : s.SellHilited ? 'S' : 0;

    if (r.Quantity != -3) {
        const int whole = std::abs(s.Position);
        // Starting at -1 means that a code not handled below leaves the quantity box alone. A row
        // quantity of 0 is written as 0 here, which is why it does not go through QuantityOf,
        // where 0 means the fallback.
        int q = -1;
        if (r.Action == 7 || r.Action == 8 || r.Action == 64)
            q = QuantityOf(r.Action, r.Quantity, 0);
        else if (r.Quantity >= 0)
            q = r.Quantity;
        else if (r.Quantity == -1)
            q = whole;
        else if (r.Quantity == -4 || r.Quantity == -5)
            q = QuantityOf(0, r.Quantity, 0);
        else if (r.Quantity == -2)
            q = m_Host.DefaultQuantity();
        if (q >= 0)
            f.Qty = q;
    }

    // A plain price is rewritten in the standard number format, while a text naming a price source
    // is kept as an expression, so that it is not frozen at the present quote.
    auto plainOrKept = [&](const std::string& text) {
        return m_Host.IsPlainPrice(text) ? DoubleToString(m_Host.PriceValue(text), false) : text;
    };
    if (r.LimitBase == keep) {
        f.PriceTypeId = PriceTypeTextId(r.OrderType);
    } else if (r.LimitBase == def) {
        // With the price defaults switched off, the marker empties the price box and selects no
        // price type.
        if (!s.PriceDef) {
            f.Price = std::string();
        } else {
            const bool buy = IsBuyOrder(sideCode);
            const int code = buy ? s.BuyStp : s.SellStp;
            f.Price = plainOrKept(PriceAndIncToStr(buy ? s.BuyPrice : s.SellPrice, buy ? s.BuyInc : s.SellInc));
            f.PriceTypeId = code == 1 ? 2823 : code == 2 ? 2824 : 0;
        }
    } else if (r.LimitBase.find("(Current)") != std::string::npos) {
        // The offset is applied to what the price box holds now: a plain 1.20 with an offset of
        // 0.05 becomes 1.25, and an expression in parentheses has the offset added to its own
        // increment. For any other text Price stays absent, so the box is left alone.
        const std::string now = fields.Price;
        if (now.find('(') != std::string::npos) {
            std::string base;
            double inc = 0;
            ParsePriceStr(now, base, inc);
            f.Price = PriceAndIncToStr(base, inc + r.LimitOffset);
        } else if (m_Host.IsPlainPrice(now)) {
            f.Price = DoubleToString(StringToDouble(now) + r.LimitOffset, false);
        }
        f.PriceTypeId = PriceTypeTextId(r.OrderType);
    } else {
        f.Price = plainOrKept(PriceAndIncToStr(r.LimitBase, r.LimitOffset));
        f.PriceTypeId = PriceTypeTextId(r.OrderType);
    }
    // The stop box is touched only for order types 3, 4 and 5.
    if ((r.OrderType == 3 || r.OrderType == 4 || r.OrderType == 5) && r.StopBase != keep)
        f.Stop = plainOrKept(PriceAndIncToStr(r.StopBase, r.StopOffset));
    // A negative default becomes text 3537, the same text that -1 gives; codes below -2 leave the
    // display box alone.
    if (r.SecondQty == -2) {
        const int d = m_Host.DefaultDisplay(dest);
        f.Display = d < 0 ? m_Host.Text(3537) : std::to_string(d);
    }
    else if (r.SecondQty == -1)
        f.Display = m_Host.Text(3537);
    else if (r.SecondQty >= 0)
        f.Display = std::to_string(r.SecondQty);
    return f;
}

// Reads the row against the window's state and fields directly, without FillFrom, so a send hotkey
// does not write to the order fields. The order of steps matters: the account, time in force and
// currency defaults use o.Dest, the price defaults use o.Side, and the display quantity uses
// o.Qty.
void COoeHotkeys::BuildOrder(const CHotKeyRow& r, const std::string& destArg, COrderMsg& o) const
{
    const std::string keep = m_Host.Text(kKeep), def = m_Host.Text(kDefault);
    const OoeHotkeyState s = m_Host.State();
    const OoeFields fields = m_Host.Fields();
    const OoeOrderRules& rules = m_Host.Rules();
    o.Instrument = 'O';
    o.Sym = m_Host.CurrentSeries();
    switch (r.Action) {
    case 1: o.Side = 'B'; break;
    case 2: o.Side = 'S'; break;
    case 7: case 8: case 64:
        // A flat position gives side 0, which CheckHotKeyOrder does not let through.
        o.Side = s.Position > 0 ? rules.SideCode(m_Host.Text(2710)) : s.Position < 0 ? rules.SideCode(m_Host.Text(2709)) : 0;
        break;
    case 65:
        if (s.ButtonHilite == 3)
            o.Side = s.BuyHilited ? 'B' : s.SellHilited ? 'S' : 0;
        break;
    default: o.Side = 0; break;
    }
    // A destination from the swipe walk overrides the row's; an empty argument leaves the choice
    // to the row.
    if (!destArg.empty())
        o.Dest = destArg;
    else if (r.Destination == keep)
        o.Dest = fields.Dest;
    else if (r.Destination.empty() || r.Destination == def)
        o.Dest = m_Host.DefaultDestination();
    else
        o.Dest = r.Destination;
    // The row's routing text (a swipe list) unless it keeps the window's or is empty.
    if (!r.IsAlgo && r.Strategy != keep && !Trim(r.Strategy).empty())
        o.ExecBroker = Trim(r.Strategy);
    if (r.Account == keep)
        o.Acct = fields.Account;
    else if (r.Account.empty() || r.Account == def)
        o.Acct = m_Host.DefaultAccount(o.Dest);
    else
        o.Acct = r.Account;
    std::string tif = r.Tif;
    if (tif == keep)
        tif = fields.Tif;
    else if (tif.empty() || tif == def)
        tif = m_Host.DefaultTif(o.Dest);
    o.Tif = rules.TifCode(tif);
    std::string currency = s.CurrencyPermitted ? r.Currency : def;
    if (currency == keep)
        currency = fields.Currency;
    else if (currency.empty() || currency == def)
        currency = m_Host.DefaultCurrency(o.Dest);
    o.Currency = currency;
    // The fallback is the box's quantity for -3 and the default quantity otherwise, so -2 and 0
    // both give the default. Actions 7, 8 and 64 are sized from the position in either case.
    o.Qty = QuantityOf(r.Action, r.Quantity == -3 ? -3 : r.Quantity, r.Quantity == -3 ? fields.Qty : m_Host.DefaultQuantity());
    if (r.Quantity == -3 && r.Action != 7 && r.Action != 8 && r.Action != 64)
        o.Qty = fields.Qty;

    std::string base;
    double inc = 0;
    int type = r.OrderType;
    if (r.LimitBase == keep) {
        ParsePriceStr(fields.Price, base, inc);
    } else if (r.LimitBase.find("(Current)") != std::string::npos) {
        // An expression keeps its base and gains the offset in its increment. A plain price is
        // summed here, so 1.20 with 0.05 gives a base of 1.25 and no increment; any other text
        // passes unchanged and the offset is not used.
        const std::string now = fields.Price;
        if (now.find('(') != std::string::npos) {
            ParsePriceStr(now, base, inc);
            inc += r.LimitOffset;
        } else if (m_Host.IsPlainPrice(now)) {
            base = DoubleToString(StringToDouble(now) + r.LimitOffset, false);
        } else {
            base = now;
        }
    } else if (r.LimitBase == def) {
        // The price defaults bring their own price type, replacing the row's; with them off the
        // base stays empty and the row's type stands.
        if (s.PriceDef) {
            const bool buy = IsBuyOrder(o.Side);
            base = buy ? s.BuyPrice : s.SellPrice;
            inc = buy ? s.BuyInc : s.SellInc;
            type = buy ? s.BuyStp : s.SellStp;
        }
    } else {
        base = r.LimitBase;
        inc = r.LimitOffset;
    }
    const std::string price = PriceAndIncToStr(base, inc);
    std::string label;
    if (const int id = PriceTypeTextId(type); id != 0)
        label = m_Host.Text(id);
    else if (type >= 6 && type <= 9)
        label = m_Host.PriceTypeLabel(type);
    std::string stopBase;
    double stopInc = 0;
    if (r.StopBase == keep)
        ParsePriceStr(fields.Stop, stopBase, stopInc);
    else
        stopBase = r.StopBase, stopInc = r.StopOffset;
    const std::string stopText = PriceAndIncToStr(stopBase, stopInc);
    // An empty stop text means 0 and is not priced; anything else is valued against the series'
    // quote now, so the order carries a number and not an expression.
    const double stop = Trim(stopText).empty() ? 0.0 : m_Host.PriceValue(stopText);
    m_Host.ApplyPriceType(o, price, label, stop);

    if (r.SecondQty == -3)
        o.Display = DisplayQuantity(fields.Display, o.Qty, rules.Text);
    else if (r.SecondQty == -1)
        o.Display = o.Qty;
    else if (r.SecondQty >= 0)
        o.Display = r.SecondQty;
    // The automatic trail needs both the setting and the permission, and is left out when flag
    // 0x20000 is already set.
    if ((o.OrderFlags & 0x20000) == 0 && s.AutoTstp && s.TrailPermitted) {
        o.OrderFlags |= 0x40000;
        o.TrailAmt = s.TrailAmt;
        o.TrailInc = s.TrailInc;
    }
    const bool buying = IsBuyOrder(o.Side);
    // Buying against a short position or selling against a long one closes; everything else opens.
    // With a position of -5 a buy is 'C' and a sale 'O'; with no position both are 'O'.
    o.OpenClose = (buying && s.Position < 0) || (!buying && s.Position > 0) ? 'C' : 'O';
    o.CoverUncover = CoveredCode(fields.Covered, rules);
}

// The first failing test decides the message and the control, so the order of the tests is what
// the trader sees when several fields are wrong.
std::optional<OoeFieldFailure> COoeHotkeys::CheckHotKeyOrder(const COrderMsg& o) const
{
    if (o.Qty <= 0)
        return OoeFieldFailure{2881, 1307};
    if (Trim(o.Sym).empty())
        return OoeFieldFailure{2882, 2099};
    if (Trim(o.Dest).empty())
        return OoeFieldFailure{2883, 1162};
    if (Trim(o.Acct).empty())
        return OoeFieldFailure{2884, 1160};
    if (!m_Host.Rules().AccountFlags(Trim(o.Acct)))
        return OoeFieldFailure{2885, 1160};
    if (o.Tif == 0 || o.Tif == '?')
        return OoeFieldFailure{2887, 1217};
    if (o.Side == 0 || o.Side == '?')
        return OoeFieldFailure{2888, 2099};
    // Orders to SWIPE skip the price tests. For the rest, a limit or stop below 1e-10 counts as
    // missing, which covers zero and negative prices.
    if (Trim(o.Dest) != "SWIPE") {
        if (o.PriceType == 5 && o.LmtPrice < 1e-10)
            return OoeFieldFailure{2889, 1178};
        if (o.PriceType == 7 && o.StpPrice < 1e-10)
            return OoeFieldFailure{2890, 1178};
        if (o.PriceType == 0)
            return OoeFieldFailure{2891, 1178};
    }
    return std::nullopt;
}

bool COoeHotkeys::SendHotKeyOrderTo(CHotKeyRow row, const std::string& dest)
{
    // Every host call below may run a dialog, inside which the window can be closed and this
    // object destroyed: after each, nothing of it is touched once the token says so.
    const std::shared_ptr<bool> alive = m_pAlive;
    const OoeHotkeyState s = m_Host.State();
    if (!s.RepeatPermitted)
        row.RepeatCount = 1;
    // A repeat count of 0 or less still sends one order.
    const int n = std::max(1, row.RepeatCount);
    // Text 2899 is used as the format string and receives the count. A window closed during this
    // question is noticed by the token test at the top of the loop.
    if (n > 1 && s.HkRepeatBox && !m_Host.Ask(Format(m_Host.Text(2899).c_str(), n), m_Host.Text(2900)))
        return false;
    for (int i = 0; i < n; ++i) {
        if (!*alive)
            return false;
        // Each repeat is built afresh from the window's state at that moment: with action 7, if
        // the position goes from 300 to 100 between two repeats, the second order is for 100.
        COrderMsg o;
        o.SetReason(MsgReasons::Create);
        BuildOrder(row, dest, o);
        if (const auto fail = CheckHotKeyOrder(o)) {
            m_Host.Warn(m_Host.Text(fail->TextId), fail->CtrlId);
            return false;
        }
        // The token is read after the host call has returned, and through the local copy, which
        // stays valid when this object is gone. The same pattern guards the desk tie and the send,
        // and a refusal at any of them ends the remaining repeats.
        if (!m_Host.Confirm(o) || !*alive)
            return false;
        if (s.DeskMode && (!m_Host.TieToDesk(o) || !*alive))
            return false;
        if (!m_Host.Send(o) || !*alive)
            return false;
    }
    return true;
}

void COoeHotkeys::SendHotKeyOrder(const CHotKeyRow& row)
{
    const std::shared_ptr<bool> alive = m_pAlive;
    const CHotKeyRow copy = row;  // the table may go with the window
    const OoeHotkeyState s = m_Host.State();
    const std::string dest = HotkeyDestination(copy);
    const std::vector<std::string> list = s.SwipePermitted ? m_Host.SwipeList(dest) : std::vector<std::string>{};
    bool all = true;
    if (!list.empty()) {
        // The walk stops at four places or, without that limit, at 999, with empty entries using
        // up places.
        for (const std::string& d : SwipeTargets(list, s.FourDestLimit ? 4 : 999, true)) {
            // A refusal at one destination does not stop the others; it only holds back the
            // after-send step. The walk ends early only when the window is gone.
            if (!SendHotKeyOrderTo(copy, d))
                all = false;
            if (!*alive)
                return;
        }
    } else {
        // The empty destination makes BuildOrder resolve the row's own.
        all = SendHotKeyOrderTo(copy, "");
        if (!*alive)
            return;
    }
    // What the trader typed stays while an order of the hotkey was refused.
    if (all)
        m_Host.AfterSend(s.DeskMode);
}

} // namespace tvl::optoe
