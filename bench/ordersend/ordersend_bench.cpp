// A limit order through the gate while the account holds 1,000 positions and N open orders
// (--open_orders=100,1000,10000; the per-symbol exposure map rebuilt for every order, as the
// buying-power check does), and the same order encoded once for the wire, for comparison.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "FrontEnd/Zari/ordersend/Exposure.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "bench/support/BenchSizes.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

namespace {

using tvl::ordersend::BPINFO;

struct Held {
    std::string Sym;
    int Qty = 0;
    double Price = 0;
    bool Buy = true;
};

// The scripted host with an account's book behind it; the equity money rule builds the exposure of
// every position and open order with the new order and holds it to the buying power.
struct BookHost : tvltest::FakeGateHost {
    std::vector<Held> positions, openOrders;
    double limit = 1e12;
    double lastExposure = 0;
    explicit BookHost(int orders) {
        for (int i = 0; i < 1000; ++i) {
            const std::string sym = "S" + std::to_string(i);
            AddQuote(sym, 10 + i % 50);
            positions.push_back({sym, 100 * (1 + i % 9), 10.0 + i % 50, i % 3 != 0});
        }
        for (int i = 0; i < orders; ++i)
            openOrders.push_back({"S" + std::to_string(i % 1000), 100 * (1 + i % 4), 10.0 + i % 50, i % 2 == 0});
        AddQuote("IBM", 100);
        AddAccount("ACC1").Flags = 0x40000000;
        settings["OES-Misc/PriceWarnConfirm"] = "0";
    }
    bool CheckEquityAccountRules(COrderMsg& order, const void*, const void*) override {
        std::unordered_map<std::string, BPINFO> map(10);
        for (const Held& p : positions) {
            BPINFO& e = map[p.Sym];
            e.Symbol = p.Sym;
            e.NettingPosition = p.Buy ? p.Qty : -p.Qty;
            e.PositionExposure = (p.Buy ? 1 : -1) * p.Qty * p.Price;
        }
        auto add = [&](const std::string& sym, int qty, double price, bool buy) {
            BPINFO& e = map[sym];
            int signedQty = buy ? qty : -qty;
            tvl::ordersend::NetAgainstPosition(e, signedQty, qty, buy);
            (buy ? e.BuyExposure : e.SellExposure) += signedQty * price;
        };
        for (const Held& o : openOrders)
            add(o.Sym, o.Qty, o.Price, o.Buy);
        add(order.Sym, order.Qty, order.LmtPrice, true);
        double total = 0;
        for (const auto& [sym, e] : map)
            total += tvl::ordersend::EntryExposure(e);
        lastExposure = total;
        return total <= limit;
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

void BM_SubmitLimitOrderWithBook(benchmark::State& state) {
    BookHost host(static_cast<int>(state.range(0)));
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
tvl::bench::Deferred submit([] {
    tvl::bench::RegisterSized("BM_SubmitLimitOrderWithBook", BM_SubmitLimitOrderWithBook, "open_orders",
                              {100, 1000, 10000});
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
