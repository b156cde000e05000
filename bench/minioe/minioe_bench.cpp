// 1,000 pushed quotes through a mini order entry window, each changed field repainted at once, and
// the same quotes copied into a quote record with its derived values, for comparison.
#include <memory>

#include <benchmark/benchmark.h>

#include <QApplication>

#include "FrontEnd/Zari/level1/mini/ui/MiniOeFrame.h"
#include "msg/orders/OrderMsg.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_minioe";
    static char* argv[] = {name, nullptr};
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

struct NoApp : IL1SendHost, IMoeHost {
    void Warn(const std::string&, int) override {}
    bool ConfirmOrder(const COrderMsg&) override { return true; }
    bool OrderConfirmOn() const override { return false; }
    bool AccountKnown(const std::string&) const override { return true; }
    std::string CommissionName(const std::string&) const override { return {}; }
    std::vector<std::string> DestList(const std::string&) const override { return {}; }
    unsigned Features2() const override { return 0; }
    unsigned Features5() const override { return 0; }
    char DefaultTif(const std::string&) const override { return 'D'; }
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
    std::string ResolvePrice(const std::string& e, const CQuoteInfo*) const override { return e; }
};

struct NoGate : IOrderGate {
    bool SendOrder(COrderMsg&, const CQuoteInfo*) override { return true; }
};

CQuoteInfo Quote(int i)
{
    CQuoteInfo q;
    q.Sym = "IBM";
    q.BidPrice = 100 + 0.01 * (i % 50);
    q.AskPrice = q.BidPrice + 0.02;
    q.BidSize = 100 * (1 + i % 5);
    q.AskSize = 100 * (1 + i % 7);
    q.LastPrice = q.BidPrice + 0.01 * (i % 3);
    q.OpenPrice = 99.5;
    q.ClosePrice = 99;
    return q;
}

void BM_PushesThroughMiniWindow(benchmark::State& state)
{
    App();
    NoContext ctx;
    NoApp app;
    NoGate gate;
    CMoeFrameServices s;
    s.Gate = &gate;
    s.Context = &ctx;
    s.App = &app;
    s.Moe = &app;
    s.WindowNumber = 1;
    CMiniOeFrame frame(s, "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    const CQuoteInfo reply = Quote(0);
    frame.OnQuoteReply(&reply);
    std::vector<CQuoteInfo> pushes;
    for (int i = 0; i < 1000; ++i)
        pushes.push_back(Quote(i));
    for (auto _ : state) {
        for (std::size_t i = 0; i < pushes.size(); ++i)
            frame.OnQuotePush(pushes[i], i % 2 ? 0x2 : 0x4);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PushesThroughMiniWindow)->Unit(benchmark::kMicrosecond);

void BM_PushesIntoRecord(benchmark::State& state)
{
    std::vector<CQuoteInfo> pushes;
    for (int i = 0; i < 1000; ++i)
        pushes.push_back(Quote(i));
    CQuoteInfo record;
    for (auto _ : state) {
        for (const CQuoteInfo& q : pushes) {
            record = q;
            record.ComputeDerivedValues();
        }
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PushesIntoRecord)->Unit(benchmark::kMicrosecond);

} // namespace
