// A limit order through the gate while the account holds 1,000 positions and N open orders
// (--open_orders=100,1000,10000), the buying-power exposure built by the program's own code: by the
// account's groups of open orders, and by the walk over every open order it did before; the same
// orders spread over ten accounts; and the same order encoded once for the wire, for comparison.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/ordersend/AccountExposure.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "bench/support/BenchSizes.h"
#include "msg/account/Position.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

namespace {

// The cache keeps its local account file in the working folder: the runs keep theirs in a scratch one.
struct GateScratchDir {
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench_ordersend_" + std::to_string(::getpid()));
    GateScratchDir() {
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    ~GateScratchDir() {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
};

// The scripted host over a real cache: the equity money rule builds the exposure of every position
// and open order of the account with the new order and holds it to the buying power.
struct BookHost : tvltest::FakeGateHost {
    GateScratchDir scratch;
    tvltest::FakeCacheHost cacheHost;
    CBaseCache cache{cacheHost};
    bool byWalk = false;
    double limit = 1e12;
    double lastExposure = 0;
    BookHost(int orders, int accounts, bool walk) : byWalk(walk) {
        for (int a = 0; a < accounts; ++a) {
            const std::string acct = "ACC" + std::to_string(a + 1);
            AddAccount(acct).Flags = 0x40000000;
            auto item = std::make_unique<CAcctItem>();
            item->Acct = acct;
            item->NetLiq = 1e6;
            cache.m_mapAccounts.Set(acct, std::move(item));
        }
        for (int i = 0; i < 1000; ++i) {
            const std::string sym = "S" + std::to_string(i);
            AddQuote(sym, 10 + i % 50);
            CPositionMsg m;
            m.Acct = "ACC1";
            m.Sym = sym;
            m.Instrument = 'E';
            const int qty = 100 * (1 + i % 9);
            m.DayOpeningPos = i % 3 != 0 ? qty : -qty;
            (i % 3 != 0 ? m.SharesBot : m.SharesSld) = qty;
            m.PositionCost = -(10.0 + i % 50) * m.DayOpeningPos;
            cache.UpdatePosition(m);
        }
        for (int i = 0; i < orders; ++i) {
            COrderUpdateMsg u;
            u.Instrument = 'E';
            u.RecordId = i + 1;
            u.Acct = "ACC" + std::to_string(1 + i % accounts);
            u.Sym = "S" + std::to_string(i % 1000);
            u.Side = i % 2 == 0 ? 'B' : 'S';
            u.Status = 13;
            u.LvsQty = 100 * (1 + i % 4);
            u.LmtPrice = i % 4 == 3 ? 0.0 : 10.0 + i % 50;  // every fourth at the market, valued by its quote
            cache.UpdateOrder(u, 'E');
        }
        AddQuote("IBM", 100);
        settings["OES-Misc/PriceWarnConfirm"] = "0";
    }
    bool CheckEquityAccountRules(COrderMsg& order, const void*, const void*) override {
        using namespace tvl::ordersend;
        const auto map = byWalk ? BuildAccountExposureByWalk(cache, *this, order.Acct, order, true, true, false, MoneyValue)
                                : BuildAccountExposure(cache, *this, order.Acct, order, true, true, false, MoneyValue);
        lastExposure = TotalExposure(map);
        return lastExposure <= limit;
    }
};

void Fill(COrderMsg& o) {
    o.AddReason(MsgReasons::Create);
    o.Acct = "ACC1";
    o.Sym = "IBM";
    o.Side = 'B';
    o.Qty = 100;
    o.PriceType = 5;
    o.LmtPrice = 100;
    o.Tif = 'D';
    o.Dest = "NSDQ";
}

const int kWindow = 1;

void Submit(benchmark::State& state, int accounts, bool walk) {
    BookHost host(static_cast<int>(state.range(0)), accounts, walk);
    COrderSender sender(host);
    for (auto _ : state) {
        COrderMsg o;
        Fill(o);
        // A new second for every order: the send rate never queues one.
        ++host.now;
        benchmark::DoNotOptimize(sender.SubmitOrder(o, nullptr, &kWindow, true, nullptr));
        if (host.written.size() > 4096)
            host.written.clear();
        host.registered.clear();
    }
    if (host.written.empty())
        state.SkipWithError("no order reached the wire");
    state.counters["exposure"] = host.lastExposure;
}
void BM_SubmitLimitOrderWithBook(benchmark::State& state) { Submit(state, 1, false); }
void BM_SubmitLimitOrderWithBookByWalk(benchmark::State& state) { Submit(state, 1, true); }
void BM_SubmitLimitOrderDeskOf10(benchmark::State& state) { Submit(state, 10, false); }
void BM_SubmitLimitOrderDeskOf10ByWalk(benchmark::State& state) { Submit(state, 10, true); }
tvl::bench::Deferred submit([] {
    for (auto [name, fn] : {std::pair{"BM_SubmitLimitOrderWithBook", &BM_SubmitLimitOrderWithBook},
                            std::pair{"BM_SubmitLimitOrderWithBookByWalk", &BM_SubmitLimitOrderWithBookByWalk},
                            std::pair{"BM_SubmitLimitOrderDeskOf10", &BM_SubmitLimitOrderDeskOf10},
                            std::pair{"BM_SubmitLimitOrderDeskOf10ByWalk", &BM_SubmitLimitOrderDeskOf10ByWalk}})
        tvl::bench::RegisterSized(name, fn, "open_orders", {100, 1000, 10000});
});

void BM_EncodeLimitOrderOnce(benchmark::State& state) {
    COrderMsg o;
    Fill(o);
    std::string out;
    for (auto _ : state) {
        out.clear();
        benchmark::DoNotOptimize(o.TvlEncode(out));
    }
}
BENCHMARK(BM_EncodeLimitOrderOnce);

} // namespace
