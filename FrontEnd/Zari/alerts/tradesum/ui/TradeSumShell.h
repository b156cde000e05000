// What the trade summary window needs of the running program: the cache's executions, orders,
// schedules and positions, the texts of a new row, registrations and the settings file.
#pragma once
#include "FrontEnd/Zari/alerts/tradesum/TradeSumRows.h"

#include <string>
#include <vector>

class CBaseFrame;
class CBaseMsg;
class CHotKeyRow;
class CHotKeyTable;

namespace tvl::tradesum {

class ITradeSumShell : public ITradeSumData {
public:
    // The cache's position records of every account it knows.
    virtual std::vector<TsPosition> Positions() const = 0;
    // The position record of a pushed position message (the cache has applied it), as the rows read it.
    virtual std::optional<TsPosition> PositionOf(const CBaseMsg& msg) const = 0;
    virtual std::optional<TsExecution> TradeOf(const CBaseMsg& msg, char& action) const = 0;
    // The day's executions of the cache (every instrument class).
    virtual std::vector<TsExecution> Trades() const = 0;
    virtual TsRowContext ContextFor(const std::string& acct, const std::string& sym) const = 0;
    // Dollars of the row's side class from its position record (0 without one).
    virtual double PositionDollars(const CTsSummaryRow& row) const = 0;
    virtual std::vector<std::string> AccountNames() const = 0;
    virtual void Register(CBaseFrame& window, bool on) = 0;
    virtual std::string Money(double amount, bool cents) const = 0;
    virtual std::string Title() const = 0;
    virtual std::string SettingsFile() const = 0;
    // The hotkey table in force (null while hotkeys are off) and a global action run for the window.
    virtual const CHotKeyTable* HotKeys() const = 0;
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) = 0;
    // The window's link group hears the symbol (empty passes on as it is).
    virtual void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) = 0;
    // The underlying of the first cached order of the class in the symbol; empty without one.
    virtual std::string UnderlyingOf(const std::string& sym, char instrument) const = 0;
    // A command of the main window (exit from the heading's menu).
    virtual void MainCommand(unsigned id) = 0;
    // Whether the station shows back-office accounts.
    virtual bool ShowBoAcct() const = 0;
    // The CUSIP of the cache's quote record of the symbol and class (empty when the record has
    // none); nothing when the cache has no record.
    virtual std::optional<std::string> QuoteCusip(const std::string& sym, char instrument) const = 0;
    // A registering quote request for the symbol and class; its reply comes to the window.
    virtual void RequestQuote(CBaseFrame& window, const std::string& sym, char instrument) = 0;
    // Ends every quote registration of the window (after a quote reply registered its symbols):
    // the window wants the reply's CUSIP, never the quotes that follow it.
    virtual void ReleaseQuotes(CBaseFrame& window) = 0;
};

} // namespace tvl::tradesum
