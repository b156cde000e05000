// 10,000 quote updates over 100 symbols, each symbol held by 10 quote objects, through the
// subscription table and the quote handler, with the updates merged while they wait and without.
// The reference run only copies each update into a map entry per object.
#include <benchmark/benchmark.h>

#include "FrontEnd/Zari/automation/marketdata/AxMarketData.h"
#include "msg/marketdata/quote/QuoteMsg.h"

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tvl::automation;

// Times how fast quote updates pass from dispatch to a sink that discards them. Dispatch builds
// the handlers and registrations untimed; then each iteration sends the whole prepared batch and
// waits for the queue to empty, so the worker's share is counted too. The separate and combined
// runs differ only in the host's combine flag. All three benchmarks count items as updates, so
// their rates can be compared directly.
constexpr int kSymbols = 100, kObjects = 10, kUpdates = 10000;

// Reports success without doing anything, so the cost of a real receiver stays out of the figures.
struct QuietSink : IEventSink {
    bool FireRecord(ObjectId, const char*, const RecordPayload&) override { return true; }
    bool FireText(ObjectId, const char*, const std::string&) override { return true; }
    bool FireView(ObjectId, const char*, int, const CBaseMsg&) override { return true; }
    bool FireEmpty(ObjectId, const char*) override { return true; }
};

// Fixed answers that let quotes through: the interfaces are enabled, everything is permitted and
// no limit is reached. Requests go nowhere, and combine is the one setting that a run changes.
struct BenchHost : IAxMarketHost {
    bool combine = false;
    bool IsApiEnabled() const override { return true; }
    bool IsMarketDataApiEnabled() const override { return true; }
    bool IsPermitted(int) const override { return true; }
    bool CombineQuotes() const override { return combine; }
    bool HeldElsewhere(const std::string&) const override { return false; }
    CQuoteInfo* FindQuote(const std::string&, char) override { return nullptr; }
    bool IsSymbolLimitReached(const std::string&) override { return false; }
    bool IsInternationalSymbol(const std::string&) const override { return false; }
    bool IsBrazilSymbol(const std::string&) const override { return false; }
    int PriceDecimals(int) const override { return 2; }
    std::string BookName(const std::string&) const override { return {}; }
    void SendQuoteRequest(CQuoteRqstMsg&) override {}
    void SendToQuoteServer(const std::string&, CBaseMsg&) override {}
    void SendNewsRegistration(bool) override {}
    void SendScannerRegistration(bool) override {}
    void SendAlertRegistration() override {}
    void SetAlertFilters(const std::string&, const std::string&) override {}
    bool MdxWanted(const CMdx2Item&, const std::string&) const override { return true; }
    void ReleaseQuoteRecord(const std::string&, char) override {}
    CQuoteInfo* PushQuote(CQuoteMsg&, int, const std::string&, const std::string&) override { return nullptr; }
    std::vector<const CPositionItem*> Positions() override { return {}; }
    AxContractData Contract(const std::string&, char, const std::string&) override { return {}; }
    std::string CallerKey() const override { return {}; }
    void PostRequest(int, const AxKeyRequest&) override {}
};

std::vector<CQuoteMsg> Updates() {
    std::vector<CQuoteMsg> out(kUpdates);
    for (int i = 0; i < kUpdates; ++i) {
        CQuoteMsg& q = out[static_cast<std::size_t>(i)];
        // Symbols take turns, so updates 0, 100 and 200 all belong to S0 and each symbol gets 100
        // updates per batch.
        q.Sym = "S" + std::to_string(i % kSymbols);
        // Has the same form as the keys that Dispatch registers, such as "S7@*"; change the two
        // together.
        q.Object = q.Sym + "@*";
        q.Level = 1;
        // Bid and ask are flagged in every update, the last price only in every third one (i = 0,
        // 3, 6), though its field is always filled.
        q.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk | (i % 3 == 0 ? CQuoteMsg::kLast : 0);
        // Prices rise with i, so successive updates of a symbol differ: i = 250 gives bid 12.50,
        // ask 12.52 and last 12.51.
        q.BidPrice = 10 + i * 0.01;
        q.AskPrice = q.BidPrice + 0.02;
        q.LastPrice = q.BidPrice + 0.01;
        q.LastTradeSide = i % 2 ? 'B' : 'A';
    }
    return out;
}

void Dispatch(benchmark::State& state, bool combine) {
    QuietSink sink;
    BenchHost host;
    host.combine = combine;
    // The handlers hold references into sink and host, and data is built on the handlers. Locals
    // are destroyed in reverse order, so this order of declaration lets each one outlive its
    // users.
    CAXQuoteEventHandler quotes(sink, [] { return false; }, [&host] { return host.combine; });
    CAXBookEventHandler books(sink, nullptr);
    CAXPositionEventHandler positions(sink, nullptr);
    CAxMarketData data(host, quotes, books, positions);
    // Every object registers for every symbol, which makes 1,000 registrations and ten receivers
    // for each update.
    for (ObjectId o = 1; o <= kObjects; ++o) {
        quotes.AddQuoteObject(o);
        for (int s = 0; s < kSymbols; ++s)
            data.Table().Register("S" + std::to_string(s) + "@*", CAxRegTable::kQuote, o);
    }
    const std::vector<CQuoteMsg> updates = Updates();
    for (auto _ : state) {
        for (const CQuoteMsg& q : updates)
            data.DispatchQuote(q, nullptr);
        // Until the worker has fired what was queued.
        while (quotes.Handler().QueueLength() != 0)
            std::this_thread::yield();
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}

void BM_QuoteUpdatesSeparate(benchmark::State& state) { Dispatch(state, false); }
void BM_QuoteUpdatesCombined(benchmark::State& state) { Dispatch(state, true); }

// The map outlives the iterations: the first pass inserts 1,000 entries, such as "S7_3", and later
// passes overwrite them. Building the key strings is part of the measured time.
void BM_QuoteUpdatesMapCopy(benchmark::State& state) {
    const std::vector<CQuoteMsg> updates = Updates();
    std::map<std::string, CQuoteMsg> latest;
    for (auto _ : state) {
        for (const CQuoteMsg& q : updates)
            for (int o = 1; o <= kObjects; ++o)
                latest[q.Sym + "_" + std::to_string(o)] = q;
        // Makes the compiler treat the map as used, so the copies cannot be optimised away.
        benchmark::DoNotOptimize(latest);
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}

// One iteration is a whole batch of 10,000 updates, hence milliseconds as the unit.
BENCHMARK(BM_QuoteUpdatesSeparate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuoteUpdatesCombined)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuoteUpdatesMapCopy)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which runs the benchmarks registered above.
BENCHMARK_MAIN();
