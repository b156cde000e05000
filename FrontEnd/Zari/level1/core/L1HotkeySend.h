// Orders straight from a hotkey row: its Current and Default keywords, side and quantity codes,
// price rules, repeat count and destination lists, each order through the order gate.
#pragma once
#include <functional>
#include <string>

#include "FrontEnd/Zari/level1/core/L1ExtOrder.h"
#include "FrontEnd/Zari/level1/core/L1OrderRules.h"
#include "FrontEnd/Zari/level1/core/L1OrderSend.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"

class COrderMsg;

// Whether a hotkey row may go out: without the repeat feature it goes once (RepeatCount set to 1);
// a repeat of two or more asks the trader first when the repeat box is on.
bool L1HotkeyRepeatAllowed(CHotKeyRow& row, IL1SendHost& host);
// The head of a hotkey order: a create request for the root symbol from the clicked source, with
// the quote's listing exchange, sent to destArg, else the form's (Current), the rules' default
// (Default) or the row's own destination.
void FillL1HotkeyOrderHead(COrderMsg& o, const CHotKeyRow& row, const std::string& root, const std::string& destArg,
                           const CQuoteInfo* quote, const IL1OrderForm& form, const CL1OrderRules& rules);
// The row's display quantity (-1 the whole order) and its algo flag with strategy.
void ApplyL1HotkeyDisplayAndAlgo(COrderMsg& o, const CHotKeyRow& row);

class CL1HotkeySender {
public:
    CL1HotkeySender(CL1OrderSender& sender, CL1OrderRules& rules, IL1OrderForm& form, IL1SendHost& host,
                    IOrderGate& gate)
        : m_sender(sender), m_rules(rules), m_form(form), m_host(host), m_gate(gate) {}

    int Position = 0;
    // The extended form, when it is the one shown: the row's stop type with its second price,
    // peg letters, and the current TIF, currency and broker come from its fields.
    IL1ExtForm* Extended = nullptr;
    bool AutoTstp = false;
    double TrailAmt = 0.0, TrailInc = 0.0;
    // The window takes a hotkey's account as soon as it is known (its commission, title and
    // position): the quantities by position that follow are that account's (Position is set).
    std::function<void(const std::string& acct)> AccountChosen;

    // The row's destination: Current the form's, empty or Default the window's default.
    std::string GetHotkeyDest(const CHotKeyRow& row) const;
    // Every order of the row, one destination list entry at a time when the row names a list.
    int SendHotkeyOrder(CHotKeyRow& row);
    // The row's orders to one destination (empty: the row's own). Answers how many the gate sent;
    // the after-send action follows only when one went out (or the count was below 1).
    int SendHotkeyOrderTo(CHotKeyRow& row, const std::string& dest);

    // Fills the form from the row. Answers false when the row needs the extended form (a side,
    // stop type, TIF, currency or broker this form cannot show): the caller hands over to it.
    bool ApplyHotkey(CHotKeyRow& row);

    // The price expression of a row against the form's price text (the offset included).
    std::string HotkeyPriceText(const CHotKeyRow& row, const std::string& formPrice, bool buy, int& typeCode) const;

private:
    // A price base's number with the quote: the application's reading, else bid, ask and last.
    double BaseValue(const std::string& base, double offset, const CQuoteInfo* quote) const;

    CL1OrderSender& m_sender;
    CL1OrderRules& m_rules;
    IL1OrderForm& m_form;
    IL1SendHost& m_host;
    IOrderGate& m_gate;
};
