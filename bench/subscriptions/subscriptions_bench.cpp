// One quote distributed the way the front end does it: the satellite registry encodes it once and
// sends the bytes to 5 connections, then the window table calls 50 windows. The reference run does
// the same work by hand: one encode into a reused buffer, 5 sends and 50 virtual calls.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "FrontEnd/Zari/subscriptions/OldRegistration.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "msg/marketdata/quote/QuoteMsg.h"

// Every allocation of the program is counted, so each run reports its allocations per quote.
static std::atomic<long> g_allocations{0};

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// The counting operator new above takes its memory from malloc, so free is its match; GCC sees
// the standard operator new inlined at the benchmarks' registrations and reports a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kWindows = 50;
constexpr int kSatellites = 5;

struct CountingWindow : CRegBase {
    void OnSubscribedData(CBaseMsg* msg, void* item) override
    {
        benchmark::DoNotOptimize(msg);
        benchmark::DoNotOptimize(item);
        ++calls;
    }
    long calls = 0;
};

struct CountingConnection : CRegConnection {
    bool Send(const char* text, int len, bool) override
    {
        benchmark::DoNotOptimize(text);
        bytes += len;
        return true;
    }
    long bytes = 0;
};

void FillQuote(CQuoteMsg& q)
{
    q.Sym = "IBM";
    q.Object = "IBM@E";
    q.LastPrice = 187.25;
    q.BidPrice = 187.24;
    q.AskPrice = 187.26;
    q.LastSize = 300;
}

struct Subscribers {
    std::vector<std::unique_ptr<CountingWindow>> windows;
    std::vector<std::unique_ptr<CountingConnection>> satellites;
    Subscribers()
    {
        for (int i = 0; i < kWindows; ++i)
            windows.push_back(std::make_unique<CountingWindow>());
        for (int i = 0; i < kSatellites; ++i)
            satellites.push_back(std::make_unique<CountingConnection>());
    }
};

void BM_DistributeThroughTables(benchmark::State& state)
{
    Subscribers subs;
    CRegTable table;
    COldRegistration registry;
    table.SetSatelliteRegistry(&registry);
    registry.SetWindowTable(&table);
    for (auto& w : subs.windows)
        table.Register("IBM@E", MsgTypes::QuoteMsg, w.get());
    for (auto& c : subs.satellites)
        registry.Register("IBM@E", MsgTypes::QuoteMsg, c.get());
    CQuoteMsg quote;
    FillQuote(quote);
    int item = 0;
    const long before = g_allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.Dispatch(quote, quote.Object));
        benchmark::DoNotOptimize(table.Dispatch(&quote, quote.Object, &item));
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                  benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
    for (auto& c : subs.satellites)
        benchmark::DoNotOptimize(c->bytes);
}
BENCHMARK(BM_DistributeThroughTables);

// The session's case: no satellites, only the window table, with 1 to 50 windows on the key.
void BM_WindowTableOnly(benchmark::State& state)
{
    Subscribers subs;
    CRegTable table;
    COldRegistration registry;
    table.SetSatelliteRegistry(&registry);
    registry.SetWindowTable(&table);
    const auto windows = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < windows; ++i)
        table.Register("IBM@E", MsgTypes::QuoteMsg, subs.windows[i].get());
    CQuoteMsg quote;
    FillQuote(quote);
    int item = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.Dispatch(quote, quote.Object));
        benchmark::DoNotOptimize(table.Dispatch(&quote, quote.Object, &item));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WindowTableOnly)->Arg(1)->Arg(5)->Arg(50);

void BM_PlainCallbacksAndOneEncode(benchmark::State& state)
{
    Subscribers subs;
    std::vector<CRegBase*> windows;
    for (auto& w : subs.windows)
        windows.push_back(w.get());
    CQuoteMsg quote;
    FillQuote(quote);
    std::string buffer;
    buffer.reserve(1024);
    int item = 0;
    const long before = g_allocations;
    for (auto _ : state) {
        buffer.clear();
        quote.TvlEncode(buffer);
        for (auto& c : subs.satellites)
            c->Send(buffer.data(), static_cast<int>(buffer.size()), true);
        for (CRegBase* w : windows)
            w->OnSubscribedData(&quote, &item);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                  benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainCallbacksAndOneEncode);

} // namespace
