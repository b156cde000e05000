// What the algo order window asks of the application: quotes, the borrow question, positions,
// accounts and destinations, the order-entry switches, and the shell's window moves.
#pragma once
#include "FrontEnd/Zari/algo/window/AlgoKeypad.h"
#include "FrontEnd/Zari/algo/window/AlgoOrderLists.h"

#include <functional>
#include <string>
#include <vector>

class CBaseFrame;

struct CAlgoFrameServices {
    std::string SettingsFile;   // the window settings file; empty: nothing read or written
    int WindowNumber = 0;       // 0 a new window (template "AlgoOE-0"), else the restored number
    bool NoOtherWindow = true;  // no other algo window is open
    std::function<void(const std::string& symbol, bool subscribe)> RequestQuote;
    // Sends 175 with "account,root"; false without a server connection.
    std::function<bool(const std::string& text, const std::string& acct)> SendBorrowRequest;
    std::function<int(const std::string& root, const std::string& acct, char instrument)> PositionOf;
    std::function<std::vector<std::string>()> Accounts;
    std::function<std::vector<CAlgoDestEntry>()> Destinations;
    std::function<bool(const std::string& label)> TifEnabled, PriceTypeEnabled;
    std::function<std::string(double value, int priceCode)> FormatPrice; // in the quote's price format
    std::function<void(const std::string& symbol, int group)> BroadcastLinkedSymbol;
    std::function<void(bool previous)> ActivateNextWindow;
    std::function<bool()> Connected;  // the order connection is up (the status bar's icon)
    std::function<void()> ExitApplication;
    char OrderMode = 0;               // 'L': DAY orders only
    bool ColorCtrls = true;            // [OES-LevelOne] ColorCtrls: the side colours the side field
    bool AcctInTitle = false, SymOnLeft = false, TickSign = false, AlphaSym = false;
    CAlgoKeypadSettings Keypad;
};
