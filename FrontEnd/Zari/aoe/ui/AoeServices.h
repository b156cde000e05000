// What the advanced order entry window needs of the running program: texts and destinations, the
// accounts, the order gate, quotes and order updates for the window, the boxes and the desk.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeSend.h"
#include "FrontEnd/Zari/aoe/ui/AoeUpDown.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CBaseFrame;
class COrderMsg;
class COrderUpdateItem;

struct CAoeServices {
    tvl::aoe::CAoeRowContext Row;          // texts, real destinations, the locate option
    // Equity strategy destinations that are enabled, without "*".
    std::function<std::vector<std::string>()> Destinations;
    std::function<std::vector<std::string>()> Accounts;
    // The station's market mode ('L' keeps orders to the day) and the times in force the trader
    // is offered, as they stand when asked.
    std::function<char()> MarketMode;
    std::function<std::vector<std::string>()> OfferedTifs;
    // The order gate: true when the order went out (a refusal has shown its own message);
    // keepMinQty: the order's minimum quantity is its own, not the gate's default.
    std::function<bool(COrderMsg&, CBaseFrame*, bool keepMinQty)> SendOrder;
    std::function<void(COrderMsg&, const std::string& price, const std::string& priceType)> ApplyPriceType;
    std::function<std::string(const std::string& text, const std::string& strategy, const std::string& dest)>
        RiskValue;
    std::function<std::string(const std::string& value, const std::string& strategy, const std::string& dest)>
        RiskText;
    std::function<char(const std::string& sym)> ListingExch;
    std::function<void(CBaseFrame*, const std::vector<std::string>&, bool)> RequestQuotes;
    // Order updates (19, 144) and order ids (63) of the trader's accounts for the window.
    std::function<void(CBaseFrame*, bool)> RegisterForUpdates;
    std::function<bool(const std::string& text, unsigned caption)> Ask;
    std::function<void(const std::string& text, unsigned caption)> Warn;
    // The desk window a drag came from deletes the staged orders that were dragged; false when
    // that window is no longer open.
    std::function<bool(std::uint32_t deskWindow, const std::vector<int>& stageIds)> DeleteDeskStageOrders;
    std::function<void(unsigned)> RunMainCommand;
    std::function<void(CBaseFrame*, bool previous)> ActivateNextWindow;
    // The child orders: the cache's equity orders (in the map's order), one by record id, whether
    // the equity order list has arrived, and how an order's status and price read.
    std::function<std::vector<const COrderUpdateItem*>()> EquityOrders;
    std::function<const COrderUpdateItem*(int recordId)> FindOrder;
    std::function<bool()> OrderListArrived;
    std::function<std::string(const COrderUpdateItem&)> StatusText;
    std::function<std::uint32_t(const COrderUpdateItem&)> StatusColour;   // 0xRRGGBB
    std::function<std::string(const COrderUpdateItem&)> PriceText;
    std::function<bool()> MayChangeOrders;                                 // the order-change right
    std::function<void(int recordId)> OpenOrderHistory;
    std::function<std::string(double)> AvgPriceText;                     // the application's price decimals
    std::function<int()> QtyIncrement;                                     // the order-entry quantity step
    std::function<CAoePriceIncs()> PriceIncrements;                        // the order-entry price steps
    std::string Trader;
    std::string SettingsFile;
    std::string ListFile;                    // the staged list file of the window
    std::string PriceWords[2];               // texts 2879 and 3063, the dialogs' price lists
    // Whether the trader's list of offered prices holds a price text, as it stands when asked:
    // the grids' price cells offer only those.
    std::function<bool(const std::string&)> PriceOffered;
    std::string CloseWord;                   // text 3064 when the trader's close types hold it
    // The order-entry settings' default locate broker, as it stands: the one choice of the
    // window's locate-broker lists (the window's own default is what they show).
    std::function<std::string()> LocateBroker;
    // A stored (English) choice word in the display language, and back.
    std::function<std::string(const std::string&)> ShownWord, StoredWord;
    // Reads the close word again from the trader's close types.
    std::function<void(CAoeServices&)> ReadPriceWords;

    // What building an order of symbol sym needs: the row texts, its listing exchange and the
    // gate's risk and price rules.
    tvl::aoe::CAoeSendContext SendContext(const std::string& sym) const
    {
        tvl::aoe::CAoeSendContext ctx;
        ctx.Row = Row;
        ctx.ListingExch = ListingExch ? ListingExch(sym) : 0;
        ctx.RiskValue = RiskValue;
        ctx.ApplyPriceType = ApplyPriceType;
        return ctx;
    }
};
