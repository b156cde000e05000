// What a chart window asks of the program around it: chart and quote requests on its behalf, the
// symbol's quote record, the application switches it reads, and its user texts.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class CBaseFrame;
class CChartRqstMsg;
class CHotKeyRow;
class CHotKeyTable;
class CQuoteInfo;
class CTradeUpdateItem;

namespace tvl::chart {
class ChartOverrides;
}

namespace tvl::chart {

class IChartWindowHost {
public:
    virtual ~IChartWindowHost() = default;
    // The request goes to the symbol's chart service with the window as its source.
    virtual void RequestChart(CChartRqstMsg& rq, CBaseFrame& window) = 0;
    // Level 1 quotes of the symbol to the window (with a snapshot), or no longer.
    virtual void SubscribeSymbolQuote(CBaseFrame& window, const std::string& symbol, bool on) = 0;
    virtual const CQuoteInfo* QuoteRecord(const std::string& symbol) const = 0;
    // Quotes flagged 0x40 count as trades, with their second size.
    virtual bool AltSizeSwitch() const = 0;
    virtual std::string Text(int id) const = 0;
    // A number with the application's default decimals (fired line alerts show their level so).
    virtual std::string FormatNumberDefault(double value) const {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }
    // The file of the window sections (".\$TvlLast.ini" or the loaded layout's), and the one that
    // holds the "StockChart-0" template.
    virtual std::string SettingsFile() const = 0;
    virtual std::string TemplateFile() const = 0;
    // The current layout's name (empty when none), and whether a layout is being saved or loaded.
    virtual std::string CurrentLayout() const = 0;
    virtual bool InLayoutChange() const = 0;

    // Whether the station may see data of an entitlement id (127 always).
    virtual bool Entitled(int id) const { return true; }
    // The caption puts the symbol first ("[IBM] ...") when the application's setting says so.
    virtual bool SymbolFirst() const { return false; }
    // The hotkey table in force (null while hotkeys are off), and a row's application-wide action.
    virtual const CHotKeyTable* HotKeys() const { return nullptr; }
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) {}
    // The window's symbol to the windows of a link group (0: the window's own group's notice).
    virtual void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) {}
    virtual void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) {}
    // A symbol dropped on the window, for the automation clients, with the window's link group.
    virtual void QueueLinkEvent(int group, const std::string& text1, const std::string& text2) {}
    // Another chart window, empty (no symbol).
    virtual void OpenChart() {}
    // The trader's trade updates of every account to the window (types 20, 131, 145, 147), or no longer.
    virtual void RegisterTradeUpdates(CBaseFrame& window, bool on) {}
    // Whether the executions can be shown: the login progress is gone and the cache holds the
    // whole equity trade list; and the cache's executions of an instrument class ('E', 'F', 'O', 'X').
    virtual bool ExecutionsReady() const { return false; }
    virtual std::vector<const CTradeUpdateItem*> Executions(char instrument) const { return {}; }
    // The bars corrected by hand in this run, shared by every chart window; and the notice to the
    // chart windows but `except` that the corrections of a "symbol_interval_" prefix changed.
    virtual ChartOverrides* Overrides() { return nullptr; }
    virtual void BroadcastChartDataChanged(CBaseFrame* except, const std::string& prefix) {}
};

}  // namespace tvl::chart
