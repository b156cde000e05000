// The prepared-order list's live prices under a burst: 10,000 quote updates over 1,000 rows, each
// decoded and marking its rows, with a slow tick every 1,000 updates recomputing the marked rows;
// beside it the same updates decoded alone, the floor the marking adds to.
#include <benchmark/benchmark.h>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/desk/loe/model/LoeList.h"
#include "msg/marketdata/quote/QuoteMsg.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The messages are built before the timed loops, so both benches pay for one message copy and one
// decode per update; what the second adds is the quote write, the marking and the ticks. The sizes
// fit together: 10,000 quotes with a tick every 1,000 give ten ticks a pass, the last one right
// after the last quote, so no marked row is carried into the next pass untaken.
constexpr int kRows = 1000, kQuotes = 10000, kTickEvery = 1000;

std::string Symbol(int i) { return "S" + std::to_string(i); }

std::vector<std::string> Frames()
{
    std::vector<std::string> frames;
    frames.reserve(kQuotes);
    for (int i = 0; i < kQuotes; ++i) {
        CQuoteMsg m;
        // 7919 shares no factor with 1,000, so any 1,000 updates in a row reach each symbol once,
        // in scattered order: S0, S919, S838 and so on. If kRows changes it must keep this, or
        // some rows get no quotes.
        m.Sym = Symbol((i * 7919) % kRows);
        m.Market = 'Q';
        m.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
        m.BidPrice = 10.0 + (i % 100) * 0.01;
        m.AskPrice = m.BidPrice + 0.02;
        m.BidSize = 100;
        m.AskSize = 200;
        m.UpdateTime = "093015";
        std::string out;
        m.TvlEncode2(out);
        frames.push_back(std::move(out));
    }
    return frames;
}

struct Prepared {
    std::vector<CBaseMsg> bases;
    explicit Prepared(const std::vector<std::string>& frames)
    {
        bases.resize(frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i)
            BaseMsgFromFrame(frames[i], bases[i]);
    }
};

void BM_DecodeOnly(benchmark::State& state)
{
    const Prepared p(Frames());
    for (auto _ : state) {
        for (const CBaseMsg& base : p.bases) {
            // The message is built on a pointer to a non-const base, so it gets a fresh copy and
            // the prepared one stays unchanged for the next pass.
            CBaseMsg copy = base;
            CQuoteMsg msg(&copy);
            benchmark::DoNotOptimize(msg.TvlDecode(nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * kQuotes);
}

void BM_DecodeMarkAndRecompute(benchmark::State& state)
{
    const Prepared p(Frames());
    std::unordered_map<std::string, CQuoteInfo> quotes;
    tvl::loe::CLoeList list;
    // Hands out pointers into the map: an unordered_map leaves its elements in place when it
    // grows, so they hold as long as no symbol is erased.
    list.Prices.FindQuote = [&quotes](const std::string& s) -> const CQuoteInfo* {
        auto it = quotes.find(s);
        return it == quotes.end() ? nullptr : &it->second;
    };
    list.Prices.Permitted = [](int) { return true; };
    list.Prices.PriceAsNum = true;
    list.Prices.Live = true;
    for (int i = 0; i < kRows; ++i) {
        CQuoteInfo& q = quotes[Symbol(i)];
        q.Sym = Symbol(i);
        list.AddSymbolRow(Symbol(i));
        list.AttachQuote(i, true, true);
    }
    list.SetPriceEntry("(Bid) + .05");
    list.RebuildSymbolMaps();
    for (auto _ : state) {
        int n = 0;
        for (const CBaseMsg& base : p.bases) {
            CBaseMsg copy = base;
            CQuoteMsg msg(&copy);
            msg.TvlDecode(nullptr);
            CQuoteInfo& q = quotes[msg.Sym];
            q.BidPrice = msg.BidPrice;
            q.AskPrice = msg.AskPrice;
            list.MarkSymbol(msg.Sym);
            if (++n % kTickEvery == 0)
                benchmark::DoNotOptimize(list.TakeDirtyRows());
        }
    }
    state.SetItemsProcessed(state.iterations() * kQuotes);
}

} // namespace

BENCHMARK(BM_DecodeOnly);
BENCHMARK(BM_DecodeMarkAndRecompute);
