// One row of the trade summary: an account's shares, amount and average price in one symbol, side
// class and instrument class. The allocation dialog also keys its trade rows by open/close.
#pragma once
#include <map>
#include <string>
#include <vector>

class CPositionItemEx;

class CTsSummaryRow {
public:
    virtual ~CTsSummaryRow() = default;

    int Qty = 0;
    double Amount = 0.0;
    double AvgPrice = 0.0;
    std::string Acct;
    std::string SideLabel;
    std::string Sym;
    char Instrument = 0;
    // What the allocation dialog adds: its row key, the open/close letter and the destination text.
    std::string Key;
    char OpenClose = 0;
    std::string Dest;

    // What the trade summary window adds: the position record it reads (the cache's, not owned),
    // whether the filter shows it, the commission, fee and net, the descriptive texts, and the
    // executions attached with each order's commission (their number is the row's order count).
    const CPositionItemEx* Position = nullptr;
    bool Shown = false;
    double Commission = 0.0;
    double Fees = 0.0;
    double Net = 0.0;
    std::string Cusip, BoAcct, AcctDescription, Currency, SettleDate, TradeDate;
    // The row's side class by its fixed code: "B", "S" or "SS" (SideLabel is only its text).
    std::string SideCode;
    std::vector<int> TradeIds;
    std::map<int, double> OrderCommissions;

    // Adds an execution: quantity and amount grow, the average follows (0 while no quantity).
    void AddFill(int qty, double price);
};
