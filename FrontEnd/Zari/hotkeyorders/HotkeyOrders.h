// The steps every window's order hotkeys share: default destination, account and quantity, the
// fields an order takes from the hotkey row, the order check, the report, repeats and swipe.
#pragma once
#include <functional>
#include <string>

#include "FrontEnd/Zari/hotkeyorders/HotkeyOrderHost.h"

class CHotKeyRow;
class COrderMsg;
class CQuoteInfo;

namespace tvl::hotkeyorders {

// Thrown by a refusal while an order is built: it was reported, the hotkey ends.
struct HotkeyRefused {};

class CHotkeyOrders {
public:
    CHotkeyOrders(IHotkeyOrderHost& host, IHotkeyOrderGate& gate) : host_(host), gate_(gate) {}

    // The caption of the window's warnings.
    int caption = 3016;
    // The repeat count of the hotkey being run (for the Level 1 hand-over).
    int currentRepeat = 1;
    // Futures take the futures default quantity; off, they follow the position rules.
    bool futuresDefaultQty = true;

    // Labels: keep current (6101), default (2600).
    std::string KeepLabel() const { return host_.ResString(6101); }
    std::string DefaultLabel() const { return host_.ResString(2600); }

    // The destination mapped to the symbol, else the instrument's default.
    std::string DefaultDestination(const CQuoteInfo* quote);
    // The hotkey's destination before the orders are built: empty for keep, the symbol's default
    // for empty or default, else the text.
    std::string ResolveDestination(const CHotKeyRow& hk, const CQuoteInfo* quote);
    // The default account in the host's order of its sources (AccountOrder).
    std::string DefaultAccount(const std::string& sym, const std::string& dest, char instrument);
    // Per-symbol quantities count from 1; then the instrument's, the flat, close and add-up rules.
    int DefaultQuantity(const std::string& sideText, const std::string& sym, int position, char instrument);
    bool CheckOrder(COrderMsg& order);
    // With an equity order and the Level 1 completion on, the order goes to a Level 1 window;
    // otherwise a warning. Always false.
    bool ReportError(const std::string& text, const COrderMsg* order);

    // Refusals while building: soft ones are forgiven while failed hotkeys complete in a Level 1
    // window (the field keeps what it holds); hard ones never. Both throw HotkeyRefused.
    void Soft(int textId, COrderMsg& order);
    [[noreturn]] void Hard(int textId);

    // Action, source, symbol, instrument and listing exchange.
    static void BeginOrder(COrderMsg& o, const CQuoteInfo& quote, const std::string& sym);
    // The destination argument, else the hotkey's (keep refused softly, default resolved).
    void ApplyDestination(const CHotKeyRow& hk, const std::string& destArg, const CQuoteInfo& quote, COrderMsg& o);
    // Side and quantity by the side code and the quantity rule against the signed position.
    void ApplySideAndQuantity(const CHotKeyRow& hk, int position, COrderMsg& o);
    // Broker, currency, commission, time in force, prices, display, trailing stop, option fields
    // and the algo strategy.
    void ApplyRest(CHotKeyRow& hk, const CQuoteInfo& quote, int position, COrderMsg& o);

    // Reports a missing hotkey, one that is not an order hotkey, a missing row and a row without a
    // quote record (in that order); true when one was refused.
    bool RefuseUnusable(const CHotKeyRow* hk, bool haveRow, const CQuoteInfo* quote);
    // Refuses an algo hotkey the trader may not use or that is not for an equity (a box); then the
    // repeat count (1 unless permitted, asked above 1). -1 when the hotkey stops.
    int Repeats(CHotKeyRow& hk, char instrument);
    // Builds (build may throw HotkeyRefused), checks, confirms and sends each repetition; false on
    // the first refusal, nothing sent after it. The gate's answer counts.
    bool SendRepeats(CHotKeyRow& hk, const CQuoteInfo* quote, const std::function<void(COrderMsg&)>& build);
    // The same for a window whose rows a reply or a new login may replace while a confirmation is
    // open: the quote is asked for before each order and again after its confirmation. Null ends
    // the hotkey with false (quote reports why), nothing more sent.
    bool SendRepeatsFinding(CHotKeyRow& hk, const std::function<const CQuoteInfo*()>& quote,
                            const std::function<void(COrderMsg&)>& build);
    // Runs exec once per destination of the swipe list the destination names (at most 4 with the
    // limit, else 999; empty entries counted but skipped), else once with the destination.
    bool FanOut(const std::string& dest, char instrument, const std::function<bool(const std::string&)>& exec);

private:
    // The repeats with the quote found by findQuote; with needQuote a null one stops them.
    bool SendEach(CHotKeyRow& hk, const std::function<const CQuoteInfo*()>& findQuote, bool needQuote,
                  const std::function<void(COrderMsg&)>& build);

    IHotkeyOrderHost& host_;
    IHotkeyOrderGate& gate_;
};

} // namespace tvl::hotkeyorders
