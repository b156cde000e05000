// Stock watch hotkeys: the dispatch of both command ranges, the window's action codes, and order
// hotkeys whose account is the hotkey's and whose position is the cache's for that account.
#include "FrontEnd/Zari/quotelists/SwHotkeys.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::quotelists {

// Turns a hotkey command into a window command, an order window or orders sent at once.
// OnHotkeyCommand finds the hotkey row, stores the command and the repeat count, and branches on
// the kind. Order hotkeys pass through RunOrderHotkey, which fans out over destinations, to
// ExecuteHotKey, which checks them and sends with BuildOrder filling each message. The repeat
// count must be in rules_ before the run starts. True means that a hotkey was found, even for an
// order hotkey of the first range, which runs nothing.
bool CSwHotkeys::OnHotkeyCommand(unsigned id, bool secondRange, const CSwRow* row) {
    const unsigned command = secondRange ? id - hk::kSecondRangeOffset : id;
    CHotKeyRow* hotkey = findHotkey ? findHotkey(command) : nullptr;
    if (hotkey == nullptr)
        return false;
    lastCommand_ = command;
    rules_.currentRepeat = hotkey->RepeatCount > 0 ? hotkey->RepeatCount : 1;
    if (hotkey->Kind == hk::kKindAction)
        RunActionHotkey(*hotkey);
    else if (secondRange)
        RunOrderHotkey(*hotkey, row);
    return true;
}

void CSwHotkeys::RunActionHotkey(const CHotKeyRow& hotkey) {
    auto command = [this](unsigned id) {
        if (runCommand)
            runCommand(id);
    };
    auto order = [this](int side) {
        if (openOrderWindow)
            openOrderWindow(side);
    };
    switch (hotkey.Action) {
    case 13: order(2709); break;
    case 14: order(2710); break;
    case 15: order(2711); break;
    case 19: command(33129); break;
    case 20: command(33130); break;
    case 21: command(33131); break;
    case 58: command(33318); break;
    case 59: command(33317); break;
    case 27: command(32904); break;
    case 30: command(32853); break;
    case 66: command(33096); break;
    default:
        if (globalAction)
            globalAction(hotkey);
        break;
    }
}

bool CSwHotkeys::RunOrderHotkey(CHotKeyRow& hotkey, const CSwRow* row) {
    // A missing row or quote is not refused here: instrument 0 goes to FanOut, and ExecuteHotKey
    // makes the check for each destination.
    const CQuoteInfo* quote = row != nullptr ? row->Quote : nullptr;
    const std::string dest = rules_.ResolveDestination(hotkey, quote);
    const char instrument = quote != nullptr ? quote->Instrument : 0;
    return rules_.FanOut(dest, instrument, [&](const std::string& d) { return ExecuteHotKey(&hotkey, row, d); });
}

// The account is the hotkey's (keep refused, default resolved for the destination) and the
// position the cache's for the symbol in that account.
void CSwHotkeys::BuildOrder(CHotKeyRow& hk, const CSwRow& row, const std::string& dest, COrderMsg& o) {
    // The quote is used without a test, so RefuseUnusable has to run first, as it does in
    // ExecuteHotKey.
    const CQuoteInfo& q = *row.Quote;
    rules_.BeginOrder(o, q, q.Sym);
    rules_.ApplyDestination(hk, dest, q, o);
    if (hk.Account == rules_.KeepLabel())
        rules_.Soft(6002, o);
    else if (hk.Account == rules_.DefaultLabel())
        o.Acct = rules_.DefaultAccount(o.Sym, o.Dest, o.Instrument);
    else
        o.Acct = hk.Account;
    // The steps depend on each other: the default account needs symbol, destination and
    // instrument, the position needs the account, and side and quantity need the position.
    const int position = host_.PositionQty(o.Sym, o.Acct, o.Instrument);
    rules_.ApplySideAndQuantity(hk, position, o);
    rules_.ApplyRest(hk, q, position, o);
}

bool CSwHotkeys::ExecuteHotKey(CHotKeyRow* hotkey, const CSwRow* row, const std::string& dest) {
    if (rules_.RefuseUnusable(hotkey, row != nullptr, row != nullptr ? row->Quote : nullptr))
        return false;
    const std::string sym = tvlgui::Trim(hotkey->Symbol);
    // A hotkey that names its own symbol runs just on a row showing that symbol; the keep label
    // accepts the row's symbol, whatever it is.
    if (sym != rules_.KeepLabel() && sym != row->Quote->Sym)
        return rules_.ReportError(host_.ResString(6333), nullptr);
    if (rules_.Repeats(*hotkey, row->Quote->Instrument) < 0)
        return false;
    return rules_.SendRepeats(*hotkey, row->Quote, [&](COrderMsg& o) { BuildOrder(*hotkey, *row, dest, o); });
}

} // namespace tvl::quotelists
