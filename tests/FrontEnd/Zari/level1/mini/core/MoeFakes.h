// The Level 1 fakes with what the mini window asks beyond them: prices resolved from a table, a
// day TIF, a default currency and a gate that records the fields the mini tests look at.
#pragma once
#include <map>

#include "FrontEnd/Zari/level1/mini/core/MoeOrderModel.h"
#include "tests/FrontEnd/Zari/level1/core/L1Fakes.h"

namespace moetest {

struct FakeHost : l1test::FakeHost, IMoeHost {
    std::map<std::string, std::string> resolved; // expression -> number text
    std::vector<int> levelOneRepeats;
    std::string ResolvePrice(const std::string& e, const CQuoteInfo*) const override
    {
        auto it = resolved.find(e);
        return it == resolved.end() ? e : it->second;
    }
    void OpenLevelOne(const COrderMsg&, int repeat) override { levelOneRepeats.push_back(repeat); }
    // A number is a limit price; a stop type's text makes a stop with its second price (or the
    // price itself), as the order gate's price step does. The type texts are kept.
    std::vector<std::string> stopTypes;
    void ApplyPriceType(COrderMsg& o, const std::string& price, const CQuoteInfo*) override
    {
        o.LmtPrice = std::atof(ResolvePrice(price, nullptr).c_str());
        o.PriceType = o.LmtPrice > 0 ? 5 : 0;
    }
    void ApplyStopPriceType(COrderMsg& o, const std::string& price, const std::string& type, double second,
                            const CQuoteInfo* q) override
    {
        stopTypes.push_back(type);
        ApplyPriceType(o, price, q);
        if (!type.empty()) {
            o.PriceType = 7;
            o.StpPrice = second > 0 ? second : o.LmtPrice;
        }
    }
    // A one-letter class after the last dot ("IBM.N"); none otherwise, as the application splits.
    void SplitSymbol(const std::string& s, std::string& root, std::string& cls) const override
    {
        const auto dot = s.rfind('.');
        const bool suffix = dot != std::string::npos && dot + 2 == s.size();
        root = suffix ? s.substr(0, dot) : s;
        cls = suffix ? s.substr(dot + 1) : std::string();
    }
    char DefaultTif(const std::string&) const override { return 'D'; }
    std::string DefaultCurrency(const std::string&, const CQuoteInfo*) const override { return "USD"; }
};

struct Gate : IOrderGate {
    struct Sent {
        char Side;
        int Qty;
        std::string Sym, Dest, Acct, Currency, SettCurrency;
        double LmtPrice;
        int PriceType, OrderFlags;
        char Source;
    };
    std::vector<Sent> sent;
    bool accept = true;
    bool SendOrder(COrderMsg& o, const CQuoteInfo*) override
    {
        sent.push_back({o.Side, o.Qty, o.Sym, o.Dest, o.Acct, o.Currency, o.SettCurrency, o.LmtPrice, o.PriceType,
                        o.OrderFlags, o.Source});
        return accept;
    }
};

} // namespace moetest
