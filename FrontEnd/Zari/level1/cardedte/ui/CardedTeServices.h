// What the carded trade entry window needs of the application: quotes, the order connection, the
// account list, destination and instrument lookups, the clock, message boxes and the reject popup.
#pragma once
#include <functional>
#include <string>
#include <vector>

class CTradeMaintRqstMsg;

struct CCteFrameServices {
    // A quote request for the symbol (subscribe false: a snapshot only; unsubscribe when stop).
    std::function<void(const std::string& symbol, bool subscribe)> RequestQuote;
    std::function<void(const std::string& symbol)> Unsubscribe;
    // Stamps the connection's source and origin fields and sends; false without an order connection.
    std::function<bool(CTradeMaintRqstMsg& request)> SendToServer;
    std::function<std::vector<std::string>()> Accounts;
    std::function<std::string(const std::string& name, char instrument)> DestinationIdForName;
    std::function<char(const std::string& symbol)> ClassifyInstrument;
    std::function<std::string()> Now; // local "%Y%m%d%H%M%S"
    std::function<void(const std::string& text, int captionId)> Warn;
    std::function<bool(const std::string& text, int captionId)> Ask; // Yes
    std::function<void()> ShowTradeReject; // one execution-report popup, owned by the window
    std::function<bool(int stationEntitlement)> IsPermitted;
    // A quote's price in its own price format (code) at the trader's precision.
    std::function<std::string(double price, int priceCode)> FormatPrice;
    bool TradeMaintCfrm = false;              // [OES-Misc] TradeMaintCfrm
    bool EnterXmit = false, EnterXmitSymbol = false, TransmitKey = false; // [OES-Misc]
    bool NumPadQty = false, QuickOeQty = false;   // [OES-Misc]
    bool ExactQty = false, ShiftThousands = false; // [OES-QuickOE]
    // The application's preset quantity of a numeric-pad digit (10 for the 0 key), shifted or not.
    std::function<int(int digit, bool shifted)> NumpadPresetQty;
    // [OES-General] QtyInc, PriceInc, PriceIncLR, PriceIncShift and PriceIncLRShift: the steps of
    // the quantity and price boxes (their spins and arrow keys).
    int QtyInc = 100;
    double PriceInc = 0.01, PriceIncLR = 0.01, PriceIncShift = 0.01, PriceIncLRShift = 0.01;
    // The shell's window cycling (Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Left, Ctrl+Right) from this window.
    std::function<void(void* fromWindow, bool previous)> ActivateNextWindow;
    std::string SettingsFile;
    // The store's switches above as they stand now (confirmation, Enter and numeric-pad keys),
    // read again at a settings change; null: the window keeps those it was built with.
    std::function<void(CCteFrameServices& into)> ReadGlobals;
    int WindowNumber = 0;
    bool NoOtherWindow = true;
    std::string Trader, Label;
};
