// Orders of the Level 2 window without widgets: the entry-bar send (multi-destination lists, field
// checks, the built order, confirmation, desk-order checks, after-send reset) and the send hotkeys
// (repeat counts, side and quantity rules, price and TIF rules, their checks), all through the gate.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/level2/model/L2EntryRules.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"

class COrderMsg;

namespace tvl::level2 {

// What a desk-order drop left with the frame, by record id.
struct L2DeskDrop {
    bool flag = false;
    std::string dest, tif, price, acct;
};

// The window around the send: its bars' state and the steps the send asks of the view.
struct L2SendState {
    bool extendedRow = false;
    bool deskBarShown = false;
    bool canadianShown = false;
    std::string canadianUser;
    bool canadianFlag1 = false, canadianFlag2 = false;
    bool deskSelected = false;
    std::string deskSym;
    char deskSide = 0;
    int deskRecordId = 0;
    std::map<int, L2DeskDrop> deskDrops;
    long long position = 0;
    L2QuoteFacts quote;
};

class IL2SendWindow {
public:
    virtual ~IL2SendWindow() = default;
    // The book selection and the last applied template go (after a send).
    virtual void ClearSelectedRow() {}
    // Only the book selection goes.
    virtual void ClearBookSelection() {}
    virtual void ChangeSymbol(const std::string& /*symbol*/) {}
    virtual void ResetEntry() {}
    virtual void FocusDeskBar() {}
    // The next book line of a template's walk down one side: its price text and maker.
    virtual bool NextBookRow(bool /*buySide*/, int /*commandId*/, std::string& /*price*/, std::string& /*maker*/) {
        return false;
    }
    // The position of a symbol in an account, read again for a hotkey order's account; false keeps
    // the position the window showed.
    virtual bool PositionIn(const std::string& /*symbol*/, const std::string& /*acct*/, long long& /*position*/) {
        return false;
    }
    virtual double BestBid() const { return 0; }
    virtual double BestAsk() const { return 0; }
    // A window action of an action hotkey.
    virtual void ExecuteAction(const CHotKeyRow& /*row*/) {}
};

// A resource text with its "%d" and "%s" places filled in order (the texts come from the language
// tables, so they are never used as a format).
std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& args);

struct L2Check {
    bool ok = true;
    int messageId = 0;
    L2Ctl ctl = L2Ctl::Symbol;
};

class CL2EntrySender {
public:
    CL2EntrySender(IL2EntryForm& form, CL2EntryRules& rules, IL2SendWindow& window, IOrderGate& gate, L2SendState& state)
        : form_(form), rules_(rules), host_(rules.Host()), g_(rules.Globals()), window_(window), gate_(gate), state_(state) {}

    // The entry-bar send of a side text: one order per destination of a list entry. Answers how
    // many orders the gate sent.
    int SendEntryOrder(const std::string& sideText);
    L2Check CheckEntryFields(const std::string& sideText);
    // The built order of the bar for the destination shown (no checks, no send).
    void BuildEntryOrder(const std::string& sideText, COrderMsg& o) const;

    // A send hotkey (second range, the row already found): an action row runs, an order row for
    // another symbol waits for that symbol's quote, otherwise its orders go at once.
    void OnHotkeySend(const CHotKeyRow& row);
    // The waiting hotkey's orders (after the quote of its symbol arrived). Answers the orders sent.
    int SendPendingHotkey();
    bool PendingSend() const { return pending_; }
    // The order of a hotkey row for one destination before its checks (exposed for the table tests).
    // False when the row ended the hotkey (its fault reported).
    bool BuildHotkeyOrder(const CHotKeyRow& row, const std::string& destOverride, COrderMsg& o);
    L2Check CheckHotkeyOrder(const COrderMsg& order) const;
    double HotkeyStopPrice(const std::string& label, double offset) const;
    std::string GetEntryDestination(const CHotKeyRow& row) const;

    // An order template loaded into the bar: destination, account, side, a book line, quantity,
    // TIF, price and display; a further press of a template with a price step steps the price.
    void ApplyTemplate(const CHotKeyRow& row);
    void ForgetTemplate() { lastTemplate_.reset(); }

    // The after-send steps: selection and template forgotten, AfterAction, AfterFocus.
    void AfterSend();
    bool MultiDestPass() const { return multiDest_; }

private:
    enum class Step { Sent, NotSent, Stop };
    Step BuildAndSendEntryOrder(const std::string& sideText);
    // Confirmation, desk order and gate: the common end of both sends.
    Step FinishAndSend(COrderMsg& order);
    // Hotkey orders for one destination; stop set when a check or a question ended the hotkey.
    int SendHotkeyOrder(const CHotKeyRow& row, const std::string& destOverride, bool& stop);
    void ApplyAutoTrail(COrderMsg& order) const;
    std::vector<std::string> ListOf(const std::string& entry, bool skipEmpty) const;
    char SideLetter(const std::string& sideText) const;
    bool IsSpecialTif(const std::string& tif) const;
    // A template's price text as the bar shows it: a quote-priced number with PriceAsNum on.
    std::string AsNumberWhenAsked(const std::string& price) const;
    void Report(const L2Check& check, const COrderMsg* order);

    IL2EntryForm& form_;
    CL2EntryRules& rules_;
    IL2OrderHost& host_;
    const L2OeGlobals& g_;
    IL2SendWindow& window_;
    IOrderGate& gate_;
    L2SendState& state_;
    bool multiDest_ = false;
    bool pending_ = false;
    std::optional<CHotKeyRow> pendingRow_;
    std::string bookMaker_;
    std::optional<CHotKeyRow> lastTemplate_;  // kept while its PriceStep is not 0
};

} // namespace tvl::level2
