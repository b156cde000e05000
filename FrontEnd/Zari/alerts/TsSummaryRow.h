// One row of the trade summary: an account's shares, amount and average price in one symbol, side
// class and instrument class. The allocation dialog also keys its trade rows by open/close.
#pragma once
#include <string>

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

    // Adds an execution: quantity and amount grow, the average follows (0 while no quantity).
    void AddFill(int qty, double price);
};
