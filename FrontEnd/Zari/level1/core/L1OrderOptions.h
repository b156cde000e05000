// The per-window order defaults of an order entry window and the values its opener handed over;
// plain data shared by the rules, the checks, the sends and the window settings.
#pragma once
#include <string>

// Quantity and price defaults of one window ("OrderEntry-%d" DefQuantities, DefPrices ...).
struct CL1OrderOptions {
    int QtyToOpen = 100;
    int QtyToClose = 100; // <= 0 fixed |value|; 50 half; other values a percentage of the position
    int QtyToInc = 100;   // < 0: round |position| up to the next multiple of QtyToOpen
    bool QtyIsClose = false;
    bool RoundUp = false;   // [OES-Misc] RoundUp
    bool QtyPerSym = false; // [OES-General] QtyPerSym
    int AcctByPos = 2;      // [OES-General] AcctByPos: 0 most traded, 1 largest position, other none
    std::string FlatPrice, BuyPrice, SellPrice;
    double BuyInc = 0.0, SellInc = 0.0;
    int BuyStp = 0, SellStp = 0;
    bool PriceAsNum = false;
    bool PriceDef = true;
    std::string DefAcct = "*", DefDest = "*";
    std::string DefListed, DefOtc;
    // Pre-open defaults of [OES-General] (used while the quote has no opening price).
    std::string BuyPricePre, SellPricePre;
    double BuyIncPre = 0.0, SellIncPre = 0.0;
    int BuyStpPre = 0, SellStpPre = 0;
    // After a send ([OES-LevelOne] AfterAction, AfterFocus).
    int AfterAction = 2;
    int AfterFocus = 0;
    int PosChg = 0; // [OES-LevelOne] PosChg: 0 a position change reapplies the side and quantity
    int SymAcctChg = 0; // [OES-LevelOne] SymAcctChg: set, a new symbol's quote keeps the ticket's fields
};

// What the window was opened with; empty texts and quantity 0 mean "not given".
struct CL1Opener {
    std::string Side, Symbol, Acct, Tif, Price, Dest;
    int Qty = 0;
    int Count = 1; // orders per press of Send
    bool Flag = false;
    bool CentreMouse = false; // put the pointer on the Send button after start-up
};
