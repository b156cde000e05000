// 10,000 pushed quotes over a 200-row stock watch: applied to the records and taken through the
// list's OnQuote, then one repaint of the changed rows (each composed off-screen), beside the same
// quotes applied to the records alone.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quotelists/SwList.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Compares updating quote records alone with updating them, telling the list and painting its
// changed rows. Both benchmarks start from the same Fixture and replay the same Stream, built
// outside the timing. The records live in the host, where the list looks them up by symbol. They
// carry over from pass to pass.
constexpr int kRows = 200, kQuotes = 10000;

QApplication& App()
{
    // QApplication keeps a reference to argc and uses argv for its whole life, so both are static
    // like the object itself. The platform variable must be set before the constructor reads it.
    static int argc = 1;
    static char name[] = "bench_quotelists";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

std::string Sym(int i) { return "S" + std::to_string(i); }

struct Records : tvl::quotelists::IStockWatchHost {
    // A map's nodes stay put when others are inserted, so a pointer from FindQuote remains valid
    // while its record is in the map.
    std::map<std::string, CQuoteInfo> quotes;
    void RequestQuote(CQuoteRqstMsg&, bool) override {}
    CQuoteInfo* FindQuote(const std::string& root, char) override
    {
        auto it = quotes.find(root);
        return it == quotes.end() ? nullptr : &it->second;
    }
};

std::vector<CQuoteMsg> Stream()
{
    std::vector<CQuoteMsg> out(kQuotes);
    for (int i = 0; i < kQuotes; ++i) {
        CQuoteMsg& m = out[i];
        m.Sym = Sym(i % kRows);
        m.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kBid | CQuoteMsg::kAsk;
        // A symbol returns every 200 quotes, and 200 % 13 is 5, so its price moves each time
        // within a pass: S0 goes 50.00, 50.05, 50.10, 50.02.
        m.LastPrice = 50.0 + (i % 13) * 0.01;
        m.LastSize = 100;
        m.BidPrice = m.LastPrice - 0.01;
        m.AskPrice = m.LastPrice + 0.01;
        m.BidSize = m.AskSize = 300;
        m.CumVolume = 1000 + i;
    }
    return out;
}

struct Fixture {
    // The list is built from the host and settings, so both must stay declared before it.
    Records host;
    tvl::quotelists::CSwSettings settings;
    tvl::quotelists::CSwList list{host, settings};
    Fixture()
    {
        // RequestQuote in the host does nothing, so the answer to the typed symbols is made by
        // hand and delivered once all rows are in.
        CQuoteRplyMsg reply;
        for (int i = 0; i < kRows; ++i) {
            const int at = list.InsertBlankRow(-1);
            list.OnSymbolEdited(at, Sym(i));
            CQuoteInfo& q = host.quotes[Sym(i)];
            q.Sym = Sym(i);
            q.LastPrice = 50;
            auto* item = new CQuoteItem;
            item->Sym = Sym(i);
            item->Market = '*';
            reply.AddQuoteItem(item);
        }
        list.OnQuoteReply(reply);
    }
};

void BM_QuotesThroughListAndRepaint(benchmark::State& state)
{
    // Qt needs the application object before any widget is made.
    App();
    Fixture f;
    tvl::quotelists::CStockWatchView view(f.list, f.settings);
    view.resize(900, 400);
    view.BuildColumns();
    std::vector<CQuoteMsg> stream = Stream();
    const CQuoteInfo::UpdateOptions options;
    for (auto _ : state) {
        for (CQuoteMsg& m : stream) {
            // The record is updated before the list hears of the quote, so a lookup through the
            // host finds the new values.
            f.host.quotes[m.Sym].UpdateFromQuote(m, options);
            f.list.OnQuote(m);
        }
        // One repaint follows 50 quotes per symbol, so painting is a small part of each item's
        // time.
        for (int row : f.list.TakeRepaint())
            benchmark::DoNotOptimize(view.PaintRow(row));
    }
    state.SetItemsProcessed(state.iterations() * kQuotes);
}
BENCHMARK(BM_QuotesThroughListAndRepaint)->Unit(benchmark::kMillisecond);

void BM_QuotesIntoRecordsAlone(benchmark::State& state)
{
    Fixture f;
    std::vector<CQuoteMsg> stream = Stream();
    const CQuoteInfo::UpdateOptions options;
    for (auto _ : state) {
        for (CQuoteMsg& m : stream)
            f.host.quotes[m.Sym].UpdateFromQuote(m, options);
        // Makes the compiler treat the record writes as observed, so they are not dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kQuotes);
}
BENCHMARK(BM_QuotesIntoRecordsAlone)->Unit(benchmark::kMillisecond);

} // namespace
