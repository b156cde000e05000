// One spreadsheet of hot links against the DDE engine: its symbols registered ("REGARRAY"), their
// snapshots, four links a symbol, "DONE", one quote a symbol and every link removed again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/TvlDde/DdeEngine.h"

namespace {

using tvl::dde::kCfXlTable;

constexpr int kTypes[] = {1, 2, 3, 12};  // last, bid, ask, volume
constexpr int kLinksPerSymbol = 4;
constexpr std::size_t kReplyItems = 200;  // Zari answers a registration of 200 symbols at once

std::string Symbol(int i) { return "S" + std::to_string(i); }

tvldde::QuoteItemIn Reply(const std::string& sym, double last) {
    tvldde::QuoteItemIn q;
    q.sym = sym;
    q.lastPrice = last;
    q.bid = last - 0.01;
    q.ask = last + 0.01;
    q.close = last - 1;
    q.volume = 1000;
    q.presence = tvldde::kHasLast | tvldde::kHasBid | tvldde::kHasAsk | tvldde::kHasClose;
    return q;
}

// The whole life of one sheet of `links` links; the engine is made outside the measured time.
void BM_HotLinks(benchmark::State& state) {
    const int links = static_cast<int>(state.range(0));
    const int symbols = links / kLinksPerSymbol;
    std::vector<std::string> names, items;
    for (int i = 0; i < symbols; ++i) names.push_back(Symbol(i));
    for (int i = 0; i < symbols; ++i)
        for (int t : kTypes) items.push_back(names[i] + "," + std::to_string(t));
    std::string regarray;
    for (const auto& n : names) regarray += n + ",";
    std::size_t sent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<tvldde::CDdeEngine> engine;
        tvldde::EngineHost h;
        // The service asks each changed link's value, as it does before it signals the client.
        h.PostAdvise = [&](const std::string& topic, const std::string& item) {
            sent += engine->OnAdviseRequest(1, topic, item, kCfXlTable) ? 1 : 0;
            return true;
        };
        h.RequestQuotes = [](std::vector<std::string>& s) { s.clear(); };
        h.RequestMdxLists = [](std::vector<std::string>& s) { s.clear(); };
        h.PostMessage = [&](int m) { engine->OnMessage(m); };
        engine = std::make_unique<tvldde::CDdeEngine>(std::move(h));
        engine->OnConnectConfirm(1, "Q");
        state.ResumeTiming();

        engine->OnPoke(1, "Q", "REGARRAY", regarray);
        for (std::size_t i = 0; i < names.size(); i += kReplyItems) {
            std::vector<tvldde::QuoteItemIn> reply;
            for (std::size_t j = i; j < names.size() && j < i + kReplyItems; ++j) reply.push_back(Reply(names[j], 10));
            engine->OnQuoteRply(reply);
        }
        for (const auto& item : items) engine->OnAdviseStart(1, "Q", item, kCfXlTable);
        engine->OnPoke(1, "Q", "DONE", "Q");
        for (const auto& n : names) {
            tvldde::QuoteChangeIn q;
            q.sym = n;
            q.lastPrice = 11;
            q.bits = tvldde::QuoteChangeIn::kLast;
            engine->OnQuoteMsg(q);
        }
        for (const auto& item : items) engine->OnAdviseStop(1, "Q", item);

        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(sent);
    // Seconds per 1,000 links (the counter is a rate of thousands of links, inverted).
    state.counters["s_per_1000_links"] =
        benchmark::Counter(links / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HotLinks)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
