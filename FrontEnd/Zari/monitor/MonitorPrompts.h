// What the monitor's commands ask of the trader: message boxes, the status-bar line and the
// dialogs the commands run, behind interfaces so the commands stay Qt-free and tests can answer.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Zari/tradefiles/ContraLists.h"
#include "FrontEnd/Zari/monitor/OrderChange.h"

class COrderUpdateItem;

namespace tvl::monitor {

class IMonitorPrompts {
public:
    virtual ~IMonitorPrompts() = default;
    // An information box (caption empty: the frame's title).
    virtual void Inform(const std::string& text, const std::string& caption) = 0;
    virtual void Warn(const std::string& text, const std::string& caption) = 0;
    // Yes and No, No the default; true for Yes.
    virtual bool Confirm(const std::string& text, const std::string& caption) = 0;
    // A line in the window's status bar.
    virtual void StatusText(const std::string& text) = 0;
};

// The quick fill dialog's answer.
struct QuickFillAnswer {
    int qty = 0;
    std::string price;    // as typed
    std::string contra;
    std::string time;     // "HHMMSS"
    bool clear = false;
};

// The change-selected dialog's answer: the price base (0 own prices, 1 last, 2 bid, 3 ask,
// 4 market) and the amount added.
struct ChangeSelectedAnswer {
    int base = 0;
    double amount = 0.0;
};

// The contra list of trade maintenance, read by its one reader.
using ContraList = tvl::maintenance::ContraList;

// The trade change dialog's answer: each field is changed only when its box is ticked.
struct TradeChangeAnswer {
    bool acctOn = false, clearOn = false, commOn = false, flagOn = false, contraOn = false;
    std::string acct;
    int clearChoice = 0;  // 0 sets Clear, 1 clears it
    std::string commName;
    int flagChoice = 0;   // 0 sets bit 0 of the flags, 1 clears it
    std::string contra;   // the chosen text
    ContraList contras;   // the list it was chosen from
};

// The quick change dialog's answer.
struct QuickChangeAnswer {
    int qty = 0;
    double price = 0.0;
};

class IMonitorDialogs {
public:
    virtual ~IMonitorDialogs() = default;
    virtual bool QuickFill(const COrderUpdateItem& order, QuickFillAnswer& out) { (void)order, (void)out; return false; }
    virtual bool ChangeSelected(ChangeSelectedAnswer& out) { (void)out; return false; }
    virtual bool ChangeTrades(TradeChangeAnswer& out) { (void)out; return false; }
    virtual bool QuickChange(const COrderUpdateItem& order, double price, QuickChangeAnswer& out) {
        (void)order, (void)price, (void)out;
        return false;
    }
    // "YYYYMMDD" in and out.
    virtual bool PriorDate(std::string& date) { (void)date; return false; }
    virtual bool Stagecoach(const COrderUpdateItem& order) { (void)order; return false; }
    // Runs the order change dialog from the starting values (focus on the price when priceFocus);
    // true with the accepted values.
    virtual bool ChangeOrder(const COrderUpdateItem& order, bool priceFocus, const ChangeValues& start,
                             ChangeValues& out) {
        (void)order, (void)priceFocus, (void)start, (void)out;
        return false;
    }
};

} // namespace tvl::monitor
