// What the order desk needs of the running program: the cache's orders and staged orders, the
// desk destinations, the order connection, quotes and order updates for the window, the texts.
#pragma once
#include "FrontEnd/Zari/desk/model/DeskOrderFilter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tvl::cache {
class ICacheHost;
}

class CBaseFrame;
class CHotKeyRow;
class CHotKeyTable;
class CBaseMsg;
class CDeskStageOrder;
class COrderMsg;
class COrderUpdateItem;

struct CDeskServices {
    // Every equity and option order of the cache; empty until the equity order list has arrived.
    std::function<std::vector<const COrderUpdateItem*>()> Orders;
    std::function<const COrderUpdateItem*(int recordId, char instrument)> FindOrder;
    // The order's destination has the real destination "DESK".
    std::function<bool(const COrderUpdateItem&)> IsDeskOrder;
    std::function<std::string(const COrderUpdateItem&)> PriceText, StatusText;
    // The shell's order-status colour (0x00BBGGRR) of the stage's live rows, scheme 100.
    std::function<unsigned(const COrderUpdateItem&)> StatusColour;
    // The order's price as the windows that take a drop read it.
    std::function<std::string(const COrderUpdateItem&)> DragPriceText;
    std::function<int(const COrderUpdateItem&)> StagedQty, WorkingQty;
    std::function<std::string(const COrderUpdateItem&, int id)> QuoteText;
    // The quote record's values the filters test; empty when the symbol has none.
    std::function<std::optional<tvl::desk::DeskQuoteValues>(const COrderUpdateItem&)> QuoteValues;
    // The condition texts of the column filters (dates and times in the user's form).
    std::shared_ptr<const tvl::cache::ICacheHost> FilterHost;
    // The settings store's price decimals as they stand (the average price cells); 2 without it.
    std::function<int()> PriceDecimals;
    // Sends a request on the order connection for the window; false without the connection.
    std::function<bool(CBaseFrame*, CBaseMsg&)> SendToServer;
    std::function<void(CBaseFrame*, bool)> RegisterForUpdates;
    std::function<void(CBaseFrame*, const std::string& sym, char instrument, bool on)> RequestQuote;
    // The staged desk orders of the cache, and a new one handed to it (it assigns the id).
    std::function<std::vector<CDeskStageOrder*>()> StagedOrders;
    std::function<void(std::unique_ptr<CDeskStageOrder>)> AddStaged;
    std::function<void(int stageId)> RemoveStaged;
    std::function<void(CDeskStageOrder&)> StagedEdited;
    // The order gate: true when the order went out (a refusal has shown its own message).
    std::function<bool(COrderMsg&, CBaseFrame*)> SendOrder;
    std::function<std::string(unsigned)> Text;
    std::function<void(const std::string&, unsigned caption)> Warn;
    // The server's date and time now, "%Y%m%d%H%M%S".
    std::function<std::string()> ServerNow;
    std::function<std::vector<std::string>()> Destinations;
    std::function<void(int recordId, char instrument)> OpenOrderHistory;
    std::function<void(unsigned)> RunMainCommand;
    // Starts the dollar-amount add-on for a desk order; a start that fails says so in the status bar.
    std::function<void(const COrderUpdateItem&)> StartDollarOrder;
    // The stage pane: the shell's price description of an order and its price rules for a send.
    std::function<void(const COrderUpdateItem&, std::string& price, double& number, std::string& kind)> PriceDescription;
    std::function<void(COrderMsg&, const std::string& price, const std::string& type, double second)> ApplyPriceType;
    std::function<bool()> MayChangeOrders;      // the order-change entitlement
    bool LocateOption = false;                  // the trader may enter short-sale locates
    std::function<std::string(const std::string& sym, char instrument)> DefaultDestination;
    std::function<int(const std::string& dest, char instrument)> DestDisplay;   // -1: none
    std::function<bool(const std::string& dest, char instrument)> IsDeskDestination;
    std::function<std::vector<std::string>()> Accounts;
    // The station's market mode ('L' keeps the time in force to DAY); 0 for none.
    std::function<char()> MarketMode;
    bool ExtraPriceTypes = false;               // the station offers the two extra price types
    // A Yes/No question; true for Yes.
    std::function<bool(const std::string& text, unsigned caption, bool defaultNo)> Ask;
    // The same question under a title built by the caller (a title text formatted with a value).
    std::function<bool(const std::string& text, const std::string& caption, bool defaultNo)> AskTitled;
    std::function<bool(const std::string& batch)> BatchIdInUse;   // an order of the cache carries it
    std::function<bool()> CancelConfirm;        // [OES-Misc] MultiCxlConfirm
    std::function<bool(const std::string& station)> IsTraderOrder;
    // The five [OES-Desk] switches the display dialog edits; Store writes them and tells every window.
    struct DeskChecks {
        bool EnforceQty = false, EnforcePrice = false, ShowOrders = true, L2ShowOrders = true;
        int DragQty = 0;
    };
    std::function<DeskChecks()> LoadDeskChecks;
    std::function<void(const DeskChecks&)> StoreDeskChecks;
    // An order window for a desk order, filled with the texts the desk hands on.
    struct OrderWindowTexts {
        std::string Sym, Side, Acct, Tif, Price, Dest;
        int Qty = 0;
        bool NoForward = false;
        // The desk order itself: an option order opens the options order window, which is handed
        // the order as its desk drag record.
        int RecordId = 0;
        char Instrument = 'E';
        std::string DeskRecord;
    };
    std::function<void(bool levelOne, const OrderWindowTexts&)> OpenOrderWindow;
    // The window link: a symbol to the frame's link group, an empty one to it.
    std::function<void(CBaseFrame*, const std::string& sym, const std::string& underlying)> LinkSymbol;
    std::function<void(CBaseFrame*)> SendEmptyLinkSymbol;
    std::function<void(const std::string& sym)> OpenStockChart;
    std::function<void(const std::string& sym)> StartChart;   // the chart program
    // The hotkey table in force (null while hotkeys are off) and the shell's window-wide actions.
    std::function<const CHotKeyTable*()> HotKeys;
    std::function<void(CBaseFrame*, const CHotKeyRow&)> RunGlobalHotkeyAction;
    std::string Trader;
    std::string SettingsFile;
    // The file of the template section "Desk-0", the defaults of new desk windows.
    std::string TemplateFile;
    // Another desk window was open when this one was made: one started from the template then
    // takes the template's size but leaves its place to the window system.
    bool OtherDeskOpen = false;
    // The window comes back from the saved window list: it takes its link group, stacking, tab stop
    // and snapping from its section.
    bool Restore = false;
};
