// What the order rules ask of the application: positions, per-symbol choices, destination and
// account defaults. The frame answers from the shell and the cache; tests answer from a table.
#pragma once
#include <string>

class CQuoteInfo;

class IL1OrderContext {
public:
    virtual ~IL1OrderContext() = default;
    // Per-symbol values of the shell; an empty text or a quantity below 1 means none.
    virtual std::string DefaultDestForSymbol(const std::string& symbol) const = 0;
    virtual std::string DefaultAcctForSymbol(const std::string& symbol) const = 0;
    virtual int SymbolOrderQty(const std::string& symbol) const = 0;
    virtual int SymbolTradingUnit(const std::string& symbol) const = 0;
    virtual int PerSymbolQty(const std::string& symbol) const = 0;
    // Accounts holding a position in the root, by tickets traded or by largest |opening position|.
    virtual std::string MostTradedAcct(const std::string& root) const = 0;
    virtual std::string LargestPositionAcct(const std::string& root) const = 0;
    virtual std::string DefaultAcctForDest(const std::string& dest) const = 0;
    virtual std::string DefaultDestForQuote(const CQuoteInfo* quote) const = 0;
};
