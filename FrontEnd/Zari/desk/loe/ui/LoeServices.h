// What the prepared-order list window needs of the running program: the rules' look-ups and
// settings, the order gate, quote subscriptions, the accounts and destinations, and the boxes.
#pragma once
#include "FrontEnd/Zari/desk/loe/model/LoeDefaults.h"
#include "FrontEnd/Zari/desk/loe/model/LoePriceCell.h"
#include "FrontEnd/Zari/desk/loe/model/LoeSend.h"
#include "FrontEnd/Zari/desk/loe/model/LoeSettings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CBaseFrame;
class COrderMsg;
class CQuoteInfo;

struct CLoeServices {
    tvl::loe::CLoePriceContext Prices;     // texts, PriceAsNum and the quote look-ups
    tvl::loe::CLoeDefaultSettings Defaults;
    tvl::loe::CLoeLookups Lookups;
    tvl::loe::CLoeSendRules Send;
    tvl::loe::CLoeFiles Files;
    std::string Trader;
    // The order gate: true when the order went out (a refusal has shown its own message).
    std::function<bool(COrderMsg&, CBaseFrame*, const CQuoteInfo*)> SendOrder;
    // Level-1 quotes of the rows' symbols for the window (on: subscribe with a snapshot).
    std::function<void(CBaseFrame*, const std::vector<std::string>&, bool)> RequestQuotes;
    // Order updates of the trader's accounts and the alerts, for the window.
    std::function<void(CBaseFrame*, bool)> RegisterForUpdates;
    std::function<std::vector<std::string>()> Accounts;
    std::function<std::vector<std::string>()> Destinations; // equity, enabled, not strategy ones
    std::function<std::string(unsigned)> Text;              // a resource text
    std::function<bool(const std::string& text, unsigned caption)> Ask;
    // The same question with No as the default button, for the questions before cancels.
    std::function<bool(const std::string& text, unsigned caption)> AskDefaultNo;
    std::function<void(const std::string& text, unsigned caption)> Warn;
    std::function<void(CBaseFrame*, bool previous)> ActivateNextWindow;
    // The station's values the entry lists follow, as they stand when asked.
    struct Station {
        char MarketMode = 0;          // 'L' keeps the lists to what that market takes
        bool ServerStop = false;      // the login's second stop-type switch
        unsigned Features = 0;        // feature word 0: 0x100 smart stops, 0x10000 trails, 0x20000 swipe
        bool ClosingPrices = false;   // station option bit 3: the MTL and CLO price keywords
    };
    std::function<Station()> StationNow;
    // Reads the order-entry settings again (after the settings sheet's OK).
    std::function<void(CLoeServices&)> Reload;
    // A command of the main window (57665 leaves the application).
    std::function<void(unsigned)> RunMainCommand;
    // The open window with this identity to the front (false: none is open).
    std::function<bool(std::uint32_t)> ActivateWindow;
    bool Swipe = false;               // station feature 0x20000: the SWIPE destination
    int QtyInc = 100;                 // the quantity edit's step
    double PriceInc = 0.01, PriceIncLR = 0, PriceIncShift = 0, PriceIncLRShift = 0; // the price edits' steps
    bool TransmitKey = false, EnterXmit = false, OrderConfirm = false, MultiCxlConfirm = false;
    std::array<int, 4> QtyIncs{100, 500, 1000, 100};
    std::array<double, 4> PriceIncs{0.01, 0.05, 0.10, 0.01};
};
