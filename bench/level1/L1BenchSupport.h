// What the order window benches share: an offscreen application, an order context, send host and
// gate that answer everything at once, a stream of pushed quotes, and the quote record baseline.
#pragma once
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/core/L1OrderContext.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "msg/orders/OrderMsg.h"

namespace l1bench {

inline QApplication& App(const char* program)
{
    static int argc = 1;
    static std::string name = program;
    static char* argv[] = {name.data(), nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

struct NoContext : IL1OrderContext {
    std::string DefaultDestForSymbol(const std::string&) const override { return {}; }
    std::string DefaultAcctForSymbol(const std::string&) const override { return {}; }
    int SymbolOrderQty(const std::string&) const override { return 0; }
    int SymbolTradingUnit(const std::string&) const override { return 0; }
    int PerSymbolQty(const std::string&) const override { return 0; }
    std::string MostTradedAcct(const std::string&) const override { return {}; }
    std::string LargestPositionAcct(const std::string&) const override { return {}; }
    std::string DefaultAcctForDest(const std::string&) const override { return "ACC"; }
    std::string DefaultDestForQuote(const CQuoteInfo*) const override { return "DEST"; }
};

// Confirms, knows and allows everything; tif is the default time in force it answers.
struct NoSendHost : IL1SendHost {
    explicit NoSendHost(char tif) : m_tif(tif) {}
    void Warn(const std::string&, int) override {}
    bool ConfirmOrder(COrderMsg&) override { return true; }
    bool OrderConfirmOn() const override { return false; }
    bool AccountKnown(const std::string&) const override { return true; }
    std::string CommissionName(const std::string&) const override { return {}; }
    std::vector<std::string> DestList(const std::string&) const override { return {}; }
    unsigned Features2() const override { return 0; }
    unsigned Features5() const override { return 0; }
    char DefaultTif(const std::string&) const override { return m_tif; }
    bool IsListedSymbol(const std::string&) const override { return true; }
    char SideTextToChar(const std::string&) const override { return 'B'; }
    void SplitSymbol(const std::string& s, std::string& r, std::string& c) const override
    {
        r = s;
        c.clear();
    }
    void ApplyPriceType(COrderMsg&, const std::string&, const CQuoteInfo*) override {}
    void CloseWindow() override {}
    void ClearSymbol() override {}
    void ApplySymbolDefaults() override {}

private:
    char m_tif;
};

struct NoGate : IOrderGate {
    bool SendOrder(COrderMsg&, const CQuoteInfo*) override { return true; }
};

// The prices every pushed quote of the benches carries; each bench adds the sizes it shows.
inline CQuoteInfo PricedQuote(int i)
{
    CQuoteInfo q;
    q.Sym = "IBM";
    q.BidPrice = 100 + 0.01 * (i % 50);
    q.AskPrice = q.BidPrice + 0.02;
    q.LastPrice = q.BidPrice + 0.01 * (i % 3);
    q.OpenPrice = 99.5;
    q.ClosePrice = 99;
    return q;
}

// The 1,000 pushes a bench feeds, made by its own quote maker.
inline std::vector<CQuoteInfo> QuoteStream(CQuoteInfo (*quote)(int))
{
    std::vector<CQuoteInfo> pushes;
    for (int i = 0; i < 1000; ++i)
        pushes.push_back(quote(i));
    return pushes;
}

// The baseline: the same quotes copied into one record with its derived values.
inline void PushIntoRecord(benchmark::State& state, const std::vector<CQuoteInfo>& pushes)
{
    CQuoteInfo record;
    for (auto _ : state) {
        for (const CQuoteInfo& q : pushes) {
            record = q;
            record.ComputeDerivedValues();
        }
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pushes.size()));
}

} // namespace l1bench
