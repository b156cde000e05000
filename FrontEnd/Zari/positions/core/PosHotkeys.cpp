// Order and action hotkeys of the position list, and the order windows opened for its rows.
#include "FrontEnd/Zari/positions/core/PosHotkeys.h"

#include <cmath>
#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/OrderCodes.h"

namespace tvl::positions {
namespace {

using tvlgui::Trim;

} // namespace

// The action is recognised by its resource text, so callers must pass the string ResString gives,
// not an id or their own wording. For a closing action a position of -200 or 0 gives text 2709 and
// 300 gives 2710; any other action text comes back unchanged.
std::string CPosHotkeys::OrderSideForAction(const std::string& actionText, int position) const {
    if (actionText == shell_.ResString(2612) || actionText == shell_.ResString(6347) ||
        actionText == shell_.ResString(7484))
        return shell_.ResString(position <= 0 ? 2709 : 2710);
    return actionText;
}

// The public settings are copied into the one shared rules object on each call, so a change to
// currentRepeat or futuresDefaultQty takes effect at the next call. Go through here and not
// through orders_ directly, or the rules run with stale values.
tvl::hotkeyorders::CHotkeyOrders& CPosHotkeys::Orders() {
    orders_.caption = 3016;
    orders_.currentRepeat = currentRepeat;
    orders_.futuresDefaultQty = futuresDefaultQty;
    return orders_;
}

std::string CPosHotkeys::DefaultHotkeyDestination(const CQuoteInfo* quote) {
    return Orders().DefaultDestination(quote);
}

std::string CPosHotkeys::ResolveHotkeyDestination(const CHotKeyRow& hk, const CPosRow* row) {
    return Orders().ResolveDestination(hk, row != nullptr ? row->Quote : nullptr);
}

std::string CPosHotkeys::DefaultHotkeyAccount(const std::string& sym, const std::string& dest, char instrument) {
    return Orders().DefaultAccount(sym, dest, instrument);
}

int CPosHotkeys::DefaultHotkeyQuantity(const std::string& sideText, const std::string& sym, int position,
                                       char instrument) {
    return Orders().DefaultQuantity(sideText, sym, position, instrument);
}

bool CPosHotkeys::ReportHotkeyError(const std::string& text, const COrderMsg* order) {
    return Orders().ReportError(text, order);
}

bool CPosHotkeys::CheckHotkeyOrder(COrderMsg& o) { return Orders().CheckOrder(o); }

// The position window's own rule is the account: the row's, and a hotkey naming another refuses.
void CPosHotkeys::BuildOrder(CHotKeyRow& hk, CPosRow& row, const std::string& destArg, COrderMsg& o) {
    // The row must have a quote, since it is dereferenced here without a test; ExecuteHotKey looks
    // the quote up again before an order is built.
    tvl::hotkeyorders::CHotkeyOrders& rules = Orders();
    const CQuoteInfo& q = *row.Quote;
    rules.BeginOrder(o, q, row.Pos != nullptr ? row.Pos->Sym : std::string());
    // The destination goes in before the account is chosen, because DefaultAccount below reads
    // o.Dest.
    rules.ApplyDestination(hk, destArg, q, o);
    int position = 0;
    if (row.Pos != nullptr) {
        std::string acct;
        if (hk.Account == KeepLabel())
            acct = row.Pos->Acct;
        else if (hk.Account == DefaultLabel())
            acct = rules.DefaultAccount(o.Sym, o.Dest, o.Instrument);
        else
            acct = hk.Account;
        // The keep label always passes this test, while a default or named account passes only if
        // it equals the row's. With a row in A1, a hotkey naming A2 is refused with text 6335.
        if (acct != row.Pos->Acct)
            rules.Hard(6335);
        o.Acct = acct;
        position = row.Pos->Position;
    }
    // The position is signed, and stays 0 for a row without a position record.
    rules.ApplySideAndQuantity(hk, position, o);
    rules.ApplyRest(hk, q, position, o);
}

bool CPosHotkeys::ExecuteHotKey(CHotKeyRow* hk, CPosRow* row, const std::string& dest) {
    tvl::hotkeyorders::CHotkeyOrders& rules = Orders();
    // This has to come first: the lines below dereference hk, row and row->Quote without testing
    // them.
    if (rules.RefuseUnusable(hk, row != nullptr, row != nullptr ? row->Quote : nullptr))
        return false;
    const std::string sym = Trim(hk->Symbol);
    // A hotkey with a fixed symbol runs only on a row of that symbol, so one set for ABC is
    // refused on a position in XYZ. A row without a position record skips this test.
    if (sym != KeepLabel() && row->Pos != nullptr && sym != row->Pos->Sym)
        return rules.ReportError(shell_.ResString(6333), nullptr);
    // The repeat question and each confirmation run the event loop, where an account or position
    // reply drops the rows' links and a new login makes the rows anew: the row is found again by
    // its key after each box. A row the model does not hold is its caller's, kept for the call.
    const std::string key = model_.KeyOf(row);
    auto current = [&]() -> CPosRow* { return key.empty() ? row : model_.FindRow(key); };
    if (rules.Repeats(*hk, row->Quote->Instrument) < 0)
        return false;
    // Looks the row up afresh and reports 6331 when it is gone or 6332 when only its quote is. The
    // order-building callback below dereferences current() untested, so it depends on this lookup
    // having succeeded just before it.
    auto quote = [&]() -> const CQuoteInfo* {
        const CPosRow* r = current();
        if (r == nullptr || r->Quote == nullptr)
            rules.ReportError(shell_.ResString(r == nullptr ? 6331 : 6332), nullptr);
        return r != nullptr ? r->Quote : nullptr;
    };
    return rules.SendRepeatsFinding(*hk, quote, [&](COrderMsg& o) { BuildOrder(*hk, *current(), dest, o); });
}

bool CPosHotkeys::SendHotKeyToDestinations(CHotKeyRow* hk) {
    if (hk == nullptr)
        return false;
    CPosRow* row = model_.GetSelectedRow();
    // The destination text and the instrument are settled once from the selected row, before any
    // order is sent; without a row or quote the instrument is 0.
    const std::string dest = ResolveHotkeyDestination(*hk, row);
    const char instrument = row != nullptr && row->Quote != nullptr ? row->Quote->Instrument : 0;
    // An earlier destination's boxes may have made the rows anew: each one finds the row again.
    const std::string key = model_.KeyOf(row);
    return Orders().FanOut(dest, instrument, [&](const std::string& d) {
        // Finding by key keeps later destinations on the same position even if the selection moves
        // meanwhile. An empty key passes a null row, which ExecuteHotKey hands to RefuseUnusable.
        return ExecuteHotKey(hk, key.empty() ? nullptr : model_.FindRow(key), d);
    });
}

void CPosHotkeys::RunHotkeyAction(CHotKeyRow* hk) {
    if (hk == nullptr)
        return;
    // Both callbacks are optional: with runCommand or reloadFilter unset, the hotkey does nothing.
    auto command = [this](unsigned id) {
        if (runCommand)
            runCommand(id);
    };
    // The ids are PsCommand values: 19, 20 and 21 close all, longs and shorts, 58 puts, 59 calls,
    // 66 cancels all, 27 and 30 are the symbol links. Actions not listed go to the shell.
    switch (hk->Action) {
    case 13: OpenOrderWindowForRow(shell_.ResString(2709), false); break;
    case 14: OpenOrderWindowForRow(shell_.ResString(2710), false); break;
    case 15: OpenOrderWindowForRow(shell_.ResString(2711), false); break;
    case 19: command(33139); break;
    case 20: command(33142); break;
    case 21: command(33159); break;
    case 58: command(33320); break;
    case 59: command(33319); break;
    case 66: command(33196); break;
    case 27: command(32904); break;
    case 30: command(32853); break;
    case 35:
        if (reloadFilter)
            reloadFilter();
        break;
    default: shell_.DoGlobalAction(*hk); break;
    }
}

void CPosHotkeys::OpenOrderWindowForRow(const std::string& actionText, bool singleRow) {
    const PosOrderSettings& s = shell_.OrderSettings();
    const std::vector<int> sel = model_.SelectedItems();
    const int mark = model_.SelectionMark();
    // One selected row opens its own order window when OeWnd is 0 or the caller insists with
    // singleRow; otherwise even a single row takes the list path below.
    if (mark >= 0 && sel.size() == 1 && (s.OeWnd == 0 || singleRow)) {
        CPosRow* row = model_.Item(mark);
        if (row == nullptr || row->SpreadRow || row->Pos == nullptr || row->Pos->Sym.empty() ||
            row->Pos->Acct.empty() || row->IsSpreadLeg())
            return;  // spread rows close through the window's spread closing
        const CPositionItemEx& p = *row->Pos;
        // The quantity stays 0 for an action that is not one of the three closes. The side carries
        // the direction, so closing a whole position of -300 opens with 300 and side text 2709.
        int qty = 0;
        if (actionText == shell_.ResString(2612))
            qty = std::abs(p.Position);
        else if (actionText == shell_.ResString(6347))
            qty = CGlobalCore::HalveQuantity(p.Position, s.RoundUp);
        else if (actionText == shell_.ResString(7484))
            qty = CGlobalCore::QuarterQuantity(p.Position, s.RoundUp);
        const std::string side = OrderSideForAction(actionText, p.Position);
        if (p.Instrument == 'O')
            shell_.OpenOptionsOe(p.Sym, side, p.Acct, qty);
        else if (p.Instrument == 'F')
            shell_.OpenDome(p.Sym, side, p.Acct, qty);
        else
            shell_.OpenLevelOne(p.Sym, side, p.Acct, qty, row->Quote);
        return;
    }
    // The list path passes only the action text and quote keys, with no side, account or quantity
    // worked out per row. Futures, spread legs and rows without a key or position are left out,
    // and no window opens if nothing remains. Two rows sharing a quote key add it twice.
    if (!s.LoeAvailable || sel.empty())
        return;
    std::vector<std::string> symbols;
    for (int i : sel) {
        const CPosRow* row = model_.Item(i);
        if (row != nullptr && !row->QuoteKey.empty() && row->Pos != nullptr && row->Pos->Instrument != 'F' &&
            !row->IsSpreadLeg())
            symbols.push_back(row->QuoteKey);
    }
    if (!symbols.empty())
        shell_.OpenLoe(actionText, symbols);
}

} // namespace tvl::positions
