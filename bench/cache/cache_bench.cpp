// Positions of one account loaded message by message; the cache's periodic refresh over 10 accounts
// of N positions each, beside a plain loop summing the same values; and 100,000 orders paged in 250
// at a time, beside plain map inserts; a streamed quote into its record as the dispatch takes it,
// found once or twice. Sizes: --load_positions=..., --refresh_positions=...
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/account/AcctItem.h"
#include "msg/account/Position.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "bench/support/BenchSizes.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"

namespace {

constexpr int kAccounts = 10;
constexpr int kPositions = 1000;  // the order list's symbols
constexpr int kOrders = 100000;
constexpr int kPage = 250;

std::string Sym(int i) { return "S" + std::to_string(i); }

// The cache keeps its local account file in the working folder: the runs keep theirs in a scratch one.
struct ScratchDir {
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench_cache_" + std::to_string(::getpid()));
    ScratchDir() {
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    ~ScratchDir() {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
};

void AddQuotes(CBaseCache& cache, int count) {
    for (int s = 0; s < count; ++s) {
        auto q = std::make_unique<CQuoteInfo>();
        q->Sym = Sym(s);
        q->Instrument = 'E';
        q->LastPrice = 10.0 + s % 50;
        q->BidPrice = q->LastPrice - 0.01;
        q->AskPrice = q->LastPrice + 0.01;
        q->ClosePrice = q->LastPrice - 0.5;
        const std::string key = cache.GetCacheSymbol(q->Sym, 'E');
        cache.m_mapQuotes.Set(key, std::move(q));
    }
}

void AddAccount(CBaseCache& cache, const std::string& acct) {
    auto item = std::make_unique<CAcctItem>();
    item->Acct = acct;
    item->NetLiq = 1e6;
    item->Flags = 1 << 14 | 1 << 17;
    cache.m_mapAccounts.Set(acct, std::move(item));
}

void FillPosition(tvl::msg::account::PositionData& m, const std::string& acct, int s) {
    m.Acct = acct;
    m.Sym = Sym(s);
    m.SharesBot = 100 + s % 7;
    m.PositionCost = -(10.0 + s % 50) * m.SharesBot;
    m.DollarsBot = -m.PositionCost;
}

// 10 accounts of `positions` positions each, stored as the position list's pages store them.
void Fill(CBaseCache& cache, int positions) {
    AddQuotes(cache, positions);
    for (int a = 0; a < kAccounts; ++a) {
        const std::string acct = "A" + std::to_string(a);
        AddAccount(cache, acct);
        CPositionRplyMsg page;
        for (int s = 0; s < positions; ++s) {
            auto* item = new CPositionItem;
            FillPosition(*item, acct, s);
            item->Instrument = 'E';
            page.AddPositionItem(item);
        }
        cache.OnPositionReply(page);
    }
}

// One account's positions arriving one message each, as the server sends them to a desk at login;
// the account's totals are kept up to date after every message. With profit, each position was
// bought a cent under its last price, so the account's equity moves with every message.
void LoadPositions(benchmark::State& state, bool profit, int tradesPerPosition = 0) {
    ScratchDir scratch;
    const int n = static_cast<int>(state.range(0));
    tvltest::FakeCacheHost host;
    std::vector<CPositionMsg> msgs(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) {
        CPositionMsg& m = msgs[static_cast<std::size_t>(s)];
        FillPosition(m, "A0", s);
        m.Instrument = 'E';
        if (profit)
            m.PositionCost += 0.01 * m.SharesBot;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = std::make_unique<CBaseCache>(host);
        AddQuotes(*cache, n);
        AddAccount(*cache, "A0");
        // The day's trades came in before the positions (each message's fees add up its symbol's trades).
        for (int t = 0; t < n * tradesPerPosition; ++t) {
            CTradeUpdateMsg trade;
            trade.Instrument = 'E';
            trade.RecordId = t + 1;
            trade.Acct = "A0";
            trade.Sym = Sym(t % n);
            trade.Side = t % 2 == 0 ? 'B' : 'S';
            trade.Qty = 100;
            trade.ExecPrice = 10.0 + t % 50;
            trade.Dest = "NSDQ";
            trade.OrderRecordId = t / 2 + 1;
            cache->UpdateTrade(trade);
        }
        state.ResumeTiming();
        for (const CPositionMsg& m : msgs)
            benchmark::DoNotOptimize(cache->UpdatePosition(m));
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
void BM_LoadPositions(benchmark::State& state) { LoadPositions(state, false); }
void BM_LoadPositionsWithProfit(benchmark::State& state) { LoadPositions(state, true); }
void BM_LoadPositionsAfterTrades(benchmark::State& state) { LoadPositions(state, false, 4); }
tvl::bench::Deferred loadPositions([] {
    tvl::bench::RegisterSized("BM_LoadPositions", BM_LoadPositions, "load_positions", {250, 1000, 4000, 8000})
        ->Unit(benchmark::kMillisecond);
    tvl::bench::RegisterSized("BM_LoadPositionsWithProfit", BM_LoadPositionsWithProfit, "load_positions",
                              {250, 1000, 4000, 8000})
        ->Unit(benchmark::kMillisecond);
    tvl::bench::RegisterSized("BM_LoadPositionsAfterTrades", BM_LoadPositionsAfterTrades, "load_positions",
                              {250, 1000, 4000, 8000})
        ->Unit(benchmark::kMillisecond);
});

void BM_RefreshTick(benchmark::State& state) {
    ScratchDir scratch;
    const int n = static_cast<int>(state.range(0));
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    Fill(cache, n);
    for (auto _ : state) {
        cache.RefreshTick();
        benchmark::DoNotOptimize(cache.m_dTotalAbsValue);
    }
    state.SetItemsProcessed(state.iterations() * kAccounts * n);
}
tvl::bench::Deferred refreshTick([] {
    tvl::bench::RegisterSized("BM_RefreshTick", BM_RefreshTick, "refresh_positions", {100, 1000, 10000})
        ->Unit(benchmark::kMillisecond);
});

// The floor: the same positions as plain records, open profit and market value summed per account.
void BM_PlainSumOfTheSameValues(benchmark::State& state) {
    struct Row {
        int position;
        double cost, last;
    };
    const int n = static_cast<int>(state.range(0));
    std::vector<std::vector<Row>> accounts(kAccounts);
    for (auto& rows : accounts)
        for (int s = 0; s < n; ++s) {
            const int qty = 100 + s % 7;
            rows.push_back({qty, -(10.0 + s % 50) * qty, 10.0 + s % 50});
        }
    for (auto _ : state) {
        double abs = 0.0;
        for (const auto& rows : accounts) {
            double open = 0.0, value = 0.0;
            for (const Row& r : rows) {
                open += r.position * r.last + r.cost;
                value += -r.cost;
            }
            abs += value;
            benchmark::DoNotOptimize(open);
        }
        benchmark::DoNotOptimize(abs);
    }
    state.SetItemsProcessed(state.iterations() * kAccounts * n);
}
tvl::bench::Deferred plainSum([] {
    tvl::bench::RegisterSized("BM_PlainSumOfTheSameValues", BM_PlainSumOfTheSameValues, "refresh_positions",
                              {100, 1000, 10000})
        ->Unit(benchmark::kMillisecond);
});

std::vector<std::unique_ptr<COrderListRplyMsg>> Pages() {
    std::vector<std::unique_ptr<COrderListRplyMsg>> pages;
    for (int first = 1; first <= kOrders; first += kPage) {
        auto page = std::make_unique<COrderListRplyMsg>();
        page->Instrument = 'E';
        for (int id = first; id < first + kPage && id <= kOrders; ++id) {
            auto* item = new COrderUpdateItem;
            item->Instrument = 'E';
            item->RecordId = id;
            item->Acct = "A" + std::to_string(id % kAccounts);
            item->Sym = Sym(id % kPositions);
            item->Side = 'B';
            item->Qty = 100;
            item->LvsQty = id % 3 == 0 ? 100 : 0;
            item->LmtPrice = 10.0 + id % 50;
            item->ClOrdId = "C" + std::to_string(id);
            page->AddOrderUpdateItem(item);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

void BM_OrderListPagedIn(benchmark::State& state) {
    ScratchDir scratch;
    auto pages = Pages();
    tvltest::FakeCacheHost host;
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = std::make_unique<CBaseCache>(host);
        state.ResumeTiming();
        for (auto& page : pages)
            benchmark::DoNotOptimize(cache->OnOrderListReply(*page));
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}
BENCHMARK(BM_OrderListPagedIn)->Unit(benchmark::kMillisecond);

// The floor: a copy of each item inserted into a plain map under its record id.
void BM_PlainMapInserts(benchmark::State& state) {
    auto pages = Pages();
    for (auto _ : state) {
        std::map<std::string, std::unique_ptr<COrderUpdateItem>> all;
        for (auto& page : pages)
            for (COrderUpdateItem* item = page->GetFirstOrderUpdateItem(); item != nullptr;
                 item = page->GetNextOrderUpdateItem())
                all[std::to_string(item->RecordId)] = std::make_unique<COrderUpdateItem>(*item);
        benchmark::DoNotOptimize(all.size());
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}
BENCHMARK(BM_PlainMapInserts)->Unit(benchmark::kMillisecond);

// Streamed quotes over 1,000 symbols, prices walking a cent at a time, each into its record as the
// dispatch takes it: the record found by the key, then moved by ApplyQuoteMsg, which finds it again
// (range 0), or by ApplyQuoteMsgTo with the record found (range 1).
void BM_StreamedQuoteIntoItsRecord(benchmark::State& state) {
    constexpr int kSymbols = 1000;
    tvltest::FakeCacheHost host;
    CBaseCache cache(host);
    AddQuotes(cache, kSymbols);
    std::vector<CQuoteMsg> quotes(kSymbols);
    for (int s = 0; s < kSymbols; ++s) {
        quotes[static_cast<std::size_t>(s)].Sym = Sym(s);
        quotes[static_cast<std::size_t>(s)].Object = Sym(s) + "@*";
        quotes[static_cast<std::size_t>(s)].UpdateTime = "093000";
        quotes[static_cast<std::size_t>(s)].PriceFlags = CQuoteMsg::kLast;
    }
    const bool found = state.range(0) == 1;
    long n = 0;
    for (auto _ : state) {
        CQuoteMsg& q = quotes[static_cast<std::size_t>(n % kSymbols)];
        q.LastPrice = 10.0 + static_cast<double>(n % 977) * 0.01;
        CQuoteInfo* record = cache.FindStreamedQuote(q.Sym, '*');
        benchmark::DoNotOptimize(found ? cache.ApplyQuoteMsgTo(*record, q, std::string(), true)
                                       : cache.ApplyQuoteMsg(q, std::string(), true));
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StreamedQuoteIntoItsRecord)->Arg(0)->Arg(1);

} // namespace
